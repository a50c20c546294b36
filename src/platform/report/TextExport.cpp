/*
 * Lays out prepared report pages on a fixed character grid and turns them into plain text for
 * printers that print characters, written to a file or handed to the lp command. pageLines fills
 * each page's rows with spaces, writes the text items into them (split at line breaks, wrapped
 * when asked, then aligned), then draws horizontal lines only over blank spans, and finally trims
 * trailing blanks and empty trailing rows. toText joins the pages, and both writeFile and
 * sendToPrinter encode its result as Windows-1252. Every write goes through put, which clips to
 * the grid, so anything placed off the page is dropped.
 */
#include "platform/report/TextExport.h"

#include "platform/report/ReportError.h"

#include "platform/os/Processes.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Greedy word wrap: words are joined by single spaces while the line stays within width, and any
// word longer than width is cut into width-sized pieces; "abcdefghij" at width 4 gives "abcd",
// "efgh", "ij". Width must be at least 1 or the cutting loop never ends, which pageLines
// guarantees.
QStringList wrapLine(const QString& line, int width)
{
    QStringList result;
    QString current;
    for (const QString& word : line.split(u' ')) {
        if (current.isEmpty()) {
            current = word;
        } else if (current.size() + 1 + word.size() <= width) {
            current += u' ' + word;
        } else {
            result.append(current);
            current = word;
        }
        while (current.size() > width) {
            result.append(current.left(width));
            current = current.mid(width);
        }
    }
    // The last piece is always appended, so an empty line yields one empty row rather than none.
    result.append(current);
    return result;
}

// Overwrites characters of an existing row in place and never grows it: rows outside the page, and
// characters left of column 0 or past the row's end, are skipped.
void put(QList<QString>& rows, int row, int column, const QString& text)
{
    if (row < 0 || row >= rows.size() || column >= rows[row].size()) {
        return;
    }
    QString& target = rows[row];
    for (qsizetype i = 0; i < text.size() && column + i < target.size(); ++i) {
        if (column + i >= 0) {
            target[column + i] = text[i];
        }
    }
}

} // namespace

