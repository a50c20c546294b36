#pragma once

#include <QString>

namespace ui {

// Qt's own standard texts (dialog buttons, file dialogs, context menus of editors) in Portuguese,
// and pt-BR as the default locale for every format. Loads qtbase_pt_BR from Qt's translations
// folder and installs it in the application, together with the few texts that file lacks (the
// kinds of the file dialog's list: "Folder", "Drive"...). Answers false when the translation file
// is missing (the texts then stay in English; nothing else changes). Safe to call more than once.
bool instalaTraducoesPortugues();

// Called before the QApplication is made: the dates Qt writes with the system's locale (the file
// dialog's "Date Modified" column) follow Brazilian Portuguese. Only the time category changes
// (LC_TIME), and only when the system has that locale; numbers keep the C library's locale. An LC_ALL of the environment, which would win
// over it, is handed to LANG first.
void preparaLocalePortugues();

// The folder the translation is read from.
QString pastaTraducoesQt();

} // namespace ui
