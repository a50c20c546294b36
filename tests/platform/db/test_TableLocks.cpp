// Record locks of Table's writes and the transaction guard, on both engines: a row in edit is
// held against the other stations until post/cancel/close, its write runs where the lock is,
// and a rollback leaves no data set showing what was never stored.

#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include "EngineFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using db::DataSetState;
using db::ErrorKind;
using dbtest::Engine;
using dbtest::EngineTest;

namespace {

class TableLockTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        createSchema();
        for (int i = 1; i <= 3; ++i) {
            addItem(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i), i, i * 1.5);
        }
        m_other = openSession();
    }

    void TearDown() override
    {
        m_other.reset();
        EngineTest::TearDown();
    }

    QString itens() const { return table(u"ITENS"_s); }

    std::unique_ptr<db::Table> openOn(db::Connection& connection, const QString& code)
    {
        auto t = std::make_unique<db::Table>(connection, itens());
        t->open();
        EXPECT_TRUE(t->findKey({code})) << code.toStdString();
        return t;
    }

    // What is stored, read by the other station.
    QString storedDescricao(const QString& code)
    {
        auto rs = m_other->select(u"SELECT Descricao FROM ITENS WHERE \"Codigo do Item\" = :p"_s, {{u"p"_s, code}});
        return rs->next() ? rs->value(0).toString() : u"<ausente>"_s;
    }

    bool storedExists(const QString& code) { return storedDescricao(code) != u"<ausente>"_s; }

    // Whether the other station can take the row now (it lets it go again at once).
    bool otherCanEdit(const QString& code)
    {
        auto t = openOn(*m_other, code);
        try {
            t->edit();
        } catch (const db::DbError& error) {
            EXPECT_EQ(int(error.kind()), int(ErrorKind::RecordLocked)) << error.message().toStdString();
            return false;
        }
        t->cancel();
        return true;
    }

    std::unique_ptr<db::Connection> m_other;
};

TEST_P(TableLockTest, SecondStationIsRefusedAtOnceWithARecordLockedMessage)
{
    auto mine = openOn(connection(), u"A0002"_s);
    auto theirs = openOn(*m_other, u"A0002"_s);
    mine->edit();
    try {
        theirs->edit();
        FAIL() << "edit of a held row went through";
    } catch (const db::DbError& error) {
        EXPECT_EQ(int(error.kind()), int(ErrorKind::RecordLocked));
        EXPECT_TRUE(error.message().startsWith(u"Registro bloqueado por outro usuário"_s)) << error.message().toStdString();
    }
    EXPECT_EQ(theirs->state(), DataSetState::Browse);
    EXPECT_DB_ERROR(theirs->remove(), ErrorKind::RecordLocked);
    EXPECT_TRUE(storedExists(u"A0002"_s));
    mine->cancel();
}

// Every way an edit ends lets the row go; a failed post keeps it (the edit goes on).
TEST_P(TableLockTest, LockIsReleasedOnEveryPath)
{
    struct Path
    {
        const char* name;
        std::function<void(db::Table&)> end;
        const char* stored;
    };
    const Path paths[] = {
        {"post", [](db::Table& t) { t.post(); }, "Mudado"},
        {"cancel", [](db::Table& t) { t.cancel(); }, "Item 2"},
        {"close", [](db::Table& t) { t.close(); }, "Item 2"},
        {"failed post, then cancel",
         [](db::Table& t) {
             const int id = t.beforePost.add([](db::DataSet&) {
                 throw db::DbError(ErrorKind::Other, u"Recusado"_s);
             });
             EXPECT_THROW(t.post(), db::DbError);
             EXPECT_EQ(t.state(), DataSetState::Edit);
             t.beforePost.remove(id);
             t.cancel();
         },
         "Item 2"},
        {"refresh posts", [](db::Table& t) { t.refresh(); }, "Mudado"},
        {"move posts", [](db::Table& t) { t.next(); }, "Mudado"},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        exec(u"UPDATE ITENS SET Descricao = 'Item 2' WHERE \"Codigo do Item\" = 'A0002'"_s);
        auto mine = openOn(connection(), u"A0002"_s);
        mine->edit();
        mine->fieldByName(u"Descricao"_s).setAsString(u"Mudado"_s);
        EXPECT_FALSE(otherCanEdit(u"A0002"_s)) << "held while editing";
        path.end(*mine);
        EXPECT_TRUE(otherCanEdit(u"A0002"_s)) << "released";
        EXPECT_EQ(storedDescricao(u"A0002"_s).toStdString(), path.stored);
    }

    // remove() locks, deletes and lets go.
    auto mine = openOn(connection(), u"A0003"_s);
    mine->remove();
    EXPECT_FALSE(storedExists(u"A0003"_s));
    EXPECT_TRUE(otherCanEdit(u"A0001"_s));
}

