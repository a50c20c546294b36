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

#include <ibase.h>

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
    limbo.reset();
    // A transaction prepared alone (one database) has no row there: the engine's own list.
    EXPECT_TRUE(next->transactionsInLimbo().isEmpty()) << "a transaction left prepared";
}

std::string pointName(const ::testing::TestParamInfo<std::tuple<bool, const char*>>& info)
{
    return std::string(std::get<0>(info.param) ? "Server" : "Embedded") + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Points, FbCommitKill,
                         ::testing::Combine(::testing::Bool(), ::testing::Values("before", "after")), pointName);

// A transaction left in limbo: prepared (the first phase of a two-phase commit) by a program that
// died before it committed, as earlier versions of the program could leave one. Run only as a
// child of the test below: it changes row 7 of CABECALHO, prepares and waits to be killed.
TEST(FbLimboChild, PreparesAndStops)
{
    const QByteArray target = qgetenv("TOLM_TEST_LIMBO_TARGET");
    if (target.isEmpty()) {
        GTEST_SKIP() << "helper of FbLimbo";
    }
    QByteArray dpb;
    auto add = [&dpb](char item, const QByteArray& value) {
        dpb.append(item);
        dpb.append(char(value.size()));
        dpb.append(value);
    };
    dpb.append(char(isc_dpb_version1));
    add(isc_dpb_user_name, testsupport::fbUser().toUtf8());
    add(isc_dpb_password, testsupport::fbPassword().toUtf8());
    ISC_STATUS_ARRAY status = {};
    isc_db_handle db = 0;
    isc_attach_database(status, 0, target.constData(), &db, short(dpb.size()), dpb.constData());
    ASSERT_FALSE(status[0] == 1 && status[1] > 0) << "attach";
    isc_tr_handle tr = 0;
    isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
    ASSERT_FALSE(status[0] == 1 && status[1] > 0) << "start";
    isc_dsql_execute_immediate(status, &db, &tr, 0, "UPDATE CABECALHO SET TOTAL = 169.82 WHERE NUMERO = 7", 3, nullptr);
    ASSERT_FALSE(status[0] == 1 && status[1] > 0) << "update";
    isc_prepare_transaction(status, &tr);
    ASSERT_FALSE(status[0] == 1 && status[1] > 0) << "prepare";
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        QThread::sleep(1);
    }
}

class FbLimbo : public ::testing::TestWithParam<bool>
{
};

// A database without one lists none. With one: it is listed once; rolled back, the row is as
// before the prepare and can be written; a second rollback of the same number (another station
// came first) is refused and changes nothing.
TEST_P(FbLimbo, ListsAndRollsBackWhatADeadProgramLeftPrepared)
{
    if (!qEnvironmentVariable("TOLM_TEST_LIMBO_TARGET").isEmpty()) {
        GTEST_SKIP();
    }
    const bool server = GetParam();
    if (server && testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::FbTestDatabase database(server ? testsupport::fbServer() : QString());
    {
        auto setup = database.connect();
        setup->execute(u"CREATE TABLE CABECALHO (NUMERO INTEGER NOT NULL PRIMARY KEY, TOTAL DOUBLE PRECISION)"_s);
        setup->execute(u"INSERT INTO CABECALHO (NUMERO, TOTAL) VALUES (7, 219.98)"_s);
        EXPECT_TRUE(setup->transactionsInLimbo().isEmpty());
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TOLM_TEST_LIMBO_TARGET"_s,
                       server ? testsupport::fbServer() + u":"_s + database.path() : database.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=FbLimboChild.*"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("PRONTO\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(60000);
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("PRONTO\n")) << output.toStdString() << child.readAllStandardError().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    auto next = database.connect();
    QList<qint64> inLimbo;
    // The server sees the dead program's connection go a moment later.
    for (int attempt = 0; attempt < 300 && inLimbo.isEmpty(); ++attempt) {
        inLimbo = next->transactionsInLimbo();
        if (inLimbo.isEmpty()) {
            QThread::msleep(100);
        }
    }
    ASSERT_EQ(inLimbo.size(), 1);
    EXPECT_THROW(next->select(u"SELECT TOTAL FROM CABECALHO WHERE NUMERO = 7"_s)->next(), db::DbError);
    {
        // Another database of the same engine has none of it in its list.
        testsupport::FbTestDatabase another(server ? testsupport::fbServer() : QString());
        EXPECT_TRUE(another.connect()->transactionsInLimbo().isEmpty());
    }

    auto other = database.connect();
    EXPECT_NO_THROW(other->rollBackTransactionInLimbo(inLimbo.first()));
    EXPECT_THROW(next->rollBackTransactionInLimbo(inLimbo.first()), db::DbError);
    EXPECT_TRUE(next->transactionsInLimbo().isEmpty());
    auto rows = other->select(u"SELECT TOTAL FROM CABECALHO WHERE NUMERO = 7"_s);
    ASSERT_TRUE(rows->next());
    EXPECT_DOUBLE_EQ(rows->value(0).toDouble(), 219.98);
    rows.reset();
    EXPECT_EQ(other->execute(u"UPDATE CABECALHO SET TOTAL = 100 WHERE NUMERO = 7"_s), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, FbLimbo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Server" : "Embedded"); });

} // namespace
