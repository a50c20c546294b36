#pragma once

#include "platform/db/Connection.h"

namespace db {

// Scope of a write that touches several rows or tables: everything done on the connection
// between construction and commit() lands together, or not at all.
//
// Contract:
// - The constructor begins a transaction, or joins the one already open on the connection
//   (transactions nest by count: only the outermost commit() commits).
// - commit() ends this guard's share; the outermost guard's commit() commits. A commit that
//   fails throws DbError and the guard counts as not committed.
// - The destructor rolls the whole transaction back when commit() was not reached (an
//   exception, an early return). A rollback never throws out of the destructor.
// - After a rollback (by the guard, or of a commit that failed and that the engine undid) the
//   connection's transaction listeners are told: every open Table on it drops a pending edit
//   or insert begun inside the transaction and reads its rows again, so no data set shows a row
//   that was never stored.
// - A row edited before the guard began and posted inside it (Firebird: a row lock of its own)
//   is stored with the guard's commit and undone with its rollback.
//
// Walk-through:
//     db::TransactionGuard guard(connection);
//     ... post rows, run statements ...
//     guard.commit();           // nothing is stored before this line
//
// Notes:
// - Show no dialog while a guard is alive: the rows it wrote stay locked for every other
//   station until it ends.
// - A rollback of a joined guard rolls back the outer transaction too (there are no partial
//   rollbacks); the outer guard's later commit() then throws BadState.
class TransactionGuard
{
public:
    explicit TransactionGuard(Connection& connection);
    // The same, for a write that touches only the named aliases (Connection::beginTransactionOn):
    // on the SQLite data tree, other stations keep writing to the other aliases meanwhile, and a
    // write to a single alias commits without a super-journal.
    TransactionGuard(Connection& connection, const QStringList& aliases);
    ~TransactionGuard();

    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit();
    // Rolls back now (the destructor then does nothing).
    void rollback();
    bool active() const { return m_active; }

private:
    Connection& m_connection;
    bool m_active = false;
};

} // namespace db
