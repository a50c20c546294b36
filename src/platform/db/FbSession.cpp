/*
 * Runs the program's SQL on one Firebird connection by rewriting table names. A table reached
 * through an alias lives in an engine table named after the alias's folder plus "_" plus the table
 * name. translateSql() tokenises each statement with Rewrite and replaces alias-qualified and bare
 * table references with engine names. It also adds correlation names and strips column qualifiers
 * where needed, and translated() caches the result per alias. The session lazily reads shared
 * state: the user-table catalogue, and declared column spellings kept in an engine table.
 * FbAliasConnection forwards every Connection call to the session with one alias fixed.
 */
#include "platform/db/FbSession.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlRewrite.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqliteSession.h"

#include <initializer_list>
#include <vector>

namespace db {

namespace {

using namespace sqlrewrite;

QString folderOf(const QString& alias)
{
    // For example, ":n_vendas:" becomes "N_VENDAS", then "VENDAS", so tableNameFor("N_VENDAS",
    // "faturac") is "VENDAS_FATURAC".
    const QString upper = alias.trimmed().remove(u':').toUpper();
    return upper.startsWith(QLatin1StringView("N_")) ? upper.mid(2) : upper;
}

// Words that may follow a table and are not its correlation name.
bool endsTableReference(const Token& t)
{
    // A quoted identifier after a table counts as its correlation name. Any other non-word token
    // ends the reference, as do the listed keywords.
    if (t.kind == TokenKind::QuotedIdentifier) {
        return false;
    }
    if (t.kind != TokenKind::Word) {
        return true;
    }
    return isOneOf(t.text.toUpper(), {"WHERE", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL",
                                       "ON", "USING", "GROUP", "ORDER", "HAVING", "UNION", "SET", "VALUES", "PLAN",
                                       "ROWS", "FOR", "WITH", "RETURNING", "LIMIT", "DEFAULT", "SELECT", "FROM",
                                       "INTO", "WINDOW", "FETCH", "OFFSET", "MATCHING", "EXCEPT", "INTERSECT"});
}

QString firebirdType(const ColumnInfo& column)
{
    // A String with no size falls back to VARCHAR(255). Currency caps precision at 18 and uses
    // scale 4 when none is set, so precision 20 with scale 0 gives NUMERIC(18,4). Other types take
    // the shared mapping, and createTableSql() rejects an empty answer.
    switch (column.type) {
    case FieldType::String:
        return column.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(column.size) : QStringLiteral("VARCHAR(255)");
    case FieldType::Memo:
        return QStringLiteral("BLOB SUB_TYPE TEXT");
    case FieldType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldType::Currency:
        return QStringLiteral("NUMERIC(%1,%2)")
            .arg(column.precision > 0 ? qMin(column.precision, 18) : 18)
            .arg(column.scale > 0 ? column.scale : 4);
    default:
        return commonSqlType(column.type);
    }
}

// This engine table maps each upper-case column name (NOME) to the mixed-case spelling it was
// declared with (GRAFIA).
const QString SpellingsTable = QStringLiteral("TOLM_GRAFIAS");

// Rows of the engine with the columns named as they were declared.
class SpelledResultSet : public ResultSet
{
public:
    // Only the column list is replaced. It is the inner list with some names respelled, so order
    // and count match what value() reads.
    SpelledResultSet(std::unique_ptr<ResultSet> inner, QList<ColumnInfo> columns)
        : m_inner(std::move(inner))
        , m_columns(std::move(columns))
    {
    }
    const QList<ColumnInfo>& columns() const override { return m_columns; }
    bool next() override { return m_inner->next(); }
    QVariant value(int column) const override { return m_inner->value(column); }
    void packRow(PackedRows& rows, int count) const override { m_inner->packRow(rows, count); }

private:
    std::unique_ptr<ResultSet> m_inner;
    QList<ColumnInfo> m_columns;
};

// A view of the session through one alias.
class FbAliasConnection : public Connection
{
public:
    // The object holds a reference to the session and must not outlive it. onAlias() has already
    // normalised the alias.
    FbAliasConnection(FbSession& session, QString alias)
        : m_session(session)
        , m_alias(std::move(alias))
    {
    }

