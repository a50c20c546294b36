#pragma once

#include "platform/report/PreparedReport.h"

#include <QString>

namespace report {

// Writes a prepared report to a PDF file, without any dialog: one PDF page per page, at the
// template's paper size, text as text with the fonts embedded (subsets), so that the file reads
// the same on any computer and its text can be searched and extracted.
//
// Errors: ReportError naming the file when it cannot be written (missing folder, no permission).
// The file is replaced when it exists; on error no partial file is left behind.
class PdfExport
{
public:
    static void exportToFile(const PreparedReport& report, const QString& filePath, const QString& title = QString());
};

} // namespace report
