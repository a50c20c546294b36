/*
 * Gives an SQLite connection Unicode-aware upper() and lower() and the PTBR collation. Both case
 * functions share caseFunction: text that is all ASCII is changed byte by byte, and any other text
 * goes through QString's full case mapping. The collation callback passes SQLite's UTF-8 bytes to
 * comparePtBrUtf8. That function skips the common ASCII prefix and decodes only what follows it
 * for comparePtBr, which compares base letters first, then lengths, then exact code units.
 * baseLetter reads a table that is built once, on first use.
 */
#include "platform/db/SqliteFunctions.h"

#include <QByteArray>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace db {

namespace {

const std::array<char16_t, 0x250>& baseLetterTable()
{
    // Each entry follows the first character of canonical decompositions until none is left, so
    // "Ã" (A plus tilde) becomes "A". The check against d.at(0) == c stops a decomposition that
    // starts with the character itself from looping forever.
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> t{};
        for (char16_t u = 0; u < t.size(); ++u) {
            QChar c(u);
            while (c.decompositionTag() == QChar::Canonical) {
                const QString d = c.decomposition();
                if (d.isEmpty() || d.at(0) == c) {
                    break;
                }
                c = d.at(0);
            }
            t[u] = c.unicode();
        }
        return t;
    }();
    return table;
}

void caseFunction(sqlite3_context* context, int argc, sqlite3_value** argv, bool toUpper)
{
    // A NULL argument, or a call with any argument count other than one, gives SQL NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    // All-ASCII input, the common case, skips the UTF-16 round trip.
    const bool ascii = std::all_of(text, text + length, [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
    if (ascii) {
        QByteArray out(text, length);
        for (char& c : out) {
            if (toUpper && c >= 'a' && c <= 'z') {
                c = char(c - 'a' + 'A');
            } else if (!toUpper && c >= 'A' && c <= 'Z') {
                c = char(c - 'A' + 'a');
            }
        }
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because out is freed when the function
        // returns.
        sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
        return;
    }
    const QString s = QString::fromUtf8(text, length);
    const QByteArray out = (toUpper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(context, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    caseFunction(context, argc, argv, true);
}

void lowerFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    caseFunction(context, argc, argv, false);
}

int ptbrCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return SqliteFunctions::comparePtBrUtf8(static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB);
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

QChar SqliteFunctions::baseLetter(QChar c)
{
    const auto& table = baseLetterTable();
    return c.unicode() < table.size() ? QChar(table[c.unicode()]) : c;
}

int SqliteFunctions::comparePtBr(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = baseLetter(a[i]).unicode();
        const char16_t y = baseLetter(b[i]).unicode();
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When the base letters tie, the shorter text sorts first: "É" against "Eb" gives -1.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Texts with equal base letters and equal length are ordered by code unit, so "E" sorts before
    // "É" and only identical texts compare as 0.
    return sign(a.compare(b, Qt::CaseSensitive));
}

int SqliteFunctions::comparePtBrUtf8(const char* a, int lengthA, const char* b, int lengthB)
{
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    const int n = std::min(lengthA, lengthB);
    int i = 0;
    // Identical ASCII prefixes order the same under both keys; stop at the first difference or
    // at the first non-ASCII byte, which is always a character boundary.
    while (i < n && ua[i] == ub[i] && ua[i] < 0x80) {
        ++i;
    }
    // Here i is where the texts first differ, where one of them ends, or where the first non-ASCII
    // byte sits.
    const bool aAscii = i == lengthA || ua[i] < 0x80;
    const bool bAscii = i == lengthB || ub[i] < 0x80;
    if (aAscii && bAscii) {
        if (i == lengthA || i == lengthB) {
            // "abc" against "abcd" stops at i = 3 = lengthA and gives -1.
            return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
        }
        return ua[i] < ub[i] ? -1 : 1;
    }
    const int primary = comparePtBr(QString::fromUtf8(a + i, lengthA - i), QString::fromUtf8(b + i, lengthB - i));
    if (primary != 0) {
        return primary;
    }
    // The primary keys tie, so the bytes of the shorter remainder and then the lengths decide.
    const int bytes = std::memcmp(a + i, b + i, size_t(std::min(lengthA, lengthB) - i));
    return bytes != 0 ? sign(bytes) : (lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1));
}

int SqliteFunctions::registerAll(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite use these functions in indexes and constraints.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Each step runs only if the one before it succeeded, and the first failing code is returned.
    int rc = sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &upperFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &lowerFunction, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_create_collation_v2(db, "PTBR", SQLITE_UTF8, nullptr, &ptbrCollation, nullptr);
    }
    return rc;
}

} // namespace db
