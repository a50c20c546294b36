#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace report {

// A function that templates may call by name: "[ValorExtensoComPreenchimento(qryFaturaC.Total)]".
struct UserFunction
{
    QString name;
    int minArguments = 0;
    int maxArguments = 0;
    std::function<QVariant(const QVariantList&)> call;
    QString category;      // as shown by the template editor ("ctFormat")
    QString signature;     // "function X(Value: Currency): String"
    QString description;
};

// The functions a report may call beyond the built-in ones. Names are matched without regard to
// case; registering a name again replaces it. A function raising std::exception stops the run
// with a ReportError naming the function and the expression.
//
// global() is the process-wide registry that every Report starts from (the report modules
// register their functions there when they are created); a Report may add its own on top.
class FunctionRegistry
{
public:
    void add(UserFunction function);
    void remove(const QString& name);
    const UserFunction* find(const QString& name) const;
    QList<UserFunction> functions() const { return m_functions.values(); }

    static FunctionRegistry& global();

private:
    QHash<QString, UserFunction> m_functions;
};

} // namespace report
