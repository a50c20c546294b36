// The program ended from under it: exit() in the middle of a write (what Qt's X11 platform does
// when the display goes away), and SIGTERM while connected to the Firebird server.

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/Inicializacao.h"

#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Termination.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace sarvel;

namespace {

const char* const VarDrives = "TOLM_TEST_SAIDA_ABRUPTA_DRIVES";
const char* const VarBase = "TOLM_TEST_SAIDA_ABRUPTA_BASE";

db::FbConnection::Settings servidorDe(const QString& base)
{
    db::FbConnection::Settings s;
    s.database = base;
    s.server = testsupport::fbServer();
    s.user = testsupport::fbUser();
    s.password = testsupport::fbPassword();
    return s;
}

class SaidaAbruptaTest : public sarveltest::SarvelMotorTest
{
protected:
    QProcess& inicia(const QString& papel)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        testsupport::pastasDoFilho(ambiente, m_pastasDoFilho);
        ambiente.insert(QString::fromLatin1(VarDrives), m_dir.path() + u"/drives"_s);
        if (ehFirebird()) {
            ambiente.insert(QString::fromLatin1(VarBase), m_base);
        }
        m_estacao.setProcessEnvironment(ambiente);
        m_estacao.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SaidaAbrupta."_s + papel});
        EXPECT_TRUE(m_estacao.waitForStarted());
        return m_estacao;
    }

    // Before the station, so that it outlives it.
    testsupport::TempDir m_pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess m_estacao;
};

} // namespace

// The station of the test below: logs user 0002 in, writes a sale header inside a transaction and
// calls exit(1) before the commit.
TEST(SaidaAbrupta, PapelDaEstacaoQueSaiNoMeio)
{
    const QString drives = qEnvironmentVariable(VarDrives);
    if (drives.isEmpty()) {
        GTEST_SKIP() << "helper of SaidaAbruptaTest";
    }
    testsupport::TempDir programa;
    os::setDriveMapFolder(drives);
    os::setProgramFolder(programa.path());
    Sys = TSys();
    kit::definePerfil(PerfilSarvel());
    LetraDrive = u"X"_s;
    // Owned by nobody: exit() never destroys it, as the program's own never is.
    auto* dm = new TDM_Cupom();
    const QString base = qEnvironmentVariable(VarBase);
    if (base.isEmpty()) {
        dm->ConectaSessao(os::driveRoot(u'X'));
    } else {
        dm->ConectaServidor(servidorDe(base));
    }
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Nome_Usuario = u"MARIA APARECIDA DOS SANTOS - SARVEL"_s;
    Sys.Estacao = u"caixa9"_s;
    Sys.NConexao = 1;
    ASSERT_TRUE(dm->Grava_Log());
    auto* guarda = new GuardaSaidaAbrupta(*dm);
    Q_UNUSED(guarda);
    auto* transacao = new db::TransactionGuard(dm->conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s});
    Q_UNUSED(transacao);
    dm->sessao().execute(uR"(INSERT INTO ":N_VENDAS:FaturaC" ("Numero da OF", "Codigo da Empresa") VALUES ('000801', '0001'))"_s);
    std::puts("GRAVANDO");
    std::exit(1);
}

TEST_P(SaidaAbruptaTest, ExitNoMeioDaGravacaoDesfazEApagaAConexao)
{
    QProcess& estacao = inicia(u"PapelDaEstacaoQueSaiNoMeio"_s);
    ASSERT_TRUE(estacao.waitForFinished(120000));
    const QByteArray saida = estacao.readAllStandardOutput();
    const QByteArray erros = estacao.readAllStandardError();
    ASSERT_TRUE(saida.contains("GRAVANDO")) << saida.constData() << erros.constData();
    EXPECT_EQ(estacao.exitStatus(), QProcess::NormalExit) << erros.constData();
    EXPECT_EQ(estacao.exitCode(), 1) << erros.constData();
    EXPECT_FALSE(erros.contains("terminate")) << erros.constData();
    EXPECT_EQ(valorOutra(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000801'"_s).toLongLong(), 0);
    EXPECT_EQ(valorOutra(u"SELECT COUNT(*) FROM N_CADASTRO.LOGNET WHERE Chapa = '0002'"_s).toLongLong(), 0);
}

// The station of the test below: a program with its own ending on SIGTERM, connected to the
// server, gets the signal; its connection is still there afterwards.
TEST(SaidaAbrupta, PapelDaEstacaoQueRecebeSigterm)
{
    const QString base = qEnvironmentVariable(VarBase);
    if (base.isEmpty()) {
        GTEST_SKIP() << "helper of SaidaAbruptaTest";
    }
    os::installTerminationHandler();
    db::FbSession::Options opcoes;
    opcoes.settings = servidorDe(base);
    db::FbSession sessao(opcoes);
    sessao.select(u"SELECT COUNT(*) FROM N_CADASTRO.USUARIOS"_s)->next();
    std::raise(SIGTERM);
    QThread::msleep(2000);
    try {
        auto r = sessao.select(u"SELECT COUNT(*) FROM N_CADASTRO.USUARIOS"_s);
        std::printf(r->next() ? "CONECTADA\n" : "VAZIA\n");
    } catch (const db::DbError& e) {
        std::printf("ERRO %s\n", qPrintable(e.message()));
    }
    std::fflush(stdout);
}

// The client library used to end every attachment on SIGTERM from a thread of its own while the
// program was still closing its data module the orderly way; the data module's destructor then
// met a dead connection and the program ended in std::terminate ("Aborted").
TEST_P(SaidaAbruptaTest, SigtermDeixaAConexaoParaOProgramaEncerrar)
{
    if (!ehFirebird()) {
        GTEST_SKIP() << "the Firebird client's own signal handling";
    }
    QProcess& estacao = inicia(u"PapelDaEstacaoQueRecebeSigterm"_s);
    ASSERT_TRUE(estacao.waitForFinished(120000));
    const QByteArray saida = estacao.readAllStandardOutput();
    EXPECT_TRUE(saida.contains("CONECTADA")) << saida.constData() << estacao.readAllStandardError().constData();
}

INSTANTIATE_TEST_SUITE_P(Motores, SaidaAbruptaTest, sarveltest::motores(), sarveltest::nomeMotor);
