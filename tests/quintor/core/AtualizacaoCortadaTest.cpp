// A start-up that dies in the middle of the upgrade of an older database (killed, the machine
// turned off): the next start finishes what was left, whatever statement the first one reached,
// and the database ends with the schema of an upgrade that ran whole. On the engine of the run:
// embedded, or the server of TOLM_FB_SERVER.

#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/ComandoDaAtualizacao.h"
#include "quintor/core/U_CPM001.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>
#include <cstdlib>

using namespace quintortest;

namespace {

const char* const PastaDaEstacao = "TOLM_TEST_QUINTOR_ATUALIZACAO_CORTADA";
const char* const ComandoDoCorte = "TOLM_TEST_QUINTOR_ATUALIZACAO_CORTE";
// "confirmar": the cut counts the statements sent and not yet committed (ComandoDoCorte-th such
// moment); "confirmado": the station dies at the first commit after that moment. Absent: the cut
// counts the statements gone through.
const char* const MomentoDoCorte = "TOLM_TEST_QUINTOR_ATUALIZACAO_MOMENTO";

QString fonte(const QString& nome)
{
    return qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/") + nome;
}

// What a start leaves in the database, object by object: each table's columns in their order with
// their types, the indices by table and columns (the engine's own names of key indices vary), the
// triggers and the generators.
QStringList esquemaDe(db::Connection& conexao)
{
    QStringList esquema;
    auto colunas = conexao.select(QStringLiteral(
        "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
        "COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH), "
        "COALESCE(RF.RDB$NULL_FLAG, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
        "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
    QString tabela;
    int lugar = 0;
    while (colunas->next()) {
        if (colunas->value(0).toString() != tabela) {
            tabela = colunas->value(0).toString();
            lugar = 0;
        }
        esquema << QStringLiteral("coluna %1 %2 %3 tipo=%4/%5 escala=%6 precisao=%7 tamanho=%8 notnull=%9")
                       .arg(tabela)
                       .arg(++lugar)
                       .arg(colunas->value(1).toString())
                       .arg(colunas->value(2).toInt())
                       .arg(colunas->value(3).toInt())
                       .arg(colunas->value(4).toInt())
                       .arg(colunas->value(5).toInt())
                       .arg(colunas->value(6).toInt())
                       .arg(colunas->value(7).toInt());
    }
    colunas.reset();
    auto indices = conexao.select(QStringLiteral(
        "SELECT TRIM(I.RDB$RELATION_NAME), TRIM(I.RDB$INDEX_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), COALESCE(I.RDB$INDEX_INACTIVE, 0), "
        "TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    QMap<QString, QString> porIndice;
    while (indices->next()) {
        const QString nome = indices->value(1).toString();
        QString& linha = porIndice[nome];
        if (linha.isEmpty()) {
            linha = QStringLiteral("indice %1 %2 unico=%3 inativo=%4 (")
                        .arg(indices->value(0).toString(),
                             nome.startsWith(QStringLiteral("RDB$")) ? QStringLiteral("<chave>") : nome)
                        .arg(indices->value(2).toInt())
                        .arg(indices->value(3).toInt());
        } else {
            linha += QLatin1Char(',');
        }
        linha += indices->value(4).toString();
    }
    indices.reset();
    QStringList listaIndices;
    for (const QString& linha : porIndice) {
        listaIndices << linha + QLatin1Char(')');
    }
    listaIndices.sort();
    esquema << listaIndices;
    auto gatilhos = conexao.select(QStringLiteral(
        "SELECT TRIM(RDB$TRIGGER_NAME), TRIM(COALESCE(RDB$RELATION_NAME, '')), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
        "COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$TRIGGER_NAME"));
    while (gatilhos->next()) {
        esquema << QStringLiteral("gatilho %1 de %2 tipo=%3 posicao=%4 inativo=%5")
                       .arg(gatilhos->value(0).toString(), gatilhos->value(1).toString())
                       .arg(gatilhos->value(2).toInt())
                       .arg(gatilhos->value(3).toInt())
                       .arg(gatilhos->value(4).toInt());
    }
    gatilhos.reset();
    auto geradores = conexao.select(QStringLiteral(
        "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    while (geradores->next()) {
        esquema << QStringLiteral("gerador ") + geradores->value(0).toString();
    }
    return esquema;
}

} // namespace

// The station of the test below: starts on the database of its program folder and ends abruptly
// (no unwinding, no handler: as a killed program) right after the upgrade's statement number
// ComandoDoCorte of this start has gone through. A start with less to do ends normally.
TEST(AtualizacaoCortada, EstacaoQueMorreNoComando)
{
    const QString programa = qEnvironmentVariable(PastaDaEstacao);
    if (programa.isEmpty()) {
        GTEST_SKIP() << "helper of QuintorTest.InicioMortoEmCadaComandoDaAtualizacaoTerminaComoUmaInteira";
    }
    os::setProgramFolder(programa);
    os::TestClock relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    ui::ModalScript nenhuma;
    ui::ScriptScope escopo(nenhuma);
    const int corte = qEnvironmentVariableIntValue(ComandoDoCorte);
    const QString momento = qEnvironmentVariable(MomentoDoCorte);
    int feitos = 0;
    int porConfirmar = 0;
    quintor::DefineAoComandoDaAtualizacao([&] {
        ++feitos;
        if (momento.isEmpty() ? feitos == corte : momento == QStringLiteral("confirmado") && porConfirmar >= corte) {
            std::_Exit(3);
        }
    });
    quintor::DefineAoComandoPorConfirmar([&] {
        if (++porConfirmar == corte && momento == QStringLiteral("confirmar")) {
            std::_Exit(3);
        }
    });
    {
        quintor::TDM_Cupom dm;
        EXPECT_TRUE(dm.conectado());
        EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    }
    quintor::DefineAoComandoDaAtualizacao({});
    quintor::DefineAoComandoPorConfirmar({});
    std::printf("NAO_CORTOU %d\n", feitos);
    std::fflush(stdout);
}

// Regression: each group of the upgrade (REC_DUPLIC's four columns and PAG_3's place,
// EST_ITEN_COR's twelve sizes, VEN_PEDLOTE.sql, VEN_REG.sql) was run only when its first column
// was missing, and each statement commits alone: a start killed inside a group left the rest of it
// undone for good (STATUS_GRADE7 to 12, PAG_3 out of place, VEN_VEN_REGC without its trigger and
// index), and the next start said nothing.
//
// An older database is upgraded once whole, for the schema to reach. Then the same older database
// again, by starts each killed in the middle of the upgrade: the first right after its first
// statement, each later one after `passo` statements of its own (kill points spread over every
// group and script, some at a group's first statement, some inside, some at its last), the next
// start taking up from there. The start with less than `passo` left dies nowhere; the database
// then has the whole upgrade's schema, no more than the statement of each cut was sent again, and
// a further start shows no failure.
TEST_F(QuintorTest, InicioMortoEmCadaComandoDaAtualizacaoTerminaComoUmaInteira)
{
    auto baseAntiga = [this] {
        finaliza();
        QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
        for (const QString& nome : {QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_REG.sql")}) {
            QFile::remove(dados(nome));
            ASSERT_TRUE(QFile::copy(fonte(nome), dados(nome)));
        }
        criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql"));
    };

    baseAntiga();
    int total = 0;
    quintor::DefineAoComandoDaAtualizacao([&total] { ++total; });
    quintor::TDM_Cupom& inteira = inicia();
    quintor::DefineAoComandoDaAtualizacao({});
    ASSERT_TRUE(inteira.conectado());
    ASSERT_TRUE(inteira.falhas().isEmpty()) << inteira.falhas().join(QLatin1Char('\n')).toStdString();
    const QStringList esperado = esquemaDe(inteira.IBCConnection());
    ASSERT_GT(total, 20);

    // About five starts killed, whatever the length of the upgrade; an odd step, so that the kill
    // points fall at different places of the groups.
    const int passo = ((total - 1) / 5) | 1;
    baseAntiga();
    int mortes = 0;
    int feitos = 0;
    for (;;) {
        const int corte = mortes == 0 ? 1 : passo;
        QProcess estacao;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(PastaDaEstacao), pasta());
        ambiente.insert(QString::fromLatin1(ComandoDoCorte), QString::number(corte));
        estacao.setProcessEnvironment(ambiente);
        estacao.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=AtualizacaoCortada.EstacaoQueMorreNoComando")});
        ASSERT_TRUE(estacao.waitForFinished(120000));
        const QString saida = QString::fromUtf8(estacao.readAllStandardOutput()) +
                              QString::fromUtf8(estacao.readAllStandardError());
        if (estacao.exitStatus() == QProcess::NormalExit && estacao.exitCode() == 3) {
            ++mortes;
            feitos += corte;
            ASSERT_LE(mortes, 10) << "a atualização não avança";
            continue;
        }
        ASSERT_EQ(estacao.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        ASSERT_EQ(estacao.exitCode(), 0) << "depois de " << mortes << " morte(s), " << feitos << " comando(s):\n"
                                         << saida.toStdString();
        const qsizetype marca = saida.indexOf(QStringLiteral("NAO_CORTOU "));
        ASSERT_GE(marca, 0) << saida.toStdString();
        const int resto = saida.mid(marca + 11).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        EXPECT_LT(resto, corte);
        feitos += resto;
        break;
    }
    EXPECT_GE(mortes, 2);
    // The way through depends on where the starts were cut (a column added after a cut may land
    // in its place and spare a move): no more statements than the whole upgrade's, but for the one
    // each cut may have left to be sent again.
    EXPECT_LE(feitos, total + mortes);

    quintor::TDM_Cupom& depois = inicia();
    ASSERT_TRUE(depois.conectado());
    EXPECT_TRUE(depois.falhas().isEmpty()) << depois.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(esquemaDe(depois.IBCConnection()).join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_PEDLOTE.sql"))).size(), 0);
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_REG.sql"))).size(), 0);
}

// Regression: a start killed while it made the record of applied scripts (SCRIPTS_APLICADOS) left
// a table under that name that the next start could neither use nor make again: every script
// then said "não aplicou" although it was applied, and a failure box came up on a whole schema.
// The remaking of such a table (empty, without the record's columns and key) failed with "object
// TABLE SCRIPTS_APLICADOS is in use": the count of its rows had been read in the connection's
// long-lived reading transaction.
//
// Kill points inside the record's making, on an older database whose upgrade runs both shipped
// scripts: the table's creation sent and not committed; committed, with nothing recorded yet; the
// first statement of the first script sent with its count and not committed. And on a database
// where a cut start of an earlier version left an empty table of that name without the record's
// columns and key (remade: dropped, then created): the drop sent; the drop committed, the table
// not made again. Each time the next start finishes the upgrade with no failure, both scripts are
// recorded as applied and emptied, and the schema is a clean upgrade's.
TEST_F(QuintorTest, InicioMortoAoCriarORegistroDeScriptsTerminaComoUmaInteira)
{
    db::FbConnection::Settings ajustes;
    auto baseAntiga = [this, &ajustes](bool registroCortado) {
        finaliza();
        QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
        for (const QString& nome : {QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_REG.sql")}) {
            QFile::remove(dados(nome));
            ASSERT_TRUE(QFile::copy(fonte(nome), dados(nome)));
        }
        ajustes = criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql"));
        if (registroCortado) {
            db::FbConnection conexao(ajustes);
            conexao.execute(QStringLiteral("CREATE TABLE SCRIPTS_APLICADOS (NOME VARCHAR(100))"));
        }
    };

    baseAntiga(false);
    quintor::TDM_Cupom& inteira = inicia();
    ASSERT_TRUE(inteira.conectado());
    ASSERT_TRUE(inteira.falhas().isEmpty()) << inteira.falhas().join(QLatin1Char('\n')).toStdString();
    const QStringList esperado = esquemaDe(inteira.IBCConnection());

    const struct
    {
        const char* caso;
        bool registroCortado;
        const char* momento;
        int corte;
    } casos[] = {
        {"criação enviada", false, "confirmar", 1},
        {"criação confirmada, nada anotado", false, "confirmado", 1},
        {"primeiro comando do script enviado", false, "confirmar", 2},
        {"registro sem chave: remoção enviada", true, "confirmar", 1},
        {"registro sem chave: removido, não refeito", true, "confirmado", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        baseAntiga(c.registroCortado);
        QProcess estacao;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(PastaDaEstacao), pasta());
        ambiente.insert(QString::fromLatin1(ComandoDoCorte), QString::number(c.corte));
        ambiente.insert(QString::fromLatin1(MomentoDoCorte), QString::fromLatin1(c.momento));
        estacao.setProcessEnvironment(ambiente);
        estacao.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=AtualizacaoCortada.EstacaoQueMorreNoComando")});
        ASSERT_TRUE(estacao.waitForFinished(120000));
        ASSERT_EQ(estacao.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(estacao.exitCode(), 3) << "a estação não morreu no ponto: " << estacao.readAllStandardOutput().toStdString()
                                         << estacao.readAllStandardError().toStdString();
        // The server ends the dead station's attachment, and the statement it left uncommitted, a
        // moment after the process is gone: the next start comes after that, as a restart does.
        for (int tentativa = 0; servidor() && tentativa < 300; ++tentativa) {
            db::FbConnection olhar(ajustes);
            auto rs = olhar.select(QStringLiteral(
                "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
            if (rs->next() && rs->value(0).toInt() == 0) {
                break;
            }
            QThread::msleep(100);
        }

        quintor::TDM_Cupom& depois = inicia();
        ASSERT_TRUE(depois.conectado());
        EXPECT_TRUE(depois.falhas().isEmpty()) << depois.falhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(esquemaDe(depois.IBCConnection()).join(QLatin1Char('\n')).toStdString(),
                  esperado.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_PEDLOTE.sql"))).size(), 0);
        EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_REG.sql"))).size(), 0);
        QStringList aplicados;
        auto rs = depois.IBCConnection().select(
            QStringLiteral("SELECT TRIM(NOME) FROM SCRIPTS_APLICADOS WHERE APLICADO_EM IS NOT NULL ORDER BY NOME"));
        while (rs->next()) {
            aplicados << rs->value(0).toString();
        }
        rs.reset();
        EXPECT_EQ(aplicados, (QStringList{QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_REG.sql")}));

    }
}
