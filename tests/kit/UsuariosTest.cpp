/*
 * Tests the supervisor release in MSG_Conf_Supervisor against a users check that reads an
 * in-memory users table. The fixture registers a factory in TFUsuarios that builds a
 * ChecaUsuarioTabela over that table for each call. Each instance counts its construction and
 * destruction, so a test can see how many checks were opened and closed. Scripts drive the message
 * box and the FUsuarios dialog step by step. An accepted password writes the user's code into the
 * fixture's supervisor string, which the tests then read back.
 */
#include "kit/ChecaUsuario.h"
#include "kit/Programa.h"
#include "PerfisDeTeste.h"
#include "kit/U_CPP013.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ModalRunner.h"

#include <QCryptographicHash>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Gives the SHA-1 digest of the password's UTF-8 bytes as lower-case hex, the same form stored in
// SENHA, so passwords are compared digest to digest.
QString digest(const QString& senha)
{
    return QString::fromLatin1(QCryptographicHash::hash(senha.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A users check over a real users table, as each program's own check will be: it opens the table
// when created and closes it when destroyed, and shows its refusals through TMensagens.
class ChecaUsuarioTabela : public kit::ChecaUsuario
{
public:
    // Keeps references only, so the table and the string must outlive the check.
    explicit ChecaUsuarioTabela(db::MemTable& usuarios, QString& supervisor)
        : m_usuarios(usuarios), m_supervisor(supervisor)
    {
        ++aberturas;
    }
    ~ChecaUsuarioTabela() override { ++fechamentos; }

    void setChecaSupervisor(bool checa) override { m_supervisorMode = checa; }
    bool checaUsuario(const QString& codigo) override
    {
        // A successful locate makes the found user the current record, which the later fieldValue
        // reads use.
        if (!m_usuarios.locate("CODIGO", codigo)) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Usuário não cadastrado no sistema !"));
            return false;
        }
        const QString nivel = m_usuarios.fieldValue("NIVEL").toString();
        // In supervisor mode only levels S and E pass, so user 0008 at level B is refused with its
        // own message.
        if (m_supervisorMode && nivel != QLatin1String("S") && nivel != QLatin1String("E")) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Usuário não autorizado para essa rotina !"));
            return false;
        }
        // m_codigo stays empty until a code is accepted, so a password typed before that is always
        // refused.
        m_codigo = codigo;
        return true;
    }
    QString userNome() const override { return m_usuarios.fieldValue("NOME").toString(); }
    bool checaSenha(const QString& senha, const QString&) override
    {
        // The digest is compared with the SENHA of the table's current record.
        if (m_codigo.isEmpty() || digest(senha) != m_usuarios.fieldValue("SENHA").toString()) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Senha Inválida"));
            return false;
        }
        // The accepted code is written straight into the fixture's string.
        m_supervisor = m_codigo;
        return true;
    }

    // Reset in SetUp after the factory is registered, so each test counts only its own checks.
    static inline int aberturas = 0;
    static inline int fechamentos = 0;

private:
    db::MemTable& m_usuarios;
    QString& m_supervisor;
    bool m_supervisorMode = false;
    QString m_codigo;
};

class Supervisor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        usuarios.addField("CODIGO", db::FieldType::String, 4);
        usuarios.addField("NOME", db::FieldType::String, 30);
        usuarios.addField("NIVEL", db::FieldType::String, 1);
        usuarios.addField("SENHA", db::FieldType::String, 40);
        usuarios.createDataSet();
        // Passwords are stored only as digests: 0007 takes "123" and 0008 takes "999".
        usuarios.appendRecord({"0007", "MARIA SUPERVISORA", "S", digest("123")});
        usuarios.appendRecord({"0008", "JOAO BALCAO", "B", digest("999")});
        // Captures this, so each call builds a new check over the fixture's own table and string.
        kit::TFUsuarios::defineFabrica([this] { return std::make_unique<ChecaUsuarioTabela>(usuarios, supervisor); });
        ChecaUsuarioTabela::aberturas = ChecaUsuarioTabela::fechamentos = 0;
    }
    void TearDown() override
    {
        kit::TFUsuarios::defineFabrica({});
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_FALSE(script.hasSteps());
    }

    db::MemTable usuarios{"USUARIOS"};
    QString supervisor;
    ui::ModalScript script;
};

