/*
 * Implements a cursor over rows that a subclass supplies through the do* hooks (open, fetch
 * first/next/prior/last/by bookmark, locate, seek, insert/update/delete, lock/unlock). The current
 * row lives in m_current: data fields come first (m_dataFieldCount of them), then calculated and
 * lookup fields. A packed row is decoded one column at a time as it is read. State moves Inactive
 * → Browse ⇄ Edit/Insert, and every move or change first passes through checkBrowseMode(), which
 * posts or cancels a pending edit. Handlers (beforeX/afterX) are fired directly. Observers, among
 * them the MasterObserver of each detail data set, are told through notify()/notifyRowChange(),
 * which hold their news while controls are disabled.
 */
#include "platform/db/DataSet.h"

#include "platform/db/FilterExpr.h"

#include <algorithm>
#include <utility>

namespace db {

namespace {

// Restores a value when the scope ends, also on the way out of an exception.
template <typename T>
class Restore
{
public:
    // The target's old value is moved into m_saved before the new one is assigned, so the
    // destructor can put back exactly what was there.
    Restore(T& target, T value)
        : m_target(target)
        , m_saved(std::move(target))
    {
        m_target = std::move(value);
    }
    ~Restore() { m_target = std::move(m_saved); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& m_target;
    T m_saved;
};

// Builds a list of `size` invalid QVariants, e.g. size 3 gives three empty values; an empty slot
// reads as "no value" in currentValue().
QVariantList blankRow(int size)
{
    QVariantList values;
    values.reserve(size);
    for (int i = 0; i < size; ++i) {
        values.append(QVariant());
    }
    return values;
}

} // namespace

// Hangs on the master's observer list on behalf of one detail and turns the master's events into
// calls of the detail's masterChanged().
class DataSet::MasterObserver : public DataSetObserver
{
public:
    explicit MasterObserver(DataSet& detail)
        : m_detail(detail)
    {
    }

    // Opening, closing and a changed row set force the detail to re-read. A scroll or a value
    // change re-reads only when the link values differ from the last ones (see masterChanged).
    void dataSetEvent(DataSet& master, DataEvent event, Field* field) override
    {
        switch (event) {
        case DataEvent::Opened:
        case DataEvent::Closed:
        case DataEvent::DataSetChanged:
            m_detail.masterChanged(true);
            break;
        case DataEvent::Scrolled:
            m_detail.masterChanged(false);
            break;
        case DataEvent::RecordChanged:
            // A null field is the notice edit() sends for the whole record; a change to a master
            // field outside the link leaves the detail's rows as they are.
            if (field == nullptr
                || master.fieldsByNames(m_detail.m_masterFields).contains(field)) {
                m_detail.masterChanged(false);
            }
            break;
        case DataEvent::StateChanged:
            break;
        }
    }

    // Lets the master's destructor reach the detail and clear its master pointer.
    DataSet& detail() const { return m_detail; }

private:
    DataSet& m_detail;
};

// An empty handler is not stored and gets id 0. Ids only grow, so an id that was removed never
// names a later handler.
int DataSetEvent::add(Handler handler)
{
    if (!handler) {
        return 0;
    }
    const int id = m_nextId++;
    m_handlers.emplace_back(id, std::move(handler));
    return id;
}

// An unknown id removes nothing.
void DataSetEvent::remove(int id)
{
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [id](const std::pair<int, Handler>& entry) { return entry.first == id; }),
                     m_handlers.end());
}

void DataSetEvent::operator()(DataSet& dataSet) const
{
    if (m_handlers.empty()) {
        return;
    }
    if (m_handlers.size() == 1) {
        // The usual case; the copy keeps the handler alive should it remove itself.
        const Handler handler = m_handlers.front().second;
        handler(dataSet);
        return;
    }
    // A handler may add or remove handlers: run the ones present when the event fired that are
    // still there.
    const std::vector<std::pair<int, Handler>> handlers = m_handlers;
    for (const auto& [id, handler] : handlers) {
        const bool present = std::any_of(m_handlers.begin(), m_handlers.end(),
                                         [id = id](const std::pair<int, Handler>& entry) { return entry.first == id; });
        if (present) {
            handler(dataSet);
        }
    }
}

DataSet::DataSet() = default;

// Detaches from this data set's own master, then clears m_master in every detail linked to this
// one. Without that, a detail outliving its master would later call removeObserver() on a
// destroyed object.
DataSet::~DataSet()
{
    if (m_master != nullptr && m_masterObserver) {
        m_master->removeObserver(m_masterObserver.get());
    }
    for (DataSetObserver* observer : m_observers) {
        if (auto* link = dynamic_cast<MasterObserver*>(observer)) {
            link->detail().m_master = nullptr;
        }
    }
}

// --- opening ---------------------------------------------------------------------------------

