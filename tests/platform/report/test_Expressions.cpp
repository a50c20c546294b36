#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportVariables.h"

#include "platform/db/MemTable.h"

#include "ReportTestSupport.h"

#include <QDate>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using report::ReportError;
using report::ReportVariables;

namespace {

TEST(ReportVariablesTest, CategoriesAndReplacement)
{
    ReportVariables v;
    v.setFRVariable(u"P_FATURA"_s, ReportVariables::quotedToFR(u"000123"_s), u"Parametros"_s);
    v.setFRVariable(u"P_NOME_USUARIO"_s, ReportVariables::quotedToFR(u"ANA"_s), u"Parametros"_s);
    v.setFRVariable(u"NomesRateios"_s, u"JOAO, "_s);
    v.setFRVariable(u"pDATA_INICIO"_s, u"'01.03.2024'"_s, u"Periodo"_s);
    EXPECT_EQ(v.entryNames(), (QStringList{u"NomesRateios"_s, u" Parametros"_s, u"P_FATURA"_s, u"P_NOME_USUARIO"_s,
                                           u" Periodo"_s, u"pDATA_INICIO"_s}));
    EXPECT_EQ(v.categories(), (QStringList{u"Parametros"_s, u"Periodo"_s}));
    EXPECT_EQ(v.variables(u"Parametros"_s), (QStringList{u"P_FATURA"_s, u"P_NOME_USUARIO"_s}));

    // An existing variable keeps its place and category; only the value changes.
    v.setFRVariable(u"p_fatura"_s, ReportVariables::quotedToFR(u"000124"_s), u"Outra"_s);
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
    struct Case
    {
        QString text;
        QString expected;
    };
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
    for (const Case& c : cases) {
        EXPECT_EQ(reporttest::evaluateText(report, c.text), c.expected) << c.text.toStdString();
    }
}

TEST(ExpressionTest, FieldsAndUserFunctions)
{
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
    failing.call = [](const QVariantList&) -> QVariant { throw std::runtime_error("sem conexão"); };
    report.functions().add(failing);

    EXPECT_EQ(reporttest::evaluateText(report, u"[qryFaturaI.\"Descricao do Item\"] por [qryFaturaI.Preco]"_s),
              u"Caneta azul por R$ 2,50"_s);
    EXPECT_EQ(reporttest::evaluateText(report, u"[<qryFaturaI.\"Descricao do Item\">]"_s), u"Caneta azul"_s);
    EXPECT_EQ(reporttest::evaluateText(report, u"[valorextensocompreenchimento(qryFaturaI.Preco * 2)]"_s),
              u"VALOR 5***"_s);

    struct Case
    {
        QString text;
        QString expected;
    };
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
        try {
            reporttest::evaluateText(report, c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const ReportError& error) {
            EXPECT_TRUE(error.message().contains(c.expected)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(u"Teste"_s)) << error.message().toStdString();
        }
    }
}

} // namespace
