/*
 * Translates between column declarations, SQLite's stored values and the Qt values the data sets
 * use. A declared type maps to a ColumnInfo by its base name and numeric arguments, and
 * declaredTypeFor writes the reverse when a table is created. Reading has two steps. columnCell
 * takes the column in the raw form its field type needs (text, integer, double or blob view), and
 * cellValue turns such a cell into a QVariant. readColumn runs both at once, while packColumn
 * stores the raw cell and hands cellValue over to run later. bind goes the other way, writing
 * dates, times and timestamps as fixed-format text and booleans as 0/1.
 */
#include "platform/db/SqliteTypes.h"

#include "platform/db/SqlRewrite.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <cmath>

namespace db {

namespace {

// "VARCHAR ( 30 )" -> base "VARCHAR", args {30}.
void splitDeclaredType(const QString& declared, QString& base, QList<int>& args)
{
    // Upper-casing here lets every later name comparison be exact: "varchar ( 30 )" becomes
    // "VARCHAR ( 30 )".
    const QString upper = declared.trimmed().toUpper();
    const qsizetype open = upper.indexOf(u'(');
    // simplified() drops the space before the parenthesis and collapses inner runs of blanks, so
    // "CHARACTER   VARYING (10)" gives the base "CHARACTER VARYING".
    base = (open < 0 ? upper : upper.left(open)).simplified();
    if (open >= 0) {
        const qsizetype close = upper.indexOf(u')', open);
        // Without a closing parenthesis the length -1 takes the rest of the text, so
        // "NUMERIC(15,4" still yields "15,4".
        const QString inner = upper.mid(open + 1, close < 0 ? -1 : close - open - 1);
        for (const QString& part : inner.split(u',')) {
            bool ok = false;
            // Parts that are not integers are skipped, so a later number moves up: "NUMERIC(x,4)"
            // gives args {4}, read as precision 4 and scale 0.
            const int v = part.trimmed().toInt(&ok);
            if (ok) {
                args.append(v);
            }
        }
    }
}

// Checks that count characters starting at from are all '0'..'9'. It answers false instead of
// reading past the end, so callers may test positions beyond a short text.
bool isAsciiDigits(QStringView text, qsizetype from, qsizetype count)
{
    if (from + count > text.size()) {
        return false;
    }
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
    }
    return true;
}

// Checks only the shape yyyy-MM-dd of the first ten characters. Anything may follow, and
// out-of-range parts such as month 99 pass here and are rejected only when a QDate is built.
bool looksLikeIsoDate(QStringView t)
{
    return t.size() >= 10 && isAsciiDigits(t, 0, 4) && t[4] == u'-' && isAsciiDigits(t, 5, 2) && t[7] == u'-'
           && isAsciiDigits(t, 8, 2);
}

// Checks the shape hh:mm:ss at the start and ignores what follows, so text with fractional seconds
// also passes.
bool looksLikeTime(QStringView t)
{
    return t.size() >= 8 && isAsciiDigits(t, 0, 2) && t[2] == u':' && isAsciiDigits(t, 3, 2) && t[5] == u':'
           && isAsciiDigits(t, 6, 2);
}

// The length comes from SQLite's byte count and not from a terminator. The count is asked after
// the text so that it measures the UTF-8 form just produced.
QString columnText(sqlite3_stmt* stmt, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
}

} // namespace

