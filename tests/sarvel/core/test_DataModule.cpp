/*
 * Exercises the sales data module and the data tree it runs on. Most tests run once per database
 * engine through the parameterized fixture; a few plain tests build a tree in a temporary folder.
 * They cover laying out the demo tree and the server drive, folder and file permissions, and
 * record locking against a second station run as a child process of this same binary. They also
 * cover the connection numbers kept in LOGNET, the field handlers of the sale and note headers,
 * company parameters, the configured write wait and the dropping of queued stock warnings on
 * rollback.
 */
#include "SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// The data module on both engines.
class DataModuleTest : public sarveltest::SarvelMotorTest
{
};

// Returns the first column of the first row as an integer, or -1 when the query returns no row, so
// a missing result never reads as a count.
qint64 conta(TDM_Cupom& dm, const QString& sql)
{
    std::unique_ptr<db::ResultSet> r = dm.sessao().select(sql);
    return r->next() ? r->value(0).toLongLong() : -1;
}

// Keeps whatever destination kind the header handlers set, so a test can read it back from tipo.
// It starts as tdVenda.
class TelaVendaTeste : public TelaVenda
{
public:
    TTipoDestinacao TipoDestinacao() const override { return tipo; }
    void setTipoDestinacao(TTipoDestinacao novo) override { tipo = novo; }
    TTipoDestinacao tipo = TTipoDestinacao::tdVenda;
};

} // namespace

TEST_P(DataModuleTest, ArvoreDeDemonstracaoAbreTodasAsTabelas)
{
    // On SQLite each alias has its own database file under the root, and every one of them must
    // exist after the layout.
    if (!ehFirebird()) {
        for (const QString& alias : db::SqliteSession::defaultAliases()) {
            EXPECT_TRUE(QFile::exists(db::SqliteSession::aliasFilePath(raiz(), alias))) << alias.toStdString();
        }
    }
    // Every component the module lists must open on the fresh tree. Each one is closed before the
    // next opens.
    for (const QString& nome : m_dm->componentes()) {
        db::Table* t = m_dm->tabela(nome);
        ASSERT_NO_THROW(t->open()) << nome.toStdString();
        t->close();
    }
    EXPECT_EQ(conta(*m_dm, u"SELECT COUNT(*) FROM N_CADASTRO.USUARIOS"_s), 4);
    // A second lay-out keeps the tree as it is.
    m_dm.reset();
    // The module is destroyed before the tree is laid out again, so its connections are gone. The
    // counts afterwards show the second layout neither duplicated nor emptied the demo rows.
    if (ehFirebird()) {
        CriaArvoreDadosServidor(servidor(), true, false);
    } else {
        CriaArvoreDados(raiz(), true);
    }
    reconecta();
    EXPECT_EQ(conta(*m_dm, u"SELECT COUNT(*) FROM N_CADASTRO.USUARIOS"_s), 4);
    EXPECT_GE(conta(*m_dm, u"SELECT COUNT(*) FROM N_ESTOQUE.ITENS"_s), 200);
}

