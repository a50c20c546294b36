#pragma once

#include "platform/db/DataSet.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace db {

// The model a grid shows over any data set (Table, Query, MemTable).
//
// Columns are the data set's visible fields (header: displayLabel()). Rows are read through
// DataSet::openReader() in batches of batchSize() as the view scrolls (canFetchMore/fetchMore),
// so a grid over a big table does not load it whole. Between two batches the model holds no
// statement open: a Table's reader reads keyset windows, a Query's reader the rows the query
// keeps (read in batches of its own), so an open grid never keeps other stations from writing. The view's current row and the data set's
// current row are one: setCurrentRow() moves the data set to the row, and when the data set moves
// the model emits currentRowChanged() with the row (reading further batches until it is loaded).
//
// Roles: DisplayRole is the value as the user reads it, pt-BR (dates dd/mm/yyyy; floats and
// currency with the field's displayFormat, or ",0.00"); EditRole the raw value;
// TextAlignmentRole puts numbers on the right. The current row shows its pending edits.
// setData() writes through the data set (edit() first when browsing, after moving to the row);
// cells of read-only fields or data sets, and of calculated and lookup fields, are not editable.
// While the data set is in Insert state the new row shows as an extra row (before the row
// insert() started on, or after the loaded rows for append()).
//
// Updates: Opened and Closed reset the model; RecordChanged updates the current row.
// DataSetChanged of one row (DataSet::rowChange(): a post, a delete, an insert begun or
// cancelled) changes only that row: the stored row is put where the data set's order puts it
// (recNoOf), a row the post left outside the filter/range/master link goes, and the rows not
// read yet are read later from where the loaded rows end. Any other DataSetChanged (refresh,
// filter, order, master moved, a change missed) resets the model.
//
// Errors: setData() and setCurrentRow() do not raise: a DbError (a failed post, a bad value)
// answers false and is reported through errorOccurred() with its Portuguese text. A read that
// fails (a file busy for longer than the session waits) keeps the rows read so far, stops
// fetching until the next reset, and is reported through errorOccurred() too; the model never
// throws into the views.
//
// Ownership: the model does not own the data set, which must outlive it (or be detached with
// setDataSet(nullptr) first).
class DataSetModel : public QAbstractTableModel, private DataSetObserver
{
    Q_OBJECT

public:
    explicit DataSetModel(DataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~DataSetModel() override;

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);
    int batchSize() const { return m_batchSize; }
    void setBatchSize(int rows) { m_batchSize = rows < 1 ? 1 : rows; }

    // The field shown in a column; null outside the columns.
    Field* fieldAt(int column) const;
    // The model row of the data set's current row; -1 when the data set is closed or empty.
    int currentRow() const;
    // Moves the data set to the row (posting a pending edit first); false when it could not.
    bool setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The text a cell shows for a value of the field.
    static QString displayText(const Field& field, const QVariant& value);

signals:
    void currentRowChanged(int row);
    void errorOccurred(const QString& message);

private:
    struct CachedRow
    {
        Bookmark bookmark;
        // Every field, in field order; lookup fields are read when a view first asks for one of
        // them (a hidden lookup column costs nothing, a shown one a search per shown row).
        mutable QVariantList values;
        mutable bool lookupsRead = false;
    };

    void dataSetEvent(DataSet& dataSet, DataEvent event, Field* field) override;
    void reload();
    // Applies a change of one row; false when the model must be reset instead.
    bool applyRowChange(const RowChange& change);
    // Takes the new row of Insert state out of the views.
    void removeInsertedRow();
    // The rows not loaded yet are read by a new reader after the loaded ones (the open reader
    // may hold rows read before the change).
    void restartReader();
    CachedRow currentCachedRow() const;
    // Reads up to `rows` rows into m_rows; answers how many (without telling the views).
    int readRows(int rows);
    void fetchBatch();
    // The m_rows index of a bookmark, reading further batches when `fetch`; -1 when not found.
    int findLoaded(const Bookmark& bookmark, bool fetch);
    int insertRow() const;
    // The m_rows index behind a model row; -1 for the inserted row.
    int cachedIndex(int row) const;
    bool isCurrent(int row) const;
    void emitCurrentRow();

    DataSet* m_dataSet = nullptr;
    QList<Field*> m_columns;
    std::vector<CachedRow> m_rows;
    std::unique_ptr<RowReader> m_reader;
    bool m_readerAtEnd = true;
    bool m_reopenReader = false;   // the next read opens a reader and steps over the loaded rows
    quint64 m_seenSerial = 0;      // the data set's last DataSetChanged the rows reflect
    int m_batchSize = 100;
    bool m_resetting = false;
    bool m_announcing = false;   // inside the signals of rows just read
    bool m_inserting = false;
    int m_insertBefore = -1;   // m_rows index the inserted row stands before; -1 after the loaded rows
};

} // namespace db