// Two stations doing edit -> +1 -> post on one row: the second waits for nothing and loses
// nothing; once the first posted, it edits the stored value.
TEST_P(TableLockTest, EditIncrementPostLosesNoUpdate)
{
    auto a = openOn(connection(), u"A0001"_s);
    auto b = openOn(*m_other, u"A0001"_s);
    auto increment = [](db::Table& t) {
        t.edit();
        t.fieldByName(u"Grupo"_s).setAsInteger(t.fieldByName(u"Grupo"_s).asInteger() + 1);
        t.post();
    };
    a->edit();
    a->fieldByName(u"Grupo"_s).setAsInteger(a->fieldByName(u"Grupo"_s).asInteger() + 1);
    EXPECT_DB_ERROR(increment(*b), ErrorKind::RecordLocked);
    EXPECT_EQ(b->state(), DataSetState::Browse);
    a->post();
    ASSERT_NO_DB_ERROR(increment(*b));
    EXPECT_EQ(b->fieldByName(u"Grupo"_s).asInteger(), 3);
    ASSERT_NO_DB_ERROR(increment(*a));
    EXPECT_EQ(a->fieldByName(u"Grupo"_s).asInteger(), 4) << "edit re-reads the row under the lock";
    EXPECT_EQ(scalar(u"SELECT Grupo FROM ITENS WHERE \"Codigo do Item\" = 'A0001'"_s).toInt(), 4);
}

TEST_P(TableLockTest, AGoneRowCannotBeEdited)
{
    auto mine = openOn(connection(), u"A0002"_s);
    m_other->execute(u"DELETE FROM ITENS WHERE \"Codigo do Item\" = 'A0002'"_s);
    try {
        mine->edit();
        mine->fieldByName(u"Descricao"_s).setAsString(u"X"_s);
        mine->post();
        FAIL() << "a deleted row was written";
    } catch (const db::DbError& error) {
        EXPECT_EQ(int(error.kind()), int(ErrorKind::NotFound)) << error.message().toStdString();
    }
    mine->cancel();
    EXPECT_FALSE(storedExists(u"A0002"_s));
}

// --- the transaction guard -----------------------------------------------------------------------

TEST_P(TableLockTest, GuardCommitsOnlyAtTheOutermostCommit)
{
    {
        db::TransactionGuard outer(connection());
        exec(u"UPDATE ITENS SET Descricao = 'Fora' WHERE \"Codigo do Item\" = 'A0001'"_s);
        {
            db::TransactionGuard inner(connection());
            exec(u"UPDATE ITENS SET Descricao = 'Dentro' WHERE \"Codigo do Item\" = 'A0002'"_s);
            inner.commit();
        }
        EXPECT_TRUE(connection().inTransaction());
        EXPECT_EQ(storedDescricao(u"A0002"_s), u"Item 2"_s) << "the inner commit stores nothing";
        outer.commit();
    }
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(storedDescricao(u"A0001"_s), u"Fora"_s);
    EXPECT_EQ(storedDescricao(u"A0002"_s), u"Dentro"_s);
}

