// Writes pictures (and optionally a PDF) of a report template's pages, so that a layout can be
// looked at without a printer: tolm_report_png <template> <out.png> [--page N] [--dpi D]
// [--sample] [--pdf file.pdf] [--text file.txt] [--preview window.png] [--editor window.png]. With --sample the demonstration data of the
// sample template is bound. A page other than the first is written as <out>-<N>.png when
// --page is not given and the report has more pages.

#include "kit/UBarraBotoes.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/TemplateEditor.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/SampleData.h"
#include "platform/report/TextExport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the tool runs without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Gera figuras PNG das páginas de um modelo de relatório."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"modelo"_s, u"arquivo do modelo (.fr3)"_s);
    parser.addPositionalArgument(u"saida"_s, u"arquivo PNG"_s);
    const QCommandLineOption pageOption(u"page"_s, u"página a gerar (todas quando omitida)"_s, u"N"_s);
    const QCommandLineOption dpiOption(u"dpi"_s, u"resolução (padrão 110)"_s, u"D"_s, u"110"_s);
    const QCommandLineOption sampleOption(u"sample"_s, u"usa os dados de demonstração"_s);
    const QCommandLineOption pdfOption(u"pdf"_s, u"também grava o PDF"_s, u"arquivo"_s);
    const QCommandLineOption textOption(u"text"_s, u"também grava o texto matricial"_s, u"arquivo"_s);
    const QCommandLineOption previewOption(u"preview"_s, u"também grava a figura da janela de visualização"_s, u"arquivo"_s);
    const QCommandLineOption editorOption(u"editor"_s, u"também grava a figura do editor de modelos"_s, u"arquivo"_s);
    parser.addOptions({pageOption, dpiOption, sampleOption, pdfOption, textOption, previewOption, editorOption});
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    // Anything other than exactly a template and an output file prints the help and exits with
    // status 2.
    if (arguments.size() != 2) {
        parser.showHelp(2);
    }
    try {
        report::Report report;
        report.loadFromFile(arguments[0]);
        report::SampleData sample;
        if (parser.isSet(sampleOption)) {
            // The sample data is bound before prepare() so it goes into the prepared pages.
            sample.bind(report);
        }
        const report::PreparedReport prepared = report.prepare();
        const double dpi = parser.value(dpiOption).toDouble();
        const QFileInfo out(arguments[1]);
        // Example: "out/a.b.png" gives the base "out/a.b", so page 3 is written as
        // "out/a.b-3.png".
        const QString base = out.path() + u'/' + out.completeBaseName();
        for (int page = 1; page <= prepared.pageCount(); ++page) {
            // A --page value that is not a number reads as 0, so no page matches and no picture is
            // written.
            if (parser.isSet(pageOption) && parser.value(pageOption).toInt() != page) {
                continue;
            }
            // The first page, or the single page asked for, uses the output name exactly as given.
            const QString path = (page == 1 || parser.isSet(pageOption)) ? arguments[1] : u"%1-%2.png"_s.arg(base).arg(page);
            if (!report::PageRenderer::toImage(prepared.pages[page - 1], dpi).save(path)) {
                std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(path));
                return 1;
            }
            // Each path written is printed, one per line, so scripts can collect the output files.
            std::printf("%s\n", qPrintable(path));
        }
        if (parser.isSet(pdfOption)) {
            report::PdfExport::exportToFile(prepared, parser.value(pdfOption));
        }
        if (parser.isSet(textOption)) {
            report::TextExport::writeFile(prepared, parser.value(textOption));
        }
        if (parser.isSet(previewOption)) {
            ui::MainWindowShell shell;
            shell.setWindowTitle(u"Quintor"_s);
            shell.resize(1100, 820);
            shell.show();
            // The button bar adds and removes a task-bar button as preview forms open and close;
            // it lives in this block, so the lambdas that capture it by reference never outlive
            // it.
            kit::TBarraBotoes bar(&shell, nullptr, {}, shell.taskBar());
            report::PreviewHooks hooks;
            hooks.opened = [&bar](QWidget* form) { bar.AddButton(form, 14); };
            hooks.closed = [&bar](QWidget* form) { bar.DelButton(form); };
            report::PreviewWindow::open(shell, prepared, hooks);
            // Processing pending events lets the windows lay out and paint before they are
            // grabbed.
            QApplication::processEvents();
            if (!shell.grab().save(parser.value(previewOption))) {
                std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(parser.value(previewOption)));
                return 1;
            }
        }
        if (parser.isSet(editorOption)) {
            report::TemplateEditor editor;
            // The editor opens the same template file on its own instead of reusing the loaded
            // Report.
            editor.openFile(arguments[0]);
            editor.resize(1200, 800);
            editor.show();
            QApplication::processEvents();
            if (!editor.grab().save(parser.value(editorOption))) {
                std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(parser.value(editorOption)));
                return 1;
            }
        }
    } catch (const report::ReportError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
