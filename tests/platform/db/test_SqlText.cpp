/*
 * Checks the SQL text helpers. convertNamedParams turns :name placeholders into ? only outside
 * string literals, quoted identifiers, comments and :: casts. tokenize splits text into tokens
 * that join back into the input. bindOrder lines values up with placeholder names, and
 * unquoteIdentifier removes identifier quotes.
 */
#include "platform/db/SqlText.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using db::SqlText;
using namespace Qt::StringLiterals;

namespace {

// One row of the table below. name becomes the test suffix and, through PrintTo, what gtest prints
// for the parameter.
struct ConvertCase
{
    const char* name;
    QString input;
    QString sql;
    QStringList names;
};

void PrintTo(const ConvertCase& c, std::ostream* os)
{
    *os << c.name;
}

class SqlTextConvert : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(SqlTextConvert, ReplacesOnlyRealParameters)
{
    const ConvertCase& c = GetParam();
    const SqlText::Converted converted = SqlText::convertNamedParams(c.input);
    // Compared as std::string so that a failure prints readable SQL.
    EXPECT_EQ(converted.sql.toStdString(), c.sql.toStdString());
    EXPECT_EQ(converted.parameterNames, c.names);
}

// Edge cases: a repeated name is listed once per use. Text inside quotes or comments is left
// alone, including after an unterminated quote. :2 is kept as text, while accented letters are
// part of a name and a parenthesis ends it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlTextConvert,
    ::testing::Values(
        ConvertCase{"plain", u"select * from T where A = :pA and B=:pB"_s,
                    u"select * from T where A = ? and B=?"_s, {u"pA"_s, u"pB"_s}},
        ConvertCase{"repeated", u"where A = :p or B = :p"_s, u"where A = ? or B = ?"_s, {u"p"_s, u"p"_s}},
        ConvertCase{"insideLiteral", u"where A = ':nao' and B = 'it''s :nao' and C = :sim"_s,
                    u"where A = ':nao' and B = 'it''s :nao' and C = ?"_s, {u"sim"_s}},
        ConvertCase{"aliasTableName",
                    u"select U.\"Chapa\" from \":N_Cadastro:Usuarios\" U where U.\"Chapa\"=:pChapa"_s,
                    u"select U.\"Chapa\" from \":N_Cadastro:Usuarios\" U where U.\"Chapa\"=?"_s, {u"pChapa"_s}},
        ConvertCase{"quotedIdentifierWithDoubledQuote", u"select \"a\"\":x\" from t where b = :y"_s,
                    u"select \"a\"\":x\" from t where b = ?"_s, {u"y"_s}},
        ConvertCase{"lineComment", u"select 1 -- :nao\nfrom t where a = :sim"_s,
                    u"select 1 -- :nao\nfrom t where a = ?"_s, {u"sim"_s}},
        ConvertCase{"blockComment", u"select /* :nao */ a from t where a=:sim/*:nao*/"_s,
                    u"select /* :nao */ a from t where a=?/*:nao*/"_s, {u"sim"_s}},
        ConvertCase{"doubleColon", u"select a::integer, b from t where c = :c"_s,
                    u"select a::integer, b from t where c = ?"_s, {u"c"_s}},
        ConvertCase{"digitsAfterColon", u"select '10:30', x from t where h = :h1 and k = :2"_s,
                    u"select '10:30', x from t where h = ? and k = :2"_s, {u"h1"_s}},
        ConvertCase{"accentedName", u"where Descricao = :pDescrição)"_s, u"where Descricao = ?)"_s,
                    {u"pDescrição"_s}},
        ConvertCase{"unterminatedLiteral", u"where a = :a and b = 'x :b"_s, u"where a = ? and b = 'x :b"_s,
                    {u"a"_s}}),
    [](const ::testing::TestParamInfo<ConvertCase>& info) { return std::string(info.param.name); });

