/*
 * Cuts a Firebird SQL script into statements and runs them one by one on an FbConnection.
 * setText() keeps the text and calls split(), which walks it one character at a time. Comments and
 * quoted runs are stepped over whole, so a terminator inside them is never seen. Each finished
 * chunk is classified through bareText(): SET TERM changes the terminator, isql client commands
 * are dropped, and anything else becomes a Statement with its start line. run() walks that stored
 * list in order and treats a Statement carrying a split error like an engine failure.
 */
#include "platform/db/FbScript.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QRegularExpression>

namespace db {

namespace {

// The statement without its comments, blanks folded, in upper case: what classification reads.
QString bareText(const QString& sql)
{
    QString bare;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // A line comment runs up to its newline, which the next iteration keeps; the comment
        // becomes one blank so the words on either side stay apart.
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) {
                ++i;
            }
            bare += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // A block comment with no closing mark swallows the rest of the text.
            i = end < 0 ? n : end + 2;
            bare += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            bare += sql.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        bare += c;
        ++i;
    }
    // simplified() trims and folds each run of whitespace into one space, so "SET   TERM\n^"
    // reaches the patterns as "SET TERM ^".
    return bare.simplified();
}

const QRegularExpression& setTermPattern()
{
    // The pattern is anchored at both ends and built once, on first use. It sees a statement after
    // the old terminator was cut off: "SET TERM ; ^" split on "^" arrives as "SET TERM ;" and
    // captures ";".
    static const QRegularExpression pattern(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

FbScript::FbScript(const QString& text)
{
    setText(text);
}

FbScript FbScript::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("Não foi possível ler o arquivo de script %1").arg(path));
    }
    // The whole file is decoded as Windows-1252 before splitting.
    return FbScript(text::fromWindows1252(file.readAll()));
}

void FbScript::setText(const QString& text)
{
    m_text = text;
    // The list is rebuilt on every change of text, so text() and statements() always describe the
    // same script.
    m_statements = split(text);
}

bool FbScript::isClientCommand(const QString& statement)
{
    // The pattern is matched against bareText(), so leading comments or extra blanks do not hide a
    // command. Most alternatives end in \b, so "COMMIT WORK" or "SHOW TABLES" also match.
    // ROLLBACK, QUIT and EXIT need $, so "ROLLBACK TO SAVEPOINT X" stays SQL.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:SET\\s+(?:TERM|SQL\\s+DIALECT|NAMES|AUTODDL|AUTO|ECHO|BAIL|LIST|COUNT|HEADING|PLAN|"
                       "PLANONLY|STATS|WARNINGS|WNG|BLOB|BLOBDISPLAY|WIDTH|TIME|ROWCOUNT|SQLDA_DISPLAY|"
                       "TRANSACTION)\\b|COMMIT\\b|ROLLBACK(?:\\s+WORK)?$|CONNECT\\b|CREATE\\s+(?:DATABASE|SCHEMA)\\b|"
                       "DROP\\s+DATABASE\\b|INPUT\\b|OUTPUT\\b|SHOW\\b|QUIT$|EXIT$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(bareText(statement)).hasMatch();
}

QList<FbScript::Statement> FbScript::split(const QString& text)
{
    QList<Statement> statements;
    // The terminator holds for the rest of the script until the next SET TERM.
    QString terminator = QStringLiteral(";");
    QString current;
    int currentLine = 0;
    int line = 1;

    // A chunk holding only comments is dropped. SET TERM is applied and not stored, so
    // statementCount() counts only statements meant for the engine.
    auto finish = [&] {
        const QString sql = current.trimmed();
        current.clear();
        const QString bare = bareText(sql);
        if (bare.isEmpty()) {
            return;
        }
        if (const auto m = setTermPattern().match(bare); m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        if (!isClientCommand(sql)) {
            statements.append({sql, currentLine, {}});
        }
    };
    // A comment or a quote left open swallows the rest of the script: what was read so far is
    // kept, and the rest becomes one statement that is reported instead of run.
    auto unclosed = [&](qsizetype at, const QString& what) {
        // If nothing significant was gathered yet, the unclosed piece itself starts the statement,
        // on the current line.
        const int startLine = current.isEmpty() ? line : currentLine;
        const QString rest = (current + text.mid(at)).trimmed();
        current.clear();
        statements.append({rest, startLine,
                           QStringLiteral("%1 na linha %2; o restante do script não foi executado").arg(what).arg(line)});
    };
    // Text outside the statement's first significant character is not kept.
    auto append = [&](const QString& piece, bool significant) {
        if (current.isEmpty() && !significant) {
            return;
        }
        if (current.isEmpty()) {
            currentLine = line;
        }
        current += piece;
    };

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
            // The newline is left for the main loop, so it is counted exactly once.
            qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            append(text.mid(i, end - i), false);
            i = end;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) {
                unclosed(i, QStringLiteral("comentário /* sem */ de fechamento"));
                return statements;
            }
            const QString comment = text.mid(i, end + 2 - i);
            append(comment, false);
            // Newlines inside a block comment still advance the line count, even when the comment
            // itself is skipped.
            line += int(comment.count(QLatin1Char('\n')));
            i = end + 2;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (text.at(j) == c) {
                    if (j + 1 < n && text.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // When j reaches n, the closing quote was never found.
            if (j >= n) {
                unclosed(i, c == QLatin1Char('\'') ? QStringLiteral("texto sem aspas de fechamento")
                                                   : QStringLiteral("nome entre aspas sem aspas de fechamento"));
                return statements;
            }
            const QString quoted = text.mid(i, j + 1 - i);
            append(quoted, true);
            line += int(quoted.count(QLatin1Char('\n')));
            i = j + 1;
            continue;
        }
        // This test comes after the comment and quote tests, so a terminator inside them never
        // ends a statement. A terminator of several characters is compared whole.
        if (QStringView(text).mid(i).startsWith(terminator)) {
            // finish() may change the terminator (SET TERM): step over the one that ended it.
            i += terminator.size();
            finish();
            continue;
        }
        // The line is advanced before the next character is read, so a statement starting on the
        // next line gets the new number.
        if (c == QLatin1Char('\n')) {
            ++line;
        }
        append(QString(c), !c.isSpace());
        ++i;
    }
    // Text after the last terminator, such as a final "SELECT 1" with no ";", still becomes a
    // statement.
    finish();
    return statements;
}

int FbScript::run(FbConnection& connection, const Progress& progress, const ErrorHandler& onError) const
{
    int failures = 0;
    const int count = statementCount();
    for (int i = 0; i < count; ++i) {
        try {
            const Statement& statement = m_statements.at(i);
            // Throwing here sends a statement that cannot run through the same catch as an engine
            // failure, with its SQL attached.
            if (!statement.error.isEmpty()) {
                throw DbError(ErrorKind::Other, statement.error, statement.sql);
            }
            connection.executeImmediate(statement.sql);
        } catch (const DbError& e) {
            ++failures;
            if (onError) {
                onError(i, e.message());
            }
        }
        // The index passed is that of the statement just handled, so the last call passes count -
        // 1.
        if (progress) {
            progress(i, count);
        }
    }
    return failures;
}

} // namespace db