TEST(ArvoreDados, SenhaComAspaNoServidorChegaAoServidorComoFoiDigitada)
{
    // A password holding a quote reaches the server as typed: a wrong one is refused by the
    // server (the login message), not by the building of the creation statement.
    if (testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::TempDir dir;
    // The database file named here is never created: the server refuses the login first, and both
    // the error kind and its text come from that refusal.
    db::FbConnection::Settings servidor;
    servidor.server = testsupport::fbServer();
    servidor.database = dir.file(u"NAO_CRIADO.FDB"_s);
    servidor.user = testsupport::fbUser();
    servidor.password = u"d'Ávila errada"_s;
    try {
        CriaArvoreDadosServidor(servidor, true, true);
        FAIL() << "a wrong password was accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::LoginRefused);
        EXPECT_EQ(e.message(), u"O servidor do banco de dados recusou o usuário ou a senha."_s);
    }
}

TEST(ArvoreDados, SemDemonstracaoFicaVazia)
{
    testsupport::TempDir dir;
    // Without demo data the tables still exist and can be queried, but USUARIOS is empty.
    CriaArvoreDados(dir.path(), false);
    db::SqliteSession sessao(dir.path());
    std::unique_ptr<db::ResultSet> r = sessao.select(u"SELECT COUNT(*) FROM N_CADASTRO.USUARIOS"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toLongLong(), 0);
}

// A server installation's data drive: no tables, but what the stations find on it. A login writes
// the access log into Sistemas/CADASTRO; the NF-e export finds its seven template files in
// Sistemas/VENDAS; the mail settings of the demo firm are there. Laying it out again keeps what is
// there.
TEST(ArvoreDados, DriveDoServidorTemOsArquivosDaFirma)
{
    testsupport::TempDir dir;
    const QString raiz = dir.path() + u"/X"_s;
    // Only folders are made for the aliases: each alias's folder exists and its database file does
    // not.
    CriaArquivosDrive(raiz, true);
    for (const QString& alias : db::SqliteSession::defaultAliases()) {
        const QString arquivo = db::SqliteSession::aliasFilePath(raiz, alias);
        EXPECT_TRUE(QFileInfo(QFileInfo(arquivo).path()).isDir()) << arquivo.toStdString();
        EXPECT_FALSE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    }
    const QString vendas = raiz + u"/Sistemas/VENDAS/"_s;
    for (const char* modelo : {"OF_NFEC.DB", "OF_NFEC.MB", "OF_NFEH.DB", "OF_NFEI.DB", "OF_NFEI.MB", "OF_NFEV.DB", "OF_NFED.DB"}) {
        EXPECT_TRUE(QFileInfo::exists(vendas + QString::fromLatin1(modelo))) << modelo;
    }
    const QString mail = vendas + u"MAILSWIN.ini"_s;
    ASSERT_TRUE(QFileInfo::exists(mail));
    {
        // A line appended to the mail settings stands for the firm's own edits. The second layout
        // must leave the file at the same size, so an existing file is not rewritten.
        QFile f(mail);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; da firma\n");
    }
    const qint64 tamanho = QFileInfo(mail).size();
    CriaArquivosDrive(raiz, true);
    EXPECT_EQ(QFileInfo(mail).size(), tamanho);

    os::setDriveMapFolder(dir.path());
    os::TestClock relogio{QDateTime(QDate(2021, 3, 15), QTime(9, 30, 5))};
    Sys = TSys();
    LetraDrive = u"X"_s;
    Sys.Diretorio = u"X:\\"_s;
    GravaAcesso(u">"_s, QString(), u"* ACESSO SARVEL WINDOWS"_s);
    os::setDriveMapFolder({});
    QFile log(raiz + u"/Sistemas/CADASTRO/rois0321.log"_s);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("* ACESSO SARVEL WINDOWS"));
}

