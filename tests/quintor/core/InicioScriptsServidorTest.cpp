// Quintor's start-up on a database that several stations share: a one-shot script applied once
// per database, and a server database that the station's own disk does not hold.

#include "QuintorFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/Aguarde.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace quintortest;

namespace {

// Makes the file impossible to write, also for root (immutable through chattr when a mode
// without write permission is not enough); undone when the guard goes. ok() false: this
// machine cannot make it so.
class SoLeitura
{
public:
    explicit SoLeitura(const QString& arquivo) : m_arquivo(arquivo)
    {
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!gravavel()) {
            m_ok = true;
            return;
        }
        m_imutavel = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), arquivo}) == 0;
        m_ok = m_imutavel && !gravavel();
    }
    ~SoLeitura()
    {
        if (m_imutavel) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_arquivo});
        }
        QFile::setPermissions(m_arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ReadOther);
    }
    bool ok() const { return m_ok; }

private:
    bool gravavel() const
    {
        QFile f(m_arquivo);
        return f.open(QIODevice::Append);
    }
    QString m_arquivo;
    bool m_imutavel = false;
    bool m_ok = false;
};

const QString kDatam = QStringLiteral("UPDATE TESTE_PRECO SET PRECO = PRECO * 1.1;\n"
                                      "INSERT INTO TESTE_LINHA (X) VALUES (1);\n");

// The texts of the boxes shown since the records were cleared.
QStringList caixas()
{
    QStringList textos;
    for (const auto& r : ui::ModalRunner::records()) {
        textos << r.text;
    }
    return textos;
}

} // namespace

// Regression: a Dados/DATAM.sql that could not be emptied ran again at every start, silently: a
// price x1,1 compounded (100,00 -> 110,00 -> 121,00) and inserted rows doubled. The script is
// recorded in the database once applied and not applied again; each start says that its file
// could not be emptied.
TEST_F(QuintorTest, DatamQueNaoPodeSerEsvaziadoNaoRodaDeNovo)
{
    inicia();
    exec(QStringLiteral("CREATE TABLE TESTE_PRECO (PRECO NUMERIC(15,2))"));
    exec(QStringLiteral("CREATE TABLE TESTE_LINHA (X INTEGER)"));
    exec(QStringLiteral("INSERT INTO TESTE_PRECO (PRECO) VALUES (100)"));
    finaliza();
    escreve(dados(QStringLiteral("DATAM.sql")), kDatam);
    SoLeitura protegido(dados(QStringLiteral("DATAM.sql")));
    if (!protegido.ok()) {
        GTEST_SKIP() << "this machine cannot make a file unwritable";
    }
    const struct
    {
        const char* caso;
        const char* aviso;
    } partidas[] = {
        {"primeira partida: aplicado e registrado", "foi aplicado e registrado nesta Base de Dados (não será aplicado de novo); o arquivo não pôde ser esvaziado."},
        {"segunda partida: já aplicado", "já foi aplicado nesta Base de Dados em 15/03/2024 10:30 e não foi aplicado de novo, mas o arquivo não pôde ser esvaziado."},
        {"terceira partida: já aplicado", "já foi aplicado nesta Base de Dados em 15/03/2024 10:30 e não foi aplicado de novo, mas o arquivo não pôde ser esvaziado."},
    };
    for (const auto& p : partidas) {
        SCOPED_TRACE(p.caso);
        ui::ModalRunner::clearRecords();
        ui::ModalScript respostas;
        respostas.expect(QStringLiteral("Mensagens"), QString::fromUtf8(p.aviso)).press(QStringLiteral("&Ok"));
        iniciaComScript(respostas);
        ASSERT_TRUE(m_dm->conectado());
        EXPECT_FALSE(respostas.hasSteps());
        EXPECT_TRUE(respostas.errors().isEmpty()) << respostas.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(caixas().join(QLatin1Char('|')).contains(dados(QStringLiteral("DATAM.sql"))))
            << caixas().join(QLatin1Char('|')).toStdString();
        // 100,00 x 1,1 once.
        EXPECT_EQ(escalar(QStringLiteral("SELECT CAST(PRECO AS VARCHAR(20)) FROM TESTE_PRECO")).toString(), QStringLiteral("110.00"));
        EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_LINHA")).toInt(), 1);
        EXPECT_EQ(le(dados(QStringLiteral("DATAM.sql"))), kDatam);
        finaliza();
    }
}