TEST_F(Supervisor, CancelledLoginKeepsTheBoxOpenAndASecondSuccessfulLoginAnswersYes)
{
    ui::ScriptScope scope(script);
    // Two login dialogs are opened: the first is cancelled and the box stays open, then F2 opens a
    // second one that succeeds.
    script.expect("Mensagens", "Desconto acima do limite").press("Desbloquear");
    script.expect("FUsuarios").press("&Cancelar");
    script.expect("Mensagens").key(Qt::Key_F2);
    script.expect("FUsuarios").fill("edtCodigo", "7").fill("edtSenha", "123").press("&OK");
    EXPECT_TRUE(kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Desconto acima do limite"), true));
    EXPECT_EQ(supervisor, QStringLiteral("0007"));
    // One check was built and destroyed for each of the two dialogs.
    EXPECT_EQ(ChecaUsuarioTabela::aberturas, 2);
    EXPECT_EQ(ChecaUsuarioTabela::fechamentos, 2);
}

TEST_F(Supervisor, RefusedUsersAndPasswordsKeepTheLoginOpen)
{
    ui::ScriptScope scope(script);
    script.expect("Mensagens").press("Desbloquear");
    // Code 8 is a level B user, so the supervisor check refuses it and the login dialog opens
    // again.
    script.expect("FUsuarios").fill("edtCodigo", "8").fill("edtSenha", "");
    script.expect("Mensagens", "Usuário não autorizado para essa rotina !").press("&Ok");
    // Code 12 is not in the table.
    script.expect("FUsuarios").fill("edtCodigo", "12").fill("edtSenha", "");
    script.expect("Mensagens", "Usuário não cadastrado no sistema !").press("&Ok");
    script.expect("FUsuarios").fill("edtCodigo", "7").fill("edtSenha", "000").press("&OK");
    script.expect("Mensagens", "Senha Inválida").press("&Ok");
    script.expect("FUsuarios").key(Qt::Key_Escape).key(Qt::Key_Escape);   // password → code → close
    // Cancelling the box answers false, and no supervisor was recorded.
    script.expect("Mensagens").press("&Cancelar");
    EXPECT_FALSE(kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Liberar crédito?"), false));
    EXPECT_TRUE(supervisor.isEmpty());
}

TEST_F(Supervisor, ReleaseWithTheKeyboardOnly)
{
    ui::ScriptScope scope(script);
    // F2, the code, Enter, a wrong password, Enter, Enter on "&OK": refused, the password
    // selected; the right one typed over it, Enter, Enter on "&OK".
    script.expect("Mensagens", "Desconto acima do limite").key(Qt::Key_F2);
    script.expect("FUsuarios")
        .type("7")
        .key(Qt::Key_Return)
        .type("000")
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    // Return closes the refusal message and returns to the login dialog.
    script.expect("Mensagens", "Senha Inválida").key(Qt::Key_Return);
    script.expect("FUsuarios")
        .run([](QDialog& d) {
            // After the refusal the wrong password is selected in a focused field, so typing
            // replaces it.
            auto* senha = d.findChild<QLineEdit*>("edtSenha");
            EXPECT_TRUE(senha->hasFocus());
            EXPECT_EQ(senha->selectedText(), QStringLiteral("000"));
        })
        .type("123")
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    EXPECT_TRUE(kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Desconto acima do limite"), true));
    EXPECT_EQ(supervisor, QStringLiteral("0007"));
}

TEST_F(Supervisor, QuintorBoxClosesWithOkAsNo)
{
    // This profile gives the box BtOk and BtDesbloqueio, so "&Ok" closes it with no login and
    // answers false.
    kit::definePerfil(kittest::perfilComDiferencas());
    ui::ScriptScope scope(script);
    script.expect("Mensagens").press("&Ok");
    EXPECT_FALSE(kit::TMensagens::MSG_Conf_Supervisor(QStringLiteral("Liberar?"), true));
    // Restores the default profile for the tests that follow.
    kit::definePerfil(kittest::perfilPadrao());
}

} // namespace
