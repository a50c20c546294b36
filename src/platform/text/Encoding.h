#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

// Windows-1252, the code page of the settings files and of the text files the programs exchange.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character and decode to U+0081... as Windows does;
// characters outside the code page encode as one "?" each (text is composed first, so a letter
// followed by a combining accent encodes as the accented letter when the code page has it).
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);

// The position of the first character of `text` that Windows-1252 has no byte for (toWindows1252
// would write it as "?"; a surrogate pair counts as one character, at its first half), or -1.
// The code page's undefined bytes read by fromWindows1252 (U+0081...) count as held: they go
// back to the same byte.
qsizetype firstOutsideWindows1252(QStringView text);

} // namespace text
