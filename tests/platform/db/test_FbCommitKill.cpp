// A program killed in the middle of a commit, on the embedded engine and on the server: a row put
// in edit before a TransactionGuard and posted inside it, with another row written by the guard,
// and the program dies just before (or just after) the guard's commit. Whoever looks next (the
// next start, another station) reads both rows, as they were or as written, both alike, and can
// edit them; nothing is left prepared and undecided.

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include "FbTestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const char* const PathVariable = "TOLM_TEST_KILL_COMMIT_DB";
const char* const PointVariable = "TOLM_TEST_KILL_COMMIT_POINT";

db::FbConnection::Settings settingsOf(const QString& path, bool server)
{
    db::FbConnection::Settings s;
    s.database = path;
    s.user = testsupport::fbUser();
    s.password = testsupport::fbPassword();
    s.server = server ? testsupport::fbServer() : QString();
    return s;
}

// The program that dies: run only as a child of the test below.
TEST(FbCommitKillChild, EditsPostsAndStopsInTheCommit)
{
    const QString path = qEnvironmentVariable(PathVariable);
    const QString point = qEnvironmentVariable(PointVariable);
    if (path.isEmpty() || point.isEmpty()) {
        GTEST_SKIP() << "helper of FbCommitKill";
    }
    db::FbConnection connection(settingsOf(path, !testsupport::fbServer().isEmpty() && point.endsWith(u":server"_s)));
    const auto stopAt = point.startsWith(u"before"_s) ? db::FbConnection::CommitPoint::Before
                                                      : db::FbConnection::CommitPoint::After;
    db::FbConnection::setCommitHook([stopAt](db::FbConnection::CommitPoint at) {
        if (at != stopAt) {
            return;
        }
        std::printf("PRONTO\n");
        std::fflush(stdout);
        for (;;) {
            QThread::sleep(1);
        }
    });
    db::Table header(connection, u"CABECALHO"_s);
    header.open();
    ASSERT_TRUE(header.locate(u"NUMERO"_s, 7));
    header.edit();
    header.fieldByName(u"TOTAL"_s).setAsFloat(169.82);
    db::TransactionGuard guard(connection);
    connection.execute(u"UPDATE LINHA SET VALOR = 39.90 WHERE NUMERO = 7 AND ITEM = 2"_s);
    header.post();
    guard.commit();
    FAIL() << "the hook did not stop the program";
}

class FbCommitKill : public ::testing::TestWithParam<std::tuple<bool, const char*>>
{
protected:
    bool server() const { return std::get<0>(GetParam()); }
    QString point() const { return QString::fromLatin1(std::get<1>(GetParam())); }
};

TEST_P(FbCommitKill, NextLookSeesTheOperationWholeOrAbsent)
{
    if (!qEnvironmentVariable(PathVariable).isEmpty()) {
        GTEST_SKIP();
    }
    if (server() && testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::FbTestDatabase database(server() ? testsupport::fbServer() : QString());
    {
        auto setup = database.connect();
        setup->execute(u"CREATE TABLE CABECALHO (NUMERO INTEGER NOT NULL PRIMARY KEY, TOTAL DOUBLE PRECISION)"_s);
        setup->execute(u"CREATE TABLE LINHA (NUMERO INTEGER NOT NULL, ITEM INTEGER NOT NULL, VALOR DOUBLE PRECISION, "
                       "PRIMARY KEY (NUMERO, ITEM))"_s);
        setup->execute(u"INSERT INTO CABECALHO (NUMERO, TOTAL) VALUES (7, 219.98)"_s);
        setup->execute(u"INSERT INTO LINHA (NUMERO, ITEM, VALOR) VALUES (7, 1, 129.92)"_s);
        setup->execute(u"INSERT INTO LINHA (NUMERO, ITEM, VALOR) VALUES (7, 2, 90.06)"_s);
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PathVariable), database.path());
    environment.insert(QString::fromLatin1(PointVariable), point() + (server() ? u":server"_s : u":embedded"_s));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=FbCommitKillChild.*"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("PRONTO\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(60000);
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("PRONTO\n")) << output.toStdString() << child.readAllStandardError().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    // The next look: a fresh attachment (the next start; another station on the server, once the
    // server has seen the dead program's connection go).
    std::unique_ptr<db::FbConnection> next;
    QString lastError;
    bool read = false;
    double total = 0;
    double line = 0;
    for (int attempt = 0; attempt < 300 && !read; ++attempt) {
        try {
            if (!next) {
                next = database.connect();
            }
            next->beginTransaction();
            auto h = next->select(u"SELECT TOTAL FROM CABECALHO WHERE NUMERO = 7 WITH LOCK"_s);
            ASSERT_TRUE(h->next());
            total = h->value(0).toDouble();
            h.reset();
            auto l = next->select(u"SELECT VALOR FROM LINHA WHERE NUMERO = 7 AND ITEM = 2 WITH LOCK"_s);
            ASSERT_TRUE(l->next());
            line = l->value(0).toDouble();
            l.reset();
            next->rollback();
            read = true;
        } catch (const db::DbError& error) {
            lastError = error.message();
            if (next) {
                next->rollback();
            }
            QThread::msleep(100);
        }
    }
    ASSERT_TRUE(read) << lastError.toStdString();
    if (point() == u"before"_s) {
        EXPECT_DOUBLE_EQ(total, 219.98);
        EXPECT_DOUBLE_EQ(line, 90.06);
    } else {
        EXPECT_DOUBLE_EQ(total, 169.82);
        EXPECT_DOUBLE_EQ(line, 39.90);
    }
    auto limbo = next->select(u"SELECT COUNT(*) FROM RDB$TRANSACTIONS"_s);
    ASSERT_TRUE(limbo->next());
    EXPECT_EQ(limbo->value(0).toInt(), 0) << "a transaction left prepared";
}

std::string pointName(const ::testing::TestParamInfo<std::tuple<bool, const char*>>& info)
{
    return std::string(std::get<0>(info.param) ? "Server" : "Embedded") + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Points, FbCommitKill,
                         ::testing::Combine(::testing::Bool(), ::testing::Values("before", "after")), pointName);

} // namespace
