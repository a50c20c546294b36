/*
 * Converts text between QString and Windows-1252 bytes, and works out how an outside text file's
 * bytes were encoded. Decoding maps each byte to one character, taking 0x80..0x9F from the
 * 32-entry table and every other byte as its Latin-1 code point. Encoding and the code-page check
 * both invert that same table by linear search. A hand-written UTF-8 validator underlies
 * writtenInUtf8 and detectEncoding, and decodeText picks a decoder from detectEncoding's answer
 * and drops the byte-order mark.
 */
#include "platform/text/Encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace text {

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString out;
    // Every byte yields exactly one UTF-16 unit, so sizing the string to the byte count lets the
    // loop fill it by index through data().
    out.resize(bytes.size());
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray toWindows1252(QStringView text)
{
    // Composed form first, so that "a" + combining acute (as some systems paste it) becomes "á".
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const char16_t u = composed[i].unicode();
        // These code points are one and the same byte in both Latin-1 and Windows-1252.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        // A surrogate pair is a code point above U+FFFF, which the table cannot hold. Skipping the
        // low half makes the pair one "?" instead of two. A lone surrogate falls through to the
        // table search and also becomes "?".
        if (QChar::isHighSurrogate(u) && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            // One character outside the code page, one "?".
            out.append('?');
            ++i;
            continue;
        }
        char mapped = '?';
        // The table index gives the byte: index i encodes as 0x80 + i. The undefined-byte entries
        // (U+0081 and the like) therefore return to their own byte.
        for (size_t i = 0; i < kHigh.size(); ++i) {
            if (kHigh[i] == u) {
                mapped = char(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

qsizetype firstOutsideWindows1252(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            continue;
        }
        if (std::find(kHigh.begin(), kHigh.end(), u) == kHigh.end()) {
            return i;
        }
    }
    return -1;
}

qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int following = 0;
        char32_t minimum = 0;
        char32_t cp = 0;
        // 0xC0 and 0xC1 are rejected as lead bytes because they can only begin overlong two-byte
        // forms. Leads above 0xF4 would exceed U+10FFFF. The mask keeps the lead's payload bits.
        if (c >= 0xC2 && c <= 0xDF) {
            following = 1;
            minimum = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            following = 2;
            minimum = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            following = 3;
            minimum = 0x10000;
            cp = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= following; ++k) {
            // A missing or non-continuation byte reports the lead's offset, not the offset of the
            // byte that broke the sequence.
            if (i + k >= n || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return i;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        // The minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return i;
        }
        i += following + 1;
    }
    return -1;
}

bool writtenInUtf8(QByteArrayView bytes)
{
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Pure ASCII answers false here, so detectEncoding sends it to Windows-1252, which decodes it
    // identically.
    return beyondAscii && firstInvalidUtf8(bytes) < 0;
}

TextEncoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return TextEncoding::Utf8WithMark;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return TextEncoding::Utf16LE;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return TextEncoding::Utf16BE;
    }
    return writtenInUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(QByteArrayView bytes)
{
    switch (detectEncoding(bytes)) {
    case TextEncoding::Utf8WithMark:
        // QString::fromUtf8 turns malformed bytes into U+FFFD rather than failing.
        return QString::fromUtf8(bytes.sliced(3));
    case TextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LE: {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.sliced(2));
    }
    case TextEncoding::Utf16BE: {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder(bytes.sliced(2));
    }
    case TextEncoding::Windows1252:
        break;
    }
    // The Windows-1252 case leaves the switch so that every path returns a value.
    return fromWindows1252(bytes);
}

} // namespace text
