#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/ui/Snapshot.h"
#include "quintor/core/Confirmacoes.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/ULogin.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/Uprincipal.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

using namespace quintortest;
using namespace quintor;

TEST_F(QuintorTest, ConfirmacoesMarcamPedidosEGuardamArquivosComFalha)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000001', '11.111.111/0001-11', '2024-03-01', 'ABERTO')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000002', '22.222.222/0001-22', '2024-03-02', 'ABERTO')"));
    escreve(pasta + QStringLiteral("/LOG1.txt"), QStringLiteral("000001;11.111.111/0001-11;01/03/2024\r\n"));
    escreve(pasta + QStringLiteral("/LOG2.txt"), QStringLiteral("000002;22.222.222/0001-22;02/03/2024\n000009;X;01/01/2024\nlinha ruim\n"));
    escreve(pasta + QStringLiteral("/LOG3.txt"), QString());
    const ResultadoConfirmacoes r = ProcessaConfirmacoes(m_dm->IBCConnection(), pasta);
    EXPECT_EQ(r.pedidos, (QStringList{QStringLiteral("Pedido 000001 de 01/03/2024"), QStringLiteral("Pedido 000002 de 02/03/2024")}));
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/LOG1.txt")));
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/LOG2.txt")));
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/LOG3.txt")));
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE SITUACAO_DO_PEDIDO = 'IMPORTADO'")).toInt(), 2);

    // The main window's activation: in mode "D" with the folder set it reads them and shows the box
    // only when something was confirmed.
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    exec(QStringLiteral("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = 'ABERTO'"));
    TfrmPrincipal principal;
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedido 000002 de 02/03/2024")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();
        principal.FormActivate();   // nothing confirmed any more: no box
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    principal.FormActivate();
}

TEST_F(QuintorTest, LoginDoUsuarioDeDemonstracaoEFalhas)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0002"));
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), QStringLiteral("0001"));
    TfrmLogin login;
    ui::ModalScript s;
    // The last company (0001) is not in this user's list: refused.
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Empresa não permitida")).press(QStringLiteral("&Ok"));
    ui::ScriptScope scope(s);
    login.show();
    auto* empresa = login.findChild<QLineEdit*>(QStringLiteral("cxedt_Empresa_Codigo"));
    ASSERT_NE(empresa, nullptr);
    EXPECT_EQ(empresa->text(), QStringLiteral("0001"));
    EXPECT_EQ(login.findChild<QLineEdit*>(QStringLiteral("cxedt_Usuario"))->text(), QStringLiteral("VENDEDOR"));
    login.cxBtnOkClick();
    EXPECT_EQ(login.result(), 0);
    empresa->setText(QStringLiteral("0002"));
    login.findChild<QLineEdit*>(QStringLiteral("cxedt_Senha"))->setText(QStringLiteral("321"));
    ui::ModalScript s2;
    s2.expect(QStringLiteral("Mensagens"), QStringLiteral("Senha Inválida")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope2(s2);
        login.cxBtnOkClick();
    }
    EXPECT_FALSE(s2.hasSteps());
    login.findChild<QLineEdit*>(QStringLiteral("cxedt_Senha"))->setText(QStringLiteral("123"));
    login.cxBtnOkClick();
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(Sys().Cod_Empresa, QStringLiteral("0002"));
    EXPECT_EQ(Sys().Nome_Usuario, QStringLiteral("VENDEDOR"));
    EXPECT_EQ(LeIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA")), QStringLiteral("0002"));
    const QString saida = qEnvironmentVariable("TOLM_SNAPSHOTS");
    if (!saida.isEmpty()) {
        TfrmLogin outro;
        ui::gravaSnapshot(outro, saida + QStringLiteral("/quintor-login.png"));
        TfrmPrincipal principal;
        principal.resize(1100, 650);
        ui::gravaSnapshot(principal, saida + QStringLiteral("/quintor-principal.png"));
    }
}

TEST_F(QuintorTest, BaseSemParametrosPerguntaEFecha)
{
    inicia();
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("importa-los agora?")).press(QStringLiteral("&Não"));
    ui::ScriptScope scope(s);
    TfrmLogin login;
    login.show();
    EXPECT_FALSE(s.hasSteps());
}
