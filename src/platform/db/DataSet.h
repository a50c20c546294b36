#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/db/PackedRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class DataSet;
class FilterExpr;

// An opaque position of a row: what gotoBookmark() needs to come back to it.
using Bookmark = QVariant;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
using LocateOptions = int;

// What observers (data links, grid models) are told.
enum class DataEvent {
    Opened,
    Closed,
    StateChanged,
    Scrolled,        // the current row moved
    RecordChanged,   // a value of the current row changed (field is given)
    DataSetChanged,  // rows were added, removed, reordered or re-read
};

class DataSetObserver
{
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetEvent(DataSet& dataSet, DataEvent event, Field* field) = 0;
};

// What one DataSetChanged was about, for observers that keep rows of their own (the grid
// model): one row stored, removed, begun or dropped, or anything else (`Any`: read them all
// again). serial counts the DataSetChanged told so far, this one included: an observer that saw
// the one before (serial - 1) may apply the change alone; otherwise it has missed one (told
// while it was being told of another) and reads everything again.
struct RowChange
{
    enum class Kind {
        Any,
        Current,          // only the current row moved or its values changed (cancel of an edit)
        InsertStarted,    // append()/insert() began the new row (insertPosition() tells where)
        InsertCancelled,  // the new row was dropped; the row current before it is current again
        Posted,           // `after` was stored and is the current row; `before` is the row's
                          // bookmark before the post (invalid for a new row)
        Removed,          // `before` was deleted
    };
    static RowChange make(Kind kind, Bookmark before = {}, Bookmark after = {}, bool inRows = true)
    {
        RowChange change;
        change.kind = kind;
        change.before = std::move(before);
        change.after = std::move(after);
        change.inRows = inRows;
        return change;
    }

    Kind kind = Kind::Any;
    Bookmark before;
    Bookmark after;
    // Posted: the stored row is in the row set (filter, range, master link).
    bool inRows = true;
    quint64 serial = 0;
};

// Rows read one after the other in the data set's order, filter, range and master link, without
// moving the data set (grids read through it as they scroll).
class RowReader
{
public:
    virtual ~RowReader() = default;
    // Answers false after the last row.
    virtual bool next() = 0;
    // Values of the data fields, in field order (calculated and lookup fields excluded).
    virtual const QVariantList& values() const = 0;
    virtual Bookmark bookmark() const = 0;
};

// One event of a data set (beforeOpen, afterPost, onNewRecord, ...) with any number of handlers:
// the data module, a form and a grid may each add theirs without knowing of the others. They run
// synchronously, in the order they were added; a handler that raises stops the ones after it
// (and, for a before* event, the operation). A handler may add or remove handlers while it
// runs: the change holds from the next time the event fires (a removed one is not run).
//
//     tabela.afterOpen += [](db::DataSet& ds) { ... };        // adds, for good
//     const int id = tabela.beforePost.add(handler);           // adds, to remove later
//     tabela.beforePost.remove(id);
class DataSetEvent
{
public:
    using Handler = std::function<void(DataSet&)>;

    // Adds a handler (an empty one is ignored and answers 0); answers an id for remove().
    int add(Handler handler);
    void remove(int id);
    DataSetEvent& operator+=(Handler handler)
    {
        add(std::move(handler));
        return *this;
    }
    void clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    explicit operator bool() const { return !empty(); }
    void operator()(DataSet& dataSet) const;

private:
    int m_nextId = 1;
    std::vector<std::pair<int, Handler>> m_handlers;
};

