// Stations sharing one Sarvel data tree: readers that hold nothing between calls, writes that are
// stored when they say so, and a busy file told apart from a locked record.

#include "platform/db/DataSetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include "EngineFixture.h"
#include "SqliteStations.h"
#include "support/TempDir.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QProcess>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;
using db::ErrorKind;
using db::SqliteSession;

namespace {

// Another program on the same file, through the engine itself: holds a lock of the kind asked
// ("EXCLUSIVE": nobody reads; "IMMEDIATE": nobody writes) until released.
class FileHolder
{
public:
    // Opens the file directly through SQLite with no busy handler set, so BEGIN fails at once if
    // another connection holds a conflicting lock. held() reports whether the lock was taken.
    FileHolder(const QString& file, const char* lock)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        const int rc = sqlite3_exec(m_db, (QByteArray("BEGIN ") + lock).constData(), nullptr, nullptr, nullptr);
        m_held = rc == SQLITE_OK;
    }
    ~FileHolder()
    {
        // Rolls back before closing, so the lock ends without anything being written.
        release();
        sqlite3_close(m_db);
    }
    bool held() const { return m_held; }
    void release()
    {
        // m_held makes a second release, including the one in the destructor, do nothing.
        if (m_held) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            m_held = false;
        }
    }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

// The same, from another thread that lets go after a while (a station finishing its commit).
class BriefHolder
{
public:
    BriefHolder(const QString& file, const char* lock, int holdMs)
    {
        // The constructor waits for this flag, so when it returns the thread has already run its
        // BEGIN and the test's next step meets the lock. The thread uses the reference only up to
        // setting the flag, which happens before the constructor returns.
        std::atomic<bool> taken{false};
        m_thread = std::thread([&taken, file, lock, holdMs] {
            FileHolder holder(file, lock);
            taken = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        });
        while (!taken) {
            std::this_thread::yield();
        }
    }
    // Joining makes the end of the scope wait until the thread has slept out holdMs and its holder
    // has rolled back.
    ~BriefHolder() { m_thread.join(); }

private:
    std::thread m_thread;
};

db::SqliteSession::Options waits(const QString& root, int writeMs, int readMs)
{
    // The write wait comes from the shared station options and the read wait is set separately,
    // both in milliseconds.
    db::SqliteSession::Options o = stations::options(root, writeMs);
    o.readWaitMs = readMs;
    return o;
}

// Runs the call and returns the kind of the DbError it raised, copying the message when asked. If
// nothing is raised it records a test failure and returns Other. Other exception types pass
// through.
ErrorKind kindOf(const std::function<void()>& run, QString* message = nullptr)
{
    try {
        run();
    } catch (const db::DbError& e) {
        if (message) {
            *message = e.message();
        }
        return e.kind();
    }
    ADD_FAILURE() << "no DbError raised";
    return ErrorKind::Other;
}

class SqliteBusyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stations::createTree(m_dir.path());
        // Builds a fresh data tree for each test in the temporary directory, then the session most
        // tests use.
        m_session = std::make_unique<SqliteSession>(stations::options(m_dir.path(), -1));
    }

    // Path of an alias's database file, so FileHolder can lock it directly.
    QString file(const QString& alias) const { return SqliteSession::aliasFilePath(m_dir.path(), alias); }

    qint64 count(const QString& sql)
    {
        // A fresh session for each count reads what is stored in the files, not anything pending
        // in the sessions under test. -1 means the statement returned no row.
        SqliteSession probe(stations::options(m_dir.path(), -1));
        auto rs = probe.select(sql);
        return rs->next() ? rs->value(0).toLongLong() : -1;
    }

    // A write of another station that gives up at once when any reader holds the file.
    void impatientWrite(const QString& text)
    {
        // With zero write and read waits, any lock left on the file becomes a Busy DbError raised
        // from here, which the callers' ASSERT_NO_DB_ERROR reports.
        SqliteSession writer(waits(m_dir.path(), 0, 0));
        writer.execute(u"UPDATE \":N_VENDAS:ESTLOG\" SET Texto = :t WHERE Chave = 1"_s, {{u"t"_s, text}});
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<SqliteSession> m_session;
};

