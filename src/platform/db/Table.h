#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace db {

// One table of a Connection as a DataSet: the rows are read where they lie, a few at a time,
// and every write is a statement with bound values on the row's identity.
//
// Rows, order and identity:
// - The fields are the table's columns as the engine declares them (names as declared, types
//   and widths from Connection::tableColumns); fieldByName() matches without regard to case.
// - A row is named by its identity: the engine's row id (EngineTraits::rowIdExpression) where
//   there is one, else the primary key, else all the columns. The bookmark is that identity:
//   the row id itself (an integer QVariant), else the list of the identity's values.
// - The window keeps its rows packed as the engine gave them (PackedRows); the current row's
//   fields are converted to QVariants only when they are read.
// - The order is indexFieldNames(), else the primary key, always completed with the identity
//   so that two rows never tie; changing the order keeps the current row.
// - Filter, range and master link become the WHERE of every read, with bound values.
//
// Reading never loads the whole table. The data set keeps a window of rows around the current
// one; moving past its edge reads the next window with a keyset condition on the order columns
// ("rows after the current key, in order, at most n"), and the window grows while a walk goes on
// in one direction. findKey/findNearest/locate/lookupValue ask the engine for one row; the
// recordCount() is a COUNT(*) and recNo() counts the rows before the current key. So positioning
// costs the same on a small and on a large table, given an index on the searched columns.
// Every read is a statement read to its end: none stays open between two calls (an open SELECT
// would keep the other stations of a Sarvel data tree from committing). openReader() (the grid
// model's reader) reads keyset windows of its own the same way, apart from the table's window.
//
// A walk-through:
//     Table itens(conn, "Itens");
//     itens.setIndexFieldNames("Codigo do Item");
//     itens.open();                       // reads the first window; bof(), current = first row
//     if (itens.findKey({"000123"})) {    // one SELECT ... WHERE "Codigo do Item" = ? LIMIT 1
//         itens.edit();                   // re-reads the row and takes its record lock
//         itens.fieldByName("Referencia").setAsString("X-1");
//         itens.post();                   // UPDATE ... WHERE rowid = ?; lock released; row re-read
//     }
//     itens.next();                       // reads the rows after "000123" in key order
//
// Editing:
// - edit() takes the record lock through Connection::lockRow(): a row held by another session
//   raises DbError(RecordLocked) at once and the state stays Browse. post(), cancel(), close()
//   release the lock; remove() locks, deletes and releases. The UPDATE of a post and the DELETE
//   of a remove run through Connection::executeOnRow(), so that where the lock is a transaction
//   of the engine (Firebird) they run in it; the row as stored is read back the same way.
//   Since the row cannot change between edit() (which re-reads it under the lock) and post(),
//   no other station's update is lost.
// - After a rollback of the connection's transaction (TransactionListener) a pending edit or
//   insert begun inside that transaction is dropped (cancel()), and the rows are read again
//   (refresh()); an edit begun before the transaction keeps its values and its lock.
// - post() of a new row fills the key fields that have a generator (setGenerator) and are still
//   empty, stores the assigned columns (text cut to the column's width) and makes the stored
//   row current as the engine answers it (INSERT ... RETURNING), so that defaults and the
//   changes of BEFORE INSERT triggers show; under a filter, range or master link the row is read
//   again through them. A failed post (key violation, ...) leaves the Insert/Edit state and the
//   values in place.
// - A read-only table (setReadOnly) refuses append/insert/edit/remove with DbError(BadState).
//
// Ownership: the Connection must outlive the table; the table never closes it.
//
// Notes:
// - The window is a cache: rows changed by other sessions show after refresh(), edit() (which
//   re-reads the row) or when the window is read again.
// - NULL sorts before every value in the order, as both engines sort it, and apart from the
//   empty text: the table's statements go through Connection::selectNative()/executeNative(), so
//   the Sarvel session's blank rule (IS NULL matching '') does not touch them. Filters keep the
//   firm's blank semantics (FilterExpr writes them itself).
// - Opening takes the columns and key from the connection's catalogue cache (read once per
//   table per connection).
// - What an AFTER INSERT trigger changes in the new row shows once the row is read again
//   (refresh(), edit(), a later window).
// - Filters that name calculated or lookup fields cannot be run by the engine and raise
//   DbError(BadFilter) when the table reads.
class Table : public DataSet, private TransactionListener
{
public:
    Table(Connection& connection, QString tableName);
    ~Table() override;

    Connection& connection() const { return m_connection; }
    const QString& tableName() const { return m_tableName; }
    // Only while closed.
    void setTableName(const QString& tableName);
    QString name() const override;
    bool holdsCode(const Field& field) const override;
    QString storedTableName() const override { return m_tableName; }

    // On post of a new row, fills fieldName from the named generator when it has no value.
    void setGenerator(const QString& fieldName, const QString& generatorName);

    std::unique_ptr<RowReader> openReader() const override;

