#include "kit/IniciaPrograma.h"

#include "kit/UMensagensTolm.h"
#include "kit/uResorceStringsPortugues.h"
#include "platform/os/Beep.h"
#include "platform/os/Permissoes.h"
#include "platform/os/Termination.h"
#include "platform/ui/AltSemLetra.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/SelecaoAoEntrar.h"
#include "platform/ui/Translations.h"

#include <QApplication>

namespace kit {

bool IniciaPrograma(const PerfilPrograma& perfil)
{
    definePerfil(perfil);
    // Before any database is opened: the embedded engine keeps its own signal handlers only
    // where it finds the default ones.
    os::installTerminationHandler();
    // The firm's stations share the data through a group: what the programs create stays the
    // group's to write.
    os::criaParaOGrupo();
    ui::instalaSelecaoAoEntrar();
    ui::instalaAltSemLetra();
    const bool traduzido = ui::instalaTraducoesPortugues();
    // Every grid and editor of the program shows the pack's texts in Portuguese, also those of
    // forms that do not ask for them when they are created.
    TraduzDevExpress();
    ui::defineMostraErro([](const QString& texto) { TMensagens::MSG_Erro(texto); });
    // Qt plays no tone of a given pitch: the platform's beep stands in for every frequency.
    os::setBeepHandler([](int, int) {
        if (os::beepIsAudible()) {
            QApplication::beep();
        }
    });
    return traduzido;
}

} // namespace kit
