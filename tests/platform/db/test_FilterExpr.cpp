/*
 * These tests check that FilterExpr, built from a filter text, keeps the same rows when evaluate()
 * is run over an in-memory row list and when toSql() produces a WHERE clause that runs on SQLite.
 * The fixture loads `rows` into an in-memory SQLite table T whose columns follow `columns`.
 * inMemory() supplies evaluate() with a lookup from field name to value and type. inSql() supplies
 * toSql() with a mapping from field name to quoted column, then binds the named parameters that
 * toSql() fills in. Further tests cover parse errors, check() against field types, fieldNames(),
 * nesting limits, and the lone '*' pattern on both Table and Query across the SQLite and Firebird
 * engines.
 */
#include "platform/db/FilterExpr.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include "EngineFixture.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <set>

using db::DbError;
using db::ErrorKind;
using db::FieldType;
using db::FilterExpr;

namespace {

// name is how filters refer to the column (matched ignoring case by columnIndex), sqlName is the
// identifier quoted in SQL, and type is passed to FilterExpr so that literals are read as that
// type.
struct Column
{
    const char* name;
    const char* sqlName;
    FieldType type;
};

// The order of the entries must match the column order of T and of each Row, because both lookups
// index Row by position. "Inativo Represent" contains a space and only works when quoted.
const Column columns[] = {
    {"ID", "ID", FieldType::Integer},
    {"NOME", "NOME", FieldType::String},
    {"INATIVO", "INATIVO", FieldType::String},
    {"Utiliza_Balcao", "UTILIZA_BALCAO", FieldType::String},
    {"Inativo Represent", "Inativo Represent", FieldType::String},
    {"CODIGO_DO_REPRESENTANTE", "CODIGO_DO_REPRESENTANTE", FieldType::String},
    {"VALOR", "VALOR", FieldType::Float},
    {"QTD", "QTD", FieldType::Integer},
    {"DATA", "DATA", FieldType::Date},
    {"ATIVO", "ATIVO", FieldType::Boolean},
};

using Row = std::vector<QVariant>;

// The rows are chosen to hit edge cases. Row 3 is mostly NULL, row 4 has empty strings and an
// apostrophe, row 5 has a NULL name and "S " with a trailing space, row 6 repeats row 1's name in
// lower case, and row 7's name holds the LIKE wildcards _ and %.
const std::vector<Row> rows = {
    // ID NOME INATIVO Utiliza_Balcao "Inativo Represent" CODIGO VALOR QTD DATA ATIVO
    {1, "Ana", "S", "S", "N", "0001", 10.5, 3, QDate(2020, 1, 15), true},
    {2, "Bruno", "N", "N", QVariant(), "0002", 0.0, QVariant(), QDate(2021, 6, 1), false},
    {3, "Bárbara", QVariant(), QVariant(), "S", "0001", QVariant(), 7, QVariant(), QVariant()},
    {4, "Carla O'Neil", "", "S", "", "0003", -2.0, 0, QDate(2020, 1, 15), true},
    {5, QVariant(), "N", "S ", "N", QVariant(), 100.0, 12, QDate(2019, 12, 31), false},
    {6, "ana", "S", "N", "S", "0010", 10.5, 3, QDate(2022, 3, 3), true},
    {7, "Jo_%ao", "N", "N", "N", "0001", 1.0, 1, QDate(2020, 2, 29), false},
};

// columnIndex ignores case, so "utiliza_balcao" finds column 3. An unknown name throws
// UnknownField, which is the error the check() test expects for SEM_CAMPO.
int columnIndex(const QString& name)
{
    for (size_t i = 0; i < std::size(columns); ++i) {
        if (name.compare(QLatin1String(columns[i].name), Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    throw DbError(ErrorKind::UnknownField, QStringLiteral("Campo '%1' não encontrado em T").arg(name));
}

class FilterExprTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh UUID names each test's connection, so QSqlDatabase's registry of named
        // connections never collides between tests.
        m_connection = QUuid::createUuid().toString();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(m_db.open());
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA case_sensitive_like = ON")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE T (ID INTEGER, NOME VARCHAR(40), INATIVO CHAR(1), UTILIZA_BALCAO CHAR(2), "
            "\"Inativo Represent\" CHAR(1), CODIGO_DO_REPRESENTANTE CHAR(4), VALOR DOUBLE, QTD INTEGER, "
            "DATA DATE, ATIVO BOOLEAN)")))
            << q.lastError().text().toStdString();
        for (const Row& row : rows) {
            QSqlQuery insert(m_db);
            insert.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant& v : row) {
                // Booleans are bound as 1 or 0, which are the values SQLite stores for the BOOLEAN
                // column ATIVO.
                insert.addBindValue(v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : v);
            }
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }

    void TearDown() override
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }

    // inMemory returns the IDs of the rows that evaluate() keeps. The callback pairs each value
    // with its declared type, so evaluate() can read literals such as '3' or '15/01/2020' as that
    // type.
    static std::set<int> inMemory(const FilterExpr& filter)
    {
        std::set<int> ids;
        for (const Row& row : rows) {
            const bool keep = filter.evaluate([&row](const QString& name) {
                const int i = columnIndex(name);
                return FilterExpr::Value{row[size_t(i)], columns[i].type};
            });
            if (keep) {
                ids.insert(row[0].toInt());
            }
        }
        return ids;
    }

    // toSql() adds one entry to params for each literal and advances counter. Each key is bound
    // here with a ':' prefix. When exec() fails, the test records a failure with the WHERE text
    // and returns an empty set, which also makes the EXPECT_EQ on the set fail.
    std::set<int> inSql(const FilterExpr& filter, QString* sqlOut = nullptr)
    {
        db::Params params;
        int counter = 0;
        const QString where = filter.toSql(
            [](const QString& name) {
                const int i = columnIndex(name);
                // Every column is double-quoted by its sqlName. This is what lets "Inativo
                // Represent", with its space, work in SQL.
                return FilterExpr::Column{QLatin1Char('"') + QLatin1String(columns[i].sqlName) + QLatin1Char('"'),
                                          columns[i].type};
            },
            params, counter);
        if (sqlOut) {
            *sqlOut = where;
        }
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT ID FROM T WHERE ") + where);
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        }
        std::set<int> ids;
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString() << " in " << where.toStdString();
            return ids;
        }
        while (q.next()) {
            ids.insert(q.value(0).toInt());
        }
        return ids;
    }

    QString m_connection;
    QSqlDatabase m_db;
};

