/*
 * Converts loosely typed QVariant values, mostly text typed by a user with a comma as decimal
 * separator and day-first dates, into the value a field of a given FieldType stores. It also
 * compares two field values in the order their type implies and turns a stored value back into
 * display text. toFieldValue is the entry point: null and blank non-text input become an invalid
 * QVariant, input that cannot be read as the type gives std::nullopt, and everything else goes
 * through the private parsers in the anonymous namespace. valueToText writes dates, times, numbers
 * and booleans in formats those parsers read back.
 */
#include "platform/db/Values.h"

#include "platform/text/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <limits>

namespace db {

namespace {

std::optional<double> parseNumber(QString text)
{
    text = text.trimmed();
    if (text.contains(QLatin1Char(','))) {
        text.remove(QLatin1Char('.'));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<QDate> parseDate(const QString& text)
{
    // The formats are tried in this order and the first that matches the whole text wins, so
    // "5/3/2024" falls through to "d/M/yyyy". With "dd/MM/yy" Qt places the year in 1900–1999, and
    // years before 1950 move forward a century: "05/03/25" gives 2025 and "05/03/87" gives 1987.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd/MM/yy", "dd.MM.yyyy"}) {
        QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid()) {
            if (QLatin1String(format) == QLatin1String("dd/MM/yy") && date.year() < 1950) {
                date = date.addYears(100);
            }
            return date;
        }
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString& text)
{
    // Each format must match the whole text, so "12:30:15.250" fails the first four and is read
    // only by the last.
    for (const char* format : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm", "hh:mm:ss.zzz"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid()) {
            return time;
        }
    }
    return std::nullopt;
}

// ISO text such as "2024-03-05T10:00:00" is read first. Otherwise the text splits at its first
// blank, the left part must be a date, and a missing time means midnight: "05/03/2024 14:30" gives
// 14:30 that day. If the time part does not parse, the whole text fails.
std::optional<QDateTime> parseDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? trimmed : trimmed.left(blank);
    const std::optional<QDate> date = parseDate(datePart);
    if (!date) {
        return std::nullopt;
    }
    if (blank < 0) {
        return QDateTime(*date, QTime(0, 0));
    }
    const std::optional<QTime> time = parseTime(trimmed.mid(blank + 1).trimmed());
    if (!time) {
        return std::nullopt;
    }
    return QDateTime(*date, *time);
}

// Matching ignores case and surrounding blanks. Text in neither list gives nullopt, not false, so
// the caller can reject it.
std::optional<bool> parseBoolean(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    static const QStringList yes = {QStringLiteral("S"), QStringLiteral("SIM"), QStringLiteral("T"),
                                    QStringLiteral("TRUE"), QStringLiteral("1"), QStringLiteral("V"),
                                    QStringLiteral("VERDADEIRO"), QStringLiteral("Y"), QStringLiteral("YES")};
    static const QStringList no = {QStringLiteral("N"), QStringLiteral("NAO"), QStringLiteral("NÃO"),
                                   QStringLiteral("F"), QStringLiteral("FALSE"), QStringLiteral("0"),
                                   QStringLiteral("FALSO"), QStringLiteral("NO")};
    if (yes.contains(t)) {
        return true;
    }
    if (no.contains(t)) {
        return false;
    }
    return std::nullopt;
}

bool isStringVariant(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::QChar;
}

bool isNumberVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

std::optional<double> toDouble(const QVariant& value)
{
    if (isStringVariant(value)) {
        return parseNumber(value.toString());
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1.0 : 0.0;
    }
    if (isNumberVariant(value)) {
        return value.toDouble();
    }
    return std::nullopt;
}

// Text must be a whole integer literal, so "12.5" and "12,0" fail. Doubles round half away from
// zero (2.5 gives 3, -2.5 gives -3), and NaN or infinity fails.
std::optional<qlonglong> toInteger(const QVariant& value)
{
    if (isStringVariant(value)) {
        bool ok = false;
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        if (ok) {
            return n;
        }
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) {
            return std::nullopt;
        }
        return qlonglong(std::llround(d));
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1 : 0;
    }
    if (isNumberVariant(value)) {
        return value.toLongLong();
    }
    return std::nullopt;
}

// Needs only operator<, so any type ordered by < alone can be compared.
template <typename T>
int threeWay(const T& a, const T& b)
{
    if (a < b) {
        return -1;
    }
    if (b < a) {
        return 1;
    }
    return 0;
}

} // namespace

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo;
}