// The cursor every table, query and in-memory table shares.
//
// Contract:
// - After open() the current row is the first one; bof() is true, and eof() too when there is
//   none (isEmpty()).
// - next() on the last row sets eof() and stays on it; prior() on the first sets bof(). first()
//   sets bof(), last() sets eof(). Any move that lands on a row clears the other flag.
// - append()/insert() enter Insert state with a blank row (onNewRecord runs, master link columns
//   are filled); edit() enters Edit state on the current row (a table takes the row's lock; a
//   row held by another session raises RecordLocked). post() stores the row and goes back to
//   Browse on it; cancel() drops the pending changes and goes back to the row that was current.
//   remove() deletes the current row; the next row (or the prior one at the end) becomes current.
// - Moving (first/next/locate/...) while in Edit or Insert posts the row first, as the original
//   components did; close() cancels pending changes; refresh() posts them, then re-reads.
// - Every failure raises DbError; a failed post leaves the data set in its Edit/Insert state
//   with the values the caller assigned.
//
// - Moving while editing posts only when a value was assigned since edit()/append() (values set by
//   onNewRecord and the master link do not count); an untouched row is cancelled instead, so an
//   append() followed by a move adds nothing.
// - remove() on the last row leaves the new last row current with eof() set, so that the loop
//   "while (!eof()) { if (...) remove(); else next(); }" ends.
// - edit() on an empty data set appends (as the original components did); edit() while editing
//   does nothing; post() while browsing raises BadState; cancel() while browsing does nothing.
//
// Events (DataSetEvent) run synchronously, each with any number of handlers; a before* handler
// that raises stops the operation. Order of a move:
// beforeScroll, the move, afterScroll, then the observers. open(): beforeOpen, afterOpen,
// afterScroll. append(): beforeInsert, onNewRecord, afterInsert. post(): beforePost, the write,
// afterPost. remove(): beforeDelete, beforeScroll, the delete, afterDelete, afterScroll.
//
// Walk-through:
//   t.open();                         // bof(), on the first row (eof() too when empty)
//   t.append();                       // Insert state, blank row, link columns filled
//   t.fieldByName("NOME").setAsString("Ana");   // change handlers of NOME run here
//   t.next();                         // posts the row first, then moves
//   t.edit(); ...; t.cancel();        // back to the values read
//   t.close();                        // a pending edit is dropped
//
// Notes:
// - Field lists are names separated by ";" and matched without regard to case.
// - Filters are written as the firm's programs wrote them ("Utiliza_Balcao='S' ",
//   "[Inativo Represent]<>'S'"); they are parsed (FilterExpr), never pasted into SQL. Filters
//   name data fields only.
// - As with the original components, disableControls() also holds back the master-detail link:
//   a detail follows its master again (once) at the matching enableControls().
// - A row that no longer fits the filter/range after post() stays current until the next move.
// - Subclasses own their storage; ~DataSet calls no hook, so a subclass that must release a
//   cursor or a lock does it in its own destructor.
class DataSet
{
public:
    using Handler = DataSetEvent::Handler;

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // --- opening ----------------------------------------------------------------------------
    void open();
    void close();
    bool isActive() const { return m_state != DataSetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    // A name for messages (the table name, or the query's component name).
    virtual QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // Text fields that hold codes (see CodeColumns.h): a value longer than the field is refused
    // with DbError, never cut. A Table also asks the program's rule by its table name.
    void setCodeFields(const QStringList& names);
    virtual bool holdsCode(const Field& field) const;
    // The table a message about a stored value names: the table of a Table, else name().
    virtual QString storedTableName() const { return name(); }

    // --- fields -----------------------------------------------------------------------------
    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index) const { return *m_fields.at(size_t(index)); }
    // Throws DbError(UnknownField) naming the field and the data set.
    Field& fieldByName(const QString& name) const;
    Field* findField(const QString& name) const;
    QList<Field*> fieldsByNames(const QString& names) const;
    // Calculated and lookup fields are declared before open() and kept across reopenings.
    Field& addCalculatedField(const QString& name, FieldType type, int size = 0);
    Field& addLookupField(const QString& name, FieldType type, int size, const LookupDef& def);
    // The current row's value of a field.
    QVariant fieldValue(const QString& name) const { return fieldByName(name).value(); }

