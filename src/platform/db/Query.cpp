#include "platform/db/Query.h"

#include "platform/db/FilterExpr.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"

#include <algorithm>
#include <limits>

namespace db {

namespace {

// Batches after the first row: they grow while the reading goes on, up to the largest.
constexpr int FirstBatch = 128;
constexpr int LargestBatch = 4096;

// A statement that only reads and may be run again for a later batch: one that starts with
// SELECT. Anything else (INSERT ... RETURNING, PRAGMA, ...) runs once.
bool runsAgain(const QString& sql)
{
    for (const SqlText::Token& token : SqlText::tokenize(sql)) {
        if (token.isSignificant()) {
            return token.isKeyword(u"SELECT");
        }
    }
    return false;
}

// Orders a row's value against a wanted one, read in the form of the field's type: the rules
// every in-memory data set shares (a null first, a null text as "").
int compareAs(const QVariant& have, const QVariant& want, const Field& field)
{
    const FieldType type = field.dataType();
    return compareFieldValues(have, toFieldValue(want, type).value_or(want), type);
}

// Compares the leading key fields of a row with a (possibly shorter) list of values.
int compareKey(const QVariantList& row, const QList<Field*>& fields, const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size() && i < fields.size(); ++i) {
        const int order = compareAs(row.value(fields[i]->index()), values[i], *fields[i]);
        if (order != 0) {
            return order;
        }
    }
    return 0;
}

// The statement to count the rows of: a trailing ORDER BY at the outer level is left out (the
// count does not depend on it, and sorting a large result only to count it costs), unless a
// row limit follows it. A text ending in ';' loses it.
QString countedStatement(const QString& sql)
{
    const QList<SqlText::Token> tokens = SqlText::tokenize(sql);
    int depth = 0;
    qsizetype orderAt = -1;
    bool limited = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlText::Token& token = tokens[i];
        if (token.isSymbol(u"(")) {
            ++depth;
        } else if (token.isSymbol(u")")) {
            --depth;
        } else if (depth == 0 && token.isKeyword(u"ORDER")) {
            orderAt = i;
            limited = false;
        } else if (depth == 0 && orderAt >= 0
                   && (token.isKeyword(u"LIMIT") || token.isKeyword(u"ROWS") || token.isKeyword(u"FETCH")
                       || token.isKeyword(u"OFFSET") || token.isKeyword(u"UNION") || token.isKeyword(u"FOR"))) {
            limited = true;
        }
    }
    QString text;
    const qsizetype end = orderAt >= 0 && !limited ? orderAt : tokens.size();
    for (qsizetype i = 0; i < end; ++i) {
        text += tokens[i].text;
    }
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(';'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

} // namespace

class Query::Reader : public RowReader
{
public:
    explicit Reader(const Query& query)
        : m_query(query)
    {
    }

    bool next() override
    {
        const qint64 index = m_query.scan(m_index + 1, true);
        if (index < 0) {
            m_index = std::numeric_limits<qint64>::max() - 1;
            return false;
        }
        m_index = index;
        m_values = m_query.m_rows[size_t(index)];
        return true;
    }

