/*
 * Tests that drive the login and supervisor-release dialogs by keystrokes, and check database
 * behaviour: the company-name lookup on orders, deleting instalments when the payment form
 * changes, processing confirmation files, interrupted database creation, a restarted base matching
 * a fresh one, and an update that restores parameter columns. A dialog test queues the expected
 * windows and their steps in a ui::ModalScript. ui::ScriptScope makes that script active while
 * ui::ModalRunner::exec or the code under test opens dialogs. Afterwards errors() and hasSteps()
 * show whether every window appeared and every step ran. colunas and linhasPorTabela turn a
 * database's catalog and row counts into ordered string lists that can be compared with EXPECT_EQ.
 */
#include "QuintorFixture.h"

#include "kit/U_CPP013.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "quintor/core/Confirmacoes.h"
#include "quintor/core/TChecaUsuario.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/ULogin.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace quintortest;
using namespace quintor;

namespace {

// Logins and supervisor releases driven by keys, as a representative works: the steps type and
// press keys where the focus stands, never a button by its name.
class QuintorTeclado : public QuintorTest
{
protected:
    // The base SetUp runs first so the fixture's environment exists before the factory is
    // installed. From then on, any code that asks kit::TFUsuarios for a user checker gets a new
    // quintor::TChecaUsuario.
    void SetUp() override
    {
        QuintorTest::SetUp();
        kit::TFUsuarios::defineFabrica([] { return std::make_unique<quintor::TChecaUsuario>(); });
    }
    void TearDown() override
    {
        // The factory is set through a static call, so it is cleared with an empty function before
        // the base TearDown. Later tests then do not inherit it.
        kit::TFUsuarios::defineFabrica({});
        QuintorTest::TearDown();
    }
};

// One line per column of every user table: name, position, type, length, scale, nullability.
QStringList colunas(db::FbConnection& conexao)
{
    // Joins each column (RDB$RELATION_FIELDS) to its domain (RDB$FIELDS) for type data, and to
    // RDB$RELATIONS to drop system tables, whose SYSTEM_FLAG is non-zero. Nullable parts are
    // wrapped in COALESCE because a NULL would turn the whole concatenated line NULL. Ordering by
    // table and position makes two databases comparable line by line.
    auto rs = conexao.select(QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) || ' pos=' || RF.RDB$FIELD_POSITION "
        "|| ' type=' || F.RDB$FIELD_TYPE || ' sub=' || COALESCE(F.RDB$FIELD_SUB_TYPE, 0) "
        "|| ' len=' || COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) || ' scale=' || COALESCE(F.RDB$FIELD_SCALE, 0) "
        "|| ' notnull=' || COALESCE(RF.RDB$NULL_FLAG, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
    QStringList linhas;
    // The query already builds each line as one string, so only column 0 is read.
    while (rs->next()) {
        linhas << rs->value(0).toString();
    }
    return linhas;
}

// The rows of every user table, as "TABLE: count".
QStringList linhasPorTabela(db::FbConnection& conexao)
{
    QStringList tabelas;
    {
        // This result set lives only in the inner block, so it is gone before the COUNT queries
        // run on the same connection.
        auto rs = conexao.select(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        while (rs->next()) {
            tabelas << rs->value(0).toString();
        }
    }
    QStringList resultado;
    for (const QString& tabela : tabelas) {
        // The table name is appended to the SQL as read from the catalog, trimmed by the query
        // above.
        auto rs = conexao.select(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        // If COUNT returns no row, "?" is written instead, so the list still has one entry per
        // table, e.g. "CAD_EMPRESAS: 0".
        resultado << tabela + QStringLiteral(": ") + (rs->next() ? rs->value(0).toString() : QStringLiteral("?"));
    }
    return resultado;
}

// Connection settings for a given database file. The server comes from TOLM_FB_SERVER. The
// password comes from TOLM_FB_PASSWORD when servidor() is true, and is a fixed literal otherwise.
db::FbConnection::Settings conexaoDoTeste(const QString& arquivo)
{
    db::FbConnection::Settings s;
    s.database = arquivo;
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.password = servidor() ? qEnvironmentVariable("TOLM_FB_PASSWORD") : QStringLiteral("quillbent");
    return s;
}

// A database built from DBTOLM.sql alone, without the program's start-up.
void criaBaseNova(const QString& arquivo, const QString& script)
{
    // The options mirror CREATE DATABASE clauses: SYSDBA with the same password conexaoDoTeste
    // gives, 8192-byte pages and WIN1252 as the default character set.
    db::FbConnection::CreateOptions opcoes;
    opcoes.database = arquivo;
    opcoes.server = qEnvironmentVariable("TOLM_FB_SERVER");
    opcoes.lines = {QStringLiteral("USER 'SYSDBA'"),
                    QStringLiteral("PASSWORD '%1'").arg(conexaoDoTeste(arquivo).password),
                    QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    db::FbConnection::createDatabase(opcoes);
    // The new file is opened with the same settings, and the script must report 0 from run. A
    // fatal assertion inside this void helper returns only from the helper.
    db::FbConnection conexao(conexaoDoTeste(arquivo));
    ASSERT_EQ(db::FbScript::fromFile(script).run(conexao), 0);
}

// The progress window of a creation that is cut short at a given statement (the program killed,
// the machine turned off).
class AguardeInterrompido : public Aguarde
{
public:
    // emQual is the progress position at which creation is made to fail.
    explicit AguardeInterrompido(int emQual) : m_emQual(emQual) {}
    void setMensagem(const QString&) override {}
    void setMaximo(int) override {}
    // Only this override acts. A report of position m_emQual throws, and any other position
    // passes. The other overrides do nothing, so no window is shown while creating.
    void setPosicao(int posicao) override
    {
        if (posicao == m_emQual) {
            throw std::runtime_error("criação interrompida");
        }
    }
    QStringList LogErro() const override { return {}; }
    void setLogErro(const QStringList&) override {}
    void mostra() override {}

private:
    int m_emQual;
};

} // namespace

// The remembered user 0001 is left and re-entered with Enter, which fills the company list again.
// The remembered company 0002 must survive this and stay selected at index 1 of 0001's list. Then
// "abc" and Enter log in, and company 0002's parameters are the ones loaded.
TEST_F(QuintorTeclado, SairDoUsuarioMantemAEmpresaLembradaQuandoOUsuarioPodeUsala)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0001"));
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), QStringLiteral("0002"));
    TfrmLogin login;
    ui::ModalScript s;
    s.expect(QStringLiteral("frmLogin"))
        .key(Qt::Key_Escape)   // password -> user code
        .key(Qt::Key_Return)   // leaves the user code: the list is filled again
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_Empresa_Codigo"))->text(), QStringLiteral("0002"));
            EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cxCbEmpresas"))->currentIndex(), 1);
        })
        .type(QStringLiteral("abc"))
        .key(Qt::Key_Return);
    // The script is active only while scope lives, which covers the whole modal exec.
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    // On failure, every error the script collected is printed, one per line.
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sys().Cod_Empresa, QStringLiteral("0002"));
    EXPECT_EQ(Parametros().FORMA_DE_SINCRONIA, QStringLiteral("N")) << "the parameters of company 0002";
}

