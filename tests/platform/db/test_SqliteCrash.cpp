// A station that dies in the middle of a transaction over two aliases leaves both files whole:
// a writer process is killed at random moments, its temporary folder removed, and the tree is
// then opened as another station. The writer runs at each level of disk sync: none of them may
// matter to a killed process.

#include "platform/db/SqliteSession.h"

#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using db::DbError;
using db::SqliteSession;

namespace {

const QStringList Aliases = {u"N_VENDAS"_s, u"N_ESTOQUE"_s};
constexpr const char* WriterRootVariable = "TOLM_TEST_CRASH_WRITER_ROOT";
constexpr const char* WriterSyncVariable = "TOLM_TEST_CRASH_WRITER_SYNC";
constexpr int Rounds = 30;

SqliteSession::Options treeOptions(const QString& root, SqliteSession::DiskSync sync = SqliteSession::DiskSync::Full)
{
    SqliteSession::Options options{root, Aliases, 10000};
    options.diskSync = sync;
    return options;
}

void prepareTree(const QString& root)
{
    for (const QString& alias : Aliases) {
        QDir(root).mkpath(u"Sistemas/"_s + SqliteSession::aliasFolderName(alias));
    }
    SqliteSession s(treeOptions(root));
    for (const QString& alias : Aliases) {
        s.execute(u"CREATE TABLE %1.Movto (id INTEGER PRIMARY KEY, dados BLOB)"_s.arg(alias));
        s.execute(u"CREATE TABLE %1.Saldo (n INTEGER NOT NULL)"_s.arg(alias));
        s.execute(u"INSERT INTO %1.Saldo (n) VALUES (0)"_s.arg(alias));
    }
}

qint64 scalar(db::Connection& c, const QString& sql)
{
    auto rs = c.select(sql);
    return rs->next() ? rs->value(0).toLongLong() : -1;
}

// One transaction over both aliases: a numbered movement of several pages in each, the oldest
// ones deleted, and a counter in each file; all of it or nothing must be found after a crash.
void writeOneTransaction(SqliteSession& s)
{
    db::TransactionGuard guard(s, Aliases);
    const qint64 id = scalar(s, u"SELECT n FROM N_VENDAS.Saldo"_s) + 1;
    for (const QString& alias : Aliases) {
        s.execute(u"INSERT INTO %1.Movto (id, dados) VALUES (:id, randomblob(30000))"_s.arg(alias), {{u"id"_s, id}});
        s.execute(u"DELETE FROM %1.Movto WHERE id <= :velho"_s.arg(alias), {{u"velho"_s, id - 15}});
        s.execute(u"UPDATE %1.Saldo SET n = n + 1"_s.arg(alias));
    }
    guard.commit();
}

// Opens the tree as another station (playing back what the dead one left) and tells what is
// wrong with it; empty when both files are sound and agree.
QString checkTree(const QString& root, qint64* transactions = nullptr)
{
    try {
        SqliteSession s(treeOptions(root));
        for (const QString& alias : Aliases) {
            auto rs = s.select(u"PRAGMA %1.integrity_check"_s.arg(alias));
            const QString answer = rs->next() ? rs->value(0).toString() : QString();
            if (answer != u"ok"_s) {
                return u"%1 corrompido: %2"_s.arg(alias, answer);
            }
        }
        const qint64 vendas = scalar(s, u"SELECT n FROM N_VENDAS.Saldo"_s);
        const qint64 estoque = scalar(s, u"SELECT n FROM N_ESTOQUE.Saldo"_s);
        if (vendas != estoque) {
            return u"transação pela metade: saldo %1 em N_VENDAS, %2 em N_ESTOQUE"_s.arg(vendas).arg(estoque);
        }
        const QString ids = u"SELECT group_concat(id) FROM (SELECT id FROM %1.Movto ORDER BY id)"_s;
        auto idsOf = [&](const QString& alias) {
            auto rs = s.select(ids.arg(alias));
            return rs->next() ? rs->value(0).toString() : QString();
        };
        if (idsOf(u"N_VENDAS"_s) != idsOf(u"N_ESTOQUE"_s)) {
            return u"transação pela metade: movimentos diferentes nos dois arquivos"_s;
        }
        if (vendas > 0 && scalar(s, u"SELECT max(id) FROM N_VENDAS.Movto"_s) != vendas) {
            return u"transação pela metade: o último movimento não é o do saldo"_s;
        }
        if (transactions) {
            *transactions = vendas;
        }
    } catch (const DbError& e) {
        return u"a árvore não abre: "_s + e.message();
    }
    return {};
}

// The body of the writer that the test below kills: transactions without end.
TEST(SqliteCrashWriter, ChildProcess)
{
    const QString root = qEnvironmentVariable(WriterRootVariable);
    if (root.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    SqliteSession s(treeOptions(root, SqliteSession::DiskSync(qEnvironmentVariableIntValue(WriterSyncVariable))));
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        writeOneTransaction(s);
        std::printf("T\n");
        std::fflush(stdout);
    }
}

class SqliteCrash : public ::testing::TestWithParam<SqliteSession::DiskSync>
{
};

TEST_P(SqliteCrash, TwoAliasTransactionOfAKilledWriterIsWholeOrAbsent)
{
    testsupport::TempDir tree;
    prepareTree(tree.path());
    auto* random = QRandomGenerator::global();
    int hotJournals = 0;
    qint64 transactions = 0;
    for (int round = 1; round <= Rounds; ++round) {
        auto writerTemp = std::make_unique<QTemporaryDir>();
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(WriterRootVariable), tree.path());
        env.insert(QString::fromLatin1(WriterSyncVariable), QString::number(int(GetParam())));
        env.insert(u"TMPDIR"_s, writerTemp->path());
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SqliteCrashWriter.ChildProcess"_s});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray output;
        while (!output.contains("PRONTO\n") && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(30000);
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains("PRONTO\n")) << output.toStdString() << writer.readAllStandardError().toStdString();
        // A random point: after 0 to 3 commits, somewhere in the next transaction.
        const int commits = random->bounded(4);
        while (output.count("T\n") < commits && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(30000);
            output += writer.readAllStandardOutput();
        }
        QThread::usleep(random->bounded(0, 40000));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        const QByteArray errors = writer.readAllStandardError();
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "o escritor parou sozinho:\n" << errors.toStdString();
        ASSERT_FALSE(errors.contains("terminate called")) << "o escritor falhou:\n" << errors.toStdString();
        writerTemp.reset(); // the station's temporary folder goes with it

        for (const QString& alias : Aliases) {
            const QFileInfo journal(SqliteSession::aliasFilePath(tree.path(), alias) + u"-journal"_s);
            hotJournals += journal.exists() && journal.size() > 0 ? 1 : 0;
        }
        const QString problem = checkTree(tree.path(), &transactions);
        ASSERT_TRUE(problem.isEmpty()) << "rodada " << round << ": " << problem.toStdString();
    }
    std::printf("%d rodadas, %lld transações gravadas, %d diários deixados pelo escritor morto\n", Rounds,
                static_cast<long long>(transactions), hotJournals);
    EXPECT_GT(transactions, 0);
    // Every dead writer's main file was cleaned by the next station.
    SqliteSession last(treeOptions(tree.path()));
    const QStringList left = QDir(SqliteSession::sessionFolderPath(tree.path())).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QFileInfo(last.mainFilePath()).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Sincronizacao, SqliteCrash,
                         ::testing::Values(SqliteSession::DiskSync::Full, SqliteSession::DiskSync::Normal,
                                           SqliteSession::DiskSync::Off),
                         [](const ::testing::TestParamInfo<SqliteSession::DiskSync>& info) {
                             return info.param == SqliteSession::DiskSync::Full     ? std::string("Full")
                                    : info.param == SqliteSession::DiskSync::Normal ? std::string("Normal")
                                                                                    : std::string("Off");
                         });

} // namespace
