/*
 * Tests FbScript, which cuts a Firebird script into statements and runs them on a connection.
 * split returns Statement records holding the sql text, the line it starts on and an error text.
 * The splitting tests check that a terminator inside quotes, quoted names or comments does not
 * cut, that SET TERM changes the terminator, and that client commands are dropped while SET
 * GENERATOR and SET STATISTICS are kept. The run tests use an FbTestDatabase: run reports each
 * index to a progress callback and each failure to an error callback, keeps going after a failure,
 * and returns how many failed. fromFile reads a Windows-1252 file and throws a NotFound DbError
 * when the file is missing.
 */
#include "FbTestDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/FbScript.h"
#include "platform/text/Encoding.h"

#include <QFile>

#include <gtest/gtest.h>

using db::FbScript;

namespace {

// Keeps only the sql text of each statement, dropping lines and errors, so a case can be compared
// with a plain string list.
QStringList sqlOf(const QString& script)
{
    QStringList out;
    for (const auto& st : FbScript::split(script)) {
        out << st.sql;
    }
    return out;
}

TEST(FbScriptSplit, CutsStatementsAsTheScriptComponentDid)
{
    struct Case
    {
        const char* what;
        const char* script;
        QStringList expected;
    };
    // Leading comments and trailing line comments are dropped, but a block comment inside a
    // statement stays in its text. A script holding only comments gives no statement. Inside a SET
    // TERM block the ';' of the trigger body does not cut, and the SET TERM lines are not
    // statements themselves. The terminator may be two characters, and lowercase "set term" is
    // accepted. COMMIT, ROLLBACK, CONNECT, CREATE DATABASE, SET NAMES, SET SQL DIALECT, SET
    // AUTODDL and SHOW are dropped.
    const Case cases[] = {
        {"plain", "CREATE TABLE A (X INTEGER);\nINSERT INTO A VALUES (1);", {"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)"}},
        {"last without terminator", "DELETE FROM A;\nDELETE FROM B", {"DELETE FROM A", "DELETE FROM B"}},
        {"blank statements", " ;; \n ; DELETE FROM A;;", {"DELETE FROM A"}},
        {"terminator in text", "INSERT INTO A VALUES ('a;b', 'it''s; ok');", {"INSERT INTO A VALUES ('a;b', 'it''s; ok')"}},
        {"terminator in identifier", "CREATE TABLE \"T;1\" (X INTEGER);", {"CREATE TABLE \"T;1\" (X INTEGER)"}},
        {"comments", "-- first; line\n/* block; \n comment */ DELETE FROM A /* in; */ WHERE X = 1; -- tail;\n",
         {"DELETE FROM A /* in; */ WHERE X = 1"}},
        {"comment only", "/* nothing; here */ -- at all;\n", {}},
        {"set term",
         "SET TERM ^ ;\nCREATE TRIGGER T FOR A BEFORE INSERT AS\nBEGIN\n  NEW.X = 1;\nEND^\nSET TERM ; ^\nDELETE FROM A;",
         {"CREATE TRIGGER T FOR A BEFORE INSERT AS\nBEGIN\n  NEW.X = 1;\nEND", "DELETE FROM A"}},
        {"two-character terminator", "set term !! ;\nEXECUTE BLOCK AS BEGIN END!!\nSET TERM ; !!\nDELETE FROM A;",
         {"EXECUTE BLOCK AS BEGIN END", "DELETE FROM A"}},
        {"client commands",
         "SET SQL DIALECT 3;\nSET NAMES WIN1252;\nCONNECT 'x.fdb' USER 'SYSDBA' PASSWORD 'p';\n"
         "CREATE DATABASE 'x.fdb';\nSET AUTODDL ON;\nCOMMIT WORK;\nCOMMIT;\nROLLBACK;\nSET GENERATOR G TO 5;\n"
         "SET STATISTICS INDEX I;\nSHOW TABLES;\nCREATE TABLE A (X INTEGER);",
         {"SET GENERATOR G TO 5", "SET STATISTICS INDEX I", "CREATE TABLE A (X INTEGER)"}},
    };
    for (const Case& c : cases) {
        // Adds the case label to any failure message, so the failing case can be told apart.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sqlOf(QString::fromUtf8(c.script)), c.expected);
    }
}

TEST(FbScriptSplit, CountsStatementsAndTheirLines)
{
    FbScript script(QStringLiteral("-- header\n\nCREATE TABLE A (X INTEGER);\n/* note\n */\nSET TERM ^ ;\n"
                                   "CREATE PROCEDURE P AS\nBEGIN\nEND^\nSET TERM ; ^\nCOMMIT;\n"));
    ASSERT_EQ(script.statementCount(), 2);
    EXPECT_EQ(script.statements().at(0).line, 3);
    EXPECT_EQ(script.statements().at(1).line, 7);
    script.clear();
    EXPECT_EQ(script.statementCount(), 0);
}

TEST(FbScriptRun, AppliesEveryStatementAndReportsTheFailingOne)
{
    testsupport::FbTestDatabase database;
    auto conn = database.connect();

    // Six statements survive: CREATE TABLE, CREATE GENERATOR, the duplicate CREATE TABLE at index
    // 2, the trigger and two INSERTs. SET SQL DIALECT, SET TERM and COMMIT WORK are dropped. The
    // ';' inside the column's line comment and the one inside the quoted city name do not cut.
    const QString text = QStringLiteral(
        "/* Quintor: base de dados */\n"
        "SET SQL DIALECT 3;\n"
        "CREATE TABLE CAD_CIDADE (\n"
        "  CODIGO INTEGER NOT NULL PRIMARY KEY, -- preenchido pelo gerador; nunca pelo programa\n"
        "  NOME VARCHAR(40) NOT NULL\n"
        ");\n"
        "CREATE GENERATOR GEN_CAD_CIDADE;\n"
        "CREATE TABLE CAD_CIDADE (X INTEGER);\n"   // fails: the table exists
        "SET TERM ^ ;\n"
        "CREATE TRIGGER CAD_CIDADE_BI FOR CAD_CIDADE ACTIVE BEFORE INSERT POSITION 0 AS\n"
        "BEGIN\n"
        "  /* a key given by the program is kept */\n"
        "  IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(GEN_CAD_CIDADE, 1);\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT WORK;\n"
        "INSERT INTO CAD_CIDADE (NOME) VALUES ('São José; dos Campos');\n"
        "INSERT INTO CAD_CIDADE (NOME) VALUES ('Araçatuba');\n");

    // Script files are Windows-1252.
    testsupport::TempDir dir;
    const QString path = dir.file(QStringLiteral("DBTOLM.sql"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The accented names must decode back from Windows-1252 for the row comparisons further
        // down to match.
        file.write(text::toWindows1252(text));
    }
    const FbScript script = FbScript::fromFile(path);
    ASSERT_EQ(script.statementCount(), 6);

    QList<int> progress;
    QList<std::pair<int, QString>> errors;
    // The progress callback gets the index and the total of 6. The error callback gets the index
    // and the engine's message.
    const int failures = script.run(
        *conn, [&](int i, int count) { progress << i; EXPECT_EQ(count, 6); },
        [&](int i, const QString& message) { errors.append({i, message}); });

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(progress, (QList<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).first, 2);
    EXPECT_TRUE(errors.at(0).second.contains(QStringLiteral("CAD_CIDADE"))) << errors.at(0).second.toStdString();

    // Keys 1 and 2 show the trigger filled CODIGO from the generator even though statement 2
    // failed before it.
    auto rs = conn->select(QStringLiteral("SELECT CODIGO, NOME FROM CAD_CIDADE ORDER BY CODIGO"));
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0).toInt(), 1);
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("São José; dos Campos"));
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0).toInt(), 2);
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Araçatuba"));
    EXPECT_FALSE(rs->next());

    // Each statement committed on its own: another connection sees the rows and the trigger.
    auto other = database.connect();
    other->execute(QStringLiteral("INSERT INTO CAD_CIDADE (NOME) VALUES (:pNome)"), {{"pNome", "Bauru"}});
    // Bauru takes key 3, and a step of 0 reads the generator without advancing it, as the repeated
    // 3 shows. The explicit key 100 leaves the generator alone, because the trigger only fills a
    // null key.
    EXPECT_EQ(other->nextGeneratorValue(QStringLiteral("GEN_CAD_CIDADE"), 0), QVariant(qlonglong(3)));
    other->execute(QStringLiteral("INSERT INTO CAD_CIDADE (CODIGO, NOME) VALUES (100, 'Marília')"));
    EXPECT_EQ(other->nextGeneratorValue(QStringLiteral("GEN_CAD_CIDADE"), 0), QVariant(qlonglong(3)));
}