TEST(SqlTextTokenize, KeepsEveryCharacterAndClassifiesTokens)
{
    const QString sql = u"Select F.\"Numero da OF\", 'a''b' From \":N_VENDAS:FaturaC\" F -- fim\n"
                        u"Where (F.Valor>=1.5e3) and F.X<>:pX /* c */"_s;
    // Whitespace and comments come back as tokens too, which is why joining every token's text
    // gives back the input; isSignificant drops them.
    const QList<SqlText::Token> tokens = SqlText::tokenize(sql);
    QString joined;
    for (const SqlText::Token& t : tokens) {
        joined += t.text;
    }
    EXPECT_EQ(joined, sql);

    QList<SqlText::Token> significant;
    for (const SqlText::Token& t : tokens) {
        if (t.isSignificant()) {
            significant.append(t);
        }
    }
    using K = SqlText::TokenKind;
    // Quoted identifiers and strings with doubled quotes stay single tokens. >= and <> are one
    // symbol each, 1.5e3 is one number and :pX is a parameter.
    const QList<QPair<K, QString>> expected = {
        {K::Word, u"Select"_s}, {K::Word, u"F"_s}, {K::Symbol, u"."_s},
        {K::QuotedIdentifier, u"\"Numero da OF\""_s}, {K::Symbol, u","_s}, {K::String, u"'a''b'"_s},
        {K::Word, u"From"_s}, {K::QuotedIdentifier, u"\":N_VENDAS:FaturaC\""_s}, {K::Word, u"F"_s},
        {K::Word, u"Where"_s}, {K::Symbol, u"("_s}, {K::Word, u"F"_s}, {K::Symbol, u"."_s},
        {K::Word, u"Valor"_s}, {K::Symbol, u">="_s}, {K::Number, u"1.5e3"_s}, {K::Symbol, u")"_s},
        {K::Word, u"and"_s}, {K::Word, u"F"_s}, {K::Symbol, u"."_s}, {K::Word, u"X"_s},
        {K::Symbol, u"<>"_s}, {K::Parameter, u":pX"_s}};
    ASSERT_EQ(significant.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(significant[i].kind, expected[i].first) << i;
        EXPECT_EQ(significant[i].text, expected[i].second) << i;
    }
    // Index 6 is From. isKeyword matches the whole word ignoring case, so the prefix FRO fails.
    EXPECT_TRUE(significant[6].isKeyword(u"FROM"));
    EXPECT_FALSE(significant[6].isKeyword(u"FRO"));
    EXPECT_EQ(significant.last().parameterName(), u"pX"_s);
}

TEST(SqlTextBind, OrdersValuesByNameIgnoringCase)
{
    const db::Params params{{u"pCodigo"_s, 7}, {u"PNOME"_s, u"Ana"_s}, {u"pNulo"_s, QVariant()}};
    // One value per name, in order: pnome finds PNOME, pCODIGO repeats 7, and the null given for
    // pNulo comes back invalid without raising.
    const QVariantList values
        = SqlText::bindOrder({u"pnome"_s, u"pCodigo"_s, u"pNulo"_s, u"pCODIGO"_s}, params);
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], QVariant(u"Ana"_s));
    EXPECT_EQ(values[1], QVariant(7));
    EXPECT_FALSE(values[2].isValid());
    EXPECT_EQ(values[3], QVariant(7));
}

TEST(SqlTextBind, MissingValueNamesTheParameter)
{
    try {
        // The third argument is the statement that the raised DbError carries; its message names
        // the missing parameter.
        SqlText::bindOrder({u"pCodigo"_s, u"pFalta"_s}, {{u"pCodigo"_s, 1}}, u"select :pCodigo, :pFalta"_s);
        FAIL() << "sem erro";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(u"pFalta"_s)) << e.what();
        EXPECT_TRUE(e.message().contains(u"Parâmetro"_s)) << e.what();
        EXPECT_EQ(e.sql(), u"select :pCodigo, :pFalta"_s);
    }
}

TEST(SqlTextUnquote, UndoesDoubledQuotes)
{
    EXPECT_EQ(SqlText::unquoteIdentifier(u"\"Numero da OF\""), u"Numero da OF"_s);
    // Doubled quotes inside become one, and an unquoted name comes back unchanged.
    EXPECT_EQ(SqlText::unquoteIdentifier(u"\"a\"\"b\""), u"a\"b"_s);
    EXPECT_EQ(SqlText::unquoteIdentifier(u"Plain"), u"Plain"_s);
}

} // namespace