void DataSet::open()
{
    // Opening an open data set does nothing and fires nothing.
    if (isActive()) {
        return;
    }
    fire(beforeOpen);
    // The columns the engine reports drive the field list. A data field that already exists under
    // the same name (case ignored) is kept and redefined, so Field references that programs hold
    // stay valid. A column with no field gets a new one, and a data field whose column is gone is
    // dropped.
    const QList<ColumnInfo> columns = doOpen();

    std::vector<std::unique_ptr<Field>> fields;
    std::vector<std::unique_ptr<Field>> extra;
    for (const ColumnInfo& column : columns) {
        // Entries already moved into `fields` are null, hence the check on f.
        auto same = std::find_if(m_fields.begin(), m_fields.end(), [&column](const std::unique_ptr<Field>& f) {
            return f && f->kind() == FieldKind::Data
                && f->fieldName().compare(column.name, Qt::CaseInsensitive) == 0;
        });
        if (same != m_fields.end()) {
            (*same)->redefine(column.type, column.size);
            fields.push_back(std::move(*same));
        } else {
            fields.push_back(std::make_unique<Field>(*this, column.name, column.type, column.size, FieldKind::Data));
        }
    }
    // Calculated and lookup fields follow the data fields in their earlier order. E.g. fields {A
    // data, C calc} and columns {A, B} give {A, B, C} with m_dataFieldCount 2.
    m_dataFieldCount = int(fields.size());
    for (std::unique_ptr<Field>& field : m_fields) {
        if (field && field->kind() != FieldKind::Data) {
            fields.push_back(std::move(field));
        }
    }
    m_fields = std::move(fields);
    // Indexes are renumbered because m_current, m_unread and m_assigned are addressed by field
    // index.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->setIndex(int(i));
    }

    // The data set is in Browse before the filter check and the first fetch. If any of them
    // throws, it goes back to Inactive and the engine is closed, so a failed open leaves nothing
    // open.
    m_state = DataSetState::Browse;
    try {
        if (m_filterExpr) {
            // The filter may have been set while the fields were unknown; it is checked now, and a
            // name that is unknown or not a data field throws.
            m_filterExpr->check([this](const QString& name) { return filterFieldType(name); });
        }
        // Scrolls of the master are later compared with these values to decide whether to re-read.
        m_lastMasterValues = masterLinkValues();
        doConstraintsChanged();
        setCurrentRow(doFetchFirst());
    } catch (...) {
        m_state = DataSetState::Inactive;
        m_hasRow = false;
        doClose();
        throw;
    }
    // At the first row bof is set; eof is set only when there is no row at all.
    m_bof = true;
    m_eof = !m_hasRow;
    m_modified = false;
    notify(DataEvent::Opened);
    fire(afterOpen);
    fire(afterScroll);
}

void DataSet::close()
{
    // Closing a closed data set does nothing.
    if (!isActive()) {
        return;
    }
    fire(beforeClose);
    // Only Edit holds a row lock (taken in edit()), so only then is the row unlocked, after the
    // state is cleared and before the engine closes.
    const bool wasEditing = m_state == DataSetState::Edit;
    const Bookmark editing = m_bookmark;
    m_state = DataSetState::Inactive;
    m_hasRow = false;
    m_bof = true;
    m_eof = true;
    m_modified = false;
    m_bookmark = Bookmark();
    m_packed.reset();
    // m_old gets the same blank list, so currentOldValue() has nothing stale to answer.
    m_current = blankRow(fieldCount());
    m_old = m_current;
    if (wasEditing) {
        doUnlockRow(editing);
    }
    doClose();
    notify(DataEvent::Closed);
    fire(afterClose);
}

// --- fields ----------------------------------------------------------------------------------

Field* DataSet::findField(const QString& name) const
{
    // Programs spell a name as declared almost always: an exact comparison first is much cheaper
    // than folding the case of every field name on each lookup.
    for (const std::unique_ptr<Field>& field : m_fields) {
        if (field->fieldName() == name) {
            return field.get();
        }
    }
    // The second pass ignores surrounding spaces and case: " codigo " finds "CODIGO".
    const QString wanted = name.trimmed();
    for (const std::unique_ptr<Field>& field : m_fields) {
        if (field->fieldName().compare(wanted, Qt::CaseInsensitive) == 0) {
            return field.get();
        }
    }
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const
{
    Field* field = findField(name);
    if (field == nullptr) {
        // An unknown name always throws UnknownField; findField() is the form that answers null.
        throw DbError(ErrorKind::UnknownField,
                      QStringLiteral("Campo '%1' não encontrado em %2").arg(name.trimmed(), this->name()));
    }
    return *field;
}

// Names are split on ';' and blank pieces skipped: "A;;B;" gives fields A and B, in that order.
// Any unknown name throws.
QList<Field*> DataSet::fieldsByNames(const QString& names) const
{
    QList<Field*> fields;
    for (const QString& name : names.split(QLatin1Char(';'))) {
        if (!name.trimmed().isEmpty()) {
            fields << &fieldByName(name);
        }
    }
    return fields;
}

Field& DataSet::addCalculatedField(const QString& name, FieldType type, int size)
{
    // Calculated fields are added only while closed; the next open() places them behind the data
    // fields.
    if (isActive()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível criar o campo '%1' com %2 aberto.").arg(name, this->name()));
    }
    // A name already used by any field, in any case, is refused.
    if (findField(name) != nullptr) {
        throw DbError(ErrorKind::Other, QStringLiteral("O campo '%1' já existe em %2.").arg(name, this->name()));
    }
    m_fields.push_back(std::make_unique<Field>(*this, name, type, size, FieldKind::Calculated));
    m_fields.back()->setIndex(int(m_fields.size()) - 1);
    return *m_fields.back();
}

Field& DataSet::addLookupField(const QString& name, FieldType type, int size, const LookupDef& def)
{
    // Same rules as addCalculatedField(); the definition is kept on the field and read by
    // lookupFieldValue().
    if (isActive()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível criar o campo '%1' com %2 aberto.").arg(name, this->name()));
    }
    if (findField(name) != nullptr) {
        throw DbError(ErrorKind::Other, QStringLiteral("O campo '%1' já existe em %2.").arg(name, this->name()));
    }
    m_fields.push_back(std::make_unique<Field>(*this, name, type, size, FieldKind::Lookup));
    m_fields.back()->setLookup(def);
    m_fields.back()->setIndex(int(m_fields.size()) - 1);
    return *m_fields.back();
}

QVariant DataSet::currentValue(const Field& field) const
{
    // A closed data set answers an invalid value for every field.
    if (!isActive()) {
        return QVariant();
    }
    // A lookup value is never stored in the row: it is searched again on every read.
    if (field.kind() == FieldKind::Lookup) {
        return lookupFieldValue(field);
    }
    const int index = field.index();
    if (index < 0 || index >= m_current.size()) {
        return QVariant();
    }
    // A data field of a packed row is decoded on its first read and cached, so a walk that shows
    // two columns decodes only two per row.
    if (m_packed && index < m_dataFieldCount && m_unread[size_t(index)]) {
        m_current[index] = m_packed->value(m_packedRow, index);
        m_unread[size_t(index)] = false;
    }
    return m_current.at(index);
}

QVariant DataSet::currentOldValue(const Field& field) const
{
    // Outside Edit/Insert, and for fields that are not data fields, the old value is the current
    // one; m_old is empty in Browse.
    if (!isActive() || field.kind() != FieldKind::Data || !isEditing()) {
        return currentValue(field);
    }
    const int index = field.index();
    if (index < 0 || index >= m_old.size()) {
        return QVariant();
    }
    return m_old.at(index);
}

QVariant DataSet::lookupFieldValue(const Field& field) const
{
    const LookupDef& def = field.lookup();
    // With no lookup data set, or a closed one, the field reads as empty.
    if (def.lookupDataSet == nullptr || !def.lookupDataSet->isActive()) {
        return QVariant();
    }
    QVariantList keys;
    bool allNull = true;
    for (Field* key : fieldsByNames(def.keyFields)) {
        const QVariant value = key->value();
        // A key counts as empty when it is invalid or null. The search is skipped only when every
        // key is empty: keys (null, 5) still search.
        allNull = allNull && (!value.isValid() || value.isNull());
        keys << value;
    }
    if (keys.isEmpty() || allNull) {
        return QVariant();
    }
    // The keys are matched against lookupKeyFields of the other data set, and its resultField is
    // answered; an unmatched key gives an invalid value.
    return def.lookupDataSet->lookupValue(def.lookupKeyFields, keys, def.lookupResultField);
}

void DataSet::setCodeFields(const QStringList& names)
{
    // Names are kept as given; holdsCode() compares them with field names, case ignored.
    m_codeFields = names;
}

bool DataSet::holdsCode(const Field& field) const
{
    return m_codeFields.contains(field.fieldName(), Qt::CaseInsensitive);
}

void DataSet::assignValue(Field& field, const QVariant& value)
{
    checkActive();
    const int index = field.index();
    // Inside onCalcFields only calculated fields take values. These writes neither mark the row
    // modified nor tell anyone, since they happen during reads and moves.
    if (m_inCalc) {
        if (field.kind() != FieldKind::Calculated) {
            throw DbError(ErrorKind::BadState,
                          QStringLiteral("Só campos calculados podem receber valores no cálculo de %1 ('%2').")
                              .arg(name(), field.fieldName()));
        }
        m_current[index] = field.normalize(value);
        return;
    }
    // Outside calculation, a value needs Edit or Insert and a writable data field.
    if (!isEditing()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("%1 não está em modo de edição ou inclusão.").arg(name()));
    }
    if (field.kind() != FieldKind::Data || field.isReadOnly()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("O campo '%1' não pode ser modificado.").arg(field.fieldName()));
    }
    m_current[index] = field.normalize(value);
    // m_assigned tells doInsertRow()/doUpdateRow() which columns the program set.
    m_assigned[size_t(index)] = true;
    m_modified = true;
    // Order matters: calculated fields are recomputed before observers and field handlers run, so
    // those see consistent values.
    computeCalculatedFields();
    notify(DataEvent::RecordChanged, &field);
    field.fireChange();
    fireFieldChange(field);
}

