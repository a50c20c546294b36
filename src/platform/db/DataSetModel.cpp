/*
 * Presents a DataSet as a Qt table model: visible fields become columns, and rows are read lazily
 * in batches through a reader opened on the data set and cached together with their bookmarks. The
 * model observes the data set; opening, closing and any change it cannot follow cause a full reset
 * through reload, while row changes that arrive with consecutive serials are applied in place.
 * While the data set is in Insert state, one extra row is shown, either before m_insertBefore or
 * at the end, and insertRow and cachedIndex translate view rows to cache indexes around it. The
 * current row shows live field values and every other row shows cached values, with lookups filled
 * in on first display. The flags m_resetting and m_announcing stop any fetching while views are
 * being told of a reset or of new rows.
 */
#include "platform/db/DataSetModel.h"

#include "platform/db/Values.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"

namespace db {

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent)
{
    // Registering as observer and reloading here fills the model as soon as it is built.
    setDataSet(dataSet);
}

DataSetModel::~DataSetModel()
{
    // Unregistering keeps the data set from calling into a destroyed model.
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(this);
    }
}

void DataSetModel::setDataSet(DataSet* dataSet)
{
    // Passing the data set already shown does nothing, so this cannot be used to force a refresh;
    // reload does that.
    if (m_dataSet == dataSet) {
        return;
    }
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(this);
    }
    m_dataSet = dataSet;
    if (m_dataSet != nullptr) {
        m_dataSet->addObserver(this);
    }
    reload();
}

Field* DataSetModel::fieldAt(int column) const
{
    // Returns null for any column out of range; data, headerData, flags and setData rely on this
    // instead of checking bounds themselves.
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : nullptr;
}

// --- rows ------------------------------------------------------------------------------------

void DataSetModel::reload()
{
    // While set, canFetchMore and applyRowChange refuse work, so nothing re-enters the model from
    // inside the reset signals.
    m_resetting = true;
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    m_reader.reset();
    // With no reader, the model counts as read to the end until opening succeeds below.
    m_readerAtEnd = true;
    m_reopenReader = false;
    m_inserting = false;
    m_insertBefore = -1;
    if (m_dataSet != nullptr) {
        // Only visible fields become columns, so a column number differs from the field's index;
        // data looks values up by field->index().
        for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
            if (m_dataSet->field(i).isVisible()) {
                m_columns << &m_dataSet->field(i);
            }
        }
    }
    // An inactive data set leaves the model with columns but no rows.
    if (m_dataSet != nullptr && m_dataSet->isActive()) {
        try {
            // If opening fails, m_reader stays empty and the readRows call below reads nothing.
            m_reader = m_dataSet->openReader();
            m_readerAtEnd = false;
        } catch (const DbError& e) {
            m_readerAtEnd = true;
            emit errorOccurred(e.message());
        }
        readRows(m_batchSize);
        m_inserting = m_dataSet->state() == DataSetState::Insert;
        // Read on (still inside the reset) until the row the grid must show as current is loaded.
        const Bookmark wanted = m_inserting ? m_dataSet->insertPosition() : m_dataSet->bookmark();
        if (wanted.isValid()) {
            int index = -1;
            size_t from = 0;
            // Each pass scans only the rows added by the previous batch and stops once the row is
            // found or a batch reads nothing. If m_batchSize were 100 and the wanted row were the
            // 250th, passes would scan rows 0-99, 100-199 and 200-299.
            while (index < 0) {
                for (size_t i = from; i < m_rows.size() && index < 0; ++i) {
                    if (m_rows[i].bookmark == wanted) {
                        index = int(i);
                    }
                }
                from = m_rows.size();
                if (index < 0 && readRows(m_batchSize) == 0) {
                    break;
                }
            }
            // If the insert position was never found, m_insertBefore stays -1 and the new row is
            // shown at the end.
            if (m_inserting) {
                m_insertBefore = index;
            }
        }
    }
    // Later row changes are applied only if their serial is exactly one above this value.
    m_seenSerial = m_dataSet != nullptr ? m_dataSet->changeSerial() : 0;
    endResetModel();
    m_resetting = false;
    // Runs after endResetModel so the views already know the new rows when told which is current.
    emitCurrentRow();
}

