/*
 * Presents one database table as a DataSet. It reads rows in windows ordered by the index fields
 * followed by the row's identity, and it moves by comparing with the last key read, never by
 * offsets. The identity is the engine's row id when the connection's traits name one; otherwise it
 * is the primary key columns, or every column when no key column is found. A deque of cached rows
 * (m_window) around the current position grows on the side being walked, in windows that double in
 * size, and is trimmed at the far end. Writes drop the window and keep the stored row (m_posted),
 * a "no longer visible" mark (m_postedGone), an old-to-new bookmark pair for a changed key
 * (m_rekeyed), or a deleted row's key (m_removed), so that the next fetch needs no extra read or
 * can still find the neighbours of a deleted row. Filter, range and master link are joined into
 * every WHERE through one Statement that numbers its parameters.
 */
#include "platform/db/Table.h"

#include "platform/db/CodeColumns.h"

#include "platform/db/FilterExpr.h"

#include <algorithm>

namespace db {

namespace {

// Walking the same way reads 16, 32, 64, 128, 256 and then 512 rows per statement; a change of
// direction starts again at 16.
constexpr int FirstWindow = 16;
constexpr int LargestWindow = 512;
// A Reader starts at 128 rows and also doubles up to LargestWindow.
constexpr int ReaderWindow = 128;
// When the window holds more rows than this, rows are dropped from the end away from the walk.
constexpr size_t WindowKeep = 2048;

bool sameValues(const QVariantList& a, const QVariantList& b)
{
    // Null matches only null, and non-null values are compared with QVariant equality, so a NULL
    // never equals 0 or an empty text.
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].isNull() != b[i].isNull()) {
            return false;
        }
        if (!a[i].isNull() && a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

const QVariantList* listIn(const Bookmark& bookmark)
{
    // The pointer looks into the bookmark's own storage and is valid only while that bookmark
    // lives. It is null when the bookmark holds a row id or anything other than a list.
    return bookmark.metaType() == QMetaType::fromType<QVariantList>()
               ? static_cast<const QVariantList*>(bookmark.constData())
               : nullptr;
}

// The engine's row id, kept as the engine answered it (an int or a qlonglong).
std::optional<qlonglong> rowIdIn(const Bookmark& bookmark)
{
    const QMetaType type = bookmark.metaType();
    if (type == QMetaType::fromType<qlonglong>()) {
        return *static_cast<const qlonglong*>(bookmark.constData());
    }
    // Both integer widths are widened, so an int 7 and a qlonglong 7 are the same row.
    if (type == QMetaType::fromType<int>()) {
        return *static_cast<const int*>(bookmark.constData());
    }
    return std::nullopt;
}

// A bookmark is the engine's row id itself (as the engine answered it) or the list of the
// identity's values.
bool sameBookmark(const Bookmark& a, const Bookmark& b)
{
    const std::optional<qlonglong> idA = rowIdIn(a);
    const std::optional<qlonglong> idB = rowIdIn(b);
    // Two row ids are compared as numbers.
    if (idA && idB) {
        return *idA == *idB;
    }
    const QVariantList* listA = listIn(a);
    const QVariantList* listB = listIn(b);
    if (listA && listB) {
        // A walk hands back copies of the window's own bookmarks: the same shared list.
        if (listA->constData() == listB->constData() && listA->size() == listB->size()) {
            return true;
        }
        return sameValues(*listA, *listB);
    }
    // Two bookmarks that are neither row ids nor lists are compared as one-element lists.
    if (!listA && !listB) {
        return sameValues(QVariantList{a}, QVariantList{b});
    }
    // A list compared with a non-list goes through toList() on both sides.
    return sameValues(a.toList(), b.toList());
}

// The smallest text greater than every text starting with prefix; empty when there is none.
QString prefixEnd(const QString& prefix)
{
    QString end = prefix;
    while (!end.isEmpty()) {
        const ushort last = end.back().unicode();
        // The last UTF-16 unit is raised by one, so "abc" gives "abd". A trailing 0xFFFF cannot be
        // raised, so it is dropped and the unit before it is raised instead: "a" followed by
        // 0xFFFF gives "b".
        if (last < 0xFFFF) {
            end.back() = QChar(ushort(last + 1));
            return end;
        }
        end.chop(1);
    }
    // An empty result means there is no upper bound, and doLocate then leaves out the "<" half of
    // its range.
    return {};
}

QString escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        // Backslash, % and _ get a backslash in front so that they match literally under ESCAPE
        // '\': "50%_x" becomes "50\%\_x".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) {
            escaped += QLatin1Char('\\');
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

// Parameters of one statement; every value gets a name of its own.
class Table::Statement
{
public:
    QString bind(const QVariant& value)
    {
        // Every statement numbers its parameters from 1: the common names are made once.
        static const QStringList common = [] {
            QStringList names;
            for (int i = 1; i <= 32; ++i) {
                names.append(QStringLiteral("p%1").arg(i));
            }
            return names;
        }();
        // The counter is raised first, so the first parameter is :p1 and later ones never reuse a
        // name within the statement.
        ++counter;
        // Past the first 32 cached names, each name is formatted on demand, for example "p33".
        const QString name = counter <= common.size() ? common[counter - 1] : QStringLiteral("p%1").arg(counter);
        params.insert(name, value);
        return u':' + name;
    }

    // Both members are public because constraints() hands them to the filter, so its values land
    // in the same parameter set and follow the same numbering.
    Params params;
    int counter = 0;
};

// Reads the row set in windows, each a statement of its own read to its end ("the rows after the
// last key read, in order, at most n"), so that no statement stays open while the grid that
// reads waits for the user; the windows grow while the reading goes on. Does not touch the
// table's own window or current row.
class Table::Reader : public RowReader
{
public:
    // The reader keeps a reference to the table, so it must not outlive it.
    explicit Reader(const Table& table)
        : m_table(table)
    {
    }

    bool next() override
    {
        // When the rows of the current window are used up, the next window is read; false means no
        // rows are left.
        if (m_next >= m_rows.size() && !readWindow()) {
            return false;
        }
        // m_current points into m_rows and stays valid only until readWindow replaces them.
        const CachedRow& row = m_rows[m_next++];
        m_current = &row.row;
        m_unpacked = false;
        m_bookmark = row.row.bookmark;
        return true;
    }

    // A row is decoded when its values are asked for: rows stepped over (a grid reading on after
    // the rows it holds) cost no conversion.
    const QVariantList& values() const override
    {
        if (!m_unpacked) {
            // The row is decoded at most once per next(), and the result is cached in m_values.
            m_values = m_current != nullptr ? rowData(*m_current) : QVariantList();
            m_unpacked = true;
        }
        return m_values;
    }
    Bookmark bookmark() const override { return m_bookmark; }

private:
    bool readWindow()
    {
        // Once a short window has been seen, no further statement is run.
        if (m_atEnd) {
            return false;
        }
        // The order must exist before its columns can build the key condition.
        m_table.buildOrder();
        Statement statement;
        // The first window has no condition. Each later one starts strictly after the key of the
        // last row read, so rows already handed out are not read again.
        const QString condition = m_lastKey ? m_table.keyCondition(statement, m_table.m_order, *m_lastKey, Compare::Greater)
                                            : QString();
        // Windows are always read in ascending order and fully consumed, so no statement stays
        // open between calls.
        std::vector<CachedRow> rows = m_table.read(statement, condition, false, m_size);
        // Fewer rows than asked for means the end was reached.
        m_atEnd = int(rows.size()) < m_size;
        m_size = std::min(m_size * 2, LargestWindow);
        // Beyond the existing note: m_values keeps the decoded copy, which stays readable after
        // m_rows is replaced below.
        if (m_current != nullptr && !m_unpacked) {
            values();   // the row last stepped to stays readable
        }
        m_current = nullptr;
        m_unpacked = true;
        m_rows = std::move(rows);
        m_next = 0;
        if (m_rows.empty()) {
            m_atEnd = true;
            return false;
        }
        // The key of the last row read is the starting point of the next window.
        m_lastKey = m_table.orderKey(m_rows.back());
        return true;
    }

    const Table& m_table;
    std::vector<CachedRow> m_rows;
    size_t m_next = 0;
    std::optional<QVariantList> m_lastKey;
    int m_size = ReaderWindow;
    bool m_atEnd = false;
    const Row* m_current = nullptr;   // in m_rows, until the next window is read
    mutable QVariantList m_values;
    mutable bool m_unpacked = false;
    Bookmark m_bookmark;
};

Table::Table(Connection& connection, QString tableName)
    : m_connection(connection)
    , m_tableName(std::move(tableName))
{
}

Table::~Table()
{
    // close() reaches doClose(), which must run while this object is whole.
    close();
}

void Table::setTableName(const QString& tableName)
{
    // Switching tables while open would leave the columns, identity and SQL that doOpen built for
    // the old name.
    if (isActive()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Não é possível trocar a tabela de %1 com ela aberta.").arg(name()));
    }
    m_tableName = tableName;
}

QString Table::name() const
{
    const QString own = DataSet::name();
    // A name set on the data set takes precedence over the table name.
    return own.isEmpty() ? m_tableName : own;
}

bool Table::holdsCode(const Field& field) const
{
    return DataSet::holdsCode(field) || isCodeColumn(m_tableName, field.fieldName());
}

void Table::setGenerator(const QString& fieldName, const QString& generatorName)
{
    for (auto& generator : m_generators) {
        // Field names match case-blind, and a second call for the same field replaces its
        // generator.
        if (generator.first.compare(fieldName, Qt::CaseInsensitive) == 0) {
            generator.second = generatorName;
            return;
        }
    }
    m_generators.append({fieldName, generatorName});
}

// --- opening ------------------------------------------------------------------------------------

QList<ColumnInfo> Table::doOpen()
{
    m_columns = m_connection.tableColumns(m_tableName);
    m_sqlTable = m_connection.qualifiedTableName(m_tableName);
    m_primaryKey = m_connection.primaryKey(m_tableName);
    const QStringList& primaryKey = m_primaryKey;
    const EngineTraits& traits = m_connection.traits();

    // The select list starts with every data column in table order, so result column i is
    // m_columns[i] and extra columns come after them.
    QStringList select;
    for (const ColumnInfo& column : m_columns) {
        select.append(m_connection.quoteIdentifier(column.name));
    }
    m_quotedColumns = select;
    m_identity.clear();
    m_identityIsData.clear();
    m_readWidth = int(m_columns.size());
    // Column names match case-blind; -1 means not found.
    auto columnIndex = [this](const QString& name) {
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                return int(i);
            }
        }
        return -1;
    };
    // With an engine row id, the row id is selected as one extra column past the data columns and
    // becomes the whole identity. The entry -1 in m_identityIsData marks it as not being a data
    // column.
    if (!traits.rowIdExpression.isEmpty()) {
        select.append(traits.rowIdExpression);
        m_identity.push_back({traits.rowIdExpression, m_readWidth, false});
        m_identityIsData.push_back(-1);
        ++m_readWidth;
    } else {
        QList<int> keyColumns;
        // Primary key names not found among the columns are skipped.
        for (const QString& name : primaryKey) {
            const int index = columnIndex(name);
            if (index >= 0) {
                keyColumns.append(index);
            }
        }
        // Without a usable primary key, every column together identifies the row.
        if (keyColumns.isEmpty()) {
            for (int i = 0; i < int(m_columns.size()); ++i) {
                keyColumns.append(i);
            }
        }
        for (int index : keyColumns) {
            // An identity column is nullable only when it is neither required nor part of the
            // primary key. keyCondition spells out NULL handling only for such columns.
            m_identity.push_back({select[index], index, !m_columns[index].required
                                  && !primaryKey.contains(m_columns[index].name, Qt::CaseInsensitive)});
            m_identityIsData.push_back(index);
        }
    }
    m_selectList = select.join(QStringLiteral(", "));
    m_selectFrom = QStringLiteral("SELECT ") + m_selectList + QStringLiteral(" FROM ") + m_sqlTable;
    // Every per-open cache is dropped, so nothing read under an earlier open is reused.
    m_window.clear();
    m_removed.reset();
    m_rekeyed.reset();
    m_posted.reset();
    m_postedGone.reset();
    m_windowSize = 0;
    // Registering as a listener is what makes transactionRolledBack() run; doClose removes it.
    m_connection.addTransactionListener(this);
    return m_columns;
}

