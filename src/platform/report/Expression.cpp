/*
 * Compiles report expression text into a tree of nodes and evaluates that tree against a Context.
 * The Parser reads one token ahead through advance() and descends by precedence: or, and, not, one
 * comparison, sums, products, unary minus, then primaries. Names resolve through the Scope to
 * fields, variables, aggregate slots and user functions, or to the built-in names and functions
 * defined here. Each node's eval pulls values from its children, and the values namespace converts
 * QVariants between numbers, booleans, text and dates in pt-BR style. Node depth is set at
 * construction and bracket nesting is counted during parsing; both are capped so evaluation and
 * destruction recurse a bounded amount.
 */
#include "platform/report/Expression.h"

#include "platform/report/FunctionRegistry.h"
#include "platform/report/ReportError.h"

#include "platform/db/Field.h"
#include "platform/text/Format.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace report {

// ---------------------------------------------------------------------------------------------
// values

namespace values {

// Only the six integer and floating meta types count: bool, dates and strings holding digits are
// not numbers here, so the text "12" reaches toNumber's string parsing instead.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// QDate and QDateTime count, QTime does not, so compareValues compares two times as text.
bool isDate(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
}

namespace {

// Int, LongLong and UInt, but not ULongLong. Arithmetic uses this to decide whether numeric() may
// hand back a qlonglong: 2 + 3 gives qlonglong 5, while 2 + 3.0 gives double 5.
bool isInteger(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
           value.typeId() == QMetaType::UInt;
}

} // namespace

// An invalid or null value is 0, so blank fields add as zero; a bool is 1 or 0; strings are
// parsed; any other type, such as a date or time, throws.
double toNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return 0;
    }
    if (isNumber(value)) {
        return value.toDouble();
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1 : 0;
    }
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            return 0;
        }
        // pt-BR text: "1.234,56"; plain "1234.56" is accepted too.
        if (text.contains(u',')) {
            // Once a comma is present every dot is a thousands separator: "1.234,56" becomes
            // "1234,56", then "1234.56", then 1234.56. Without a comma the dot stays the decimal
            // point, so "1.234" reads as 1.234, not 1234.
            text.remove(u'.').replace(u',', u'.');
        }
        bool ok = false;
        const double number = text.toDouble(&ok);
        // The message quotes the text as given, before trimming; text of only spaces already
        // returned 0 above.
        if (!ok) {
            throw ReportError(u"o texto \"%1\" não é um número"_s.arg(value.toString()));
        }
        return number;
    }
    throw ReportError(u"o valor não é um número"_s);
}

// Never throws. Numbers are true when nonzero; strings are true only for S, TRUE or SIM after
// trimming and upper-casing ("sim " is true, "N" and the text "1" are false); every other type,
// null included, is false.
bool toBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (isNumber(value)) {
        return value.toDouble() != 0;
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toUpper();
        return text == u"S" || text == u"TRUE" || text == u"SIM";
    }
    return false;
}

// Null or invalid gives empty text, so a blank field concatenates to nothing. Dates use the same
// "dd/mm/yyyy" pattern as DATETOSTR, and booleans become the Portuguese words.
QString toText(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // All integer kinds print through qlonglong, without grouping or decimals.
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Doubles go through text::formatFloat with a pattern of one required digit and ten
        // optional decimals.
        return text::formatFloat(u"0.##########"_s, value.toDouble());
    case QMetaType::QDate:
        return text::formatDateTime(u"dd/mm/yyyy"_s, value.toDate());
    case QMetaType::QDateTime:
        return text::formatDateTime(u"c"_s, value.toDateTime());
    case QMetaType::QTime:
        return text::formatDateTime(u"hh:nn:ss"_s, value.toTime());
    case QMetaType::Bool:
        return value.toBool() ? u"Verdadeiro"_s : u"Falso"_s;
    default:
        return value.toString();
    }
}

// An empty pattern falls back to toText. A pattern applies only to numbers (through formatFloat)
// and to dates, date-times and times (through formatDateTime); text, bools and nulls ignore it and
// come out as toText gives them.
QString format(const QVariant& value, const QString& pattern)
{
    if (pattern.isEmpty()) {
        return toText(value);
    }
    if (isNumber(value)) {
        return text::formatFloat(pattern, value.toDouble());
    }
    if (value.typeId() == QMetaType::QDate) {
        return text::formatDateTime(pattern, value.toDate());
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return text::formatDateTime(pattern, value.toDateTime());
    }
    if (value.typeId() == QMetaType::QTime) {
        return text::formatDateTime(pattern, value.toTime());
    }
    return toText(value);
}

} // namespace values

// ---------------------------------------------------------------------------------------------
// nodes

class Expression::Node
{
public:
    // Children are held by unique_ptr, so destroying the root frees the whole tree recursively,
    // which is why depth is limited.
    virtual ~Node() = default;
    virtual QVariant eval(const Context& context) const = 0;
    // Only FieldRef overrides this; singleField uses it to tell whether a whole expression is one
    // field reference.
    virtual db::Field* asField() const { return nullptr; }

