#pragma once

#include "platform/db/DataSet.h"

#include <QHash>

#include <vector>

namespace db {

// An in-memory data set (the client data sets of the original): fields are declared with
// addField(), createDataSet() opens it empty, rows are added and changed through the DataSet API.
// Everything DataSet offers works on it: order (setIndexFieldNames), filter, ranges, FindKey,
// Locate with the case-insensitive and partial-key options, master-detail (as master or as
// detail), lookup and calculated fields, bookmarks.
//
// Rows live in a vector in the order they were added (insert() puts the new row before the one
// it was started on); the order of the row set is that physical order, or indexFieldNames when
// set (ties keep the physical order). Text is ordered and compared with regard to case, except by
// locate() with LocateOption::CaseInsensitive.
//
// Bookmarks are row ids, stable across inserts, deletes and re-ordering for the life of the rows.
//
// Errors: open() without fields and addField() while open raise DbError(BadState).
//
// Notes:
// - close() discards the rows, as the original's client data sets did; createDataSet() (or
//   open()) starts empty again with the same fields.
class MemTable : public DataSet
{
public:
    explicit MemTable(const QString& name = QString());
    ~MemTable() override;

    // Field definitions, kept across close/open. size is the width of a String field.
    void addField(const QString& name, FieldType type, int size = 0, bool required = false);
    void clearFields();
    const QList<ColumnInfo>& fieldDefs() const { return m_defs; }

    // Closes (dropping the rows) and opens empty.
    void createDataSet();
    // Drops every row (a pending edit is cancelled); the data set stays open.
    void emptyDataSet();

    std::unique_ptr<RowReader> openReader() const override;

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
    void doUpdateRow(const Bookmark& bookmark, const QVariantList& values, const std::vector<bool>& changed) override;
    void doDeleteRow(const Bookmark& bookmark) override;
    void doConstraintsChanged() override;

private:
    struct StoredRow
    {
        qint64 id = 0;
        QVariantList values;
    };
    class Reader;

    void ensureView() const;
    bool inRowSet(const StoredRow& row, const std::optional<QVariantList>& masterValues,
                  const QList<Field*>& links) const;
    int compareKeys(const QVariantList& row, const QList<Field*>& fields, const QVariantList& key) const;
    bool sortsBefore(size_t a, size_t b, const QList<Field*>& fields) const;
    const StoredRow* rowById(qint64 id) const;
    Row rowAt(qsizetype viewPosition) const;
    // Where a row that is not in the row set (changed out of the filter) would stand.
    qsizetype viewPositionAfter(qint64 id) const;

    QList<ColumnInfo> m_defs;
    std::vector<StoredRow> m_rows;
    qint64 m_nextId = 1;
    mutable bool m_viewDirty = true;
    mutable std::vector<size_t> m_view;           // indexes into m_rows, in row-set order
    mutable QHash<qint64, qsizetype> m_viewPos;   // row id -> position in m_view
    mutable QHash<qint64, size_t> m_physical;     // row id -> index into m_rows
};

} // namespace db
