/*
 * Parses a filter text into a tree of Node values, then either evaluates that tree against one row
 * in memory or writes it out as a SQL condition with bound parameters. tokenize turns the text
 * into a Token list closed by an End token. Parser builds the tree by recursive descent: OR binds
 * loosest, then AND, then NOT, then a single comparison or a bracketed group. Parser also caps how
 * deeply brackets and NOTs nest and how deep the tree grows, so the later recursive walks stay
 * within those bounds. evaluateNode and SqlWriter walk the same tree and share literalType and
 * comparisonType, so both pick the same comparison type and treat blanks and nulls alike.
 */
#include "platform/db/FilterExpr.h"

#include "platform/db/DbError.h"
#include "platform/db/Values.h"

#include <algorithm>
#include <vector>

namespace db {

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

enum class TokenKind { End, Name, Text, Number, Operator, LParen, RParen, And, Or, Not, Is, Null };

// One lexical unit: text holds the name, the unquoted literal or the digits as written; number
// holds the parsed qlonglong or double of a Number token; op is read only for Operator tokens.
struct Token
{
    TokenKind kind = TokenKind::End;
    QString text;
    QVariant number;
    Op op = Op::Eq;
};

// Every parse or write error goes through here, so each one carries ErrorKind::BadFilter and
// quotes the whole filter text along with the reason.
[[noreturn]] void badFilter(const QString& filter, const QString& reason)
{
    throw DbError(ErrorKind::BadFilter, QStringLiteral("Filtro inválido \"%1\": %2.").arg(filter, reason));
}

// Characters that may continue a bare name after its first letter or underscore. The dot lets a
// name such as A.B stay one token. A number followed by one of these characters is rejected.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.');
}

std::vector<Token> tokenize(const QString& text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // A sign starts a number only where a value cannot come before it. In X = -3 the '-' follows
    // an operator and is read as part of -3. In X -3 it follows a name, matches no other branch
    // and raises an unexpected character.
    auto previousIsValue = [&tokens] {
        if (tokens.empty()) {
            return false;
        }
        const TokenKind k = tokens.back().kind;
        return k == TokenKind::Name || k == TokenKind::Text || k == TokenKind::Number || k == TokenKind::RParen
            || k == TokenKind::Null;
    };
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token token;
        // A bracketed name runs to the first ']' with no escape, so a name cannot contain ']'.
        // Surrounding spaces are trimmed, and [ ] is rejected as empty.
        if (c == QLatin1Char('[')) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                badFilter(text, QStringLiteral("falta o ']' do nome de campo"));
            }
            token.kind = TokenKind::Name;
            token.text = text.mid(i + 1, close - i - 1).trimmed();
            if (token.text.isEmpty()) {
                badFilter(text, QStringLiteral("nome de campo vazio"));
            }
            i = close + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString literal;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text.at(i) == c) {
                    if (i + 1 < n && text.at(i + 1) == c) {
                        literal += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                literal += text.at(i);
                ++i;
            }
            if (!closed) {
                badFilter(text, QStringLiteral("texto sem aspas de fechamento"));
            }
            token.kind = TokenKind::Text;
            token.text = literal;
        } else if (c.isDigit()
                   || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < n && text.at(i + 1).isDigit()
                       && !previousIsValue())) {
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isDigit() || text.at(j) == QLatin1Char('.'))) {
                ++j;
            }
            const QString digits = text.mid(i, j - i);
            bool ok = false;
            if (digits.contains(QLatin1Char('.'))) {
                token.number = digits.toDouble(&ok);
            } else {
                token.number = digits.toLongLong(&ok);
            }
            if (!ok || (j < n && isNameChar(text.at(j)))) {
                badFilter(text, QStringLiteral("número mal formado '%1'").arg(text.mid(i, j - i + 1)));
            }
            token.kind = TokenKind::Number;
            token.text = digits;
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(text.at(j))) {
                ++j;
            }
            token.text = text.mid(i, j - i);
            const QString upper = token.text.toUpper();
            if (upper == QLatin1String("AND")) {
                token.kind = TokenKind::And;
            } else if (upper == QLatin1String("OR")) {
                token.kind = TokenKind::Or;
            } else if (upper == QLatin1String("NOT")) {
                token.kind = TokenKind::Not;
            } else if (upper == QLatin1String("IS")) {
                token.kind = TokenKind::Is;
            } else if (upper == QLatin1String("NULL")) {
                token.kind = TokenKind::Null;
            } else {
                token.kind = TokenKind::Name;
            }
            i = j;
        } else if (c == QLatin1Char('(')) {
            token.kind = TokenKind::LParen;
            ++i;
        } else if (c == QLatin1Char(')')) {
            token.kind = TokenKind::RParen;
            ++i;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) {
            const QString two = text.mid(i, 2);
            token.kind = TokenKind::Operator;
            if (two == QLatin1String("<>") || two == QLatin1String("!=")) {
                token.op = Op::Ne;
                i += 2;
            } else if (two == QLatin1String("<=")) {
                token.op = Op::Le;
                i += 2;
            } else if (two == QLatin1String(">=")) {
                token.op = Op::Ge;
                i += 2;
            } else if (c == QLatin1Char('=')) {
                token.op = Op::Eq;
                ++i;
            } else if (c == QLatin1Char('<')) {
                token.op = Op::Lt;
                ++i;
            } else if (c == QLatin1Char('>')) {
                token.op = Op::Gt;
                ++i;
            } else {
                badFilter(text, QStringLiteral("caractere inesperado '%1'").arg(c));
            }
        } else {
            badFilter(text, QStringLiteral("caractere inesperado '%1'").arg(c));
        }
        tokens.push_back(token);
    }
    // The closing End token lets the parser peek without bounds checks, and it means even an empty
    // text yields one token.
    tokens.push_back(Token{});
    return tokens;
}

