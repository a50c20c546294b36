#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace db {

class FbConnection;

// A Firebird SQL script (the creation and upgrade scripts delivered beside Quintor), cut into
// statements and run one by one.
//
// Splitting: a statement ends with the terminator, ";" at first. "SET TERM <new> <old>" changes
// it (for trigger and procedure bodies: "SET TERM ^ ;" ... "SET TERM ; ^"). A terminator inside
// '...' text, a "..." identifier, a "--" comment or a "/* */" comment does not end a statement.
// Blank statements (only blanks and comments) are dropped; comments before a statement are cut
// off, comments inside it are kept. Text after the last terminator counts as a last statement.
// A "/*" without its "*/", or a quote without its closing quote, would swallow the rest of the
// script: the statements before it are kept, and the rest becomes one last statement carrying an
// error (Statement::error) that run() reports as a failure instead of running it.
//
// Commands of the isql client that are not SQL are skipped, since every statement here runs in a
// transaction of its own on a connection that is already open: SET TERM (applied by the
// splitter), SET SQL DIALECT, SET NAMES, SET AUTODDL and isql's other display settings (ECHO,
// BAIL, LIST, COUNT, HEADING, PLAN, PLANONLY, STATS, WARNINGS, BLOB, WIDTH, TIME, ROWCOUNT,
// SQLDA_DISPLAY), SET TRANSACTION, COMMIT, ROLLBACK (without TO SAVEPOINT), CONNECT, CREATE
// DATABASE / SCHEMA, DROP DATABASE, INPUT, OUTPUT, SHOW, QUIT, EXIT. They are not counted.
//
// Running: each statement goes through FbConnection::executeImmediate() and commits on its own.
// A failing statement is reported (index, engine message) and the run goes on with the next one;
// progress is reported after every statement, failed or not.
//
// Notes:
// - Script files are Windows-1252 text.
// - statementCount() is what a progress bar's maximum needs; indexes run from 0.
class FbScript
{
public:
    struct Statement
    {
        QString sql;
        int line = 0;    // 1-based line of the script where the statement starts
        QString error;   // why the statement cannot run (an unclosed comment or quote); empty when it can
    };

    using Progress = std::function<void(int index, int count)>;
    using ErrorHandler = std::function<void(int index, const QString& message)>;

    FbScript() = default;
    explicit FbScript(const QString& text);

    // Reads a Windows-1252 script file; throws DbError(NotFound) when it cannot be read.
    static FbScript fromFile(const QString& path);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void clear() { setText(QString()); }

    int statementCount() const { return int(m_statements.size()); }
    const QList<Statement>& statements() const { return m_statements; }

    // Runs every statement; answers how many failed.
    int run(FbConnection& connection, const Progress& progress = {}, const ErrorHandler& onError = {}) const;

    // The statements of a script text, client commands left out.
    static QList<Statement> split(const QString& text);
    // True for the isql commands listed above (SET TERM included).
    static bool isClientCommand(const QString& statement);

private:
    QString m_text;
    QList<Statement> m_statements;
};

} // namespace db