// Appends up to rows records to the cache and returns how many were added; a failure stops reading
// for good until the next reload.
int DataSetModel::readRows(int rows)
{
    int read = 0;
    try {
        // A reader discarded by restartReader is reopened here and moved past as many records as
        // are cached, so reading resumes after the last cached row; running out while skipping
        // marks the end.
        if (m_reopenReader && !m_readerAtEnd) {
            m_reopenReader = false;
            m_reader = m_dataSet->openReader();
            for (size_t skipped = 0; skipped < m_rows.size(); ++skipped) {
                if (!m_reader->next()) {
                    m_readerAtEnd = true;
                    break;
                }
            }
        }
        while (read < rows && m_reader && !m_readerAtEnd) {
            if (!m_reader->next()) {
                m_readerAtEnd = true;
                break;
            }
            // Lookups are not resolved here (false); data fills them in the first time a lookup
            // column of this row is shown.
            m_rows.push_back(CachedRow{m_reader->bookmark(), m_dataSet->rowValues(m_reader->values(), false)});
            ++read;
        }
    } catch (const DbError& e) {
        // The views call in from paint and scroll events, where nothing may be thrown: the rows
        // read so far stay, and the next reload (refresh, reopening) reads on.
        m_readerAtEnd = true;
        emit errorOccurred(e.message());
    }
    return read;
}

// Reads one batch and announces it to the views as inserted rows.
void DataSetModel::fetchBatch()
{
    std::vector<CachedRow> saved;
    const size_t before = m_rows.size();
    const int read = readRows(m_batchSize);
    if (read == 0) {
        return;
    }
    // Tell the views about the rows just read: they go after the loaded rows (and before an
    // inserted row shown at the end).
    saved.assign(std::make_move_iterator(m_rows.begin() + qsizetype(before)), std::make_move_iterator(m_rows.end()));
    m_rows.resize(before);
    // With the inserted row shown before a loaded row, every row after it moves down one. With 100
    // cached rows and the insert before cache row 5, the new rows start at view row 101; with the
    // insert at the end (shown as row 100), they start at 100 and the inserted row moves below
    // them.
    const int first = int(before) + (m_inserting && m_insertBefore >= 0 ? 1 : 0);
    m_announcing = true;
    beginInsertRows(QModelIndex(), first, first + read - 1);
    for (CachedRow& row : saved) {
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
    m_announcing = false;
}

// Only the top level has rows, and a reader waiting to be reopened still counts as more to read.
bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    // Nothing is read while the views are being told of a reset or of rows just read: rows
    // inserted from inside those signals would reach views that have not finished with them.
    return !parent.isValid() && (m_reader || m_reopenReader) && !m_readerAtEnd && !m_resetting && !m_announcing;
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) {
        fetchBatch();
    }
}

// Returns the cache index of the row with this bookmark, or -1. With fetch set, it keeps reading
// batches and scanning only the new rows until found or nothing more can be read; an invalid
// bookmark is never searched.
int DataSetModel::findLoaded(const Bookmark& bookmark, bool fetch)
{
    if (!bookmark.isValid()) {
        return -1;
    }
    size_t from = 0;
    for (;;) {
        for (size_t i = from; i < m_rows.size(); ++i) {
            if (m_rows[i].bookmark == bookmark) {
                return int(i);
            }
        }
        if (!fetch || !canFetchMore(QModelIndex())) {
            return -1;
        }
        from = m_rows.size();
        fetchBatch();
    }
}

// View row of the row being inserted, or -1 when not inserting. With 10 cached rows,
// m_insertBefore 3 gives 3 and m_insertBefore -1 gives 10.
int DataSetModel::insertRow() const
{
    if (!m_inserting) {
        return -1;
    }
    return m_insertBefore >= 0 ? m_insertBefore : int(m_rows.size());
}

// Maps a view row to a cache index, with -1 for the inserted row. With the inserted row at 3, view
// rows 2, 3 and 4 map to 2, -1 and 3. The result is not range-checked.
int DataSetModel::cachedIndex(int row) const
{
    const int inserted = insertRow();
    if (inserted < 0 || row < inserted) {
        return row;
    }
    return row == inserted ? -1 : row - 1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) {
        return 0;
    }
    // Counts the inserted row on top of the cached rows.
    return int(m_rows.size()) + (m_inserting ? 1 : 0);
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// --- current row -------------------------------------------------------------------------------