    const EngineTraits& traits() const override { return m_session.traits(); }
    std::unique_ptr<ResultSet> select(const QString& sql, const Params& params) override
    {
        // select() and execute() are translated with this alias as the default, while the native
        // calls go to the session untouched.
        return m_session.selectOn(m_alias, sql, params);
    }
    qint64 execute(const QString& sql, const Params& params) override { return m_session.executeOn(m_alias, sql, params); }
    std::unique_ptr<ResultSet> selectNative(const QString& sql, const Params& params) override
    {
        return m_session.selectNative(sql, params);
    }
    qint64 executeNative(const QString& sql, const Params& params) override
    {
        return m_session.executeNative(sql, params);
    }
    void beginTransaction() override { m_session.beginTransaction(); }
    void beginTransactionOn(const QStringList& aliases) override { m_session.beginTransactionOn(aliases); }
    void commit() override { m_session.commit(); }
    void rollback() override { m_session.rollback(); }
    bool inTransaction() const override { return m_session.inTransaction(); }
    // Table-level calls first turn the table into its engine name through this alias, then pass
    // that name on.
    QList<ColumnInfo> tableColumns(const QString& table) override { return m_session.tableColumns(name(table)); }
    QStringList primaryKey(const QString& table) override { return m_session.primaryKey(name(table)); }
    bool tableExists(const QString& table) override { return m_session.tableExists(name(table)); }
    QString quoteIdentifier(const QString& n) const override { return m_session.quoteIdentifier(n); }
    QString qualifiedTableName(const QString& table) const override { return quoted(name(table)); }
    void lockRow(const QString& table, const QVariant& rowId) override { m_session.lockRow(name(table), rowId); }
    void unlockRow(const QString& table, const QVariant& rowId) override { m_session.unlockRow(name(table), rowId); }
    qint64 executeOnRow(const QString& table, const QVariant& rowId, const QString& sql, const Params& params) override
    {
        return m_session.executeOnRow(name(table), rowId, sql, params);
    }
    std::unique_ptr<ResultSet> selectOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                                           const Params& params) override
    {
        return m_session.selectOnRow(name(table), rowId, sql, params);
    }
    QVariant nextGeneratorValue(const QString& generator, int step) override
    {
        return m_session.nextGeneratorValue(generator, step);
    }

protected:
    // Transaction calls all land on the session, so every alias view of it begins and commits on
    // the same connection.
    Connection& transactionOwner() override { return m_session; }

private:
    // The engine's name, which the session then takes as it is.
    QString name(const QString& table) const { return m_session.engineTableName(m_alias, table); }

    FbSession& m_session;
    QString m_alias;
};

} // namespace

FbSession::FbSession(const Options& options)
    : m_conn(std::make_unique<FbConnection>(options.settings))
{
    // With no aliases given, SqliteSession's defaults are used. Each alias is stored in the
    // trimmed, colon-free, upper-case form that normalizeAlias() compares against.
    for (const QString& alias : options.aliases.isEmpty() ? SqliteSession::defaultAliases() : options.aliases) {
        m_aliases.append(alias.trimmed().remove(u':').toUpper());
    }
    // The spellings table is optional: without it, no names are respelled.
    if (tableNames().contains(SpellingsTable)) {
        auto rows = m_conn->select(QStringLiteral("SELECT NOME, GRAFIA FROM %1").arg(SpellingsTable));
        while (rows->next()) {
            m_spellings.insert(rows->value(0).toString(), rows->value(1).toString());
        }
    }
}