int DataSet::onFieldChange(const QString& fieldName, Field::ChangeHandler handler)
{
    // An empty handler is not kept and gets id 0.
    if (!handler) {
        return 0;
    }
    const int id = m_nextFieldChangeId++;
    // The name is not checked against the fields: a handler for a name no field has never runs.
    m_fieldChanges.push_back({id, fieldName.trimmed(), std::move(handler)});
    return id;
}

void DataSet::removeFieldChange(int id)
{
    m_fieldChanges.erase(std::remove_if(m_fieldChanges.begin(), m_fieldChanges.end(),
                                        [id](const FieldChange& entry) { return entry.id == id; }),
                         m_fieldChanges.end());
}

void DataSet::fireFieldChange(Field& field)
{
    if (m_fieldChanges.empty()) {
        return;
    }
    // Ids are collected first, so handlers added during this change do not run for it.
    std::vector<int> matching;
    for (const FieldChange& entry : m_fieldChanges) {
        if (entry.fieldName.compare(field.fieldName(), Qt::CaseInsensitive) == 0) {
            matching.push_back(entry.id);
        }
    }
    // A handler may add or remove handlers; each one is looked up again before it runs.
    for (int id : matching) {
        auto found = std::find_if(m_fieldChanges.begin(), m_fieldChanges.end(),
                                  [id](const FieldChange& entry) { return entry.id == id; });
        if (found != m_fieldChanges.end()) {
            // The handler is copied so that it survives removing itself.
            const Field::ChangeHandler handler = found->handler;
            handler(field);
        }
    }
}

QVariantList DataSet::dataValues() const
{
    // Every packed value is decoded first, so the list holds all data fields and not only the ones
    // that were read.
    unpackCurrent();
    return m_current.mid(0, m_dataFieldCount);
}

void DataSet::unpackCurrent() const
{
    if (!m_packed) {
        return;
    }
    // Only unread fields are decoded. The packed row is then let go, which makes currentValue()
    // stop consulting m_unread.
    for (int i = 0; i < m_dataFieldCount && i < m_current.size(); ++i) {
        if (m_unread[size_t(i)]) {
            m_current[i] = m_packed->value(m_packedRow, i);
        }
    }
    m_packed.reset();
}

QVariantList DataSet::rowData(const Row& row)
{
    // A row holds either a packed reference or a plain list, never both in use; these two read
    // either form.
    return row.packed ? row.packed->values(row.packedRow) : row.values;
}

QVariant DataSet::rowDatum(const Row& row, int index)
{
    return row.packed ? row.packed->value(row.packedRow, index) : row.values.value(index);
}

QVariantList DataSet::rowValues(const QVariantList& dataValues, bool withLookups)
{
    // The current row is swapped out for a while: it must not be decoded from its packed row then.
    unpackCurrent();
    // The given values are cut to the data fields and padded with empty slots for the calculated
    // and lookup fields before they become current.
    QVariantList row = dataValues.mid(0, m_dataFieldCount);
    while (row.size() < fieldCount()) {
        row.append(QVariant());
    }
    // On the way out, also after an exception from onCalcFields, m_current is the current row
    // again.
    Restore<QVariantList> current(m_current, row);
    computeCalculatedFields();
    QVariantList result = m_current;
    // Lookups are read while the borrowed row is still current, because lookupFieldValue() reads
    // its keys through the fields' values.
    for (int i = m_dataFieldCount; withLookups && i < fieldCount(); ++i) {
        if (field(i).kind() == FieldKind::Lookup) {
            result[i] = lookupFieldValue(field(i));
        }
    }
    return result;
}