// ---------------------------------------------------------------------------------------------
// Item stored when post() returns; readers hold nothing

enum class OpenList { GridOverTable, QueryOnFirstRow, QueryHalfRead, GridOverQuery };

class PostWhileAListIsOpen : public SqliteBusyTest, public ::testing::WithParamInterface<OpenList>
{
};

TEST_P(PostWhileAListIsOpen, RowIsStoredWhenPostReturns)
{
    // Each parameter leaves this reader with a list open in a different way before the other
    // station posts.
    SqliteSession reader(stations::options(m_dir.path(), -1));
    db::Table table(reader, u":N_VENDAS:ESTLOG"_s);
    db::Query query(reader, u"SELECT * FROM \":N_VENDAS:ESTLOG\" ORDER BY Chave"_s);
    std::unique_ptr<db::DataSetModel> grid;
    switch (GetParam()) {
    case OpenList::GridOverTable:
        table.open();
        grid = std::make_unique<db::DataSetModel>(&table);
        // One fetch loads the grid's first window, more than 100 rows.
        grid->fetchMore(QModelIndex());
        ASSERT_GT(grid->rowCount(), 100);
        break;
    case OpenList::QueryOnFirstRow:
        query.open();
        break;
    case OpenList::QueryHalfRead:
        query.open();
        // 500 steps read well past the first batch of 128, so later batches have been read too.
        for (int i = 0; i < 500; ++i) {
            query.next();
        }
        break;
    case OpenList::GridOverQuery:
        query.open();
        grid = std::make_unique<db::DataSetModel>(&query);
        ASSERT_GT(grid->rowCount(), 50);
        break;
    }

    // The other station does not wait at all: any lock left by the list would fail its post.
    SqliteSession writer(waits(m_dir.path(), 0, 0));
    db::Table log(writer, u":N_VENDAS:ESTLOG"_s);
    log.open();
    log.append();
    log.fieldByName(u"Chave"_s).setValue(7000001);
    log.fieldByName(u"Estacao"_s).setValue(2);
    // The key read back after post and the count from a fresh session show that the row is in the
    // file as soon as post() returns.
    ASSERT_NO_DB_ERROR(log.post());
    EXPECT_EQ(log.fieldByName(u"Chave"_s).asLargeInt(), 7000001);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000001"_s), 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, PostWhileAListIsOpen,
                         ::testing::Values(OpenList::GridOverTable, OpenList::QueryOnFirstRow, OpenList::QueryHalfRead,
                                           OpenList::GridOverQuery),
                         [](const ::testing::TestParamInfo<OpenList>& info) {
                             switch (info.param) {
                             case OpenList::GridOverTable:
                                 return std::string("GridOverTable");
                             case OpenList::QueryOnFirstRow:
                                 return std::string("QueryOnFirstRow");
                             case OpenList::QueryHalfRead:
                                 return std::string("QueryHalfRead");
                             case OpenList::GridOverQuery:
                                 return std::string("GridOverQuery");
                             }
                             return std::string();
                         });

TEST_F(SqliteBusyTest, InsertReturningThatCannotCommitRaisesBusyAndStoresNothing)
{
    // A reader of the session's own level keeps its statement open on purpose.
    SqliteSession reader(stations::options(m_dir.path(), -1));
    auto open = reader.select(u"SELECT Chave FROM \":N_VENDAS:ESTLOG\""_s);
    // Stepping once leaves the result unfinished, so its read of the file lasts until open.reset()
    // below.
    ASSERT_TRUE(open->next());

    // 100 ms of write and read wait is too short for a reader that does not let go, so the insert
    // has to give up as Busy.
    SqliteSession writer(waits(m_dir.path(), 100, 100));
    QString message;
    EXPECT_EQ(kindOf(
                  [&] {
                      auto rs = writer.select(u"INSERT INTO \":N_VENDAS:ESTLOG\" (Chave, Estacao) VALUES (7000002, 2) "
                                              "RETURNING Chave"_s);
                      rs->next();
                  },
                  &message),
              ErrorKind::Busy);
    EXPECT_TRUE(message.contains(u"Aguarde"_s)) << message.toStdString();
    EXPECT_FALSE(writer.inTransaction());
    open.reset();
    // Counted from a fresh session after the reader is gone: nothing of the failed insert was
    // stored.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000002"_s), 0);

    // Once the reader is gone the same statement goes through, its row answered after the commit.
    auto rs = writer.select(u"INSERT INTO \":N_VENDAS:ESTLOG\" (Chave, Estacao) VALUES (7000002, 2) RETURNING Chave"_s);
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0).toLongLong(), 7000002);
    EXPECT_FALSE(rs->next());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000002"_s), 1);
}