    // --- navigation -------------------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    // Moves by n rows (negative moves back); answers the number of rows actually moved.
    int moveBy(int n);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    int recordCount() const;
    // 1-based position of the current row; -1 in Insert state or when empty.
    int recNo() const;
    void setRecNo(int recNo);

    Bookmark bookmark() const;
    // Answers false (and stays) when the row is gone or outside the current filter/range.
    bool gotoBookmark(const Bookmark& bookmark);
    bool bookmarkValid(const Bookmark& bookmark) const;
    // In Insert state: the row insert() was started on (the new row goes before it where the
    // storage keeps a physical order; grids show it there); invalid for append() or when the
    // data set was empty.
    Bookmark insertPosition() const { return m_insertBefore; }

    // Finds the first row, in the current order, whose fields equal the values; moves there and
    // answers true, or stays and answers false.
    bool locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = 0);
    bool locate(const QString& fieldName, const QVariant& value, LocateOptions options = 0)
    {
        return locate(fieldName, QVariantList{value}, options);
    }
    // The value of resultFields (one field) of the first row matching, without moving.
    QVariant lookupValue(const QString& keyFields, const QVariantList& values, const QString& resultField) const;

    // --- order, keys and ranges --------------------------------------------------------------
    QString indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& names);
    // Finds the row whose leading index fields equal the values (fewer values than index fields
    // match a prefix); moves there and answers true, or stays and answers false.
    bool findKey(const QVariantList& values);
    // Moves to the first row whose index fields are >= the values.
    void findNearest(const QVariantList& values);
    // Restricts the rows to those whose index fields lie between the two keys (prefixes allowed).
    void setRange(const QVariantList& startValues, const QVariantList& endValues);
    void cancelRange();

    // --- filter -----------------------------------------------------------------------------
    QString filter() const { return m_filterText; }
    // Parses at once; a malformed text raises DbError(BadFilter) and leaves the old filter.
    void setFilter(const QString& text);
    bool isFiltered() const { return m_filtered; }
    void setFiltered(bool filtered);

    // --- master-detail ------------------------------------------------------------------------
    // This data set shows only the rows whose detailFields equal masterFields of the master's
    // current row, follows the master as it moves, and fills the link columns on append/insert.
    void setMasterSource(DataSet* master, const QString& masterFields, const QString& detailFields);
    DataSet* masterSource() const { return m_master; }

    // --- editing ------------------------------------------------------------------------------
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();
    // append(), the values assigned to the data fields in order (fewer values leave the rest
    // as onNewRecord and the master link set them), post(); on an error the row is cancelled.
    void appendRecord(const QVariantList& values);
    // Posts pending changes (CheckBrowseMode of the original).
    void checkBrowseMode();
    void refresh();
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isModified() const { return m_modified; }
    // In Edit or Insert: whether the data field at `index` was assigned since edit()/append()
    // (values set by onNewRecord and the master link do not count).
    bool isAssigned(int index) const
    {
        return index >= 0 && size_t(index) < m_assigned.size() && m_assigned[size_t(index)];
    }
    bool canModify() const;

    // --- observers and control updates ----------------------------------------------------------
    void addObserver(DataSetObserver* observer);
    void removeObserver(DataSetObserver* observer);
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }
    // While observers are told of DataSetChanged: what changed (see RowChange). Changes made
    // while controls were disabled are told at enableControls() as one, when they merge into
    // one (append() and its post()), else as Any.
    const RowChange& rowChange() const { return m_rowChange; }
    quint64 changeSerial() const { return m_changeSerial; }
    // 1-based position of a row in the row set, without moving; -1 when it is not in it.
    int recNoOf(const Bookmark& bookmark) const;

    // Rows in order without moving the data set (grids).
    virtual std::unique_ptr<RowReader> openReader() const = 0;
    // The values of every field (in field order, calculated and lookup fields included) for a row
    // whose data values came from a RowReader: onCalcFields runs on it as if it were current.
    // The current row is left as it was. Without lookups, the lookup fields stay null (a lookup is
    // a search in another data set per row).
    QVariantList rowValues(const QVariantList& dataValues, bool withLookups = true);

    // --- events -----------------------------------------------------------------------------
    DataSetEvent beforeOpen, afterOpen, beforeClose, afterClose;
    DataSetEvent beforeInsert, afterInsert, beforeEdit, afterEdit;
    DataSetEvent beforePost, afterPost, beforeCancel, afterCancel;
    DataSetEvent beforeDelete, afterDelete, beforeScroll, afterScroll;
    DataSetEvent onNewRecord, onCalcFields;

    // Runs handler each time the field of that name is assigned (after the Field's own change
    // handlers), whatever opening of the data set it belongs to: the name is bound, not the Field
    // object, so the handler may be added before open() and holds after close() and open()
    // again, also for a field that appears only at a later opening. The name is matched without
    // regard to case. Answers an id for removeFieldChange().
    int onFieldChange(const QString& fieldName, Field::ChangeHandler handler);
    void removeFieldChange(int id);