int DataSetModel::currentRow() const
{
    // Returns -1 when inactive, when there is no current bookmark, or when the current record is
    // not loaded yet; while inserting, the inserted row is current.
    if (m_dataSet == nullptr || !m_dataSet->isActive()) {
        return -1;
    }
    if (m_inserting) {
        return insertRow();
    }
    const Bookmark current = m_dataSet->bookmark();
    if (!current.isValid()) {
        return -1;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].bookmark == current) {
            const int inserted = insertRow();
            return inserted >= 0 && int(i) >= inserted ? int(i) + 1 : int(i);
        }
    }
    return -1;
}

bool DataSetModel::isCurrent(int row) const
{
    if (m_dataSet == nullptr || !m_dataSet->isActive()) {
        return false;
    }
    const int index = cachedIndex(row);
    if (index < 0) {
        // A negative index here is the inserted row, which is current only while inserting.
        return m_inserting;
    }
    // While inserting, no cached row counts as current even if its bookmark matches.
    return !m_inserting && size_t(index) < m_rows.size() && m_rows[size_t(index)].bookmark == m_dataSet->bookmark();
}

void DataSetModel::emitCurrentRow()
{
    // Reads on until the current record is loaded so the signal can carry a real row; while
    // inserting, the inserted row is current and needs no reading.
    if (m_dataSet != nullptr && m_dataSet->isActive() && !m_inserting) {
        findLoaded(m_dataSet->bookmark(), true);
    }
    emit currentRowChanged(currentRow());
}

bool DataSetModel::setCurrentRow(int row)
{
    if (m_dataSet == nullptr || !m_dataSet->isActive() || row < 0 || row >= rowCount()) {
        return false;
    }
    const int index = cachedIndex(row);
    // The inserted row is already current, so selecting it succeeds without moving.
    if (index < 0) {
        return true;
    }
    const Bookmark target = m_rows[size_t(index)].bookmark;
    try {
        // Errors become errorOccurred and a false result, since views call this from their event
        // handlers.
        return m_dataSet->gotoBookmark(target);
    } catch (const DbError& e) {
        emit errorOccurred(e.message());
        return false;
    }
}

void DataSetModel::dataSetEvent(DataSet&, DataEvent event, Field*)
{
    switch (event) {
    case DataEvent::Opened:
    case DataEvent::Closed:
        reload();
        break;
    case DataEvent::DataSetChanged:
        // A change the model cannot follow in place is answered with a full reset.
        if (!applyRowChange(m_dataSet->rowChange())) {
            reload();
        }
        break;
    case DataEvent::Scrolled:
        emitCurrentRow();
        break;
    case DataEvent::RecordChanged: {
        const int row = currentRow();
        if (row >= 0 && !m_columns.isEmpty()) {
            // Only the current row is repainted, across all columns.
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
        }
        break;
    }
    case DataEvent::StateChanged:
        break;
    }
}

// --- changes of one row ---------------------------------------------------------------------

void DataSetModel::restartReader()
{
    // The cached rows no longer match the reader's position, so the reader is dropped and readRows
    // reopens it on the next fetch; once at the end there is nothing left to read and nothing is
    // reopened.
    if (!m_readerAtEnd) {
        m_reader.reset();
        m_reopenReader = true;
    }
}

// Builds a cache entry for the current record with one value per field in field order, the layout
// data expects from rowValues.
DataSetModel::CachedRow DataSetModel::currentCachedRow() const
{
    CachedRow row;
    row.bookmark = m_dataSet->bookmark();
    row.values.reserve(m_dataSet->fieldCount());
    for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
        const Field& field = m_dataSet->field(i);
        // Lookups are searched when a view asks for them, as for the rows read.
        row.values.append(field.kind() == FieldKind::Lookup ? QVariant() : field.value());
    }
    return row;
}

void DataSetModel::removeInsertedRow()
{
    const int row = insertRow();
    if (row < 0) {
        return;
    }
    // The flags are cleared between the begin and end calls so rowCount already drops by one when
    // the views are told.
    beginRemoveRows(QModelIndex(), row, row);
    m_inserting = false;
    m_insertBefore = -1;
    endRemoveRows();
}