TEST_F(SqliteBusyTest, QueryHoldsNoStatementBetweenBatches)
{
    // Each zero-wait write below passes only if the query holds nothing on the file between
    // batches.
    db::Query query(*m_session, u"SELECT Chave, Texto FROM \":N_VENDAS:ESTLOG\" ORDER BY Chave"_s);
    query.open();
    EXPECT_EQ(query.rowsFetched(), 128) << "the first batch, read in the opening's one run";
    ASSERT_NO_DB_ERROR(impatientWrite(u"aberta"_s));
    qint64 expected = 1;
    int rows = 0;
    for (; !query.eof(); query.next()) {
        EXPECT_EQ(query.fieldByName(u"Chave"_s).asLargeInt(), expected++);
        // Writing every 150 rows, a step that does not line up with the 128-row batches, makes the
        // writes fall at different points within batches.
        if (++rows % 150 == 0) {
            ASSERT_NO_DB_ERROR(impatientWrite(QString::number(rows)));
        }
    }
    EXPECT_EQ(rows, stations::ListRows);
    EXPECT_EQ(query.recordCount(), stations::ListRows);
    // first() and last() move over rows already read, and the final rowsFetched check shows that
    // no row was read twice.
    query.first();
    EXPECT_EQ(query.fieldByName(u"Chave"_s).asLargeInt(), 1);
    query.last();
    EXPECT_EQ(query.fieldByName(u"Chave"_s).asLargeInt(), stations::ListRows);
    EXPECT_EQ(query.rowsFetched(), stations::ListRows) << "every row is read once";
}

class GridOver : public SqliteBusyTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GridOver, ReadsInWindowsAndHoldsNothingBetweenThem)
{
    // Runs once over a Table and once over a Query, through their common DataSet base.
    const bool overTable = GetParam();
    db::Table table(*m_session, u":N_VENDAS:ESTLOG"_s);
    db::Query query(*m_session, u"SELECT * FROM \":N_VENDAS:ESTLOG\" ORDER BY Chave"_s);
    db::DataSet& dataSet = overTable ? static_cast<db::DataSet&>(table) : static_cast<db::DataSet&>(query);
    dataSet.open();
    db::DataSetModel grid;
    // The tester checks the model contract on every change and stops the test at the first breach.
    // It is attached before setDataSet, so it also sees the model take its data set.
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.setDataSet(&dataSet);
    int fetches = 0;
    // Each window is read and then released. A zero-wait write after every fetch shows that
    // nothing stays locked in between.
    while (grid.canFetchMore(QModelIndex())) {
        grid.fetchMore(QModelIndex());
        ASSERT_NO_DB_ERROR(impatientWrite(QString::number(++fetches)));
    }
    ASSERT_EQ(grid.rowCount(), stations::ListRows);
    for (int row = 0; row < grid.rowCount(); ++row) {
        // Keys run from 1 to ListRows in grid order, each one more than its row number.
        ASSERT_EQ(grid.index(row, 0).data(Qt::EditRole).toLongLong(), row + 1);
    }
    // The grid and the data set still move together.
    ASSERT_TRUE(grid.setCurrentRow(700));
    EXPECT_EQ(dataSet.fieldByName(u"Chave"_s).asLargeInt(), 701);
    ASSERT_NO_DB_ERROR(impatientWrite(u"fim"_s));
}

