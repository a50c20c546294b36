#pragma once

#include "kit/Programa.h"

namespace kit {

// What both programs set up once, right after creating their QApplication and before any window:
// - the program's profile (definePerfil), the kit's few differences between the two;
// - Qt's own standard texts in Portuguese and pt-BR as the default locale (instalaTraducoesPortugues);
// - the grid and editor pack's texts in Portuguese (TraduzDevExpress), for every grid of the program;
// - the forms layer's caught failures (ui::mostraErro) shown through TMensagens::MSG_Erro;
// - the tones of the messages (os::beep) sounded as the platform's beep, only where a tone can be
//   heard (os::beepIsAudible: never on the offscreen platform);
// - SIGTERM, SIGINT and SIGHUP ending the program the orderly way (os::installTerminationHandler),
//   which is why it must run before any database is opened;
// - files and folders created group-writable (os::criaParaOGrupo: the stations' shared group);
// - editors entered by keys or focused by the program selecting their text (ui::instalaSelecaoAoEntrar).
// Answers false when Qt's Portuguese translation file is missing (everything else is still set up;
// the standard texts then stay in English). Calling it again sets everything up again.
//
// Notes:
// - It replaces the error and beep handlers in place: a test that calls it should restore the
//   handlers it cares about (ui::defineMostraErro, os::setBeepHandler answer the previous ones).
bool IniciaPrograma(const PerfilPrograma& perfil);

} // namespace kit
