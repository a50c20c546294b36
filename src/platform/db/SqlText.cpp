/*
 * Splits SQL text into tokens whose texts, joined, give back the input exactly.
 * convertNamedParams() uses the tokens to turn each :name into a positional "?" and collects the
 * names in order. bindOrder() then lines the parameter values up with those names through
 * findParam(), which prefers an exact name over a case-insensitive one.
 */
#include "platform/db/SqlText.h"

namespace db {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    // Digits and "$" may continue a word but not start one.
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past a quoted run that starts at 'from' with the quote character; a doubled quote
// inside stays part of the run. An unterminated run ends at the end of the text.
qsizetype endOfQuoted(QStringView sql, qsizetype from, QChar quote)
{
    // For 'O''Brien' the doubled quote is skipped, so the whole literal is one run.
    qsizetype i = from + 1;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql[i] == quote) {
            if (i + 1 < n && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

} // namespace

bool SqlText::Token::isKeyword(QStringView upper) const
{
    // Comparing the sizes first rejects most words before the case-insensitive compare.
    return kind == TokenKind::Word && text.size() == upper.size()
           && QStringView(text).compare(upper, Qt::CaseInsensitive) == 0;
}

QList<SqlText::Token> SqlText::tokenize(QStringView sql)
{
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Every branch passes an end beyond i, so the loop always advances.
    auto push = [&](TokenKind kind, qsizetype end) {
        tokens.append(Token{kind, sql.sliced(i, end - i).toString()});
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            qsizetype j = i + 1;
            while (j < n && sql[j].isSpace()) {
                ++j;
            }
            push(TokenKind::Whitespace, j);
        } else if (c == u'-' && next == u'-') {
            qsizetype j = i + 2;
            // The newline is not part of the comment; it starts the next whitespace token.
            while (j < n && sql[j] != u'\n') {
                ++j;
            }
            push(TokenKind::Comment, j);
        } else if (c == u'/' && next == u'*') {
            // Block comments do not nest. An unterminated one runs to the end of the text.
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            push(TokenKind::Comment, close < 0 ? n : close + 2);
        } else if (c == u'\'') {
            push(TokenKind::String, endOfQuoted(sql, i, c));
        } else if (c == u'"') {
            push(TokenKind::QuotedIdentifier, endOfQuoted(sql, i, c));
        } else if (c == u':' && next == u':') {
            push(TokenKind::Symbol, i + 2);
        } else if (c == u':' && isWordStart(next)) {
            qsizetype j = i + 2;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) {
                ++j;
            }
            push(TokenKind::Parameter, j);
        } else if (isWordStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isWordPart(sql[j])) {
                ++j;
            }
            push(TokenKind::Word, j);
        } else if (c.isDigit()) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.')) {
                ++j;
            }
            // The exponent is taken only when digits follow it: "1e5" is one number, while "1e"
            // gives the number "1" and the word "e". Dots are taken freely, so "1.2.3" is one
            // token.
            if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-')) {
                    ++k;
                }
                if (k < n && sql[k].isDigit()) {
                    j = k;
                    while (j < n && sql[j].isDigit()) {
                        ++j;
                    }
                }
            }
            push(TokenKind::Number, j);
        } else {
            // A two-character operator is matched before its first character alone; any other
            // character becomes a one-character symbol.
            static const QStringView twoCharSymbols[] = {u"<>", u"<=", u">=", u"!=", u"==", u"||", u"<<", u">>"};
            qsizetype end = i + 1;
            if (i + 1 < n) {
                const QStringView pair = sql.sliced(i, 2);
                for (QStringView s : twoCharSymbols) {
                    if (pair == s) {
                        end = i + 2;
                        break;
                    }
                }
            }
            push(TokenKind::Symbol, end);
        }
    }
    return tokens;
}

SqlText::Converted SqlText::convertNamedParams(QStringView sql)
{
    Converted result;
    result.sql.reserve(sql.size());
    // A ":x" inside a string literal or a comment belongs to that token and is left as written. A
    // name used twice is listed twice.
    for (const Token& token : tokenize(sql)) {
        if (token.kind == TokenKind::Parameter) {
            result.sql += u'?';
            result.parameterNames.append(token.parameterName());
        } else {
            result.sql += token.text;
        }
    }
    return result;
}

const QVariant* SqlText::findParam(const Params& params, const QString& name)
{
    // An exact spelling wins over a case-insensitive match.
    const auto exact = params.constFind(name);
    if (exact != params.constEnd()) {
        return &exact.value();
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            return &it.value();
        }
    }
    return nullptr;
}

QVariantList SqlText::bindOrder(const QStringList& names, const Params& params, const QString& sql)
{
    QVariantList values;
    values.reserve(names.size());
    // One value per placeholder, in text order; a repeated name gives its value again, and a
    // missing name throws.
    for (const QString& name : names) {
        const QVariant* value = findParam(params, name);
        if (!value) {
            throw missingParameter(name, sql);
        }
        values.append(*value);
    }
    return values;
}

DbError SqlText::missingParameter(const QString& name, const QString& sql)
{
    return DbError(ErrorKind::Other, QStringLiteral("Parâmetro \"%1\" sem valor na instrução SQL").arg(name), sql);
}

QString SqlText::unquoteIdentifier(QStringView quoted)
{
    // The quotes are stripped only when the text both starts and ends with one; any other text is
    // returned as it is.
    if (quoted.size() >= 2 && quoted.front() == u'"' && quoted.back() == u'"') {
        return quoted.sliced(1, quoted.size() - 2).toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return quoted.toString();
}

} // namespace db