// Two stations on one database, each with its own copy of the same DATAM.sql (its line ends
// written differently): the script is applied by the first one to start, skipped and emptied by
// the second. A script with other statements under the same name is a new one and runs.
TEST_F(QuintorTest, DuasEstacoesComCopiasDoMesmoDatamAplicamUmaVez)
{
    inicia();
    exec(QStringLiteral("CREATE TABLE TESTE_PRECO (PRECO NUMERIC(15,2))"));
    exec(QStringLiteral("CREATE TABLE TESTE_LINHA (X INTEGER)"));
    exec(QStringLiteral("INSERT INTO TESTE_PRECO (PRECO) VALUES (100)"));
    finaliza();
    const QString base = dados(QStringLiteral("DBTOLM.FDB"));
    testsupport::TempDir outra(testsupport::TempDir::Servidor);
    QDir(outra.path()).mkpath(QStringLiteral("Dados"));
    QFile::copy(pasta() + QStringLiteral("/Quintor.ini"), outra.file(QStringLiteral("Quintor.ini")));
    const QString estacaoA = pasta();
    const QString estacaoB = outra.path();
    auto partida = [&](const QString& estacao) {
        os::setProgramFolder(estacao);
        quintor::GravaIni(QStringLiteral("DADOS"), QStringLiteral("Database"), base);
        inicia();
        EXPECT_TRUE(m_dm->conectado());
        EXPECT_TRUE(m_dm->falhas().isEmpty()) << m_dm->falhas().join(QLatin1Char('\n')).toStdString();
        const QString preco = escalar(QStringLiteral("SELECT CAST(PRECO AS VARCHAR(20)) FROM TESTE_PRECO")).toString();
        const int linhas = escalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_LINHA")).toInt();
        finaliza();
        return std::pair{preco, linhas};
    };
    const struct
    {
        const char* caso;
        QString estacao;
        QString script;     // written into that station's Dados/DATAM.sql first
        const char* preco;  // computed by hand from 100,00
        int linhas;
    } casos[] = {
        {"estação A aplica", estacaoA, kDatam, "110.00", 1},
        {"estação B com sua cópia: já aplicado", estacaoB, QString(kDatam).replace(QStringLiteral("\n"), QStringLiteral("\r\n\r\n")), "110.00", 1},
        {"estação A de novo, arquivo vazio", estacaoA, QString(), "110.00", 1},
        {"outro script com o mesmo nome na estação B", estacaoB, QStringLiteral("UPDATE TESTE_PRECO SET PRECO = PRECO + 5;\n"), "115.00", 1},
        {"a cópia dele na estação A", estacaoA, QStringLiteral("UPDATE TESTE_PRECO SET PRECO = PRECO + 5;\n"), "115.00", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        escreve(c.estacao + QStringLiteral("/Dados/DATAM.sql"), c.script);
        const auto [preco, linhas] = partida(c.estacao);
        EXPECT_EQ(preco, QString::fromLatin1(c.preco));
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(QFileInfo(c.estacao + QStringLiteral("/Dados/DATAM.sql")).size(), 0);
    }
    os::setProgramFolder(pasta());
}

namespace {

const char* const PastaDaEstacaoDoDatam = "TOLM_TEST_QUINTOR_DATAM_CORTADO";

} // namespace

// The station of the test below: starts on the database of its program folder and ends abruptly
// (as a killed program) once the first statement of Dados/DATAM.sql has run.
TEST(EstacaoCortada, MorreDepoisDoPrimeiroComandoDoDatam)
{
    const QString programa = qEnvironmentVariable(PastaDaEstacaoDoDatam);
    if (programa.isEmpty()) {
        GTEST_SKIP() << "helper of QuintorTest.DatamCortadoPeloFimDoProgramaContinuaDepoisDoUltimoComandoFeito";
    }
    os::setProgramFolder(programa);
    os::TestClock relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    ui::ModalScript nenhuma;
    ui::ScriptScope escopo(nenhuma);
    class MorreNoDatam : public quintor::Aguarde
    {
    public:
        void setMensagem(const QString& mensagem) override { m_datam = mensagem.endsWith(QStringLiteral("DATAM.sql")); }
        void setMaximo(int) override {}
        void setPosicao(int posicao) override
        {
            if (m_datam && posicao == 0) {
                std::_Exit(3);
            }
        }
        QStringList LogErro() const override { return {}; }
        void setLogErro(const QStringList&) override {}
        void mostra() override {}

    private:
        bool m_datam = false;
    };
    quintor::TDM_Cupom dm([] { return std::make_unique<MorreNoDatam>(); });
    std::printf("NAO_CORTOU\n");
    std::fflush(stdout);
}

// Regression: a program ended while Dados/DATAM.sql ran (killed, the machine turned off) had
// committed the statements before that moment but neither recorded the script nor emptied its
// file, so the next start ran it again from the first statement: a price x1,1 became 121,00 from
// 100,00. The next start goes on after the last statement done: 100,00 x 1,1 = 110,00, then + 5.
TEST_F(QuintorTest, DatamCortadoPeloFimDoProgramaContinuaDepoisDoUltimoComandoFeito)
{
    inicia();
    exec(QStringLiteral("CREATE TABLE TESTE_PRECO (PRECO NUMERIC(15,2))"));
    exec(QStringLiteral("INSERT INTO TESTE_PRECO (PRECO) VALUES (100)"));
    finaliza();
    const QString datam = QStringLiteral("UPDATE TESTE_PRECO SET PRECO = PRECO * 1.1;\nUPDATE TESTE_PRECO SET PRECO = PRECO + 5;\n");
    escreve(dados(QStringLiteral("DATAM.sql")), datam);
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(PastaDaEstacaoDoDatam), pasta());
    processo.setProcessEnvironment(ambiente);
    processo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=EstacaoCortada.MorreDepoisDoPrimeiroComandoDoDatam")});
    ASSERT_TRUE(processo.waitForFinished(300000));
    ASSERT_EQ(processo.exitCode(), 3) << processo.readAllStandardOutput().toStdString();
    // Cut after the first statement: its file still holds the script.
    ASSERT_EQ(le(dados(QStringLiteral("DATAM.sql"))), datam);

    quintor::TDM_Cupom& dm = inicia();
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(escalar(QStringLiteral("SELECT CAST(PRECO AS VARCHAR(20)) FROM TESTE_PRECO")).toString(), QStringLiteral("115.00"));
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("DATAM.sql"))).size(), 0);
    finaliza();
    // Recorded as applied: the same script delivered again is not run.
    escreve(dados(QStringLiteral("DATAM.sql")), datam);
    inicia();
    EXPECT_EQ(escalar(QStringLiteral("SELECT CAST(PRECO AS VARCHAR(20)) FROM TESTE_PRECO")).toString(), QStringLiteral("115.00"));
}

