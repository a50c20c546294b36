#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/PackedRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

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

// One open database connection (Sarvel's session over the alias files, or Quintor's Firebird
// database). Every statement takes named parameters, always bound, never pasted into the text.
//
// Transactions: outside beginTransaction()/commit() every statement commits on its own.
// A transaction nests by counting: only the outermost commit() commits; rollback() at any depth
// rolls the whole transaction back.
//
// Errors: every failure throws DbError with the engine's text, the SQL and the kind
// (KeyViolation for a duplicate key, RecordLocked for a row held by another session, ...).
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
    // session holds the row; a session holds its own locks again without error. Engines whose own
    // concurrency control does the job implement these as no-ops.
    virtual void lockRow(const QString& table, const QVariant& rowId) = 0;
    virtual void unlockRow(const QString& table, const QVariant& rowId) = 0;

    // Fills a key column from its generator before an insert, where the engine has generators
    // (Firebird); answers an invalid QVariant where it has none.
    virtual QVariant nextGeneratorValue(const QString& generator, int step = 1) = 0;
};

} // namespace db