    // Levels of nodes from this one down to its deepest leaf: evaluating and freeing the tree
    // recurse that deep, so the parser refuses a tree deeper than kMaxDepth.
    int depth = 1;
};

namespace {

using NodePtr = std::unique_ptr<Expression::Node>;
using Context = Expression::Context;

// Deepest tree of nodes, and most brackets, function calls, "not" and "-" inside one another,
// that an expression may have. Real templates stay far below; the limits keep a malformed or
// hostile text from exhausting the stack.
constexpr int kMaxDepth = 500;
// Each entry into parseOr counts a level, as does each "not" and each unary "-"; so "((1))" uses
// three levels, the top parseOr plus one per bracket, and every function argument is one level
// too.
constexpr int kMaxNesting = 100;

// One more than the deepest non-null node given: a Binary over two literals (depth 1 each) gets 2.
int depthOf(std::initializer_list<const Expression::Node*> nodes)
{
    int deepest = 0;
    for (const Expression::Node* node : nodes) {
        if (node) {
            deepest = std::max(deepest, node->depth);
        }
    }
    return deepest + 1;
}

// Marked noreturn so callers can use it in place of a throw statement; the value appears in the
// message through toText.
[[noreturn]] void outOfIntegerRange(const QVariant& value)
{
    throw ReportError(u"o valor %1 está fora da faixa dos números inteiros"_s.arg(values::toText(value)));
}

// A value as a whole number, for the operations that need one (div, mod, Int, IntToStr, dates
// plus days): integers as they are, other numbers cut towards zero. A number that no 64-bit
// integer holds (or not a number at all) is a report error, never a wrapped value.
qlonglong toInteger(const QVariant& value)
{
    // Integer kinds are returned without passing through double, so values beyond 2^53 keep every
    // digit.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // A ULongLong above the largest qlonglong is refused rather than read back as a negative
        // number.
        if (value.toULongLong() > qulonglong(std::numeric_limits<qlonglong>::max())) {
            outOfIntegerRange(value);
        }
        return value.toLongLong();
    default:
        break;
    }
    // Strings, bools and nulls go through toNumber and are then cut towards zero: "3,9" gives 3.9
    // and then 3, -2.7 gives -2, null gives 0.
    const double number = std::trunc(values::toNumber(value));
    // 2^63 is exact in a double; every double below it and at or above -2^63 fits.
    constexpr double limit = 9223372036854775808.0;
    // NaN and infinities fail isfinite. The range is half-open because -2^63 fits in a qlonglong
    // but 2^63 does not.
    if (!std::isfinite(number) || number >= limit || number < -limit) {
        outOfIntegerRange(value);
    }
    return qlonglong(number);
}

// A constant from number and string tokens, TRUE/FALSE, the total-pages marker, and Scope
// variables, whose value is taken once at compile time and not read again on later evaluations.
class Literal : public Expression::Node
{
public:
    explicit Literal(QVariant value) : m_value(std::move(value)) {}
    QVariant eval(const Context&) const override { return m_value; }

private:
    QVariant m_value;
};

// Holds the field pointer the Scope returned without owning it, so the field must outlive the
// expression; the value is read at each evaluation, not at compile time.
class FieldRef : public Expression::Node
{
public:
    explicit FieldRef(db::Field* field) : m_field(field) {}
    QVariant eval(const Context&) const override { return m_field->value(); }
    db::Field* asField() const override { return m_field; }

private:
    db::Field* m_field;
};

// Used for PAGE, LINE, DATE, TIME and NOW, whose value comes from the context or the clock on each
// evaluation.
class Builtin : public Expression::Node
{
public:
    explicit Builtin(std::function<QVariant(const Context&)> f) : m_f(std::move(f)) {}
    QVariant eval(const Context& context) const override { return m_f(context); }

private:
    std::function<QVariant(const Context&)> m_f;
};

// Holds only the slot index from Scope::aggregate; the running value lives in the context and is
// fetched at each evaluation.
class Aggregate : public Expression::Node
{
public:
    explicit Aggregate(int slot) : m_slot(slot) {}
    QVariant eval(const Context& context) const override { return context.aggregateValue(m_slot); }

private:
    int m_slot;
};

// A qlonglong only when both operands were integers and the result stays below 9e15, just under
// 2^53, where a double still holds every whole number exactly; otherwise a double. Two integers
// whose product is 1.8e19 therefore come back as a double.
QVariant numeric(double value, bool integral)
{
    if (integral && std::abs(value) < 9e15) {
        return QVariant(qlonglong(value));
    }
    return QVariant(value);
}

