/*
 * Tests the TFilaMensagens scope: while one is alive, plain message boxes are held instead of
 * shown, and calls that would wait for an answer throw EDialogoProibido. Held boxes are shown in
 * order only when the outermost scope ends, unless descarta drops them first. Shown boxes are
 * answered by the fixture's ModalScript and kept in ModalRunner's records. TearDown requires that
 * no queue is still active, that the script reported no errors and that it has no unused steps.
 */
#include "PerfisDeTeste.h"

#include "kit/FilaMensagens.h"
#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/os/BeepRecorder.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>

#include <gtest/gtest.h>

using kit::TFilaMensagens;
using kit::TMensagens;

namespace {

class FilaMensagens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::ModalRunner::clearRecords();
        kit::definePerfil(kittest::perfilPadrao());
    }
    void TearDown() override
    {
        EXPECT_FALSE(TFilaMensagens::ativa());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_FALSE(script.hasSteps()) << "steps left over";
    }

    // The texts of all boxes ModalRunner recorded, in the order they were shown.
    QStringList textosMostrados() const
    {
        QStringList textos;
        for (const ui::ModalRecord& r : ui::ModalRunner::records()) {
            textos << r.text;
        }
        return textos;
    }

    ui::ModalScript script;
    // Declared after script, so it is built once script exists and destroyed before it.
    ui::ScriptScope scope{script};
    os::BeepRecorder tones;
};

TEST_F(FilaMensagens, BoxesWaitForTheEndOfTheOutermostScopeAndShowInOrder)
{
    script.expect("Mensagens", "primeiro").press("&Ok");
    script.expect("Mensagens", "segundo").press("&Ok");
    script.expect("Mensagens", "terceiro").press("&Ok");
    {
        TFilaMensagens fila;
        TMensagens::MSG_Erro(QStringLiteral("primeiro"));
        {
            // Ending this inner scope shows nothing; its message stays queued behind "primeiro" in
            // the outer one.
            TFilaMensagens interna;
            TMensagens::MSG_Atencao(QStringLiteral("segundo"));
        }
        TMensagens::MSG_Informacao(QStringLiteral("terceiro"));
        EXPECT_TRUE(ui::ModalRunner::records().isEmpty());
        // pendentes lists the held texts in the order they were raised, while nothing has been
        // shown yet.
        EXPECT_EQ(TFilaMensagens::pendentes(), (QStringList{"primeiro", "segundo", "terceiro"}));
    }
    EXPECT_EQ(textosMostrados(), (QStringList{"primeiro", "segundo", "terceiro"}));
    ASSERT_EQ(ui::ModalRunner::records().size(), 3);
    // Even though it was shown late, the first box keeps the title of its kind, here that of
    // MSG_Erro.
    EXPECT_EQ(ui::ModalRunner::records()[0].title, QStringLiteral("Erro !"));
}

TEST_F(FilaMensagens, QuestionsAndModalFormsInsideTheScopeThrowBeforeShowing)
{
    struct Caso
    {
        const char* descricao;
        std::function<void()> pede;
    };
    // Each case would wait for an answer; inside a queue scope each must throw before any dialog
    // reaches ModalRunner.
    const Caso casos[] = {
        {"question", [] { TMensagens::MSG_Conf_Geral(QStringLiteral("Confirma?")); }},
        {"option list", [] { TMensagens::MSG_ListaOpcoes({QStringLiteral("Um=1")}, QStringLiteral("x"), 0); }},
        {"supervisor", [] { TMensagens::MSG_Conf_Supervisor(QStringLiteral("Libera?")); }},
        {"modal form",
         [] {
             QDialog d;
             d.setObjectName(QStringLiteral("FQualquer"));
             ui::ModalRunner::exec(d);
         }},
    };
    // A fresh queue for each case, so every throw happens with a queue active and none survives
    // the loop.
    for (const Caso& caso : casos) {
        TFilaMensagens fila;
        EXPECT_THROW(caso.pede(), kit::EDialogoProibido) << caso.descricao;
    }
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty());

    // After the scope dialogs run again.
    script.expect("Mensagens", "Confirma?").press("&Sim");
    EXPECT_TRUE(TMensagens::MSG_Conf_Geral(QStringLiteral("Confirma?")));
}

TEST_F(FilaMensagens, DiscardedQueueShowsNothing)
{
    {
        TFilaMensagens fila;
        TMensagens::MSG_Erro(QStringLiteral("perdida"));
        // descarta drops the held box, so ending the scope shows nothing.
        fila.descarta();
    }
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty());
}

} // namespace
