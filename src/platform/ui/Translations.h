#pragma once

#include <QString>

namespace ui {

// Qt's own standard texts (dialog buttons, file dialogs, context menus of editors) in Portuguese,
// and pt-BR as the default locale for every format. Loads qtbase_pt_BR from Qt's translations
// folder and installs it in the application. Answers false when the translation file is
// missing (the texts then stay in English; nothing else changes). Safe to call more than once.
bool instalaTraducoesPortugues();

// The folder the translation is read from.
QString pastaTraducoesQt();

} // namespace ui