// Three-way result. If either side is a number and neither is a date, both are compared as
// numbers, so 10 against "9" compares 10 with 9, and text that is not a number throws. Two dates
// compare as date-times, a QDate taken at the start of its day, so a date equals the same
// date-time at midnight. Anything else compares as text with QString::compare, case-sensitive.
int compareValues(const QVariant& a, const QVariant& b)
{
    if ((values::isNumber(a) || values::isNumber(b)) && !values::isDate(a) && !values::isDate(b)) {
        const double x = values::toNumber(a);
        const double y = values::toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (values::isDate(a) && values::isDate(b)) {
        const QDateTime x = a.typeId() == QMetaType::QDate ? a.toDate().startOfDay() : a.toDateTime();
        const QDateTime y = b.typeId() == QMetaType::QDate ? b.toDate().startOfDay() : b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(values::toText(a), values::toText(b));
}

class Binary : public Expression::Node
{
public:
    enum class Op { Add, Sub, Mul, Div, IntDiv, Mod, Eq, Ne, Lt, Gt, Le, Ge, And, Or };
    Binary(Op op, NodePtr left, NodePtr right) : m_op(op), m_left(std::move(left)), m_right(std::move(right))
    {
        depth = depthOf({m_left.get(), m_right.get()});
    }

    QVariant eval(const Context& context) const override
    {
        // C++ && and || skip the right side when the left decides, so "x <> 0 and 10 / x > 1"
        // never divides by zero.
        if (m_op == Op::And) {
            return values::toBool(m_left->eval(context)) && values::toBool(m_right->eval(context));
        }
        if (m_op == Op::Or) {
            return values::toBool(m_left->eval(context)) || values::toBool(m_right->eval(context));
        }
        // For every other operator both sides are evaluated, the left one first.
        const QVariant a = m_left->eval(context);
        const QVariant b = m_right->eval(context);
        const bool integral = values::isInteger(a) && values::isInteger(b);
        switch (m_op) {
        case Op::Add:
            // Two numbers add; a date plus a number adds whole days, with 2.9 counted as 2 by
            // toInteger; anything else concatenates as text, so 'Total: ' + 5 gives "Total: 5" and
            // a null plus 'x' gives "x".
            if (values::isNumber(a) && values::isNumber(b)) {
                return numeric(a.toDouble() + b.toDouble(), integral);
            }
            if (a.typeId() == QMetaType::QDate && values::isNumber(b)) {
                return a.toDate().addDays(toInteger(b));
            }
            return values::toText(a) + values::toText(b);
        case Op::Sub:
            // Date minus date is a day count, positive when the left date is later: a date minus
            // the date ten days before it gives 10.
            if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
                return qlonglong(b.toDate().daysTo(a.toDate()));
            }
            if (a.typeId() == QMetaType::QDate && values::isNumber(b)) {
                const qlonglong days = toInteger(b);
                // Negating the smallest qlonglong has no result, so that day count is refused.
                if (days == std::numeric_limits<qlonglong>::min()) {
                    outOfIntegerRange(b);
                }
                return a.toDate().addDays(-days);
            }
            // All other subtraction is numeric; text operands are parsed by toNumber and may
            // throw.
            return numeric(values::toNumber(a) - values::toNumber(b), integral);
        case Op::Mul:
            return numeric(values::toNumber(a) * values::toNumber(b), integral);
        // Always a double, even for two integers: 7 / 2 gives 3.5 and 6 / 2 gives 3.0. The zero
        // check is on the converted divisor, so a null or "0" divisor also throws.
        case Op::Div: {
            const double divisor = values::toNumber(b);
            if (divisor == 0) {
                throw ReportError(u"divisão por zero"_s);
            }
            return values::toNumber(a) / divisor;
        }
        case Op::IntDiv:
        case Op::Mod: {
            // The divisor is converted and checked before the dividend. Both are cut to whole
            // numbers first, so 7.9 div 2 is 7 div 2, which is 3.
            const qlonglong divisor = toInteger(b);
            if (divisor == 0) {
                throw ReportError(u"divisão por zero"_s);
            }
            const qlonglong dividend = toInteger(a);
            if (divisor == -1) {
                // The smallest integer divided by -1 has no 64-bit result (the processor traps).
                if (m_op == Op::Mod) {
                    // Every integer mod -1 is 0, so that result is given without dividing.
                    return qlonglong(0);
                }
                if (dividend == std::numeric_limits<qlonglong>::min()) {
                    throw ReportError(u"o resultado de %1 div -1 está fora da faixa dos números inteiros"_s.arg(dividend));
                }
                return -dividend;
            }
            // C++ division cuts towards zero and the remainder takes the dividend's sign: -7 div 2
            // is -3 and -7 mod 2 is -1.
            return m_op == Op::IntDiv ? dividend / divisor : dividend % divisor;
        }
        // Comparisons yield a bool QVariant.
        case Op::Eq:
            return compareValues(a, b) == 0;
        case Op::Ne:
            return compareValues(a, b) != 0;
        case Op::Lt:
            return compareValues(a, b) < 0;
        case Op::Gt:
            return compareValues(a, b) > 0;
        case Op::Le:
            return compareValues(a, b) <= 0;
        case Op::Ge:
            return compareValues(a, b) >= 0;
        // And and Or returned before the switch, and every other Op has its case, so this is not
        // reached.
        default:
            return {};
        }
    }

private:
    Op m_op;
    NodePtr m_left;
    NodePtr m_right;
};

// m_not selects "not" (through toBool) or unary minus (through toNumber).
class Unary : public Expression::Node
{
public:
    Unary(bool isNot, NodePtr operand) : m_not(isNot), m_operand(std::move(operand))
    {
        depth = depthOf({m_operand.get()});
    }
    QVariant eval(const Context& context) const override
    {
        const QVariant value = m_operand->eval(context);
        if (m_not) {
            return !values::toBool(value);
        }
        // Minus keeps an integer operand integral: -5 stays a qlonglong, while the text "3,5"
        // becomes the double -3.5.
        return numeric(-values::toNumber(value), values::isInteger(value));
    }

private:
    bool m_not;
    NodePtr m_operand;
};

// Arguments reach the implementation unevaluated, so each function decides which to evaluate and
// in what order; IIF evaluates only the branch it picks.
class Call : public Expression::Node
{
public:
    using Impl = std::function<QVariant(const std::vector<NodePtr>&, const Context&)>;
    Call(QString name, Impl impl, std::vector<NodePtr> arguments)
        : m_name(std::move(name)), m_impl(std::move(impl)), m_arguments(std::move(arguments))
    {
        // One more than the deepest argument; a call with no arguments keeps depth 1.
        for (const NodePtr& argument : m_arguments) {
            depth = std::max(depth, argument->depth + 1);
        }
    }
    QVariant eval(const Context& context) const override
    {
        // A ReportError passes through unchanged; any other std::exception, such as one thrown by
        // a user function, becomes a ReportError naming the function.
        try {
            return m_impl(m_arguments, context);
        } catch (const ReportError&) {
            throw;
        } catch (const std::exception& error) {
            throw ReportError(u"a função %1 falhou: %2"_s.arg(m_name, QString::fromUtf8(error.what())));
        }
    }

private:
    QString m_name;
    Impl m_impl;
    std::vector<NodePtr> m_arguments;
};

// Evaluates every argument eagerly, left to right, into a list for functions that need all values.
QVariantList evalAll(const std::vector<NodePtr>& arguments, const Context& context)
{
    QVariantList result;
    result.reserve(qsizetype(arguments.size()));
    for (const NodePtr& argument : arguments) {
        result.append(argument->eval(context));
    }
    return result;
}

// The name is compared with the upper-cased call name, so it must be written in capitals. The
// argument counts are inclusive and checked at parse time, so the implementations index a[]
// without checking.
struct BuiltinFunction
{
    const char* name;
    int minArguments;
    int maxArguments;
    Call::Impl impl;
};

// A QDate is taken at the start of its day; any other value is passed to QVariant::toDateTime.
QDateTime asDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().startOfDay();
    }
    return value.toDateTime();
}

