#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

namespace db {

// The text functions and the collation that every Sarvel connection gets before it attaches the
// alias files.
//
// - upper(x) and lower(x) replace SQLite's built-ins, which change only ASCII letters, with the
//   full Unicode case mapping ("ção" -> "ÇÃO").
// - Collation "PTBR": text ordered by its letters with the accents taken off ("É" beside "E",
//   "ç" beside "c"), case kept (upper case before lower case, as in ASCII); texts equal in that
//   order are ordered by their bytes, so two texts compare equal only when they are identical and
//   an index under PTBR finds exactly what "=" finds.
//
// Notes:
// - A table declared with COLLATE PTBR cannot be read by a connection that lacks the collation
//   (the sqlite3 shell, for instance): it reports "no such collation sequence: PTBR".
class SqliteFunctions
{
public:
    // Registers the functions and the collation on a connection; answers the sqlite result code.
    static int registerAll(sqlite3* db);

    // The PTBR order of two UTF-8 texts (negative, zero, positive).
    static int comparePtBr(QStringView a, QStringView b);
    static int comparePtBrUtf8(const char* a, int lengthA, const char* b, int lengthB);
    // The letter without its accent ("Ã" -> "A"); other characters unchanged.
    static QChar baseLetter(QChar c);
};

} // namespace db
