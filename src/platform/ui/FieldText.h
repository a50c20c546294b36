#pragma once

#include <QString>
#include <QVariant>

namespace db { class Field; }

namespace ui {

// The text a grid cell or a label shows for a value of a field: the field's display format when
// it has one (pt-BR numbers and dates), else dates as dd/mm/yyyy, money with two decimals and
// thousands grouped, booleans as the catalogue's true/false texts.
QString fieldDisplayText(const db::Field& field, const QVariant& value);

// Whether the field's values are numbers (right-aligned in grids).
bool isNumericField(const db::Field& field);

} // namespace ui