// One side of a comparison: a field named by name when isField is set, otherwise a literal taken
// from a Text or Number token.
struct Operand
{
    bool isField = false;
    QString name;       // field
    QVariant literal;   // literal: QString, qlonglong or double
};

} // namespace

// One node of the parsed tree. And and Or own left and right, and Not owns only left. Compare and
// IsNull are leaves that use the operands; IsNull uses only a, which the parser has checked is a
// field.
struct FilterExpr::Node
{
    enum class Kind { And, Or, Not, Compare, IsNull };
    Kind kind = Kind::Compare;
    int depth = 1;   // levels from this node down to its deepest leaf
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    Op op = Op::Eq;
    Operand a;
    Operand b;
    bool negated = false;   // IS NOT NULL
    bool prefix = false;    // b is a text literal whose trailing '*' was removed
};

namespace {

using Node = FilterExpr::Node;

// Most brackets and NOTs inside one another, and deepest tree of AND/OR/NOT, a filter may have:
// evaluating, writing and freeing the tree recurse that deep. The firm's filters stay far below.
constexpr int kMaxNesting = 100;
constexpr int kMaxDepth = 500;

// Recursive-descent parser over the token list. Each parse method consumes tokens by advancing
// m_pos and returns an owned subtree. An error throws out of the whole parse, and the unique_ptrs
// free whatever was already built.
class Parser
{
public:
    Parser(const QString& text, std::vector<Token> tokens)
        : m_text(text)
        , m_tokens(std::move(tokens))
    {
    }

    // The whole token list must form one expression: X = 1 Y = 2 stops after the first comparison,
    // and the leftover Y raises unexpected text.
    std::unique_ptr<Node> parse()
    {
        std::unique_ptr<Node> root = parseOr();
        if (peek().kind != TokenKind::End) {
            badFilter(m_text, QStringLiteral("texto inesperado após a expressão"));
        }
        return root;
    }

private:
    const Token& peek() const { return m_tokens[m_pos]; }
    Token take()
    {
        // The last token is End: reading past it keeps answering End.
        return m_pos + 1 < m_tokens.size() ? m_tokens[m_pos++] : m_tokens.back();
    }

