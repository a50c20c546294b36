/*
 * Tests the kit's shared routines: accent removal and comma swapping, the supervisor level read
 * from the first character, supervisor authorisation through the users dialog, exception text and
 * display, running a modal form, and the protected delivery of events. The fixture tests run under
 * a ModalScript that answers each expected dialog in order. SetUp clears the recorded dialogs, so
 * records() counts only the dialogs the current test opened. TearDown fails the test if the script
 * logged errors or kept unused steps.
 */
#include "PerfisDeTeste.h"

#include "kit/Programa.h"
#include "kit/RotinasComuns.h"
#include "kit/TAplicacao.h"
#include "kit/U_CPP013.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class RotinasComuns : public ::testing::Test
{
protected:
    // Starts each test with no recorded dialogs, so the size checks count only this test's
    // dialogs.
    void SetUp() override { ui::ModalRunner::clearRecords(); }
    void TearDown() override
    {
        // An empty factory leaves no users check set up during a test active for the next one.
        kit::TFUsuarios::defineFabrica({});
        // Every mismatch the script logged fails the test, with the messages joined one per line.
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        // An expected dialog that never opened leaves its step behind.
        EXPECT_FALSE(script.hasSteps()) << "steps left over";
    }

    ui::ModalScript script;
    // Declared after script, so it is built after the script it refers to and destroyed before it.
    ui::ScriptScope scope{script};
};

TEST(RotinasComunsTexto, RemoveAcentosETrocaVirgulaPonto)
{
    struct Caso
    {
        const char* entrada;
        const char* semAcentos;
    };
    const Caso casos[] = {
        {"áéíóúàèìòùâêîôûäëïöüãõñç", "aeiouaeiouaeiouaeiouaonc"},
        {"ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ", "AEIOUAEIOUAEIOUAEIOUAONC"},
        {"São João - Praça 1º", "Sao Joao - Praca 1º"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(kit::RemoveAcentos(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.semAcentos)) << c.entrada;
    }
    EXPECT_EQ(kit::TrocaVirgulaPonto(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(kit::TrocaVirgulaPonto(QStringLiteral("1.234,56,7")), QStringLiteral("1.234.56.7"));
    // Only the length is checked, because the name depends on the machine.
    EXPECT_LE(kit::NomeComputador().size(), 15);
}

TEST(RotinasComunsTexto, NivelSupervisorPeloPrimeiroCaractere)
{
    struct Caso
    {
        const char* nivel;
        bool supervisor;
    };
    // Only an upper-case S or E as the first character counts: "SUP" passes on its first letter,
    // while "s" and " S" are refused.
    const Caso casos[] = {{"S", true}, {"E", true}, {"SUP", true}, {"N", false}, {"", false}, {"s", false}, {" S", false}};
    for (const Caso& c : casos) {
        EXPECT_EQ(kit::NivelSupervisor(QString::fromLatin1(c.nivel)), c.supervisor) << '"' << c.nivel << '"';
    }
}

TEST_F(RotinasComuns, AutorizaSupervisorSoPedeSenhaAQuemNaoESupervisor)
{
    // The two supervisor levels answer true without opening any dialog.
    EXPECT_TRUE(kit::AutorizaSupervisor(QStringLiteral("E")));
    EXPECT_TRUE(kit::AutorizaSupervisor(QStringLiteral("S")));
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty()) << "no dialog for a supervisor";

    // Another level gets the user dialog; closing it releases nothing.
    script.expect(QStringLiteral("FUsuarios")).key(Qt::Key_Escape);
    // Escape closes FUsuarios, the call answers false, and exactly that one dialog is recorded.
    EXPECT_FALSE(kit::AutorizaSupervisor(QStringLiteral("N")));
    ASSERT_EQ(ui::ModalRunner::records().size(), 1);
    EXPECT_EQ(ui::ModalRunner::records().front().name, QStringLiteral("FUsuarios"));
}

TEST_F(RotinasComuns, TextoEMensagemDeUmaExcecao)
{
    const db::DbError travado(db::ErrorKind::RecordLocked, QStringLiteral("Registro travado por outra estação"));
    EXPECT_EQ(kit::TextoDaExcecao(travado), QStringLiteral("Registro travado por outra estação"));
    EXPECT_EQ(kit::TextoDaExcecao(std::runtime_error("Falha de leitura")), QStringLiteral("Falha de leitura"));

    // The DbError's own text is the message body expected in "Mensagens".
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("Registro travado por outra estação")).press("&Ok");
    kit::MostraExcecao(travado);
    // An exception without text shows nothing.
    kit::MostraExcecao(std::runtime_error(""));
    // Only the first exception was shown, because the empty-text one opened no dialog.
    EXPECT_EQ(ui::ModalRunner::records().size(), 1);
}

TEST_F(RotinasComuns, MostraFormModalLiberaOFormEMostraAsExcecoes)
{
    QPointer<QDialog> form;
    // The step accepts the dialog itself, so MostraFormModal returns Accepted.
    script.expect(QStringLiteral("frmTeste")).run([](QDialog& d) { d.accept(); });
    EXPECT_EQ(kit::MostraFormModal([&form]() {
                  auto* d = new QDialog;
                  d->setObjectName(QStringLiteral("frmTeste"));
                  // The QPointer turns null once the dialog is deleted, which the check after the
                  // call relies on.
                  form = d;
                  return d;
              }),
              QDialog::Accepted);
    EXPECT_TRUE(form.isNull()) << "the form is freed after it closes";

    script.expect(QStringLiteral("Mensagens"), QStringLiteral("Tabela não encontrada")).press("&Ok");
    // A factory that throws makes the call return 0, after showing the exception's text.
    EXPECT_EQ(kit::MostraFormModal([]() -> QDialog* {
                  throw db::DbError(db::ErrorKind::NotFound, QStringLiteral("Tabela não encontrada"));
              }),
              0);
}

// The application's exception net: an exception that reaches the event loop is shown and the
// delivery answered as not handled; the program goes on.
TEST_F(RotinasComuns, RedeDeExcecoesMostraEContinua)
{
    // A handler that returns true passes its answer through with no dialog.
    EXPECT_TRUE(kit::EntregaProtegida([] { return true; }));
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("Falha inesperada")).press("&Ok");
    EXPECT_FALSE(kit::EntregaProtegida([]() -> bool { throw std::runtime_error("Falha inesperada"); }));
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("Chave duplicada na tabela")).press("&Ok");
    EXPECT_FALSE(kit::EntregaProtegida([]() -> bool {
        throw db::DbError(db::ErrorKind::KeyViolation, QStringLiteral("Chave duplicada na tabela"));
    }));
    // Both the std::runtime_error and the DbError were shown, under the title "Erro !".
    ASSERT_EQ(ui::ModalRunner::records().size(), 2);
    EXPECT_EQ(ui::ModalRunner::records().back().title, QStringLiteral("Erro !"));
}

} // namespace