void DataSet::computeCalculatedFields()
{
    bool any = false;
    // Calculated fields are cleared first, so a handler that skips one leaves it empty and not
    // holding the previous row's value.
    for (int i = m_dataFieldCount; i < m_current.size(); ++i) {
        if (field(i).kind() == FieldKind::Calculated) {
            m_current[i] = QVariant();
            any = true;
        }
    }
    if (!any || !onCalcFields) {
        return;
    }
    // m_inCalc lets assignValue() accept calculated fields and nothing else while the handler
    // runs.
    Restore<bool> inCalc(m_inCalc, true);
    onCalcFields(*this);
}

// --- navigation ------------------------------------------------------------------------------

void DataSet::setCurrentRow(std::optional<Row> row)
{
    // In Browse the old values are the current ones (currentOldValue): m_old is left empty, so
    // that m_current is not shared and a walk refills it in place.
    m_old = QVariantList();
    if (row && row->packed) {
        // From a packed row only the fields that were read hold a value.
        const bool wasPacked = m_packed != nullptr && m_current.size() == fieldCount();
        m_packed = std::move(row->packed);
        m_packedRow = row->packedRow;
        if (m_current.size() != fieldCount()) {
            m_current = blankRow(fieldCount());
        }
        for (int i = 0; i < m_dataFieldCount; ++i) {
            // Fields the previous packed row never decoded are still empty, so only the decoded
            // ones are cleared. E.g. a walk reading one column clears one value per row.
            if (!wasPacked || !m_unread[size_t(i)]) {
                m_current[i] = QVariant();
            }
        }
        m_unread.assign(size_t(m_dataFieldCount), true);
        m_bookmark = std::move(row->bookmark);
        m_hasRow = true;
    } else if (row) {
        m_packed.reset();
        // A plain row is copied and cut to the data fields, then padded for the calculated and
        // lookup fields.
        m_current = row->values.mid(0, m_dataFieldCount);
        while (m_current.size() < fieldCount()) {
            m_current.append(QVariant());
        }
        m_bookmark = row->bookmark;
        m_hasRow = true;
    } else {
        m_packed.reset();
        m_current = blankRow(fieldCount());
        m_bookmark = Bookmark();
        m_hasRow = false;
    }
    // A freshly read row has no assigned fields, and its calculated fields follow its values.
    m_assigned.assign(size_t(m_dataFieldCount), false);
    computeCalculatedFields();
}

void DataSet::moveTo(std::optional<Row> row)
{
    fire(beforeScroll);
    setCurrentRow(std::move(row));
    // A jump to a single row clears both end flags, even when that row is the first or last.
    m_bof = false;
    m_eof = false;
    fire(afterScroll);
    notify(DataEvent::Scrolled);
}

bool DataSet::step(bool forward)
{
    // Without a current row there is no bookmark to step from, so both ends are reached.
    if (!m_hasRow) {
        m_bof = true;
        m_eof = true;
        return false;
    }
    std::optional<Row> row = forward ? doFetchNext(m_bookmark) : doFetchPrior(m_bookmark);
    if (!row) {
        (forward ? m_eof : m_bof) = true;
        return false;
    }
    setCurrentRow(std::move(row));
    m_bof = false;
    m_eof = false;
    return true;
}

void DataSet::first()
{
    moveToEnd(false);
}

void DataSet::last()
{
    moveToEnd(true);
}

void DataSet::moveToEnd(bool toLast)
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    setCurrentRow(toLast ? doFetchLast() : doFetchFirst());
    // first(): bof is set, and eof only when empty. last(): eof is set, and bof only when empty.
    m_bof = !toLast || !m_hasRow;
    m_eof = toLast || !m_hasRow;
    fire(afterScroll);
    notify(DataEvent::Scrolled);
}

void DataSet::next()
{
    moveBy(1);
}

void DataSet::prior()
{
    moveBy(-1);
}

int DataSet::moveBy(int n)
{
    checkActive();
    checkBrowseMode();
    // A move by zero posts or cancels a pending edit but fires no scroll events.
    if (n == 0) {
        return 0;
    }
    fire(beforeScroll);
    int moved = 0;
    const bool forward = n > 0;
    // The answer is the number of steps taken, with sign. E.g. moveBy(5) with two rows after the
    // current one answers 2 and sets eof. One before/after pair of scroll events covers all the
    // steps.
    const int steps = forward ? n : -n;
    while (moved < steps && step(forward)) {
        ++moved;
    }
    fire(afterScroll);
    notify(DataEvent::Scrolled);
    return forward ? moved : -moved;
}

bool DataSet::isEmpty() const
{
    // A new row being inserted counts as content even though no stored row is current.
    return !isActive() || (m_state != DataSetState::Insert && !m_hasRow);
}

int DataSet::recordCount() const
{
    return isActive() ? int(doRecordCount()) : 0;
}

int DataSet::recNo() const
{
    if (!isActive() || m_state == DataSetState::Insert || !m_hasRow) {
        // Positions are 1-based. A new row, a missing row, or an engine position below 1 all give
        // -1.
        return -1;
    }
    const qint64 position = doRecNo(m_bookmark);
    return position < 1 ? -1 : int(position);
}

void DataSet::setRecNo(int recNo)
{
    checkActive();
    checkBrowseMode();
    // The data set walks from the first row. recNo 1 or less stays on the first row. A number past
    // the end stops on the last row: setRecNo(5) with 3 rows lands on row 3.
    std::optional<Row> row = doFetchFirst();
    for (int i = 1; row && i < recNo; ++i) {
        std::optional<Row> next = doFetchNext(row->bookmark);
        if (!next) {
            break;
        }
        row = std::move(next);
    }
    // With no rows nothing moves and no scroll event fires.
    if (row) {
        moveTo(std::move(row));
    }
}

Bookmark DataSet::bookmark() const
{
    // While inserting, the new row has no bookmark yet.
    return isActive() && m_hasRow && m_state != DataSetState::Insert ? m_bookmark : Bookmark();
}