void FbSession::recordSpellings(const QList<ColumnInfo>& columns)
{
    // Creating the table marks the catalogue stale, so the next tableNames() sees it.
    if (!tableNames().contains(SpellingsTable)) {
        m_conn->execute(QStringLiteral("CREATE TABLE %1 (NOME VARCHAR(31) NOT NULL PRIMARY KEY, GRAFIA VARCHAR(31))")
                            .arg(SpellingsTable));
        m_tablesRead = false;
    }
    for (const ColumnInfo& column : columns) {
        const QString upper = column.name.toUpper();
        // Names already in upper case need no entry, and an existing entry is skipped, so the
        // first declared spelling stays. For example, "Codigo" stores CODIGO mapped to Codigo, in
        // the engine and in memory.
        if (upper == column.name || m_spellings.contains(upper)) {
            continue;
        }
        m_conn->execute(QStringLiteral("INSERT INTO %1 (NOME, GRAFIA) VALUES (:n, :g)").arg(SpellingsTable),
                        {{QStringLiteral("n"), upper}, {QStringLiteral("g"), column.name}});
        m_spellings.insert(upper, column.name);
    }
}

QString FbSession::spelling(const QString& name) const
{
    // Falls back to the name itself when no spelling is known.
    return m_spellings.value(name, name);
}

QList<ColumnInfo> FbSession::spelled(QList<ColumnInfo> columns) const
{
    for (ColumnInfo& column : columns) {
        column.name = spelling(column.name);
    }
    return columns;
}

std::unique_ptr<ResultSet> FbSession::spelled(std::unique_ptr<ResultSet> rows) const
{
    // The engine's result set is returned unwrapped when no spelling is known or none matches its
    // columns.
    if (m_spellings.isEmpty()) {
        return rows;
    }
    bool renamed = false;
    QList<ColumnInfo> columns = rows->columns();
    for (ColumnInfo& column : columns) {
        const auto found = m_spellings.constFind(column.name);
        if (found != m_spellings.constEnd()) {
            column.name = found.value();
            renamed = true;
        }
    }
    if (!renamed) {
        return rows;
    }
    return std::make_unique<SpelledResultSet>(std::move(rows), std::move(columns));
}

FbSession::~FbSession() = default;

QString FbSession::tableNameFor(const QString& alias, const QString& table)
{
    // No check is made that the alias is known; callers verify it where that matters.
    return folderOf(alias) + u'_' + table.trimmed().toUpper();
}

QString FbSession::normalizeAlias(const QString& alias) const
{
    const QString upper = alias.trimmed().remove(u':').toUpper();
    // Comparison happens after trimming, dropping colons and upper-casing, so ":n_vendas:" and
    // "N_VENDAS" name the same alias.
    if (!m_aliases.contains(upper)) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("Alias desconhecido: %1").arg(alias));
    }
    return upper;
}

std::unique_ptr<Connection> FbSession::onAlias(const QString& alias)
{
    return std::make_unique<FbAliasConnection>(*this, normalizeAlias(alias));
}

