#include "SarvelFixture.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TfrmLogin.h"

#include "platform/db/SqliteSession.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

// Every test here is driven by keys, as a clerk works: the steps type and press keys where the
// focus stands, never a button by its name.

namespace {

class LoginTeclado : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        RegistraChecaUsuario();
    }

    qint64 conta(const QString& sql)
    {
        std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(sql);
        return r->next() ? r->value(0).toLongLong() : -1;
    }
};

} // namespace

TEST_P(LoginTeclado, SenhaRedigitadaDepoisDeSenhaInvalidaSubstituiARecusada)
{
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s).type(u"9999"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Senha Inválida"_s).key(Qt::Key_Return);
    m_script.expect(u"frmLogin"_s)
        .run([](QDialog& d) {
            auto* senha = d.findChild<QLineEdit*>(u"cxedt_Senha"_s);
            EXPECT_TRUE(senha->hasFocus());
            EXPECT_EQ(senha->selectedText(), u"9999"_s) << "the refused password is selected whole";
        })
        .type(u"4321"_s)
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_EQ(Sys.Chapa_Usuario, u"0002"_s);
    EXPECT_EQ(Sys.Cod_Empresa, u"0001"_s);
}

// Sarvel.ini remembers MARIA (0002); the clerk types a password, goes back to the user code,
// replaces it with 0003 and presses Alt+O at once. OK settles the changed code first: the session
// is always the user shown. MARIA's password 4321 is refused for 0003 ("Senha Inválida", nothing
// in Sys, no connection row); 0003's own 1111 opens 0003's session (JOSE ROBERTO OLIVEIRA, company 0001).
TEST_P(LoginTeclado, AltOComCodigoTrocadoAbreOUsuarioMostrado)
{
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    const qint64 conexoes = conta(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET"_s);
    const QString chapaAntes = Sys.Chapa_Usuario;
    // Alt+O presses "&Ok" as the button's own shortcut does (the click comes when its animation
    // ends, the focus staying in the user code).
    const auto altO = [](QDialog& d) {
        auto* ok = d.findChild<QPushButton*>(u"btnOk"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([ok] { return !ok->isDown(); }));
    };
    const auto trocaUsuarioEAltO = [&](const QString& senha) {
        m_script.expect(u"frmLogin"_s)
            .type(senha)
            .key(Qt::Key_Escape)   // password -> user code
            .run([](QDialog& d) {
                EXPECT_EQ(QApplication::focusWidget(), d.findChild<QLineEdit*>(u"cxedt_UsuCodigo"_s));
            })
            .key(Qt::Key_A, Qt::ControlModifier)
            .type(u"0003"_s)
            .run(altO);
    };
    {
        TfrmLogin login;
        trocaUsuarioEAltO(u"4321"_s);
        m_script.expect(u"Mensagens"_s, u"Senha Inválida"_s).key(Qt::Key_Return);
        m_script.expect(u"frmLogin"_s)
            .run([](QDialog& d) {
                EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_UsuCodigo"_s)->text(), u"0003"_s);
                EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_Usuario"_s)->text(), u"JOSE ROBERTO OLIVEIRA"_s);
            })
            .press(u"&Sair"_s);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
        EXPECT_FALSE(m_script.hasSteps());
        EXPECT_EQ(Sys.Chapa_Usuario, chapaAntes);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET"_s), conexoes);
    }
    {
        TfrmLogin login;
        trocaUsuarioEAltO(u"1111"_s);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
        EXPECT_FALSE(m_script.hasSteps());
        EXPECT_EQ(Sys.Chapa_Usuario, u"0003"_s);
        EXPECT_EQ(Sys.Nome_Usuario, u"JOSE ROBERTO OLIVEIRA - SARVEL"_s);
        EXPECT_EQ(Sys.Cod_Empresa, u"0001"_s);
        EXPECT_EQ(LeIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, QString()), u"0003"_s);
    }
}

