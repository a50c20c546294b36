/*
 * Checks the read-only query data set on SQLite and Firebird: named parameter binding, navigation
 * in both directions with bookmarks and locate, record counts, filters, field metadata, refusal to
 * edit, execSql and error reports. SetUp fills ITENS with 31 rows that follow from a loop counter,
 * so each expected code and count below can be worked out from that loop.
 */
#include "platform/db/Query.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using db::ErrorKind;
using dbtest::Engine;
using dbtest::EngineTest;

namespace {

class QueryTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        createSchema();
        // Codes are padded to four digits (i = 7 gives A0007), but descriptions are not (Item 7).
        // Group i % 3 puts ten rows in each of groups 0, 1 and 2.
        for (int i = 1; i <= 30; ++i) {
            addItem(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i),
                    i % 3, i * 2.5);
        }
        // A 31st row outside groups 0 to 2, with an apostrophe that a bound value has to match.
        addItem(u"Q1"_s, u"D'Agua"_s, 7, 1);
    }

    static QStringList codes(db::Query& query)
    {
        QStringList result;
        for (query.first(); !query.eof(); query.next()) {
            result.append(query.fieldByName(u"Codigo do Item"_s).asString());
        }
        return result;
    }
};

TEST_P(QueryTest, ParametersAreBound)
{
    db::Query query(connection(), u"SELECT \"Codigo do Item\", Descricao FROM ITENS "
                                  "WHERE Descricao = :pDescricao OR Grupo = :pGrupo "
                                  "ORDER BY \"Codigo do Item\""_s);
    // Names are listed without the colon, spelled as written. setParam finds pdescricao ignoring
    // case, and paramByName accepts the colon. Group 99 matches nothing, which leaves only Q1.
    EXPECT_EQ(query.paramNames(), (QStringList{u"pDescricao"_s, u"pGrupo"_s}));
    query.setParam(u"pdescricao"_s, u"D'Agua"_s);
    query.paramByName(u":pGrupo"_s) = 99;
    query.open();
    EXPECT_EQ(codes(query), QStringList{u"Q1"_s});

    // The classic injection only matches a description spelled like that.
    query.close();
    // The value is bound, not spliced into the text, so it matches no description and the count
    // stays 31.
    query.setParam(u"pDescricao"_s, u"x' OR '1'='1"_s);
    query.open();
    EXPECT_TRUE(query.isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS"_s).toInt(), 31);

    EXPECT_DB_ERROR(query.setParam(u"pNada"_s, 1), ErrorKind::Other);
}

TEST_P(QueryTest, UnsetParameterIsNull)
{
    // The unset parameter goes in as null, and Grupo = NULL is never true, so the result is empty
    // rather than an error.
    db::Query query(connection(), u"SELECT \"Codigo do Item\" FROM ITENS WHERE Grupo = :pGrupo"_s);
    query.open();
    EXPECT_TRUE(query.isEmpty());
}

TEST_P(QueryTest, NavigatesBothWaysOverFetchedRows)
{
    // Group 1 is i = 1, 4, ..., 28: ten rows, read here from A0028 down. Two next() calls reach
    // A0022 and prior() goes back to A0025, the second row, which is why recNo is 2 later.
    db::Query query(connection(), u"SELECT * FROM ITENS WHERE Grupo = :g ORDER BY \"Codigo do Item\" DESC"_s);
    query.setParam(u"g"_s, 1);
    query.open();
    EXPECT_TRUE(query.bof());
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0028"_s);
    // Where an open statement would hold other stations off, the opening reads its first batch
    // (here all ten rows) and lets the statement go; elsewhere rows are read as they are needed.
    EXPECT_EQ(query.rowsFetched(), connection().traits().readersBlockWriters ? 10 : 1);
    query.next();
    query.next();
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0022"_s);
    query.prior();
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0025"_s);
    const db::Bookmark mark = query.bookmark();
    EXPECT_EQ(query.recordCount(), 10);
    query.last();
    // After last(), eof() is already true while the fields still show the last row.
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0001"_s);
    EXPECT_TRUE(query.gotoBookmark(mark));
    EXPECT_EQ(query.recNo(), 2);
    // Item 28, 25 and 22 fail the partial, case-blind match, and Item 19 is the first row in this
    // order that passes it.
    EXPECT_TRUE(query.locate(u"Descricao"_s, u"item 1"_s,
                             int(db::LocateOption::CaseInsensitive) | int(db::LocateOption::PartialKey)));
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0019"_s);
}

TEST_P(QueryTest, KnownRecordCountNeverRunsAStatement)
{
    db::Query query(connection(), u"SELECT * FROM ITENS WHERE Grupo = :g ORDER BY \"Codigo do Item\""_s);
    query.setParam(u"g"_s, 1);
    EXPECT_EQ(query.knownRecordCount(), 0) << "closed";
    query.open();
    if (connection().traits().readersBlockWriters) {
        EXPECT_EQ(query.knownRecordCount(), 10) << "the first batch held every row";
    } else {
        EXPECT_EQ(query.knownRecordCount(), std::nullopt) << "one row read of ten";
    }
    const qint64 lidas = query.rowsFetched();
    EXPECT_EQ(query.recordCount(), 10);
    EXPECT_EQ(query.knownRecordCount(), 10);
    EXPECT_EQ(query.rowsFetched(), lidas) << "counted by the engine";
}

TEST_P(QueryTest, FilterAppliesToTheRows)
{
    db::Query query(connection(), u"SELECT * FROM ITENS ORDER BY \"Codigo do Item\""_s);
    // Group 0 is i = 3, 6, ..., 30. Dropping A0003 leaves nine rows, the first of which is A0006.
    query.setFilter(u"[Grupo] = 0 and [Codigo do Item] <> 'A0003'"_s);
    query.setFiltered(true);
    query.open();
    EXPECT_EQ(query.recordCount(), 9);
    EXPECT_EQ(query.fieldByName(u"Codigo do Item"_s).asString(), u"A0006"_s);
}

TEST_P(QueryTest, FieldsCarryDeclaredTypesAndLengths)
{
    db::Query query(connection(), u"SELECT \"Codigo do Item\", Descricao, Grupo, Preco FROM ITENS"_s);
    query.open();
    ASSERT_EQ(query.fieldCount(), 4);
    EXPECT_EQ(query.field(0).dataType(), db::FieldType::String);
    EXPECT_EQ(query.field(0).size(), 10);
    EXPECT_EQ(query.field(1).size(), 20);
    EXPECT_EQ(query.field(2).dataType(), db::FieldType::Integer);
    EXPECT_EQ(query.field(3).dataType(), db::FieldType::Float);
    EXPECT_DB_ERROR(query.fieldByName(u"Nada"_s), ErrorKind::UnknownField);
}

TEST_P(QueryTest, IsReadOnly)
{
    db::Query query(connection(), u"SELECT * FROM ITENS"_s);
    query.open();
    EXPECT_TRUE(query.isReadOnly());
    EXPECT_DB_ERROR(query.edit(), ErrorKind::BadState);
    EXPECT_DB_ERROR(query.append(), ErrorKind::BadState);
    EXPECT_EQ(query.state(), db::DataSetState::Browse);
}

TEST_P(QueryTest, ExecSqlAnswersRowsChanged)
{
    db::Query query(connection(), u"UPDATE ITENS SET Descricao = :d WHERE Grupo = :g"_s);
    query.setParam(u"d"_s, u"x'); DELETE --"_s);
    query.setParam(u"g"_s, 2);
    // Group 2 is i = 2, 5, ..., 29, so ten rows change. The text with the quote is stored as
    // written and the count stays 31.
    EXPECT_EQ(query.execSql(), 10);
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS WHERE Descricao = :d"_s, {{u"d"_s, u"x'); DELETE --"_s}}).toInt(), 10);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS"_s).toInt(), 31);
}

TEST_P(QueryTest, EngineErrorCarriesTheSql)
{
    db::Query query(connection(), u"SELECT * FROM NAO_EXISTE"_s);
    try {
        query.open();
        FAIL() << "no error";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.sql(), u"SELECT * FROM NAO_EXISTE"_s);
        EXPECT_FALSE(error.message().isEmpty());
    }
    EXPECT_FALSE(query.isActive());
}

// Each test runs once per engine.
INSTANTIATE_TEST_SUITE_P(Engines, QueryTest, ::testing::Values(Engine::Sqlite, Engine::Firebird),
                         dbtest::engineName);

} // namespace
