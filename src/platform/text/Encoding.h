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

// The byte offset of the first byte that does not belong to well-formed UTF-8 (an overlong form,
// a surrogate, a code point past U+10FFFF, a stray continuation byte or a sequence cut short),
// or -1 when every byte does.
qsizetype firstInvalidUtf8(QByteArrayView bytes);

// Whether the bytes were written in UTF-8 rather than Windows-1252: they hold at least one byte
// above 0x7F and all of them form well-formed UTF-8. (Windows-1252 text with accents almost never
// does: an accented letter there is one byte that UTF-8 would need followed by continuation
// bytes.) Pure ASCII answers false: it reads the same either way.
bool writtenInUtf8(QByteArrayView bytes);

// How a text file made outside the programs (by a person's editor, by another program) was
// written, and its text:
// - a UTF-8 byte-order mark: UTF-8 after it (bytes that are not UTF-8 read as U+FFFD);
// - a UTF-16 mark (little or big endian): UTF-16 after it;
// - no mark and writtenInUtf8(): UTF-8, as every Linux editor saves;
// - otherwise Windows-1252, as Windows editors save.
enum class TextEncoding { Windows1252, Utf8, Utf8WithMark, Utf16LE, Utf16BE };
TextEncoding detectEncoding(QByteArrayView bytes);
// The text of the bytes read as detectEncoding() says, without the mark.
QString decodeText(QByteArrayView bytes);

} // namespace text