bool DataSet::gotoBookmark(const Bookmark& bookmark)
{
    checkActive();
    checkBrowseMode();
    // An invalid bookmark, or one whose row is gone, answers false without moving. A pending edit
    // has still been posted or cancelled by then.
    if (!bookmark.isValid()) {
        return false;
    }
    std::optional<Row> row = doFetchBookmark(bookmark);
    if (!row) {
        return false;
    }
    moveTo(std::move(row));
    return true;
}

bool DataSet::bookmarkValid(const Bookmark& bookmark) const
{
    // The fetch only reads the row; the current position is not touched, so casting away const
    // does not change what callers see.
    return isActive() && bookmark.isValid() && const_cast<DataSet*>(this)->doFetchBookmark(bookmark).has_value();
}

bool DataSet::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options)
{
    checkActive();
    const QList<Field*> fields = fieldsByNames(fieldNames);
    // The field count must match the value count and not be zero; this is checked before
    // checkBrowseMode(), so a bad call does not post a pending edit.
    if (fields.size() != values.size() || fields.isEmpty()) {
        throw DbError(ErrorKind::Other, QStringLiteral("Locate em %1: %2 campos e %3 valores.")
                                            .arg(name())
                                            .arg(fields.size())
                                            .arg(values.size()));
    }
    checkBrowseMode();
    std::optional<Row> row = doLocate(fields, values, options);
    if (!row) {
        return false;
    }
    moveTo(std::move(row));
    return true;
}

QVariant DataSet::lookupValue(const QString& keyFields, const QVariantList& values, const QString& resultField) const
{
    // A closed data set, unmatched counts or no found row answer an invalid value. Unknown field
    // names still throw from fieldsByNames()/fieldByName().
    if (!isActive()) {
        return QVariant();
    }
    const QList<Field*> fields = fieldsByNames(keyFields);
    const Field& result = fieldByName(resultField);
    if (fields.size() != values.size() || fields.isEmpty()) {
        return QVariant();
    }
    const std::optional<Row> row = doLocate(fields, values, 0);
    if (!row) {
        return QVariant();
    }
    // A data field is read straight from the found row. A calculated or lookup result needs that
    // row made current for a while through rowValues().
    if (result.kind() == FieldKind::Data) {
        return rowDatum(*row, result.index());
    }
    return const_cast<DataSet*>(this)->rowValues(rowData(*row)).value(result.index());
}

// --- order, keys and ranges -------------------------------------------------------------------

QList<Field*> DataSet::indexFields() const
{
    // Without explicit index fields, the subclass's primary index decides the order and the keys
    // of findKey().
    return fieldsByNames(m_indexFieldNames.isEmpty() ? doPrimaryIndexFieldNames() : m_indexFieldNames);
}

void DataSet::setIndexFieldNames(const QString& names)
{
    if (isActive()) {
        // Unknown names throw before a pending edit is posted.
        fieldsByNames(names);
        checkBrowseMode();
    }
    m_indexFieldNames = names;
    if (isActive()) {
        // The current row is kept when it can be fetched again; otherwise the data set goes to the
        // first row.
        resync(true);
    }
}

bool DataSet::findKey(const QVariantList& values)
{
    checkActive();
    const QList<Field*> fields = indexFields();
    // From one value up to as many as there are index fields: index "A;B" takes one or two values,
    // and three throw.
    if (fields.isEmpty() || values.isEmpty() || values.size() > fields.size()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("FindKey em %1: os valores não correspondem aos campos do índice ('%2').")
                          .arg(name(), m_indexFieldNames));
    }
    checkBrowseMode();
    std::optional<Row> row = doSeek(values, false);
    if (!row) {
        return false;
    }
    moveTo(std::move(row));
    return true;
}

void DataSet::findNearest(const QVariantList& values)
{
    checkActive();
    const QList<Field*> fields = indexFields();
    // Same value rules as findKey().
    if (fields.isEmpty() || values.isEmpty() || values.size() > fields.size()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("FindNearest em %1: os valores não correspondem aos campos do índice ('%2').")
                          .arg(name(), m_indexFieldNames));
    }
    checkBrowseMode();
    std::optional<Row> row = doSeek(values, true);
    if (row) {
        moveTo(std::move(row));
        return;
    }
    // No row at or after the values: the data set goes to the last row with eof set, and bof only
    // when there is no row.
    fire(beforeScroll);
    setCurrentRow(doFetchLast());
    m_eof = true;
    m_bof = !m_hasRow;
    fire(afterScroll);
    notify(DataEvent::Scrolled);
}

void DataSet::setRange(const QVariantList& startValues, const QVariantList& endValues)
{
    if (isActive()) {
        checkBrowseMode();
    }
    // A range set while closed is only stored, and takes effect when open() calls
    // doConstraintsChanged().
    m_rangeStart = startValues;
    m_rangeEnd = endValues;
    if (isActive()) {
        resync(false);
    }
}

void DataSet::cancelRange()
{
    // Without a range nothing happens; a pending edit is not even posted.
    if (!m_rangeStart && !m_rangeEnd) {
        return;
    }
    if (isActive()) {
        checkBrowseMode();
    }
    m_rangeStart.reset();
    m_rangeEnd.reset();
    if (isActive()) {
        resync(false);
    }
}

// --- filter ----------------------------------------------------------------------------------

FieldType DataSet::filterFieldType(const QString& name) const
{
    // Filters can name only data fields; the answer is the type FilterExpr checks its comparisons
    // against.
    const Field& field = fieldByName(name);
    if (field.kind() != FieldKind::Data) {
        throw DbError(ErrorKind::BadFilter,
                      QStringLiteral("O filtro de %1 usa o campo '%2', que não é um campo da tabela.")
                          .arg(this->name(), field.fieldName()));
    }
    return field.dataType();
}

const FilterExpr* DataSet::activeFilter() const
{
    // Answers null unless the filter is both switched on and non-blank.
    return m_filtered && m_filterExpr ? m_filterExpr.get() : nullptr;
}

