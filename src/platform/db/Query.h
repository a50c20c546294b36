#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {

// A read-only data set over one SQL statement with named parameters (":pCodigo").
//
// Parameters: setSql() reads the names from the text; each starts null. setParam() or
// paramByName() give the values, which are always bound, never pasted into the text; a name the
// text does not have raises DbError(Other) and changes nothing.
//
// Rows: open() runs the statement and reads only what is asked for; the rows read are kept, so
// that prior(), last(), bookmarks and locate() work in both directions over the statement's
// order. last() reads the rest of the result; recordCount() asks the engine to count the rows
// of the statement (SELECT COUNT(*) over it, once per opening) while not all of them are read
// and no filter, range or master link is in force, and otherwise counts the rows read.
// Where an open statement would keep other stations from writing (EngineTraits::
// readersBlockWriters: the Sarvel session), no statement stays open between calls: open() reads
// the first batch (128 rows, a grid's first screenful) and lets the statement go; further rows
// are read in batches (256 rows, growing to 4096), each by running the statement again, stepping
// over the rows already kept and reading the batch; last() reads the rest in one go. A statement that does not
// start with SELECT is never run twice: open() reads all its rows. Elsewhere the statement
// stays open and rows are read one by one as they are needed. Filter, range and master link
// are applied to the rows as they are read (the SQL text is left as written). The fields carry
// the type and the declared length of each result column (Field::size(), Field::dataType()).
//
// execSql() runs a statement without rows (INSERT, UPDATE, DELETE, DDL) and answers the rows
// it changed; it does not open the data set.
//
// Walk-through:
//     Query q(conn, "select * from Itens where Referencia = :pRef");
//     q.setParam("pRef", "O'Brien");     // bound: the quote is part of the value
//     q.open();                          // first row current; nothing else is read yet
//     while (!q.eof()) { ...; q.next(); }
//
// Errors: an engine failure raises DbError with the engine's text and the SQL; append/insert/
// edit/remove raise DbError(BadState) (the data set is read-only).
//
// Notes:
// - setSql() closes the query and forgets the parameter values of names that are gone.
// - The Connection must outlive the query.
// - Batched reading assumes the statement answers its rows in the same order each time it runs
//   (give it an ORDER BY on a unique key where that matters): rows that another station adds
//   or removes between two batches may make a row show twice or not at all until the query is
//   opened again.
class Query : public DataSet
{
public:
    explicit Query(Connection& connection, QString sql = {});
    ~Query() override;

    Connection& connection() const { return m_connection; }
    const QString& sql() const { return m_sql; }
    void setSql(const QString& sql);

    // Parameter names in their first spelling in the text, in order of first use.
    QStringList paramNames() const { return m_paramNames; }
    void setParam(const QString& name, const QVariant& value);
    // The value slot of a parameter, to read or assign.
    QVariant& paramByName(const QString& name);
    QVariant param(const QString& name) const;
    const Params& params() const { return m_params; }

    qint64 execSql();

    std::unique_ptr<RowReader> openReader() const override;

    // Rows read from the engine since the query was created.
    qint64 rowsFetched() const { return m_rowsFetched; }

    // recordCount() when it costs no statement: every row of the opening is read, or the engine
    // has counted them since; nullopt otherwise (and 0 when closed). A window over a large
    // register shows the rows at once and asks for the count after.
    std::optional<qint64> knownRecordCount() const;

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

private:
    class Reader;

    QString* findName(const QString& name);
    // Reads up to row `index` of the result; answers whether it exists.
    bool reach(qint64 index) const;
    // Appends the next row of a result to the rows kept; false after its last row.
    bool take(ResultSet& result) const;
    // Runs the statement again and reads at least `atLeast` rows past those kept.
    void readBatch(qint64 atLeast) const;
    void readAll() const;
    bool visible(qint64 index) const;
    // No filter, range or master link is in force: the statement's rows are the data set's.
    bool unfiltered() const;
    qint64 countVisible() const;
    std::optional<Row> rowAt(qint64 index) const;
    // The first visible row from index on, going forward or backward; -1 when there is none.
    qint64 scan(qint64 index, bool forward) const;
    [[noreturn]] void refuseWrite() const;

    Connection& m_connection;
    QString m_sql;
    QStringList m_paramNames;
    Params m_params;
    QList<ColumnInfo> m_columns;

    mutable std::unique_ptr<ResultSet> m_result; // the open statement, when not batched
    bool m_batched = false;
    mutable bool m_exhausted = false;
    mutable int m_batch = 0;
    mutable std::vector<QVariantList> m_rows;
    // The statement's row count, asked of the engine while the rows are not all read.
    mutable std::optional<qint64> m_count;
    mutable qint64 m_rowsFetched = 0;
};

} // namespace db
