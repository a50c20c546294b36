/*
 * Maps each FieldType to the spelling of its enumerator as text, which the filter SQL writer puts
 * into its error messages.
 */
#include "platform/db/FieldType.h"

namespace db {

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::SmallInt: return QStringLiteral("SmallInt");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::LargeInt: return QStringLiteral("LargeInt");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Currency: return QStringLiteral("Currency");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Blob: return QStringLiteral("Blob");
    // Unknown breaks out so that it shares the fallback below with any value that no case names,
    // and both give "Unknown".
    case FieldType::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

} // namespace db