// The remembered company 0001 is not in the new user's list. Typing "2" is completed to 0002, and
// the company becomes 0002, the user's first company. "123" then logs in.
TEST_F(QuintorTeclado, OutroUsuarioSemAEmpresaLembradaFicaComAPrimeiraDaSuaLista)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0001"));
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), QStringLiteral("0001"));
    TfrmLogin login;
    ui::ModalScript s;
    s.expect(QStringLiteral("frmLogin"))
        .key(Qt::Key_Escape)
        .type(QStringLiteral("2"))   // VENDEDOR works for 0002 only
        .key(Qt::Key_Return)
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_UsuCodigo"))->text(), QStringLiteral("0002"));
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_Empresa_Codigo"))->text(), QStringLiteral("0002"));
        })
        .type(QStringLiteral("123"))
        .key(Qt::Key_Return);
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sys().Cod_Empresa, QStringLiteral("0002"));
}

// Quintor.ini remembers the supervisor 0001; the clerk types a password, goes back to the user
// code, replaces it with 0003 and presses Alt+O at once. OK settles the changed code first: the
// session is always the user shown. 0001's password "abc" is refused for 0003 ("Senha Inválida");
// 0003's own "123" opens 0003's session.
TEST_F(QuintorTeclado, AltOComCodigoTrocadoAbreOUsuarioMostrado)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0001"));
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), QStringLiteral("0002"));
    // Shared by both rounds. The password is typed first, then Esc returns to the user code.
    // Ctrl+A selects the whole code, so "0003" replaces "0001" instead of being appended to it.
    const auto trocaUsuarioEAltO = [](ui::ModalScript& s, const QString& senha) {
        s.expect(QStringLiteral("frmLogin"))
            .type(senha)
            .key(Qt::Key_Escape)   // password -> user code
            .key(Qt::Key_A, Qt::ControlModifier)
            .type(QStringLiteral("0003"))
            .run([](QDialog& d) {
                // Alt+O presses "&Ok" as the button's own shortcut does (the click comes when its
                // animation ends, the focus staying in the user code).
                auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
                // The key goes to whichever widget holds focus (the user code), so the shortcut is
                // resolved as a real keystroke would be.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
                // Waits until the button is released, so the animated click has been delivered
                // before the script goes on. It fails if the wait times out.
                EXPECT_TRUE(QTest::qWaitFor([ok] { return !ok->isDown(); }));
            });
    };
    // Kept so the refused round can prove the session user did not change.
    const QString chapaAntes = Sys().Chapa_Usuario;
    {
        TfrmLogin login;
        ui::ModalScript s;
        trocaUsuarioEAltO(s, QStringLiteral("abc"));
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Senha Inválida")).key(Qt::Key_Return);
        s.expect(QStringLiteral("frmLogin"))
            .run([](QDialog& d) {
                EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_UsuCodigo"))->text(), QStringLiteral("0003"));
                // Even though the login was refused, the changed code was settled: the code field
                // keeps 0003 and the name field shows what belongs to 0003.
                EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_Usuario"))->text(), QStringLiteral("SEM EMPRESA"));
            })
            .press(QStringLiteral("&Sair"));
        ui::ScriptScope scope(s);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Rejected);
        // No steps left means the "Senha Inválida" message really appeared and was answered.
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Sys().Chapa_Usuario, chapaAntes);
    }
    {
        TfrmLogin login;
        ui::ModalScript s;
        trocaUsuarioEAltO(s, QStringLiteral("123"));
        ui::ScriptScope scope(s);
        EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Sys().Chapa_Usuario, QStringLiteral("0003"));
        // The accepted login also stores the shown user as the last one in Quintor.ini.
        EXPECT_EQ(LeIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO")), QStringLiteral("0003"));
    }
}

