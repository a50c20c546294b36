/*
 * Holds an in-memory table as a vector of rows, each with an id that serves as its bookmark, and
 * answers DataSet's navigation, search and edit hooks from a derived view. ensureView() rebuilds
 * that view only when m_viewDirty is set: the row indexes that pass master link, range and filter,
 * sorted by the index fields, plus hashes from id to view position and from id to physical index.
 * Every hook that reads or changes rows calls ensureView() first, and every change sets
 * m_viewDirty, so lookups by id always go through current hashes.
 */
#include "platform/db/MemTable.h"

#include "platform/db/FilterExpr.h"
#include "platform/db/Values.h"

#include <algorithm>

namespace db {

// Walks the ids of the row set as it stood when openReader() ran, so the table must outlive the
// reader. A row deleted since then is skipped because rowById() answers null for it.
class MemTable::Reader : public RowReader
{
public:
    Reader(const MemTable& table, std::vector<qint64> ids)
        : m_table(table)
        , m_ids(std::move(ids))
    {
    }

    bool next() override
    {
        while (m_next < m_ids.size()) {
            const qint64 id = m_ids[m_next++];
            if (const StoredRow* row = m_table.rowById(id)) {
                m_values = row->values;
                m_bookmark = id;
                return true;
            }
        }
        return false;
    }

