#pragma once

#include "platform/report/FunctionRegistry.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/ReportVariables.h"

#include <QList>
#include <QPair>
#include <QString>

namespace db { class DataSet; }

namespace report {

// The report engine: a template, the data sets it names, variables and functions; prepare()
// runs it into pages.
//
// Data sets are bound by the names the template uses ("qryFaturaC", "DSQry0"), matched without
// regard to case, and are not owned. The caller opens them, sets their filters and links the
// detail data sets to their masters (setMasterSource): a master band walks its data set from the
// first row, a detail band walks its data set as it stands under the master's current row.
// prepare() puts every bound data set back on the row it stood on. Observers (grids) hear the
// walk; callers that show the data sets freeze them first, but not a master whose details the
// report walks (a frozen master does not move its details).
//
// Layout: report title on the first page, page header on every page, data rows with their group
// headers and footers, data headers and footers, details under each master row, the summary at
// the end, the page footer at the bottom of every page. A band that does not fit in what is left
// of a page starts a new one. Totals (SUM, COUNT, AVG, MIN, MAX over a data band) add up the rows
// printed since the band that shows them was last printed: in a group footer the group, in a data
// footer the rows of that data band, in the page footer the page, in the summary the report.
//
// Errors: prepare() raises ReportError (Portuguese, naming the template, band, object and
// expression) for an unknown data set, field, variable or function, a syntax error, a data set
// that is not open, or a failing expression. Nothing is printed on error; the data sets are put
// back where they were.
//
// Notes:
// - Variables are read when prepare() starts; changing them afterwards needs another prepare().
// - A total shown before the rows it adds up (a group header showing the group's sum) shows what
//   was added so far, not the coming rows.
class Report
{
public:
    Report();
    explicit Report(ReportTemplate reportTemplate);

    void setTemplate(ReportTemplate reportTemplate) { m_template = std::move(reportTemplate); }
    // Loads a template file (ReportError when it cannot be read).
    void loadFromFile(const QString& filePath);
    const ReportTemplate& reportTemplate() const { return m_template; }
    ReportTemplate& reportTemplate() { return m_template; }

    void setDataSet(const QString& name, db::DataSet* dataSet);
    void removeDataSet(const QString& name);
    void clearDataSets() { m_dataSets.clear(); }
    db::DataSet* dataSet(const QString& name) const;
    QStringList dataSetNames() const;

    ReportVariables& variables() { return m_variables; }
    const ReportVariables& variables() const { return m_variables; }
    void setVariables(const ReportVariables& variables) { m_variables = variables; }

    // Functions of this report only, looked up before the global registry.
    FunctionRegistry& functions() { return m_functions; }
    const FunctionRegistry& functions() const { return m_functions; }

    PreparedReport prepare();

private:
    ReportTemplate m_template;
    QList<QPair<QString, db::DataSet*>> m_dataSets;
    ReportVariables m_variables;
    FunctionRegistry m_functions;
};

} // namespace report