INSTANTIATE_TEST_SUITE_P(DataSets, GridOver, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Table" : "Query");
});

// ---------------------------------------------------------------------------------------------
// Busy is its own kind

TEST_F(SqliteBusyTest, BusyFileIsBusyNotRecordLocked)
{
    // A zero-wait session and an exclusive lock on the N_VENDAS file, taken directly through
    // SQLite. Every operation in the table below touches that file, opening a session included.
    // Each has to fail as Busy with the message text checked below, not as a record lock.
    SqliteSession impatient(waits(m_dir.path(), 0, 0));
    db::Table log(impatient, u":N_VENDAS:ESTLOG"_s);
    FileHolder holder(file(u"N_VENDAS"_s), "EXCLUSIVE");
    ASSERT_TRUE(holder.held());

    const struct
    {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"select", [&] { impatient.select(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\""_s); }},
        {"insert", [&] { impatient.execute(u"INSERT INTO \":N_VENDAS:ESTLOG\" (Chave) VALUES (7000003)"_s); }},
        {"begin", [&] { impatient.beginTransaction(); }},
        {"table open", [&] { log.open(); }},
        {"session open", [&] { SqliteSession another(waits(m_dir.path(), 0, 0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        EXPECT_EQ(kindOf(c.run, &message), ErrorKind::Busy);
        EXPECT_TRUE(message.contains(u"outra estação"_s) && message.contains(u"Aguarde"_s)) << message.toStdString();
    }
    // The refused begin left no transaction behind.
    EXPECT_FALSE(impatient.inTransaction());
    // Files of other aliases are not held.
    EXPECT_EQ(impatient.execute(u"UPDATE \":N_CADASTRO:CONTADOR\" SET Valor = 5 WHERE Codigo = 1"_s), 1);
    holder.release();
    // Checked from a fresh session after the release: the refused insert stored nothing.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000003"_s), 0);
}

TEST_F(SqliteBusyTest, ReadsAndSessionOpeningWaitForAShortCommit)
{
    {
        // A 300 ms exclusive hold blocks reading. The select waits it out instead of failing,
        // which needs the read wait from stations::options to outlast the hold.
        BriefHolder holder(file(u"N_VENDAS"_s), "EXCLUSIVE", 300);
        EXPECT_EQ(m_session->select(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\""_s)->next(), true);
    }
    {
        BriefHolder holder(file(u"N_VENDAS"_s), "EXCLUSIVE", 300);
        std::unique_ptr<SqliteSession> another;
        // Opening a session and a table also touch the file, and they wait the same way.
        ASSERT_NO_DB_ERROR(another = std::make_unique<SqliteSession>(stations::options(m_dir.path(), -1)));
        db::Table log(*another, u":N_VENDAS:ESTLOG"_s);
        ASSERT_NO_DB_ERROR(log.open());
        EXPECT_EQ(log.fieldByName(u"Chave"_s).asLargeInt(), 1);
    }
}

TEST_F(SqliteBusyTest, WriteWaitsAsLongAsTheSettingSays)
{
    {
        // Another station writing for a moment: the write waits and goes through.
        BriefHolder holder(file(u"N_VENDAS"_s), "IMMEDIATE", 300);
        // IMMEDIATE blocks only other writers. This insert waits for the 300 ms hold to end and is
        // then stored.
        ASSERT_NO_DB_ERROR(m_session->execute(u"INSERT INTO \":N_VENDAS:ESTLOG\" (Chave) VALUES (7000004)"_s));
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000004"_s), 1);

    // With no wait allowed it fails at once, as Busy, and stores nothing.
    SqliteSession impatient(waits(m_dir.path(), 0, SqliteSession::DefaultReadWaitMs));
    FileHolder holder(file(u"N_VENDAS"_s), "IMMEDIATE");
    EXPECT_EQ(kindOf([&] { impatient.execute(u"INSERT INTO \":N_VENDAS:ESTLOG\" (Chave) VALUES (7000005)"_s); }),
              ErrorKind::Busy);
    // Reading is not held back by a writer that has not reached its commit.
    EXPECT_TRUE(impatient.select(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\""_s)->next());
    holder.release();
    // Nothing of the refused insert reached the file.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000005"_s), 0);
}

TEST_F(SqliteBusyTest, BusyCommitLeavesTheTransactionOpenForARetry)
{
    // Each pass inserts one row into each of two alias files inside one guarded transaction while
    // another session keeps a read open on N_VENDAS, so the commit is refused as Busy.
    SqliteSession station(waits(m_dir.path(), 100, 100));
    const db::Params key{{u"c"_s, 8000001}, {u"e"_s, 3}};
    // The retried pass runs first and deletes its rows afterwards, so the abandoned pass can
    // insert the same keys and expect none of them to be stored.
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retried" : "abandoned");
        SqliteSession reader(stations::options(m_dir.path(), -1));
        auto open = reader.select(u"SELECT Chave FROM \":N_VENDAS:ESTLOG\""_s);
        ASSERT_TRUE(open->next());
        {
            db::TransactionGuard guard(station);
            station.execute(u"INSERT INTO \":N_VENDAS:PARA\" (Chave, Estacao) VALUES (:c, :e)"_s, key);
            station.execute(u"INSERT INTO \":N_CADASTRO:PARB\" (Chave, Estacao) VALUES (:c, :e)"_s, key);
            QString message;
            EXPECT_EQ(kindOf([&] { guard.commit(); }, &message), ErrorKind::Busy);
            EXPECT_TRUE(message.contains(u"não foi confirmada"_s)) << message.toStdString();
            // A refused commit keeps both the transaction and the guard alive, so the caller can
            // either retry or give up.
            EXPECT_TRUE(station.inTransaction());
            EXPECT_TRUE(guard.active());
            // Releasing the reader is what lets the retried commit through.
            open.reset();
            if (retry) {
                ASSERT_NO_DB_ERROR(guard.commit());
            }
        }
        // Leaving the block ended the transaction either way. In the abandoned pass neither insert
        // is stored, so the two files stay consistent.
        EXPECT_FALSE(station.inTransaction());
        const qint64 expected = retry ? 1 : 0;
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:PARA\" WHERE Chave = 8000001"_s), expected);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_CADASTRO:PARB\" WHERE Chave = 8000001"_s), expected);
        if (retry) {
            station.execute(u"DELETE FROM \":N_VENDAS:PARA\""_s);
            station.execute(u"DELETE FROM \":N_CADASTRO:PARB\""_s);
        }
    }
}