const QSet<QString>& FbSession::tableNames() const
{
    // The catalogue is read on demand and read again whenever m_tablesRead is cleared: after a new
    // table, a translated DDL statement or a failed lookup with an alias. Catalogue names are
    // blank-padded CHAR values, hence the trimmed().
    if (!m_tablesRead) {
        m_tables.clear();
        auto rs = m_conn->select(QStringLiteral(
            "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        while (rs->next()) {
            m_tables.insert(rs->value(0).toString().trimmed());
        }
        m_tablesRead = true;
    }
    return m_tables;
}

QString FbSession::resolve(const QString& alias, const QString& table) const
{
    // The given alias is tried first, then each known alias in the order given. If two aliases
    // hold the same table, the first one listed wins. An empty answer means no alias has the
    // table.
    const QSet<QString>& names = tableNames();
    if (!alias.isEmpty()) {
        const QString name = tableNameFor(alias, table);
        if (names.contains(name)) {
            return name;
        }
    }
    for (const QString& candidate : m_aliases) {
        const QString name = tableNameFor(candidate, table);
        if (names.contains(name)) {
            return name;
        }
    }
    return {};
}

QString FbSession::engineTableName(const QString& alias, const QString& table) const
{
    // The accepted forms are: "\":ALIAS:TABLE\"", ":ALIAS:TABLE", "ALIAS.TABLE",
    // "ALIAS.\"TABLE\"", and a bare or quoted table name resolved through the aliases.
    QString text = table.trimmed();
    if (text.startsWith(QLatin1StringView("\":")) && text.endsWith(u'"')) {
        text = SqlText::unquoteIdentifier(text);
    }
    if (text.startsWith(u':')) {
        const qsizetype second = text.indexOf(u':', 1);
        // second > 1 requires a non-empty alias between the colons; a name with no second colon
        // falls through to the forms below.
        if (second > 1) {
            return tableNameFor(normalizeAlias(text.mid(1, second - 1)), text.mid(second + 1));
        }
    }
    const qsizetype dot = text.indexOf(u'.');
    // Only a known alias before the dot counts; with an unknown prefix, the whole dotted text is
    // resolved as one name below.
    if (dot > 0 && m_aliases.contains(text.left(dot).toUpper())) {
        QString name = text.mid(dot + 1);
        if (name.startsWith(u'"')) {
            name = SqlText::unquoteIdentifier(name);
        }
        return tableNameFor(text.left(dot), name);
    }
    if (text.startsWith(u'"')) {
        text = SqlText::unquoteIdentifier(text);
    }
    const QString found = resolve(alias, text);
    if (!found.isEmpty()) {
        return found;
    }
    // A table created after the catalogue was read, or one of the engine's own.
    if (!alias.isEmpty()) {
        // The catalogue is read a second time only when an alias was given, and only once per
        // lookup.
        m_tablesRead = false;
        const QString again = resolve(alias, text);
        if (!again.isEmpty()) {
            return again;
        }
    }
    // A name no alias has goes to the engine upper-cased; for example, "rdb$relations" becomes
    // "RDB$RELATIONS".
    return text.toUpper();
}

QString FbSession::translate(const QString& sql, const QString& defaultAlias)
{
    bool changesSchema = false;
    // Nothing is cached here, and changesSchema is discarded, so the catalogue is not marked
    // stale.
    return translateSql(sql, defaultAlias.isEmpty() ? QString() : normalizeAlias(defaultAlias), changesSchema);
}

QString FbSession::translated(const QString& alias, const QString& sql)
{
    // The control character 0x1f separates alias and statement in the cache key, so that different
    // splits of the same characters do not share an entry.
    const QString key = alias + QChar(0x1f) + sql;
    const auto found = m_translations.constFind(key);
    if (found != m_translations.constEnd()) {
        return found.value();
    }
    bool changesSchema = false;
    const QString text = translateSql(sql, alias, changesSchema);
    if (changesSchema) {
        // DDL is run once; keeping its text would only grow the cache.
        m_tablesRead = false;
        return text;
    }
    // insert() answers an iterator to the stored text, which is returned.
    return m_translations.insert(key, text).value();
}

QString FbSession::translateSql(const QString& sql, const QString& defaultAlias, bool& changesSchema) const
{
    // The rewrite makes two passes over Rewrite's tokens. The first turns alias-qualified names
    // into engine names and records, per starting token, where each reference ends and its short
    // name. The second follows parentheses and clause keywords to resolve bare table names, add
    // correlations and strip qualifiers. Edits go into piece(k), and rewrite.text() joins the
    // pieces.
    Rewrite rewrite(sql);
    const qsizetype count = rewrite.count();
    auto tok = [&](qsizetype k) -> const Token& { return rewrite.tok(k); };
    auto piece = [&](qsizetype k) -> QString& { return rewrite.piece(k); };
    auto adjacent = [&](qsizetype k) { return rewrite.adjacent(k); };

    // A statement opening with CREATE, ALTER, DROP or RECREATE gets no correlations and no blank
    // rule, and its translation is not cached.
    const bool ddl = tok(0).isKeyword(u"CREATE") || tok(0).isKeyword(u"ALTER") || tok(0).isKeyword(u"DROP")
                     || tok(0).isKeyword(u"RECREATE");
    changesSchema = ddl;
    // Table references found in the first pass: the engine's name and the name the programs
    // use for the table (its correlation when none is given).
    std::vector<QString> tableShort(static_cast<std::size_t>(count), QString());
    std::vector<qsizetype> tableEnd(static_cast<std::size_t>(count), qsizetype(-1));

    for (qsizetype k = 0; k < count; ++k) {
        const Token& t = tok(k);
        if (t.kind == TokenKind::QuotedIdentifier) {
            const QString name = SqlText::unquoteIdentifier(t.text);
            // A quoted name ":ALIAS:TABLE" such as ":N_VENDAS:faturac" becomes VENDAS_FATURAC,
            // with short name FATURAC. Any other quoted identifier is upper-cased to match the
            // names createTableSql() writes.
            const qsizetype second = name.startsWith(u':') ? name.indexOf(u':', 1) : -1;
            if (second > 1) {
                const QString alias = name.mid(1, second - 1).toUpper();
                if (!m_aliases.contains(alias)) {
                    throw DbError(ErrorKind::NotFound, QStringLiteral("Alias desconhecido: %1").arg(alias), sql);
                }
                piece(k) = quoted(tableNameFor(alias, name.mid(second + 1)));
                tableShort[std::size_t(k)] = name.mid(second + 1).trimmed().toUpper();
                tableEnd[std::size_t(k)] = k;
            } else {
                piece(k) = quoted(name.toUpper());
            }
        } else if (t.kind == TokenKind::Parameter) {
            const QString first = t.parameterName().toUpper();
            // Here :ALIAS:TABLE is read as two parameters that Rewrite reports as adjacent. The
            // second piece is emptied and skipped, and the reference ends at it.
            if (adjacent(k) && tok(k + 1).kind == TokenKind::Parameter && m_aliases.contains(first)) {
                const QString table = tok(k + 1).parameterName();
                piece(k) = quoted(tableNameFor(first, table));
                piece(k + 1).clear();
                tableShort[std::size_t(k)] = table.toUpper();
                tableEnd[std::size_t(k)] = k + 1;
                ++k;
            }
        } else if (t.kind == TokenKind::Word && m_aliases.contains(t.text.toUpper()) && tok(k + 1).isSymbol(u".")
                   && isIdentifier(tok(k + 2))) {
            // N_VENDAS.FATURAC, as the SQLite tree's own statements name a table.
            const QString table = identifierName(tok(k + 2));
            piece(k) = quoted(tableNameFor(t.text, table));
            piece(k + 1).clear();
            piece(k + 2).clear();
            tableShort[std::size_t(k)] = table.toUpper();
            tableEnd[std::size_t(k)] = k + 2;
            k += 2;
        }
    }

    // depth counts open parentheses. fromActive[depth] says a FROM list is open there, so a comma
    // starts another table. expectTable marks the next token as a table position. insertTarget
    // blocks a correlation on an INSERT target, and insertPending with insertDepth wait for its
    // column list. setDepth and assignmentStart mark the left side of SET assignments.
    int depth = 0;
    std::vector<char> fromActive{0};
    bool expectTable = false;
    bool insertTarget = false;
    bool insertPending = false;
    int insertDepth = -1;
    int stripDepth = -1;
    int setDepth = -1;
    bool assignmentStart = false;

    auto applyBlankRule = [&](qsizetype k) {
        return rewrite.applyBlankRule(k, {"COLLATE", "ESCAPE", "IS", "LIKE", "BETWEEN", "IN", "CONTAINING", "STARTING", "SIMILAR"});
    };
    // Gives the table its own name as correlation when none follows (not on an INSERT target).
    auto correlate = [&](qsizetype last, const QString& shortName) {
        if (insertTarget || ddl || shortName.isEmpty()) {
            return;
        }
        const Token& next = tok(last + 1);
        if (next.isKeyword(u"AS") || !endsTableReference(next)) {
            return;
        }
        piece(last).append(u' ' + quoted(shortName));
    };

    for (qsizetype k = 0; k < count; ++k) {
        const Token& t = tok(k);
        if (t.isSymbol(u"(")) {
            // The first "(" after INTO at the same depth opens the column list, where qualified
            // column names are cut to their last part.
            if (insertPending && depth == insertDepth) {
                stripDepth = depth + 1;
                insertPending = false;
            }
            ++depth;
            fromActive.push_back(0);
            expectTable = false;
            continue;
        }
        if (t.isSymbol(u")")) {
            if (depth > 0) {
                --depth;
                fromActive.pop_back();
            }
            // Leaving a level ends any strip or SET region opened inside it.
            if (stripDepth > depth) {
                stripDepth = -1;
            }
            if (setDepth > depth) {
                setDepth = -1;
            }
            expectTable = false;
            continue;
        }
        if (t.isSymbol(u",")) {
            if (fromActive[std::size_t(depth)]) {
                expectTable = true;
                insertTarget = false;
            }
            if (setDepth == depth) {
                assignmentStart = true;
            }
            continue;
        }
        // Keywords are looked at only on tokens that do not start a reference found in the first
        // pass.
        if (t.kind == TokenKind::Word && tableEnd[std::size_t(k)] < 0) {
            const QString upper = t.text.toUpper();
            if (upper == u"FROM" || upper == u"JOIN") {
                fromActive[std::size_t(depth)] = 1;
                expectTable = true;
                insertTarget = false;
                if (setDepth == depth) {
                    setDepth = -1;
                }
                continue;
            }
            if (upper == u"INTO") {
                expectTable = true;
                // INTO expects a table in any statement, but only in an INSERT does it suppress
                // the correlation.
                insertTarget = tok(0).isKeyword(u"INSERT");
                insertPending = true;
                insertDepth = depth;
                continue;
            }
            if (upper == u"UPDATE") {
                // UPDATE followed directly by SET is not taken as naming a table.
                expectTable = !tok(k + 1).isKeyword(u"SET");
                insertTarget = false;
                continue;
            }
            if (upper == u"TABLE") {
                const QString before = tok(k - 1).text.toUpper();
                expectTable = isOneOf(before, {"CREATE", "DROP", "ALTER", "RECREATE"});
                insertTarget = false;
                continue;
            }
            if (upper == u"SET") {
                setDepth = depth;
                assignmentStart = true;
                expectTable = false;
                continue;
            }
            if (isOneOf(upper, {"WHERE", "GROUP", "HAVING", "ORDER", "UNION", "EXCEPT", "INTERSECT", "VALUES", "RETURNING",
                                "SELECT", "DEFAULT", "PLAN", "ROWS"})) {
                fromActive[std::size_t(depth)] = 0;
                expectTable = false;
                if (setDepth == depth && (upper == u"WHERE" || upper == u"RETURNING")) {
                    setDepth = -1;
                }
                if (upper == u"VALUES" || upper == u"SELECT" || upper == u"DEFAULT") {
                    insertPending = false;
                }
                continue;
            }
            // These words are stepped over while a table is expected, so "CREATE TABLE IF NOT
            // EXISTS X" still reaches the name.
            if (expectTable && isOneOf(upper, {"IF", "NOT", "EXISTS", "OR", "REPLACE"})) {
                continue;
            }
        }
        if (expectTable) {
            expectTable = false;
            if (tableEnd[std::size_t(k)] >= 0) {
                const qsizetype last = tableEnd[std::size_t(k)];
                correlate(last, tableShort[std::size_t(k)]);
                k = last;
                continue;
            }
            // A dotted name not handled in the first pass is left as written, and the dot and the
            // next part are skipped.
            if (isIdentifier(t) && tok(k + 1).isSymbol(u".")) {
                k += 2;
            } else if (isIdentifier(t) && (insertPending || !tok(k + 1).isSymbol(u"("))) {
                const QString name = identifierName(t);
                const QString found = resolve(defaultAlias, name);
                // Names that no alias has, such as the engine's own tables, stay as written.
                if (!found.isEmpty()) {
                    piece(k) = quoted(found);
                    correlate(k, name.toUpper());
                }
            }
            continue;
        }
        // The leading qualifiers are emptied, keeping only the last part, for example "T.COL"
        // becomes "COL". This applies inside an INSERT column list or at the start of a SET
        // assignment.
        if (isIdentifier(t) && tok(k + 1).isSymbol(u".")
            && ((stripDepth >= 0 && stripDepth == depth) || (setDepth == depth && assignmentStart))) {
            qsizetype j = k;
            while (tok(j + 1).isSymbol(u".") && isIdentifier(tok(j + 2))) {
                piece(j).clear();
                piece(j + 1).clear();
                j += 2;
            }
            k = j;
            assignmentStart = false;
            continue;
        }
        assignmentStart = false;
        if (!ddl && isIdentifier(t)) {
            // When the blank rule answers a later token, the loop resumes after it.
            const qsizetype last = applyBlankRule(k);
            if (last >= 0) {
                k = last;
            }
        }
    }
    return rewrite.text();
}

// ---------------------------------------------------------------------------------------------

const EngineTraits& FbSession::traits() const
{
    return m_conn->traits();
}

std::unique_ptr<ResultSet> FbSession::select(const QString& sql, const Params& params)
{
    return selectOn(QString(), sql, params);
}

qint64 FbSession::execute(const QString& sql, const Params& params)
{
    return executeOn(QString(), sql, params);
}

std::unique_ptr<ResultSet> FbSession::selectOn(const QString& alias, const QString& sql, const Params& params)
{
    const QString text = translated(alias, sql);
    try {
        // Errors are thrown again carrying the program's SQL instead of the translated text, with
        // kind and engine code kept.
        return spelled(m_conn->select(text, params));
    } catch (const DbError& error) {
        throw DbError(error.kind(), error.message(), sql, error.engineCode());
    }
}

qint64 FbSession::executeOn(const QString& alias, const QString& sql, const Params& params)
{
    const QString text = translated(alias, sql);
    try {
        return m_conn->execute(text, params);
    } catch (const DbError& error) {
        throw DbError(error.kind(), error.message(), sql, error.engineCode());
    }
}

std::unique_ptr<ResultSet> FbSession::selectNative(const QString& sql, const Params& params)
{
    // Native SQL is sent as written; only column spellings are applied to the result.
    return spelled(m_conn->select(sql, params));
}

qint64 FbSession::executeNative(const QString& sql, const Params& params)
{
    return m_conn->execute(sql, params);
}

void FbSession::beginTransaction()
{
    m_conn->beginTransaction();
}

void FbSession::commit()
{
    m_conn->commit();
}

void FbSession::rollback()
{
    m_conn->rollback();
}

bool FbSession::inTransaction() const
{
    return m_conn->inTransaction();
}

QList<ColumnInfo> FbSession::tableColumns(const QString& table)
{
    // Table-level calls pass no default alias, so a bare name is searched in every alias in the
    // order given.
    return spelled(m_conn->tableColumns(engineTableName(QString(), table)));
}

QStringList FbSession::primaryKey(const QString& table)
{
    QStringList key = m_conn->primaryKey(engineTableName(QString(), table));
    for (QString& column : key) {
        column = spelling(column);
    }
    return key;
}

bool FbSession::tableExists(const QString& table)
{
    return m_conn->tableExists(engineTableName(QString(), table));
}

QString FbSession::quoteIdentifier(const QString& name) const
{
    // The name is upper-cased before quoting, matching the engine names the schema functions
    // write.
    return quoted(name.toUpper());
}

QString FbSession::qualifiedTableName(const QString& table) const
{
    return quoted(engineTableName(QString(), table));
}

void FbSession::lockRow(const QString& table, const QVariant& rowId)
{
    m_conn->lockRow(engineTableName(QString(), table), rowId);
}

void FbSession::unlockRow(const QString& table, const QVariant& rowId)
{
    m_conn->unlockRow(engineTableName(QString(), table), rowId);
}

qint64 FbSession::executeOnRow(const QString& table, const QVariant& rowId, const QString& sql, const Params& params)
{
    return m_conn->executeOnRow(engineTableName(QString(), table), rowId, sql, params);
}

std::unique_ptr<ResultSet> FbSession::selectOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                                                  const Params& params)
{
    return spelled(m_conn->selectOnRow(engineTableName(QString(), table), rowId, sql, params));
}

