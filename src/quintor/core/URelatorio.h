#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportVariables.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace db { class DataSet; }
namespace report { class PreviewWindow; }

namespace quintor {

// True when a template name is a bare name ("PD_7323G"): not empty, no "/", "\" nor "..". Names
// that come from the head office's tables pass here before they become a path.
bool NomeRelatorioValido(const QString& nome);
// The template file of a name: the program folder + "Relatorios/" + name + ".fr3".
QString ArquivoRelatorio(const QString& nome);

// Opens a prepared report as a preview child window of the main window (a window of its own when
// there is none), named "frxPreviewForm…", with its task-bar button (picture 14) added as it opens
// and removed as it closes.
report::PreviewWindow* AbrePreview(report::PreparedReport preparado);

// The report runner that a form creates to show a template over data sets it supplies.
//
// DataSets(): the callers add one data set, which the template sees as "DSQry0" (the next ones
// "DSQry1", ...); each run empties the list. The variables are the runner's own list (category
// "Parametros" by the callers). Imprimir() prepares the template and opens its preview (each call
// a new preview with its own button); GetInPDF() prepares it into a PDF file without any dialog,
// written whole under a temporary name and then renamed.
//
// Errors: report::ReportError (a missing template file, a template that cannot be prepared, a
// file that cannot be written; nothing is shown or written then), also for a template name that
// is not a bare name.
class TRelatorio
{
public:
    explicit TRelatorio(QWidget* owner = nullptr);
    ~TRelatorio();

    QList<db::DataSet*>& DataSets() { return m_dataSets; }
    void SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria);
    void DelFRVariable(const QString& nome);
    static QString QuotedToFR(const QString& texto) { return report::ReportVariables::quotedToFR(texto); }
    report::ReportVariables& variaveis() { return m_variaveis; }

    report::PreviewWindow* Imprimir(const QString& nomeRelatorio, bool limpaAnterior);
    void GetInPDF(const QString& nameReport, const QString& fileName, const QString& defaultPath);

    // The previews this runner opened and that are still open.
    QList<report::PreviewWindow*> previews() const;

private:
    report::PreparedReport prepara(const QString& nomeRelatorio);

    QWidget* m_owner;
    QList<db::DataSet*> m_dataSets;
    report::ReportVariables m_variaveis;
    QList<QPointer<report::PreviewWindow>> m_previews;
};

} // namespace quintor