TEST(ArvoreDados, SemDemonstracaoODriveNaoTemOsArquivosDaDemonstracao)
{
    testsupport::TempDir dir;
    // Even without the demo, the NF-e templates and the CADASTRO folder are laid out; only the
    // mail settings are left out.
    CriaArquivosDrive(dir.path(), false);
    EXPECT_TRUE(QFileInfo::exists(dir.path() + u"/Sistemas/VENDAS/OF_NFEC.DB"_s));
    EXPECT_TRUE(QFileInfo(dir.path() + u"/Sistemas/CADASTRO"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/Sistemas/VENDAS/MAILSWIN.ini"_s));
}

TEST(ArvoreDados, PastasEArquivosSaoDoGrupo)
{
    testsupport::TempDir dir;
    const QString raiz = dir.path() + u"/X"_s;
    // A umask of 022 removes group write from anything created the ordinary way, so the group bits
    // checked below must come from the tree code itself. The old mask is restored at the end.
    const mode_t antes = ::umask(022);
    CriaArvoreDados(raiz, false);
    auto modo = [](const QString& caminho) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(caminho).constData(), &info), 0) << caminho.toStdString();
        return info.st_mode & 07777;
    };
    for (const QString& pasta : {raiz, raiz + u"/Sistemas"_s, raiz + u"/Sistemas/CADASTRO"_s, raiz + u"/Sistemas/VENDAS"_s}) {
        // Each folder must give the group full access and carry setgid, so files created inside it
        // take the folder's group.
        EXPECT_EQ(modo(pasta) & (S_IRWXG | S_ISGID), mode_t(S_IRWXG | S_ISGID)) << pasta.toStdString();
    }
    for (const QString& alias : db::SqliteSession::defaultAliases()) {
        const QString arquivo = db::SqliteSession::aliasFilePath(raiz, alias);
        // Each database file must be readable and writable by the group, so every station's user
        // can open it.
        EXPECT_EQ(modo(arquivo) & (S_IRGRP | S_IWGRP), mode_t(S_IRGRP | S_IWGRP)) << arquivo.toStdString();
    }
    // What the program creates afterwards (a journal, a lock file, the access log) too.
    QFile depois(raiz + u"/Sistemas/CADASTRO/novo.log"_s);
    // The umask set above would remove group write, yet a file made later with a plain QFile must
    // still get it.
    ASSERT_TRUE(depois.open(QIODevice::WriteOnly));
    depois.close();
    EXPECT_EQ(modo(depois.fileName()) & S_IWGRP, mode_t(S_IWGRP));
    ::umask(antes);
}

TEST_P(DataModuleTest, LockRecordSalvarSemEdicaoNaoFazNada)
{
    // Saving a table that was only opened, not edited, succeeds at once without a single wait on
    // the clock.
    db::Table& t = *m_dm->Cidades;
    t.open();
    EXPECT_TRUE(m_dm->LockRecord(t, TTipoNaveg::tnSalvar, true));
    EXPECT_EQ(m_relogio.waitCount(), 0);
}

TEST_P(DataModuleTest, LockRecordChaveDuplicadaUmaTentativaComMensagem)
{
    db::Table& t = *m_dm->Usuarios;
    t.open();
    t.append();
    // Chapa 0001 already exists among the demo users, so saving is refused as a duplicate after
    // one attempt with no wait. The message names the table, and the row stays in Insert. The same
    // call with the flag false also fails without waiting, and cancel drops the row.
    t.fieldByName(u"Chapa"_s).setAsString(u"0001"_s);
    esperaMensagem(u"Registro duplicado"_s);
    EXPECT_FALSE(m_dm->LockRecord(t, TTipoNaveg::tnSalvar, true));
    EXPECT_EQ(t.state(), db::DataSetState::Insert);
    EXPECT_TRUE(mostradas().last().contains(u"USUARIOS"_s));
    EXPECT_FALSE(m_dm->LockRecord(t, TTipoNaveg::tnSalvar, false));
    EXPECT_EQ(m_relogio.waitCount(), 0);
    t.cancel();
}

namespace {
// The parent hands the child either the SQLite root or the Firebird database through these
// variables. With neither set, the helper test skips itself.
const char* const VariavelRaiz = "TOLM_SARVEL_LOCK_HOLDER_ROOT";
const char* const VariavelBase = "TOLM_SARVEL_LOCK_HOLDER_BASE";
}