// Applies one reported row change in place and returns true, or returns false so that the caller
// reloads instead.
bool DataSetModel::applyRowChange(const RowChange& change)
{
    using Kind = RowChange::Kind;
    // A serial other than the next one means a change was missed. With 7 seen, a change with
    // serial 9 is refused, and the reload reads the current serial anew.
    if (m_dataSet == nullptr || !m_dataSet->isActive() || change.kind == Kind::Any || m_resetting || m_announcing
        || change.serial != m_seenSerial + 1) {
        return false;
    }
    m_seenSerial = change.serial;
    switch (change.kind) {
    case Kind::Any:
        return false;
    case Kind::Current: {
        const int row = currentRow();
        if (row >= 0 && !m_columns.isEmpty()) {
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
        }
        break;
    }
    case Kind::InsertStarted: {
        // A second insert, or a state that is not Insert, is left to a reload.
        if (m_inserting || m_dataSet->state() != DataSetState::Insert) {
            return false;
        }
        int before = -1;
        const Bookmark position = m_dataSet->insertPosition();
        if (position.isValid()) {
            // The insert position must already be loaded; otherwise the reload reads on until it
            // is.
            before = findLoaded(position, false);
            if (before < 0) {
                return false;
            }
        }
        const int row = before >= 0 ? before : int(m_rows.size());
        beginInsertRows(QModelIndex(), row, row);
        m_inserting = true;
        m_insertBefore = before;
        endInsertRows();
        break;
    }
    case Kind::InsertCancelled:
        if (!m_inserting) {
            return false;
        }
        removeInsertedRow();
        break;
    case Kind::Removed: {
        // A removal while a row is being inserted is left to a reload.
        if (m_inserting) {
            return false;
        }
        const int index = findLoaded(change.before, false);
        if (index >= 0) {
            beginRemoveRows(QModelIndex(), index, index);
            m_rows.erase(m_rows.begin() + index);
            endRemoveRows();
        }
        // Even when the removed row was not loaded, later records shift, so the reader must
        // restart.
        restartReader();
        break;
    }
    case Kind::Posted: {
        // Only a post that leaves the data set browsing on the posted record is applied in place.
        if (m_dataSet->state() != DataSetState::Browse || !change.after.isValid()
            || !(m_dataSet->bookmark() == change.after)) {
            return false;
        }
        // Where the row was shown: the new row of Insert state, or the row before its post.
        int was = -1;
        if (m_inserting) {
            was = insertRow();
        } else if (change.before.isValid()) {
            was = findLoaded(change.before, false);
        } else if (findLoaded(change.after, false) >= 0) {
            return false;   // a new row already shown: the model missed a change
        }
        // Where it goes: its place in the data set's order among the loaded rows.
        int to = -1;
        if (change.inRows) {
            int position = -1;
            try {
                position = m_dataSet->recNoOf(change.after);
            } catch (const DbError&) {
                // Read the rows again instead (which reports a failing read).
            }
            if (position < 1) {
                return false;
            }
            // The posted row's old place is left out so the record number counts against the other
            // loaded rows. With 50 cached rows and the row at 10, loaded is 49 and record number
            // 30 gives 29.
            const int loaded = int(m_rows.size()) - (!m_inserting && was >= 0 ? 1 : 0);
            // A row just past the loaded ones is placed only when the reader is at the end;
            // otherwise it belongs among unread records and stays out of the cache (to -1) until
            // read.
            if (position - 1 < loaded || (position - 1 == loaded && m_readerAtEnd)) {
                to = position - 1;
            }
        }
        CachedRow stored = currentCachedRow();
        // While inserting, was is a view row and to a cache index; they match when the new row
        // takes the inserted row's place, so one repaint replaces it.
        if (was >= 0 && was == to) {
            // Same place: the row is replaced (or the new row becomes a row read).
            if (m_inserting) {
                m_inserting = false;
                m_insertBefore = -1;
            } else {
                m_rows.erase(m_rows.begin() + was);
            }
            m_rows.insert(m_rows.begin() + to, std::move(stored));
            if (!m_columns.isEmpty()) {
                emit dataChanged(index(to, 0), index(to, int(m_columns.size()) - 1));
            }
        } else {
            if (m_inserting) {
                removeInsertedRow();
            } else if (was >= 0) {
                beginRemoveRows(QModelIndex(), was, was);
                m_rows.erase(m_rows.begin() + was);
                endRemoveRows();
            }
            if (to >= 0) {
                beginInsertRows(QModelIndex(), to, to);
                m_rows.insert(m_rows.begin() + to, std::move(stored));
                endInsertRows();
            }
        }
        // The cache and the reader's position no longer agree after a post.
        restartReader();
        break;
    }
    }
    // Every change applied in place ends with the current row announced again.
    emitCurrentRow();
    return true;
}