    // Counts the brackets and NOTs the parser is inside of.
    class Nesting
    {
    public:
        // Built on entry to each bracket or NOT and destroyed on leaving it, including when an
        // error unwinds, so m_nesting matches the current nesting. The 101st nested level raises.
        explicit Nesting(Parser& parser)
            : m_parser(parser)
        {
            if (++m_parser.m_nesting > kMaxNesting) {
                badFilter(m_parser.m_text, QStringLiteral("parênteses ou NOT aninhados demais (mais de %1 níveis)")
                                               .arg(kMaxNesting));
            }
        }
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    // Builds an And, Or or Not node whose depth is one more than its deeper child. A=1 OR B=2 OR
    // C=3 becomes Or(Or(A,B),C) with depth 3, so each extra condition in a chain adds one level,
    // and a depth of 501 raises.
    std::unique_ptr<Node> joined(Node::Kind kind, std::unique_ptr<Node> left, std::unique_ptr<Node> right) const
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->depth = 1 + std::max(left->depth, right ? right->depth : 0);
        node->left = std::move(left);
        node->right = std::move(right);
        if (node->depth > kMaxDepth) {
            badFilter(m_text, QStringLiteral("condições encadeadas demais (mais de %1)").arg(kMaxDepth));
        }
        return node;
    }