void Table::doClose()
{
    m_connection.removeTransactionListener(this);
    m_window.clear();
    m_removed.reset();
    m_rekeyed.reset();
    m_posted.reset();
    m_postedGone.reset();
    // Clearing the order makes the next open rebuild it from the index fields then in force.
    m_order.clear();
}

void Table::doEditStarted()
{
    // Remembered so that a rollback can tell whether this edit began inside the transaction that
    // is being undone.
    m_editInTransaction = m_connection.inTransaction();
}

void Table::transactionRolledBack()
{
    if (!isActive()) {
        return;
    }
    try {
        if (isEditing()) {
            if (!m_editInTransaction) {
                // Begun before the transaction: its values and its lock are the user's still.
                m_window.clear();
                m_posted.reset();
                m_postedGone.reset();
                return;
            }
            // An edit begun inside the rolled-back transaction lost its writes, so it is cancelled
            // and the rows are read again as they now stand.
            cancel();
        }
        refresh();
    } catch (...) {
        // Told from inside a rollback, which must not fail: the window was dropped, so the next
        // move reads the rows again.
        m_window.clear();
        m_posted.reset();
        m_postedGone.reset();
    }
}

void Table::doConstraintsChanged()
{
    // A change of filter, range, index or master invalidates the order, the cached rows and any
    // posted row. A zero window size makes the next walk start with FirstWindow rows.
    m_order.clear();
    m_window.clear();
    m_posted.reset();
    m_postedGone.reset();
    m_windowSize = 0;
}

