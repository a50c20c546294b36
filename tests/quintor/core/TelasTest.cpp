#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/ui/Snapshot.h"
#include "quintor/core/Confirmacoes.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "platform/ui/ActionList.h"
#include "quintor/core/UConfMail.h"
#include "quintor/core/ULogin.h"
#include "quintor/core/U_CPR001.h"
#include "support/CofreDeTeste.h"

#include <QDir>
#include <QFile>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>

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

// No secret store answers (the session bus points nowhere): the dialog says so, the password lives
// for the session only, and Quintor.ini never receives it.
TEST_F(QuintorTest, ConfMailSemCofreGuardaSenhaSoNaSessaoENuncaNoArquivo)
{
    const QByteArray barramento = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tolm-bus");
    SenhaEmail::esqueceSessao();
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QStringLiteral("senhaAntiga"));
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Port"), QStringLiteral("2525"));
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("TLS"), QStringLiteral("0"));
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("SSL"), QStringLiteral("True"));
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("DefaultCharset"), QStringLiteral("3"));

    const QStringList charsets = TfrmConfMail::charsets();
    ASSERT_EQ(charsets.size(), 108);
    EXPECT_EQ(charsets.at(15), QStringLiteral("windows-1252"));
    EXPECT_EQ(charsets.at(27), QStringLiteral("UTF-8"));

    ui::ModalScript s;
    s.expect(QStringLiteral("frmConfMail"))
        .run([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("ConfMail - Pedidos"));
            auto* senha = d.findChild<QLineEdit*>(QStringLiteral("edtPassword"));
            EXPECT_EQ(senha->text(), QStringLiteral("senhaAntiga"));
            EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
            d.findChild<QCheckBox*>(QStringLiteral("chkMostrar"))->setChecked(true);
            EXPECT_EQ(senha->echoMode(), QLineEdit::Normal);
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edtPort"))->text(), QStringLiteral("2525"));
            EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("chkTLS"))->isChecked());
            EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkSSL"))->isChecked());
            EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cbDefaultCharset"))->currentIndex(), 3);
            EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cbIdeCharset"))->currentIndex(), 15);
            EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("lblAvisoCofre"))->text().contains(QStringLiteral("indisponível")));
        })
        .fill(QStringLiteral("edtPassword"), QStringLiteral("SenhaNova#1"))
        .fill(QStringLiteral("edtPort"), QStringLiteral("465"))
        .press(QStringLiteral("&OK"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("apenas até o programa ser fechado")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        MostraFormModal([]() { return new TfrmConfMail; });
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();

    const QString arquivo = le(pasta() + QStringLiteral("/Quintor.ini"));
    EXPECT_FALSE(arquivo.contains(QLatin1String("SenhaNova#1"))) << arquivo.toStdString();
    EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("Port")), QStringLiteral("465"));
    EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("TLS")), QStringLiteral("0"));
    EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("SSL")), QStringLiteral("-1"));
    EXPECT_EQ(SenhaEmail::le().senha, QStringLiteral("SenhaNova#1"));
    EXPECT_FALSE(SenhaEmail::disponivel());
    // A new session finds what the file had. An empty Pass marks a password given to a store once:
    // unknown, never the shipped default; with no Pass at all (none ever moved), the default.
    SenhaEmail::esqueceSessao();
    EXPECT_EQ(SenhaEmail::le().senha, QStringLiteral("senhaAntiga"));
    GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QString());
    const SenhaLida movida = SenhaEmail::le();
    EXPECT_FALSE(movida.conhecida);
    EXPECT_TRUE(movida.senha.isEmpty());
    EXPECT_TRUE(movida.motivo.contains(QStringLiteral("Informe-a de novo"))) << movida.motivo.toStdString();
    {
        QFile ini(pasta() + QStringLiteral("/Quintor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QByteArray bytes = ini.readAll();
        ini.close();
        bytes.replace("Pass=\r\n", "").replace("Pass=\n", "");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(bytes);
    }
    EXPECT_EQ(SenhaEmail::le().senha, QStringLiteral("Kol_Dravi_905"));
    SenhaEmail::esqueceSessao();
    if (barramento.isNull()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", barramento);
    }
}

// The e-mail settings while the secret store does not answer (a prompt left open, or cancelled at
// the end of the wait): the password field stays empty with the reason shown, OK without typing
// leaves the stored password alone, a typed one is kept for the session with a Portuguese warning,
// and Quintor.ini's Pass never changes.
TEST_F(QuintorTest, ConfMailComCofreSemRespostaNaoPerdeASenha)
{
    using Modo = testsupport::CofreDeTeste::Modo;
    inicia();
    dadosBasicos();
    for (const Modo modo : {Modo::Nunca, Modo::Cancela, Modo::Tarde}) {
        SCOPED_TRACE(int(modo));
        testsupport::CofreDeTeste cofre(modo);
        cofre.guardadas.insert(QStringLiteral("Quintor/EMAIL/Pass"), QStringLiteral("guardada"));
        SenhaEmail::esqueceSessao();
        GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QString());
        // Pass keeps what it had (nothing), and no password reaches the file.
        const auto arquivoIntacto = [this]() {
            const QString arquivo = le(pasta() + QStringLiteral("/Quintor.ini"));
            EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("Pass")), QString());
            EXPECT_FALSE(arquivo.contains(QLatin1String("Nova#2"))) << arquivo.toStdString();
            EXPECT_FALSE(arquivo.contains(QLatin1String("guardada"))) << arquivo.toStdString();
        };

        ui::ModalScript semDigitar;
        semDigitar.expect(QStringLiteral("frmConfMail"))
            .run([](QDialog& d) {
                EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("edtPassword"))->text().isEmpty());
                const QString aviso = d.findChild<QLabel*>(QStringLiteral("lblAvisoCofre"))->text();
                EXPECT_TRUE(aviso.contains(QStringLiteral("não respondeu a tempo"))) << aviso.toStdString();
            })
            .press(QStringLiteral("&OK"));
        {
            ui::ScriptScope scope(semDigitar);
            MostraFormModal([]() { return new TfrmConfMail; });
        }
        EXPECT_FALSE(semDigitar.hasSteps());
        EXPECT_TRUE(semDigitar.errors().isEmpty()) << semDigitar.errors().join(QLatin1Char('\n')).toStdString();
        arquivoIntacto();
        // Nothing was written over the stored password.
        EXPECT_EQ(cofre.pedidos, 1);

        ui::ModalScript digitada;
        digitada.expect(QStringLiteral("frmConfMail")).fill(QStringLiteral("edtPassword"), QStringLiteral("Nova#2")).press(QStringLiteral("&OK"));
        digitada.expect(QStringLiteral("Mensagens"), QStringLiteral("não respondeu a tempo")).press(QStringLiteral("&Ok"));
        {
            ui::ScriptScope scope(digitada);
            MostraFormModal([]() { return new TfrmConfMail; });
        }
        EXPECT_FALSE(digitada.hasSteps());
        EXPECT_TRUE(digitada.errors().isEmpty()) << digitada.errors().join(QLatin1Char('\n')).toStdString();
        arquivoIntacto();
        // The session uses the typed one; the late answers reach no one.
        EXPECT_EQ(SenhaEmail::le().senha, QStringLiteral("Nova#2"));
        cofre.respondePendentes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        arquivoIntacto();
    }
    SenhaEmail::esqueceSessao();
}

