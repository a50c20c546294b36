#include "SarvelFixture.h"

#include "sarvel/core/Inicializacao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TfrmLogin.h"
#include "sarvel/core/TfrmPrincipal.h"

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
    const QString pasta = qEnvironmentVariable("TOLM_SNAPSHOT_DIR", padrao);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

TEST_F(SarvelTest, EscolhaDaUnidade)
{
    EXPECT_EQ(EscolheDrive(u"xyz"_s), u"X"_s);
    esperaMensagem(u"Não foi encontrado o diretório F:\\ especificado no Atalho"_s);
    EXPECT_EQ(EscolheDrive(u"F"_s), QString());
    EXPECT_EQ(EscolheDrive(QString()), u"X"_s);
    EXPECT_FALSE(QFile::exists(os::programPath(u"M.sh")));
    m_dm.reset();
    QDir(m_dir.path() + u"/drives"_s).rename(u"X"_s, u"guardada"_s);
    esperaMensagem(u"Não foi encontrado o diretório X:\\"_s);
    EXPECT_EQ(EscolheDrive(QString()), QString());
    // A mapping command that maps another drive still ends without X.
    GravaIni(u"MAPEAMENTO"_s, u"COMANDO"_s, u"ln -s \""_s + m_dir.path() + u"/drives/guardada\" \""_s + m_dir.path()
                                                  + u"/drives/Y\""_s);
    esperaMensagem(u"Não foi encontrado o diretório X:\\"_s);
    EXPECT_EQ(EscolheDrive(QString()), QString());
    EXPECT_TRUE(QFile::exists(os::programPath(u"M.sh")));
    EXPECT_TRUE(m_relogio.waits().contains(1000));
    QDir(m_dir.path() + u"/drives"_s).rename(u"guardada"_s, u"X"_s);
    m_dm = std::make_unique<TDM_Cupom>();
    m_dm->ConectaSessao(raiz());
}

TEST_F(SarvelTest, LoginDoBalconistaEJanelaPrincipal)
{
    RegistraChecaUsuario();
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    const QString figuras = pastaFiguras(m_dir.path());
    {
        TfrmLogin login;
        m_script.expect(u"frmLogin"_s)
            .run([&figuras](QDialog& d) { ui::gravaSnapshot(d, figuras + u"/sarvel-login.png"_s); })
            .fill(u"cxedt_Senha"_s, u"4321"_s)
            .press(u"&Ok"_s);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    }
    EXPECT_EQ(Sys.Chapa_Usuario, u"0002"_s);
    EXPECT_EQ(Sys.Nome_Usuario, u"MARIA APARECIDA DOS SANTOS - SARVEL"_s);
    EXPECT_EQ(Sys.NConexao, 1);
    EXPECT_TRUE(Sys.Estacao.startsWith(u"\\\\"_s));
    std::unique_ptr<db::ResultSet> r =
        m_dm->sessao().select(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toLongLong(), 1);

    TfrmPrincipal principal;
    principal.defineTextoDiretorio(u"Diretorio: X:\\"_s);
    principal.resize(1100, 650);
    principal.show();
    EXPECT_EQ(principal.windowTitle(), u"Tolm - Sarvel - 0002 MARIA APARECIDA DOS SANTOS - SARVEL"_s);
    EXPECT_EQ(principal.statusPanels()->panelText(4), u"Diretorio: X:\\"_s);
    EXPECT_FALSE(principal.actions()->action(u"act_Caixa"_s)->isVisible());
    EXPECT_FALSE(principal.actions()->action(u"act_Inventario"_s)->isVisible());
    ui::gravaSnapshot(principal, figuras + u"/sarvel-principal.png"_s);
    principal.close();
    QFile log(ArquivoAcesso());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("* FINALIZADO SARVEL WINDOWS"));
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
    esperaMensagem(u"Usuário não autorizado para a empresa 0002"_s);
    m_script.expect(u"frmLogin"_s).press(u"&Sair"_s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty());
}