// Not a test of its own: the other station of LockRecordEsperaOutraEstacao.
TEST(EstacaoBloqueadora, EditaUsuarioEEspera)
{
    const QString raiz = qEnvironmentVariable(VariavelRaiz);
    const QString base = qEnvironmentVariable(VariavelBase);
    if (raiz.isEmpty() && base.isEmpty()) {
        GTEST_SKIP() << "auxiliar de LockRecordEsperaOutraEstacao";
    }
    std::unique_ptr<db::Connection> sessao;
    // The child opens its own session, SQLite on the root or Firebird on the given base with
    // credentials from the environment, so its lock comes from a separate connection.
    if (base.isEmpty()) {
        sessao = std::make_unique<db::SqliteSession>(raiz);
    } else {
        db::FbSession::Options opcoes;
        opcoes.settings.database = base;
        opcoes.settings.server = testsupport::fbServer();
        opcoes.settings.user = testsupport::fbUser();
        opcoes.settings.password = testsupport::fbPassword();
        sessao = std::make_unique<db::FbSession>(opcoes);
    }
    db::Table t(*sessao, u":N_CADASTRO:USUARIOS"_s);
    t.open();
    ASSERT_TRUE(t.locate(u"Chapa"_s, u"0002"_s));
    // Editing holds the lock on user 0002. "locked" is flushed so the parent, which reads stdout,
    // knows the lock is held; the child then blocks until a line arrives on stdin.
    t.edit();
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    char linha[16];
    std::fgets(linha, sizeof linha, stdin);
    // Lets go before it ends: a station that is killed leaves its lock to the server, which frees
    // it only once it notices the lost connection (on the Firebird server, not at once).
    t.cancel();
}