    const QVariantList& values() const override { return m_values; }
    Bookmark bookmark() const override { return m_bookmark; }

private:
    const MemTable& m_table;
    std::vector<qint64> m_ids;
    size_t m_next = 0;
    QVariantList m_values;
    Bookmark m_bookmark;
};

MemTable::MemTable(const QString& name)
{
    // An empty name falls back to a fixed default.
    setName(name.isEmpty() ? QStringLiteral("MemTable") : name);
}

MemTable::~MemTable() = default;

// Definitions live in m_defs, which doClose() leaves alone, so they survive close and open; they
// can only change while closed.
void MemTable::addField(const QString& name, FieldType type, int size, bool required)
{
    if (isActive()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível definir o campo '%1' com %2 aberto.").arg(name, this->name()));
    }
    ColumnInfo column;
    column.name = name;
    column.type = type;
    column.size = size;
    column.required = required;
    m_defs << column;
}

void MemTable::clearFields()
{
    if (isActive()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível mudar os campos de %1 aberto.").arg(name()));
    }
    m_defs.clear();
}

// doClose() drops the rows and doOpen() throws BadState when no field was added.
void MemTable::createDataSet()
{
    close();
    open();
}

// When open, a pending edit is cancelled while its rows still exist, and only then are the rows
// dropped and rowsChanged() called.
void MemTable::emptyDataSet()
{
    if (!isActive()) {
        m_rows.clear();
        m_viewDirty = true;
        return;
    }
    cancel();
    m_rows.clear();
    m_viewDirty = true;
    rowsChanged();
}

// A closed table gives a reader with no ids, whose first next() answers false.
std::unique_ptr<RowReader> MemTable::openReader() const
{
    std::vector<qint64> ids;
    if (isActive()) {
        ensureView();
        ids.reserve(m_view.size());
        for (size_t index : m_view) {
            ids.push_back(m_rows[index].id);
        }
    }
    return std::make_unique<Reader>(*this, std::move(ids));
}

QList<ColumnInfo> MemTable::doOpen()
{
    if (m_defs.isEmpty()) {
        throw DbError(ErrorKind::BadState, QStringLiteral("%1 não tem campos definidos.").arg(name()));
    }
    m_rows.clear();
    m_viewDirty = true;
    return m_defs;
}

// m_nextId is kept, so a new row never takes the id of an earlier one.
void MemTable::doClose()
{
    m_rows.clear();
    m_view.clear();
    m_viewPos.clear();
    m_physical.clear();
    m_viewDirty = true;
}

// Finds rows outside the row set too, since m_physical holds every stored row.
const MemTable::StoredRow* MemTable::rowById(qint64 id) const
{
    ensureView();
    const auto it = m_physical.constFind(id);
    return it == m_physical.constEnd() ? nullptr : &m_rows[*it];
}

DataSet::Row MemTable::rowAt(qsizetype viewPosition) const
{
    const StoredRow& row = m_rows[m_view[size_t(viewPosition)]];
    return Row{row.values, Bookmark(row.id)};
}

// Compares only as many leading fields as the key has values, so a shorter key matches a prefix.
// Example: with index (A, B) and key [5], every row with A equal to 5 gives 0, whatever B holds.
int MemTable::compareKeys(const QVariantList& row, const QList<Field*>& fields, const QVariantList& key) const
{
    for (qsizetype i = 0; i < key.size() && i < fields.size(); ++i) {
        const Field* field = fields[i];
        const int c = compareFieldValues(row.value(field->index()), key[i], field->dataType());
        if (c != 0) {
            return c;
        }
    }
    return 0;
}

// Equal keys, or no fields at all, fall back to physical order, so no two rows ever tie.
bool MemTable::sortsBefore(size_t a, size_t b, const QList<Field*>& fields) const
{
    for (const Field* field : fields) {
        const int c = compareFieldValues(m_rows[a].values.value(field->index()),
                                         m_rows[b].values.value(field->index()), field->dataType());
        if (c != 0) {
            return c < 0;
        }
    }
    return a < b;
}

namespace {

// Converts key values to the types of the fields they are compared with; nullopt when one cannot be.
std::optional<QVariantList> keyFor(const QList<Field*>& fields, const QVariantList& values)
{
    QVariantList key;
    for (qsizetype i = 0; i < values.size() && i < fields.size(); ++i) {
        const std::optional<QVariant> v = toFieldValue(values[i], fields[i]->dataType());
        if (!v) {
            return std::nullopt;
        }
        key << *v;
    }
    return key;
}

} // namespace

// With link fields, a missing master key excludes every row; the filter reads each named field
// from the row by its index.
bool MemTable::inRowSet(const StoredRow& row, const std::optional<QVariantList>& masterValues,
                        const QList<Field*>& links) const
{
    if (!links.isEmpty()) {
        if (!masterValues) {
            return false;
        }
        if (compareKeys(row.values, links, *masterValues) != 0) {
            return false;
        }
    }
    if (const FilterExpr* filter = activeFilter()) {
        const bool keep = filter->evaluate([this, &row](const QString& name) {
            const Field& field = fieldByName(name);
            return FilterExpr::Value{row.values.value(field.index()), field.dataType()};
        });
        if (!keep) {
            return false;
        }
    }
    return true;
}

void MemTable::ensureView() const
{
    if (!m_viewDirty) {
        return;
    }
    m_physical.clear();
    m_view.clear();
    m_viewPos.clear();
    if (!isActive()) {
        m_viewDirty = false;
        return;
    }
    // A master key that cannot be read or converted leaves masterValues empty, which inRowSet()
    // turns into an empty view.
    const QList<Field*> links = masterLinkFields();
    std::optional<QVariantList> masterValues;
    if (!links.isEmpty()) {
        if (const std::optional<QVariantList> values = masterLinkValues()) {
            masterValues = keyFor(links, *values);
        }
    }
    const QList<Field*> index = indexFields();
    std::optional<QVariantList> start;
    std::optional<QVariantList> end;
    if (!index.isEmpty() && rangeStart()) {
        start = keyFor(index, *rangeStart());
        // With no range end the key is empty and compareKeys() answers 0, so no upper bound
        // applies.
        end = keyFor(index, rangeEnd().value_or(QVariantList()));
    }
    // A range that cannot be converted to the index types hides every row.
    const bool rangeUnreadable = !index.isEmpty() && rangeStart() && (!start || !end);
    m_physical.reserve(qsizetype(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const StoredRow& row = m_rows[i];
        // Every row enters m_physical before the tests, so update, delete and viewPositionAfter()
        // still find rows outside the view.
        m_physical.insert(row.id, i);
        if (rangeUnreadable || !inRowSet(row, masterValues, links)) {
            continue;
        }
        if (start && compareKeys(row.values, index, *start) < 0) {
            continue;
        }
        if (end && compareKeys(row.values, index, *end) > 0) {
            continue;
        }
        m_view.push_back(i);
    }
    if (!index.isEmpty()) {
        // The sort is stable over a physically ordered list, so ties keep physical order; doSeek()
        // depends on this ordering.
        std::stable_sort(m_view.begin(), m_view.end(),
                         [this, &index](size_t a, size_t b) { return sortsBefore(a, b, index); });
    }
    m_viewPos.reserve(qsizetype(m_view.size()));
    for (size_t p = 0; p < m_view.size(); ++p) {
        m_viewPos.insert(m_rows[m_view[p]].id, qsizetype(p));
    }
    m_viewDirty = false;
}

// Uses the row's current values. Example: view keys 10, 20, 30 and a row edited to 25 and now
// hidden give position 2. An unknown id answers the view size.
qsizetype MemTable::viewPositionAfter(qint64 id) const
{
    const auto it = m_physical.constFind(id);
    if (it == m_physical.constEnd()) {
        return qsizetype(m_view.size());
    }
    const QList<Field*> index = indexFields();
    for (size_t p = 0; p < m_view.size(); ++p) {
        if (sortsBefore(*it, m_view[p], index)) {
            return qsizetype(p);
        }
    }
    return qsizetype(m_view.size());
}

std::optional<DataSet::Row> MemTable::doFetchFirst()
{
    ensureView();
    if (m_view.empty()) {
        return std::nullopt;
    }
    return rowAt(0);
}

std::optional<DataSet::Row> MemTable::doFetchLast()
{
    ensureView();
    if (m_view.empty()) {
        return std::nullopt;
    }
    return rowAt(qsizetype(m_view.size()) - 1);
}

std::optional<DataSet::Row> MemTable::doFetchNext(const Bookmark& from)
{
    ensureView();
    const qint64 id = from.toLongLong();
    const auto it = m_viewPos.constFind(id);
    // A bookmark that left the row set continues from where its row would stand.
    const qsizetype next = it != m_viewPos.constEnd() ? *it + 1 : viewPositionAfter(id);
    if (next >= qsizetype(m_view.size())) {
        return std::nullopt;
    }
    return rowAt(next);
}

std::optional<DataSet::Row> MemTable::doFetchPrior(const Bookmark& from)
{
    ensureView();
    const qint64 id = from.toLongLong();
    const auto it = m_viewPos.constFind(id);
    // An unknown id makes viewPositionAfter() answer the view size, so the last row becomes the
    // prior one.
    const qsizetype prior = it != m_viewPos.constEnd() ? *it - 1 : viewPositionAfter(id) - 1;
    if (prior < 0) {
        return std::nullopt;
    }
    return rowAt(prior);
}

std::optional<DataSet::Row> MemTable::doFetchBookmark(const Bookmark& bookmark)
{
    ensureView();
    const auto it = m_viewPos.constFind(bookmark.toLongLong());
    if (it == m_viewPos.constEnd()) {
        return std::nullopt;
    }
    return rowAt(*it);
}

// Scans the view in order and returns the first match; values needs one entry per field.
std::optional<DataSet::Row> MemTable::doLocate(const QList<Field*>& fields, const QVariantList& values,
                                               LocateOptions options) const
{
    ensureView();
    const bool caseInsensitive = (options & int(LocateOption::CaseInsensitive)) != 0;
    const bool partial = (options & int(LocateOption::PartialKey)) != 0;
    QVariantList key;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Text keys become strings for partial and case-insensitive matching; a key of another
        // type that cannot be converted means no row matches.
        if (isTextType(fields[i]->dataType())) {
            key << QVariant(values[i].isValid() ? values[i].toString() : QString());
            continue;
        }
        const std::optional<QVariant> v = toFieldValue(values[i], fields[i]->dataType());
        if (!v) {
            return std::nullopt;
        }
        key << *v;
    }
    for (size_t p = 0; p < m_view.size(); ++p) {
        const QVariantList& row = m_rows[m_view[p]].values;
        bool match = true;
        for (qsizetype i = 0; i < fields.size() && match; ++i) {
            const Field* field = fields[i];
            const QVariant& value = row.value(field->index());
            if (isTextType(field->dataType()) && partial) {
                const QString text = value.isValid() ? value.toString() : QString();
                match = text.startsWith(key[i].toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                match = compareFieldValues(value, key[i], field->dataType(), caseInsensitive) == 0;
            }
        }
        if (match) {
            return rowAt(qsizetype(p));
        }
    }
    return std::nullopt;
}

std::optional<DataSet::Row> MemTable::doSeek(const QVariantList& values, bool nearest)
{
    ensureView();
    const QList<Field*> index = indexFields();
    const std::optional<QVariantList> key = keyFor(index, values);
    if (!key) {
        return std::nullopt;
    }
    // partition_point relies on the order built by ensureView(). Without index fields the key is
    // empty and the first row is returned; with nearest set, the first row above the key is
    // accepted.
    const auto position = std::partition_point(m_view.begin(), m_view.end(), [this, &index, &key](size_t row) {
        return compareKeys(m_rows[row].values, index, *key) < 0;
    });
    if (position == m_view.end()) {
        return std::nullopt;
    }
    if (!nearest && compareKeys(m_rows[*position].values, index, *key) != 0) {
        return std::nullopt;
    }
    return rowAt(qsizetype(position - m_view.begin()));
}

qint64 MemTable::doRecordCount() const
{
    ensureView();
    return qint64(m_view.size());
}

qint64 MemTable::doRecNo(const Bookmark& bookmark) const
{
    ensureView();
    const auto it = m_viewPos.constFind(bookmark.toLongLong());
    return it == m_viewPos.constEnd() ? -1 : *it + 1;
}

// Values are padded with nulls to dataFieldCount() so later updates can index every field. The row
// goes physically before the insertPosition() row when that one still exists, otherwise at the
// end.
Bookmark MemTable::doInsertRow(const QVariantList& values, const std::vector<bool>&)
{
    ensureView();
    StoredRow row;
    row.id = m_nextId++;
    row.values = values;
    while (row.values.size() < dataFieldCount()) {
        row.values.append(QVariant());
    }
    const Bookmark before = insertPosition();
    const auto it = before.isValid() ? m_physical.constFind(before.toLongLong()) : m_physical.constEnd();
    if (it != m_physical.constEnd()) {
        m_rows.insert(m_rows.begin() + qsizetype(*it), std::move(row));
    } else {
        m_rows.push_back(std::move(row));
    }
    m_viewDirty = true;
    return Bookmark(m_nextId - 1);
}

// Copies only values flagged in changed, up to the shorter list; a row deleted meanwhile raises
// NotFound.
void MemTable::doUpdateRow(const Bookmark& bookmark, const QVariantList& values, const std::vector<bool>& changed)
{
    ensureView();
    const auto it = m_physical.constFind(bookmark.toLongLong());
    if (it == m_physical.constEnd()) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("O registro não existe mais em %1.").arg(name()));
    }
    StoredRow& row = m_rows[*it];
    for (size_t i = 0; i < changed.size() && qsizetype(i) < values.size(); ++i) {
        if (changed[i]) {
            row.values[qsizetype(i)] = values[qsizetype(i)];
        }
    }
    m_viewDirty = true;
}

void MemTable::doDeleteRow(const Bookmark& bookmark)
{
    ensureView();
    const auto it = m_physical.constFind(bookmark.toLongLong());
    if (it == m_physical.constEnd()) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("O registro não existe mais em %1.").arg(name()));
    }
    // Erasing shifts the index of every later row, so m_physical stays stale until the next
    // ensureView().
    m_rows.erase(m_rows.begin() + qsizetype(*it));
    m_viewDirty = true;
}

void MemTable::doConstraintsChanged()
{
    m_viewDirty = true;
}

} // namespace db