ColumnInfo SqliteTypes::columnFromDeclaredType(const QString& name, const QString& declaredType)
{
    ColumnInfo info;
    info.name = name;
    QString base;
    QList<int> args;
    splitDeclaredType(declaredType, base, args);
    // A missing argument reads as 0, so a bare "NUMERIC" has precision 0 and scale 0 and falls to
    // Float below.
    const int first = args.value(0, 0);
    const int second = args.value(1, 0);

    // Expression columns and columns declared without a type have an empty base.
    if (base.isEmpty()) {
        info.type = FieldType::Unknown;
    } else if (base == u"VARCHAR" || base == u"CHAR" || base == u"CHARACTER" || base == u"NVARCHAR"
               || base == u"NCHAR" || base == u"VARYING CHARACTER" || base == u"CHARACTER VARYING"
               || base == u"ALPHA") {
        // A character type without a positive length becomes Memo. For example, "VARCHAR" gives
        // Memo with size 0, while "VARCHAR(30)" gives String with size 30.
        info.type = first > 0 ? FieldType::String : FieldType::Memo;
        info.size = first;
    } else if (base == u"TEXT" || base == u"MEMO" || base == u"CLOB" || base == u"FMTMEMO") {
        info.type = FieldType::Memo;
    } else if (base == u"SMALLINT" || base == u"SHORT") {
        info.type = FieldType::SmallInt;
    } else if (base == u"INTEGER" || base == u"INT" || base == u"LONG" || base == u"AUTOINC") {
        info.type = FieldType::Integer;
    } else if (base == u"BIGINT" || base == u"LARGEINT" || base == u"INT64") {
        info.type = FieldType::LargeInt;
    } else if (base == u"DOUBLE" || base == u"DOUBLE PRECISION" || base == u"FLOAT" || base == u"REAL"
               || base == u"NUMBER") {
        info.type = FieldType::Float;
    } else if (base == u"NUMERIC" || base == u"DECIMAL") {
        info.precision = first;
        info.scale = second;
        // Scale 4 alone marks Currency, whatever the precision. NUMERIC(15,4) gives Currency,
        // NUMERIC(10,0) gives LargeInt, NUMERIC(9,0) gives Integer, and NUMERIC(15,2) or a bare
        // NUMERIC gives Float.
        if (second == 4) {
            info.type = FieldType::Currency;
        } else if (second == 0 && first > 0) {
            // Ten or more digits can exceed a 32-bit int (largest 2147483647), so such columns
            // need the 64-bit type.
            info.type = first > 9 ? FieldType::LargeInt : FieldType::Integer;
        } else {
            info.type = FieldType::Float;
        }
    } else if (base == u"MONEY" || base == u"CURRENCY") {
        info.type = FieldType::Currency;
        // These names take no arguments; the fixed 18,4 matches the default that declaredTypeFor
        // writes for Currency.
        info.precision = 18;
        info.scale = 4;
    } else if (base == u"DATE") {
        info.type = FieldType::Date;
    } else if (base == u"TIME") {
        info.type = FieldType::Time;
    } else if (base == u"TIMESTAMP" || base == u"DATETIME") {
        info.type = FieldType::DateTime;
    } else if (base == u"BOOLEAN" || base == u"BOOL" || base == u"LOGICAL") {
        info.type = FieldType::Boolean;
    } else if (base == u"BLOB" || base == u"BINARY" || base == u"GRAPHIC" || base == u"VARBINARY") {
        info.type = FieldType::Blob;
    } else {
        // Unrecognised names keep Unknown, and cellValue then answers such a column as stored.
        info.type = FieldType::Unknown;
    }
    return info;
}

