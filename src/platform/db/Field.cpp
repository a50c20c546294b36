/*
 * Holds no value of its own: a field reads the current row and its old value through its DataSet
 * (currentValue, currentOldValue) and writes through assignValue, which uses normalize() to turn a
 * value into the field's typed form. The typed readers convert the current value again at read
 * time and answer the type's zero for a null. Change handlers are kept in a vector of id/handler
 * pairs, and fireChange() runs them in the order they were added.
 */
#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Values.h"
#include "platform/text/Currency.h"

namespace db {

namespace {

// Portuguese noun for the error messages; the three integer types share "inteiro", and String and
// every type not listed fall to "texto".
QString typeNoun(FieldType type)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QStringLiteral("inteiro");
    case FieldType::Float:
    case FieldType::Currency:
        return QStringLiteral("numérico");
    case FieldType::Date:
        return QStringLiteral("data");
    case FieldType::Time:
        return QStringLiteral("hora");
    case FieldType::DateTime:
        return QStringLiteral("data e hora");
    case FieldType::Boolean:
        return QStringLiteral("lógico");
    default:
        return QStringLiteral("texto");
    }
}

} // namespace

Field::Field(DataSet& dataSet, QString name, FieldType type, int size, FieldKind kind)
    : m_dataSet(dataSet)
    , m_name(std::move(name))
    , m_type(type)
    , m_size(size)
    , m_kind(kind)
{
}

bool Field::isNull() const
{
    // Both an invalid QVariant (never set) and a typed null count as null.
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

QVariant Field::value() const
{
    return m_dataSet.currentValue(*this);
}

QVariant Field::oldValue() const
{
    return m_dataSet.currentOldValue(*this);
}

void Field::setValue(const QVariant& value)
{
    m_dataSet.assignValue(*this, value);
}

QVariant Field::normalize(const QVariant& value) const
{
    const std::optional<QVariant> converted = toFieldValue(value, m_type);
    // toFieldValue answers no value when the input cannot become this type, and the error then
    // names the display label rather than the field name.
    if (!converted) {
        throw DbError(ErrorKind::Other, QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'.")
                                            .arg(value.toString(), typeNoun(m_type), displayLabel()));
    }
    // A size of 0 or less means no limit, and a null (invalid) value is never cut. Example: size 3
    // and "ABCDE" gives "ABC".
    if (m_type == FieldType::String && m_size > 0 && converted->isValid()) {
        const QString text = converted->toString();
        if (text.size() > m_size) {
            // Only Data fields can refuse a long code; Calculated and Lookup fields are always cut
            // silently.
            if (m_kind == FieldKind::Data && m_dataSet.holdsCode(*this)) {
                throw DbError(ErrorKind::Other,
                              QStringLiteral("O código \"%1\" não cabe na coluna %2 da tabela %3 (%4 caracteres) "
                                             "e não foi gravado.")
                                  .arg(text, m_name, m_dataSet.storedTableName())
                                  .arg(m_size));
            }
            // left() counts QString characters, the same unit as size().
            return QVariant(text.left(m_size));
        }
    }
    return *converted;
}

namespace {

// Reads the current value as `type`; a null reads as the type's zero.
template <typename T>
T readAs(const Field& field, FieldType type, T zero)
{
    const QVariant v = field.value();
    // The stored value is converted again here, so a field can be read as another type (e.g.
    // asFloat of an integer field) with the same check as on writing.
    const std::optional<QVariant> converted = toFieldValue(v, type);
    if (!converted) {
        throw DbError(ErrorKind::Other, QStringLiteral("'%1' não é um valor %2 válido (campo '%3').")
                                            .arg(v.toString(), typeNoun(type), field.fieldName()));
    }
    if (!converted->isValid() || converted->isNull()) {
        return zero;
    }
    return converted->value<T>();
}

} // namespace

QString Field::asString() const
{
    return valueToText(value(), m_type);
}

int Field::asInteger() const
{
    // Goes through the LargeInt conversion and narrows the result with int().
    return int(readAs<qlonglong>(*this, FieldType::LargeInt, 0));
}

qlonglong Field::asLargeInt() const
{
    return readAs<qlonglong>(*this, FieldType::LargeInt, 0);
}

double Field::asFloat() const
{
    return readAs<double>(*this, FieldType::Float, 0.0);
}

text::Currency Field::asCurrency() const
{
    // The stored double was rounded to four places on assignment; Currency(double) reads it
    // through 15 significant digits, so the amount comes back exact.
    return text::Currency(readAs<double>(*this, FieldType::Currency, 0.0));
}

QDate Field::asDate() const
{
    return readAs<QDate>(*this, FieldType::Date, QDate());
}

QDateTime Field::asDateTime() const
{
    return readAs<QDateTime>(*this, FieldType::DateTime, QDateTime());
}

QTime Field::asTime() const
{
    return readAs<QTime>(*this, FieldType::Time, QTime());
}

bool Field::asBoolean() const
{
    return readAs<bool>(*this, FieldType::Boolean, false);
}

void Field::setAsString(const QString& value)
{
    setValue(QVariant(value));
}

void Field::setAsInteger(qlonglong value)
{
    setValue(QVariant(value));
}

void Field::setAsFloat(double value)
{
    setValue(QVariant(value));
}

void Field::setAsCurrency(const text::Currency& value)
{
    setValue(QVariant(value.toDouble()));
}

void Field::setAsDate(const QDate& value)
{
    // An invalid date is stored as a null, which asDate() reads back as an invalid QDate.
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsDateTime(const QDateTime& value)
{
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsTime(const QTime& value)
{
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsBoolean(bool value)
{
    setValue(QVariant(value));
}

int Field::addChangeHandler(ChangeHandler handler)
{
    // Ids start at 1 and only grow, so a removed handler's id is never handed out again.
    const int id = m_nextHandlerId++;
    m_handlers.emplace_back(id, std::move(handler));
    return id;
}

void Field::removeChangeHandler(int id)
{
    // An unknown id removes nothing.
    std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
}

void Field::fireChange()
{
    // A handler may add or remove handlers while they run.
    const auto handlers = m_handlers;
    for (const auto& [id, handler] : handlers) {
        // An empty std::function is skipped rather than called.
        if (handler) {
            handler(*this);
        }
    }
}

} // namespace db
