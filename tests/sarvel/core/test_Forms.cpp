/*
 * Tests the login dialog by queuing scripted steps before running it modally. The first case saves
 * the last login in the ini so that only the password is typed, then checks the session globals
 * and the one LOGNET row. The second case expects a refusal for a company outside the user's list,
 * then leaves with Sair.
 */
#include "SarvelFixture.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TfrmLogin.h"

#include "platform/db/SqliteSession.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QDir>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Pictures go to $TOLM_SNAPSHOT_DIR when set (to look at them), else to the test's folder.
QString pastaFiguras(const QString& padrao)
{
    // Falls back to padrao when the variable is unset; mkpath also creates missing parent folders.
    const QString pasta = qEnvironmentVariable("TOLM_SNAPSHOT_DIR", padrao);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

TEST_F(SarvelTest, LoginDoBalconista)
{
    RegistraChecaUsuario();
    // User 0002 and company 0001 come from these ini keys, so the script fills only the password.
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    const QString figuras = pastaFiguras(m_dir.path());
    {
        // The inner scope ends the dialog before the checks on Sys.
        TfrmLogin login;
        m_script.expect(u"frmLogin"_s)
            .run([&figuras](QDialog& d) { ui::gravaSnapshot(d, figuras + u"/sarvel-login.png"_s); })
            .fill(u"cxedt_Senha"_s, u"4321"_s)
            .key(Qt::Key_Return);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted) << "Enter in the password presses Ok";
    }
    EXPECT_EQ(Sys.Chapa_Usuario, u"0002"_s);
    EXPECT_EQ(Sys.Nome_Usuario, u"MARIA APARECIDA DOS SANTOS - SARVEL"_s);
    EXPECT_EQ(Sys.NConexao, 1);
    EXPECT_TRUE(Sys.Estacao.startsWith(u"\\\\"_s));
    std::unique_ptr<db::ResultSet> r =
        m_dm->sessao().select(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toLongLong(), 1);
}

TEST_F(SarvelTest, LoginRecusaEmpresaForaDaLista)
{
    RegistraChecaUsuario();
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .fill(u"cxedt_UsuCodigo"_s, u"2"_s)
        .fill(u"cxedt_Empresa_Codigo"_s, u"0002"_s)
        .fill(u"cxedt_Senha"_s, u"4321"_s)
        .press(u"&Ok"_s);
    // Queued between the two frmLogin steps, because the refusal appears after Ok and before Sair.
    esperaMensagem(u"Usuário não autorizado para a empresa 0002"_s);
    m_script.expect(u"frmLogin"_s).press(u"&Sair"_s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty());
}