// A function-local static, built once on first use; parseCall searches it in order.
const std::vector<BuiltinFunction>& builtinFunctions()
{
    static const std::vector<BuiltinFunction> functions = {
        {"IIF", 3, 3,
         [](const std::vector<NodePtr>& a, const Context& c) {
             // Only the chosen branch is evaluated, so the other may hold something that would
             // throw.
             return values::toBool(a[0]->eval(c)) ? a[1]->eval(c) : a[2]->eval(c);
         }},
        {"FORMATFLOAT", 2, 2,
         [](const std::vector<NodePtr>& a, const Context& c) {
             // The pattern is the first argument and the number the second.
             return QVariant(text::formatFloat(values::toText(a[0]->eval(c)), values::toNumber(a[1]->eval(c))));
         }},
        {"FORMATDATETIME", 2, 2,
         [](const std::vector<NodePtr>& a, const Context& c) {
             return QVariant(text::formatDateTime(values::toText(a[0]->eval(c)), asDateTime(a[1]->eval(c))));
         }},
        {"UPPERCASE", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) { return QVariant(values::toText(a[0]->eval(c)).toUpper()); }},
        {"LOWERCASE", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) { return QVariant(values::toText(a[0]->eval(c)).toLower()); }},
        {"TRIM", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) { return QVariant(values::toText(a[0]->eval(c)).trimmed()); }},
        {"LENGTH", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) { return QVariant(qlonglong(values::toText(a[0]->eval(c)).size())); }},
        {"COPY", 3, 3,
         [](const std::vector<NodePtr>& a, const Context& c) {
             const QVariantList v = evalAll(a, c);
             // The start is 1-based and raised to at least 1, so COPY('ABCDEF', 2, 3) takes mid(1,
             // 3), "BCD", and a start of 0 or below reads from the first character. A negative
             // count takes the rest of the text, as QString::mid does.
             const qsizetype start = std::max<qsizetype>(1, toInteger(v[1]));
             return QVariant(values::toText(v[0]).mid(start - 1, toInteger(v[2])));
         }},
        {"INTTOSTR", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) {
             // The number is cut towards zero first: INTTOSTR(3.7) gives "3".
             return QVariant(QString::number(toInteger(a[0]->eval(c))));
         }},
        {"FLOATTOSTR", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) { return QVariant(values::toText(values::toNumber(a[0]->eval(c)))); }},
        {"DATETOSTR", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) {
             return QVariant(text::formatDateTime(u"dd/mm/yyyy"_s, asDateTime(a[0]->eval(c))));
         }},
        {"ROUND", 1, 2,
         [](const std::vector<NodePtr>& a, const Context& c) {
             // Rounded on the decimal digits, as the pt-BR formatting rounds (2.675 -> 2.68).
             const QVariantList v = evalAll(a, c);
             // The place count is cut by int() and held to 0..10, so 2.9 places is 2 and 15 is 10.
             // NaN has no place count and is reported as out of range before any conversion.
             int places = 0;
             if (v.size() > 1) {
                 const double wanted = values::toNumber(v[1]);
                 if (std::isnan(wanted)) {
                     outOfIntegerRange(v[1]);
                 }
                 places = int(std::clamp(wanted, 0.0, 10.0));
             }
             // Two places give the pattern "0.00". The formatted text uses a comma as decimal
             // point, so it is changed back to a dot and parsed; the result is a double even with
             // no places.
             const QString pattern = places ? u"0."_s + QString(places, u'0') : u"0"_s;
             return QVariant(text::formatFloat(pattern, values::toNumber(v[0])).replace(u',', u'.').toDouble());
         }},
        {"ABS", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) {
             const QVariant v = a[0]->eval(c);
             // An integer argument stays an integer after ABS.
             return numeric(std::abs(values::toNumber(v)), values::isInteger(v));
         }},
        {"INT", 1, 1,
         [](const std::vector<NodePtr>& a, const Context& c) {
             // Cuts towards zero: INT(-2.5) is -2; values outside the 64-bit range throw.
             return QVariant(toInteger(a[0]->eval(c)));
         }},
    };
    return functions;
}