QString SqliteTypes::declaredTypeFor(const ColumnInfo& column)
{
    switch (column.type) {
    case FieldType::String:
        // A String without a size is written as TEXT, so it reads back as Memo.
        return column.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(column.size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Float:
        return QStringLiteral("DOUBLE");
    case FieldType::Currency:
        // Precision 0 gives "NUMERIC(18,4)". Because the scale is always 4, columnFromDeclaredType
        // reads the column back as Currency.
        return QStringLiteral("NUMERIC(%1,4)").arg(column.precision > 0 ? column.precision : 18);
    default:
        // The remaining types use the shared SQL spellings; their read-back depends on those names
        // appearing in the mapping above.
        return sqlrewrite::commonSqlType(column.type);
    }
}

QString SqliteTypes::dateText(const QDate& date)
{
    // Zero-padded fixed widths make text order match time order, which the stored ISO text relies
    // on.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString SqliteTypes::dateTimeText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString SqliteTypes::timeText(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QDate SqliteTypes::parseDate(QStringView text)
{
    if (looksLikeIsoDate(text)) {
        // Parts out of range, such as month 13, give an invalid QDate rather than an exception.
        // Text after the tenth character is ignored, so a timestamp yields its date.
        return QDate(text.left(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt());
    }
    // The firm's programs wrote dates as 'dd.mm.yyyy'; such rows may exist in imported data.
    const QString s = text.trimmed().toString();
    // The formats are tried in turn on the trimmed text, and the first valid result wins.
    for (const char* format : {"dd.MM.yyyy", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(s, QLatin1StringView(format));
        if (d.isValid()) {
            return d;
        }
    }
    // Callers treat the null QDate as "no date": cellValue answers a null QVariant and
    // parseDateTime answers an invalid QDateTime.
    return QDate();
}

QTime SqliteTypes::parseTime(QStringView text)
{
    if (looksLikeTime(text)) {
        // An out-of-range hour such as 25 gives an invalid QTime.
        QTime t(text.left(2).toInt(), text.sliced(3, 2).toInt(), text.sliced(6, 2).toInt());
        // Milliseconds are added only for a '.' followed by at least three digits, and only the
        // first three are used: ".5" is ignored and ".1234" adds 123 ms. Adding under a second to
        // hh:mm:ss cannot cross midnight.
        if (text.size() >= 12 && text[8] == u'.' && isAsciiDigits(text, 9, 3)) {
            t = t.addMSecs(text.sliced(9, 3).toInt());
        }
        return t;
    }
    // An exact five-character hh:mm form is read with zero seconds, so "08:30" gives 08:30:00.
    if (text.size() == 5 && isAsciiDigits(text, 0, 2) && text[2] == u':' && isAsciiDigits(text, 3, 2)) {
        return QTime(text.left(2).toInt(), text.sliced(3, 2).toInt());
    }
    return QTime();
}

QDateTime SqliteTypes::parseDateTime(QStringView text)
{
    // A timestamp needs a valid date; the time part is optional.
    const QDate date = parseDate(text);
    if (!date.isValid()) {
        return QDateTime();
    }
    // A time is looked for only after ISO text with a space or 'T' at index 10 and at least one
    // character after it. For example, "yyyy-MM-ddThh:mm" yields hours and minutes through the
    // five-character form of parseTime.
    if (looksLikeIsoDate(text) && text.size() > 11 && (text[10] == u' ' || text[10] == u'T')) {
        const QTime time = parseTime(text.sliced(11));
        if (time.isValid()) {
            return QDateTime(date, time);
        }
    }
    // Day-first dates, and ISO text whose time part does not parse, get midnight instead of
    // failing.
    return QDateTime(date, QTime(0, 0));
}

double SqliteTypes::roundCurrency(double value)
{
    // The value is scaled to ten-thousandths, rounded half away from zero and scaled back. For
    // example, 1.23456 becomes 12345.6, then 12346, then 1.2346; the result is still a binary
    // double.
    return std::round(value * 10000.0) / 10000.0;
}

FieldType SqliteTypes::typeOfStoredValue(sqlite3_stmt* stmt, int i)
{
    // Used for columns without a declared type, where only the stored value can suggest a type.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return FieldType::LargeInt;
    case SQLITE_FLOAT:
        return FieldType::Float;
    case SQLITE_BLOB:
        return FieldType::Blob;
    case SQLITE_TEXT: {
        const QString text = columnText(stmt, i);
        // Text is classified by its exact length. Ten characters of ISO date give Date, and text
        // with fractional seconds or a 'T' separator stays String.
        if (text.size() == 10 && looksLikeIsoDate(text)) {
            return FieldType::Date;
        }
        // Nineteen characters with a space at index 10 give "yyyy-MM-dd hh:mm:ss", the form
        // dateTimeText writes.
        if (text.size() == 19 && looksLikeIsoDate(text) && text[10] == u' ' && looksLikeTime(QStringView(text).sliced(11))) {
            return FieldType::DateTime;
        }
        if (text.size() == 8 && looksLikeTime(text)) {
            return FieldType::Time;
        }
        return FieldType::String;
    }
    default:
        // A stored NULL reaches this branch and gives Unknown.
        return FieldType::Unknown;
    }
}

// The column as the conversion for its field type needs it: text, integer or double as SQLite
// converts the stored value, so that the conversion can run later on a packed copy.
PackedRows::Cell SqliteTypes::columnCell(sqlite3_stmt* stmt, int i, FieldType type)
{
    PackedRows::Cell cell;
    cell.type = type;
    if (type == FieldType::String || type == FieldType::Memo) {
        // The commonest column costs one call less: only NULL has no text (an empty text is "").
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        if (data != nullptr) {
            cell.kind = PackedRows::Kind::Text;
            // The byte count is asked after the text so that it counts the UTF-8 bytes just
            // converted. An empty text keeps a non-null pointer with 0 bytes, unlike NULL.
            cell.bytes = QByteArrayView(data, sqlite3_column_bytes(stmt, i));
        }
        return cell;
    }
    // The other types need the storage class, because an integer or double read from NULL would be
    // indistinguishable from a stored 0.
    const int storage = sqlite3_column_type(stmt, i);
    if (storage == SQLITE_NULL) {
        return cell;
    }
    // Each helper sets the kind and exactly one payload of the shared cell. Text and blob views
    // point into the statement's buffers.
    auto text = [&] {
        cell.kind = PackedRows::Kind::Text;
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        cell.bytes = QByteArrayView(data, sqlite3_column_bytes(stmt, i));
    };
    auto blob = [&] {
        cell.kind = PackedRows::Kind::Blob;
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        cell.bytes = QByteArrayView(data, sqlite3_column_bytes(stmt, i));
    };
    auto integer = [&] {
        cell.kind = PackedRows::Kind::Integer;
        cell.integer = sqlite3_column_int64(stmt, i);
    };
    auto real = [&] {
        cell.kind = PackedRows::Kind::Real;
        cell.real = sqlite3_column_double(stmt, i);
    };
    // The field type chooses SQLite's conversion whatever the storage class, so text "12" in an
    // Integer column is read as the integer 12.
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        text();
        return cell;
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        integer();
        return cell;
    case FieldType::Float:
    case FieldType::Currency:
        real();
        return cell;
    case FieldType::Boolean:
        // A Boolean stored as text stays text so that cellValue can read letters such as 'T' or
        // 'Y', which an integer conversion would turn into 0.
        if (storage == SQLITE_TEXT) {
            text();
        } else {
            integer();
        }
        return cell;
    case FieldType::Blob:
        blob();
        return cell;
    // Unknown falls to the storage-class switch below, so the value keeps the form it was stored
    // in.
    case FieldType::Unknown:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        integer();
        break;
    case SQLITE_FLOAT:
        real();
        break;
    case SQLITE_BLOB:
        blob();
        break;
    // Only SQLITE_TEXT reaches this default, because NULL returned earlier.
    default:
        text();
        break;
    }
    return cell;
}

QVariant SqliteTypes::cellValue(const PackedRows::Cell& cell)
{
    auto text = [&] { return QString::fromUtf8(cell.bytes); };
    switch (cell.kind) {
    // Both kinds answer an invalid QVariant before the field type is looked at.
    case PackedRows::Kind::Null:
    case PackedRows::Kind::Variant:
        return QVariant();
    default:
        break;
    }
    switch (cell.type) {
    case FieldType::String:
    case FieldType::Memo:
        return text();
    case FieldType::SmallInt:
    case FieldType::Integer:
        // SmallInt and Integer answer an int, and LargeInt answers a qlonglong.
        return int(cell.integer);
    case FieldType::LargeInt:
        return qlonglong(cell.integer);
    case FieldType::Float:
        return cell.real;
    case FieldType::Currency:
        // For example, a stored 10.00000000001 reads as 10.
        return roundCurrency(cell.real);
    case FieldType::Date: {
        const QDate d = parseDate(text());
        // Text that does not parse as a date gives NULL, not the text.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Time: {
        const QString t = text();
        QTime time = parseTime(t);
        // A time stored inside a full timestamp fails the hh:mm:ss shape at its start, because
        // index 2 is a digit. It is retried on the text from index 11.
        if (!time.isValid() && looksLikeIsoDate(t) && t.size() > 11) {
            time = parseTime(QStringView(t).sliced(11));
        }
        return time.isValid() ? QVariant(time) : QVariant();
    }
    case FieldType::DateTime: {
        const QDateTime dt = parseDateTime(text());
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::Boolean:
        if (cell.kind == PackedRows::Kind::Text) {
            const QString t = text().trimmed().toUpper();
            // After trimming and upper-casing, only "1", "T", "S", "TRUE" and "Y" count as true;
            // any other text, including "YES", is false.
            return t == u"1" || t == u"T" || t == u"S" || t == u"TRUE" || t == u"Y";
        }
        // For a non-text cell, any non-zero integer is true.
        return cell.integer != 0;
    case FieldType::Blob:
        // The bytes are copied out because the cell only views a buffer that becomes invalid when
        // the statement moves on.
        return QByteArray(cell.bytes.data(), cell.bytes.size());
    case FieldType::Unknown:
        break;
    }
    switch (cell.kind) {
    case PackedRows::Kind::Integer:
        // With no field type to go by, the stored form decides: integer, double, bytes or text.
        return qlonglong(cell.integer);
    case PackedRows::Kind::Real:
        return cell.real;
    case PackedRows::Kind::Blob:
        return QByteArray(cell.bytes.data(), cell.bytes.size());
    default:
        return text();
    }
}

QVariant SqliteTypes::readColumn(sqlite3_stmt* stmt, int i, FieldType type)
{
    // The cell's views are still valid here, because the conversion runs before the statement can
    // step.
    return cellValue(columnCell(stmt, i, type));
}

void SqliteTypes::packColumn(sqlite3_stmt* stmt, int i, FieldType type, PackedRows& rows)
{
    // The raw value goes into rows together with cellValue as its converter, so the conversion
    // runs only when a field asks for the value.
    const PackedRows::Cell cell = columnCell(stmt, i, type);
    switch (cell.kind) {
    case PackedRows::Kind::Integer:
        rows.appendInteger(cell.integer, type, &cellValue);
        break;
    case PackedRows::Kind::Real:
        rows.appendReal(cell.real, type, &cellValue);
        break;
    case PackedRows::Kind::Text:
        rows.appendText(cell.bytes, type, &cellValue);
        break;
    case PackedRows::Kind::Blob:
        rows.appendBlob(cell.bytes, type, &cellValue);
        break;
    default:
        // NULL cells are appended as NULL, as is any other kind.
        rows.appendNull();
        break;
    }
}

int SqliteTypes::bind(sqlite3_stmt* stmt, int position, const QVariant& value)
{
    auto bindText = [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, which is required because
        // utf8 is destroyed when the lambda ends.
        return sqlite3_bind_text(stmt, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    if (!value.isValid()) {
        // An invalid QVariant binds NULL.
        return sqlite3_bind_null(stmt, position);
    }
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        // A null QString binds NULL, while an empty but non-null one binds the empty text ''.
        return text.isNull() ? sqlite3_bind_null(stmt, position) : bindText(text);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // Every integer type goes through a 64-bit integer, the only integer width bound here.
        return sqlite3_bind_int64(stmt, position, value.toLongLong());
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, position, value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, position, value.toDouble());
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        // An invalid date binds NULL rather than the empty text its formatting would give; times
        // and timestamps below follow the same rule.
        return d.isValid() ? bindText(dateText(d)) : sqlite3_bind_null(stmt, position);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? bindText(dateTimeText(dt)) : sqlite3_bind_null(stmt, position);
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? bindText(timeText(t)) : sqlite3_bind_null(stmt, position);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The blob is copied by SQLite for the same reason as the text.
        return sqlite3_bind_blob(stmt, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Nullptr:
        return sqlite3_bind_null(stmt, position);
    default:
        break;
    }
    // Other value types (an exact money type, for instance) go in as numbers when they convert
    // to one, otherwise as their text.
    if (QMetaType::canConvert(value.metaType(), QMetaType::fromType<double>())) {
        // canConvert only says that a conversion exists; the value itself can still fail, which ok
        // reports.
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok) {
            return sqlite3_bind_double(stmt, position, d);
        }
    }
    return bindText(value.toString());
}

} // namespace db