// 0002's wrong password "999" is refused. The field is then left with its text selected (checked
// below), so typing "123" replaces it instead of producing "999123". Tab then Return presses the
// focused Ok.
TEST_F(QuintorTeclado, SenhaRedigitadaDepoisDeSenhaInvalidaSubstituiARecusada)
{
    inicia();
    dadosBasicos();
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), QStringLiteral("0002"));
    GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), QStringLiteral("0002"));
    TfrmLogin login;
    ui::ModalScript s;
    s.expect(QStringLiteral("frmLogin")).type(QStringLiteral("999")).key(Qt::Key_Return);
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Senha Inválida")).key(Qt::Key_Return);
    s.expect(QStringLiteral("frmLogin"))
        .run([](QDialog& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("cxedt_Senha"))->selectedText(), QStringLiteral("999"));
        })
        .type(QStringLiteral("123"))
        .key(Qt::Key_Tab)      // to "&Ok"
        .key(Qt::Key_Return);  // Enter on the focused button
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sys().Chapa_Usuario, QStringLiteral("0002"));
}

TEST_F(QuintorTeclado, AutorizaSupervisorPeloNivelOuPelaSenhaDoSupervisor)
{
    inicia();
    dadosBasicos();
    // Clears the records so that records() below holds only dialogs opened by the two level
    // checks.
    ui::ModalRunner::clearRecords();
    for (const QString& nivel : {QStringLiteral("S"), QStringLiteral("E")}) {
        Sys().Nivel_Usuario = nivel;
        // Levels S and E are authorised directly. The empty records after the loop prove no dialog
        // opened.
        EXPECT_TRUE(AutorizaSupervisor()) << nivel.toStdString();
    }
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty()) << "no dialog for a supervisor level";

    Sys().Nivel_Usuario = QStringLiteral("N");
    ui::ModalScript s;
    // The supervisor's code, Enter, the password, Enter, Enter on "&OK".
    s.expect(QStringLiteral("FUsuarios"))
        .type(QStringLiteral("1"))
        .key(Qt::Key_Return)
        .type(QStringLiteral("abc"))
        .key(Qt::Key_Return)
        .key(Qt::Key_Return);
    // A user of another level is refused; Esc goes back to the code, Esc again cancels.
    s.expect(QStringLiteral("FUsuarios")).type(QStringLiteral("2")).key(Qt::Key_Return);
    // The second call types user 2, whose level is refused. After the message, Esc returns to the
    // code and a second Esc cancels, so that call returns false.
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Usuário não autorizado para essa rotina !")).key(Qt::Key_Return);
    s.expect(QStringLiteral("FUsuarios")).key(Qt::Key_Escape);
    {
        ui::ScriptScope scope(s);
        // Both calls run inside one scope and use the queued steps in order: the first gets
        // supervisor 0001, the second gets the refusal and cancel.
        EXPECT_TRUE(AutorizaSupervisor());
        EXPECT_EQ(Sys().Chapa_Supervisor, QStringLiteral("0001"));
        EXPECT_FALSE(AutorizaSupervisor());
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QuintorTest, CodigoDeEmpresaDesconhecidoMantemONomeFantasia)
{
    quintor::TDM_Cupom& dm = inicia();
    dadosBasicos();
    // Refreshed after dadosBasicos so the company table used for the lookup holds the companies it
    // inserted.
    dm.ibctbEmpresas().refresh();
    db::Table& pedido = dm.ibctbVEN_PedidoC();
    pedido.open();
    pedido.append();
    pedido.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).setAsString(QStringLiteral("000001"));
    pedido.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(QStringLiteral("0002"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).asString(), QStringLiteral("FILIAL"));
    // The unknown code 0099 leaves the previous name FILIAL in place instead of clearing it.
    pedido.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(QStringLiteral("0099"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).asString(), QStringLiteral("FILIAL"))
        << "not found: nothing";
    pedido.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(QStringLiteral("0001"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).asString(), QStringLiteral("MATRIZ"));
    // The appended order is discarded, so nothing is posted.
    pedido.cancel();
}