    const QVariantList& values() const override { return m_values; }
    Bookmark bookmark() const override { return m_index; }

private:
    const Query& m_query;
    qint64 m_index = -1;
    QVariantList m_values;
};

Query::Query(Connection& connection, QString sql)
    : m_connection(connection)
{
    setName(QStringLiteral("Query"));
    setReadOnly(true);
    setSql(sql);
}

Query::~Query()
{
    close();
}

void Query::setSql(const QString& sql)
{
    close();
    const SqlText::Converted converted = SqlText::convertNamedParams(sql);
    QStringList names;
    Params params;
    for (const QString& name : converted.parameterNames) {
        if (names.contains(name, Qt::CaseInsensitive)) {
            continue;
        }
        names.append(name);
        const QVariant* old = SqlText::findParam(m_params, name);
        params.insert(name, old ? *old : QVariant());
    }
    m_sql = sql;
    m_paramNames = names;
    m_params = params;
}

QString* Query::findName(const QString& name)
{
    for (QString& known : m_paramNames) {
        if (known.compare(name, Qt::CaseInsensitive) == 0) {
            return &known;
        }
    }
    return nullptr;
}

QVariant& Query::paramByName(const QString& name)
{
    QString bare = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    QString* known = findName(bare);
    if (!known) {
        throw DbError(ErrorKind::Other,
                      QStringLiteral("O parâmetro '%1' não existe na consulta %2.").arg(bare, DataSet::name()), m_sql);
    }
    return m_params[*known];
}

void Query::setParam(const QString& name, const QVariant& value)
{
    paramByName(name) = value;
}

QVariant Query::param(const QString& name) const
{
    const QVariant* value = SqlText::findParam(m_params, name.startsWith(QLatin1Char(':')) ? name.mid(1) : name);
    return value ? *value : QVariant();
}

qint64 Query::execSql()
{
    return m_connection.execute(m_sql, m_params);
}

std::unique_ptr<RowReader> Query::openReader() const
{
    return std::make_unique<Reader>(*this);
}

[[noreturn]] void Query::refuseWrite() const
{
    throw DbError(ErrorKind::BadState,
                  QStringLiteral("A consulta %1 é somente leitura.").arg(DataSet::name()), m_sql);
}

// --- rows ---------------------------------------------------------------------------------------

QList<ColumnInfo> Query::doOpen()
{
    m_rows.clear();
    m_count.reset();
    m_batched = m_connection.traits().readersBlockWriters;
    m_exhausted = false;
    m_batch = FirstBatch;
    m_result = m_connection.select(m_sql, m_params);
    m_columns = m_result->columns();
    if (m_batched && !runsAgain(m_sql)) {
        // Read whole at once: such a statement must not run a second time.
        while (take(*m_result)) {
        }
        m_exhausted = true;
    } else if (m_batched) {
        // The first batch (a grid's first screenful) in the same run, so that showing it does not
        // run the statement again; the statement goes at once.
        for (int read = 0; read < FirstBatch; ++read) {
            if (!take(*m_result)) {
                m_exhausted = true;
                break;
            }
        }
        m_batch = std::min(FirstBatch * 2, LargestBatch);
    }
    if (m_batched) {
        m_result.reset();
    }
    return m_columns;
}

void Query::doClose()
{
    m_count.reset();
    m_result.reset();
    m_rows.clear();
}

bool Query::take(ResultSet& result) const
{
    if (!result.next()) {
        return false;
    }
    QVariantList row;
    row.reserve(m_columns.size());
    for (int i = 0; i < int(m_columns.size()); ++i) {
        row.append(result.value(i));
    }
    m_rows.push_back(std::move(row));
    ++m_rowsFetched;
    return true;
}

void Query::readBatch(qint64 atLeast) const
{
    // The statement runs again and steps over the rows already kept, then reads one batch to
    // its end, or stops before it and lets the statement go: no statement stays open between
    // two calls.
    const qint64 wanted = std::max<qint64>(atLeast, m_batch);
    m_batch = std::min(m_batch * 2, LargestBatch);
    std::unique_ptr<ResultSet> result = m_connection.select(m_sql, m_params);
    for (size_t skipped = 0; skipped < m_rows.size(); ++skipped) {
        if (!result->next()) {
            m_exhausted = true;
            return;
        }
    }
    for (qint64 read = 0; read < wanted; ++read) {
        if (!take(*result)) {
            m_exhausted = true;
            return;
        }
    }
}

bool Query::reach(qint64 index) const
{
    if (m_batched) {
        while (qint64(m_rows.size()) <= index) {
            if (m_exhausted) {
                return false;
            }
            readBatch(index - qint64(m_rows.size()) + 1);
        }
        return true;
    }
    while (qint64(m_rows.size()) <= index) {
        if (!m_result) {
            return false;
        }
        if (!take(*m_result)) {
            // Finishing the statement ends its read transaction.
            m_result.reset();
            return false;
        }
    }
    return true;
}

void Query::readAll() const
{
    reach(std::numeric_limits<qint64>::max() - 1);
}

bool Query::visible(qint64 index) const
{
    const QVariantList& row = m_rows[size_t(index)];
    const QList<Field*> links = masterLinkFields();
    if (!links.isEmpty()) {
        const std::optional<QVariantList> values = masterLinkValues();
        if (!values) {
            return false;
        }
        for (qsizetype i = 0; i < links.size(); ++i) {
            if (compareAs(row.value(links[i]->index()), values->value(i), *links[i]) != 0) {
                return false;
            }
        }
    }
    if (rangeStart() || rangeEnd()) {
        const QList<Field*> index = indexFields();
        if (rangeStart() && compareKey(row, index, *rangeStart()) < 0) {
            return false;
        }
        if (rangeEnd() && compareKey(row, index, *rangeEnd()) > 0) {
            return false;
        }
    }
    if (const FilterExpr* filter = activeFilter()) {
        auto value = [this, &row](const QString& fieldName) -> FilterExpr::Value {
            const Field& field = fieldByName(fieldName);
            return {field.kind() == FieldKind::Data ? row.value(field.index()) : QVariant(), field.dataType()};
        };
        return filter->evaluate(value);
    }
    return true;
}

qint64 Query::scan(qint64 index, bool forward) const
{
    for (qint64 i = index; i >= 0; i += forward ? 1 : -1) {
        if (!reach(i)) {
            return -1;
        }
        if (visible(i)) {
            return i;
        }
    }
    return -1;
}

std::optional<DataSet::Row> Query::rowAt(qint64 index) const
{
    if (index < 0) {
        return std::nullopt;
    }
    return Row{m_rows[size_t(index)], index};
}

std::optional<DataSet::Row> Query::doFetchFirst()
{
    return rowAt(scan(0, true));
}

std::optional<DataSet::Row> Query::doFetchLast()
{
    readAll();
    return rowAt(scan(qint64(m_rows.size()) - 1, false));
}

std::optional<DataSet::Row> Query::doFetchNext(const Bookmark& from)
{
    return rowAt(scan(from.toLongLong() + 1, true));
}

std::optional<DataSet::Row> Query::doFetchPrior(const Bookmark& from)
{
    return rowAt(scan(from.toLongLong() - 1, false));
}

std::optional<DataSet::Row> Query::doFetchBookmark(const Bookmark& bookmark)
{
    bool ok = false;
    const qint64 index = bookmark.toLongLong(&ok);
    if (!ok || index < 0 || !reach(index) || !visible(index)) {
        return std::nullopt;
    }
    return rowAt(index);
}

std::optional<DataSet::Row> Query::doLocate(const QList<Field*>& fields, const QVariantList& values,
                                            LocateOptions options) const
{
    const bool caseInsensitive = options & int(LocateOption::CaseInsensitive);
    const bool partial = options & int(LocateOption::PartialKey);
    for (qint64 i = scan(0, true); i >= 0; i = scan(i + 1, true)) {
        bool match = true;
        for (qsizetype f = 0; f < fields.size() && match; ++f) {
            if (fields[f]->kind() != FieldKind::Data) {
                throw DbError(ErrorKind::UnknownField,
                              QStringLiteral("O campo '%1' não é uma coluna da consulta %2 e não pode ser pesquisado.")
                                  .arg(fields[f]->fieldName(), DataSet::name()));
            }
            const QVariant have = m_rows[size_t(i)].value(fields[f]->index());
            const QVariant want = values.value(f);
            if (have.isNull() || want.isNull()) {
                match = have.isNull() && want.isNull();
            } else if (have.typeId() == QMetaType::QString) {
                const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                match = partial ? have.toString().startsWith(want.toString(), cs)
                                : have.toString().compare(want.toString(), cs) == 0;
            } else {
                match = compareAs(have, want, *fields[f]) == 0;
            }
        }
        if (match) {
            return rowAt(i);
        }
    }
    return std::nullopt;
}

std::optional<DataSet::Row> Query::doSeek(const QVariantList& values, bool nearest)
{
    const QList<Field*> index = indexFields();
    for (qint64 i = scan(0, true); i >= 0; i = scan(i + 1, true)) {
        const int order = compareKey(m_rows[size_t(i)], index, values);
        if (order == 0 || (nearest && order > 0)) {
            return rowAt(i);
        }
    }
    return std::nullopt;
}

bool Query::unfiltered() const
{
    return activeFilter() == nullptr && !rangeStart() && !rangeEnd() && masterLinkFields().isEmpty();
}

qint64 Query::countVisible() const
{
    qint64 count = 0;
    for (qint64 i = 0; i < qint64(m_rows.size()); ++i) {
        count += visible(i) ? 1 : 0;
    }
    return count;
}

std::optional<qint64> Query::knownRecordCount() const
{
    if (!isActive()) {
        return 0;
    }
    if (m_count && unfiltered()) {
        return *m_count;
    }
    // Non-batched, the statement is let go once its last row is read.
    if (m_exhausted || (!m_batched && !m_result)) {
        return countVisible();
    }
    return std::nullopt;
}

qint64 Query::doRecordCount() const
{
    if (!m_exhausted && unfiltered() && runsAgain(m_sql)) {
        if (!m_count) {
            // A search over a large register shows "n de total" without reading every row.
            const QString inner = countedStatement(m_sql);
            try {
                std::unique_ptr<ResultSet> result =
                    m_connection.select(QStringLiteral("SELECT COUNT(*) FROM (%1) CONTAGEM").arg(inner), m_params);
                if (result->next()) {
                    m_count = result->value(0).toLongLong();
                }
            } catch (const DbError&) {
                // A statement that cannot be counted this way (a text the engine does not take as
                // a derived table): its rows are read and counted.
            }
        }
        if (m_count) {
            return *m_count;
        }
    }
    readAll();
    return countVisible();
}

qint64 Query::doRecNo(const Bookmark& bookmark) const
{
    const qint64 index = bookmark.toLongLong();
    qint64 number = 0;
    for (qint64 i = 0; i <= index && i < qint64(m_rows.size()); ++i) {
        number += visible(i) ? 1 : 0;
    }
    return number;
}

Bookmark Query::doInsertRow(const QVariantList&, const std::vector<bool>&)
{
    refuseWrite();
}

void Query::doUpdateRow(const Bookmark&, const QVariantList&, const std::vector<bool>&)
{
    refuseWrite();
}

void Query::doDeleteRow(const Bookmark&)
{
    refuseWrite();
}

} // namespace db
