#pragma once

#include "platform/db/Connection.h"
#include "platform/db/FieldType.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {

// A filter text as the firm's programs wrote them, parsed once into an expression that runs in
// memory (evaluate) or becomes SQL with bound parameters (toSql); both give the same answer.
//
// Accepted: comparisons = <> != < > <= >= between a field and a literal (or two fields), IS NULL,
// IS NOT NULL, "= NULL" / "<> NULL", AND / OR / NOT in any case, parentheses. Field names are bare
// (INATIVO) or in brackets ([Inativo Represent]) and are matched without regard to case by the
// resolver. Literals are 'text' (a doubled quote inside stands for one; "text" is read too) and
// numbers (12, -3, 1.5). A text literal ending in '*' compared with = or <> is a prefix match:
// Nome = 'JO*' keeps the names that start with "JO"; a lone '*' keeps every row, blank and null
// texts included (the empty prefix).
//
// Blank semantics, as the firm's engine had them:
// - A text field that is null reads as '' in every comparison (INATIVO<>'S' keeps the rows whose
//   INATIVO is null) and IS NULL is true for a null or an empty text.
// - For other types a null makes every comparison false, except <> which is true.
// - Literals are converted to the type of the field they are compared with ('0001' against an
//   integer column is 1; '31/12/2020' against a date column is that date).
//
// Errors: the constructor raises DbError(BadFilter) for a malformed text, and for one nested
// deeper than 100 brackets or NOTs or chaining more than 500 conditions; check() and toSql()
// raise DbError(UnknownField) for a name the resolver does not know and DbError(BadFilter) for a
// literal that cannot be read as its field's type (or a prefix match on a non-text field).
// evaluate() never raises: an unreadable literal compares as false.
//
// Notes:
// - The SQL of a prefix match uses LIKE with an escape character; SQLite's LIKE ignores the case of
//   ASCII letters unless the connection runs "PRAGMA case_sensitive_like = ON".
// - Every comparison in the SQL is written so that it is never NULL: NOT works there as it does
//   in memory.
class FilterExpr
{
public:
    struct Value
    {
        QVariant value;
        FieldType type = FieldType::Unknown;
    };
    struct Column
    {
        QString sql;   // the column as it appears in the statement, already quoted
        FieldType type = FieldType::Unknown;
    };
    // Resolvers; both raise DbError(UnknownField) for names they do not know.
    using ValueOf = std::function<Value(const QString& fieldName)>;
    using ColumnOf = std::function<Column(const QString& fieldName)>;
    using TypeOf = std::function<FieldType(const QString& fieldName)>;

    explicit FilterExpr(const QString& text);
    ~FilterExpr();
    FilterExpr(const FilterExpr&) = delete;
    FilterExpr& operator=(const FilterExpr&) = delete;

    const QString& text() const { return m_text; }
    // Field names as written in the text, each once.
    QStringList fieldNames() const;

    // Raises the errors toSql() would raise, without producing anything.
    void check(const TypeOf& typeOf) const;
    bool evaluate(const ValueOf& valueOf) const;
    // SQL for a WHERE clause; parameters are named f<counter+1>, f<counter+2>... (":f1" in the
    // text, "f1" in params) and counter is advanced past the last one used.
    QString toSql(const ColumnOf& columnOf, Params& params, int& counter) const;

    struct Node;

private:
    QString m_text;
    std::unique_ptr<Node> m_root;
};

// A text value written as a literal of a filter text: in single quotes, each inner quote doubled
// ("D'ANGELO" gives 'D''ANGELO'), so that a typed value can never end the literal early.
QString filterLiteral(const QString& value);

} // namespace db
