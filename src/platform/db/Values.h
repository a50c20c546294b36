#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace db {

// Conversions and comparisons of field values, shared by fields, filters and in-memory tables so
// that all of them read and order a value the same way.

// True for String and Memo.
bool isTextType(FieldType type);

// Converts a value to the QVariant form of `type` (see FieldType.h). Null stays null, and so does
// an empty or blank text given to a non-text type. Texts are read as the firm's programs wrote
// them: numbers "1.234,56" or "1234.56", dates "dd/mm/yyyy" or ISO, booleans "S"/"N", "T"/"F",
// "True"/"False". Answers std::nullopt when the value cannot be read as the type.
std::optional<QVariant> toFieldValue(const QVariant& value, FieldType type);

// Orders two values already in the form of `type`: negative, zero or positive. A null sorts
// before everything else; a null text compares as "".
int compareFieldValues(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive = false);

// The text of a value as Field::asString() gives it: "" for null, pt-BR decimal comma for
// numbers, "dd/mm/yyyy" for dates, "dd/mm/yyyy hh:mm:ss" for date-times (the date alone at
// midnight), "True"/"False" for booleans.
QString valueToText(const QVariant& value, FieldType type);

} // namespace db