protected:
    struct Row
    {
        QVariantList values;   // data fields, in field order (empty when packed holds them)
        Bookmark bookmark;
        // A subclass that keeps its rows packed (Table) hands over row packedRow of packed
        // instead of values: the current row's fields are then decoded as they are read.
        std::shared_ptr<const PackedRows> packed = {};
        int packedRow = -1;
    };
    // The data values of a row, packed or not.
    static QVariantList rowData(const Row& row);
    static QVariant rowDatum(const Row& row, int index);

    // Hooks each kind of data set implements once. They work on the row set the data set shows:
    // its order (indexFieldNames), filter, range and master link, all readable below. A hook
    // that finds no row answers std::nullopt.
    virtual QList<ColumnInfo> doOpen() = 0;
    virtual void doClose() = 0;
    virtual std::optional<Row> doFetchFirst() = 0;
    virtual std::optional<Row> doFetchLast() = 0;
    virtual std::optional<Row> doFetchNext(const Bookmark& from) = 0;
    virtual std::optional<Row> doFetchPrior(const Bookmark& from) = 0;
    // Re-reads a row; nullopt when it is gone or outside the row set.
    virtual std::optional<Row> doFetchBookmark(const Bookmark& bookmark) = 0;
    // First row in order whose fields match (exact, or as the options say).
    virtual std::optional<Row> doLocate(const QList<Field*>& fields, const QVariantList& values,
                                        LocateOptions options) const = 0;
    // First row in order whose index fields are >= values (nearest) or == values (exact).
    virtual std::optional<Row> doSeek(const QVariantList& values, bool nearest) = 0;
    virtual qint64 doRecordCount() const = 0;
    // 1-based position of the row in the row set; -1 when it is not in it.
    virtual qint64 doRecNo(const Bookmark& bookmark) const = 0;
    // Stores a new row; `assigned` tells which data fields were given a value. Answers the new
    // row's bookmark. insertPosition() tells where insert() (not append()) was started.
    virtual Bookmark doInsertRow(const QVariantList& values, const std::vector<bool>& assigned) = 0;
    virtual void doUpdateRow(const Bookmark& bookmark, const QVariantList& values,
                             const std::vector<bool>& changed) = 0;
    virtual void doDeleteRow(const Bookmark& bookmark) = 0;
    // Record locks around Edit and Delete; no-ops where nothing is shared.
    virtual void doLockRow(const Bookmark&) {}
    virtual void doUnlockRow(const Bookmark&) {}
    // The order, filter, range or master link changed: rebuild what the hooks rely on.
    virtual void doConstraintsChanged() {}
    // refresh(): re-read the rows (after the pending edit was posted).
    virtual void doRefresh() { doConstraintsChanged(); }
    // edit() or append()/insert() has entered its editing state (after onNewRecord, before the
    // after* event).
    virtual void doEditStarted() {}
    // The fields of the storage's own key ("A;B"), which indexFields() answers while no
    // indexFieldNames are set (FindKey on a table's primary key); empty where there is none.
    virtual QString doPrimaryIndexFieldNames() const { return {}; }

    // What the hooks read.
    // The fields of indexFieldNames(), else those of doPrimaryIndexFieldNames().
    QList<Field*> indexFields() const;
    const FilterExpr* activeFilter() const;   // null when no filter is in force
    const std::optional<QVariantList>& rangeStart() const { return m_rangeStart; }
    const std::optional<QVariantList>& rangeEnd() const { return m_rangeEnd; }
    // Detail fields: empty when not linked. The master's current values: std::nullopt when the
    // master is closed or empty (then a linked detail shows no row).
    QList<Field*> masterLinkFields() const;
    std::optional<QVariantList> masterLinkValues() const;
    int dataFieldCount() const { return m_dataFieldCount; }
    void notify(DataEvent event, Field* field = nullptr);
    // DataSetChanged with what changed (notify(DataSetChanged) tells Any).
    void notifyRowChange(RowChange change);
    // For subclasses whose rows changed outside the cursor (MemTable::emptyDataSet): the current
    // row is read again (or the first one when it is gone) and observers get DataSetChanged.
    void rowsChanged();