struct Case
{
    const char* filter;
    std::set<int> expected;
};

TEST_F(FilterExprTest, InMemoryAndSqlAgreeOnTheFirmsFilters)
{
    // Worked examples from these cases. "INATIVO = ''" keeps 3 (NULL) and 4 (''), so blank and
    // null compare equal. "NOT VALOR > 0" keeps 3, whose VALOR is NULL: the comparison on NULL is
    // false and NOT makes it true. "ID = 1 OR ID = 2 AND ID = 3" gives {1} because AND binds
    // tighter than OR. "NOME = 'B*'" is a prefix match, and "Jo_%*" treats _ and % as plain
    // characters.
    const Case cases[] = {
        {"Utiliza_Balcao='S' ", {1, 4}},
        {"[Utiliza_Balcao] = 'S'", {1, 4}},
        {"utiliza_balcao='S' AND INATIVO='S'", {1}},
        {"INATIVO<>'S'", {2, 3, 4, 5, 7}},
        {"INATIVO = ''", {3, 4}},
        {"CODIGO_DO_REPRESENTANTE = '0001'", {1, 3, 7}},
        {"[CODIGO_DO_REPRESENTANTE]='0001' and [Inativo Represent]<>'S'", {1, 7}},
        {"NOT ([Inativo Represent] = 'S')", {1, 2, 4, 5, 7}},
        {"INATIVO='S' or INATIVO='N'", {1, 2, 5, 6, 7}},
        {"(INATIVO='S' OR INATIVO='N') AND NOT QTD > 5", {1, 2, 6, 7}},
        {"NOME = 'Ana'", {1}},
        {"NOME = 'B*'", {2, 3}},
        {"NOME <> 'B*'", {1, 4, 5, 6, 7}},
        {"NOME = 'Jo_%*'", {7}},
        {"NOME = 'Carla O''Neil'", {4}},
        {"NOME = \"Ana\"", {1}},
        {"NOME > 'B'", {2, 3, 4, 6, 7}},
        {"NOME IS NULL", {5}},
        {"NOME IS NOT NULL", {1, 2, 3, 4, 6, 7}},
        {"INATIVO IS NULL", {3, 4}},
        {"INATIVO = NULL", {3, 4}},
        {"VALOR = 10.5", {1, 6}},
        {"VALOR > 0", {1, 5, 6, 7}},
        {"VALOR <> 10.5", {2, 3, 4, 5, 7}},
        {"VALOR >= -2", {1, 2, 4, 5, 6, 7}},
        {"NOT VALOR > 0", {2, 3, 4}},
        {"VALOR IS NULL", {3}},
        {"QTD = '3'", {1, 6}},
        {"QTD < 1", {4}},
        {"QTD <> 3", {2, 3, 4, 5, 7}},
        {"QTD != 3", {2, 3, 4, 5, 7}},
        {"0 < QTD", {1, 3, 5, 6, 7}},
        {"DATA = '15/01/2020'", {1, 4}},
        {"DATA >= '2020-02-01' AND DATA < '01/01/2022'", {2, 7}},
        {"DATA = ''", {3}},
        {"DATA <> ''", {1, 2, 4, 5, 6, 7}},
        {"ATIVO = 'S'", {1, 4, 6}},
        {"ATIVO = 'F'", {2, 5, 7}},
        {"ID = 1 OR ID = 2 AND ID = 3", {1}},
        {"(ID = 1 OR ID = 2) AND ID = 2", {2}},
        {"1 = 1", {1, 2, 3, 4, 5, 6, 7}},
    };
    // Each filter is checked twice against the same expected set. The in-memory and SQL paths must
    // therefore agree with each other as well as with the table above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const FilterExpr filter{QString::fromUtf8(c.filter)};
        EXPECT_EQ(inMemory(filter), c.expected);
        QString sql;
        EXPECT_EQ(inSql(filter, &sql), c.expected) << sql.toStdString();
    }
}

