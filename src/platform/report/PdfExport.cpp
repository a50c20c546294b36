/*
 * Writes a prepared report to PDF through a QSaveFile, so an existing file is replaced only when
 * commit succeeds. A QPdfWriter at 1200 dpi with zero margins receives each page at that page's
 * own size. PageRenderer::paint draws the pages with the same code used for the screen and the
 * printer.
 */
#include "platform/report/PdfExport.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// paint() reads this resolution back through logicalDpi, so 1 mm maps to 1200 / 25.4 ≈ 47.2 device
// units.
constexpr int kPdfResolution = 1200;

QPageSize pageSizeOf(const PreparedPage& page)
{
    // ExactMatch keeps the custom size rather than snapping to the nearest standard paper size.
    return QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

void PdfExport::exportToFile(const PreparedReport& report, const QString& filePath, const QString& title)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        throw ReportError(u"Não foi possível criar o arquivo PDF \"%1\": %2."_s.arg(filePath, file.errorString()));
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setTitle(title.isEmpty() ? report.title : title);
        writer.setCreator(u"Tolm"_s);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        // A report with no pages still produces one blank page, at the page setup's size.
        const QList<PreparedPage> pages = report.pages.isEmpty() ? QList<PreparedPage>{PreparedPage{report.pageSetup.pageSize(), {}}}
                                                                 : report.pages;
        // The page's size is given as a plain size (portrait or landscape as it stands).
        writer.setPageLayout(QPageLayout(pageSizeOf(pages.first()), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            // cancelWriting discards the temporary output, so no partial file is left.
            file.cancelWriting();
            throw ReportError(u"Não foi possível gerar o arquivo PDF \"%1\"."_s.arg(filePath));
        }
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(QPageLayout(pageSizeOf(pages[i]), QPageLayout::Portrait, QMarginsF()));
                writer.newPage();
            }
            PageRenderer::paint(painter, pages[i]);
        }
        painter.end();
    }
    // commit replaces the target file only at this point; any failure leaves the old file in
    // place.
    if (!file.commit()) {
        throw ReportError(u"Não foi possível gravar o arquivo PDF \"%1\": %2."_s.arg(filePath, file.errorString()));
    }
}

} // namespace report
