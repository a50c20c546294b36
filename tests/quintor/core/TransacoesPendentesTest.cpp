// Transactions left in limbo by earlier versions of the program: they prepared a transaction (the
// row lock's own) and committed the operation's after it, so a program killed in between left it
// prepared and undecided, and every reader of its rows was refused ("record from transaction ... is
// stuck in limbo") until gfix. The next start rolls them back and says so in the log. On the
// engine of the run: embedded, or the server of TOLM_FB_SERVER.

#include "QuintorFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <ibase.h>

#include <cstdio>
#include <cstdlib>

using namespace quintortest;

namespace {

const char* const BaseDaEstacao = "TOLM_TEST_QUINTOR_LIMBO_BASE";
const char* const SenhaDaEstacao = "TOLM_TEST_QUINTOR_LIMBO_SENHA";
const char* const AnexosDaEstacao = "TOLM_TEST_QUINTOR_LIMBO_ANEXOS";

const char* const EmpresaAntes = "TECIDOS MATRIZ LTDA";

// The lines the start wrote to the program's log while a test looked.
QStringList& linhasDoLog()
{
    static QStringList linhas;
    return linhas;
}

void guardaLinha(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    linhasDoLog().append(texto);
}

// Fails the calling test with the engine's words when the last call failed.
bool falhou(const ISC_STATUS* status, const char* onde)
{
    if (status[0] == 1 && status[1] > 0) {
        char texto[512];
        const ISC_STATUS* p = status;
        std::string tudo;
        while (fb_interpret(texto, sizeof texto, &p) > 0) {
            tudo += texto;
            tudo += '\n';
        }
        ADD_FAILURE() << onde << ": " << tudo;
        return true;
    }
    return false;
}

} // namespace

// The program that dies: as an earlier version did in its commit, it prepares a transaction that
// changed the company's name and the company's parameters (through one attachment, or through two
// of the same database, one table each), and stops there until it is killed.
TEST(TransacaoEmLimbo, EstacaoQuePreparaEMorre)
{
    const QByteArray base = qgetenv(BaseDaEstacao);
    if (base.isEmpty()) {
        GTEST_SKIP() << "helper of TransacoesPendentes";
    }
    const int anexos = qEnvironmentVariableIntValue(AnexosDaEstacao);
    QByteArray dpb;
    auto poe = [&dpb](char item, const QByteArray& valor) {
        dpb.append(item);
        dpb.append(char(valor.size()));
        dpb.append(valor);
    };
    dpb.append(char(isc_dpb_version1));
    poe(isc_dpb_user_name, "SYSDBA");
    poe(isc_dpb_password, qgetenv(SenhaDaEstacao));
    poe(isc_dpb_lc_ctype, "WIN1252");
    ISC_STATUS_ARRAY status = {};
    isc_db_handle db[2] = {0, 0};
    for (int i = 0; i < anexos; ++i) {
        isc_attach_database(status, 0, base.constData(), &db[i], short(dpb.size()), dpb.constData());
        ASSERT_FALSE(falhou(status, "attach"));
    }
    isc_tr_handle tr = 0;
    if (anexos == 1) {
        isc_start_transaction(status, &tr, 1, &db[0], 0, nullptr);
    } else {
        isc_start_transaction(status, &tr, 2, &db[0], 0, nullptr, &db[1], 0, nullptr);
    }
    ASSERT_FALSE(falhou(status, "start"));
    isc_dsql_execute_immediate(status, &db[0], &tr, 0,
                               "UPDATE CAD_EMPRESAS SET RAZAO_SOCIAL_EMPRESA = 'GRAVACAO INTERROMPIDA' "
                               "WHERE CODIGO_DA_EMPRESA = '0001'",
                               3, nullptr);
    ASSERT_FALSE(falhou(status, "update empresa"));
    isc_dsql_execute_immediate(status, &db[anexos - 1], &tr, 0,
                               "UPDATE VEN_P_QUIWIN SET IMPOSTOS = 'S' WHERE CODIGO_EMPRESA = '0001'", 3, nullptr);
    ASSERT_FALSE(falhou(status, "update parametros"));
    isc_prepare_transaction(status, &tr);
    ASSERT_FALSE(falhou(status, "prepare"));
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        QThread::sleep(1);
    }
}

class TransacoesPendentes : public QuintorTest, public ::testing::WithParamInterface<int>
{
};