TEST_P(TableLockTest, GuardLeftWithoutCommitRollsEverythingBack)
{
    try {
        db::TransactionGuard outer(connection());
        exec(u"UPDATE ITENS SET Descricao = 'Fora' WHERE \"Codigo do Item\" = 'A0001'"_s);
        {
            db::TransactionGuard inner(connection());
            exec(u"UPDATE ITENS SET Descricao = 'Dentro' WHERE \"Codigo do Item\" = 'A0002'"_s);
            throw std::runtime_error("falha no meio");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(storedDescricao(u"A0001"_s), u"Item 1"_s);
    EXPECT_EQ(storedDescricao(u"A0002"_s), u"Item 2"_s);
}

// After a rollback no data set shows a row that was never stored: an insert posted inside is
// gone from its table, an edit begun inside is dropped and its lock let go, while an edit the
// user began before the transaction keeps its values and its lock.
TEST_P(TableLockTest, RollbackDropsEditsBegunInsideAndRereads)
{
    auto before = openOn(connection(), u"A0003"_s);
    before->edit();
    before->fieldByName(u"Descricao"_s).setAsString(u"Antes"_s);

    auto appended = openOn(connection(), u"A0001"_s);
    auto edited = openOn(connection(), u"A0001"_s);
    {
        db::TransactionGuard guard(connection());
        appended->append();
        appended->fieldByName(u"Codigo do Item"_s).setAsString(u"A9999"_s);
        appended->fieldByName(u"Descricao"_s).setAsString(u"Nova"_s);
        appended->post();
        EXPECT_EQ(appended->fieldByName(u"Codigo do Item"_s).asString(), u"A9999"_s);
        edited->edit();
        edited->fieldByName(u"Descricao"_s).setAsString(u"Dentro"_s);
        appended->append();
        appended->fieldByName(u"Codigo do Item"_s).setAsString(u"A8888"_s);
        // the guard ends here without commit()
    }
    EXPECT_EQ(appended->state(), DataSetState::Browse);
    EXPECT_FALSE(appended->findKey({u"A9999"_s}));
    EXPECT_EQ(appended->recordCount(), 3);
    EXPECT_EQ(edited->state(), DataSetState::Browse);
    EXPECT_EQ(edited->fieldByName(u"Descricao"_s).asString(), u"Item 1"_s);
    EXPECT_TRUE(otherCanEdit(u"A0001"_s));

    EXPECT_EQ(before->state(), DataSetState::Edit);
    EXPECT_EQ(before->fieldByName(u"Descricao"_s).asString(), u"Antes"_s);
    EXPECT_FALSE(otherCanEdit(u"A0003"_s));
    before->post();
    EXPECT_EQ(storedDescricao(u"A0003"_s), u"Antes"_s);
    EXPECT_FALSE(storedExists(u"A9999"_s));
}

// A row put in edit before the guard began and posted inside it lands with the guard's commit
// and is undone by its rollback, and the table shows it as stored either way.
TEST_P(TableLockTest, RowEditedBeforeTheGuardFollowsTheGuard)
{
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        auto mine = openOn(connection(), u"A0002"_s);
        mine->edit();
        mine->fieldByName(u"Descricao"_s).setAsString(u"Guardado"_s);
        {
            db::TransactionGuard guard(connection());
            exec(u"UPDATE ITENS SET Descricao = 'Junto' WHERE \"Codigo do Item\" = 'A0001'"_s);
            mine->post();
            EXPECT_EQ(mine->state(), DataSetState::Browse);
            EXPECT_EQ(mine->fieldByName(u"Descricao"_s).asString(), u"Guardado"_s);
            EXPECT_EQ(storedDescricao(u"A0002"_s), u"Item 2"_s) << "nothing stored before the commit";
            if (commit) {
                guard.commit();
            }
        }
        EXPECT_EQ(storedDescricao(u"A0002"_s), commit ? u"Guardado"_s : u"Item 2"_s);
        EXPECT_EQ(storedDescricao(u"A0001"_s), commit ? u"Junto"_s : u"Item 1"_s);
        EXPECT_EQ(mine->fieldByName(u"Descricao"_s).asString(), commit ? u"Guardado"_s : u"Item 2"_s);
        EXPECT_TRUE(otherCanEdit(u"A0002"_s));
    }
}

// A row put in edit before the guard whose post fails inside it (a key another row has) stays in
// edit and held against the other stations after the guard is undone, and its cancel lets it go.
TEST_P(TableLockTest, RowEditedBeforeTheGuardStaysHeldWhenItsPostFails)
{
    auto mine = openOn(connection(), u"A0002"_s);
    mine->edit();
    mine->fieldByName(u"Codigo do Item"_s).setAsString(u"A0001"_s);
    {
        db::TransactionGuard guard(connection());
        EXPECT_DB_ERROR(mine->post(), ErrorKind::KeyViolation);
    }
    EXPECT_EQ(mine->state(), DataSetState::Edit);
    EXPECT_FALSE(otherCanEdit(u"A0002"_s));
    mine->cancel();
    EXPECT_TRUE(otherCanEdit(u"A0002"_s));
    EXPECT_EQ(storedDescricao(u"A0002"_s), u"Item 2"_s);
}

// A listener hears every rollback of the session, also through a connection that is a view of
// it (an alias connection of the SQLite session).
class Heard : public db::TransactionListener
{
public:
    void transactionRolledBack() override { ++count; }
    int count = 0;
};

TEST_P(TableLockTest, ListenersHearRollbacksOnly)
{
    Heard heard;
    connection().addTransactionListener(&heard);
    {
        db::TransactionGuard guard(connection());
        guard.commit();
    }
    EXPECT_EQ(heard.count, 0);
    {
        db::TransactionGuard guard(connection());
    }
    EXPECT_EQ(heard.count, 1);
    connection().beginTransaction();
    connection().rollback();
    EXPECT_EQ(heard.count, 2);
    connection().removeTransactionListener(&heard);
    {
        db::TransactionGuard guard(connection());
    }
    EXPECT_EQ(heard.count, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, TableLockTest, ::testing::Values(Engine::Sqlite, Engine::Firebird),
                         dbtest::engineName);

} // namespace
