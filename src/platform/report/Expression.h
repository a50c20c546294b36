#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace db { class Field; }

namespace report {

struct UserFunction;

enum class AggregateKind { Sum, Count, Avg, Min, Max };

// One expression of a template, compiled against the names a report run knows.
//
// Grammar (case-insensitive keywords):
//   expr    := or;  or := and {"or" and};  and := not {"and" not};  not := "not" not | compare
//   compare := sum [("=" | "<>" | "<" | ">" | "<=" | ">=") sum]
//   sum     := product {("+" | "-") product};  product := unary {("*" | "/" | "div" | "mod") unary}
//   unary   := "-" unary | primary
//   primary := number | 'text' ('' inside is one quote) | "(" expr ")" | "<" reference ">"
//            | reference | name "(" arguments ")"
//   reference := dataSet "." ("\"Field Name\"" | field) | variable | Page | Page# | TotalPages
//            | TotalPages# | Line | Line# | Date | Time | Now | True | False
// "+" adds numbers (and days to a date) and joins anything else as text. Aggregates:
// SUM(expr[, Band]), AVG, MIN, MAX likewise, COUNT(Band).
//
// Compiling resolves every name at once: a variable becomes its value (a literal: nothing in a
// value is ever parsed), a field becomes a pointer to the db::Field, a function a pointer to its
// registry entry. An unknown name, field or function, or a syntax error, raises ReportError with
// a short Portuguese message that the caller completes with the template, band and object.
//
// Limits: more than 100 brackets, calls, "not" or "-" inside one another, or a tree of operations
// deeper than 500, is refused when compiling (ReportError), so that no text exhausts the stack.
// Whole numbers are 64-bit: div, mod, Int, IntToStr, Copy and a date plus days raise ReportError
// for a value no 64-bit integer holds (or not a number), and x div -1 on the smallest integer too.
//
// Notes:
// - TotalPages evaluates to a marker text that the engine replaces once the page count is known,
//   so it can be printed or joined to text but not computed with.
class Expression
{
public:
    class Node;

    // What compiling asks of the report run.
    class Scope
    {
    public:
        virtual ~Scope() = default;
        virtual std::optional<QVariant> variable(const QString& name) const = 0;
        virtual bool isDataSet(const QString& name) const = 0;
        // Raises ReportError when the data set or the field does not exist.
        virtual db::Field* field(const QString& dataSet, const QString& fieldName) = 0;
        virtual const UserFunction* function(const QString& name) const = 0;
        // Registers an aggregate shown where this expression is shown; answers its slot.
        virtual int aggregate(AggregateKind kind, std::shared_ptr<const Expression> argument, const QString& band) = 0;
    };

    // What evaluating asks of the report run.
    class Context
    {
    public:
        virtual ~Context() = default;
        virtual int page() const = 0;
        virtual int line() const = 0;
        virtual QVariant aggregateValue(int slot) const = 0;
    };

    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    static Expression compile(const QString& text, Scope& scope);
    // Used by the parser for the argument of an aggregate.
    static Expression fromNode(std::unique_ptr<Node> root, const QString& text);

    QVariant evaluate(const Context& context) const;
    // The field when the whole expression is one field reference (its display format applies).
    db::Field* singleField() const;
    const QString& text() const { return m_text; }

    // The marker that stands for the page count until it is known.
    static QString totalPagesMarker();

private:
    std::unique_ptr<Node> m_root;
    QString m_text;
};

// Conversions shared by the engine and the expression evaluator.
namespace values {
bool isNumber(const QVariant& value);
bool isDate(const QVariant& value);
double toNumber(const QVariant& value);
bool toBool(const QVariant& value);
// A value as text without a display format: pt-BR numbers ("1234,5"), dates "dd/mm/yyyy".
QString toText(const QVariant& value);
// A value as text with a display format (number or date pattern); text values are unchanged.
QString format(const QVariant& value, const QString& pattern);
} // namespace values

} // namespace report