void DataSet::setFilter(const QString& text)
{
    std::shared_ptr<FilterExpr> expr;
    // Blank or all-space text clears the expression. Otherwise it is parsed, and while open it is
    // checked at once, before a pending edit is posted, so a bad filter throws with nothing
    // changed.
    if (!text.trimmed().isEmpty()) {
        expr = std::make_shared<FilterExpr>(text);
        if (isActive()) {
            expr->check([this](const QString& name) { return filterFieldType(name); });
        }
    }
    // The text is stored even while the filter is off; rows are re-read only when it is on and the
    // data set open.
    const bool affects = isActive() && m_filtered;
    if (affects) {
        checkBrowseMode();
    }
    m_filterText = text;
    m_filterExpr = std::move(expr);
    if (affects) {
        resync(false);
    }
}

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filtered) {
        return;
    }
    if (isActive()) {
        // The expression is checked before the flag changes, so a filter that cannot apply leaves
        // the data set unfiltered.
        if (filtered && m_filterExpr) {
            m_filterExpr->check([this](const QString& name) { return filterFieldType(name); });
        }
        checkBrowseMode();
    }
    m_filtered = filtered;
    // Switching with no expression changes nothing in the rows, so nothing is re-read.
    if (isActive() && m_filterExpr) {
        resync(false);
    }
}

// --- master-detail -----------------------------------------------------------------------------

void DataSet::setMasterSource(DataSet* master, const QString& masterFields, const QString& detailFields)
{
    if (master == this) {
        throw DbError(ErrorKind::Other, QStringLiteral("%1 não pode ser mestre de si mesmo.").arg(name()));
    }
    // Both lists must name the same number of fields, blanks ignored: "A;B" against "X" throws.
    if (master != nullptr
        && masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).size()
            != detailFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).size()) {
        throw DbError(ErrorKind::Other, QStringLiteral("Ligação mestre-detalhe de %1: '%2' e '%3' não correspondem.")
                                            .arg(name(), masterFields, detailFields));
    }
    if (isActive()) {
        checkBrowseMode();
    }
    // The observer leaves the old master before joining the new one. It is created once and reused
    // across masters.
    if (m_master != nullptr && m_masterObserver) {
        m_master->removeObserver(m_masterObserver.get());
    }
    m_master = master;
    m_masterFields = master != nullptr ? masterFields : QString();
    m_detailFields = master != nullptr ? detailFields : QString();
    if (m_master != nullptr) {
        if (!m_masterObserver) {
            m_masterObserver = std::make_unique<MasterObserver>(*this);
        }
        m_master->addObserver(m_masterObserver.get());
    }
    if (isActive()) {
        // The new link values are remembered and the rows re-read from the first one.
        m_lastMasterValues = masterLinkValues();
        resync(false);
    }
}

QList<Field*> DataSet::masterLinkFields() const
{
    if (m_master == nullptr) {
        return {};
    }
    // These are this data set's own fields that receive the master's values.
    return fieldsByNames(m_detailFields);
}

std::optional<QVariantList> DataSet::masterLinkValues() const
{
    // nullopt means no link value at all (no master, or a closed or empty one). That is distinct
    // from a list of null values.
    if (m_master == nullptr || !m_master->isActive() || m_master->isEmpty()) {
        return std::nullopt;
    }
    QVariantList values;
    for (Field* field : m_master->fieldsByNames(m_masterFields)) {
        values << field->value();
    }
    return values;
}

void DataSet::masterChanged(bool force)
{
    if (!isActive()) {
        return;
    }
    std::optional<QVariantList> values = masterLinkValues();
    // An unforced call re-reads only when the values differ. E.g. scrolling the master between two
    // rows with the same linked code leaves the detail where it is.
    if (!force && values == m_lastMasterValues) {
        return;
    }
    checkBrowseMode();
    m_lastMasterValues = std::move(values);
    resync(false);
}

// --- editing -----------------------------------------------------------------------------------

void DataSet::checkActive() const
{
    if (!isActive()) {
        throw DbError(ErrorKind::BadState, QStringLiteral("%1 não está aberto.").arg(name()));
    }
}

bool DataSet::canModify() const
{
    return isActive() && !m_readOnly;
}

void DataSet::checkCanModify() const
{
    checkActive();
    if (m_readOnly) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível modificar %1: somente leitura.").arg(name()));
    }
}

void DataSet::append()
{
    startInsert(true);
}

void DataSet::insert()
{
    startInsert(false);
}

void DataSet::startInsert(bool append)
{
    checkActive();
    checkBrowseMode();
    checkCanModify();
    fire(beforeInsert);
    // The row shown before the insert is where cancel() returns. An append leaves m_insertBefore
    // invalid, while an insert names the current row.
    m_bookmarkBeforeInsert = m_hasRow ? m_bookmark : Bookmark();
    m_insertBefore = append ? Bookmark() : m_bookmarkBeforeInsert;
    m_packed.reset();
    m_current = blankRow(fieldCount());
    m_old = m_current;
    m_assigned.assign(size_t(m_dataFieldCount), false);
    m_bookmark = Bookmark();
    m_hasRow = false;
    const QList<Field*> links = masterLinkFields();
    // Link fields get the master's values and are marked assigned, so the new row is written with
    // them.
    if (const std::optional<QVariantList> values = masterLinkValues()) {
        for (int i = 0; i < links.size() && i < values->size(); ++i) {
            m_current[links[i]->index()] = links[i]->normalize(values->at(i));
            m_assigned[size_t(links[i]->index())] = true;
        }
    }
    m_state = DataSetState::Insert;
    try {
        fire(onNewRecord);
    } catch (...) {
        // If onNewRecord throws, the data set is back in Browse on the row it left, re-read, or on
        // the first row when that one is gone.
        m_state = DataSetState::Browse;
        m_bookmark = m_bookmarkBeforeInsert;
        m_hasRow = m_bookmark.isValid();
        resync(true);
        throw;
    }
    // Values set by onNewRecord do not count as changes, so checkBrowseMode() cancels a new row
    // the user never touched.
    m_modified = false;
    computeCalculatedFields();
    doEditStarted();
    notify(DataEvent::StateChanged);
    notifyRowChange(RowChange::make(RowChange::Kind::InsertStarted));
    fire(afterInsert);
}

