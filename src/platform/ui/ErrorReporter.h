#pragma once

#include <QString>

#include <functional>

namespace ui {

// Where the forms layer shows a failure it caught in a control (a change handler that raised
// while an editor wrote its field, an invalid date). The kit routes it to TMensagens.MSG_Erro;
// until then it goes to the Qt warning log.
void mostraErro(const QString& texto);
std::function<void(const QString&)> defineMostraErro(std::function<void(const QString&)> handler);

} // namespace ui