namespace {

const char* const PastaDaEstacao = "TOLM_TEST_QUINTOR_ESTACAO_REMOTA";

// A folder that only the server's user may enter, with the database's name in it.
class PastaDoServidor
{
public:
    PastaDoServidor()
    {
        m_pasta = testsupport::raizParaServidor() + QStringLiteral("/tolm-q-servidor-")
            + QString::number(QCoreApplication::applicationPid());
        QDir(m_pasta).removeRecursively();
        QDir().mkpath(m_pasta);
        const passwd* fb = ::getpwnam("firebird");
        m_ok = fb != nullptr && ::chown(m_pasta.toLocal8Bit().constData(), fb->pw_uid, fb->pw_gid) == 0;
        QFile::setPermissions(m_pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_ok) {
            m_uid = fb->pw_uid;
            m_gid = fb->pw_gid;
        }
    }
    ~PastaDoServidor() { QDir(m_pasta).removeRecursively(); }
    bool ok() const { return m_ok; }
    QString base() const { return m_pasta + QStringLiteral("/Q.FDB"); }
    QStringList arquivos() const { return QDir(m_pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    void entrega(const QString& arquivo)
    {
        QFile::copy(arquivo, base());
        ::chown(base().toLocal8Bit().constData(), m_uid, m_gid);
        QFile::setPermissions(base(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QString m_pasta;
    bool m_ok = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

} // namespace

// The station of the test below, started as a user who cannot see the server's folder (a station
// on another machine): starts Quintor's data module from the program folder it is given and says
// what came of it.
TEST(EstacaoRemota, PapelDaEstacao)
{
    const QString programa = qEnvironmentVariable(PastaDaEstacao);
    if (programa.isEmpty()) {
        GTEST_SKIP() << "helper of QuintorTest.BaseQueSoOServidorVeAbreSemCriarNada";
    }
    os::setProgramFolder(programa);
    os::TestClock relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    ui::ModalScript nenhuma;
    ui::ScriptScope escopo(nenhuma);
    class SemJanela : public quintor::Aguarde
    {
    public:
        void setMensagem(const QString&) override {}
        void setMaximo(int) override {}
        void setPosicao(int) override {}
        QStringList LogErro() const override { return {}; }
        void setLogErro(const QStringList&) override {}
        void mostra() override {}
    };
    quintor::TDM_Cupom dm([] { return std::make_unique<SemJanela>(); });
    std::printf("CONECTADO=%d\n", dm.conectado() ? 1 : 0);
    for (const auto& r : ui::ModalRunner::records()) {
        std::printf("CAIXA=%s\n", r.text.simplified().toUtf8().constData());
    }
    if (dm.conectado()) {
        auto rs = dm.IBCConnection().select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CAD_EMPRESAS'"));
        std::printf("TABELAS=%d\n", rs->next() ? rs->value(0).toInt() : -1);
    }
    std::fflush(stdout);
}

// Regression: a server database that only the server could see (a station on another machine, or
// a folder only the server's user reads) was never opened: the start-up found no file on the
// station's disk, made "Q.FDB.criando" on the server and said the database did not exist, at every
// start. The server is asked first; the database is made only when the server answers that the
// file does not exist, and nothing half-made stays in the folder.
TEST_F(QuintorTest, BaseQueSoOServidorVeAbreSemCriarNada)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr) {
        GTEST_SKIP() << "needs root to give the folder to the server's user and start the station as another user";
    }
    PastaDoServidor servidorSo;
    ASSERT_TRUE(servidorSo.ok());
    // A complete database to hand to the server (the template every test starts from).
    inicia();
    finaliza();
    ASSERT_TRUE(QFile::rename(dados(QStringLiteral("DBTOLM.FDB")), dados(QStringLiteral("MODELO.FDB"))));
    // The station's program folder, open to the station's user; its password from ISC_PASSWORD.
    QFile::setPermissions(pasta(), QFileDevice::Permissions(0x7777));
    escreve(pasta() + QStringLiteral("/Quintor.ini"),
            QStringLiteral("[DADOS]\nDatabase=%1\nUsername=SYSDBA\nPassword=\nServer=%2\nExtrator=/bin/sh\n")
                .arg(servidorSo.base(), qEnvironmentVariable("TOLM_FB_SERVER")));
    QFile::setPermissions(pasta() + QStringLiteral("/Quintor.ini"), QFileDevice::Permissions(0x6666));
    for (const QString& nome : QDir(dados(QString())).entryList(QDir::Files)) {
        QFile::setPermissions(dados(nome), QFileDevice::Permissions(0x6666));
    }
    auto estacao = [&]() {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(PastaDaEstacao), pasta());
        ambiente.insert(QStringLiteral("ISC_PASSWORD"), qEnvironmentVariable("TOLM_FB_PASSWORD"));
        ambiente.insert(QStringLiteral("HOME"), pasta());
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral("setpriv"),
                       {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                        QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=EstacaoRemota.PapelDaEstacao")});
        processo.waitForFinished(120000);
        return QString::fromUtf8(processo.readAllStandardOutput()) + QString::fromUtf8(processo.readAllStandardError());
    };
    const struct
    {
        const char* caso;
        bool existe;   // the database is already in the server's folder
    } casos[] = {{"a base existe só para o servidor", true}, {"a base não existe: o servidor a cria", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(servidorSo.base());
        if (c.existe) {
            servidorSo.entrega(dados(QStringLiteral("MODELO.FDB")));
        }
        // The station cannot see the folder.
        const QString saida = estacao();
        EXPECT_TRUE(saida.contains(QStringLiteral("CONECTADO=1"))) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("TABELAS=1"))) << saida.toStdString();
        EXPECT_FALSE(saida.contains(QStringLiteral("CAIXA="))) << saida.toStdString();
        EXPECT_EQ(servidorSo.arquivos(), QStringList{QStringLiteral("Q.FDB")});
    }
}

namespace {

const char* const PastaDaEstacaoCortada = "TOLM_TEST_QUINTOR_ESTACAO_CORTADA";

// The statement of DBTOLM.sql at which the station of the test below ends: some tables made,
// most not.
constexpr int ComandoDoCorte = 40;

} // namespace

// The station of the test below: creates the server database from its program folder and ends
// abruptly (no unwinding, no handler: as a killed program) while the creation script runs.
TEST(EstacaoCortada, CriaABaseEMorreNoMeio)
{
    const QString programa = qEnvironmentVariable(PastaDaEstacaoCortada);
    if (programa.isEmpty()) {
        GTEST_SKIP() << "helper of QuintorTest.BaseCujaCriacaoFoiCortadaNoServidorEFeitaDeNovo";
    }
    os::setProgramFolder(programa);
    os::TestClock relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    ui::ModalScript nenhuma;
    ui::ScriptScope escopo(nenhuma);
    class MorreNoMeio : public quintor::Aguarde
    {
    public:
        void setMensagem(const QString&) override {}
        void setMaximo(int) override {}
        void setPosicao(int posicao) override
        {
            if (posicao == ComandoDoCorte) {
                std::_Exit(3);
            }
        }
        QStringList LogErro() const override { return {}; }
        void setLogErro(const QStringList&) override {}
        void mostra() override {}
    };
    quintor::TDM_Cupom dm([] { return std::make_unique<MorreNoMeio>(); });
    std::printf("NAO_CORTOU\n");
    std::fflush(stdout);
}

// Regression: a station killed while it created the database on a server left the file there
// half made (a server's file is made under its own name), and every later start opened it: the
// tables the script had not made yet were missing, and the start said it could not connect. A
// database whose creation did not end is made again from the start.
TEST_F(QuintorTest, BaseCujaCriacaoFoiCortadaNoServidorEFeitaDeNovo)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(PastaDaEstacaoCortada), pasta());
    processo.setProcessEnvironment(ambiente);
    processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EstacaoCortada.CriaABaseEMorreNoMeio")});
    ASSERT_TRUE(processo.waitForFinished(300000));
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    ASSERT_EQ(processo.exitCode(), 3) << saida.toStdString();
    ASSERT_TRUE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB"))));