TEST_F(FilterExprTest, ValuesAreBoundNeverPastedIntoTheSql)
{
    // In the quoted literal, the doubled quote stands for a single quote. The whole 'x''); DROP
    // TABLE T; --' therefore becomes one string value, and OR QTD = 3 stays part of the filter.
    const FilterExpr filter(QStringLiteral("NOME = 'x''); DROP TABLE T; --' OR QTD = 3"));
    db::Params params;
    // counter starts at 4 and toSql() advances it before naming each parameter. That yields f5 and
    // f6 and leaves it at 6, so parameters from several filters in one statement get distinct
    // names.
    int counter = 4;
    const QString sql = filter.toSql(
        [](const QString& name) {
            return FilterExpr::Column{name, columns[columnIndex(name)].type};
        },
        params, counter);
    EXPECT_FALSE(sql.contains(QStringLiteral("DROP")));
    EXPECT_TRUE(sql.contains(QStringLiteral(":f5")));
    EXPECT_TRUE(sql.contains(QStringLiteral(":f6")));
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(params.value(QStringLiteral("f5")).toString(), QStringLiteral("x'); DROP TABLE T; --"));
    EXPECT_EQ(params.value(QStringLiteral("f6")).toInt(), 3);
    EXPECT_EQ(inSql(filter), std::set<int>({1, 6}));
}

