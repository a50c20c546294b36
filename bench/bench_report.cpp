// Report benchmark: a 1,000-line document (250 orders of 4 items over in-memory data sets, the
// sample template with groups, details, totals and page numbers) prepared and written to PDF.
// Prints the time of each step, best of a few runs.

#include "FalhaBench.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/SampleData.h"
#include "platform/report/TextExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Loads the template and binds the sample data once, then times five rounds of prepare, PDF export
// and text export of the same prepared report, keeping each step's fastest time.
static int corpo(int argc, char** argv)
{
    // Set only when absent, so a platform chosen by the caller stands; offscreen lets QApplication
    // start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // A first argument replaces the bundled template.
    const QString templatePath = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                          : QStringLiteral(TOLM_SOURCE_DIR "/resources/report/Relatorios/EXEMPLO.fr3");
    QTemporaryDir dir;
    report::SampleData data(250, 4);
    report::Report report;
    report.loadFromFile(templatePath);
    data.bind(report);

    // -1 means no run yet, so the first run's time is taken as is and later runs keep the minimum.
    qint64 bestPrepare = -1;
    qint64 bestPdf = -1;
    qint64 bestText = -1;
    int pages = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const report::PreparedReport prepared = report.prepare();
        const qint64 prepare = timer.nsecsElapsed();
        timer.restart();
        // Every run overwrites the same file in the temporary folder, which goes when the folder
        // is destroyed.
        report::PdfExport::exportToFile(prepared, dir.filePath(QStringLiteral("bench.pdf")));
        const qint64 pdf = timer.nsecsElapsed();
        timer.restart();
        // The text is discarded; only the time to build it counts.
        report::TextExport::toText(prepared);
        const qint64 text = timer.nsecsElapsed();
        pages = prepared.pageCount();
        bestPrepare = bestPrepare < 0 ? prepare : std::min(bestPrepare, prepare);
        bestPdf = bestPdf < 0 ? pdf : std::min(bestPdf, pdf);
        bestText = bestText < 0 ? text : std::min(bestText, text);
    }
    std::printf("report: 1000 item lines, 250 orders, %d pages\n", pages);
    // Nanoseconds over 1e6 give milliseconds: 12,345,678 ns prints as 12.3.
    std::printf("  prepare            %8.1f ms\n", bestPrepare / 1e6);
    std::printf("  PDF export         %8.1f ms\n", bestPdf / 1e6);
    // Sum of the two best times, which may come from different runs.
    std::printf("  prepare + PDF      %8.1f ms\n", (bestPrepare + bestPdf) / 1e6);
    std::printf("  text export        %8.1f ms\n", bestText / 1e6);
    return 0;
}

TOLM_BENCH_MAIN(corpo)