// The order: the index fields (else the primary key), then whatever of the identity is not
// already in it, so that the order is total.
void Table::buildOrder() const
{
    // The order is built once and reused until doClose or doConstraintsChanged clears it.
    if (!m_order.empty()) {
        return;
    }
    QList<int> columns;
    for (Field* field : indexFields()) {
        // A field without a table column cannot be ordered in SQL, so it is rejected as an index
        // field.
        if (field->kind() != FieldKind::Data) {
            throw DbError(ErrorKind::UnknownField,
                          QStringLiteral("O campo '%1' não é uma coluna da tabela %2 e não pode ser índice.")
                              .arg(field->fieldName(), name()));
        }
        columns.append(field->index());
    }
    for (int column : columns) {
        const bool keyColumn = m_primaryKey.contains(m_columns[column].name, Qt::CaseInsensitive);
        // Index columns are nullable unless they are required or part of the primary key.
        m_order.push_back({m_quotedColumns[column], column, !m_columns[column].required && !keyColumn});
    }
    for (size_t i = 0; i < m_identity.size(); ++i) {
        const int data = m_identityIsData[i];
        // Identity columns already in the index part are not repeated. For example, index (Name)
        // with key (Id) gives ORDER BY "Name", "Id", and with a row id identity it gives ORDER BY
        // "Name" followed by the row id.
        if (data >= 0 && columns.contains(data)) {
            continue;
        }
        m_order.push_back(m_identity[i]);
    }
    QStringList ascending;
    QStringList descending;
    for (const Column& column : m_order) {
        ascending.append(column.sql);
        // Backward reads use every column descending, and the rows are reversed afterwards so the
        // window stays ascending.
        descending.append(column.sql + QStringLiteral(" DESC"));
    }
    m_orderAscending = QStringLiteral(" ORDER BY ") + ascending.join(QStringLiteral(", "));
    m_orderDescending = QStringLiteral(" ORDER BY ") + descending.join(QStringLiteral(", "));
}

QString Table::doPrimaryIndexFieldNames() const
{
    return m_primaryKey.join(QLatin1Char(';'));
}

QString Table::selectHead(int limit) const
{
    if (limit > 0 && !m_connection.traits().limitAfterStatement) {
        // Engines whose limit does not follow the statement get the FIRST n form right after
        // SELECT; a limit of 0 means no limit and keeps the plain head.
        return QStringLiteral("SELECT FIRST ") + QString::number(limit) + u' ' + m_selectList
               + QStringLiteral(" FROM ") + m_sqlTable;
    }
    return m_selectFrom;
}

QString Table::limitTail(int limit) const
{
    // This tail complements selectHead: for any limit above 0, exactly one of the two writes it.
    if (limit > 0 && m_connection.traits().limitAfterStatement) {
        return QStringLiteral(" LIMIT ") + QString::number(limit);
    }
    return {};
}

QString Table::orderBy(bool descending) const
{
    buildOrder();
    return descending ? m_orderDescending : m_orderAscending;
}

// --- conditions ---------------------------------------------------------------------------------