void DataSet::edit()
{
    checkActive();
    if (isEditing()) {
        return;
    }
    checkCanModify();
    // Editing with no current row starts a new row instead.
    if (!m_hasRow) {
        append();
        return;
    }
    fire(beforeEdit);
    // The row is locked before it is read again, so the edit starts from the stored values no
    // other session can be changing. If the read fails, the lock is released.
    doLockRow(m_bookmark);
    try {
        unpackCurrent();
        if (std::optional<Row> fresh = doFetchBookmark(m_bookmark)) {
            const QVariantList values = rowData(*fresh);
            for (int i = 0; i < m_dataFieldCount && i < values.size(); ++i) {
                m_current[i] = values.at(i);
            }
            computeCalculatedFields();
        }
    } catch (...) {
        doUnlockRow(m_bookmark);
        throw;
    }
    // m_old is the snapshot that currentOldValue() answers and cancel() restores.
    m_old = m_current;
    m_assigned.assign(size_t(m_dataFieldCount), false);
    m_modified = false;
    m_state = DataSetState::Edit;
    doEditStarted();
    notify(DataEvent::StateChanged);
    notify(DataEvent::RecordChanged);
    fire(afterEdit);
}

void DataSet::post()
{
    checkActive();
    if (!isEditing()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("%1 não está em modo de edição ou inclusão.").arg(name()));
    }
    fire(beforePost);
    for (int i = 0; i < m_dataFieldCount; ++i) {
        const QVariant& value = m_current.at(i);
        // A required data field that is null or invalid throws before anything is written; the
        // data set stays in Edit/Insert.
        if (field(i).isRequired() && (!value.isValid() || value.isNull())) {
            throw DbError(ErrorKind::Other,
                          QStringLiteral("O campo '%1' precisa ser preenchido.").arg(field(i).displayLabel()));
        }
    }
    Bookmark stored;
    const Bookmark before = m_state == DataSetState::Edit ? m_bookmark : Bookmark();
    if (m_state == DataSetState::Insert) {
        stored = doInsertRow(dataValues(), m_assigned);
    } else {
        stored = m_bookmark;
        // The row is unlocked only after its update succeeded; a failed update leaves it locked
        // and in Edit.
        doUpdateRow(stored, dataValues(), m_assigned);
        doUnlockRow(stored);
    }
    m_state = DataSetState::Browse;
    // The stored row is read again so the values shown are the engine's. When it cannot be fetched
    // (outside the filter or range, or no bookmark), the posted values stay shown under the stored
    // bookmark.
    std::optional<Row> row = stored.isValid() ? doFetchBookmark(stored) : std::nullopt;
    const bool inRows = row.has_value();
    if (row) {
        setCurrentRow(std::move(row));
    } else {
        m_bookmark = stored;
        m_hasRow = stored.isValid();
        m_old = m_current;
        m_assigned.assign(size_t(m_dataFieldCount), false);
    }
    m_bof = false;
    m_eof = false;
    m_modified = false;
    notify(DataEvent::StateChanged);
    RowChange change = RowChange::make(RowChange::Kind::Posted, before, m_bookmark, inRows);
    // A post that leaves no row to point at is reported as an unspecified change.
    if (!m_hasRow) {
        change.kind = RowChange::Kind::Any;
    }
    notifyRowChange(std::move(change));
    fire(afterPost);
}

void DataSet::cancel()
{
    if (!isEditing()) {
        return;
    }
    fire(beforeCancel);
    const bool wasInsert = m_state == DataSetState::Insert;
    // Cancelling an edit releases the lock and puts back the values read when the edit began.
    if (m_state == DataSetState::Edit) {
        m_state = DataSetState::Browse;
        doUnlockRow(m_bookmark);
        m_current = m_old;
        m_assigned.assign(size_t(m_dataFieldCount), false);
        computeCalculatedFields();
    } else {
        m_state = DataSetState::Browse;
        std::optional<Row> row;
        try {
            // Cancelling an insert returns to the row shown before it, else to the first row.
            if (m_bookmarkBeforeInsert.isValid()) {
                row = doFetchBookmark(m_bookmarkBeforeInsert);
            }
            if (!row) {
                row = doFetchFirst();
            }
        } catch (const DbError&) {
            // The new row is dropped all the same: callers cancel inside their error handlers,
            // where a second error would hide the first. Without a row read again the data set
            // shows none until the next move reads.
        }
        setCurrentRow(std::move(row));
        if (!m_hasRow) {
            m_bof = true;
            m_eof = true;
        }
    }
    m_modified = false;
    notify(DataEvent::StateChanged);
    notifyRowChange(RowChange::make(wasInsert ? RowChange::Kind::InsertCancelled : RowChange::Kind::Current));
    fire(afterCancel);
}

// Removing during an insert only drops the new row.
void DataSet::remove()
{
    checkActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (!m_hasRow) {
        throw DbError(ErrorKind::BadState, QStringLiteral("%1 está vazio: não há registro para excluir.").arg(name()));
    }
    checkCanModify();
    fire(beforeDelete);
    fire(beforeScroll);
    const Bookmark doomed = m_bookmark;
    // A row already in Edit holds its lock from edit(); otherwise it is locked here for the delete
    // alone.
    const bool lockedHere = m_state != DataSetState::Edit;
    if (lockedHere) {
        doLockRow(doomed);
    }
    std::optional<Row> after;
    bool wasLast = false;
    try {
        // The neighbour is found before the delete, while the doomed bookmark can still be
        // followed. After the last row the prior one is taken and eof is set.
        after = doFetchNext(doomed);
        if (!after) {
            wasLast = true;
            after = doFetchPrior(doomed);
        }
        doDeleteRow(doomed);
    } catch (...) {
        if (lockedHere) {
            doUnlockRow(doomed);
        }
        throw;
    }
    // Every path that deletes unlocks, whether the lock came from edit() or from here.
    doUnlockRow(doomed);
    const bool wasEditing = m_state == DataSetState::Edit;
    m_state = DataSetState::Browse;
    m_modified = false;
    setCurrentRow(std::move(after));
    if (m_hasRow) {
        m_bof = false;
        m_eof = wasLast;
    } else {
        m_bof = true;
        m_eof = true;
    }
    if (wasEditing) {
        notify(DataEvent::StateChanged);
    }
    notifyRowChange(RowChange::make(RowChange::Kind::Removed, doomed));
    fire(afterDelete);
    fire(afterScroll);
}