TEST_F(QuintorTest, TrocaDaFormaDePagamentoApagaSoAsParcelasDoProprioPedido)
{
    quintor::TDM_Cupom& dm = inicia();
    for (const char* numero : {"000001", "000002"}) {
        // Two instalments of 50,00 make the note's 100,00.
        exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, FORMA_DE_PAGAMENTO, VALOR_NOTA_FISCAL) VALUES (:n, 'DN', 100)"),
             {{QStringLiteral("n"), QString::fromLatin1(numero)}});
        for (const char* sequencia : {"01", "02"}) {
            exec(QStringLiteral("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES (:n, :s, 50)"),
                 {{QStringLiteral("n"), QString::fromLatin1(numero)}, {QStringLiteral("s"), QString::fromLatin1(sequencia)}});
        }
    }
    // comFoco stands for the payment-form box having focus, and vencimentos counts calls to the
    // due-date hook.
    bool comFoco = false;
    int vencimentos = 0;
    dm.formaPagtoComFoco = [&comFoco] { return comFoco; };
    dm.habilitaVencimentos = [&vencimentos] { ++vencimentos; };
    db::Table& pedido = dm.ibctbVEN_PedidoC();
    pedido.open();
    ASSERT_TRUE(pedido.locate(QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000001")));
    dm.ibctbVEN_PedidoV().open();
    pedido.edit();
    // Without the closing's payment-form box in focus nothing is deleted.
    pedido.fieldByName(QStringLiteral("FORMA_DE_PAGAMENTO")).setAsString(QStringLiteral("CH"));
    // The change to CH made without focus deletes nothing: all 4 instalments of the two orders
    // remain.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 4);
    comFoco = true;
    pedido.fieldByName(QStringLiteral("FORMA_DE_PAGAMENTO")).setAsString(QStringLiteral("CT"));
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000001'")).toInt(), 0);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 2)
        << "another order's instalments stay";
    // The change to CT made with focus deletes only order 000001's two rows and calls the due-date
    // hook once. The instalment table stays open.
    EXPECT_EQ(vencimentos, 1);
    EXPECT_TRUE(dm.ibctbVEN_PedidoV().isActive());
    pedido.cancel();
    // The hooks capture this test's locals by reference, so they are cleared before those locals
    // go out of scope.
    dm.formaPagtoComFoco = nullptr;
    dm.habilitaVencimentos = nullptr;
}

TEST_F(QuintorTest, ConfirmacaoDePedidoSemCgcEAplicadaEOArquivoApagado)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000003', NULL, '2024-03-03', 'ABERTO')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000004', '', '2024-03-04', 'ABERTO')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000005', '55.555.555/0001-55', '2024-03-05', 'ABERTO')"));
    escreve(pasta + QStringLiteral("/LOG1.txt"),
            QStringLiteral("000003;;03/03/2024\r\n000004; ;04/03/2024\r\n000005;55.555.555/0001-55;05/03/2024;\r\n"));
    // Every file in the folder is read through the program's connection. pedidos gets one "Pedido
    // N de date" entry per applied line.
    const ResultadoConfirmacoes r = ProcessaConfirmacoes(m_dm->IBCConnection(), pasta);
    EXPECT_EQ(r.pedidos, (QStringList{QStringLiteral("Pedido 000003 de 03/03/2024"), QStringLiteral("Pedido 000004 de 04/03/2024"),
                                      QStringLiteral("Pedido 000005 de 05/03/2024")}));
    EXPECT_TRUE(r.arquivosMantidos.isEmpty());
    // All three lines are applied: an empty CGC, a blank CGC and a matching CGC with a trailing
    // ';'. The file is then deleted.
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/LOG1.txt"))) << "every line applied: the file goes";
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE SITUACAO_DO_PEDIDO = 'IMPORTADO'")).toInt(), 3);

    // A line that really fails keeps its file: an order without CGC in the file but with one here.
    exec(QStringLiteral("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = 'ABERTO'"));
    // This time 000005 comes without a CGC although the base holds one, so that line fails. 000003
    // is still applied.
    escreve(pasta + QStringLiteral("/LOG2.txt"), QStringLiteral("000005;;05/03/2024\r\n000003;;03/03/2024\r\n"));
    const ResultadoConfirmacoes r2 = ProcessaConfirmacoes(m_dm->IBCConnection(), pasta);
    EXPECT_EQ(r2.pedidos, QStringList{QStringLiteral("Pedido 000003 de 03/03/2024")});
    // Because one line failed, LOG2 is kept.
    EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/LOG2.txt")));
}