    // Rows read from the engine, and statements run, since the table was created (tests and the
    // benchmark use them to check that a move reads a window, not the table).
    qint64 rowsFetched() const { return m_rowsFetched; }
    qint64 statementsRun() const { return m_statementsRun; }

protected:
    QList<ColumnInfo> doOpen() override;
    void doClose() override;
    std::optional<Row> doFetchFirst() override;
    std::optional<Row> doFetchLast() override;
    std::optional<Row> doFetchNext(const Bookmark& from) override;
    std::optional<Row> doFetchPrior(const Bookmark& from) override;
    std::optional<Row> doFetchBookmark(const Bookmark& bookmark) override;
    std::optional<Row> doLocate(const QList<Field*>& fields, const QVariantList& values,
                                LocateOptions options) const override;
    std::optional<Row> doSeek(const QVariantList& values, bool nearest) override;
    qint64 doRecordCount() const override;
    qint64 doRecNo(const Bookmark& bookmark) const override;
    Bookmark doInsertRow(const QVariantList& values, const std::vector<bool>& assigned) override;
    void doUpdateRow(const Bookmark& bookmark, const QVariantList& values,
                     const std::vector<bool>& changed) override;
    void doDeleteRow(const Bookmark& bookmark) override;
    void doLockRow(const Bookmark& bookmark) override;
    void doUnlockRow(const Bookmark& bookmark) override;
    void doConstraintsChanged() override;
    QString doPrimaryIndexFieldNames() const override;
    void doEditStarted() override;

private:
    void transactionRolledBack() override;

    // A column of the SELECT list: its SQL, its position in a read row, whether it may be NULL.
    struct Column
    {
        QString sql;
        int position = 0;
        bool nullable = true;
    };
    // A row as read: the data set's row and, for a removed row only, the values of its order
    // columns (orderKey() takes them from the row otherwise).
    struct CachedRow
    {
        Row row;
        QVariantList key;
    };
    enum class Compare { Less, LessOrEqual, Equal, GreaterOrEqual, Greater };
    class Reader;
    class Statement;

    void buildOrder() const;
    QString selectHead(int limit) const;
    QString limitTail(int limit) const;
    QString orderBy(bool descending) const;
    // The WHERE of every read (filter, range, master link); empty when there is none.
    QString constraints(Statement& statement) const;
    QString keyCondition(Statement& statement, const std::vector<Column>& columns,
                         const QVariantList& values, Compare compare) const;
    QString identityCondition(Statement& statement, const Bookmark& bookmark) const;

    // Reads the rows of the row set that also meet condition, in order (or backwards), at most
    // limit of them (0: all).
    std::vector<CachedRow> read(Statement& statement, const QString& condition, bool descending,
                                int limit) const;
    std::unique_ptr<ResultSet> run(Statement& statement, const QString& condition, bool descending,
                                   int limit) const;
    // The current row of a result of the SELECT list (data columns, then the row id).
    Row readRow(const ResultSet& result) const;
    // The same row appended to rows (shared by the rows of one read), its values left packed.
    CachedRow packRow(const ResultSet& result, const std::shared_ptr<PackedRows>& rows) const;
    // The bookmark of the current row of a result; dataValue(column) answers a data column.
    template <typename DataValue>
    Bookmark identityOf(const ResultSet& result, DataValue dataValue) const;
    // The bookmark is the row id itself where the identity is the engine's row id; else the
    // list of the identity's values.
    bool bookmarkIsRowId() const;
    QVariantList identityValues(const Bookmark& bookmark) const;
    Bookmark bookmarkOf(const QVariantList& identity) const;
    // The values of the order columns of a row (kept in key, or taken from the row).
    QVariantList orderKey(const CachedRow& row) const;
    std::optional<Row> readOne(Statement& statement, const QString& condition) const;
    // The order key of a row: from the window, the row just removed, or read again.
    std::optional<QVariantList> keyOf(const Bookmark& bookmark) const;
    int windowIndex(const Bookmark& bookmark) const;
    void resetWindow(std::vector<CachedRow> rows, bool atStart, bool atEnd) const;
    std::optional<Row> fetchBeside(const Bookmark& from, bool forward);
    int nextWindowSize(bool forward);
    QVariant lockId(const Bookmark& bookmark) const;
    Bookmark remapped(const Bookmark& bookmark) const;
    QVariant toColumn(int column, const QVariant& value) const;

    Connection& m_connection;
    QString m_tableName;
    QList<ColumnInfo> m_columns;
    QStringList m_primaryKey;
    QString m_sqlTable;
    QString m_selectList;
    QString m_selectFrom;               // "SELECT <list> FROM <table>"
    QStringList m_quotedColumns;
    mutable QString m_orderAscending;   // " ORDER BY ...", built with m_order
    mutable QString m_orderDescending;
    int m_readWidth = 0;                // columns of a read row (data columns + row id)
    std::vector<Column> m_identity;
    mutable std::vector<Column> m_order;
    std::vector<int> m_identityIsData;  // identity column -> data column, -1 for the row id
    QList<std::pair<QString, QString>> m_generators;

    mutable std::deque<CachedRow> m_window;
    mutable bool m_windowAtStart = false;
    mutable bool m_windowAtEnd = false;
    mutable int m_windowHint = 0;
    int m_windowSize = 0;
    bool m_lastForward = true;
    std::optional<CachedRow> m_removed;
    std::optional<CachedRow> m_posted;  // the row the last insert or update answered, until post() takes it
    std::optional<Bookmark> m_postedGone; // the row the last update left outside the row set
    bool m_editInTransaction = false;   // the pending edit began inside the connection's transaction
    std::optional<std::pair<Bookmark, Bookmark>> m_rekeyed;

    mutable qint64 m_rowsFetched = 0;
    mutable qint64 m_statementsRun = 0;
};

} // namespace db
