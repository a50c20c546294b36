#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

namespace db {

// Lexical view of an SQL statement text, shared by both engines.
//
// tokenize() cuts a text into tokens without losing a character: concatenating the texts of the
// tokens gives the input back. It knows string literals '...' (with '' inside), quoted
// identifiers "..." (with "" inside), comments (-- to the end of the line, /* ... */), words,
// numbers, named parameters ":name" and operator symbols.
//
// convertNamedParams() turns the named parameters of a statement into positional "?" marks and
// answers the names in the order of the marks (a name used twice appears twice), so that the
// values are bound by position. bindOrder() then picks the values for those names.
//
// Errors: bindOrder() throws DbError(Other) with a Portuguese message naming the parameter when a
// name has no value. Tokenizing never fails: an unterminated literal, identifier or comment runs
// to the end of the text and the engine reports the syntax error.
//
// Notes:
// - A colon inside a literal, a quoted identifier or a comment is not a parameter, so the firm's
//   table names ":N_VENDAS:FaturaC" (written in double quotes) pass through untouched.
// - "::" is a symbol (a cast on some engines), never the start of a parameter.
// - A parameter name is a letter or "_" followed by letters, digits and "_".
class SqlText
{
public:
    enum class TokenKind {
        Whitespace,
        Comment,
        Word,             // keyword or unquoted identifier
        QuotedIdentifier, // "..." with the quotes
        String,           // '...' with the quotes
        Number,
        Parameter,        // ":name" with the colon
        Symbol,           // operator or punctuation, one or two characters ("<>", "||", "::")
    };

    struct Token
    {
        TokenKind kind = TokenKind::Symbol;
        QString text;

        // Neither whitespace nor a comment.
        bool isSignificant() const { return kind != TokenKind::Whitespace && kind != TokenKind::Comment; }
        // A word equal to the keyword given in upper case ("FROM"), ignoring case.
        bool isKeyword(QStringView upper) const;
        bool isSymbol(QStringView symbol) const { return kind == TokenKind::Symbol && text == symbol; }
        // The parameter's name without the colon; empty for other tokens.
        QString parameterName() const { return kind == TokenKind::Parameter ? text.mid(1) : QString(); }
    };

    struct Converted
    {
        QString sql;                // the text with "?" in place of every ":name"
        QStringList parameterNames; // one name per "?", in order
    };

    static QList<Token> tokenize(QStringView sql);
    static Converted convertNamedParams(QStringView sql);

    // The values for the names, in order. Names match the keys of params without regard to case.
    // Throws DbError when a name has no entry in params (a null QVariant entry is a null value).
    static QVariantList bindOrder(const QStringList& names, const Params& params, const QString& sql = {});
    // The value of one parameter, or nullptr when params has no entry for the name.
    static const QVariant* findParam(const Params& params, const QString& name);
    // The error raised for a parameter without a value (engines that bind by themselves use it).
    static DbError missingParameter(const QString& name, const QString& sql);

    // The quoted identifier's name with the quotes removed and "" undone; other text unchanged.
    static QString unquoteIdentifier(QStringView quoted);
};

} // namespace db