// --- values ------------------------------------------------------------------------------------

QString DataSetModel::displayText(const Field& field, const QVariant& value)
{
    // Null and invalid values show as an empty text; each type below has a default format used
    // when the field has none.
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    const QString& format = field.displayFormat();
    switch (field.dataType()) {
    case FieldType::Float:
        return text::formatFloat(format.isEmpty() ? QStringLiteral(",0.00") : format, value.toDouble());
    case FieldType::Currency:
        try {
            return text::formatCurrency(text::Currency(value.toDouble()),
                                        format.isEmpty() ? QStringLiteral(",0.00") : format);
        } catch (const std::exception&) {
            // Not an amount (NaN, out of range): shown as a plain number rather than failing the view.
            return text::formatFloat(format.isEmpty() ? QStringLiteral(",0.00") : format, value.toDouble());
        }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // Without a format, whole numbers go through toLongLong so large values are not rounded
        // through a double.
        return format.isEmpty() ? QString::number(value.toLongLong())
                                : text::formatFloat(format, value.toDouble());
    case FieldType::Date:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format, value.toDate());
    case FieldType::DateTime:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("c") : format, value.toDateTime());
    case FieldType::Time:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, value.toTime());
    default:
        return valueToText(value, field.dataType());
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    Field* field = fieldAt(index.column());
    if (field == nullptr) {
        return QVariant();
    }
    // Numeric types are right-aligned; other types use the view's default.
    if (role == Qt::TextAlignmentRole) {
        switch (field->dataType()) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Currency:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return QVariant();
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return QVariant();
    }
    QVariant value;
    // The current row shows the fields' live values, so an edit in progress appears before it is
    // posted.
    if (isCurrent(index.row())) {
        value = field->value();
    } else {
        const int cached = cachedIndex(index.row());
        if (cached < 0 || size_t(cached) >= m_rows.size()) {
            return QVariant();
        }
        const CachedRow& row = m_rows[size_t(cached)];
        if (field->kind() == FieldKind::Lookup && !row.lookupsRead) {
            // Marked read before trying, so a failing lookup is not retried on every paint.
            row.lookupsRead = true;
            try {
                row.values = m_dataSet->rowValues(row.values, true);
            } catch (const DbError& e) {
                // Called from paint events, where nothing may be thrown.
                emit const_cast<DataSetModel*>(this)->errorOccurred(e.message());
            }
        }
        // Cached values are indexed by field, not by column; an index past the list gives an empty
        // value.
        value = row.values.value(field->index());
    }
    // EditRole gets the raw value and DisplayRole the formatted text.
    return role == Qt::EditRole ? value : QVariant(displayText(*field, value));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    if (orientation == Qt::Horizontal) {
        const Field* field = fieldAt(section);
        return field != nullptr ? QVariant(field->displayLabel()) : QVariant();
    }
    // The vertical header numbers view rows from 1, the inserted row included.
    return section + 1;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const Field* field = fieldAt(index.column());
    // Only plain data fields that are not read-only are editable, and only while the data set can
    // be modified.
    if (field != nullptr && m_dataSet != nullptr && m_dataSet->canModify() && !field->isReadOnly()
        && field->kind() == FieldKind::Data) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    Field* field = fieldAt(index.column());
    try {
        if (!isCurrent(index.row())) {
            // Moving may post a pending row and reset the model: keep the target by bookmark.
            const int cached = cachedIndex(index.row());
            const Bookmark target = m_rows[size_t(cached)].bookmark;
            if (!m_dataSet->gotoBookmark(target)) {
                return false;
            }
        }
        // Editing starts on demand, so a single setData call both enters edit state and sets the
        // value.
        if (!m_dataSet->isEditing()) {
            m_dataSet->edit();
        }
        field->setValue(value);
    } catch (const DbError& e) {
        emit errorOccurred(e.message());
        return false;
    }
    return true;
}

} // namespace db
