/*
 * Holds helpers shared by the statement rewriters, plus Rewrite. Rewrite keeps the token list and
 * a parallel list of text pieces, one per token. m_sig maps the numbering of significant tokens to
 * raw indices. Edits change pieces, never tokens, so tok() still shows the original statement
 * while text() joins the edited pieces with blanks and comments untouched. applyBlankRule() uses
 * this to wrap a column in COALESCE and blank out the tokens it replaced.
 */
#include "platform/db/SqlRewrite.h"

namespace db::sqlrewrite {

bool isIdentifier(const Token& t)
{
    return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedIdentifier;
}

QString identifierName(const Token& t)
{
    return t.kind == TokenKind::QuotedIdentifier ? SqlText::unquoteIdentifier(t.text) : t.text;
}

bool isOneOf(const QString& upper, std::initializer_list<const char*> words)
{
    for (const char* w : words) {
        // The comparison is case-sensitive; callers upper-case words before calling.
        if (upper == QLatin1StringView(w)) {
            return true;
        }
    }
    return false;
}

QString quoted(const QString& name)
{
    // For example, a"b becomes "a""b".
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString commonSqlType(FieldType type)
{
    switch (type) {
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::LargeInt: return QStringLiteral("BIGINT");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::DateTime: return QStringLiteral("TIMESTAMP");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Blob: return QStringLiteral("BLOB");
    default: return QString();
    }
}

Rewrite::Rewrite(const QString& sql) : m_tokens(SqlText::tokenize(sql))
{
    // m_pieces has one entry per raw token. m_sig lists the raw index of each significant token.
    m_pieces.reserve(m_tokens.size());
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
        m_pieces.append(m_tokens[i].text);
        if (m_tokens[i].isSignificant()) {
            m_sig.push_back(i);
        }
    }
}

const Token& Rewrite::tok(qsizetype k) const
{
    // Lookups past either end, such as tok(end + 3) near the last token, hit this empty blank, so
    // keyword and symbol tests fail without bounds checks.
    static const Token none{TokenKind::Whitespace, QString()};
    return k >= 0 && k < count() ? m_tokens[m_sig[std::size_t(k)]] : none;
}

QString& Rewrite::piece(qsizetype k)
{
    // There is no range check here; k must be a valid significant index.
    return m_pieces[m_sig[std::size_t(k)]];
}

bool Rewrite::adjacent(qsizetype k) const
{
    return k + 1 < count() && m_sig[std::size_t(k + 1)] == m_sig[std::size_t(k)] + 1;
}

qsizetype Rewrite::applyBlankRule(qsizetype k, std::initializer_list<const char*> tighterWords)
{
    // At k == 0, the start of the statement, the preceding-token check is skipped.
    if (k > 0) {
        const Token& p = tok(k - 1);
        const bool allowed = p.isSymbol(u"(") || p.isSymbol(u",")
                             || (p.kind == TokenKind::Word
                                 && isOneOf(p.text.toUpper(), {"WHERE", "AND", "OR", "NOT", "ON", "WHEN", "HAVING",
                                                               "THEN", "ELSE", "SELECT"}));
        if (!allowed) {
            return -1;
        }
    }
    // A tighter-binding token after the match means the comparison belongs to a larger expression,
    // as in "Nome = '' || x".
    auto bindsTighter = [&](const Token& t) {
        if (t.kind == TokenKind::Symbol) {
            return isOneOf(t.text, {"||", "+", "-", "*", "/", "%", "<", ">", "<=", ">=", "=", "==", "<>", "!=", "&",
                                    "|", "<<", ">>"});
        }
        return t.kind == TokenKind::Word && isOneOf(t.text.toUpper(), tighterWords);
    };
    qsizetype end = k;
    // For a qualified name such as A.B.Col, k stays on A and end moves to Col.
    while (tok(end + 1).isSymbol(u".") && isIdentifier(tok(end + 2))) {
        end += 2;
    }
    bool blank = false;
    qsizetype last = -1;
    const Token& a = tok(end + 1);
    const Token& b = tok(end + 2);
    const Token& c = tok(end + 3);
    if (a.isKeyword(u"IS") && b.isKeyword(u"NULL")) {
        blank = true;
        last = end + 2;
    } else if (a.isKeyword(u"IS") && b.isKeyword(u"NOT") && c.isKeyword(u"NULL")) {
        last = end + 3;
    } else if ((a.isSymbol(u"=") || a.isSymbol(u"==")) && b.kind == TokenKind::String && b.text == u"''") {
        blank = true;
        last = end + 2;
    } else if ((a.isSymbol(u"<>") || a.isSymbol(u"!=")) && b.kind == TokenKind::String && b.text == u"''") {
        last = end + 2;
    }
    if (last < 0 || bindsTighter(tok(last + 1))) {
        return -1;
    }
    // For "where Nome is null and x" with k on Nome, Nome becomes "COALESCE(Nome,'')" and IS
    // becomes "= ''". The pieces after IS through NULL are cleared, giving "where
    // COALESCE(Nome,'') = '' and x".
    piece(k).prepend(QStringLiteral("COALESCE("));
    piece(end).append(QStringLiteral(",'')"));
    piece(end + 1) = blank ? QStringLiteral("= ''") : QStringLiteral("<> ''");
    // Raw blanks and comments inside the matched span are cleared too, so no stray text is left
    // between the rewritten pieces.
    for (qsizetype raw = m_sig[std::size_t(end + 1)] + 1; raw <= m_sig[std::size_t(last)]; ++raw) {
        m_pieces[raw].clear();
    }
    return last;
}

QString Rewrite::text() const
{
    return m_pieces.join(QString());
}

} // namespace db::sqlrewrite