QVariant FbSession::nextGeneratorValue(const QString& generator, int step)
{
    // The generator name is passed through without alias translation.
    return m_conn->nextGeneratorValue(generator, step);
}

Connection& FbSession::transactionOwner()
{
    return *m_conn;
}

// ---------------------------------------------------------------------------------------------
// Schema text

QString FbSession::createTableSql(const QString& alias, const QString& table, const QList<ColumnInfo>& columns,
                                  const QStringList& primaryKey)
{
    // For example, a String key column "Codigo" of size 10 gives "CODIGO" VARCHAR(10) DEFAULT ''
    // NOT NULL COLLATE PXW_INTL.
    QStringList lines;
    for (const ColumnInfo& column : columns) {
        const QString type = firebirdType(column);
        if (type.isEmpty()) {
            throw DbError(ErrorKind::Other, QStringLiteral("Tipo desconhecido na coluna %1 de %2").arg(column.name, table));
        }
        QString line = quoted(column.name.toUpper()) + u' ' + type;
        // Key columns are matched case-insensitively against the declared names.
        const bool key = primaryKey.contains(column.name, Qt::CaseInsensitive);
        if (key && column.type == FieldType::String) {
            line += QStringLiteral(" DEFAULT ''");
        }
        if (column.required || key) {
            line += QStringLiteral(" NOT NULL");
        }
        if (column.type == FieldType::String) {
            line += QStringLiteral(" COLLATE PXW_INTL");
        }
        lines.append(line);
    }
    // Key column names are upper-cased and quoted, like the column lines above.
    if (!primaryKey.isEmpty()) {
        QStringList keys;
        for (const QString& k : primaryKey) {
            keys.append(quoted(k.toUpper()));
        }
        lines.append(QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", "))));
    }
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
        .arg(quoted(tableNameFor(alias, table)), lines.join(QStringLiteral(",\n  ")));
}