    // Left-associative loop: each OR folds the tree built so far into the left child. OR binds
    // loosest because its operands come from parseAnd.
    std::unique_ptr<Node> parseOr()
    {
        std::unique_ptr<Node> left = parseAnd();
        while (peek().kind == TokenKind::Or) {
            take();
            std::unique_ptr<Node> right = parseAnd();
            left = joined(Node::Kind::Or, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd()
    {
        std::unique_ptr<Node> left = parseNot();
        while (peek().kind == TokenKind::And) {
            take();
            std::unique_ptr<Node> right = parseNot();
            left = joined(Node::Kind::And, std::move(left), std::move(right));
        }
        return left;
    }

    // NOT applies only to the next NOT or predicate, so NOT A=1 AND B=2 reads as (NOT A=1) AND
    // B=2. Repeated NOTs recurse, and each one counts toward the nesting limit.
    std::unique_ptr<Node> parseNot()
    {
        if (peek().kind == TokenKind::Not) {
            const Nesting nesting(*this);
            take();
            return joined(Node::Kind::Not, parseNot(), nullptr);
        }
        return parsePredicate();
    }

    // Brackets produce no node of their own: the inner expression is returned as it is. This is
    // why only And, Or and Not count toward the depth limit.
    std::unique_ptr<Node> parsePredicate()
    {
        if (peek().kind == TokenKind::LParen) {
            const Nesting nesting(*this);
            take();
            std::unique_ptr<Node> inner = parseOr();
            if (take().kind != TokenKind::RParen) {
                badFilter(m_text, QStringLiteral("falta um ')'"));
            }
            return inner;
        }
        auto node = std::make_unique<Node>();
        node->a = parseOperand();
        const Token next = take();
        // X IS NULL and X IS NOT NULL both become IsNull nodes, with negated marking the NOT form.
        if (next.kind == TokenKind::Is) {
            node->kind = Node::Kind::IsNull;
            if (peek().kind == TokenKind::Not) {
                take();
                node->negated = true;
            }
            if (take().kind != TokenKind::Null) {
                badFilter(m_text, QStringLiteral("esperado NULL após IS"));
            }
            requireField(node->a);
            return node;
        }
        if (next.kind != TokenKind::Operator) {
            badFilter(m_text, QStringLiteral("esperado um operador de comparação"));
        }
        // = NULL and <> NULL are accepted as spellings of IS NULL and IS NOT NULL. Any other
        // operator before NULL is rejected.
        if (peek().kind == TokenKind::Null) {
            take();
            if (next.op != Op::Eq && next.op != Op::Ne) {
                badFilter(m_text, QStringLiteral("NULL só pode ser comparado com = ou <>"));
            }
            node->kind = Node::Kind::IsNull;
            node->negated = next.op == Op::Ne;
            requireField(node->a);
            return node;
        }
        node->kind = Node::Kind::Compare;
        node->op = next.op;
        node->b = parseOperand();
        // A literal on the left is moved to the right with the operator mirrored, so 5 < X is
        // stored as X > 5. After this step any field present sits in operand a, and comparisonType
        // and the prefix test rely on that.
        if (!node->a.isField && node->b.isField) {
            std::swap(node->a, node->b);
            node->op = mirrored(node->op);
        }
        // Only a text literal compared by = or <> with a field becomes a prefix match. Nome =
        // 'JO*' stores JO with prefix set, and a lone '*' stores an empty prefix. Numbers never
        // do, and neither does a comparison of two literals.
        if ((node->op == Op::Eq || node->op == Op::Ne) && node->a.isField && !node->b.isField
            && node->b.literal.typeId() == QMetaType::QString
            && node->b.literal.toString().endsWith(QLatin1Char('*'))) {
            node->prefix = true;
            QString prefix = node->b.literal.toString();
            prefix.chop(1);
            node->b.literal = prefix;
        }
        return node;
    }

    // Reads one operand. NULL, operators, keywords and brackets are not operands and raise, with a
    // separate message when the text has already ended.
    Operand parseOperand()
    {
        const Token token = take();
        Operand operand;
        switch (token.kind) {
        case TokenKind::Name:
            operand.isField = true;
            operand.name = token.text;
            return operand;
        case TokenKind::Text:
            operand.literal = token.text;
            return operand;
        case TokenKind::Number:
            operand.literal = token.number;
            return operand;
        case TokenKind::End:
            badFilter(m_text, QStringLiteral("a expressão termina antes do esperado"));
        default:
            badFilter(m_text, QStringLiteral("esperado um campo ou um valor"));
        }
    }

    void requireField(const Operand& operand) const
    {
        if (!operand.isField) {
            badFilter(m_text, QStringLiteral("IS NULL precisa de um campo"));
        }
    }

    // Gives the operator that keeps the meaning when the sides are swapped. = and <> are symmetric
    // and pass through unchanged.
    static Op mirrored(Op op)
    {
        switch (op) {
        case Op::Lt: return Op::Gt;
        case Op::Gt: return Op::Lt;
        case Op::Le: return Op::Ge;
        case Op::Ge: return Op::Le;
        default: return op;
        }
    }

    // Refers to the FilterExpr's own text, which outlives the parser, and is used only in error
    // messages.
    const QString& m_text;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_nesting = 0;
};

// Turns a three-way comparison result (negative, zero or positive) into the answer for op.
bool apply(Op op, int c)
{
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    case Op::Ge: return c >= 0;
    }
    return false;
}

QString sqlOp(Op op)
{
    switch (op) {
    case Op::Eq: return QStringLiteral("=");
    case Op::Ne: return QStringLiteral("<>");
    case Op::Lt: return QStringLiteral("<");
    case Op::Gt: return QStringLiteral(">");
    case Op::Le: return QStringLiteral("<=");
    case Op::Ge: return QStringLiteral(">=");
    }
    return QStringLiteral("=");
}

// Treats both an invalid QVariant and a valid but null one as null.
bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// The type two operands are compared as: the field's, or for two literals text when both are text.
FieldType literalType(const QVariant& literal)
{
    // The tokenizer makes a literal a QString, a qlonglong or a double, and these map to String,
    // LargeInt or Float.
    if (literal.typeId() == QMetaType::QString) {
        return FieldType::String;
    }
    return literal.typeId() == QMetaType::Double ? FieldType::Float : FieldType::LargeInt;
}

// A field's type wins whenever there is a field, taking the left one when both sides are fields.
// For two literals, 'A' < 'B' compares as text, while '5' < 10 or 1 = 1.0 compares as Float.
FieldType comparisonType(const Node& node, FieldType aType, FieldType bType)
{
    if (node.a.isField) {
        return aType;
    }
    if (aType == FieldType::String && bType == FieldType::String) {
        return FieldType::String;
    }
    return FieldType::Float;
}

// Puts a backslash before the LIKE wildcards and before the backslash itself, to match ESCAPE with
// a backslash in the SQL. So 'A_B*' becomes the pattern A\_B%, and its underscore matches only an
// underscore.
QString escapeLike(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) {
            out += QLatin1Char('\\');
        }
        out += c;
    }
    return out;
}

// Visits operands before children and left before right, so names come in the order they appear in
// the text. A name already listed in any case is skipped, which keeps its first spelling.
void collectNames(const Node& node, QStringList& names)
{
    for (const Operand* operand : {&node.a, &node.b}) {
        if (operand->isField && !names.contains(operand->name, Qt::CaseInsensitive)) {
            names << operand->name;
        }
    }
    if (node.left) {
        collectNames(*node.left, names);
    }
    if (node.right) {
        collectNames(*node.right, names);
    }
}

} // namespace