TEST_F(QuintorTest, CriacaoInterrompidaNaoDeixaBaseVaziaEAProximaPartidaCriaDeNovo)
{
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("criação interrompida")).key(Qt::Key_Return);
    {
        ui::ScriptScope scope(s);
        // The lambda supplies the progress window, which throws at position 40. The thrown text
        // reaches the "Mensagens" dialog queued above, and the module ends up not connected.
        quintor::TDM_Cupom interrompida([] { return std::make_unique<AguardeInterrompido>(40); });
        EXPECT_FALSE(interrompida.conectado());
    }
    EXPECT_FALSE(s.hasSteps());
    // The interrupted creation must leave no file under the final database name.
    EXPECT_FALSE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB")))) << "no half-built database under its name";

    // The next start builds the whole database again and runs.
    quintor::TDM_Cupom& dm = inicia(true);
    ASSERT_TRUE(dm.conectado());
    // The next start builds the whole base again, showing "Criando Base de Dados" once, with no
    // failures. The in-creation file name is gone afterwards.
    EXPECT_EQ(m_aguarde.mensagens, QStringList{QStringLiteral("Criando Base de Dados")});
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB"))));
    EXPECT_FALSE(QFile::exists(ArquivoBaseEmCriacao(dados(QStringLiteral("DBTOLM.FDB")))));
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM CAD_EMPRESAS")).toInt(), 0);
}