// The e-mail settings opened while the store did not answer show Quintor.ini's Pass; when the store
// takes the password at OK (the one shown, or one typed), the file's copy is emptied: after a
// restart a store that does not answer gives an unknown password, never that older copy.
TEST_F(QuintorTest, ConfMailSenhaConfirmadaPeloCofreSaiDoArquivo)
{
    using Modo = testsupport::CofreDeTeste::Modo;
    inicia();
    dadosBasicos();
    const struct
    {
        const char* nome;
        const char* digitada;   // "": the one shown is kept
        const char* noCofre;    // after OK
    } casos[] = {
        {"a do arquivo, mantida", "", "doArquivo"},
        {"uma nova, digitada", "Nova#3", "Nova#3"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        testsupport::CofreDeTeste cofre(Modo::Nunca);
        SenhaEmail::esqueceSessao();
        GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QStringLiteral("doArquivo"));
        ui::ModalScript script;
        script.expect(QStringLiteral("frmConfMail"))
            .run([&cofre, &k](QDialog& d) {
                auto* senha = d.findChild<QLineEdit*>(QStringLiteral("edtPassword"));
                EXPECT_EQ(senha->text(), QStringLiteral("doArquivo"));
                if (*k.digitada != '\0') {
                    senha->setText(QString::fromLatin1(k.digitada));
                }
                // The prompt answered meanwhile: the store takes the next write.
                cofre.modo = Modo::Responde;
            })
            .press(QStringLiteral("&OK"));
        {
            ui::ScriptScope scope(script);
            MostraFormModal([]() { return new TfrmConfMail; });
        }
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(cofre.guardadas.value(QStringLiteral("Quintor/EMAIL/Pass")), QString::fromLatin1(k.noCofre));
        EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("Pass")), QString());
        // A restart with the store silent again: unknown, not the older copy.
        SenhaEmail::esqueceSessao();
        cofre.modo = Modo::Nunca;
        const SenhaLida lida = SenhaEmail::le();
        EXPECT_FALSE(lida.conhecida);
        EXPECT_TRUE(lida.senha.isEmpty());
    }
    SenhaEmail::esqueceSessao();
}

// A remembered user without a remembered company: one company of his own is chosen at once; a
// user of several gets none, and "Informe a Empresa !" sends the keyboard to the company list.
TEST_F(QuintorTest, LoginEscolheAUnicaEmpresaESemEmpresaVaiParaALista)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0002"));
    {
        TfrmLogin login;
        login.show();
        EXPECT_EQ(login.findChild<QLineEdit*>(QStringLiteral("cxedt_Empresa_Codigo"))->text(), QStringLiteral("0002"));
        EXPECT_EQ(login.findChild<QComboBox*>(QStringLiteral("cxCbEmpresas"))->currentIndex(), 0);
    }
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0003"));
    TfrmLogin login;
    login.show();
    QApplication::setActiveWindow(&login);
    auto* empresa = login.findChild<QLineEdit*>(QStringLiteral("cxedt_Empresa_Codigo"));
    auto* lista = login.findChild<QComboBox*>(QStringLiteral("cxCbEmpresas"));
    EXPECT_TRUE(empresa->text().isEmpty());
    EXPECT_EQ(lista->currentIndex(), -1);
    login.findChild<QLineEdit*>(QStringLiteral("cxedt_Senha"))->setFocus();
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Informe a Empresa !")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        login.cxBtnOkClick();
    }
    EXPECT_FALSE(s.hasSteps());
    // The message gone, the login takes the keys back at the control it holds focused (the
    // offscreen platform does not give the activation back by itself, so the window's own focus
    // is read).
    QApplication::processEvents();
    EXPECT_EQ(login.focusWidget(), lista);
}
