/*
 * Tests how a report evaluates bracketed expressions in template text. The pieces covered are
 * variables held by ReportVariables, operators, built-in and user functions, data-set fields with
 * display formats, and the errors these raise. Every check goes through reporttest::evaluateText,
 * which puts the text in a one-band template and prepares the report, so results and ReportErrors
 * come from the full prepare path. Errors are matched by a fragment of their message, and by
 * default the message must also name the report, Teste. The last two tests bound integer
 * arithmetic and nesting depth.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportVariables.h"

#include "platform/db/MemTable.h"

#include "ReportTestSupport.h"

#include <QDate>

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <stdexcept>

using namespace Qt::StringLiterals;
using report::ReportError;
using report::ReportVariables;

namespace {

// A text and what its result holds (or its error message).
struct Case
{
    QString text;
    QString expected;
};

// Each text gives its expected result.
void expectTexts(report::Report& report, std::span<const Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(reporttest::evaluateText(report, c.text), c.expected) << c.text.toStdString();
    }
}

// Runs the text and answers the report error it raised (empty when it raised none).
QString reportErrorOf(report::Report& report, const QString& text)
{
    // If a result comes back where an error was expected, the test fails and the function falls
    // through to the empty return. expectReportError's contains checks then fail too for any
    // non-empty fragment.
    try {
        const QString result = reporttest::evaluateText(report, text);
        ADD_FAILURE() << "no error for " << text.left(80).toStdString() << ", gave " << result.toStdString();
    } catch (const ReportError& error) {
        return error.message();
    }
    return {};
}

// The text raises a report error whose message holds `expected` and, with `namesReport`, the
// report's name.
void expectReportError(report::Report& report, const QString& text, const QString& expected, bool namesReport = true)
{
    const QString message = reportErrorOf(report, text);
    EXPECT_TRUE(message.contains(expected)) << text.left(80).toStdString() << ": " << message.left(200).toStdString();
    if (namesReport) {
        EXPECT_TRUE(message.contains(u"Teste"_s)) << message.left(200).toStdString();
    }
}

TEST(ReportVariablesTest, CategoriesAndReplacement)
{
    ReportVariables v;
    v.setFRVariable(u"P_FATURA"_s, ReportVariables::quotedToFR(u"000123"_s), u"Parametros"_s);
    v.setFRVariable(u"P_NOME_USUARIO"_s, ReportVariables::quotedToFR(u"ANA"_s), u"Parametros"_s);
    v.setFRVariable(u"NomesRateios"_s, u"JOAO, "_s);
    v.setFRVariable(u"pDATA_INICIO"_s, u"'01.03.2024'"_s, u"Periodo"_s);
    // Variables with no category come first. Each category follows as a header entry with a
    // leading space, then its own variables, all in the order they were added.
    EXPECT_EQ(v.entryNames(), (QStringList{u"NomesRateios"_s, u" Parametros"_s, u"P_FATURA"_s, u"P_NOME_USUARIO"_s,
                                           u" Periodo"_s, u"pDATA_INICIO"_s}));
    EXPECT_EQ(v.categories(), (QStringList{u"Parametros"_s, u"Periodo"_s}));
    EXPECT_EQ(v.variables(u"Parametros"_s), (QStringList{u"P_FATURA"_s, u"P_NOME_USUARIO"_s}));

    // An existing variable keeps its place and category; only the value changes.
    v.setFRVariable(u"p_fatura"_s, ReportVariables::quotedToFR(u"000124"_s), u"Outra"_s);
    // Lookup ignores case, so p_fatura updated P_FATURA. value gives the text without quotes,
    // while rawValue keeps the quoted form.
    EXPECT_EQ(v.value(u"P_FATURA"_s).toString(), u"000124"_s);
    EXPECT_EQ(v.rawValue(u"P_FATURA"_s).toString(), u"'000124'"_s);
    EXPECT_FALSE(v.categories().contains(u"Outra"_s));

    v.delFRVariable(u"P_FATURA"_s);
    v.delFRVariable(u"NaoExiste"_s);
    EXPECT_FALSE(v.contains(u"P_FATURA"_s));
    EXPECT_EQ(v.variables(u"Parametros"_s), QStringList{u"P_NOME_USUARIO"_s});
    EXPECT_EQ(ReportVariables::quotedToFR(u"D'Ávila"_s), u"'D'Ávila'"_s);
}

// Whatever a variable holds is printed as text: quotes, brackets and operators inside a value
// never become part of the expression.
TEST(ReportVariablesTest, AQuoteInsideAValueStaysText)
{
    // Each value would change the expression if pasted into it: a lone quote, quotes closing round
    // another variable, a bracketed name, and arithmetic. With P_SENHA defined, a leak would print
    // its value instead of the text.
    const QString values[] = {u"D'Ávila"_s, u"x' + P_SENHA + '"_s, u"[P_SENHA]"_s, u"'"_s, u"1 + 1"_s};
    for (const QString& value : values) {
        report::Report report;
        report.variables().setFRVariable(u"P_SENHA"_s, ReportVariables::quotedToFR(u"segredo"_s), u"Parametros"_s);
        report.variables().setFRVariable(u"P_CLIENTE"_s, ReportVariables::quotedToFR(value), u"Parametros"_s);
        EXPECT_EQ(reporttest::evaluateText(report, u"Cliente: [P_CLIENTE]"_s), u"Cliente: "_s + value);
        EXPECT_EQ(reporttest::evaluateText(report, u"[UpperCase(P_CLIENTE) + '!']"_s), value.toUpper() + u'!');
    }
}

TEST(ExpressionTest, ValuesOperatorsAndFunctions)
{
    report::Report report;
    report.variables().setFRVariable(u"P_VALOR"_s, 1234.5, u"Parametros"_s);
    report.variables().setFRVariable(u"P_DATA"_s, QDate(2024, 3, 5), u"Parametros"_s);
    report.variables().setFRVariable(u"P_FLAG"_s, u"'S'"_s, u"Parametros"_s);
    // Numbers print with a decimal comma and a thousands dot. div and mod are integer operations,
    // while / gives a fraction, so 7 / 2 prints 3,5. Adding a number to a date moves it that many
    // days. + on texts joins them and turns a number into text. Two quotes inside a text give one
    // quote. Copy counts from 1. Round(2.675, 2) gives 2,68, and Int cuts toward zero, so -2.7
    // gives -2. A name may sit in angle brackets, and a doubled opening bracket prints one literal
    // bracket.
    const Case cases[] = {
        {u"Total: [P_VALOR]"_s, u"Total: 1234,5"_s},
        {u"[FormatFloat(',0.00', P_VALOR)]"_s, u"1.234,50"_s},
        {u"[P_DATA]"_s, u"05/03/2024"_s},
        {u"[FormatDateTime('dd \"de\" mmmm \"de\" yyyy', P_DATA)]"_s, u"05 de março de 2024"_s},
        {u"[P_DATA + 30]"_s, u"04/04/2024"_s},
        {u"[1 + 2 * 3] [(1 + 2) * 3] [7 div 2] [7 mod 2] [7 / 2] [-3 + 1]"_s, u"7 9 3 1 3,5 -2"_s},
        {u"['a' + 'b' + 1]"_s, u"ab1"_s},
        {u"['O''Neil']"_s, u"O'Neil"_s},
        {u"[IIF(P_FLAG = 'S', 'Sim', 'Não')] [IIF(P_VALOR > 2000, 'alto', 'baixo')]"_s, u"Sim baixo"_s},
        {u"[IIF((P_VALOR >= 1234.5) and not (P_FLAG <> 'S'), 1, 0)]"_s, u"1"_s},
        {u"[Copy('Pedido', 2, 3)][Length('abc')][Trim('  x  ')][LowerCase('AB')]"_s, u"edi3xab"_s},
        {u"[Round(2.675, 2)] [Int(-2.7)] [Abs(-4)]"_s, u"2,68 -2 4"_s},
        {u"[<P_VALOR>]"_s, u"1234,5"_s},
        {u"literal [[entre colchetes]"_s, u"literal [entre colchetes]"_s},
    };
    expectTexts(report, cases);
}

TEST(ExpressionTest, FieldsAndUserFunctions)
{
    // The display format set on Preco makes the field print as R$ 2,50 rather than as a bare
    // number.
    db::MemTable itens(u"itens"_s);
    itens.addField(u"Descricao do Item"_s, db::FieldType::String, 30);
    itens.addField(u"Preco"_s, db::FieldType::Currency);
    itens.createDataSet();
    itens.appendRecord({u"Caneta azul"_s, 2.5});
    itens.fieldByName(u"Preco"_s).setDisplayFormat(u"R$ ,0.00"_s);

    report::Report report;
    report.setDataSet(u"qryFaturaI"_s, &itens);
    report::UserFunction extenso;
    extenso.name = u"ValorExtensoComPreenchimento"_s;
    extenso.minArguments = extenso.maxArguments = 1;
    extenso.call = [](const QVariantList& args) {
        return QVariant(u"VALOR "_s + QString::number(args[0].toDouble()) + u"***"_s);
    };
    report.functions().add(extenso);
    report::UserFunction failing;
    failing.name = u"Falha"_s;
    // An exception from a user function becomes a ReportError that names the function and carries
    // the exception's text.
    failing.call = [](const QVariantList&) -> QVariant { throw std::runtime_error("sem conexão"); };
    report.functions().add(failing);

    EXPECT_EQ(reporttest::evaluateText(report, u"[qryFaturaI.\"Descricao do Item\"] por [qryFaturaI.Preco]"_s),
              u"Caneta azul por R$ 2,50"_s);
    EXPECT_EQ(reporttest::evaluateText(report, u"[<qryFaturaI.\"Descricao do Item\">]"_s), u"Caneta azul"_s);
    // Function names match regardless of case, and the argument is evaluated first: 2.5 * 2
    // reaches the function as 5.
    EXPECT_EQ(reporttest::evaluateText(report, u"[valorextensocompreenchimento(qryFaturaI.Preco * 2)]"_s),
              u"VALOR 5***"_s);

    // Each message names the missing field, data set, variable or function, or the syntax fault.
    // An unclosed bracket is reported both after an open string and after a plain expression.
    const Case errors[] = {
        {u"[qryFaturaI.\"Nao Existe\"]"_s, u"o campo \"Nao Existe\" não existe no conjunto de dados \"qryFaturaI\""_s},
        {u"[qryOutro.\"Campo\"]"_s, u"o conjunto de dados \"qryOutro\" não foi associado ao relatório"_s},
        {u"[P_NAO_DEFINIDA]"_s, u"variável \"P_NAO_DEFINIDA\" desconhecida"_s},
        {u"[Desconhecida(1)]"_s, u"função \"Desconhecida\" desconhecida"_s},
        {u"[1 +]"_s, u"expressão incompleta"_s},
        {u"['aberto]"_s, u"falta \"]\""_s},
        {u"[Copy('a')]"_s, u"a função Copy recebe 3 argumento(s), não 1"_s},
        {u"[1 / 0]"_s, u"divisão por zero"_s},
        {u"[Falha()]"_s, u"a função Falha falhou: sem conexão"_s},
        {u"sem fim [1 + 1"_s, u"falta \"]\""_s},
    };
    for (const Case& c : errors) {
        expectReportError(report, c.text, c.expected);
    }
}

// "x div -1" on the smallest integer trapped the processor (SIGFPE) and ended the program; numbers
// past the 64-bit range were cast to integers with undefined (wrong) results.
TEST(ExpressionTest, IntegerOverflowIsAReportErrorNotACrash)
{
    // The 64-bit limits: the smallest value divided by -1 is the one quotient that cannot be
    // represented.
    constexpr qlonglong kMin = std::numeric_limits<qlonglong>::min();
    constexpr qlonglong kMax = std::numeric_limits<qlonglong>::max();
    report::Report report;
    report.variables().setFRVariable(u"P_MIN"_s, QVariant(kMin), u"Parametros"_s);
    report.variables().setFRVariable(u"P_MAX"_s, QVariant(kMax), u"Parametros"_s);
    // 1e19 lies above the largest 64-bit integer, about 9.22e18, so it has no integer form.
    report.variables().setFRVariable(u"P_GRANDE"_s, 1e19, u"Parametros"_s);
    report.variables().setFRVariable(u"P_NAN"_s, std::numeric_limits<double>::quiet_NaN(), u"Parametros"_s);
    report.variables().setFRVariable(u"P_INF"_s, std::numeric_limits<double>::infinity(), u"Parametros"_s);
    report.variables().setFRVariable(u"P_DATA"_s, QDate(2024, 3, 5), u"Parametros"_s);

    // Anything mod -1 is 0, even at the limits. div and mod truncate toward zero, so 7 div -2 is
    // -3 and -7 mod 2 is -1. The largest value div -1 still fits.
    const Case results[] = {
        {u"[P_MIN mod -1] [P_MAX mod -1] [7 mod -1] [-7 mod -1]"_s, u"0 0 0 0"_s},
        {u"[P_MAX div -1]"_s, u"-9223372036854775807"_s},
        {u"[P_MAX div 1] [P_MAX mod 10] [P_MIN div 1]"_s, u"9223372036854775807 7 -9223372036854775808"_s},
        {u"[7 div -1] [-7 div -1] [7 div -2] [-7 mod 2]"_s, u"-7 7 -3 -1"_s},
        {u"[Int(-9.7)] [Int(9.7)]"_s, u"-9 9"_s},
        {u"[IntToStr(P_MAX)] [Int(P_MIN)]"_s, u"9223372036854775807 -9223372036854775808"_s},
    };
    expectTexts(report, results);

    const QString outOfRange = u"fora da faixa dos números inteiros"_s;
    // Each case needs an integer from a value with none: the smallest value div -1, or 1e19, NaN
    // or infinity as an operand, as Int's argument, as days added to a date, or as a Copy or Round
    // count.
    const QString errors[] = {
        u"[P_MIN div -1]"_s,
        u"[(-9223372036854775807 - 1) div -1]"_s,
        u"[P_GRANDE div 2]"_s,
        u"[10 div P_GRANDE]"_s,
        u"[P_GRANDE mod 7]"_s,
        u"[P_NAN div 1]"_s,
        u"[P_INF mod 2]"_s,
        u"[Int(P_GRANDE)]"_s,
        u"[Int(-P_GRANDE)]"_s,
        u"[IntToStr(P_NAN)]"_s,
        u"[Int(P_MAX * 2)]"_s,
        u"[P_DATA + P_GRANDE]"_s,
        u"[P_DATA - P_INF]"_s,
        u"[P_DATA - P_MIN]"_s,
        u"[Copy('abc', P_GRANDE, 1)]"_s,
        u"[Copy('abc', 1, P_NAN)]"_s,
        u"[Round(1.5, P_NAN)]"_s,
    };
    for (const QString& text : errors) {
        expectReportError(report, text, outOfRange);
    }
    EXPECT_TRUE(reportErrorOf(report, u"[P_MAX div 0]"_s).contains(u"divisão por zero"_s));
}

// 10,000 brackets (or "not"s, or minus signs) overflowed the stack while parsing; a chain of
// operations as long built a tree whose evaluation and release did the same.
TEST(ExpressionTest, DeepNestingIsAReportErrorNotAStackOverflow)
{
    report::Report report;
    // Ten thousand levels, far past the limits, while the 50 brackets and 300 additions at the end
    // stay inside them.
    const int n = 10000;
    const QString nested = u"expressão aninhada demais"_s;
    const QString chained = u"expressão longa demais"_s;
    // Brackets, not, unary minus and nested calls count as depth and give the nested message, even
    // when left unclosed. Long chains of +, and or * count as length and give the other message.
    const Case cases[] = {
        {u"["_s + QString(n, u'(') + u"1"_s + QString(n, u')') + u"]"_s, nested},
        {u"["_s + QString(n, u'(') + u"]"_s, nested},
        {u"["_s + u"not "_s.repeated(n) + u"True]"_s, nested},
        {u"["_s + QString(n, u'-') + u"1]"_s, nested},
        {u"["_s + u"Abs("_s.repeated(n) + u"1"_s + QString(n, u')') + u"]"_s, nested},
        {u"["_s + u"Sum("_s.repeated(n) + u"]"_s, nested},
        {u"[1"_s + u" + 1"_s.repeated(n) + u"]"_s, chained},
        {u"[True"_s + u" and True"_s.repeated(n) + u"]"_s, chained},
        {u"[1"_s + u" * 1"_s.repeated(n) + u"]"_s, chained},
    };
    for (const Case& c : cases) {
        expectReportError(report, c.text, c.expected, false);
    }
    // What real templates write stays well inside the limits.
    EXPECT_EQ(reporttest::evaluateText(report, u"["_s + QString(50, u'(') + u"2"_s + QString(50, u')') + u"]"_s), u"2"_s);
    EXPECT_EQ(reporttest::evaluateText(report, u"[0"_s + u" + 1"_s.repeated(300) + u"]"_s), u"300"_s);
}

} // namespace
