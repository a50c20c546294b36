#pragma once

#include "platform/report/PreparedReport.h"

#include <QString>
#include <QStringList>

namespace report {

// The character grid of a dot-matrix printer.
struct TextGrid
{
    double charWidth = 25.4 / 10;   // mm per column (10 characters per inch)
    double lineHeight = 25.4 / 6;   // mm per line (6 lines per inch)
    bool horizontalLines = true;    // draw horizontal line objects with "-"
};

// The "Matricial" export: each page laid out on a character grid, for printers that print text.
//
// A text goes to the row nearest its top and the column nearest its left edge, cut to the
// columns its width covers (a right-aligned text loses its left part, so that numbers keep their
// digits) and aligned inside them; a text with several lines (line breaks, or wrapped when the
// object wraps) takes the rows below. Horizontal lines become runs of "-" on their row, or the
// row above, where no text stands; frames, rectangles and pictures are left out. Pages end with a form feed;
// empty rows at the end of a page are dropped (the form feed moves the paper on).
//
// Errors: writeFile raises ReportError naming the file when it cannot be written; sendToPrinter
// raises ReportError when the print command cannot be started.
class TextExport
{
public:
    // The rows of one page, trailing blanks removed.
    static QStringList pageLines(const PreparedPage& page, const TextGrid& grid = TextGrid());
    // Every page, rows separated by "\r\n", each page ended by "\f".
    static QString toText(const PreparedReport& report, const TextGrid& grid = TextGrid());
    // The text in Windows-1252, as the printers' character sets expect it.
    static void writeFile(const PreparedReport& report, const QString& filePath, const TextGrid& grid = TextGrid());
    // Sends the text to a print queue as raw data ("lp -d <queue> -o raw"); an empty queue name
    // means the default queue.
    static void sendToPrinter(const PreparedReport& report, const QString& queue, const TextGrid& grid = TextGrid());
};

} // namespace report