// An invalid QVariant in the result is a stored NULL. nullopt means the value cannot be
// represented in the type.
std::optional<QVariant> toFieldValue(const QVariant& value, FieldType type)
{
    if (!value.isValid() || value.isNull()) {
        return QVariant();
    }
    // Blank text for a non-text, non-blob field counts as NULL, so emptying the editor of a date
    // or number stores NULL instead of failing to parse.
    if (!isTextType(type) && type != FieldType::Blob && isStringVariant(value)
        && value.toString().trimmed().isEmpty()) {
        return QVariant();
    }
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        // Dates, date-times, doubles and booleans put into a text field are written as valueToText
        // shows them, so 1.5 becomes "1,5" and true becomes "True".
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime
            || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Bool) {
            return QVariant(valueToText(value, value.typeId() == QMetaType::QDate       ? FieldType::Date
                                                   : value.typeId() == QMetaType::QDateTime ? FieldType::DateTime
                                                   : value.typeId() == QMetaType::Bool      ? FieldType::Boolean
                                                                                            : FieldType::Float));
        }
        return QVariant(value.toString());
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const std::optional<qlonglong> n = toInteger(value);
        // SmallInt and Integer both accept the full int range here. A value outside it gives
        // nullopt instead of wrapping.
        if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return QVariant(int(*n));
    }
    case FieldType::LargeInt: {
        const std::optional<qlonglong> n = toInteger(value);
        if (!n) {
            return std::nullopt;
        }
        return QVariant(*n);
    }
    case FieldType::Float: {
        const std::optional<double> d = toDouble(value);
        if (!d) {
            return std::nullopt;
        }
        return QVariant(*d);
    }
    case FieldType::Currency: {
        const std::optional<double> d = toDouble(value);
        if (!d) {
            return std::nullopt;
        }
        // Rounded as text::Currency rounds (through 15 significant digits, half away from zero),
        // so that asCurrency() gives back the same amount.
        try {
            // An amount that text::Currency rejects with an exception counts as unconvertible.
            return QVariant(text::Currency(*d).toDouble());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    case FieldType::Date:
        if (value.typeId() == QMetaType::QDate) {
            return value;
        }
        if (value.typeId() == QMetaType::QDateTime) {
            return QVariant(value.toDateTime().date());
        }
        // Text is tried as a bare date first, then as a date-time whose time is dropped, so
        // "05/03/2024 14:30" stores 5 March 2024.
        if (isStringVariant(value)) {
            const std::optional<QDate> date = parseDate(value.toString().trimmed());
            if (!date) {
                const std::optional<QDateTime> dateTime = parseDateTime(value.toString());
                if (!dateTime) {
                    return std::nullopt;
                }
                return QVariant(dateTime->date());
            }
            return QVariant(*date);
        }
        return std::nullopt;
    case FieldType::Time:
        if (value.typeId() == QMetaType::QTime) {
            return value;
        }
        if (value.typeId() == QMetaType::QDateTime) {
            return QVariant(value.toDateTime().time());
        }
        if (isStringVariant(value)) {
            const std::optional<QTime> time = parseTime(value.toString().trimmed());
            if (!time) {
                return std::nullopt;
            }
            return QVariant(*time);
        }
        return std::nullopt;
    case FieldType::DateTime:
        if (value.typeId() == QMetaType::QDateTime) {
            return value;
        }
        if (value.typeId() == QMetaType::QDate) {
            return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
        }
        if (isStringVariant(value)) {
            const std::optional<QDateTime> dateTime = parseDateTime(value.toString());
            if (!dateTime) {
                return std::nullopt;
            }
            return QVariant(*dateTime);
        }
        return std::nullopt;
    case FieldType::Boolean:
        if (value.typeId() == QMetaType::Bool) {
            return value;
        }
        if (isStringVariant(value)) {
            const std::optional<bool> b = parseBoolean(value.toString());
            if (!b) {
                return std::nullopt;
            }
            return QVariant(*b);
        }
        // Any nonzero number is true, 0.5 included.
        if (isNumberVariant(value)) {
            return QVariant(value.toDouble() != 0.0);
        }
        return std::nullopt;
    case FieldType::Blob:
        // Any value is kept as its QByteArray form. This case never fails.
        return QVariant(value.toByteArray());
    case FieldType::Unknown:
        return value;
    }
    return value;
}

// Returns -1, 0 or 1, like threeWay.
int compareFieldValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive)
{
    if (isTextType(type)) {
        // For text, an invalid value becomes the empty string, so NULL and "" compare equal and
        // both sort before any non-empty text.
        const QString sa = a.isValid() ? a.toString() : QString();
        const QString sb = b.isValid() ? b.toString() : QString();
        const int c = sa.compare(sb, caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const bool aNull = !a.isValid() || a.isNull();
    // For other types NULL sorts first: (NULL, 5) gives -1, and two NULLs are equal.
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull) {
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    }
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Boolean:
        // Booleans compare through toLongLong, so false sorts before true.
        return threeWay(a.toLongLong(), b.toLongLong());
    case FieldType::Float:
    case FieldType::Currency:
        return threeWay(a.toDouble(), b.toDouble());
    case FieldType::Date:
        return threeWay(a.toDate(), b.toDate());
    case FieldType::Time:
        return threeWay(a.toTime(), b.toTime());
    case FieldType::DateTime:
        return threeWay(a.toDateTime(), b.toDateTime());
    case FieldType::Blob:
        return threeWay(a.toByteArray(), b.toByteArray());
    default:
        break;
    }
    // Reached for Unknown fields. When QVariant::compare finds the two types unordered, the string
    // forms decide, so a result is still produced.
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less) {
        return -1;
    }
    if (order == QPartialOrdering::Greater) {
        return 1;
    }
    if (order == QPartialOrdering::Equivalent) {
        return 0;
    }
    return threeWay(a.toString(), b.toString());
}

QString valueToText(const QVariant& value, FieldType type)
{
    // NULL shows as the empty string for every type.
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    switch (type) {
    case FieldType::Float:
    case FieldType::Currency: {
        // Fifteen significant digits keep values such as 0.1 free of binary noise. When 'g'
        // switches to exponent form, as for 1e20, the fixed form with four decimals is used
        // instead. The dot then becomes a comma with no thousands separators: 1234.5 shows as
        // "1234,5".
        QString text = QString::number(value.toDouble(), 'g', 15);
        if (text.contains(QLatin1Char('e'))) {
            text = QString::number(value.toDouble(), 'f', 4);
        }
        return text.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case FieldType::Date:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time at exactly midnight shows as its date alone, the same text a date-only entry
        // produced, and parseDateTime reads it back as midnight.
        if (dt.time() == QTime(0, 0)) {
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        }
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case FieldType::Boolean:
        // These words are in parseBoolean's lists, so the text converts back.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

} // namespace db