// Every text must be rejected by the constructor, not later, with kind BadFilter and a message
// starting with "Filtro inválido". "'a' IS NULL" fails because IS needs a field on its left, and
// "NOME = 12abc" fails because a number must end at a separator.
TEST(FilterExpr, MalformedTextsRaiseBadFilter)
{
    const char* texts[] = {"",          "   ",        "NOME",          "NOME = ",      "= 'x'",
                           "NOME = 'x", "(NOME='x'",  "NOME='x')",     "NOME 'x'",     "NOME = 'x' AND",
                           "[NOME = 'x'", "NOME ~ 1", "NOME IS 1",     "NOME < NULL",  "NOME = 12abc",
                           "AND NOME = 'x'", "NOME = 'x' 'y'", "[] = 1", "'a' IS NULL"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        try {
            FilterExpr filter{QString::fromUtf8(text)};
            ADD_FAILURE() << "accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadFilter);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Filtro inválido")));
        }
    }
}

// These texts parse, but check() with field types must reject them. SEM_CAMPO is unknown, 'abc' is
// not an integer, 31/02/2020 is not a real date, and a '*' pattern is refused on an integer field.
TEST(FilterExpr, CheckRaisesForUnknownFieldsAndUnreadableLiterals)
{
    const auto typeOf = [](const QString& name) { return columns[columnIndex(name)].type; };
    struct Bad
    {
        const char* text;
        ErrorKind kind;
    };
    const Bad bad[] = {
        {"SEM_CAMPO = 1", ErrorKind::UnknownField},
        {"QTD = 'abc'", ErrorKind::BadFilter},
        {"DATA = '31/02/2020'", ErrorKind::BadFilter},
        {"QTD = '1*'", ErrorKind::BadFilter},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        const FilterExpr filter{QString::fromUtf8(b.text)};
        try {
            filter.check(typeOf);
            ADD_FAILURE() << "accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), b.kind);
        }
    }
    EXPECT_NO_THROW(FilterExpr(QStringLiteral("[Inativo Represent] <> 'S' and DATA > '01/01/2020'")).check(typeOf));
}

// A name is listed once, under the spelling of its first appearance, because Cod_Empresa and
// cod_empresa count as the same field.
TEST(FilterExpr, FieldNamesAreListedOnce)
{
    const FilterExpr filter(QStringLiteral("[Cod_Empresa]='0001' and [Inativo Represent]<>'S' OR cod_empresa = '2'"));
    EXPECT_EQ(filter.fieldNames(), QStringList({QStringLiteral("Cod_Empresa"), QStringLiteral("Inativo Represent")}));
}

// 10,000 brackets or NOTs overflowed the stack while parsing; as many ANDs built a tree whose
// evaluation, SQL and release did the same.
TEST(FilterExpr, DeepNestingIsABadFilterNotAStackOverflow)
{
    // All five texts must fail with a message containing "demais". Only ten thousand '(' with no
    // closing one also reports depth, not an unmatched bracket. A flat chain of 10,000 ANDs or ORs
    // is rejected while 300 are accepted, so the limit also applies to chain length, somewhere
    // between 300 and 10,000.
    const int n = 10000;
    const QString texts[] = {
        QString(n, QLatin1Char('(')) + QStringLiteral("ID = 1") + QString(n, QLatin1Char(')')),
        QString(n, QLatin1Char('(')),
        QStringLiteral("NOT ").repeated(n) + QStringLiteral("ID = 1"),
        QStringLiteral("ID = 1") + QStringLiteral(" AND ID = 1").repeated(n),
        QStringLiteral("ID = 1") + QStringLiteral(" OR ID = 1").repeated(n),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(20).toStdString());
        try {
            FilterExpr filter{text};
            ADD_FAILURE() << "accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadFilter);
            EXPECT_TRUE(e.message().contains(QStringLiteral("demais"))) << e.message().left(200).toStdString();
        }
    }
    // Filters as deep as people write them still work.
    const FilterExpr nested(QString(40, QLatin1Char('(')) + QStringLiteral("ID = 1") + QString(40, QLatin1Char(')')));
    // The callback returns 1 for any field, so "ID = 1" is true at every depth.
    EXPECT_TRUE(nested.evaluate([](const QString&) { return FilterExpr::Value{1, FieldType::Integer}; }));
    const FilterExpr chained(QStringLiteral("ID = 1") + QStringLiteral(" AND ID = 1").repeated(300));
    EXPECT_TRUE(chained.evaluate([](const QString&) { return FilterExpr::Value{1, FieldType::Integer}; }));
}

