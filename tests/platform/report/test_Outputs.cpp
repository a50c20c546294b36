/*
 * Checks each output of the prepared sample report: PDF export, the plain-text grid export,
 * printing through a QPrinter, and drawing a page into an image. SetUp loads the sample template,
 * binds the sample data and prepares the report before every test. Each test then passes
 * m_prepared to one output and inspects what comes out, writing any files into a temporary
 * directory. PDF content is read back as extracted text, and font embedding is checked with the
 * external pdffonts tool.
 */
#include "platform/report/PageRenderer.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/SampleData.h"
#include "platform/report/TextExport.h"

#include "platform/text/Encoding.h"

#include "ReportTestSupport.h"
#include "support/TempDir.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OutputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The template is loaded first, the data bound to it next, and prepare runs last, the same
        // sequence every report test here follows.
        m_report.loadFromFile(reporttest::sampleTemplatePath());
        m_data.bind(m_report);
        m_prepared = m_report.prepare();
    }

    // Declared before m_report, so it is constructed before the report and destroyed after it.
    report::SampleData m_data;
    report::Report m_report;
    report::PreparedReport m_prepared;
    testsupport::TempDir m_dir;
};

TEST_F(OutputsTest, PdfHoldsTheTextsWithEmbeddedFonts)
{
    const QString path = m_dir.file(u"pedidos.pdf"_s);
    report::PdfExport::exportToFile(m_prepared, path);
    const QString text = reporttest::pdfText(path);
    for (const QString& expected : {u"Distribuidora Exemplo S.A."_s, u"Cliente: Padaria D'Ávila"_s, u"Café torrado e moído 500 g"_s,
                                    u"Página 1 de 2"_s, u"Página 2 de 2"_s, u"Total geral"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // The sample prepares two pages, so the extracted text is expected to hold exactly two page
    // breaks.
    EXPECT_EQ(text.count(u'\f'), 2);

    QProcess fonts;
    fonts.start(u"pdffonts"_s, {path});
    // If pdffonts cannot be started or runs longer than 30 s, waitForFinished returns false and
    // the test stops here.
    ASSERT_TRUE(fonts.waitForFinished(30000));
    // pdffonts prints two header lines before one line per font, and mid(2) skips those headers.
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(u"Liberation"_s)) << line.toStdString();
        // After simplified(), field 4 of the space-split line is read as the embedded flag.
        // value() yields an empty string on a short line, so such a line fails the check instead
        // of crashing.
        EXPECT_EQ(line.simplified().split(u' ').value(4), u"yes"_s) << "not embedded: " << line.toStdString();
    }
}

TEST_F(OutputsTest, PdfToAMissingFolderIsAClearError)
{
    // The folders in this path are never created, so the export cannot open the file and must
    // throw a ReportError that names the path.
    const QString path = m_dir.file(u"nao/existe/pedidos.pdf"_s);
    try {
        report::PdfExport::exportToFile(m_prepared, path);
        ADD_FAILURE() << "no error";
    } catch (const report::ReportError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }
}

// The same report on the character grid: each text on the row and column of its position.
TEST_F(OutputsTest, TextExportLaysTheReportOnACharacterGrid)
{
    const QStringList lines = report::TextExport::pageLines(m_prepared.pages[0]);
    const QString title = lines.filter(u"Distribuidora Exemplo S.A."_s).value(0);
    // Title at 12 + 44 mm from the left edge: column 22 at 10 characters per inch.
    EXPECT_EQ(title.indexOf(u"Distribuidora"_s), 22);
    const qsizetype row = lines.indexOf(lines.filter(u"Macarrão espaguete 500 g"_s).value(0));
    ASSERT_GE(row, 0);
    // Right-aligned values end at the right edge of their box (12 + 188 mm -> column 79).
    EXPECT_EQ(lines[row].size(), 79);
    EXPECT_TRUE(lines[row].endsWith(u"119,94"_s));
    EXPECT_TRUE(lines.filter(u"Página 1 de 2"_s).size() == 1);

    const QString path = m_dir.file(u"pedidos.txt"_s);
    report::TextExport::writeFile(m_prepared, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file is decoded as Windows-1252, so accented letters such as "Á" compare equal
    // to the QString that toText returns.
    const QString content = text::fromWindows1252(file.readAll());
    EXPECT_EQ(content.count(u'\f'), 2);
    EXPECT_TRUE(content.contains(u"Padaria D'Ávila"_s));
    EXPECT_EQ(content, report::TextExport::toText(m_prepared));
}

TEST_F(OutputsTest, PrintsOnAPrinterAndDrawsPagePictures)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.file(u"impresso.pdf"_s);
    printer.setOutputFileName(path);
    report::ReportPrinter::print(m_prepared, printer);
    const QString text = reporttest::pdfText(path);
    EXPECT_TRUE(text.contains(u"Total do cliente"_s));
    EXPECT_EQ(text.count(u'\f'), 2);

    // Renders page one at 96 dpi. The expected pixel size follows from the page size at that
    // resolution.
    const QImage page = report::PageRenderer::toImage(m_prepared.pages[0], 96);
    EXPECT_EQ(page.size(), QSize(794, 1123));
    // Something was drawn: the page is not blank white.
    int dark = 0;
    // Only every third pixel in each direction is sampled, about one in nine. A sample counts as
    // dark when its gray level is below 128.
    for (int y = 0; y < page.height(); y += 3) {
        for (int x = 0; x < page.width(); x += 3) {
            dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 500);
}

} // namespace