// A blank or whitespace-only text is rejected here, before tokenizing. After a successful parse
// m_root is never null, and fieldNames, evaluate and toSql rely on that.
FilterExpr::FilterExpr(const QString& text)
    : m_text(text)
{
    if (text.trimmed().isEmpty()) {
        badFilter(text, QStringLiteral("o filtro está vazio"));
    }
    Parser parser(m_text, tokenize(m_text));
    m_root = parser.parse();
}

FilterExpr::~FilterExpr() = default;

QStringList FilterExpr::fieldNames() const
{
    QStringList names;
    collectNames(*m_root, names);
    return names;
}

namespace {

struct Side
{
    QVariant value;
    FieldType type = FieldType::Unknown;
};

// A field side takes the row's value and type from the resolver. A literal side keeps its raw
// value, with the type that literalType gives it.
Side sideOf(const Operand& operand, const FilterExpr::ValueOf& valueOf)
{
    if (operand.isField) {
        const FilterExpr::Value v = valueOf(operand.name);
        return Side{v.value, v.type};
    }
    return Side{operand.literal, literalType(operand.literal)};
}

// Evaluates the tree for the row that valueOf reads. And and Or short-circuit, so fields in a
// branch that is not evaluated are never looked up.
bool evaluateNode(const Node& node, const FilterExpr::ValueOf& valueOf)
{
    switch (node.kind) {
    case Node::Kind::And:
        return evaluateNode(*node.left, valueOf) && evaluateNode(*node.right, valueOf);
    case Node::Kind::Or:
        return evaluateNode(*node.left, valueOf) || evaluateNode(*node.right, valueOf);
    case Node::Kind::Not:
        return !evaluateNode(*node.left, valueOf);
    case Node::Kind::IsNull: {
        const FilterExpr::Value v = valueOf(node.a.name);
        bool null = isNullValue(v.value);
        // A text field holding an empty string counts as null, so IS NULL matches both, just as
        // the COALESCE form written by SqlWriter does.
        if (!null && isTextType(v.type)) {
            null = v.value.toString().isEmpty();
        }
        return node.negated ? !null : null;
    }
    case Node::Kind::Compare:
        break;
    }
    const Side a = sideOf(node.a, valueOf);
    const Side b = sideOf(node.b, valueOf);
    const FieldType type = comparisonType(node, a.type, b.type);
    // A field on the left is used unconverted. A literal on the left, and the right side always
    // (even a second field), is converted to the comparison type. A value that cannot be converted
    // makes the comparison false instead of raising.
    const std::optional<QVariant> va = node.a.isField ? std::optional<QVariant>(a.value) : toFieldValue(a.value, type);
    const std::optional<QVariant> vb = toFieldValue(b.value, type);
    if (!va || !vb) {
        return false;
    }
    // Text compares with a null read as an empty string on both sides, matching the COALESCE(...,
    // '') wrapping in SqlWriter.
    if (isTextType(type)) {
        const QString sa = isNullValue(*va) ? QString() : va->toString();
        const QString sb = isNullValue(*vb) ? QString() : vb->toString();
        if (node.prefix) {
            // A blank (or null) text starts with the empty prefix of a lone '*', as LIKE '%'
            // matches it in SQL; a null QString alone would start with nothing.
            const bool starts = sb.isEmpty() || sa.startsWith(sb, Qt::CaseSensitive);
            return node.op == Op::Eq ? starts : !starts;
        }
        return apply(node.op, compareFieldValues(sa, sb, type));
    }
    // A prefix on a non-text field matches nothing here, while toSql and check raise for it.
    if (node.prefix) {
        return false;
    }
    if (!node.b.isField && isNullValue(*vb)) {
        // A blank literal against a non-text field tests for a blank value: DATA = '' .
        if (node.op == Op::Eq) {
            return isNullValue(*va);
        }
        return node.op == Op::Ne ? !isNullValue(*va) : false;
    }
    // Any other null makes every operator false except <>, matching the IS NULL OR and IS NOT NULL
    // AND guards that SqlWriter adds.
    if (isNullValue(*va) || isNullValue(*vb)) {
        return node.op == Op::Ne;
    }
    return apply(node.op, compareFieldValues(*va, *vb, type));
}

// Writes one tree as SQL and appends each literal to params under a fresh name drawn from counter.
// m_text serves only for error messages, and columnOf turns field names into quoted column text
// and a type.
class SqlWriter
{
public:
    SqlWriter(const QString& text, const FilterExpr::ColumnOf& columnOf, Params* params, int* counter)
        : m_text(text)
        , m_columnOf(columnOf)
        , m_params(params)
        , m_counter(counter)
    {
    }

