/*
 * Keeps user functions in a hash keyed by the upper-cased name, so lookups ignore case and adding
 * an existing name overwrites it.
 */
#include "platform/report/FunctionRegistry.h"

namespace report {

void FunctionRegistry::add(UserFunction function)
{
    const QString key = function.name.toUpper();
    m_functions.insert(key, std::move(function));
}

void FunctionRegistry::remove(const QString& name)
{
    m_functions.remove(name.toUpper());
}

const UserFunction* FunctionRegistry::find(const QString& name) const
{
    const auto it = m_functions.constFind(name.toUpper());
    // The pointer is into the hash and stays valid only until the registry is next changed.
    return it == m_functions.constEnd() ? nullptr : &it.value();
}

FunctionRegistry& FunctionRegistry::global()
{
    static FunctionRegistry registry;
    return registry;
}

} // namespace report