private:
    friend class Field;
    // Called by Field.
    QVariant currentValue(const Field& field) const;
    QVariant currentOldValue(const Field& field) const;
    void assignValue(Field& field, const QVariant& value);

    void setCurrentRow(std::optional<Row> row);
    // first() and last(): the row at one end, the data set at that end.
    void moveToEnd(bool toLast);
    void computeCalculatedFields();
    void resync(bool keepCurrent);
    void masterChanged(bool force);
    void checkActive() const;
    void checkCanModify() const;
    void startInsert(bool append);
    void fire(const DataSetEvent& event);
    void fireFieldChange(Field& field);
    bool step(bool forward);
    void moveTo(std::optional<Row> row);
    FieldType filterFieldType(const QString& name) const;
    QVariant lookupFieldValue(const Field& field) const;
    QVariantList dataValues() const;
    // Decodes the fields of a packed current row not read yet, and lets the packed row go.
    void unpackCurrent() const;

    class MasterObserver;

    QString m_name;
    QStringList m_codeFields;
    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    int m_dataFieldCount = 0;
    // The current row's values; while m_packed is set, a data field whose m_unread flag is up
    // is decoded from it the first time it is read. m_old holds the values edit()/append() began
    // with and is used only while editing (in Browse the old values are the current ones).
    mutable QVariantList m_current;
    mutable std::shared_ptr<const PackedRows> m_packed;
    int m_packedRow = -1;
    mutable std::vector<bool> m_unread;
    QVariantList m_old;
    std::vector<bool> m_assigned;
    Bookmark m_bookmark;
    Bookmark m_bookmarkBeforeInsert;
    bool m_hasRow = false;
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    bool m_readOnly = false;
    QString m_indexFieldNames;
    QString m_filterText;
    std::shared_ptr<FilterExpr> m_filterExpr;
    bool m_filtered = false;
    std::optional<QVariantList> m_rangeStart;
    std::optional<QVariantList> m_rangeEnd;
    DataSet* m_master = nullptr;
    QString m_masterFields;
    QString m_detailFields;
    std::unique_ptr<MasterObserver> m_masterObserver;
    std::vector<DataSetObserver*> m_observers;
    int m_disableCount = 0;
    bool m_pendingNotify = false;
    RowChange m_pendingChange;      // what the pending notification will tell
    bool m_pendingHasChange = false; // a DataSetChanged is among the pending notifications
    RowChange m_rowChange;
    quint64 m_changeSerial = 0;
    bool m_inCalc = false;
    Bookmark m_insertBefore;
    std::optional<QVariantList> m_lastMasterValues;
    struct FieldChange
    {
        int id;
        QString fieldName;
        Field::ChangeHandler handler;
    };
    std::vector<FieldChange> m_fieldChanges;
    int m_nextFieldChangeId = 1;
};

} // namespace db