    quintor::TDM_Cupom& dm = inicia(true);
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_aguarde.mensagens, QStringList{QStringLiteral("Criando Base de Dados")});
    // Every table of DBTOLM.sql, the last one made by it included.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                     "AND RDB$VIEW_BLR IS NULL")).toInt(),
              57);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'VEN_VEN_REGD_BI'")).toInt(), 1);
    // Nothing else in the folder, and the next start finds a finished database.
    EXPECT_EQ(QDir(dados(QString())).entryList({QStringLiteral("*.FDB*")}, QDir::Files), QStringList{QStringLiteral("DBTOLM.FDB")});
    finaliza();
    m_aguarde = AguardeVisto();
    quintor::TDM_Cupom& outra = inicia();
    ASSERT_TRUE(outra.conectado());
    EXPECT_TRUE(m_aguarde.mensagens.isEmpty());
}

// A database another station is making right now (its mark there, that station attached) is
// neither used nor dropped: the start says so and ends; once that station is done, it opens.
TEST_F(QuintorTest, BaseQueOutraEstacaoEstaCriandoNaoEUsadaNemApagada)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    const db::FbConnection::Settings ajustes = criaBase(dados(QStringLiteral("DBTOLM.FDB")));
    auto outraEstacao = std::make_unique<db::FbConnection>(ajustes);
    outraEstacao->execute(QStringLiteral("CREATE SEQUENCE ") + QString::fromLatin1(quintor::kBaseEmCriacao));
    outraEstacao->execute(QStringLiteral("CREATE TABLE CAD_EMPRESAS (ID INTEGER NOT NULL)"));

    ui::ModalScript respostas;
    respostas.expect(QStringLiteral("Mensagens"), QStringLiteral("está incompleta (a criação dela não terminou) e não pôde ser apagada"))
        .press(QStringLiteral("&Ok"));
    iniciaComScript(respostas, true);
    EXPECT_FALSE(m_dm->conectado());
    EXPECT_FALSE(respostas.hasSteps());
    EXPECT_TRUE(m_aguarde.mensagens.isEmpty());
    finaliza();
    // Still there, as the other station left it.
    auto tabelas = outraEstacao->select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CAD_EMPRESAS'"));
    ASSERT_TRUE(tabelas->next());
    EXPECT_EQ(tabelas->value(0).toInt(), 1);
    tabelas.reset();
    outraEstacao.reset();
}