// An emptied user code is not the previous user: OK says so and nobody logs in.
TEST_P(LoginTeclado, OkSemCodigoDeUsuarioNaoEntra)
{
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    const QString chapaAntes = Sys.Chapa_Usuario;
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .type(u"4321"_s)
        .key(Qt::Key_Escape)
        .key(Qt::Key_A, Qt::ControlModifier)
        .key(Qt::Key_Delete)
        .run([](QDialog& d) {
            auto* ok = d.findChild<QPushButton*>(u"btnOk"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([ok] { return !ok->isDown(); }));
        });
    m_script.expect(u"Mensagens"_s, u"Informe o Usuário !"_s).key(Qt::Key_Return);
    m_script.expect(u"frmLogin"_s).press(u"&Sair"_s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
    EXPECT_FALSE(m_script.hasSteps());
    EXPECT_EQ(Sys.Chapa_Usuario, chapaAntes);
}

// A company without its parameter row: the login shows that message alone (not the connection's
// failure before it) and stays open; nobody logs in.
TEST_P(LoginTeclado, EmpresaSemParametrosMostraSoASuaMensagem)
{
    m_dm->sessao().execute(u"DELETE FROM N_VENDAS.P_SARWIN WHERE Codigo_Empresa = '0001'"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    const QString chapaAntes = Sys.Chapa_Usuario;
    const QString esperada = u"Não foram encontrados parametros para essa empresa, \r\r"
                             "Entre em contato com o supervisor do sistema\r para solucionar o problema !"_s;
    ui::ModalRunner::clearRecords();
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s).type(u"4321"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Não foram encontrados"_s).key(Qt::Key_Return);
    m_script.expect(u"frmLogin"_s).press(u"&Sair"_s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
    EXPECT_FALSE(m_script.hasSteps());
    QStringList textos = mostradas();
    // The message box shows the CRs as line breaks.
    for (QString& t : textos) {
        t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    }
    EXPECT_TRUE(textos.contains(QString(esperada).replace(u'\r', u'\n'))) << textos.join(u" | "_s).toStdString();
    EXPECT_FALSE(textos.join(u" | "_s).contains(u"Não foi possível entrar"_s)) << textos.join(u" | "_s).toStdString();
    EXPECT_EQ(Sys.Chapa_Usuario, chapaAntes);
}

TEST_P(LoginTeclado, EnterNoBotaoOkEntra)
{
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .type(u"4321"_s)
        .key(Qt::Key_Tab)
        .run([](QDialog& d) { EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(u"btnOk"_s)); })
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted) << "Enter on \"&Ok\" logs in";
    EXPECT_EQ(Sys.Chapa_Usuario, u"0002"_s);

    // Enter on "&Sair" leaves.
    TfrmLogin outro;
    m_script.expect(u"frmLogin"_s).key(Qt::Key_Tab).key(Qt::Key_Tab).key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(outro), QDialog::Rejected);
}

TEST_P(LoginTeclado, SairDoUsuarioMantemAEmpresaDigitadaQuandoOUsuarioPodeUsala)
{
    // No remembered login: the clerk types the company, then the user, then the password.
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .key(Qt::Key_Escape)   // password -> user code
        .key(Qt::Key_Escape)   // -> company list
        .key(Qt::Key_Escape)   // -> company code
        .type(u"0002"_s)
        .key(Qt::Key_Return)
        .key(Qt::Key_Return)
        .type(u"3"_s)          // JOSE ROBERTO works for 0001 and 0002
        .key(Qt::Key_Return)
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_Empresa_Codigo"_s)->text(), u"0002"_s);
            EXPECT_EQ(d.findChild<QComboBox*>(u"cxCbEmpresas"_s)->currentIndex(), 1);
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_UsuCodigo"_s)->text(), u"0003"_s);
        })
        .type(u"1111"_s)
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_EQ(Sys.Cod_Empresa, u"0002"_s);
    EXPECT_EQ(LeIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, QString()), u"0002"_s);
}

TEST_P(LoginTeclado, EmpresaQueOUsuarioNaoPodeUsarDaLugarASuaUnicaEmpresa)
{
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .key(Qt::Key_Escape)
        .key(Qt::Key_Escape)
        .key(Qt::Key_Escape)
        .type(u"0002"_s)
        .key(Qt::Key_Return)
        .key(Qt::Key_Return)
        .type(u"2"_s)          // MARIA works for 0001 only: that one is chosen at once
        .key(Qt::Key_Return)
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_Empresa_Codigo"_s)->text(), u"0001"_s);
            EXPECT_EQ(d.findChild<QComboBox*>(u"cxCbEmpresas"_s)->currentIndex(), 0);
        })
        .type(u"4321"_s)
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_EQ(Sys.Cod_Empresa, u"0001"_s);
}

// A fresh settings file: the user typed, the only company of a user who has one is chosen at
// once; without a company (a user of several) the message sends the keyboard to the company list.
TEST_P(LoginTeclado, ArquivoNovoEscolheAUnicaEmpresaESemEmpresaVaiParaALista)
{
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s)
        .key(Qt::Key_Escape)   // password -> user code
        .type(u"2"_s)          // MARIA: company 0001 only
        .key(Qt::Key_Return)
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxedt_Empresa_Codigo"_s)->text(), u"0001"_s);
            EXPECT_EQ(d.findChild<QComboBox*>(u"cxCbEmpresas"_s)->currentIndex(), 0);
        })
        .type(u"4321"_s)
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_EQ(Sys.Cod_Empresa, u"0001"_s);

    // JOSE ROBERTO works for 0001 and 0002: nothing chosen, the message, then the list.
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, QString());
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, QString());
    TfrmLogin outro;
    m_script.expect(u"frmLogin"_s)
        .key(Qt::Key_Escape)
        .type(u"3"_s)
        .key(Qt::Key_Return)
        .run([](QDialog& d) {
            EXPECT_TRUE(d.findChild<QLineEdit*>(u"cxedt_Empresa_Codigo"_s)->text().isEmpty());
        })
        .type(u"1111"_s)
        .key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Informe a Empresa !"_s).key(Qt::Key_Return);
    m_script.expect(u"frmLogin"_s)
        .run([](QDialog& d) { EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(u"cxCbEmpresas"_s)); })
        .key(Qt::Key_Down)     // the second company
        .run([](QDialog& d) {
            EXPECT_FALSE(d.findChild<QLineEdit*>(u"cxedt_Empresa_Codigo"_s)->text().isEmpty());
        })
        .key(Qt::Key_Return)   // -> user code
        .key(Qt::Key_Return)   // -> password
        .type(u"1111"_s)
        .key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(outro), QDialog::Accepted);
    EXPECT_FALSE(Sys.Cod_Empresa.isEmpty());
}