TEST_P(DataModuleTest, LockRecordEsperaOutraEstacao)
{
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess outra;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(ambiente, pastasDoFilho);
    if (ehFirebird()) {
        ambiente.insert(QString::fromLatin1(VariavelBase), m_base);
    } else {
        ambiente.insert(QString::fromLatin1(VariavelRaiz), raiz());
    }
    outra.setProcessEnvironment(ambiente);
    // The same test binary is started filtered to the helper test, with the location of this
    // test's data in its environment.
    outra.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=EstacaoBloqueadora.*"_s});
    ASSERT_TRUE(outra.waitForStarted());
    QByteArray saida;
    // Output is read until "locked" appears or the child stops running. If it stops first, the
    // assertion below prints what it wrote.
    while (!saida.contains("locked") && outra.state() == QProcess::Running) {
        outra.waitForReadyRead(-1);
        saida += outra.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("locked")) << saida.toStdString();

    db::Table& t = *m_dm->Usuarios;
    t.open();
    ASSERT_TRUE(t.locate(u"Chapa"_s, u"0002"_s));
    // While the other station holds the record, editing retries with a 100 ms wait on the test
    // clock between tries. After six waits, 600 ms in all, it gives up and leaves the table in
    // Browse. Deleting with the flag false waits the same six times.
    EXPECT_FALSE(m_dm->LockRecord(t, TTipoNaveg::tnEditar, true));
    EXPECT_EQ(m_relogio.waits(), QList<int>({100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(t.state(), db::DataSetState::Browse);
    m_relogio.clearWaits();
    EXPECT_FALSE(m_dm->LockRecord(t, TTipoNaveg::tnDeletar, false));
    EXPECT_EQ(m_relogio.waitCount(), 6);

    // The other station lets go and ends.
    outra.write("\n");
    // A newline releases the child, which cancels its edit and exits. Once it has finished, the
    // edit succeeds on the first try with no wait, and the final cancel releases this lock.
    outra.closeWriteChannel();
    ASSERT_TRUE(outra.waitForFinished(-1));
    m_relogio.clearWaits();
    EXPECT_TRUE(m_dm->LockRecord(t, TTipoNaveg::tnEditar, false));
    EXPECT_EQ(m_relogio.waitCount(), 0);
    t.cancel();
}

TEST_P(DataModuleTest, GravaLogNumerosDeConexao)
{
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Nome_Usuario = u"MARIA APARECIDA DOS SANTOS - SARVEL"_s;
    Sys.Estacao = u"\\\\caixa1->maria"_s;
    Sys.Login = u"maria"_s;
    // Another station's rows with the same numbers do not count; this user's 50..99 are taken.
    for (int n = 1; n <= 99; ++n) {
        m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao) VALUES ('0003', :n)"_s, {{u"n"_s, n}});
    }
    for (int n = 50; n <= 99; ++n) {
        m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao) VALUES ('0002', :n)"_s, {{u"n"_s, n}});
    }
    // Starting from 50, which this user already holds along with 51 to 99, Grava_Log ignores the
    // rows of chapa 0003. The lowest free number for 0002 is therefore 1.
    Sys.NConexao = 50;
    m_dm->Grava_Log();
    EXPECT_EQ(Sys.NConexao, 1);
    // The new row carries the user's name, station and login, the test clock's date and minute,
    // and SARVEL as routine.
    std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(
        u"SELECT Nome, Estacao, Login, Data, Hora, Rotina FROM N_CADASTRO.LOGNET WHERE Chapa='0002' AND NConexao=1"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), Sys.Nome_Usuario);
    EXPECT_EQ(r->value(1).toString(), Sys.Estacao);
    EXPECT_EQ(r->value(2).toString(), u"maria"_s);
    EXPECT_EQ(r->value(3).toDate(), QDate(2021, 3, 15));
    EXPECT_EQ(r->value(4).toString(), u"09:30"_s);
    EXPECT_EQ(r->value(5).toString(), u"SARVEL"_s);
    // Destroying the module removes this station's row only.
    m_dm.reset();
    // The count is read through another connection because m_dm is gone; reconecta then builds a
    // new module for the rest of the test.
    EXPECT_EQ(valorOutra(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002' AND NConexao=1"_s).toLongLong(), 0);
    reconecta();
}

TEST_P(DataModuleTest, GravaLogDesisteQuandoTodosOsNumerosEstaoEmUso)
{
    Sys.Chapa_Usuario = u"0002"_s;
    // With 1 to 99 all taken by this user, Grava_Log shows the message, returns false and sets
    // NConexao to 0. The session thus keeps no number belonging to another station's row, and
    // resetting the module later deletes none of the 99 rows.
    for (int n = 1; n <= 99; ++n) {
        m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao) VALUES ('0002', :n)"_s, {{u"n"_s, n}});
    }
    Sys.NConexao = 1;
    esperaMensagem(u"Todos os números de conexão estão em uso"_s);
    EXPECT_FALSE(m_dm->Grava_Log());
    EXPECT_EQ(Sys.NConexao, 0) << "no number of another station's row stays with the session";
    // Ending the program deletes no row: none of them is this station's.
    m_dm.reset();
    EXPECT_EQ(valorOutra(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002'"_s).toLongLong(), 99);
    reconecta();
    // The user code is cleared so later tests start without a logged user.
    Sys.Chapa_Usuario.clear();
}

TEST_P(DataModuleTest, ExcluiLogSemConexaoPropriaNaoApagaALinhaDeOutraEstacao)
{
    // A module that never wrote its row (no login, or a login refused) leaves the other
    // station's row of the same user and number alone.
    m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.LOGNET (Chapa, NConexao, Estacao) VALUES ('0002', 1, 'outra')"_s);
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.NConexao = 1;
    // Without a Grava_Log of its own, Exclui_Log leaves alone the other station's row with the
    // same user and number.
    m_dm->Exclui_Log();
    EXPECT_EQ(conta(*m_dm, u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002' AND NConexao=1"_s), 1);
    // Its own row it deletes, and only once.
    Sys.Estacao = u"\\\\caixa2->maria"_s;
    // With 1 taken, the module's own row gets number 2. Exclui_Log then deletes it, leaving only
    // the row of station 'outra'.
    ASSERT_TRUE(m_dm->Grava_Log());
    EXPECT_EQ(Sys.NConexao, 2);
    m_dm->Exclui_Log();
    EXPECT_EQ(conta(*m_dm, u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002'"_s), 1);
    EXPECT_EQ(conta(*m_dm, u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa='0002' AND Estacao='outra'"_s), 1);
    Sys.Chapa_Usuario.clear();
}

TEST(TipoDestinacao, PrimeiraPalavraEncontrada)
{
    struct Caso { const char* descricao; const char* tipoMov; TTipoDestinacao esperado; };
    // VENDA/TROCA in upper case gives troca, while its lower-case form gives venda. Orcamento,
    // consignado and Devolucao are recognized in mixed or lower case, and ENTRADA with movement
    // type E is a return.
    const Caso casos[] = {
        {"VENDA/TROCA", "S", TTipoDestinacao::tdTroca},     {"venda/troca", "S", TTipoDestinacao::tdVenda},
        {"Orcamento", "S", TTipoDestinacao::tdOrcamento},    {"consignado", "S", TTipoDestinacao::tdConsignado},
        {"Devolucao", "S", TTipoDestinacao::tdDevolucao},    {"ENTRADA", "E", TTipoDestinacao::tdDevolucao},
        {"VENDA", "S", TTipoDestinacao::tdVenda},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TipoDestinacaoDe(QString::fromUtf8(c.descricao), QString::fromUtf8(c.tipoMov)), c.esperado)
            << c.descricao;
    }
}

TEST_P(DataModuleTest, HandlersDoCabecalhoDaVenda)
{
    // The screen is handed to the module as FCupom so the destination handlers can set its kind.
    // It is set back to nullptr at the end because tela lives only inside this test.
    TelaVendaTeste tela;
    m_dm->FCupom = &tela;
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Numero_ContrDia = u"000007"_s;
    db::Table& c = *m_dm->FaturaC;
    c.open();
    c.append();
    c.fieldByName(u"Numero da OF"_s).setAsString(u"000001"_s);
    // Each code set on the header fills related fields from the registers: the company's fantasy
    // name, then the destination's description and the screen kind. With VENDA/TROCA no user is
    // stamped yet.
    c.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0001"_s);
    EXPECT_EQ(c.fieldByName(u"Nome Fantasia Empresa"_s).asString(), u"FERRAGENS BOA VISTA"_s);
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"002"_s);
    EXPECT_EQ(c.fieldByName(u"Descricao da Destinacao"_s).asString(), u"VENDA/TROCA"_s);
    EXPECT_EQ(tela.tipo, TTipoDestinacao::tdTroca);
    EXPECT_TRUE(c.fieldByName(u"Codigo_Usuario"_s).asString().isEmpty());
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"003"_s);
    EXPECT_EQ(tela.tipo, TTipoDestinacao::tdOrcamento);
    // From a quote to a sale: re-dated and stamped.
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"001"_s);
    EXPECT_EQ(tela.tipo, TTipoDestinacao::tdVenda);
    // Moving from a quote to a sale re-dates the header from the test clock and stamps the user
    // and the daily control number taken from Sys.
    EXPECT_EQ(c.fieldByName(u"Data de Emissao"_s).asDate(), QDate(2021, 3, 15));
    EXPECT_EQ(c.fieldByName(u"Hora de Saida"_s).asString(), u"09:30"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo_Usuario"_s).asString(), u"0002"_s);
    EXPECT_EQ(c.fieldByName(u"Numero_Controle_Dia"_s).asString(), u"000007"_s);
    // Condition 03 fills its description, two parcels, type P and the day composition 30/60 in one
    // assignment.
    c.fieldByName(u"Condicao de Pagamento"_s).setAsString(u"03"_s);
    EXPECT_EQ(c.fieldByName(u"Descricao CondPagto"_s).asString(), u"30/60 DIAS"_s);
    EXPECT_EQ(c.fieldByName(u"Numero de Parcelas"_s).asInteger(), 2);
    EXPECT_EQ(c.fieldByName(u"Tipo de Pagamento"_s).asString(), u"P"_s);
    EXPECT_EQ(c.fieldByName(u"Composicao de Dias"_s).asString(), u"30/60"_s);
    c.fieldByName(u"Codigo do Representante"_s).setAsString(u"0003"_s);
    EXPECT_EQ(c.fieldByName(u"Nome Fantasia Represent"_s).asString(), u"JOSE ROBERTO"_s);
    EXPECT_DOUBLE_EQ(c.fieldByName(u"Comissao do Representante"_s).asFloat(), 2.5);
    // The carrier's plate goes to a header without one, with its state and its freight.
    c.fieldByName(u"Codigo da Transportadora"_s).setAsString(u"0001"_s);
    EXPECT_EQ(c.fieldByName(u"Nome Fantasia Transport"_s).asString(), u"ENTREGA PROPRIA"_s);
    EXPECT_EQ(c.fieldByName(u"Placa do Veiculo"_s).asString(), u"FRT2C41"_s);
    EXPECT_EQ(c.fieldByName(u"UF Veiculo"_s).asString(), u"SP"_s);
    EXPECT_EQ(c.fieldByName(u"Frete por Conta"_s).asString(), u"0"_s);
    // Another carrier keeps the plate the header has, and brings its own freight.
    c.fieldByName(u"Codigo da Transportadora"_s).setAsString(u"0004"_s);
    EXPECT_EQ(c.fieldByName(u"Nome Fantasia Transport"_s).asString(), u"CLIENTE RETIRA"_s);
    EXPECT_EQ(c.fieldByName(u"Placa do Veiculo"_s).asString(), u"FRT2C41"_s);
    EXPECT_EQ(c.fieldByName(u"Frete por Conta"_s).asString(), u"1"_s);
    // An unknown company, destination or price table code shows a read-error message for that
    // register. Each message is queued before its field is set.
    esperaMensagem(u"Erro Leitura no Cadastro p/ Empresa Padrão !"_s);
    c.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0099"_s);
    esperaMensagem(u"Erro Leitura no Cadastro p/ Destinações Padrão !"_s);
    c.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"999"_s);
    esperaMensagem(u"Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"_s);
    c.fieldByName(u"Codigo da Tabela"_s).setAsString(u"99999"_s);
    c.cancel();
    m_dm->FCupom = nullptr;
}

TEST_P(DataModuleTest, HandlersDoCabecalhoDaNota)
{
    db::Table& n = *m_dm->NotaC;
    n.open();
    n.append();
    // The note header has handlers of its own: destination 004 fills its description, and an
    // unknown carrier shows the carrier read error.
    n.fieldByName(u"Codigo da Destinacao"_s).setAsString(u"004"_s);
    EXPECT_EQ(n.fieldByName(u"Descricao da Destinacao"_s).asString(), u"DEVOLUCAO"_s);
    esperaMensagem(u"Erro Leitura no Cadastro p/ Transportador Padrão !"_s);
    n.fieldByName(u"Codigo da Transportadora"_s).setAsString(u"9999"_s);
    n.cancel();
}

TEST_P(DataModuleTest, ParametrosDaEmpresa)
{
    // Loading a company's parameters fills Param and closes the parameter table again. Represen
    // then lists only that company's active representatives.
    m_dm->CarregaParametrosEmpresa(u"0002"_s);
    EXPECT_EQ(Param.Codigo_Empresa, u"0002"_s);
    EXPECT_EQ(Param.Controla_Caixa, u"S"_s);
    EXPECT_DOUBLE_EQ(Param.Taxa_Bloqueio_Descto, 10.0);
    EXPECT_FALSE(m_dm->tbParametroBalcao->isActive());
    m_dm->Represen->open();
    QStringList representantes;
    for (m_dm->Represen->first(); !m_dm->Represen->eof(); m_dm->Represen->next()) {
        representantes << m_dm->Represen->fieldByName(u"Codigo do Representante"_s).asString();
    }
    // The active sellers of company 0002 (the demo firm's branch).
    EXPECT_EQ(representantes, (QStringList{u"0004"_s, u"0005"_s}));
    m_dm->Represen->close();
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    m_dm->Represen->open();
    representantes.clear();
    for (m_dm->Represen->first(); !m_dm->Represen->eof(); m_dm->Represen->next()) {
        representantes << m_dm->Represen->fieldByName(u"Codigo do Representante"_s).asString();
    }
    EXPECT_EQ(representantes, (QStringList{u"0001"_s, u"0002"_s, u"0003"_s})) << "0006 is inactive";
    m_dm->Represen->close();
    m_dm->CarregaParametrosEmpresa(u"0002"_s);
    // An unknown company throws runtime_error and keeps Param from the previous load, here 0002,
    // with the parameter table still closed.
    try {
        m_dm->CarregaParametrosEmpresa(u"0009"_s);
        FAIL() << "sem parametros";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"Não foram encontrados parametros para essa empresa"_s));
    }
    EXPECT_EQ(Param.Codigo_Empresa, u"0002"_s);
    EXPECT_FALSE(m_dm->tbParametroBalcao->isActive());
}

TEST_F(SarvelTest, EsperaDaGravacaoVemDoArquivoDeConfiguracao)
{
    struct Caso
    {
        QString valor;
        int esperado;
    };
    // Empty, negative or non-numeric values fall back to DefaultWriteWaitMs. Surrounding spaces
    // are trimmed, and 0 is kept as a valid wait.
    const Caso casos[] = {
        {u""_s, db::SqliteSession::DefaultWriteWaitMs},
        {u"12000"_s, 12000},
        {u" 250 "_s, 250},
        {u"0"_s, 0},
        {u"-5"_s, db::SqliteSession::DefaultWriteWaitMs},
        {u"cinco"_s, db::SqliteSession::DefaultWriteWaitMs},
    };
    for (const Caso& c : casos) {
        GravaIni(u"BANCO"_s, u"ESPERA_GRAVACAO_MS"_s, c.valor);
        EXPECT_EQ(TDM_Cupom::EsperaGravacaoMs(), c.esperado) << c.valor.toStdString();
    }
}

// Warnings queued by the stock ledger inside a write that was then undone speak of balances that
// were never stored: the rollback drops them.
TEST_P(DataModuleTest, RollbackDropsTheLedgerWarningsQueuedInsideIt)
{
    // The warning is queued before the transaction opens, and the guard ends without commit, yet
    // its rollback still empties the list. The UPDATE matches no row, so only the transaction
    // itself matters.
    m_dm->AvisosEstoque << u"Saldo negativo"_s;
    {
        db::TransactionGuard transacao(m_dm->conexao(TPathDirBDE::N_ESTOQUE));
        m_dm->sessao().execute(u"UPDATE \":N_ESTOQUE:ESTQPRM\" SET \"Codigo do Item\" = \"Codigo do Item\" WHERE 1 = 0"_s);
    }
    EXPECT_TRUE(m_dm->AvisosEstoque.isEmpty());

    // After a commit the list keeps the warning; it is then cleared by hand so the next test
    // starts empty.
    m_dm->AvisosEstoque << u"Saldo negativo"_s;
    {
        db::TransactionGuard transacao(m_dm->conexao(TPathDirBDE::N_ESTOQUE));
        transacao.commit();
    }
    EXPECT_EQ(m_dm->AvisosEstoque, QStringList{u"Saldo negativo"_s});
    m_dm->AvisosEstoque.clear();
}

// Each module test runs once per engine from sarveltest::motores(); the plain ArvoreDados and
// TipoDestinacao tests run once.
INSTANTIATE_TEST_SUITE_P(Motores, DataModuleTest, sarveltest::motores(), sarveltest::nomeMotor);