// A lone '*' keeps every row, NULL and '' included, and its negation keeps none. "INATIVO = '*'
// AND INATIVO = ''" therefore narrows to 3 and 4, the rows where '' matches.
TEST_F(FilterExprTest, LoneAsteriskKeepsBlankAndNullTexts)
{
    const Case cases[] = {
        {"NOME = '*'", {1, 2, 3, 4, 5, 6, 7}},
        {"INATIVO = '*'", {1, 2, 3, 4, 5, 6, 7}},
        {"NOME <> '*'", {}},
        {"NOT INATIVO = '*'", {}},
        {"INATIVO = '*' AND INATIVO = ''", {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const FilterExpr filter{QString::fromUtf8(c.filter)};
        EXPECT_EQ(inMemory(filter), c.expected);
        EXPECT_EQ(inSql(filter), c.expected);
    }
}

// The grid's filter row turns a typed "*" into "[Field] = '*'". In memory (a Query) a null text
// did not start with the empty prefix while SQL's LIKE '%' (a Table) kept it: the same filter
// showed different rows. Both keep every row now, blanks and nulls included.
class FilterOnEnginesTest : public dbtest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // EngineTest::SetUp may skip, for example when an engine is not available, or fail. In
        // either case the schema must not be built.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        createSchema();
        addItem(QStringLiteral("A1"), QStringLiteral("Ana"), 1, 1);
        // A2 holds an empty description, A3 a NULL one and A5 a single space. These are the values
        // where in-memory and SQL handling of '*' could differ.
        addItem(QStringLiteral("A2"), QString(""), 1, 1);
        addItem(QStringLiteral("A3"), QVariant(), 1, 1);
        addItem(QStringLiteral("A4"), QStringLiteral("Bia"), 1, 1);
        addItem(QStringLiteral("A5"), QStringLiteral(" "), 1, 1);
    }

    QStringList viaTable(const QString& filter)
    {
        db::Table table(connection(), table_(QStringLiteral("ITENS")));
        table.setFilter(filter);
        table.setFiltered(true);
        table.open();
        return codes(table);
    }

    QStringList viaQuery(const QString& filter)
    {
        db::Query query(connection(), QStringLiteral("SELECT * FROM ITENS ORDER BY \"Codigo do Item\""));
        query.setFilter(filter);
        query.setFiltered(true);
        query.open();
        return codes(query);
    }

    // viaTable declares a local named table, which is already in scope inside its own initializer
    // and hides the fixture's table() there. This forwarder lets that initializer still reach the
    // member.
    QString table_(const QString& name) const { return table(name); }

    // The codes are sorted, so Table and Query results compare equal whatever order each returns
    // its rows in.
    static QStringList codes(db::DataSet& ds)
    {
        QStringList result;
        for (ds.first(); !ds.eof(); ds.next()) {
            result.append(ds.fieldByName(QStringLiteral("Codigo do Item")).asString());
        }
        result.sort();
        return result;
    }
};

TEST_P(FilterOnEnginesTest, LoneAsteriskAgreesInMemoryAndInSql)
{
    const QStringList all{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"),
                          QStringLiteral("A5")};
    const struct
    {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("[Descricao] = '*'"), all},
        {QStringLiteral("[Descricao] <> '*'"), {}},
        {QStringLiteral("[Descricao] = 'A*'"), {QStringLiteral("A1")}},
        {QStringLiteral("[Descricao] = '*' and [Codigo do Item] = 'A3*'"), {QStringLiteral("A3")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        ASSERT_NO_DB_ERROR(EXPECT_EQ(viaQuery(c.filter), c.expected));
        ASSERT_NO_DB_ERROR(EXPECT_EQ(viaTable(c.filter), c.expected));
    }
}

// Each test in the suite runs once per engine, and engineName supplies the suffix in the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, FilterOnEnginesTest, ::testing::Values(dbtest::Engine::Sqlite, dbtest::Engine::Firebird),
                         dbtest::engineName);

} // namespace