TEST_F(SqliteBusyTest, CancelOfANewRowDoesNotThrowWhenTheReReadMeetsABusyFile)
{
    // A new row is posted while its file is held exclusively, then cancelled. cancel must not
    // raise even though its re-read meets the busy file.
    SqliteSession impatient(waits(m_dir.path(), 0, 0));
    db::Table log(impatient, u":N_VENDAS:ESTLOG"_s);
    log.open();
    log.next();
    log.insert();
    log.fieldByName(u"Chave"_s).setValue(7000006);
    {
        FileHolder holder(file(u"N_VENDAS"_s), "EXCLUSIVE");
        ASSERT_TRUE(holder.held());
        // As in a handler that cancels after a failed post: a second error would hide the first.
        EXPECT_EQ(kindOf([&] { log.post(); }), ErrorKind::Busy);
        ASSERT_NO_DB_ERROR(log.cancel());
        EXPECT_EQ(log.state(), db::DataSetState::Browse);
    }
    // Once the hold is gone the table reads again from key 1, and the cancelled row was never
    // stored.
    log.first();
    EXPECT_EQ(log.fieldByName(u"Chave"_s).asLargeInt(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM \":N_VENDAS:ESTLOG\" WHERE Chave = 7000006"_s), 0);
}

// ---------------------------------------------------------------------------------------------
// Several stations, each a process

constexpr const char* StationVariable = "TOLM_TEST_SQLITE_STATION";

