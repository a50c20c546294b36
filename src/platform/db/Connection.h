#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/PackedRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace db {

// Named parameter values, keyed by the name without the colon (":pCodigo" -> "pCodigo").
// Names are matched without regard to case.
using Params = QVariantMap;

// What differs between the engines, as data. Table and Query build their SQL from it.
struct EngineTraits
{
    // Expression that names a row for the life of the session, selected beside the columns
    // ("rowid" on SQLite); empty when the engine has none and the primary key is used.
    QString rowIdExpression;
    // Row-value comparisons "(a, b) > (?, ?)" are understood.
    bool supportsRowValues = false;
    // How a statement is cut to its first n rows: "LIMIT" appended, or "FIRST n" after SELECT.
    bool limitAfterStatement = true;
    // An active SELECT keeps other connections from committing (SQLite's rollback journal): the
    // data sets then read their rows in batches and let the statement go after each.
    bool readersBlockWriters = false;
    // An index serves a prefix search only through "<expr> STARTING WITH :value": a LIKE whose
    // pattern is a bound parameter never uses one (Firebird). Elsewhere "<expr> LIKE :pattern"
    // with a pattern that does not start with a wildcard does (SQLite, case_sensitive_like).
    bool prefixSearchNeedsStartingWith = false;
};

// A forward-only result of a SELECT. Position is before the first row after creation.
// Notes:
// - value(i) is valid only after next() returned true.
// - Values are converted to the QVariant forms documented in FieldType.h.
class ResultSet
{
public:
    virtual ~ResultSet() = default;
    virtual const QList<ColumnInfo>& columns() const = 0;
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    // Appends columns [0, count) of the current row to rows; rows.value() then answers what
    // value() answers. An engine may keep the values raw (SQLite does) so that they are
    // converted only when read; by default they are stored as value() gives them.
    virtual void packRow(PackedRows& rows, int count) const
    {
        for (int i = 0; i < count; ++i) {
            rows.appendVariant(value(i));
        }
        rows.endRow();
    }
};

// Told when a connection's transaction was rolled back (rollback() at any depth, a commit that
// failed and was undone): what was written in it is gone, so open data sets re-read.
class TransactionListener
{
public:
    virtual ~TransactionListener() = default;
    virtual void transactionRolledBack() = 0;
};

// One open database connection (Sarvel's session over the alias files, or Quintor's Firebird
// database). Every statement takes named parameters, always bound, never pasted into the text.
//
// Transactions: outside beginTransaction()/commit() every statement commits on its own.
// A transaction nests by counting: only the outermost commit() commits; rollback() at any depth
// rolls the whole transaction back.
//
// Errors: every failure throws DbError with the engine's text, the SQL and the kind
// (KeyViolation for a duplicate key, RecordLocked for a row held by another session, ...).
//
// Listeners (TransactionListener): the open tables register themselves and are told after each
// rollback. A connection that is a view of another (a session seen through one alias) keeps
// its listeners with the connection whose transaction it shares. A listener must remove itself
// before it is destroyed; the connection must outlive its listeners.
class Connection
{
public:
    virtual ~Connection() = default;

    virtual const EngineTraits& traits() const = 0;

    virtual std::unique_ptr<ResultSet> select(const QString& sql, const Params& params = {}) = 0;
    // Runs a statement that returns no rows; answers the number of rows it changed.
    virtual qint64 execute(const QString& sql, const Params& params = {}) = 0;

    // Statements the data layer writes itself (Table): already in this engine's SQL, with named
    // parameters and qualifiedTableName() names, they run as written, without the rewriting that
    // select()/execute() apply to the programs' texts (SqliteSession's alias names and blank
    // rule). On an engine that rewrites nothing they are select()/execute().
    virtual std::unique_ptr<ResultSet> selectNative(const QString& sql, const Params& params = {})
    {
        return select(sql, params);
    }
    virtual qint64 executeNative(const QString& sql, const Params& params = {}) { return execute(sql, params); }

    virtual void beginTransaction() = 0;
    // A transaction that writes only in the named areas (SqliteSession's aliases): only their
    // files are held for writing. An engine without such areas begins an ordinary transaction.
    virtual void beginTransactionOn(const QStringList& aliases)
    {
        Q_UNUSED(aliases);
        beginTransaction();
    }
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Columns of a table in their declared order; throws NotFound for an unknown table.
    // Both engines keep the catalogue they read for the life of the connection and read it again
    // after this connection ran DDL (CREATE/ALTER/DROP); a table another connection changes
    // shows its new columns on a new connection.
    virtual QList<ColumnInfo> tableColumns(const QString& table) = 0;
    // Primary key columns (empty when the table has none).
    virtual QStringList primaryKey(const QString& table) = 0;
    virtual bool tableExists(const QString& table) = 0;

    // Quotes an identifier for this engine's SQL ("Numero da OF" -> "\"Numero da OF\"").
    virtual QString quoteIdentifier(const QString& name) const = 0;
    // The table name as it must appear in SQL ("N_VENDAS.\"FATURAC\"" for a Sarvel alias table).
    virtual QString qualifiedTableName(const QString& table) const = 0;

    // Record locks between sessions (stations). lockRow throws RecordLocked at once when another
    // session holds the row; a session holds its own locks again without error. rowId is what
    // names the row in the table: the engine's row id, else the primary key's value (a list for
    // a key of several columns), else the values of every column in order.
    // unlockRow releases the lock; a lock this session does not hold is ignored.
    virtual void lockRow(const QString& table, const QVariant& rowId) = 0;
    virtual void unlockRow(const QString& table, const QVariant& rowId) = 0;

    // The writes of a locked row (the UPDATE of a post, the DELETE of a remove) and the reading
    // of what they stored. Where a lock is a transaction of the engine (Firebird), they run in
    // the transaction that holds the row's lock, and unlockRow() then commits it (or, inside an
    // open beginTransaction(), hands it to that transaction: it commits or rolls back with it).
    // Where the lock lives beside the data (the SQLite lock registry) they are
    // executeNative()/selectNative().
    virtual qint64 executeOnRow(const QString& /*table*/, const QVariant& /*rowId*/, const QString& sql,
                                const Params& params = {})
    {
        return executeNative(sql, params);
    }
    virtual std::unique_ptr<ResultSet> selectOnRow(const QString& /*table*/, const QVariant& /*rowId*/,
                                                   const QString& sql, const Params& params = {})
    {
        return selectNative(sql, params);
    }

    // Fills a key column from its generator before an insert, where the engine has generators
    // (Firebird); answers an invalid QVariant where it has none.
    virtual QVariant nextGeneratorValue(const QString& generator, int step = 1) = 0;

    void addTransactionListener(TransactionListener* listener);
    void removeTransactionListener(TransactionListener* listener);
    // Tells every listener that the transaction was rolled back. The engines call it from
    // rollback(); TransactionGuard calls it when a failed commit was undone by the engine.
    void notifyRolledBack();

protected:
    // The connection whose transaction this one uses (itself, unless it is a view of another).
    virtual Connection& transactionOwner() { return *this; }

private:
    Connection& rootOwner();

    std::vector<TransactionListener*> m_listeners;
};

} // namespace db
