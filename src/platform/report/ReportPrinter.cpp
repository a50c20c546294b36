/*
 * Sends the pages of a prepared report to a Qt printer, each painted by PageRenderer on a
 * full-page layout of that page's own size. print() does the work; printToDefault() builds a
 * high-resolution printer on the system default and printWithDialog() lets the user choose one
 * first. Both then call print().
 */
#include "platform/report/ReportPrinter.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/ReportError.h"

#include "platform/ui/ModalRunner.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Gives the printer the page's own size with no margins. A page wider than tall is described as
// its portrait size turned landscape, e.g. 297×210 becomes a 210×297 size with Landscape
// orientation.
void setPage(QPrinter& printer, const PreparedPage& page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(), QPageLayout::Millimeter));
}

} // namespace

void ReportPrinter::print(const PreparedReport& report, QPrinter& printer)
{
    if (report.pages.isEmpty()) {
        return;
    }
    printer.setFullPage(true);
    printer.setDocName(report.title);
    int first = 1;
    int last = report.pageCount();
    // The range applies only when the printer asks for one with a positive start. A toPage of 0
    // means to the end, e.g. from 3 to 0 prints page 3 onward, and last never passes the report's
    // page count.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    // The first page's layout must be in place before begin() starts the first sheet; each later
    // page sets its own before newPage(), so mixed sizes each get their sheet.
    setPage(printer, report.pages[first - 1]);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw ReportError(u"Não foi possível abrir a impressora \"%1\"."_s.arg(printer.printerName()));
    }
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            setPage(printer, report.pages[i - 1]);
            printer.newPage();
        }
        PageRenderer::paint(painter, report.pages[i - 1]);
    }
    painter.end();
}

void ReportPrinter::printToDefault(const PreparedReport& report)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        throw ReportError(u"Nenhuma impressora padrão está configurada neste computador."_s);
    }
    QPrinter printer(info, QPrinter::HighResolution);
    print(report, printer);
}

bool ReportPrinter::printWithDialog(const PreparedReport& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(u"PrintDialog"_s);
    // The dialog offers pages 1 to the page count, at least 1 even for an empty report, which
    // print() then skips without opening the printer.
    dialog.setMinMax(1, std::max(1, report.pageCount()));
    if (ui::ModalRunner::exec(dialog) != QDialog::Accepted) {
        return false;
    }
    print(report, printer);
    return true;
}

} // namespace report
