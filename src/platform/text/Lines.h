#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace text {

// The lines of a text as a text file holds them: each CR LF, lone CR or lone LF ends one line
// (the line end itself is not kept). A last line without an end counts when it holds anything;
// an empty text has no line. Empty lines between two ends are kept, so index + 1 is the line's
// number in the file.
QStringList textLines(QStringView text);

// The line (from 1) and the character position in it (from 1) of the character that follows
// `before`, counted with the line ends of textLines().
void lineAndColumn(QStringView before, int& line, int& column);

} // namespace text
