#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/PackedRows.h"

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

// How Sarvel's SQLite files store each field type, and the conversions both ways.
//
// Declared types map to field types by name: VARCHAR(n)/CHAR(n) -> String of n characters,
// TEXT/MEMO/CLOB -> Memo, SMALLINT, INTEGER/INT, BIGINT, DOUBLE/FLOAT/REAL -> Float,
// NUMERIC(p,4)/DECIMAL(p,4)/MONEY/CURRENCY -> Currency (other scales: Float, scale 0: integers),
// DATE, TIME, TIMESTAMP/DATETIME -> DateTime, BOOLEAN/BOOL/LOGICAL, BLOB/BINARY. An empty or
// unknown declaration is Unknown.
//
// Storage: dates are ISO text 'yyyy-MM-dd' (so that BETWEEN and ORDER BY work on the text),
// timestamps 'yyyy-MM-dd hh:mm:ss', times 'hh:mm:ss', booleans 0/1, currency as REAL.
// Reading converts by the column's field type: a Date column answers a QDate and drops any time
// part; Currency is rounded to 4 places; an Unknown column answers what is stored (qlonglong,
// double, QString, QByteArray).
//
// Notes:
// - Memo columns must be declared TEXT (declaredTypeFor does): "MEMO" would give the column
//   numeric affinity and "0123" would be stored as the number 123.
class SqliteTypes
{
public:
    // Type, size, precision and scale of a declared type ("VARCHAR(30)", "NUMERIC(15,4)").
    static ColumnInfo columnFromDeclaredType(const QString& name, const QString& declaredType);
    // The declared type written for a field type when creating a table (without collation).
    static QString declaredTypeFor(const ColumnInfo& column);

    // The value of column i of the current row, converted for the field type.
    static QVariant readColumn(sqlite3_stmt* stmt, int i, FieldType type);
    // The same value appended to rows in raw form (text, integer or double as read), converted
    // by cellValue() when a field asks for it.
    static void packColumn(sqlite3_stmt* stmt, int i, FieldType type, PackedRows& rows);
    // The conversion of readColumn() applied to a raw cell (PackedRows::Converter).
    static QVariant cellValue(const PackedRows::Cell& cell);
    // The field type that a stored value of an undeclared column (an expression) suggests:
    // integer -> LargeInt, real -> Float, text shaped as an ISO date/timestamp/time -> Date /
    // DateTime / Time, other text -> String, blob -> Blob, null -> Unknown.
    static FieldType typeOfStoredValue(sqlite3_stmt* stmt, int i);

    // Binds a value to position (1-based); returns the sqlite result code.
    static int bind(sqlite3_stmt* stmt, int position, const QVariant& value);

    static QString dateText(const QDate& date);
    static QString dateTimeText(const QDateTime& dateTime);
    static QString timeText(const QTime& time);
    static QDate parseDate(QStringView text);
    static QDateTime parseDateTime(QStringView text);
    static QTime parseTime(QStringView text);
    static double roundCurrency(double value);

private:
    // Views into SQLite's buffers: valid until the statement steps or the column is read again.
    static PackedRows::Cell columnCell(sqlite3_stmt* stmt, int i, FieldType type);
};

} // namespace db