// Regression: a start on a database with transactions in limbo could not open its tables (the
// failure box, the program ended), and nothing at all cleared them.
TEST_P(TransacoesPendentes, InicioDesfazAsTransacoesEmLimboEAsTabelasSeLeem)
{
    if (!qEnvironmentVariable(BaseDaEstacao).isEmpty()) {
        GTEST_SKIP();
    }
    const int anexos = GetParam();
    inicia();
    dadosBasicos();
    finaliza();

    const QString caminho = dados(QStringLiteral("DBTOLM.FDB"));
    const QString servidorDaBase = qEnvironmentVariable("TOLM_FB_SERVER");
    const QString senha = servidor() ? qEnvironmentVariable("TOLM_FB_PASSWORD") : QStringLiteral("quillbent");
    QProcess estacao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(BaseDaEstacao), servidorDaBase.isEmpty() ? caminho : servidorDaBase + QLatin1Char(':') + caminho);
    ambiente.insert(QString::fromLatin1(SenhaDaEstacao), senha);
    ambiente.insert(QString::fromLatin1(AnexosDaEstacao), QString::number(anexos));
    estacao.setProcessEnvironment(ambiente);
    estacao.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TransacaoEmLimbo.*")});
    ASSERT_TRUE(estacao.waitForStarted());
    QByteArray saida;
    while (!saida.contains("PRONTO\n") && estacao.state() == QProcess::Running) {
        estacao.waitForReadyRead(60000);
        saida += estacao.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << estacao.readAllStandardError().toStdString();
    estacao.kill();
    ASSERT_TRUE(estacao.waitForFinished());

    // What the dead program left: one transaction in limbo per attachment, and the company's row
    // refused to a reader.
    {
        db::FbConnection::Settings s;
        s.database = caminho;
        s.server = servidorDaBase;
        s.password = senha;
        db::FbConnection olhar(s);
        QList<qint64> pendentes;
        // The server sees the dead program's connection go a moment later.
        for (int tentativa = 0; tentativa < 300 && pendentes.size() < anexos; ++tentativa) {
            pendentes = olhar.transactionsInLimbo();
            if (pendentes.size() < anexos) {
                QThread::msleep(100);
            }
        }
        ASSERT_EQ(pendentes.size(), anexos);
        EXPECT_THROW(
            {
                auto rs = olhar.select(QStringLiteral("SELECT RAZAO_SOCIAL_EMPRESA FROM CAD_EMPRESAS WHERE CODIGO_DA_EMPRESA = '0001'"));
                rs->next();
            },
            db::DbError);
    }

    linhasDoLog().clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardaLinha);
    quintor::TDM_Cupom& dm = inicia();
    qInstallMessageHandler(anterior);
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dm.IBCConnection().transactionsInLimbo().isEmpty());
    // Rolled back: the rows as the last commit left them, and free to be written.
    EXPECT_EQ(escalar(QStringLiteral("SELECT RAZAO_SOCIAL_EMPRESA FROM CAD_EMPRESAS WHERE CODIGO_DA_EMPRESA = '0001'")).toString(),
              QString::fromLatin1(EmpresaAntes));
    EXPECT_EQ(escalar(QStringLiteral("SELECT IMPOSTOS FROM VEN_P_QUIWIN WHERE CODIGO_EMPRESA = '0001'")).toString(), QStringLiteral("N"));
    EXPECT_NO_THROW(exec(QStringLiteral("UPDATE CAD_EMPRESAS SET RAZAO_SOCIAL_EMPRESA = 'TECIDOS MATRIZ SA' WHERE CODIGO_DA_EMPRESA = '0001'")));
    EXPECT_NO_THROW(exec(QStringLiteral("UPDATE VEN_P_QUIWIN SET IMPOSTOS = 'S' WHERE CODIGO_EMPRESA = '0001'")));
    // The log names each transaction undone.
    const QStringList desfeitas = linhasDoLog().filter(QStringLiteral("foi desfeita"));
    EXPECT_EQ(desfeitas.size(), anexos) << linhasDoLog().join(QLatin1Char('\n')).toStdString();
    for (const QString& linha : desfeitas) {
        EXPECT_TRUE(linha.contains(QStringLiteral("em limbo"))) << linha.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Anexos, TransacoesPendentes, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("UmaConexao") : std::string("DuasConexoes");
                         });