QString Table::constraints(Statement& statement) const
{
    QStringList parts;
    // Filter, range and master link are joined with AND, and the result is empty when none
    // applies.
    if (const FilterExpr* filter = activeFilter()) {
        // Filter fields map to quoted table columns; a field without a column cannot appear in SQL
        // and is rejected.
        auto columnOf = [this](const QString& fieldName) -> FilterExpr::Column {
            const Field& field = fieldByName(fieldName);
            if (field.kind() != FieldKind::Data) {
                throw DbError(ErrorKind::BadFilter,
                              QStringLiteral("O filtro da tabela %1 usa o campo '%2', que não é uma coluna da tabela.")
                                  .arg(name(), fieldName));
            }
            return {m_connection.quoteIdentifier(m_columns[field.index()].name), field.dataType()};
        };
        parts.append(QLatin1Char('(') + filter->toSql(columnOf, statement.params, statement.counter)
                     + QLatin1Char(')'));
    }
    if (rangeStart() || rangeEnd()) {
        // Range bounds compare the index columns only, without the identity tail, and treat a
        // column as nullable when it is not required.
        std::vector<Column> index;
        for (Field* field : indexFields()) {
            index.push_back({m_connection.quoteIdentifier(m_columns[field->index()].name), field->index(),
                             !m_columns[field->index()].required});
        }
        // An empty bound list sets no limit on that side.
        if (rangeStart() && !rangeStart()->isEmpty()) {
            parts.append(keyCondition(statement, index, *rangeStart(), Compare::GreaterOrEqual));
        }
        if (rangeEnd() && !rangeEnd()->isEmpty()) {
            parts.append(keyCondition(statement, index, *rangeEnd(), Compare::LessOrEqual));
        }
    }
    const QList<Field*> linkFields = masterLinkFields();
    if (!linkFields.isEmpty()) {
        const std::optional<QVariantList> linkValues = masterLinkValues();
        // A link with no master values shows no rows at all.
        if (!linkValues) {
            parts.append(QStringLiteral("1 = 0"));
        } else {
            for (qsizetype i = 0; i < linkFields.size(); ++i) {
                const QString column = m_connection.quoteIdentifier(m_columns[linkFields[i]->index()].name);
                // Link fields beyond the given values compare with NULL.
                const QVariant value = i < linkValues->size() ? linkValues->at(i) : QVariant();
                // NULL is matched with IS NULL because "= NULL" is never true in SQL.
                parts.append(value.isNull() ? column + QStringLiteral(" IS NULL")
                                            : column + QStringLiteral(" = ") + statement.bind(value));
            }
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

// The rows whose leading columns compare with values as asked, NULL counting as the smallest
// value. Row values are used where the engine has them and no NULL can take part; otherwise the
// comparison is spelled out, led by a plain bound on the first column so that an index on it
// limits the rows the engine looks at.
QString Table::keyCondition(Statement& statement, const std::vector<Column>& columns,
                            const QVariantList& values, Compare compare) const
{
    // The shorter of the two decides, so a partial key compares only the leading columns.
    const int count = std::min(int(values.size()), int(columns.size()));
    // With no columns to compare, the strict comparisons match nothing and the inclusive ones,
    // Equal included, match everything.
    if (count == 0) {
        return compare == Compare::Less || compare == Compare::Greater ? QStringLiteral("1 = 0")
                                                                       : QStringLiteral("1 = 1");
    }
    auto value = [&](int i) { return values[i]; };
    auto equal = [&](int i) {
        const QVariant v = value(i);
        return v.isNull() ? columns[size_t(i)].sql + QStringLiteral(" IS NULL")
                          : columns[size_t(i)].sql + QStringLiteral(" = ") + statement.bind(v);
    };
    // With NULL as the smallest value, "greater than NULL" means any non-null value.
    auto greater = [&](int i) {
        const QVariant v = value(i);
        return v.isNull() ? columns[size_t(i)].sql + QStringLiteral(" IS NOT NULL")
                          : columns[size_t(i)].sql + QStringLiteral(" > ") + statement.bind(v);
    };
    // Nothing is smaller than NULL. For a nullable column, NULL rows count as smaller than any
    // value, hence the added IS NULL.
    auto less = [&](int i) {
        const QVariant v = value(i);
        if (v.isNull()) {
            return QStringLiteral("1 = 0");
        }
        const QString term = columns[size_t(i)].sql + QStringLiteral(" < ") + statement.bind(v);
        return columns[size_t(i)].nullable
                   ? QStringLiteral("(%1 OR %2 IS NULL)").arg(term, columns[size_t(i)].sql)
                   : term;
    };

    if (compare == Compare::Equal) {
        QStringList parts;
        for (int i = 0; i < count; ++i) {
            parts.append(equal(i));
        }
        return parts.join(QStringLiteral(" AND "));
    }

    // Row values are used only for two or more columns, all of them not nullable and compared with
    // non-null values.
    bool plain = m_connection.traits().supportsRowValues && count > 1;
    for (int i = 0; plain && i < count; ++i) {
        plain = !columns[size_t(i)].nullable && !values[i].isNull();
    }
    // There is one operator text for each Compare value, picked by that value's number.
    static const char* const operators[] = {"<", "<=", "=", ">=", ">"};
    if (plain) {
        QStringList left;
        QStringList right;
        for (int i = 0; i < count; ++i) {
            left.append(columns[size_t(i)].sql);
            right.append(statement.bind(value(i)));
        }
        // For example, two columns with Greater give "("a", "b") > (:p1, :p2)".
        return QStringLiteral("(%1) %2 (%3)")
            .arg(left.join(QStringLiteral(", ")), QLatin1String(operators[int(compare)]),
                 right.join(QStringLiteral(", ")));
    }

    const bool upward = compare == Compare::Greater || compare == Compare::GreaterOrEqual;
    const bool orEqual = compare == Compare::GreaterOrEqual || compare == Compare::LessOrEqual;
    QStringList alternatives;
    // For columns a and b with Greater this builds "((a > :p1) OR (a = :p2 AND b > :p3))". The
    // inclusive forms add the all-equal alternative "a = :p4 AND b = :p5".
    for (int i = 0; i < count; ++i) {
        QStringList terms;
        for (int j = 0; j < i; ++j) {
            terms.append(equal(j));
        }
        terms.append(upward ? greater(i) : less(i));
        alternatives.append(terms.join(QStringLiteral(" AND ")));
    }
    if (orEqual) {
        QStringList terms;
        for (int i = 0; i < count; ++i) {
            terms.append(equal(i));
        }
        alternatives.append(terms.join(QStringLiteral(" AND ")));
    }
    QString condition = alternatives.size() == 1
                            ? alternatives.front()
                            : QStringLiteral("((") + alternatives.join(QStringLiteral(") OR (")) + QStringLiteral("))");
    const QVariant first = value(0);
    // The leading bound is added only when there is more than one column and the first value is
    // not null. For the example above it gives "a >= :p6 AND ((...))", which lets an index on a
    // narrow the scan.
    if (count > 1 && !first.isNull()) {
        const Column& lead = columns.front();
        QString bound = lead.sql + (upward ? QStringLiteral(" >= ") : QStringLiteral(" <= ")) + statement.bind(first);
        // Downward, NULLs sort below every value, so a nullable lead must also let NULL rows
        // through.
        if (!upward && lead.nullable) {
            bound = QStringLiteral("(%1 OR %2 IS NULL)").arg(bound, lead.sql);
        }
        condition = bound + QStringLiteral(" AND ") + condition;
    }
    return condition;
}

bool Table::bookmarkIsRowId() const
{
    // This is true only when the identity is the engine row id alone.
    return m_identityIsData.size() == 1 && m_identityIsData.front() < 0;
}

QVariantList Table::identityValues(const Bookmark& bookmark) const
{
    // A row id becomes a one-element list, and any other bookmark is taken as the list of identity
    // values.
    return rowIdIn(bookmark) ? QVariantList{bookmark} : bookmark.toList();
}

Bookmark Table::bookmarkOf(const QVariantList& identity) const
{
    // The inverse of identityValues: a row id identity keeps its bare first value.
    return bookmarkIsRowId() ? identity.value(0) : Bookmark(identity);
}

QString Table::identityCondition(Statement& statement, const Bookmark& bookmark) const
{
    const QVariantList values = identityValues(bookmark);
    QStringList parts;
    for (size_t i = 0; i < m_identity.size(); ++i) {
        // Missing identity values are treated as NULL and matched with IS NULL.
        const QVariant value = qsizetype(i) < values.size() ? values[qsizetype(i)] : QVariant();
        parts.append(value.isNull() ? m_identity[i].sql + QStringLiteral(" IS NULL")
                                    : m_identity[i].sql + QStringLiteral(" = ") + statement.bind(value));
    }
    return parts.join(QStringLiteral(" AND "));
}

QVariant Table::toColumn(int column, const QVariant& value) const
{
    const ColumnInfo& info = m_columns[column];
    // Text longer than a sized String column is cut to the size, for example "ABCDEF" into
    // VARCHAR(4) gives "ABCD"; every other value passes unchanged.
    if (!value.isNull() && (info.type == FieldType::String) && info.size > 0) {
        const QString text = value.toString();
        if (text.size() > info.size) {
            return text.left(info.size);
        }
    }
    return value;
}

// --- reading ------------------------------------------------------------------------------------

DataSet::Row Table::readRow(const ResultSet& result) const
{
    Row row;
    const int dataColumns = int(m_columns.size());
    row.values.reserve(dataColumns);
    for (int i = 0; i < dataColumns; ++i) {
        // Only the data columns go into the values; a row id column past them is read only for the
        // bookmark.
        row.values.append(result.value(i));
    }
    row.bookmark = identityOf(result, [&row](int column) { return row.values.at(column); });
    return row;
}

Table::CachedRow Table::packRow(const ResultSet& result, const std::shared_ptr<PackedRows>& rows) const
{
    const int dataColumns = int(m_columns.size());
    result.packRow(*rows, dataColumns);
    CachedRow row;
    // The row is the one just appended to the shared block, hence the last index.
    row.row.packedRow = rows->rowCount() - 1;
    row.row.bookmark = identityOf(result, [&](int column) { return rows->value(row.row.packedRow, column); });
    row.row.packed = rows;
    return row;
}

template <typename DataValue>
Bookmark Table::identityOf(const ResultSet& result, DataValue dataValue) const
{
    // dataValue supplies data columns from what the caller has already read, so only positions
    // past the data columns, such as the row id, are read from the result again.
    const int dataColumns = int(m_columns.size());
    if (bookmarkIsRowId()) {
        // The row id as the bookmark itself: no list to make, compared as a number.
        const QVariant id = result.value(m_identity.front().position);
        // A row id answered as int or qlonglong is the bookmark itself; any other value, such as
        // NULL, is wrapped in a list.
        if (rowIdIn(id)) {
            return id;
        }
        return Bookmark(QVariantList{id});
    }
    QVariantList identity;
    identity.reserve(qsizetype(m_identity.size()));
    for (const Column& column : m_identity) {
        identity.append(column.position < dataColumns ? dataValue(column.position) : result.value(column.position));
    }
    return Bookmark(identity);
}

QVariantList Table::orderKey(const CachedRow& row) const
{
    // A cached key is used first: a deleted row kept in m_removed has only its key and no values.
    if (!row.key.isEmpty()) {
        return row.key;
    }
    buildOrder();
    const QVariantList identity = identityValues(row.row.bookmark);
    QVariantList key;
    key.reserve(qsizetype(m_order.size()));
    for (const Column& column : m_order) {
        if (column.position < int(m_columns.size())) {
            key.append(rowDatum(row.row, column.position));
            continue;
        }
        QVariant value;
        // Order columns past the data columns come from the bookmark's identity values at the
        // matching identity position.
        for (size_t i = 0; i < m_identity.size(); ++i) {
            if (m_identity[i].position == column.position) {
                value = identity.value(qsizetype(i));
            }
        }
        key.append(value);
    }
    return key;
}

std::unique_ptr<ResultSet> Table::run(Statement& statement, const QString& condition, bool descending,
                                      int limit) const
{
    buildOrder();
    // The constraints are bound before the extra condition into the same statement, so their
    // parameter names follow one numbering.
    QString where = constraints(statement);
    if (!condition.isEmpty()) {
        where = where.isEmpty() ? condition : where + QStringLiteral(" AND ") + condition;
    }
    QString sql = selectHead(limit);
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where;
    }
    sql += orderBy(descending) + limitTail(limit);
    // The counters only tally statements run and rows fetched.
    ++m_statementsRun;
    return m_connection.selectNative(sql, statement.params);
}

std::vector<Table::CachedRow> Table::read(Statement& statement, const QString& condition, bool descending,
                                          int limit) const
{
    std::unique_ptr<ResultSet> result = run(statement, condition, descending, limit);
    std::vector<CachedRow> rows;
    // The rows of one read share one packed block: no allocation per row or per value.
    auto packed = std::make_shared<PackedRows>(int(m_columns.size()));
    if (limit > 0) {
        rows.reserve(size_t(limit));
        packed->reserve(limit, 16 * int(m_columns.size()));
    }
    // Every row of the result is read to its end before returning, so no statement stays open.
    while (result->next()) {
        rows.push_back(packRow(*result, packed));
        ++m_rowsFetched;
    }
    return rows;
}

std::optional<DataSet::Row> Table::readOne(Statement& statement, const QString& condition) const
{
    std::vector<CachedRow> rows = read(statement, condition, false, 1);
    if (rows.empty()) {
        return std::nullopt;
    }
    // The window is replaced by the single row found, with neither end marked, so a move from it
    // reads its neighbours.
    Row row = rows.front().row;
    resetWindow(std::move(rows), false, false);
    return row;
}

int Table::windowIndex(const Bookmark& bookmark) const
{
    // A walk asks for the row it was just given (a copy of the window's own bookmark): look beside
    // the last hit first, by identity, then by value.
    const int size = int(m_window.size());
    const QVariantList* wanted = listIn(bookmark);
    // The hint itself is checked first, then the row after it, then the row before it, since a
    // walk usually asks for one of these.
    const int nearby[] = {m_windowHint, m_windowHint + 1, m_windowHint - 1};
    if (const std::optional<qlonglong> rowId = rowIdIn(bookmark)) {
        for (int near : nearby) {
            if (near >= 0 && near < size) {
                const std::optional<qlonglong> candidate = rowIdIn(m_window[size_t(near)].row.bookmark);
                if (candidate && *candidate == *rowId) {
                    m_windowHint = near;
                    return near;
                }
            }
        }
    }
    if (wanted) {
        for (int near : nearby) {
            if (near >= 0 && near < size) {
                const QVariantList* candidate = listIn(m_window[size_t(near)].row.bookmark);
                // Two lists with the same shared storage and size are the same bookmark, which is
                // found without comparing values.
                if (candidate && candidate->constData() == wanted->constData() && candidate->size() == wanted->size()) {
                    m_windowHint = near;
                    return near;
                }
            }
        }
    }
    for (int near : nearby) {
        if (near >= 0 && near < size && sameBookmark(m_window[size_t(near)].row.bookmark, bookmark)) {
            m_windowHint = near;
            return near;
        }
    }
    // A full scan by value comes last; -1 means the row is not in the window.
    for (int i = 0; i < size; ++i) {
        if (sameBookmark(m_window[size_t(i)].row.bookmark, bookmark)) {
            m_windowHint = i;
            return i;
        }
    }
    return -1;
}

void Table::resetWindow(std::vector<CachedRow> rows, bool atStart, bool atEnd) const
{
    m_window.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    // The flags say the database has no rows beyond that end of the window under the current order
    // and constraints.
    m_windowAtStart = atStart;
    m_windowAtEnd = atEnd;
}

std::optional<QVariantList> Table::keyOf(const Bookmark& bookmark) const
{
    const int index = windowIndex(bookmark);
    if (index >= 0) {
        return orderKey(m_window[size_t(index)]);
    }
    // A deleted row can no longer be read, but its remembered key still places it in the order.
    if (m_removed && sameBookmark(m_removed->row.bookmark, bookmark)) {
        return m_removed->key;
    }
    buildOrder();
    Statement statement;
    const QString sql = selectHead(0) + QStringLiteral(" WHERE ") + identityCondition(statement, bookmark);
    ++m_statementsRun;
    std::unique_ptr<ResultSet> result = m_connection.selectNative(sql, statement.params);
    // No row with this identity gives no key, and the callers answer "not found".
    if (!result->next()) {
        return std::nullopt;
    }
    ++m_rowsFetched;
    return orderKey(CachedRow{readRow(*result), {}});
}

int Table::nextWindowSize(bool forward)
{
    // The same direction as the last read doubles the size up to LargestWindow; a new direction or
    // a reset window starts at FirstWindow.
    if (m_windowSize > 0 && forward == m_lastForward) {
        m_windowSize = std::min(m_windowSize * 2, LargestWindow);
    } else {
        m_windowSize = FirstWindow;
    }
    m_lastForward = forward;
    return m_windowSize;
}

std::optional<DataSet::Row> Table::fetchBeside(const Bookmark& from, bool forward)
{
    buildOrder();
    const int index = windowIndex(from);
    QVariantList key;
    if (index >= 0) {
        const size_t at = size_t(index);
        // The neighbour is already in the window, so no statement is needed.
        if (forward && at + 1 < m_window.size()) {
            m_windowHint = index + 1;
            return m_window[at + 1].row;
        }
        if (!forward && at > 0) {
            m_windowHint = index - 1;
            return m_window[at - 1].row;
        }
        // The window's edge is known to be the data's edge.
        if ((forward && m_windowAtEnd) || (!forward && m_windowAtStart)) {
            return std::nullopt;
        }
        // At the window's edge, the next rows are read starting after this row's key.
        key = orderKey(m_window[at]);
    } else {
        // A bookmark outside the window, for example after a write dropped it, is placed through
        // its key; this also works for a just-deleted row.
        std::optional<QVariantList> found = keyOf(from);
        if (!found) {
            return std::nullopt;
        }
        key = *found;
    }

    const int limit = nextWindowSize(forward);
    Statement statement;
    const QString condition = keyCondition(statement, m_order, key, forward ? Compare::Greater : Compare::Less);
    // Backward reads run descending so that the limit keeps the rows nearest to the key.
    std::vector<CachedRow> rows = read(statement, condition, !forward, limit);
    const bool exhausted = int(rows.size()) < limit;
    if (rows.empty()) {
        // An empty read marks an edge only when the window actually reaches that edge.
        if (index >= 0) {
            (forward ? m_windowAtEnd : m_windowAtStart) = true;
        }
        return std::nullopt;
    }
    Row result = rows.front().row;
    const int added = int(rows.size());
    // A bookmark outside the window starts a fresh window. Backward rows are reversed into
    // ascending order, which puts the nearest row, the one returned, last.
    if (index < 0) {
        if (forward) {
            resetWindow(std::move(rows), false, exhausted);
            m_windowHint = 0;
        } else {
            std::reverse(rows.begin(), rows.end());
            resetWindow(std::move(rows), exhausted, false);
            m_windowHint = added - 1;
        }
        return result;
    }
    for (CachedRow& row : rows) {
        if (forward) {
            m_window.push_back(std::move(row));
        } else {
            // The rows come nearest first, so pushing each to the front leaves the farthest row
            // first and the window ascending.
            m_window.push_front(std::move(row));
        }
    }
    // Forward, the new row sits right after the old one. Backward, the nearest new row ends at
    // added - 1, just before the old row, which moved to added.
    m_windowHint = forward ? index + 1 : added - 1;
    (forward ? m_windowAtEnd : m_windowAtStart) = exhausted;
    // Trimming the far end keeps the window within WindowKeep rows. Rows dropped from the front
    // shift every index, so the hint follows.
    while (m_window.size() > WindowKeep) {
        if (forward) {
            m_window.pop_front();
            m_windowAtStart = false;
            --m_windowHint;
        } else {
            m_window.pop_back();
            m_windowAtEnd = false;
        }
    }
    return result;
}

std::optional<DataSet::Row> Table::doFetchFirst()
{
    m_windowSize = FirstWindow;
    m_lastForward = true;
    Statement statement;
    std::vector<CachedRow> rows = read(statement, {}, false, FirstWindow);
    // A short first read means the whole data set fits in the window.
    const bool atEnd = int(rows.size()) < FirstWindow;
    std::optional<Row> result;
    if (!rows.empty()) {
        result = rows.front().row;
    }
    resetWindow(std::move(rows), true, atEnd);
    return result;
}

std::optional<DataSet::Row> Table::doFetchLast()
{
    m_windowSize = FirstWindow;
    m_lastForward = false;
    Statement statement;
    // The last rows are read descending, and front() is the very last row before the reversal.
    std::vector<CachedRow> rows = read(statement, {}, true, FirstWindow);
    const bool atStart = int(rows.size()) < FirstWindow;
    std::optional<Row> result;
    if (!rows.empty()) {
        result = rows.front().row;
    }
    std::reverse(rows.begin(), rows.end());
    resetWindow(std::move(rows), atStart, true);
    return result;
}

std::optional<DataSet::Row> Table::doFetchNext(const Bookmark& from)
{
    // remapped() lets a bookmark from before a key change still find its row.
    return fetchBeside(remapped(from), true);
}

std::optional<DataSet::Row> Table::doFetchPrior(const Bookmark& from)
{
    return fetchBeside(remapped(from), false);
}

std::optional<DataSet::Row> Table::doFetchBookmark(const Bookmark& bookmark)
{
    const Bookmark target = remapped(bookmark);
    // The gone mark is used once: the row just written no longer matches the constraints, so the
    // fetch answers no row instead of reading it.
    if (m_postedGone) {
        const Bookmark gone = *m_postedGone;
        m_postedGone.reset();
        if (sameBookmark(gone, target)) {
            return std::nullopt;
        }
    }
    if (m_posted) {
        // The posted row is used once and dropped whether or not it matches; a match becomes a
        // one-row window with no read.
        std::optional<CachedRow> posted = std::move(m_posted);
        m_posted.reset();
        if (sameBookmark(posted->row.bookmark, target)) {
            Row row = posted->row;
            std::vector<CachedRow> rows;
            rows.push_back(std::move(*posted));
            resetWindow(std::move(rows), false, false);
            return row;
        }
    }
    Statement statement;
    return readOne(statement, identityCondition(statement, target));
}

std::optional<DataSet::Row> Table::doLocate(const QList<Field*>& fields, const QVariantList& values,
                                            LocateOptions options) const
{
    Statement statement;
    QStringList parts;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        Field* field = fields[i];
        if (field->kind() != FieldKind::Data) {
            throw DbError(ErrorKind::UnknownField,
                          QStringLiteral("O campo '%1' não é uma coluna da tabela %2 e não pode ser pesquisado.")
                              .arg(field->fieldName(), name()));
        }
        const QString column = m_connection.quoteIdentifier(m_columns[field->index()].name);
        const QVariant value = values.value(i);
        const bool text = field->dataType() == FieldType::String || field->dataType() == FieldType::Memo;
        if (value.isNull()) {
            parts.append(column + QStringLiteral(" IS NULL"));
        } else if (!text || options == 0) {
            parts.append(column + QStringLiteral(" = ") + statement.bind(value));
        } else if ((options & int(LocateOption::CaseInsensitive)) && (options & int(LocateOption::PartialKey))) {
            // For example, "ab" with both options gives UPPER(col) LIKE 'AB%' with LIKE's
            // wildcards escaped.
            parts.append(QStringLiteral("UPPER(%1) LIKE %2 ESCAPE '\\'")
                             .arg(column, statement.bind(escapeLike(value.toString().toUpper()) + QLatin1Char('%'))));
        } else if (options & int(LocateOption::CaseInsensitive)) {
            parts.append(QStringLiteral("UPPER(%1) = %2").arg(column, statement.bind(value.toString().toUpper())));
        } else {
            // A prefix as a range keeps an index on the column usable and the match case-exact.
            const QString prefix = value.toString();
            // For example, "Ab" gives col >= 'Ab' AND col < 'Ac'.
            const QString end = prefixEnd(prefix);
            QString range = column + QStringLiteral(" >= ") + statement.bind(prefix);
            if (!end.isEmpty()) {
                range += QStringLiteral(" AND ") + column + QStringLiteral(" < ") + statement.bind(end);
            }
            parts.append(range);
        }
    }
    return readOne(statement, parts.join(QStringLiteral(" AND ")));
}

std::optional<DataSet::Row> Table::doSeek(const QVariantList& values, bool nearest)
{
    buildOrder();
    // The seek key is only the leading order columns that come from index fields, without the
    // identity tail.
    const size_t keyColumns = std::min(m_order.size(), size_t(indexFields().size()));
    const std::vector<Column> key(m_order.begin(), m_order.begin() + qsizetype(keyColumns));
    Statement statement;
    const QString condition =
        keyCondition(statement, key, values, nearest ? Compare::GreaterOrEqual : Compare::Equal);
    return readOne(statement, condition);
}

qint64 Table::doRecordCount() const
{
    Statement statement;
    const QString where = constraints(statement);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + m_sqlTable;
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where;
    }
    ++m_statementsRun;
    std::unique_ptr<ResultSet> result = m_connection.selectNative(sql, statement.params);
    // A count statement that returns no row counts as 0.
    return result->next() ? result->value(0).toLongLong() : 0;
}

