/*
 * Application object whose notify passes every event delivery through EntregaProtegida. An
 * exception escaping a handler therefore becomes an error message and a false answer, instead of
 * unwinding through Qt.
 */
#include "kit/TAplicacao.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

namespace kit {

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject* receiver, QEvent* event)
{
    return EntregaProtegida([this, receiver, event] { return QApplication::notify(receiver, event); });
}

bool EntregaProtegida(const std::function<bool()>& entrega)
{
    try {
        return entrega();
    } catch (const std::exception& e) {
        TMensagens::MSG_Erro(TextoDaExcecao(e));
    }
    return false;
}

} // namespace kit
