/*
 * Splits a text into lines and finds the line and column of a position. Both functions treat CR
 * LF, a lone CR and a lone LF each as one line end, so their line numbers agree.
 */
#include "platform/text/Lines.h"

namespace text {

QStringList textLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start).toString());
            // CR LF is a single end: skipping the LF keeps it from ending a second, empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            start = i + 1;
        }
    }
    // Text after the last end counts only when non-empty, so "a\n" gives one line.
    if (start < n) {
        lines.append(text.mid(start).toString());
    }
    return lines;
}

void lineAndColumn(QStringView before, int& line, int& column)
{
    line = 1;
    qsizetype start = 0;
    const qsizetype n = before.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = before[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && before[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            ++line;
            start = i + 1;
        }
    }
    column = int(n - start) + 1;
}

} // namespace text