    // Each node's SQL is wrapped in its own parentheses, so the output needs no precedence rules:
    // NOT A = 1 OR B = 2 becomes ((NOT (...)) OR (...)).
    QString write(const Node& node)
    {
        switch (node.kind) {
        case Node::Kind::And:
        case Node::Kind::Or: {
            // Written one after the other so that the parameters are numbered left to right.
            const QString left = write(*node.left);
            const QString right = write(*node.right);
            return QStringLiteral("(%1 %2 %3)")
                .arg(left, node.kind == Node::Kind::And ? QStringLiteral("AND") : QStringLiteral("OR"), right);
        }
        case Node::Kind::Not:
            return QStringLiteral("(NOT %1)").arg(write(*node.left));
        // Mirrors the in-memory rule: a text column is blank when COALESCE gives '', so both null
        // and empty text match. Other types use plain IS NULL.
        case Node::Kind::IsNull: {
            const FilterExpr::Column column = m_columnOf(node.a.name);
            if (isTextType(column.type)) {
                return QStringLiteral("(COALESCE(%1, '') %2 '')").arg(column.sql, node.negated ? QStringLiteral("<>")
                                                                                                 : QStringLiteral("="));
            }
            return QStringLiteral("(%1 IS %2NULL)").arg(column.sql, node.negated ? QStringLiteral("NOT ") : QString());
        }
        case Node::Kind::Compare:
            break;
        }
        FilterExpr::Column a;
        FilterExpr::Column b;
        if (node.a.isField) {
            a = m_columnOf(node.a.name);
        } else {
            a.type = literalType(node.a.literal);
        }
        if (node.b.isField) {
            b = m_columnOf(node.b.name);
        } else {
            b.type = literalType(node.b.literal);
        }
        const FieldType type = comparisonType(node, a.type, b.type);
        // Operand a is a literal only when both sides are literals, since the parser moved any
        // field into a.
        if (!node.a.isField) {
            a.sql = bind(node.a.literal, type);
        }
        if (!node.b.isField) {
            QVariant literal = node.b.literal;
            if (node.prefix) {
                if (!isTextType(type)) {
                    badFilter(m_text, QStringLiteral("'*' só pode ser usado com campos de texto"));
                }
                b.sql = bindRaw(escapeLike(literal.toString()) + QLatin1Char('%'));
                return QStringLiteral("(COALESCE(%1, '') %2 %3 ESCAPE '\\')")
                    .arg(a.sql, node.op == Op::Eq ? QStringLiteral("LIKE") : QStringLiteral("NOT LIKE"), b.sql);
            }
            // A blank text literal against a non-text field becomes a null test, and an ordering
            // comparison against it becomes the always-false (1 = 0), echoing the blank-literal
            // branch of evaluateNode.
            if (!isTextType(type) && node.a.isField && literal.typeId() == QMetaType::QString
                && literal.toString().trimmed().isEmpty()) {
                if (node.op == Op::Eq || node.op == Op::Ne) {
                    return QStringLiteral("(%1 IS %2NULL)").arg(a.sql, node.op == Op::Ne ? QStringLiteral("NOT ")
                                                                                          : QString());
                }
                return QStringLiteral("(1 = 0)");
            }
            b.sql = bind(literal, type);
        }
        // Text comparisons wrap only field sides in COALESCE. Bound literals are never null,
        // because bind turns them into '' at worst.
        if (isTextType(type)) {
            const QString left = node.a.isField ? QStringLiteral("COALESCE(%1, '')").arg(a.sql) : a.sql;
            const QString right = node.b.isField ? QStringLiteral("COALESCE(%1, '')").arg(b.sql) : b.sql;
            return QStringLiteral("(%1 %2 %3)").arg(left, sqlOp(node.op), right);
        }
        // Each field side is guarded so the result is never NULL. X <> 5 becomes (X IS NULL OR X
        // <> :f1), and X = 5 becomes (X IS NOT NULL AND X = :f1). Two literals need no guard.
        QStringList nullable;
        if (node.a.isField) {
            nullable << a.sql;
        }
        if (node.b.isField) {
            nullable << b.sql;
        }
        const QString comparison = QStringLiteral("%1 %2 %3").arg(a.sql, sqlOp(node.op), b.sql);
        if (nullable.isEmpty()) {
            return QStringLiteral("(%1)").arg(comparison);
        }
        QStringList parts;
        if (node.op == Op::Ne) {
            for (const QString& column : nullable) {
                parts << QStringLiteral("%1 IS NULL").arg(column);
            }
            parts << comparison;
            return QStringLiteral("(%1)").arg(parts.join(QStringLiteral(" OR ")));
        }
        for (const QString& column : nullable) {
            parts << QStringLiteral("%1 IS NOT NULL").arg(column);
        }
        parts << comparison;
        return QStringLiteral("(%1)").arg(parts.join(QStringLiteral(" AND ")));
    }

private:
    // Converts the literal to the comparison type before binding. A result that is unreadable or
    // null binds '' for text and raises BadFilter for other types, so a literal the column type
    // cannot take is reported while writing.
    QString bind(const QVariant& literal, FieldType type)
    {
        const std::optional<QVariant> value = toFieldValue(literal, type);
        if (!value || isNullValue(*value)) {
            if (isTextType(type)) {
                return bindRaw(QString(""));
            }
            badFilter(m_text, QStringLiteral("o valor '%1' não serve para um campo %2")
                                  .arg(literal.toString(), fieldTypeName(type)));
        }
        if (isTextType(type)) {
            // A null QString would be bound as NULL; an empty literal means ''.
            const QString text = value->toString();
            return bindRaw(text.isNull() ? QString("") : text);
        }
        return bindRaw(*value);
    }