TEST_P(LoginTeclado, GravaLogSemNumeroLivreRecusaOLoginENaoApagaALinhaDeOutraEstacao)
{
    for (int n = 1; n <= 99; ++n) {
        m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao, Estacao) VALUES ('0002', :n, 'outra')"_s,
                               {{u"n"_s, n}});
    }
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    TfrmLogin login;
    m_script.expect(u"frmLogin"_s).type(u"4321"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Todos os números de conexão estão em uso"_s).key(Qt::Key_Return);
    // The login stays open; the clerk leaves with "&Sair".
    m_script.expect(u"frmLogin"_s).key(Qt::Key_Tab).key(Qt::Key_Tab).key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty()) << "the session did not start";
    EXPECT_EQ(Sys.NConexao, 0);
    // The program ends: the 99 rows of the other stations are all still there.
    m_dm.reset();
    EXPECT_EQ(valorOutra(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002'"_s).toLongLong(), 99);
}

TEST_P(LoginTeclado, LiberaBloqueioPeloSupervisorSoComOTeclado)
{
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Nivel_Usuario = u"V"_s;
    // F2, the supervisor's code, Enter, the password, Enter, Enter on "&OK".
    m_script.expect(u"Mensagens"_s, u"Operação com intervenção do Supervisor !"_s).key(Qt::Key_F2);
    m_script.expect(u"FUsuarios"_s)
        .type(u"1"_s)
        .key(Qt::Key_Return)
        .type(u"1234"_s)
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    EXPECT_TRUE(m_dm->Libera_Bloqueio(QString()));
    EXPECT_EQ(Sys.Chapa_Supervisor, u"0001"_s);
    EXPECT_EQ(Sys.Nome_Supervisor, u"ANTONIO CARLOS FERREIRA"_s);
    EXPECT_EQ(ui::ModalRunner::records().first().text,
              u"Operação com intervenção do Supervisor !\n\nO desbloqueio para esta operação será registrada pelo "
              "Sistema\npara futuras consultas ou auditorias !"_s);

    // A clerk's code is refused; Esc leaves the login, Esc on the box answers "&Cancelar".
    m_script.expect(u"Mensagens"_s, u"Desconto acima do limite"_s).key(Qt::Key_F2);
    m_script.expect(u"FUsuarios"_s).type(u"3"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Usuário não autorizado para essa rotina !"_s).key(Qt::Key_Return);
    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
    m_script.expect(u"Mensagens"_s, u"Desconto acima do limite"_s).key(Qt::Key_Escape);
    EXPECT_FALSE(m_dm->Libera_Bloqueio(u"Desconto acima do limite"_s));
}

TEST_P(LoginTeclado, AutorizaSupervisorPeloNivelOuPelaSenhaDoSupervisor)
{
    // Supervisor levels are released at once, without a dialog.
    for (const QString& nivel : {u"S"_s, u"E"_s}) {
        Sys.Nivel_Usuario = nivel;
        EXPECT_TRUE(AutorizaSupervisor()) << nivel.toStdString();
    }
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty());

    Sys.Nivel_Usuario = u"V"_s;
    m_script.expect(u"FUsuarios"_s)
        .type(u"1"_s)
        .key(Qt::Key_Return)
        .type(u"9999"_s)
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Senha Inválida"_s).key(Qt::Key_Return);
    m_script.expect(u"FUsuarios"_s)
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(u"edtSenha"_s)->selectedText(), u"9999"_s);
        })
        .type(u"1234"_s)
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    EXPECT_TRUE(AutorizaSupervisor());
    EXPECT_EQ(Sys.Chapa_Supervisor, u"0001"_s);

    // Esc in the code cancels.
    m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
    EXPECT_FALSE(AutorizaSupervisor());
}

INSTANTIATE_TEST_SUITE_P(Motores, LoginTeclado, sarveltest::motores(), sarveltest::nomeMotor);
