#pragma once

#include <QString>

#include <functional>

namespace db {

// Which text columns hold codes: keys, document and order numbers, sequences, codes of items,
// customers and conditions. A value longer than such a column is refused (Field), never cut: a
// cut code is another code, or the same as another row's. Descriptions and other texts keep the
// cut to the column's size.
//
// Each program declares its rule once at start (a table name as the data layer knows it, e.g.
// "VEN_PEDIDOV" or "FaturaC", and a column name); a Table also takes columns of its own
// (DataSet::setCodeFields). Without a rule no column holds a code.
using CodeColumnRule = std::function<bool(const QString& table, const QString& column)>;
// Installs the rule (an empty one removes it); answers the one it replaces.
CodeColumnRule setCodeColumnRule(CodeColumnRule rule);
bool isCodeColumn(const QString& table, const QString& column);

} // namespace db