// Not a test of its own: the body of the station processes of the test below, which runs this
// test binary again with only this case selected.
TEST(SqliteStationChild, Run)
{
    // The plan comes from the environment. Normal runs leave it empty, so this case skips.
    const QString plan = qEnvironmentVariable(StationVariable);
    if (plan.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    // The station has to return 0, which the parent then also sees as the process exit code.
    EXPECT_EQ(stations::runStation(stations::Plan::decode(plan)), 0);
}

TEST(SqliteStations, EveryPostedRowIsStoredAndNoUpdateIsLost)
{
    testsupport::TempDir dir;
    stations::createTree(dir.path());
    // Seven stations, numbered from 1: two readers, two appenders, two editors and one that writes
    // pairs.
    const QStringList roles{u"read"_s, u"read"_s, u"append"_s, u"append"_s, u"edit"_s, u"edit"_s, u"pair"_s};
    std::vector<std::unique_ptr<QProcess>> children;
    QStringList reports;
    for (int i = 0; i < roles.size(); ++i) {
        stations::Plan plan;
        plan.root = dir.path();
        plan.role = roles[i];
        plan.station = i + 1;
        plan.seconds = 4;
        plan.paceMs = 2; // a little room between writes: the test is about what is stored, not speed
        plan.report = dir.file(u"estacao-%1.txt"_s.arg(i + 1));
        reports.append(plan.report);
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each child gets its plan through the environment and runs this same binary filtered to
        // the station case, writing its own report file.
        env.insert(QString::fromLatin1(StationVariable), plan.encode());
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SqliteStationChild.Run"_s});
        // Waits up to 10 s for each start and then up to 120 s for each finish, for a run of 4 s.
        ASSERT_TRUE(child->waitForStarted(10000));
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(120000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
    }

    // collect reads the report files and the data tree. The printed totals are only for
    // information.
    const stations::Outcome outcome = stations::collect(dir.path(), reports);
    std::printf("appends %lld, edits %lld, pairs %lld, scrolls %lld, failures %lld\n",
                qlonglong(outcome.writes.value(u"append"_s)), qlonglong(outcome.writes.value(u"edit"_s)),
                qlonglong(outcome.writes.value(u"pair"_s)), qlonglong(outcome.reads),
                qlonglong(std::accumulate(outcome.failures.cbegin(), outcome.failures.cend(), qint64(0))));
    EXPECT_EQ(outcome.unfinished, 0);
    EXPECT_GT(outcome.reads, 0);
    EXPECT_GT(outcome.writes.value(u"append"_s), 0);
    EXPECT_GT(outcome.writes.value(u"edit"_s), 0);
    EXPECT_GT(outcome.writes.value(u"pair"_s), 0);
    // Appends are checked both ways: each reported row is in the file, and each row in the file
    // was reported. Pairs are checked the same way and also have to be whole.
    EXPECT_EQ(outcome.appendsMissing, 0) << "a row whose post() returned is not in the file";
    EXPECT_EQ(outcome.appendsUnreported, 0) << "a row is in the file although its post() failed";
    // The counters have to add up to the number of edits reported as stored, so each of those
    // edits added exactly one.
    EXPECT_EQ(outcome.counterSum, outcome.writes.value(u"edit"_s)) << "an increment was lost";
    EXPECT_EQ(outcome.pairsMissing, 0);
    EXPECT_EQ(outcome.pairsHalf, 0);
    EXPECT_EQ(outcome.pairsUnreported, 0);
    // A station that only reads never fails, and writes fail only as "busy" or "record locked".
    for (auto it = outcome.failures.cbegin(); it != outcome.failures.cend(); ++it) {
        // Failure keys start with the role and end with the error kind, which is how these prefix
        // and suffix checks read them.
        EXPECT_FALSE(it.key().startsWith(u"read "_s)) << it.key().toStdString();
        EXPECT_TRUE(it.key().endsWith(u" Busy"_s) || it.key().endsWith(u" RecordLocked"_s))
            << it.key().toStdString() << ": " << outcome.failureTexts.join(u'\n').toStdString();
    }
}

} // namespace