void DataSet::appendRecord(const QVariantList& values)
{
    append();
    try {
        // Values go to the data fields by position; extra values are ignored. Any failure,
        // including a refused post, cancels the new row before rethrowing.
        for (int i = 0; i < values.size() && i < m_dataFieldCount; ++i) {
            field(i).setValue(values.at(i));
        }
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

void DataSet::checkBrowseMode()
{
    if (!isActive() || !isEditing()) {
        return;
    }
    // A modified row is posted, an untouched one cancelled. If post() throws, the data set stays
    // editing and the caller's move does not happen.
    if (m_modified) {
        post();
    } else {
        cancel();
    }
}

void DataSet::refresh()
{
    checkActive();
    checkBrowseMode();
    // Re-reads keeping the current row when it still exists.
    doRefresh();
    resync(true);
}

void DataSet::rowsChanged()
{
    // Closed data sets ignore the notice; an open one re-reads, keeping its row where possible.
    if (!isActive()) {
        return;
    }
    resync(true);
}

void DataSet::resync(bool keepCurrent)
{
    // Constraints (range, filter, master values) are applied before any fetch. Only when the
    // current row cannot be kept do scroll events fire and the data set go to the first row.
    doConstraintsChanged();
    std::optional<Row> row;
    if (keepCurrent && m_hasRow) {
        row = doFetchBookmark(m_bookmark);
    }
    const bool kept = row.has_value();
    if (!kept) {
        fire(beforeScroll);
        row = doFetchFirst();
    }
    setCurrentRow(std::move(row));
    if (!kept) {
        m_bof = true;
        m_eof = !m_hasRow;
    }
    notify(DataEvent::DataSetChanged);
    if (!kept) {
        fire(afterScroll);
    }
}

// --- observers ---------------------------------------------------------------------------------

void DataSet::addObserver(DataSetObserver* observer)
{
    // Null and already-present observers are ignored, so each is told once per event.
    if (observer != nullptr && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

void DataSet::removeObserver(DataSetObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void DataSet::disableControls()
{
    // Calls nest: each disableControls() needs one enableControls(); extra enables are ignored.
    ++m_disableCount;
}

void DataSet::enableControls()
{
    if (m_disableCount == 0) {
        return;
    }
    // Only the last enable delivers what was held back, as one row change.
    if (--m_disableCount == 0 && m_pendingNotify) {
        m_pendingNotify = false;
        // Only moves and value changes pending: the rows themselves are as they were.
        RowChange change = m_pendingHasChange ? m_pendingChange : RowChange::make(RowChange::Kind::Current);
        m_pendingHasChange = false;
        m_pendingChange = RowChange{};
        notifyRowChange(std::move(change));
    }
}

int DataSet::recNoOf(const Bookmark& bookmark) const
{
    if (!isActive() || !bookmark.isValid()) {
        return -1;
    }
    const qint64 position = doRecNo(bookmark);
    return position < 1 ? -1 : int(position);
}

namespace {

// Two changes told as one (a pending one, then b): append() and its post() are the new row
// stored; anything else that is more than one row's change is Any.
RowChange merged(const RowChange& a, const RowChange& b)
{
    using Kind = RowChange::Kind;
    // A Current on either side adds nothing, so the other change stands.
    if (a.kind == Kind::Current) {
        return b;
    }
    if (b.kind == Kind::Current) {
        return a;
    }
    // An append followed by its post (no previous bookmark) is just the new row stored.
    if (a.kind == Kind::InsertStarted && b.kind == Kind::Posted && !b.before.isValid()) {
        return b;
    }
    // A new row started and then cancelled leaves the rows as they were.
    if (a.kind == Kind::InsertStarted && b.kind == Kind::InsertCancelled) {
        return RowChange::make(Kind::Current);
    }
    return RowChange{};
}

} // namespace

void DataSet::notifyRowChange(RowChange change)
{
    // While disabled, changes are folded into one pending change and none is told.
    if (m_disableCount > 0) {
        m_pendingChange = m_pendingHasChange ? merged(m_pendingChange, change) : std::move(change);
        m_pendingHasChange = true;
        m_pendingNotify = true;
        return;
    }
    // The serial grows only for changes actually told.
    change.serial = ++m_changeSerial;
    // Observers told of this change may cause another (nested): each sees its own, and the
    // serial tells the others that they missed one.
    RowChange saved = std::exchange(m_rowChange, std::move(change));
    // After every observer was told, also on an exception, the change of the enclosing notice is
    // current again.
    struct Restore
    {
        RowChange& target;
        RowChange& saved;
        ~Restore() { target = std::move(saved); }
    } restore{m_rowChange, saved};
    const std::vector<DataSetObserver*> observers = m_observers;
    for (DataSetObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
            // Every row change reaches observers as DataSetChanged; the details sit in the current
            // RowChange.
            observer->dataSetEvent(*this, DataEvent::DataSetChanged, nullptr);
        }
    }
}

void DataSet::notify(DataEvent event, Field* field)
{
    // DataSetChanged always goes through notifyRowChange() as an unspecified change, so it is held
    // and merged like the others.
    if (event == DataEvent::DataSetChanged) {
        notifyRowChange(RowChange{});
        return;
    }
    if (m_disableCount > 0) {
        // Other events are dropped while disabled; only the fact that something happened is kept.
        m_pendingNotify = true;
        return;
    }
    // An observer may add or remove observers while it is told.
    const std::vector<DataSetObserver*> observers = m_observers;
    for (DataSetObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
            observer->dataSetEvent(*this, event, field);
        }
    }
}

void DataSet::fire(const DataSetEvent& event)
{
    // Handlers run at once, also while controls are disabled.
    event(*this);
}

} // namespace db