QStringList TextExport::pageLines(const PreparedPage& page, const TextGrid& grid)
{
    // With the default grid, a page 210 wide gives ceil(210 / 2.54) = 83 columns; rounding up
    // keeps the last partial column.
    const int columns = int(std::ceil(page.size.width() / grid.charWidth));
    const int rowCount = int(std::ceil(page.size.height() / grid.lineHeight));
    QList<QString> rows(rowCount, QString(columns, u' '));
    for (const PreparedItem& item : page.items) {
        if (item.kind != ObjectKind::Text || item.text.isEmpty()) {
            continue;
        }
        const int column = int(std::lround(item.rect.left() / grid.charWidth));
        // At least one column, so a very narrow object still shows a character and wrapLine gets a
        // valid width.
        const int width = std::max(1, int(std::lround(item.rect.width() / grid.charWidth)));
        const int top = int(std::lround(item.rect.top() / grid.lineHeight));
        // Only used to place the lines vertically; text with more lines than this runs on into the
        // rows below.
        const int available = std::max(1, int(std::lround(item.rect.height() / grid.lineHeight)));
        QStringList lines;
        // Carriage returns are removed so that "\r\n" breaks split the same as "\n".
        for (const QString& line : QString(item.text).remove(u'\r').split(u'\n')) {
            lines += item.wordWrap ? wrapLine(line, width) : QStringList{line};
        }
        int row = top;
        // Example: 5 rows available and 2 lines leave 3 spare rows, so Center starts 1 row lower
        // and Bottom 3 rows lower.
        if (item.vAlign != VAlign::Top && int(lines.size()) < available) {
            const int spare = available - int(lines.size());
            row += item.vAlign == VAlign::Center ? spare / 2 : spare;
        }
        for (const QString& raw : lines) {
            QString line = raw.trimmed();
            // Numbers are right-aligned: what does not fit is cut on the left, so digits stay.
            line = item.hAlign == HAlign::Right ? line.right(width) : line.left(width);
            // Example: width 8 and "123,45" (6 characters) give offset 2 for Right and 1 for
            // Center.
            int offset = 0;
            if (item.hAlign == HAlign::Right) {
                offset = width - int(line.size());
            } else if (item.hAlign == HAlign::Center) {
                offset = (width - int(line.size())) / 2;
            }
            put(rows, row++, column + offset, line);
        }
    }
    // Lines go where no text is: on their row, or else the row above.
    for (const PreparedItem& item : page.items) {
        // Only lines with no vertical extent are drawn, and only when the grid asks for them.
        if (item.kind != ObjectKind::Line || !grid.horizontalLines || std::abs(item.line.dy()) >= 0.01) {
            continue;
        }
        const int from = std::max(0, int(std::lround(std::min(item.line.x1(), item.line.x2()) / grid.charWidth)));
        const int to = int(std::lround(std::max(item.line.x1(), item.line.x2()) / grid.charWidth));
        const int row = int(std::lround(item.line.y1() / grid.lineHeight));
        // The row nearest the line is tried first, then the one above; the run is written only
        // when the whole span is blank there, so text is never overwritten.
        for (int candidate : {row, row - 1}) {
            if (candidate >= 0 && candidate < rows.size() && to > from &&
                rows[candidate].mid(from, to - from).trimmed().isEmpty()) {
                put(rows, candidate, from, QString(to - from, u'-'));
                break;
            }
        }
    }
    QStringList result;
    for (const QString& row : rows) {
        qsizetype end = row.size();
        while (end > 0 && row[end - 1] == u' ') {
            --end;
        }
        result.append(row.left(end));
    }
    // Empty rows at the page end are dropped; the form feed added by toText advances the paper
    // instead.
    while (!result.isEmpty() && result.last().isEmpty()) {
        result.removeLast();
    }
    return result;
}

QString TextExport::toText(const PreparedReport& report, const TextGrid& grid)
{
    QString text;
    for (const PreparedPage& page : report.pages) {
        const QStringList lines = pageLines(page, grid);
        for (const QString& line : lines) {
            text += line + u"\r\n"_s;
        }
        // The form feed also follows the last page, and an empty report gives an empty string.
        text += u'\f';
    }
    return text;
}

void TextExport::writeFile(const PreparedReport& report, const QString& filePath, const TextGrid& grid)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file as it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text::toWindows1252(toText(report, grid))) < 0 || !file.commit()) {
        throw ReportError(u"Não foi possível gravar o arquivo texto \"%1\": %2."_s.arg(filePath, file.errorString()));
    }
}

void TextExport::sendToPrinter(const PreparedReport& report, const QString& queue, const TextGrid& grid)
{
    // The spool file must outlive this call: lp reads it after being started.
    QTemporaryFile spool(QDir::tempPath() + u"/tolm-matricial-XXXXXX.txt"_s);
    spool.setAutoRemove(false);
    if (!spool.open() || spool.write(text::toWindows1252(toText(report, grid))) < 0) {
        throw ReportError(u"Não foi possível preparar a impressão matricial: %1."_s.arg(spool.errorString()));
    }
    // Closing flushes the data before lp is started to read the file.
    spool.close();
    QStringList arguments;
    // Without "-d" lp prints to its default queue.
    if (!queue.isEmpty()) {
        arguments << u"-d"_s << queue;
    }
    // "raw" makes lp pass the bytes on unchanged, so the form feeds and the encoding reach the
    // printer.
    arguments << u"-o"_s << u"raw"_s << spool.fileName();
    // Only a failure to start lp is reported; its own exit status is not waited for.
    if (!os::startProgram(u"lp"_s, arguments)) {
        throw ReportError(u"Não foi possível enviar o relatório para a impressora matricial \"%1\"."_s.arg(queue));
    }
}

} // namespace report