qint64 Table::doRecNo(const Bookmark& bookmark) const
{
    const std::optional<QVariantList> key = keyOf(remapped(bookmark));
    if (!key) {
        return -1;
    }
    Statement statement;
    // The 1-based position is the number of rows ordered before this one under the same
    // constraints, plus one.
    QString where = keyCondition(statement, m_order, *key, Compare::Less);
    const QString common = constraints(statement);
    if (!common.isEmpty()) {
        where = common + QStringLiteral(" AND ") + where;
    }
    ++m_statementsRun;
    std::unique_ptr<ResultSet> result =
        m_connection.selectNative(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(m_sqlTable, where),
                                  statement.params);
    // -1 means the row, or the count, was not found.
    return result->next() ? result->value(0).toLongLong() + 1 : -1;
}

// --- writing ------------------------------------------------------------------------------------

Bookmark Table::doInsertRow(const QVariantList& values, const std::vector<bool>& assigned)
{
    QVariantList row = values;
    std::vector<bool> given = assigned;
    // Columns not covered by assigned count as not given.
    given.resize(size_t(m_columns.size()), false);
    for (const auto& [fieldName, generator] : m_generators) {
        Field* field = findField(fieldName);
        if (!field || field->kind() != FieldKind::Data) {
            throw DbError(ErrorKind::UnknownField,
                          QStringLiteral("O campo '%1' do gerador %2 não existe na tabela %3.")
                              .arg(fieldName, generator, name()));
        }
        const int column = field->index();
        const QVariant current = row.value(column);
        // A generator is skipped only when the field was given a value that is neither null nor
        // empty text; otherwise the generator fills it.
        if (given[size_t(column)] && !current.isNull() && !current.toString().isEmpty()) {
            continue;
        }
        const QVariant next = m_connection.nextGeneratorValue(generator);
        // An invalid answer from the generator leaves the column as it was.
        if (next.isValid()) {
            row[column] = next;
            given[size_t(column)] = true;
        }
    }

    Statement statement;
    QString columns;
    QString binds;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        // Only given columns are listed, so the others take their database defaults; with none
        // given, DEFAULT VALUES is used.
        if (given[size_t(i)]) {
            if (!columns.isEmpty()) {
                columns += QStringLiteral(", ");
                binds += QStringLiteral(", ");
            }
            columns += m_quotedColumns[i];
            binds += statement.bind(toColumn(i, row.value(i)));
        }
    }
    // The stored row, with its defaults and the identity the engine gave it, comes back at once;
    // post() takes it instead of reading the row again. Where rows have an engine row id (SQLite)
    // the INSERT, run to its end, is followed by the read of that row: cheaper there than
    // RETURNING, for which the engine keeps the statement's rows in a table of its own.
    const QString insert = columns.isEmpty()
                               ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_sqlTable)
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_sqlTable, columns, binds);
    const QString& rowId = m_connection.traits().rowIdExpression;
    QString sql;
    // The new row may belong inside the cached rows, so they are dropped before the write.
    m_window.clear();
    m_posted.reset();
    ++m_statementsRun;
    std::unique_ptr<ResultSet> result;
    if (!rowId.isEmpty()) {
        m_connection.executeNative(insert, statement.params);
        // last_insert_rowid() answers the row id of the connection's latest insert, so it must be
        // read right after the INSERT.
        sql = m_selectFrom + QStringLiteral(" WHERE ") + rowId + QStringLiteral(" = last_insert_rowid()");
        ++m_statementsRun;
        result = m_connection.selectNative(sql);
    } else {
        sql = insert + QStringLiteral(" RETURNING ") + m_selectList;
        result = m_connection.selectNative(sql, statement.params);
    }
    if (!result->next()) {
        throw DbError(ErrorKind::Other,
                      QStringLiteral("O banco de dados não devolveu o registro incluído em %1.").arg(name()), sql);
    }
    CachedRow stored{readRow(*result), {}};
    ++m_rowsFetched;
    const Bookmark bookmark = stored.row.bookmark;
    // Under a filter, range or master link the row must be read through them to show whether it
    // still belongs to the data set.
    Statement probe;
    if (constraints(probe).isEmpty()) {
        // The stored row is kept for post() only when no constraint applies, because otherwise its
        // membership is unknown.
        m_posted = std::move(stored);
    }
    return bookmark;
}