// A "/*" never closed swallowed the rest of the script as a comment: the statements after it were
// dropped without a word. An unclosed quote ran the rest as one broken statement.
TEST(FbScriptSplit, UnclosedCommentOrQuoteIsReportedNotDropped)
{
    struct Case
    {
        const char* what;
        const char* script;
        QStringList sql;
        int errorLine;
        const char* error;
    };
    const Case cases[] = {
        {"comment between statements", "DELETE FROM A;\n/* to do;\nDELETE FROM B;\nDELETE FROM C;\n",
         {"DELETE FROM A", "/* to do;\nDELETE FROM B;\nDELETE FROM C;"}, 2, "comentário /* sem */ de fechamento na linha 2"},
        {"comment inside a statement", "DELETE FROM A;\nDELETE FROM B\n  WHERE X = 1 /* note;\nDELETE FROM C;",
         {"DELETE FROM A", "DELETE FROM B\n  WHERE X = 1 /* note;\nDELETE FROM C;"}, 2, "na linha 3"},
        {"text", "INSERT INTO A VALUES ('x;\nDELETE FROM B;", {"INSERT INTO A VALUES ('x;\nDELETE FROM B;"}, 1,
         "texto sem aspas de fechamento na linha 1"},
        {"identifier", "DELETE FROM A;\nCREATE TABLE \"T (X INTEGER);", {"DELETE FROM A", "CREATE TABLE \"T (X INTEGER);"}, 2,
         "nome entre aspas sem aspas de fechamento na linha 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<FbScript::Statement> statements = FbScript::split(QString::fromUtf8(c.script));
        EXPECT_EQ(sqlOf(QString::fromUtf8(c.script)), c.sql);
        ASSERT_FALSE(statements.isEmpty());
        // Only the last statement carries an error. Every earlier statement must have an empty
        // error.
        for (qsizetype i = 0; i + 1 < statements.size(); ++i) {
            EXPECT_TRUE(statements.at(i).error.isEmpty());
        }
        EXPECT_EQ(statements.last().line, c.errorLine);
        EXPECT_TRUE(statements.last().error.contains(QString::fromUtf8(c.error))) << statements.last().error.toStdString();
        EXPECT_TRUE(statements.last().error.contains(QStringLiteral("o restante do script não foi executado")));
    }
}

TEST(FbScriptRun, UnclosedCommentIsAFailureOfTheRun)
{
    testsupport::FbTestDatabase database;
    auto conn = database.connect();
    const FbScript script(QStringLiteral("CREATE TABLE A (X INTEGER);\n/* fim\nCREATE TABLE B (X INTEGER);\n"));
    ASSERT_EQ(script.statementCount(), 2);
    QList<std::pair<int, QString>> errors;
    QList<int> progress;
    const int failures = script.run(
        *conn, [&](int i, int) { progress << i; }, [&](int i, const QString& message) { errors.append({i, message}); });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(progress, (QList<int>{0, 1}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).first, 1);
    EXPECT_TRUE(errors.at(0).second.startsWith(QStringLiteral("comentário /* sem */ de fechamento na linha 2")))
        << errors.at(0).second.toStdString();
    EXPECT_TRUE(conn->tableExists(QStringLiteral("A")));
    EXPECT_FALSE(conn->tableExists(QStringLiteral("B")));
}

TEST(FbScriptRun, UnreadableFileIsNotFound)
{
    testsupport::TempDir dir;
    try {
        // FAIL is reached only if fromFile returns without throwing.
        FbScript::fromFile(dir.file(QStringLiteral("NAO_EXISTE.sql")));
        FAIL() << "expected an error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotFound);
    }
}

} // namespace
