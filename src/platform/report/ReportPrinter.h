#pragma once

#include "platform/report/PreparedReport.h"

class QPrinter;
class QWidget;

namespace report {

// Printing a prepared report on a Qt printer.
//
// print() sends the pages (the printer's page range when one is set, every page otherwise) at
// their own paper size, full page (the template's margins are already in the layout).
// printToDefault() prints on the system's default printer without asking anything;
// printWithDialog() asks first through the printer dialog, shown by the program's modal seam.
//
// Errors: ReportError when there is no printer (no default printer configured) or the printer
// cannot be opened. A cancelled dialog prints nothing and answers false.
class ReportPrinter
{
public:
    static void print(const PreparedReport& report, QPrinter& printer);
    static void printToDefault(const PreparedReport& report);
    static bool printWithDialog(const PreparedReport& report, QWidget* parent = nullptr);
};

} // namespace report
