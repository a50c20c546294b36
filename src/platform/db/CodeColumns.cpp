/*
 * Keeps one process-wide rule in a function-local static that isCodeColumn() asks; with no rule
 * installed, every column answers false.
 */
#include "platform/db/CodeColumns.h"

#include <utility>

namespace db {

namespace {

CodeColumnRule& rule()
{
    static CodeColumnRule r;
    return r;
}

} // namespace

CodeColumnRule setCodeColumnRule(CodeColumnRule novo)
{
    return std::exchange(rule(), std::move(novo));
}

bool isCodeColumn(const QString& table, const QString& column)
{
    return rule() && rule()(table, column);
}

} // namespace db
