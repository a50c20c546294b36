#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace paradox {

// Paradox tables as the firm's outside programs (the NF-e program) read them: a .DB file with its
// memo file .MB beside it, named like the .DB. Written through pxlib; text in code page 1252.
//
// The kinds of field the programs exchange, with the size the table definition gives them:
//   Alpha "A n"  text of n characters (1..255)         QString
//   Short "S"    small integer                         int
//   Number "N"   floating-point number                 double
//   Currency "$" money (stored as a floating point)    double
//   Date "D"     date                                  QDate
//   Memo "M n"   memo; n characters are kept in the    QString
//                record, the whole text in the .MB
// A null value (an invalid QVariant) leaves the field blank, as Paradox stores a null.
//
// Notes:
// - pxlib 0.6.8 crashes (stack smashing in its blob reader) when a .MB of an existing table is
//   attached, so this layer never opens one: fields are read from the .DB alone, and memos are
//   read back with MemoFile, a reader of the published .MB layout.
// - Every message of pxlib's error handler becomes a ParadoxError; nothing is printed.
enum class FieldKind { Alpha, Short, Number, Currency, Date, Memo };

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Alpha;
    int size = 0;   // characters for Alpha, characters kept in the record for Memo, else 0

    bool operator==(const FieldDef&) const = default;
};

// The layout code of a field as table definitions write it: "A20", "S", "N", "$", "D", "M1".
QString layoutCode(const FieldDef& field);
// Parses "A20", "S", "N", "$", "D", "M" or "M<n>" (a bare "M" keeps one character in the record).
// Throws ParadoxError on anything else.
FieldDef fieldFromCode(const QString& name, const QString& code);

class ParadoxError : public std::runtime_error
{
public:
    explicit ParadoxError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The fields of a .DB file, in order. Opens the .DB only (never its .MB).
// Throws ParadoxError when the file is missing, not a Paradox table, or has a field kind outside
// FieldKind.
QList<FieldDef> readFields(const QString& dbPath);

// A new table being written. create() makes the .DB (overwriting one that exists) and, when a
// field is a memo, the .MB named like it (same folder, same base name, extension ".MB" in the
// case of the .DB's extension). append() adds one record; values go field by field in order,
// fewer values leave the last fields blank. close() (or the destructor) finishes both files.
//
// Errors: throws ParadoxError when a file cannot be created or written, a value does not fit its
// field (a text longer than its field, a number that is not one, a date that is not one), or a
// field definition is not valid. After an error the writer is unusable and the caller removes
// the files.
class TableWriter
{
public:
    TableWriter();
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void create(const QString& dbPath, const QList<FieldDef>& fields);
    void append(const QVariantList& values);
    void close();

    const QList<FieldDef>& fields() const { return m_fields; }
    int recordCount() const { return m_records; }

    struct State;

private:
    std::unique_ptr<State> m_state;
    QList<FieldDef> m_fields;
    int m_records = 0;
};

// The .MB path that goes with a .DB path (".DB" -> ".MB", ".db" -> ".mb").
QString memoPathFor(const QString& dbPath);

// Reads the memos of a .MB file after the published layout (4 KiB blocks; type 2 blocks hold
// one memo, type 3 blocks hold up to 64 small memos in 16-byte slots). A memo is found through
// the 10 bytes that end its field in the record.
class MemoFile
{
public:
    // Throws ParadoxError when the file cannot be read or does not begin with a header block.
    explicit MemoFile(const QString& mbPath);

    // The memo's bytes (code page 1252) for the field's bytes as the record holds them.
    // Throws ParadoxError when the pointer leads nowhere valid.
    QByteArray read(const QByteArray& fieldBytes) const;

private:
    QByteArray m_data;
};

// The records of a .DB, each a list of values by field (types as above; memos read through
// MemoFile from the .MB named like the .DB). For tests and checks of written files.
QList<QVariantList> readRecords(const QString& dbPath);

} // namespace paradox
