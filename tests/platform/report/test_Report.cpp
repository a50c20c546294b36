/*
 * Checks Report::prepare on the sample template and on small inline templates. The cases cover
 * walking groups, masters and details with their totals, page headers and footers on long reports,
 * an empty data set, conditional printing, growing text, a new page per group, and data set
 * errors. ReportTest reads the expected sums straight from the sample's order table, so the
 * rendered texts are compared with values computed independently of the report. Texts are compared
 * in print order through allTexts and pageTexts.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportError.h"
#include "platform/report/SampleData.h"

#include "platform/db/MemTable.h"
#include "platform/text/Format.h"

#include "ReportTestSupport.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using reporttest::allTexts;
using reporttest::templateWith;

namespace {

// Formats a value with a thousands separator and two decimals. The result must match the report's
// own text exactly, because the tests look it up as a whole string.
QString money(double value)
{
    return text::formatFloat(u",0.00"_s, value);
}

class ReportTest : public ::testing::Test
{
protected:
    // Sums of the sample's orders per customer, and the grand total, read from the data.
    void readTotals(report::SampleData& data)
    {
        db::MemTable& pedidos = data.pedidos();
        // Walks every order from first to eof and leaves the cursor at eof. Callers that need
        // another position must move it afterwards.
        for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
            const double value = pedidos.fieldByName(u"Valor"_s).asFloat();
            // QMap keeps its keys sorted, so m_perCustomer.keys() lists each customer once in
            // ascending order.
            m_perCustomer[pedidos.fieldByName(u"Cliente"_s).asString()] += value;
            m_total += value;
        }
    }

    QMap<QString, double> m_perCustomer;
    double m_total = 0;
};

TEST_F(ReportTest, SampleReportWalksGroupsMastersAndDetailsWithTotals)
{
    report::SampleData data;
    readTotals(data);
    // A record other than the first is made current, so a prepare that rewound the cursor would be
    // caught.
    data.pedidos().setRecNo(3);
    const QString standing = data.pedidos().fieldByName(u"Numero"_s).asString();

    report::Report report;
    report.loadFromFile(reporttest::sampleTemplatePath());
    data.bind(report);
    const report::PreparedReport prepared = report.prepare();
    // The data sets are back where the caller left them.
    EXPECT_EQ(data.pedidos().fieldByName(u"Numero"_s).asString(), standing);

    ASSERT_EQ(prepared.pageCount(), 2);
    const QStringList texts = allTexts(prepared);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{u"Distribuidora Exemplo S.A."_s, u"Relação de pedidos por cliente"_s}));
    EXPECT_TRUE(texts.contains(u"Cliente: Padaria D'Ávila"_s));

    // Each customer's header comes before its orders, and its footer carries the customer's sum.
    QStringList customers;
    for (const QString& t : texts) {
        if (t.startsWith(u"Cliente: "_s)) {
            // mid(9) drops the nine characters of "Cliente: ", leaving the customer name.
            customers.append(t.mid(9));
        }
    }
    // The report must list every customer exactly once, in the same sorted order as the map.
    EXPECT_EQ(customers, m_perCustomer.keys());
    for (const QString& customer : m_perCustomer.keys()) {
        const qsizetype header = texts.indexOf(u"Cliente: "_s + customer);
        // The search starts at the customer's header, so the footer sum found must belong to that
        // customer's block.
        const qsizetype footer = texts.indexOf(u"R$ "_s + money(m_perCustomer[customer]), header);
        EXPECT_GT(footer, header) << customer.toStdString();
    }
    EXPECT_EQ(texts.filter(u"Total do cliente"_s).size(), m_perCustomer.size());

    // Every order's items add up to the order's value, in its own detail footer.
    db::MemTable& pedidos = data.pedidos();
    for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
        const qsizetype order = texts.indexOf(u"Pedido "_s + pedidos.fieldByName(u"Numero"_s).asString());
        ASSERT_GE(order, 0);
        // Each sample order is expected to have four items. The order's value must be the text
        // right after the items label that follows the order's header.
        EXPECT_EQ(texts.indexOf(u"4 item(ns), total dos itens:"_s, order) + 1,
                  texts.indexOf(money(pedidos.fieldByName(u"Valor"_s).asFloat()), order));
    }
    EXPECT_TRUE(texts.contains(u"R$ "_s + money(m_total)));
    EXPECT_EQ(prepared.pageTexts(0).last(), u"Página 1 de 2"_s);
    EXPECT_EQ(prepared.pageTexts(1).last(), u"Página 2 de 2"_s);
    EXPECT_TRUE(texts.contains(u"Valor do pedido: "_s + money(pedidos.fieldByName(u"Valor"_s).asFloat())));
    EXPECT_TRUE(texts.contains(u"Emitido em "_s + text::formatDateTime(u"dd/mm/yyyy"_s, QDate::currentDate()) + u" por MARIA"_s));
}

TEST_F(ReportTest, LongReportRepeatsPageBandsAndPageTotalsAddUp)
{
    // 80 orders, enough to spread over more than ten pages.
    report::SampleData data(80, 5);
    readTotals(data);
    report::Report report;
    report.loadFromFile(reporttest::sampleTemplatePath());
    data.bind(report);
    const report::PreparedReport prepared = report.prepare();
    ASSERT_GT(prepared.pageCount(), 10);
    double pageSums = 0;
    for (int page = 0; page < prepared.pageCount(); ++page) {
        const QStringList texts = prepared.pageTexts(page);
        EXPECT_TRUE(texts.contains(u"Descrição"_s)) << "page header on page " << page + 1;
        EXPECT_EQ(texts.last(), u"Página %1 de %2"_s.arg(page + 1).arg(prepared.pageCount()));
        // mid(31) drops the 31-character label, leaving the page sum. If the label is missing,
        // value(0) is empty and the page adds 0.
        QString sum = texts.filter(u"Soma dos pedidos desta página: "_s).value(0).mid(31);
        pageSums += sum.remove(u'.').replace(u',', u'.').toDouble();
        for (const report::PreparedItem& item : prepared.pages[page].items) {
            // No item may end below 297 - 10, with 0.01 of tolerance for rounding.
            EXPECT_LE(item.rect.bottom(), 297 - 10 + 0.01) << item.objectName.toStdString();
        }
    }
    // Half a cent of tolerance covers floating-point rounding across the page sums.
    EXPECT_NEAR(pageSums, m_total, 0.005);
    // The report title is printed once, not again on every page.
    EXPECT_EQ(allTexts(prepared).filter(u"Relação de pedidos"_s).size(), 1);
}

TEST_F(ReportTest, EmptyDataSetPrintsNoRowsAndZeroTotals)
{
    // With zero orders, the prepared report is one page with no customer or item rows and a total
    // of zero.
    report::SampleData data(0);
    report::Report report;
    report.loadFromFile(reporttest::sampleTemplatePath());
    data.bind(report);
    const report::PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const QStringList texts = prepared.pageTexts(0);
    EXPECT_TRUE(texts.filter(u"Cliente:"_s).isEmpty());
    EXPECT_TRUE(texts.filter(u"item(ns)"_s).isEmpty());
    EXPECT_TRUE(texts.contains(u"R$ 0,00"_s));
    EXPECT_EQ(texts.last(), u"Página 1 de 1"_s);
}

TEST_F(ReportTest, ConditionsGrowingTextsAndNewPagePerGroup)
{
    db::MemTable rows(u"rows"_s);
    rows.addField(u"Grupo"_s, db::FieldType::String, 5);
    rows.addField(u"Texto"_s, db::FieldType::String, 400);
    rows.addField(u"Mostra"_s, db::FieldType::String, 1);
    rows.createDataSet();
    // Forty words joined by spaces, far wider than the 60-wide text box, so the text must wrap and
    // grow. It still fits the 400-character field.
    const QString longText = QString(u"palavra "_s).repeated(40).trimmed();
    rows.appendRecord({u"A"_s, u"curto"_s, u"S"_s});
    rows.appendRecord({u"A"_s, longText, u"S"_s});
    rows.appendRecord({u"B"_s, u"oculto"_s, u"N"_s});
    rows.appendRecord({u"B"_s, u"visível"_s, u"S"_s});

    report::Report report(templateWith(uR"(
        <band type="groupHeader" name="G" height="6" condition="dsRows.Grupo" new-page="true">
          <text width="50" height="5">Grupo [dsRows.Grupo]</text>
        </band>
        <band type="masterData" name="Linhas" dataset="dsRows" height="5" print-if="dsRows.Mostra = 'S'">
          <text left="0" width="60" height="5" wrap="true" grow="true">[dsRows.Texto]</text>
          <text left="70" width="20" height="5" print-if="Line = 1">primeira</text>
          <text left="100" width="20" height="5">[Line#]</text>
        </band>
        <band type="groupFooter" group="G" height="6">
          <text width="80" height="5">[COUNT(Linhas)] linha(s)</text>
        </band>)"_s));
    report.setDataSet(u"dsRows"_s, &rows);
    const report::PreparedReport prepared = report.prepare();

    // Group B starts on a new page. Row "oculto" has Mostra = 'N', so the master band skips it.
    ASSERT_EQ(prepared.pageCount(), 2);
    EXPECT_EQ(prepared.pageTexts(0), (QStringList{u"Grupo A"_s, u"curto"_s, u"primeira"_s, u"1"_s, longText, u"2"_s,
                                                  u"2 linha(s)"_s}));
    // [Line#] prints 4 for "visível", so the hidden row still counts in the numbering.
    // COUNT(Linhas) prints 1, so only printed rows are counted. "primeira" is absent because this
    // row's Line is not 1.
    EXPECT_EQ(prepared.pageTexts(1), (QStringList{u"Grupo B"_s, u"visível"_s, u"4"_s, u"1 linha(s)"_s}));
    // The long text grew its band: the group footer stands below the whole text.
    const auto& items = prepared.pages[0].items;
    const auto grown = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.text == longText; });
    ASSERT_NE(grown, items.end());
    // Taller than twice the 5-unit height declared for the text, showing the box grew with the
    // wrapped lines.
    EXPECT_GT(grown->rect.height(), 10);
    // The group footer is the page's last item, and its top may not rise above the grown text's
    // bottom, allowing 0.01 for rounding.
    EXPECT_GE(items.last().rect.top(), grown->rect.bottom() - 0.01);
}

TEST_F(ReportTest, DataSetProblemsAreReported)
{
    // Fields are added but createDataSet is never called, so this table stays closed.
    db::MemTable closed(u"closed"_s);
    closed.addField(u"X"_s, db::FieldType::String, 5);
    const QString bands = uR"(<band type="masterData" name="M" dataset="ds" height="5"><text width="20" height="5">[ds.X]</text></band>)"_s;
    struct Case
    {
        db::DataSet* dataSet;
        QString expected;
    };
    const Case cases[] = {
        {nullptr, u"banda \"M\": o conjunto de dados \"ds\" não foi associado ao relatório"_s},
        {&closed, u"banda \"M\": o conjunto de dados \"ds\" não está aberto"_s},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh report, so an error from one case cannot carry over into the
        // next.
        report::Report report(templateWith(bands));
        report.setDataSet(u"ds"_s, c.dataSet);
        try {
            report.prepare();
            ADD_FAILURE() << "no error";
        } catch (const report::ReportError& error) {
            EXPECT_TRUE(error.message().contains(c.expected)) << error.message().toStdString();
        }
    }
}

} // namespace