QString FbSession::createKeyTriggerSql(const QString& alias, const QString& table, const QList<ColumnInfo>& columns,
                                       const QStringList& primaryKey)
{
    // Only String key columns get a line. With none of them the answer is empty, meaning there is
    // no trigger to create.
    QStringList body;
    for (const ColumnInfo& column : columns) {
        if (column.type == FieldType::String && primaryKey.contains(column.name, Qt::CaseInsensitive)) {
            const QString c = quoted(column.name.toUpper());
            body << QStringLiteral("  IF (NEW.%1 IS NULL) THEN NEW.%1 = '';").arg(c);
        }
    }
    if (body.isEmpty()) {
        return {};
    }
    const QString name = tableNameFor(alias, table);
    // The trigger name keeps the first 27 characters of the table name, so adding _BIU gives at
    // most 31.
    return QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS\nBEGIN\n%3\nEND")
        .arg(quoted(name.left(27) + QStringLiteral("_BIU")), quoted(name), body.join(u'\n'));
}

QString FbSession::createIndexSql(const QString& alias, const QString& table, const QString& indexName,
                                  const QStringList& columns, bool unique)
{
    QStringList cols;
    for (const QString& c : columns) {
        cols.append(quoted(c.toUpper()));
    }
    // The index name gets the same folder prefix as tables and is cut to 31 characters.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(tableNameFor(alias, indexName).left(31)),
             quoted(tableNameFor(alias, table)), cols.join(QStringLiteral(", ")));
}

QString FbSession::createUpperIndexSql(const QString& alias, const QString& table, const QString& indexName,
                                       const QString& column)
{
    // The index is computed on UPPER(column), with its name prefixed and cut the same way as in
    // createIndexSql().
    return QStringLiteral("CREATE INDEX %1 ON %2 COMPUTED BY (UPPER(%3))")
        .arg(quoted(tableNameFor(alias, indexName).left(31)), quoted(tableNameFor(alias, table)),
             quoted(column.toUpper()));
}

} // namespace db