    QString bindRaw(const QVariant& value)
    {
        // The counter is advanced before it is used, so a counter of 0 names the first parameter
        // f1, and the counter ends on the last number handed out.
        const QString name = QStringLiteral("f%1").arg(++*m_counter);
        m_params->insert(name, value);
        return QLatin1Char(':') + name;
    }

    const QString& m_text;
    const FilterExpr::ColumnOf& m_columnOf;
    Params* m_params;
    int* m_counter;
};

} // namespace

bool FilterExpr::evaluate(const ValueOf& valueOf) const
{
    return evaluateNode(*m_root, valueOf);
}

// Writes into copies of params and counter and copies them back only after the whole tree is
// written. An error therefore leaves the caller's params and counter as they were.
QString FilterExpr::toSql(const ColumnOf& columnOf, Params& params, int& counter) const
{
    Params added = params;
    int next = counter;
    SqlWriter writer(m_text, columnOf, &added, &next);
    const QString sql = writer.write(*m_root);
    params = added;
    counter = next;
    return sql;
}

// Runs toSql with a placeholder column text and throws the parameters away, so it raises what
// toSql would raise for these types: unknown names from typeOf, unreadable literals and prefixes
// on non-text fields.
void FilterExpr::check(const TypeOf& typeOf) const
{
    Params params;
    int counter = 0;
    toSql([&typeOf](const QString& name) { return Column{QStringLiteral("x"), typeOf(name)}; }, params, counter);
}

// Only single quotes are doubled, since tokenize reads a literal opened with ' up to the next lone
// '.
QString filterLiteral(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace db
