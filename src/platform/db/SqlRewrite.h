#pragma once

#include "platform/db/FieldType.h"
#include "platform/db/SqlText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace db {

// What both sessions use to rewrite the programs' statements into their engine's SQL.
namespace sqlrewrite {

using Token = SqlText::Token;
using TokenKind = SqlText::TokenKind;

// A word or a quoted identifier; its name without the quotes.
bool isIdentifier(const Token& t);
QString identifierName(const Token& t);
// Whether the text equals one of the words.
bool isOneOf(const QString& upper, std::initializer_list<const char*> words);
// A name in double quotes, inner quotes doubled.
QString quoted(const QString& name);
// The SQL type both engines declare alike: SMALLINT, INTEGER, BIGINT, DATE, TIME, TIMESTAMP,
// BOOLEAN, BLOB; empty for text, memo, floating-point and money, which each engine spells its own
// way, and for Unknown.
QString commonSqlType(FieldType type);

// A statement cut into tokens for rewriting. The significant tokens (not blanks nor comments) are
// numbered 0..count()-1; tok(k) outside that range is an empty blank. piece(k) is the text that
// stands for token k in text(), which joins every token's piece (blanks and comments as they are).
class Rewrite
{
public:
    explicit Rewrite(const QString& sql);

    qsizetype count() const { return qsizetype(m_sig.size()); }
    const Token& tok(qsizetype k) const;
    QString& piece(qsizetype k);
    // Token k + 1 follows token k with nothing between.
    bool adjacent(qsizetype k) const;

    // "<column> IS [NOT] NULL", "<column> = ''" and "<column> <> ''" at k (a column name, maybe
    // qualified, after the start, "(", ",", or WHERE, AND, OR, NOT, ON, WHEN, HAVING, THEN, ELSE,
    // SELECT) become "COALESCE(<column>,'') = ''" / "<> ''", so that a null and a blank text
    // compare alike. Not when an operator or one of the engine's `tighterWords` follows. Answers
    // the last token consumed, or -1 when nothing was rewritten.
    qsizetype applyBlankRule(qsizetype k, std::initializer_list<const char*> tighterWords);

    QString text() const;

private:
    QList<Token> m_tokens;
    QStringList m_pieces;
    std::vector<qsizetype> m_sig;
};

} // namespace sqlrewrite

} // namespace db