void Table::doUpdateRow(const Bookmark& bookmark, const QVariantList& values, const std::vector<bool>& changed)
{
    // remapped() is needed because an earlier post may have changed the key this bookmark names.
    const Bookmark target = remapped(bookmark);
    Statement statement;
    QStringList sets;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (size_t(i) < changed.size() && changed[size_t(i)]) {
            sets.append(m_quotedColumns[i] + QStringLiteral(" = ")
                        + statement.bind(toColumn(i, values.value(i))));
        }
    }
    // With no changed column, nothing is written and the cached rows are kept.
    if (sets.isEmpty()) {
        return;
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(m_sqlTable, sets.join(QStringLiteral(", ")), identityCondition(statement, target));
    m_window.clear();
    m_posted.reset();
    m_postedGone.reset();
    ++m_statementsRun;
    // The lock is named by the bookmark as the caller holds it, the same one doLockRow used.
    const QVariant lock = lockId(bookmark);
    // No row written means the row is gone, which raises NotFound.
    if (m_connection.executeOnRow(m_tableName, lock, sql, statement.params) == 0) {
        throw DbError(ErrorKind::NotFound,
                      QStringLiteral("O registro da tabela %1 foi excluído por outro usuário.").arg(name()), sql);
    }
    // A changed key column renames the row: the data set still knows it by the old name.
    QVariantList identity;
    bool rekeyed = false;
    bool rowId = false;
    for (size_t i = 0; i < m_identity.size(); ++i) {
        const int column = m_identityIsData[i];
        if (column < 0) {
            // A row id identity never changes with the data, so there is nothing to remap.
            rowId = true;
            break;
        }
        rekeyed = rekeyed || (size_t(column) < changed.size() && changed[size_t(column)]);
        // The new identity is built from the values as they were written, after truncation, so
        // that it matches the stored row.
        identity.append(toColumn(column, values.value(column)));
    }
    if (!rowId && rekeyed) {
        // Only the latest old-to-new pair is remembered; remapped() translates the old bookmark
        // through it.
        m_rekeyed = std::make_pair(bookmark, bookmarkOf(identity));
    }

    // The row as stored, read where it was written: inside the lock's transaction where the
    // engine's lock is one (a reader outside it would see the old row until it commits).
    // post() takes it instead of reading the row again.
    const Bookmark stored = remapped(bookmark);
    Statement probe;
    QString condition = identityCondition(probe, stored);
    const QString common = constraints(probe);
    if (!common.isEmpty()) {
        condition = common + QStringLiteral(" AND ") + condition;
    }
    ++m_statementsRun;
    try {
        std::unique_ptr<ResultSet> result = m_connection.selectOnRow(
            m_tableName, lock, selectHead(0) + QStringLiteral(" WHERE ") + condition, probe.params);
        if (result->next()) {
            ++m_rowsFetched;
            m_posted = CachedRow{readRow(*result), {}};
        } else {
            // The row was written but no longer matches the constraints, so it is marked gone for
            // doFetchBookmark.
            m_postedGone = stored;
        }
    } catch (const DbError&) {
        // The write went through: the post must not fail (and be cancelled) now. post() reads
        // the row again the ordinary way, where this error shows if it lasts.
        m_posted.reset();
        m_postedGone.reset();
    }
}