TEST_F(QuintorTest, SegundoInicioDeixaABaseIgualAUmaBaseNovaTabelaPorTabela)
{
    // First start creates the base; the second start runs on that existing base.
    inicia(true);
    finaliza();
    inicia();
    // Both snapshots are taken while m_dm is still connected, before finaliza.
    const QStringList colunasDepois = colunas(m_dm->IBCConnection());
    const QStringList linhasDepois = linhasPorTabela(m_dm->IBCConnection());
    finaliza();

    const QString nova = dados(QStringLiteral("NOVA.FDB"));
    // A base built from DBTOLM.sql alone, without the program's start-up, serves as the reference.
    criaBaseNova(nova, dados(QStringLiteral("DBTOLM.sql")));
    db::FbConnection conexao(conexaoDoTeste(nova));
    const QStringList colunasNova = colunas(conexao);
    // Requiring more than 500 columns keeps the equality below from passing between two nearly
    // empty catalogs.
    ASSERT_GT(colunasNova.size(), 500);
    EXPECT_EQ(colunasDepois, colunasNova);
    EXPECT_EQ(linhasDepois, linhasPorTabela(conexao));
}

TEST_F(QuintorTest, AtualizacaoRecriaOsParametrosDosPassosSeteANoveEOLoginLeOs)
{
    inicia();
    for (const char* coluna : {"INFORMA_DADOS_SOCIO", "FORMA_DE_SINCRONIA", "MANTEM_ULTIMA_CONSULTA"}) {
        // Drops three parameter columns so the next start has to recreate them.
        exec(QStringLiteral("ALTER TABLE VEN_P_QUIWIN DROP ") + QString::fromLatin1(coluna));
    }
    finaliza();
    quintor::TDM_Cupom& dm = inicia();
    // The restart that recreates the columns must report no failures.
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    dadosBasicos();
    exec(QStringLiteral("UPDATE VEN_P_QUIWIN SET INFORMA_DADOS_SOCIO = 'S', MANTEM_ULTIMA_CONSULTA = 'S' "
                        "WHERE CODIGO_EMPRESA = '0001'"));
    Sys().Cod_Empresa = QStringLiteral("0001");
    // Loads company 0001's parameters. Two of them were set to S above, and FORMA_DE_SINCRONIA,
    // untouched by the UPDATE, reads D.
    ASSERT_TRUE(dm.CarregaParametros());
    EXPECT_EQ(Parametros().INFORMA_DADOS_SOCIO, QStringLiteral("S"));
    EXPECT_EQ(Parametros().FORMA_DE_SINCRONIA, QStringLiteral("D"));
    EXPECT_EQ(Parametros().MANTEM_ULTIMA_CONSULTA, QStringLiteral("S"));
}