// ---------------------------------------------------------------------------------------------
// tokenizer and parser

enum class Tok { End, Number, String, Quoted, Ident, Op };

// position is the index in the text where the token starts; error messages show it plus one.
struct Token
{
    Tok kind = Tok::End;
    QString text;
    qsizetype position = 0;
};

class Parser
{
public:
    // Reads the first token at once, so m_token always holds the current, not yet consumed token.
    // The text is held by reference and must outlive the parser.
    Parser(const QString& text, Expression::Scope& scope) : m_text(text), m_scope(scope) { advance(); }

    // After one whole or-expression any token left over is an error, so "1 2" fails at "2".
    NodePtr parseAll()
    {
        NodePtr node = parseOr();
        if (m_token.kind != Tok::End) {
            fail(u"\"%1\" inesperado"_s.arg(m_token.text));
        }
        return node;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        // The position shown is that of the current token, 1-based.
        throw ReportError(what + u" (posição %1)"_s.arg(m_token.position + 1));
    }

    static bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
    // '#' may follow the first character, which makes PAGE# and LINE# single identifiers.
    static bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#'; }

    // Skips spaces, then reads one token. At the end it leaves an End token positioned at the
    // text's length, so "missing" errors point just past the last character.
    void advance()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace()) {
            ++m_pos;
        }
        m_token = Token{Tok::End, QString(), m_pos};
        if (m_pos >= m_text.size()) {
            return;
        }
        const QChar c = m_text[m_pos];
        // Digits and dots are taken greedily, so "1.2.3" is one token that parsePrimary rejects. A
        // sign is never part of a number: "-3" is unary minus applied to 3, and ".5" starts with
        // the "." operator.
        if (c.isDigit()) {
            qsizetype end = m_pos;
            while (end < m_text.size() && (m_text[end].isDigit() || m_text[end] == u'.')) {
                ++end;
            }
            m_token = Token{Tok::Number, m_text.mid(m_pos, end - m_pos), m_pos};
            m_pos = end;
            return;
        }
        // Single quotes make a string literal; double quotes make a Quoted token, accepted only as
        // a field name after ".". A doubled quote inside stands for one: 'it''s' gives it's.
        if (c == u'\'' || c == u'"') {
            QString value;
            qsizetype at = m_pos + 1;
            for (;;) {
                if (at >= m_text.size()) {
                    // The error points at the opening quote, not at the end of the text.
                    m_token.position = m_pos;
                    fail(u"texto sem aspas de fechamento"_s);
                }
                if (m_text[at] == c) {
                    if (at + 1 < m_text.size() && m_text[at + 1] == c) {
                        value += c;
                        at += 2;
                        continue;
                    }
                    break;
                }
                value += m_text[at++];
            }
            m_token = Token{c == u'\'' ? Tok::String : Tok::Quoted, value, m_pos};
            // Continues after the closing quote.
            m_pos = at + 1;
            return;
        }
        if (isIdentStart(c)) {
            qsizetype end = m_pos;
            while (end < m_text.size() && isIdentChar(m_text[end])) {
                ++end;
            }
            m_token = Token{Tok::Ident, m_text.mid(m_pos, end - m_pos), m_pos};
            m_pos = end;
            return;
        }
        // The two-character operators are tried first so that "<=" is not read as "<" followed by
        // "=".
        static const QString twoChar[] = {u"<>"_s, u"<="_s, u">="_s};
        for (const QString& op : twoChar) {
            if (QStringView(m_text).mid(m_pos).startsWith(op)) {
                m_token = Token{Tok::Op, op, m_pos};
                m_pos += 2;
                return;
            }
        }
        // "." separates a data set from its field, and "<" and ">" also bracket a <Set.Field>
        // reference.
        if (QStringLiteral("+-*/(),.=<>").contains(c)) {
            m_token = Token{Tok::Op, QString(c), m_pos};
            ++m_pos;
            return;
        }
        fail(u"caractere \"%1\" inesperado"_s.arg(c));
    }

    bool isOp(const char* op) const { return m_token.kind == Tok::Op && m_token.text == QLatin1StringView(op); }
    // Keywords are ordinary identifiers compared without case, so "AND", "And" and "and" all work.
    bool isKeyword(const char* word) const
    {
        return m_token.kind == Tok::Ident && m_token.text.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
    }
    // Tells a missing token at the end of the text apart from a wrong token in its place.
    void expectOp(const char* op)
    {
        if (!isOp(op)) {
            fail(m_token.kind == Tok::End ? u"falta \"%1\""_s.arg(QLatin1StringView(op))
                                          : u"esperado \"%1\" em vez de \"%2\""_s.arg(QLatin1StringView(op), m_token.text));
        }
        advance();
    }

    // Counts the levels of brackets, calls, "not" and "-" the parser is inside of.
    class Nesting
    {
    public:
        // Raises the count on construction and throws past kMaxNesting; the destructor lowers it
        // again, also while an exception unwinds.
        explicit Nesting(Parser& parser) : m_parser(parser)
        {
            if (++m_parser.m_nesting > kMaxNesting) {
                m_parser.fail(u"expressão aninhada demais (mais de %1 níveis)"_s.arg(kMaxNesting));
            }
        }
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    // Applied to each new operator node, so a long flat chain is capped even with no brackets: n
    // additions give depth n + 1, so 500 of them reach 501 and fail.
    NodePtr checked(NodePtr node) const
    {
        if (node->depth > kMaxDepth) {
            fail(u"expressão longa demais (mais de %1 operações encadeadas)"_s.arg(kMaxDepth));
        }
        return node;
    }

    // Lowest precedence, left-associative. Brackets and function arguments re-enter here, so the
    // guard counts each of them.
    NodePtr parseOr()
    {
        const Nesting nesting(*this);
        NodePtr left = parseAnd();
        while (isKeyword("or")) {
            advance();
            left = checked(std::make_unique<Binary>(Binary::Op::Or, std::move(left), parseAnd()));
        }
        return left;
    }

    // Binds tighter than "or": "a or b and c" is a or (b and c).
    NodePtr parseAnd()
    {
        NodePtr left = parseNot();
        while (isKeyword("and")) {
            advance();
            left = checked(std::make_unique<Binary>(Binary::Op::And, std::move(left), parseNot()));
        }
        return left;
    }

    // Sits above the comparisons, so "not a = b" is not (a = b); the recursion allows "not not x".
    NodePtr parseNot()
    {
        if (isKeyword("not")) {
            const Nesting nesting(*this);
            advance();
            return checked(std::make_unique<Unary>(true, parseNot()));
        }
        return parseCompare();
    }

    // At most one comparison, not chained: in "1 < 2 < 3" the second "<" is left over and parseAll
    // or the closing bracket reports it. The table order does not matter, as "<=" already arrives
    // as one token.
    NodePtr parseCompare()
    {
        NodePtr left = parseSum();
        static const std::pair<const char*, Binary::Op> ops[] = {
            {"=", Binary::Op::Eq}, {"<>", Binary::Op::Ne}, {"<", Binary::Op::Lt},
            {">", Binary::Op::Gt}, {"<=", Binary::Op::Le}, {">=", Binary::Op::Ge},
        };
        for (const auto& [text, op] : ops) {
            if (isOp(text)) {
                advance();
                return checked(std::make_unique<Binary>(op, std::move(left), parseSum()));
            }
        }
        return left;
    }

    // Left-associative: "10 - 3 - 2" is (10 - 3) - 2, which is 5.
    NodePtr parseSum()
    {
        NodePtr left = parseProduct();
        while (isOp("+") || isOp("-")) {
            const auto op = isOp("+") ? Binary::Op::Add : Binary::Op::Sub;
            advance();
            left = checked(std::make_unique<Binary>(op, std::move(left), parseProduct()));
        }
        return left;
    }

    // The keywords div and mod share the level of "*" and "/".
    NodePtr parseProduct()
    {
        NodePtr left = parseUnary();
        for (;;) {
            Binary::Op op;
            if (isOp("*")) {
                op = Binary::Op::Mul;
            } else if (isOp("/")) {
                op = Binary::Op::Div;
            } else if (isKeyword("div")) {
                op = Binary::Op::IntDiv;
            } else if (isKeyword("mod")) {
                op = Binary::Op::Mod;
            } else {
                return left;
            }
            advance();
            left = checked(std::make_unique<Binary>(op, std::move(left), parseUnary()));
        }
    }

    // Unary minus binds tighter than products: "-2 * 3" is (-2) * 3. There is no unary plus.
    NodePtr parseUnary()
    {
        if (isOp("-")) {
            const Nesting nesting(*this);
            advance();
            return checked(std::make_unique<Unary>(false, parseUnary()));
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        // A token with a dot becomes a double literal, otherwise a qlonglong; digits beyond the
        // qlonglong range fail toLongLong and are reported.
        if (m_token.kind == Tok::Number) {
            const QString text = m_token.text;
            advance();
            bool ok = false;
            if (text.contains(u'.')) {
                const double value = text.toDouble(&ok);
                if (!ok) {
                    fail(u"número \"%1\" inválido"_s.arg(text));
                }
                return std::make_unique<Literal>(value);
            }
            const qlonglong value = text.toLongLong(&ok);
            if (!ok) {
                fail(u"número \"%1\" inválido"_s.arg(text));
            }
            return std::make_unique<Literal>(value);
        }
        if (m_token.kind == Tok::String) {
            const QString value = m_token.text;
            advance();
            return std::make_unique<Literal>(value);
        }
        // No node is made for brackets, so they count towards nesting but add no depth.
        if (isOp("(")) {
            advance();
            NodePtr inner = parseOr();
            expectOp(")");
            return inner;
        }
        // The "<Set.Field>" form: the reference is parsed as usual and must be followed by ">".
        if (isOp("<")) {
            advance();
            NodePtr reference = parseReference();
            expectOp(">");
            return reference;
        }
        if (m_token.kind == Tok::Ident) {
            return parseReference();
        }
        if (m_token.kind == Tok::End) {
            fail(u"expressão incompleta"_s);
        }
        fail(u"\"%1\" inesperado"_s.arg(m_token.text));
    }

    // Resolution order is a call, then Set.Field, then a Scope variable, then the built-in names,
    // then an error; a variable named PAGE therefore hides the page number.
    NodePtr parseReference()
    {
        if (m_token.kind != Tok::Ident) {
            fail(u"esperado um nome"_s);
        }
        const QString name = m_token.text;
        advance();
        if (isOp("(")) {
            return parseCall(name);
        }
        if (isOp(".")) {
            advance();
            if (m_token.kind != Tok::Quoted && m_token.kind != Tok::Ident) {
                fail(u"esperado o nome do campo depois de \"%1.\""_s.arg(name));
            }
            const QString fieldName = m_token.text;
            advance();
            return std::make_unique<FieldRef>(m_scope.field(name, fieldName));
        }
        if (const auto value = m_scope.variable(name)) {
            return std::make_unique<Literal>(*value);
        }
        const QString upper = name.toUpper();
        if (upper == u"PAGE" || upper == u"PAGE#") {
            return std::make_unique<Builtin>([](const Context& c) { return QVariant(qlonglong(c.page())); });
        }
        if (upper == u"TOTALPAGES" || upper == u"TOTALPAGES#") {
            // Evaluates to the fixed marker text from totalPagesMarker, not to a number.
            return std::make_unique<Literal>(Expression::totalPagesMarker());
        }
        if (upper == u"LINE" || upper == u"LINE#") {
            return std::make_unique<Builtin>([](const Context& c) { return QVariant(qlonglong(c.line())); });
        }
        if (upper == u"DATE") {
            return std::make_unique<Builtin>([](const Context&) { return QVariant(QDate::currentDate()); });
        }
        if (upper == u"TIME") {
            return std::make_unique<Builtin>([](const Context&) { return QVariant(QTime::currentTime()); });
        }
        if (upper == u"NOW") {
            return std::make_unique<Builtin>([](const Context&) { return QVariant(QDateTime::currentDateTime()); });
        }
        if (upper == u"TRUE" || upper == u"FALSE") {
            return std::make_unique<Literal>(upper == u"TRUE");
        }
        // A data set name used alone gets its own message rather than "unknown variable".
        if (m_scope.isDataSet(name)) {
            fail(u"falta o campo depois do conjunto de dados \"%1\""_s.arg(name));
        }
        fail(u"variável \"%1\" desconhecida"_s.arg(name));
    }

    // Aggregate names are checked before "(" is consumed, since parseAggregate reads its own
    // arguments. Built-ins are searched before user functions, so a user function with a
    // built-in's name is never reached. The argument count is checked only after every argument is
    // parsed.
    NodePtr parseCall(const QString& name)
    {
        const QString upper = name.toUpper();
        static const std::pair<const char*, AggregateKind> aggregates[] = {
            {"SUM", AggregateKind::Sum}, {"COUNT", AggregateKind::Count}, {"AVG", AggregateKind::Avg},
            {"MIN", AggregateKind::Min}, {"MAX", AggregateKind::Max},
        };
        for (const auto& [aggregateName, kind] : aggregates) {
            if (upper == QLatin1StringView(aggregateName)) {
                return parseAggregate(name, kind);
            }
        }
        // parseReference only comes here when the current token is "(".
        advance();   // "("
        std::vector<NodePtr> arguments;
        if (!isOp(")")) {
            arguments.push_back(parseOr());
            while (isOp(",")) {
                advance();
                arguments.push_back(parseOr());
            }
        }
        expectOp(")");
        const int count = int(arguments.size());
        auto checkCount = [&](int min, int max) {
            if (count < min || count > max) {
                // For a range the message reads, for example, "1 a 2" for ROUND.
                fail(u"a função %1 recebe %2 argumento(s), não %3"_s.arg(name, min == max ? QString::number(min) : u"%1 a %2"_s.arg(min).arg(max)).arg(count));
            }
        };
        for (const BuiltinFunction& builtin : builtinFunctions()) {
            if (upper == QLatin1StringView(builtin.name)) {
                checkCount(builtin.minArguments, builtin.maxArguments);
                return checked(std::make_unique<Call>(name, builtin.impl, std::move(arguments)));
            }
        }
        const UserFunction* function = m_scope.function(name);
        if (!function) {
            fail(u"função \"%1\" desconhecida"_s.arg(name));
        }
        checkCount(function->minArguments, function->maxArguments);
        // The call function is copied into the lambda, so the node does not depend on the
        // UserFunction the Scope returned.
        auto call = function->call;
        return checked(std::make_unique<Call>(
            name, [call](const std::vector<NodePtr>& a, const Context& c) { return call(evalAll(a, c)); }, std::move(arguments)));
    }

    // COUNT takes only an optional band name. The other aggregates take an expression, compiled
    // into its own Expression with its source text, then an optional band name and an optional
    // third argument that is parsed and dropped.
    NodePtr parseAggregate(const QString& name, AggregateKind kind)
    {
        advance();   // "("
        std::shared_ptr<const Expression> argument;
        QString band;
        if (kind == AggregateKind::Count) {
            if (m_token.kind == Tok::Ident) {
                band = m_token.text;
                advance();
            }
        } else {
            // The source text runs from the argument's first token to the token after it, trimmed:
            // for SUM(Items.Price, Detail) it is "Items.Price".
            const qsizetype start = m_token.position;
            NodePtr node = parseOr();
            argument = std::make_shared<const Expression>(
                Expression::fromNode(std::move(node), m_text.mid(start, m_token.position - start).trimmed()));
            if (isOp(",")) {
                advance();
                if (m_token.kind != Tok::Ident) {
                    fail(u"esperado o nome da banda em %1"_s.arg(name));
                }
                band = m_token.text;
                advance();
                if (isOp(",")) {
                    advance();
                    parseOr();   // the options of other engines' aggregates are accepted and ignored
                }
            }
        }
        expectOp(")");
        // The Scope registers the aggregate and returns the slot the Aggregate node reads from the
        // context.
        return std::make_unique<Aggregate>(m_scope.aggregate(kind, std::move(argument), band));
    }

    const QString& m_text;
    Expression::Scope& m_scope;
    // Index of the first character not yet read, just past the current token.
    qsizetype m_pos = 0;
    Token m_token;
    int m_nesting = 0;
};

} // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// The parser throws on any error, so no partly compiled expression is returned; the source text is
// kept beside the tree.
Expression Expression::compile(const QString& text, Scope& scope)
{
    Parser parser(text, scope);
    Expression result;
    result.m_root = parser.parseAll();
    result.m_text = text;
    return result;
}

// Wraps a subtree the parser has already built, as parseAggregate does for aggregate arguments.
Expression Expression::fromNode(std::unique_ptr<Node> root, const QString& text)
{
    Expression result;
    result.m_root = std::move(root);
    result.m_text = text;
    return result;
}

// A default-constructed or moved-from expression has no root and yields an invalid QVariant.
QVariant Expression::evaluate(const Context& context) const
{
    return m_root ? m_root->eval(context) : QVariant();
}

// Non-null only when the root is a FieldRef; since brackets make no node, "(Set.Field)" and
// "<Set.Field>" count too.
db::Field* Expression::singleField() const
{
    return m_root ? m_root->asField() : nullptr;
}

// The same string on every call, so TOTALPAGES literals can be found by comparing against it.
QString Expression::totalPagesMarker()
{
    return u"\u0001TotalPages\u0001"_s;
}

} // namespace report
