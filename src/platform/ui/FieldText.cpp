#include "platform/ui/FieldText.h"

#include "platform/db/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/PackTexts.h"

namespace ui {

bool isNumericField(const db::Field& field)
{
    switch (field.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::Currency:
        return true;
    default:
        return false;
    }
}

QString fieldDisplayText(const db::Field& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    const QString& format = field.displayFormat();
    switch (field.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
        return format.isEmpty() ? QString::number(value.toLongLong()) : text::formatFloat(format, value.toDouble());
    case db::FieldType::Float:
        return text::formatFloat(format.isEmpty() ? QString() : format, value.toDouble());
    case db::FieldType::Currency:
        return text::formatFloat(format.isEmpty() ? QStringLiteral(",0.00") : format, value.toDouble());
    case db::FieldType::Date:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : format, value.toDate());
    case db::FieldType::DateTime:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : format,
                                    value.toDateTime());
    case db::FieldType::Time:
        return text::formatDateTime(format.isEmpty() ? QStringLiteral("hh:nn:ss") : format, value.toTime());
    case db::FieldType::Boolean:
        return PackTexts::text(value.toBool() ? packkey::BooleanTrue : packkey::BooleanFalse);
    default:
        return value.toString();
    }
}

} // namespace ui