void Table::doDeleteRow(const Bookmark& bookmark)
{
    const Bookmark target = remapped(bookmark);
    // The key is taken before the DELETE, since afterwards the row cannot be read. It is kept in
    // m_removed so that a move from the deleted bookmark still finds its neighbours.
    std::optional<QVariantList> key = keyOf(target);
    Statement statement;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_sqlTable, identityCondition(statement, target));
    ++m_statementsRun;
    m_connection.executeOnRow(m_tableName, lockId(bookmark), sql, statement.params);
    if (key) {
        CachedRow removed;
        removed.row.bookmark = target;
        removed.key = *key;
        m_removed = std::move(removed);
    }
    // Only the deleted row leaves the window; the remaining cached rows stay valid.
    const int index = windowIndex(target);
    if (index >= 0) {
        m_window.erase(m_window.begin() + index);
    }
}

void Table::doLockRow(const Bookmark& bookmark)
{
    m_connection.lockRow(m_tableName, lockId(bookmark));
}

void Table::doUnlockRow(const Bookmark& bookmark)
{
    m_connection.unlockRow(m_tableName, lockId(bookmark));
}

QVariant Table::lockId(const Bookmark& bookmark) const
{
    const QVariantList values = identityValues(bookmark);
    // A single identity value is the lock id itself; several are passed as a list.
    return values.size() == 1 ? values.front() : QVariant(values);
}

Bookmark Table::remapped(const Bookmark& bookmark) const
{
    // Only the bookmark that was renamed is translated; every other bookmark is returned
    // unchanged.
    if (m_rekeyed && sameBookmark(m_rekeyed->first, bookmark)) {
        return m_rekeyed->second;
    }
    return bookmark;
}

std::unique_ptr<RowReader> Table::openReader() const
{
    // Each reader walks the rows on its own and does not touch the table's window or current row.
    return std::make_unique<Reader>(*this);
}

} // namespace db
