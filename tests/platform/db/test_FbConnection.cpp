/*
 * Exercises FbConnection against scratch Firebird databases made by FbTestDatabase. Each
 * FbConnectionTest starts from a fresh database holding CAD_CLIENTE and one open connection, then
 * checks named parameters, reported column types, the mapping of engine errors to ErrorKind with
 * Portuguese messages, auto-commit, counted transactions, row locks between two connections,
 * generators, system-table lookups, identifier quoting and the statement cache. The shared helpers
 * are errorKindOf and scalar: errorKindOf turns a thrown DbError into its kind and optionally its
 * text, and scalar reads the first column of the first row. FbConnectionSetup cases need no
 * fixture and cover connecting and creating database files. FbServerTest repeats some checks
 * against a server and skips itself when testsupport::fbServer() is empty, and it shares the
 * data-error list with the local fixture through expectDataErrorsInPortuguese.
 */
#include "FbTestDatabase.h"
#include "LogCapture.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"

#include <QDir>
#include <QFile>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using db::ColumnInfo;
using db::DbError;
using db::ErrorKind;
using db::FbConnection;
using db::FieldType;
using testsupport::FbTestDatabase;

namespace {

// Runs action and answers the kind of the DbError it throws, or nullopt when it returns normally.
// Any other exception type is not caught, so it escapes and fails the calling test. message is
// written only when a DbError is caught, so after a nullopt it still holds whatever the caller put
// there.
std::optional<ErrorKind> errorKindOf(const std::function<void()>& action, QString* message = nullptr)
{
    try {
        action();
    } catch (const DbError& e) {
        if (message) {
            *message = e.message();
        }
        return e.kind();
    }
    return std::nullopt;
}

// Answers column 0 of the first row, or an invalid QVariant when the query yields no row at all.
// COUNT(*) always yields one row, so for counts the answer is a number, 0 included.
QVariant scalar(db::Connection& c, const QString& sql, const db::Params& params = {})
{
    auto rs = c.select(sql, params);
    return rs->next() ? rs->value(0) : QVariant();
}

// Values the engine refuses for their length or range, and the other data errors of its
// calculations: said in Portuguese, naming the column and its table where the value was given
// for one; the engine's English text goes to the log. The error's kind and code stay the
// engine's (Other, SQLCODE), and nothing is written.
void expectDataErrorsInPortuguese(FbConnection& conn)
{
    // The columns supply one of each limit the cases run into: VARCHAR(10) and CHAR(2) for length,
    // SMALLINT for integer range, and NUMERIC(9,2) and NUMERIC(18,4) for scaled amounts.
    conn.execute(QStringLiteral("CREATE TABLE CAD_PRODUTO (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), "
                                "UNIDADE CHAR(2), QTDE SMALLINT, PRECO NUMERIC(9,2), SALDO NUMERIC(18,4))"));
    // This single row is read back after every case has failed. It must still hold these values,
    // which shows that no refused statement left a write behind.
    conn.execute(QStringLiteral("INSERT INTO CAD_PRODUTO (CODIGO, NOME, UNIDADE, QTDE, PRECO, SALDO) "
                                "VALUES (1, 'Prego', 'UN', 5, 1.25, 10)"));
    const QString tooLong = QStringLiteral("Parafuso sextavado");   // 18 letters
    // One refused statement. what labels the trace and params are bound by name. message must
    // equal the error's text exactly, while logged only has to appear somewhere in the captured
    // log, compared without regard to case.
    struct Case
    {
        const char* what;
        const char* sql;
        db::Params params;
        const char* message;
        const char* logged;   // part of the engine's text
    };
    // The first six cases name a column, which is found from the column list or the SET clause
    // even when the names are in lower case, carry an alias, or are quoted. The rest have no
    // target column, so their text is generic. Worked limits: 40000 is above SMALLINT's 32767.
    // 30000000.5 needs 8 digits before the point, while NUMERIC(9,2) leaves 7. 1e16 at scale 4 is
    // 1e20, above the 64-bit maximum of about 9.22e18. The BIGINT case adds 1 to that maximum
    // itself.
    const Case cases[] = {
        {"text longer than a VARCHAR", "INSERT INTO CAD_PRODUTO (CODIGO, NOME) VALUES (:pCodigo, :pNome)",
         {{"pCodigo", 2}, {"pNome", tooLong}},
         "Valor maior que o tamanho da coluna NOME da tabela CAD_PRODUTO (máximo de 10 caracteres).",
         "string right truncation"},
        {"unquoted names in lower case", "insert into cad_produto (codigo, unidade, nome) values (:c, 'CX', :n)",
         {{"c", 2}, {"n", tooLong}},
         "Valor maior que o tamanho da coluna NOME da tabela CAD_PRODUTO (máximo de 10 caracteres).",
         "string right truncation"},
        {"text longer than a CHAR, in an UPDATE",
         "UPDATE CAD_PRODUTO SET NOME = :pNome, UNIDADE = :pUnidade WHERE CODIGO = :pCodigo",
         {{"pNome", QStringLiteral("Prego")}, {"pUnidade", QStringLiteral("CXA")}, {"pCodigo", 1}},
         "Valor maior que o tamanho da coluna UNIDADE da tabela CAD_PRODUTO (máximo de 2 caracteres).",
         "string right truncation"},
        {"integer beyond a SMALLINT", "INSERT INTO CAD_PRODUTO (CODIGO, QTDE) VALUES (:pCodigo, :pQtde)",
         {{"pCodigo", 2}, {"pQtde", 40000}},
         "Valor numérico fora da faixa aceita pela coluna QTDE da tabela CAD_PRODUTO.",
         "numeric value is out of range"},
        {"amount beyond a NUMERIC(9,2), qualified column",
         "UPDATE CAD_PRODUTO P SET P.\"PRECO\" = :pPreco WHERE P.CODIGO = :pCodigo",
         {{"pPreco", 30000000.5}, {"pCodigo", 1}},
         "Valor numérico fora da faixa aceita pela coluna PRECO da tabela CAD_PRODUTO.",
         "numeric value is out of range"},
        {"amount beyond 64 bits at the column's scale",
         "INSERT INTO CAD_PRODUTO (CODIGO, SALDO) VALUES (:pCodigo, :pSaldo) RETURNING CODIGO",
         {{"pCodigo", 2}, {"pSaldo", 1e16}},
         "Valor numérico fora da faixa aceita pela coluna SALDO da tabela CAD_PRODUTO.",
         "numeric value is out of range"},
        {"text written in the statement", "INSERT INTO CAD_PRODUTO (CODIGO, NOME) VALUES (2, 'Parafuso sextavado')",
         {}, "Valor maior que o tamanho da coluna ou do campo que o recebe.", "string right truncation"},
        {"text cast shorter", "SELECT CAST(:pTexto AS VARCHAR(3)) FROM RDB$DATABASE", {{"pTexto", tooLong}},
         "Valor maior que o tamanho da coluna ou do campo que o recebe.", "string right truncation"},
        {"calculation beyond 64 bits", "SELECT CAST(9223372036854775807 AS BIGINT) + 1 FROM RDB$DATABASE", {},
         "Valor numérico fora da faixa aceita pelo banco de dados (estouro numérico).", "Integer overflow"},
        {"division by zero", "SELECT 1 / 0 FROM RDB$DATABASE", {}, "Divisão por zero em um cálculo do banco de dados.",
         "divide"},
        {"text that is not a number", "SELECT CAST(:pTexto AS INTEGER) FROM RDB$DATABASE", {{"pTexto", "12a"}},
         "O valor \"12a\" não pôde ser convertido para o tipo esperado pelo banco de dados.",
         "conversion error from string"},
        {"date beyond the engine's range", "SELECT DATEADD(10000 YEAR TO DATE '2024-01-01') FROM RDB$DATABASE", {},
         "Data ou hora fora da faixa aceita pelo banco de dados.", "value exceeds the range"},
        {"bytes that are no text", "SELECT CAST(x'FF' AS VARCHAR(1) CHARACTER SET UTF8) FROM RDB$DATABASE", {},
         "O texto contém caracteres que o banco de dados não aceita.", "Malformed string"},
    };
    // Holds everything logged while it lives. It is cleared before each case so that one case's
    // engine text cannot satisfy the next case's check.
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        const QString sql = QString::fromLatin1(c.sql);
        try {
            // Statements starting with SELECT are opened and drained to the end, so an error is
            // caught whether it comes when the query is opened or when a row is fetched. Every
            // other statement goes through execute, and that includes the INSERT with RETURNING.
            if (sql.startsWith(QLatin1StringView("SELECT"))) {
                auto rows = conn.select(sql, c.params);
                while (rows->next()) {
                }
            } else {
                conn.execute(sql, c.params);
            }
            // Reached only when no DbError was thrown. The case is marked failed, and the loop
            // still goes on to the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message().toStdString(), std::string(c.message));
            EXPECT_EQ(e.kind(), ErrorKind::Other);
            // For these data errors code() carries the engine's own number unchanged. It must be
            // negative, as an SQLCODE is, unlike the key violation further down, which carries
            // DbError::KeyViolationCode.
            EXPECT_EQ(e.code(), e.engineCode());
            EXPECT_LT(e.code(), 0) << "the engine's SQLCODE";
            // sql() must return the statement text exactly as it was passed in, before any
            // parameter binding.
            EXPECT_EQ(e.sql(), sql);
            EXPECT_TRUE(log.text().contains(QString::fromLatin1(c.logged), Qt::CaseInsensitive))
                << log.text().toStdString();
        }
    }
    // Reads row 1 back after all cases, including the two UPDATEs aimed at it. Every column must
    // keep its original value, and no second row may exist.
    auto rows = conn.select(QStringLiteral("SELECT CODIGO, NOME, UNIDADE, QTDE, PRECO, SALDO FROM CAD_PRODUTO"));
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->value(1).toString(), QStringLiteral("Prego"));
    EXPECT_EQ(rows->value(2).toString(), QStringLiteral("UN"));
    EXPECT_EQ(rows->value(3).toInt(), 5);
    EXPECT_DOUBLE_EQ(rows->value(4).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(rows->value(5).toDouble(), 10.0);
    EXPECT_FALSE(rows->next()) << "nothing written";
}

// Each test gets its own FbTestDatabase and one connection to it, with CAD_CLIENTE already
// created. m_db is declared before m_conn, so members are destroyed in reverse order and the
// connection goes first, while the database is still there.
class FbConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db = std::make_unique<FbTestDatabase>();
        m_conn = m_db->connect();
        m_conn->execute(QStringLiteral(
            "CREATE TABLE CAD_CLIENTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
            "LIMITE NUMERIC(15,4), CADASTRO DATE, ALTERADO TIMESTAMP, OBS BLOB SUB_TYPE TEXT)"));
    }

    std::unique_ptr<FbTestDatabase> m_db;
    std::unique_ptr<FbConnection> m_conn;
};

TEST_F(FbConnectionTest, InsertsAndSelectsWithNamedParameters)
{
    // The 250 ms part is included so that the round trip shows a TIMESTAMP keeps sub-second time.
    const QDateTime changed(QDate(2024, 3, 5), QTime(14, 30, 15, 250));
    // Values bind by name to the :p placeholders. execute answers the number of rows it wrote, so
    // a single-row insert gives 1.
    const qint64 inserted = m_conn->execute(
        QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME, LIMITE, CADASTRO, ALTERADO, OBS) "
                       "VALUES (:pCodigo, :pNome, :pLimite, :pData, :pAlterado, :pObs)"),
        {{"pCodigo", 7}, {"pNome", "Padaria Central"}, {"pLimite", 1234.5678}, {"pData", QDate(2024, 3, 1)},
         {"pAlterado", changed}, {"pObs", "linha 1\nlinha 2"}});
    EXPECT_EQ(inserted, 1);
    // An invalid QVariant binds as SQL NULL, and it comes back from the select as an invalid
    // QVariant.
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (:pCodigo, :pNome)"),
                    {{"pCodigo", 8}, {"pNome", QVariant()}});

    // The value list spells PDE where the statement says :pDe, so parameter names must match
    // without regard to case.
    auto rs = m_conn->select(QStringLiteral("SELECT CODIGO, NOME, LIMITE, CADASTRO, ALTERADO, OBS FROM CAD_CLIENTE "
                                            "WHERE CODIGO >= :pDe AND CODIGO <= :pAte ORDER BY CODIGO"),
                             {{"PDE", 7}, {"pAte", 8}});
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0), QVariant(7));
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("Padaria Central"));
    // LIMITE is NUMERIC(15,4), so all four decimals of 1234.5678 survive the round trip.
    EXPECT_DOUBLE_EQ(rs->value(2).toDouble(), 1234.5678);
    EXPECT_EQ(rs->value(3).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(rs->value(4).toDateTime(), changed);
    EXPECT_EQ(rs->value(5).toString(), QStringLiteral("linha 1\nlinha 2"));
    ASSERT_TRUE(rs->next());
    EXPECT_FALSE(rs->value(1).isValid()) << "a null comes back as an invalid QVariant";
    EXPECT_FALSE(rs->value(5).isValid());
    EXPECT_FALSE(rs->next());

    // WHERE CODIGO > 0 matches both rows, 7 and 8, so the count of rows written is 2.
    EXPECT_EQ(m_conn->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = :pNome WHERE CODIGO > 0"),
                              {{"pNome", "X"}}),
              2);
}

TEST_F(FbConnectionTest, MissingParameterIsRefused)
{
    // A placeholder with no value in the list is refused with kind Other instead of being bound as
    // NULL. The count that follows shows nothing was inserted.
    EXPECT_EQ(errorKindOf([&] {
                  m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (:pCodigo)"), {});
              }),
              ErrorKind::Other);
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE")).toInt(), 0);
}

TEST_F(FbConnectionTest, AccentedTextRoundTripsAsWin1252)
{
    // Every character of this name fits in one WIN1252 byte, the en dash and the half sign
    // included. So CHAR_LENGTH and OCTET_LENGTH must both equal the QString's length.
    const QString name = QStringLiteral("Açougue São João – Ünico ½");
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME, OBS) VALUES (1, :pNome, :pObs)"),
                    {{"pNome", name}, {"pObs", name}});
    auto rs = m_conn->select(QStringLiteral("SELECT NOME, OBS, CHAR_LENGTH(NOME), OCTET_LENGTH(NOME) FROM CAD_CLIENTE"));
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0).toString(), name);
    EXPECT_EQ(rs->value(1).toString(), name);
    EXPECT_EQ(rs->value(2).toInt(), name.size());
    EXPECT_EQ(rs->value(3).toInt(), name.size()) << "stored one byte per character (WIN1252)";
    // Text in the statement itself goes through the same character set.
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE WHERE NOME STARTING WITH 'Açougue São'"))
                  .toInt(),
              1);
}

TEST_F(FbConnectionTest, ResultColumnsReportDeclaredTypesAndLengths)
{
    m_conn->execute(QStringLiteral(
        "CREATE TABLE TIPOS (C_VARCHAR VARCHAR(300) NOT NULL, C_CHAR CHAR(3), C_SMALL SMALLINT, C_INT INTEGER, "
        "C_BIG BIGINT, C_DOUBLE DOUBLE PRECISION, C_N154 NUMERIC(15,4), C_N184 NUMERIC(18,4), C_N122 NUMERIC(12,2), "
        "C_N156 NUMERIC(15,6), C_DATE DATE, C_TIME TIME, C_TS TIMESTAMP, C_MEMO BLOB SUB_TYPE TEXT, "
        "C_BLOB BLOB SUB_TYPE 0, C_SEG BLOB(300), C_BOOL BOOLEAN, C_UTF VARCHAR(10) CHARACTER SET UTF8)"));

    // size is the declared character length for text columns and 0 for all others. scale is the
    // number of decimals for exact numerics.
    struct Expected
    {
        const char* name;
        FieldType type;
        int size;
        int scale;
    };
    // NUMERIC(15,4), (18,4) and (12,2) report as Currency, while NUMERIC(15,6) with six decimals
    // reports as Float. C_SEG, a BLOB with a segment length, is still a plain Blob. C_UTF reports
    // its 10 characters, not a byte count.
    const Expected expected[] = {
        {"C_VARCHAR", FieldType::String, 300, 0}, {"C_CHAR", FieldType::String, 3, 0},
        {"C_SMALL", FieldType::SmallInt, 0, 0},   {"C_INT", FieldType::Integer, 0, 0},
        {"C_BIG", FieldType::LargeInt, 0, 0},     {"C_DOUBLE", FieldType::Float, 0, 0},
        {"C_N154", FieldType::Currency, 0, 4},    {"C_N184", FieldType::Currency, 0, 4},
        {"C_N122", FieldType::Currency, 0, 2},    {"C_N156", FieldType::Float, 0, 6},
        {"C_DATE", FieldType::Date, 0, 0},        {"C_TIME", FieldType::Time, 0, 0},
        {"C_TS", FieldType::DateTime, 0, 0},      {"C_MEMO", FieldType::Memo, 0, 0},
        {"C_BLOB", FieldType::Blob, 0, 0},        {"C_SEG", FieldType::Blob, 0, 0},
        {"C_BOOL", FieldType::Boolean, 0, 0},     {"C_UTF", FieldType::String, 10, 0},
    };

    // The condition 1=2 matches no row, so only the column descriptions of the result are read.
    auto rs = m_conn->select(QStringLiteral("SELECT * FROM TIPOS WHERE (1=2)"));
    const QList<ColumnInfo> fromResult = rs->columns();
    // The lower-case name tipos still finds TIPOS. The declared list must then agree, column by
    // column, with the list the result set reports.
    const QList<ColumnInfo> declared = m_conn->tableColumns(QStringLiteral("tipos"));
    ASSERT_EQ(fromResult.size(), int(std::size(expected)));
    ASSERT_EQ(declared.size(), int(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        // Both descriptions are checked against the same expected entry, so a mismatch between the
        // result set and the declaration fails for the side that differs.
        for (const ColumnInfo& c : {fromResult.at(int(i)), declared.at(int(i))}) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(c.name, QString::fromLatin1(e.name));
            EXPECT_EQ(c.type, e.type) << db::fieldTypeName(c.type).toStdString();
            EXPECT_EQ(c.size, e.size);
            EXPECT_EQ(c.scale, e.scale);
        }
    }
    EXPECT_TRUE(fromResult.at(0).required);
    EXPECT_FALSE(fromResult.at(1).required);
    // Indexes 7 and 8 are C_N184 and C_N122. Their precision, 18 and 12, is read from the
    // declaration.
    EXPECT_EQ(declared.at(7).precision, 18);
    EXPECT_EQ(declared.at(8).precision, 12);
}

TEST_F(FbConnectionTest, WidenedColumnIsSeenAfterTheDdl)
{
    // The upgrade reads the declared length, widens the column and reads it again.
    m_conn->execute(QStringLiteral("CREATE TABLE VEN_PEDIDOC (NUMERO INTEGER, OBSERVACAO_DO_PEDIDO VARCHAR(200))"));
    const QString probe = QStringLiteral("SELECT OBSERVACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE (1=2)");
    // The second probe below uses the same text as this one. Expecting 300 there means the
    // description must reflect the ALTER, even though this text was already prepared once when the
    // column was 200.
    EXPECT_EQ(m_conn->select(probe)->columns().at(0).size, 200);
    m_conn->execute(QStringLiteral(
        "ALTER TABLE VEN_PEDIDOC ALTER COLUMN OBSERVACAO_DO_PEDIDO TYPE VARCHAR(300) CHARACTER SET WIN1252"));
    EXPECT_EQ(m_conn->select(probe)->columns().at(0).size, 300);
}

TEST_F(FbConnectionTest, EngineErrorsMapToKinds)
{
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (1, 'A')"));
    m_conn->execute(QStringLiteral("CREATE TABLE VEN_PEDIDO (NUMERO INTEGER NOT NULL, CLIENTE INTEGER, "
                                   "CONSTRAINT PK_VEN_PEDIDO PRIMARY KEY (NUMERO), "
                                   "CONSTRAINT FK_PEDIDO_CLIENTE FOREIGN KEY (CLIENTE) REFERENCES CAD_CLIENTE (CODIGO))"));
    m_conn->execute(QStringLiteral("CREATE UNIQUE INDEX UK_CLIENTE_NOME ON CAD_CLIENTE (NOME)"));
    // Order 5 for client 1 sets up two later cases. It makes client 1 a referenced row, so
    // deleting it fails, and it takes number 5, so inserting 5 again breaks PK_VEN_PEDIDO.
    m_conn->execute(QStringLiteral("INSERT INTO VEN_PEDIDO (NUMERO, CLIENTE) VALUES (5, 1)"));

    // The key and reference errors are said in Portuguese, naming the table and the constraint
    // (empty: the engine's own text stays; the primary key's name is the engine's).
    struct Case
    {
        const char* what;
        const char* sql;
        ErrorKind kind;
        const char* message;
    };
    // Messages are compared only as prefixes. The CAD_CLIENTE entry stops where the constraint
    // name would begin, and an empty entry accepts any non-empty text.
    const Case cases[] = {
        {"primary key", "INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (1, 'B')", ErrorKind::KeyViolation,
         "Já existe um registro com a mesma chave na tabela CAD_CLIENTE (restrição "},
        {"named primary key", "INSERT INTO VEN_PEDIDO (NUMERO, CLIENTE) VALUES (5, 1)", ErrorKind::KeyViolation,
         "Já existe um registro com a mesma chave na tabela VEN_PEDIDO (restrição PK_VEN_PEDIDO)."},
        {"unique index", "INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (2, 'A')", ErrorKind::KeyViolation,
         "Já existe um registro com o mesmo valor no índice único UK_CLIENTE_NOME."},
        {"foreign key", "INSERT INTO VEN_PEDIDO (NUMERO, CLIENTE) VALUES (1, 99)", ErrorKind::LookupError,
         "O valor informado não existe na tabela de onde deve vir (restrição FK_PEDIDO_CLIENTE da tabela VEN_PEDIDO)."},
        {"referenced row", "DELETE FROM CAD_CLIENTE WHERE CODIGO = 1", ErrorKind::LookupError,
         "O registro não pode ser apagado nem alterado: outros registros se referem a ele (restrição "
         "FK_PEDIDO_CLIENTE da tabela VEN_PEDIDO)."},
        {"missing table", "SELECT * FROM NAO_EXISTE", ErrorKind::NotFound, ""},
        {"syntax", "SELEC 1 FROM RDB$DATABASE", ErrorKind::Other, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        // Every case goes through execute, the SELECT from a missing table included. The check
        // after the loop covers the same table through select.
        EXPECT_EQ(errorKindOf([&] { m_conn->execute(QString::fromLatin1(c.sql)); }, &message), c.kind);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
    EXPECT_EQ(errorKindOf([&] { m_conn->select(QStringLiteral("SELECT * FROM NAO_EXISTE")); }), ErrorKind::NotFound);
    // Only the row inserted at the start remains, so none of the refused statements wrote
    // anything.
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE")).toInt(), 1) << "nothing half-written";

    try {
        m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (1)"));
        FAIL() << "expected a key violation";
    } catch (const DbError& e) {
        // A key violation carries the fixed DbError::KeyViolationCode instead of the engine's
        // number. sql() keeps the failing statement as it was given.
        EXPECT_EQ(e.code(), DbError::KeyViolationCode);
        EXPECT_EQ(e.sql(), QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (1)"));
    }
}

TEST_F(FbConnectionTest, DataErrorsInPortugueseWithTheColumn)
{
    expectDataErrorsInPortuguese(*m_conn);
}

TEST_F(FbConnectionTest, AutoCommitIsVisibleFromASecondConnection)
{
    // Without beginTransaction each statement is committed as soon as it runs. The second
    // connection sees the insert, and the delete run on the second connection is in turn seen by
    // the first.
    auto other = m_db->connect();
    const QString count = QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE");
    EXPECT_EQ(scalar(*other, count).toInt(), 0);
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (1)"));
    EXPECT_EQ(scalar(*other, count).toInt(), 1);
    other->execute(QStringLiteral("DELETE FROM CAD_CLIENTE"));
    EXPECT_EQ(scalar(*m_conn, count).toInt(), 0);
}

TEST_F(FbConnectionTest, TransactionsNestByCountAndRollBackAsAWhole)
{
    auto other = m_db->connect();
    const QString count = QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE");
    const QString insert = QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (:pCodigo)");

    // Two begins make the transaction depth 2. The insert is visible to its own connection, but
    // not to other, until the matching outer commit.
    m_conn->beginTransaction();
    m_conn->beginTransaction();
    m_conn->execute(insert, {{"pCodigo", 1}});
    EXPECT_EQ(scalar(*m_conn, count).toInt(), 1) << "the transaction sees its own rows";
    // This inner commit only lowers the count. The transaction stays open, so other still counts
    // 0.
    m_conn->commit();
    EXPECT_TRUE(m_conn->inTransaction());
    EXPECT_EQ(scalar(*other, count).toInt(), 0) << "inner commit does not commit";
    m_conn->commit();
    EXPECT_FALSE(m_conn->inTransaction());
    EXPECT_EQ(scalar(*other, count).toInt(), 1);

    m_conn->beginTransaction();
    m_conn->execute(insert, {{"pCodigo", 2}});
    m_conn->beginTransaction();
    m_conn->execute(insert, {{"pCodigo", 3}});
    // A single rollback at depth 2 ends the whole transaction and discards codes 2 and 3. Only
    // code 1, committed earlier, remains, and no transaction is left open.
    m_conn->rollback();
    EXPECT_FALSE(m_conn->inTransaction());
    EXPECT_EQ(scalar(*m_conn, count).toInt(), 1);

    // With no transaction open, commit is refused with kind BadState.
    EXPECT_EQ(errorKindOf([&] { m_conn->commit(); }), ErrorKind::BadState);
}

TEST_F(FbConnectionTest, CursorEndsWithItsTransaction)
{
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (1)"));
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (2)"));
    m_conn->beginTransaction();
    // This cursor is opened inside the transaction, so it ends with it. After the commit, asking
    // for the second row fails with BadState instead of reading on.
    auto rs = m_conn->select(QStringLiteral("SELECT CODIGO FROM CAD_CLIENTE"));
    ASSERT_TRUE(rs->next());
    m_conn->commit();
    EXPECT_EQ(errorKindOf([&] { rs->next(); }), ErrorKind::BadState);
}

TEST_F(FbConnectionTest, LockConflictBetweenConnectionsIsRecordLocked)
{
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (1, 'A')"));
    auto other = m_db->connect();
    m_conn->beginTransaction();
    // The first connection holds an uncommitted update of row 1. Until it commits, other's update
    // and delete of that row both fail with RecordLocked, and after the commit the same update
    // goes through.
    m_conn->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'B' WHERE CODIGO = 1"));
    EXPECT_EQ(errorKindOf([&] { other->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'C' WHERE CODIGO = 1")); }),
              ErrorKind::RecordLocked);
    EXPECT_EQ(errorKindOf([&] { other->execute(QStringLiteral("DELETE FROM CAD_CLIENTE WHERE CODIGO = 1")); }),
              ErrorKind::RecordLocked);
    m_conn->commit();
    other->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'C' WHERE CODIGO = 1"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT NOME FROM CAD_CLIENTE")).toString(), QStringLiteral("C"));
}

// A row lock taken inside a transaction waits for another station's write as long as the
// connection's lock wait, from the transaction's first conflict on: with no wait (the default) it
// is refused at once; with a wait it is taken once the other station commits, and refused when the
// other station holds the row past the wait. Outside a transaction it is never waited for.
TEST_F(FbConnectionTest, RowLockInsideATransactionWaitsForAnotherStationsWrite)
{
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (1, 'A')"));
    auto other = m_db->connect();
    // Leaves other inside an open transaction with an uncommitted update of row 1, which is the
    // conflict the steps below run into. Each use of it is later ended by a commit on other.
    auto holdRow = [&] {
        other->beginTransaction();
        other->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'B' WHERE CODIGO = 1"));
    };

    holdRow();
    // The default lock wait is 0, so this first lockRow is refused without waiting.
    EXPECT_EQ(m_conn->lockWaitMs(), 0);
    m_conn->beginTransaction();
    EXPECT_EQ(errorKindOf([&] { m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1); }), ErrorKind::RecordLocked);
    // The rollback closes m_conn's transaction, so the next step starts a new one whose first
    // conflict may wait again.
    m_conn->rollback();

    // Stored a moment later, far inside the wait: taken, and the row read under the lock is the
    // other station's.
    m_conn->setLockWaitMs(60000);
    // This thread commits other 300 ms in, while lockRow on the main thread waits with a 60 s
    // limit. join comes after lockRow returns, so the thread has finished before other is used
    // again.
    std::thread stores([&] {
        QThread::msleep(300);
        other->commit();
    });
    m_conn->beginTransaction();
    EXPECT_EQ(errorKindOf([&] { m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1); }), std::nullopt);
    stores.join();
    // Reading B shows the lock was granted after other's commit, and that the read under it sees
    // the committed value.
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT NOME FROM CAD_CLIENTE WHERE CODIGO = 1")).toString(), QStringLiteral("B"));
    m_conn->unlockRow(QStringLiteral("CAD_CLIENTE"), 1);
    m_conn->rollback();

    // Held past the wait: refused, and a second lock of the same transaction waits no more.
    m_conn->setLockWaitMs(200);
    holdRow();
    m_conn->beginTransaction();
    EXPECT_EQ(errorKindOf([&] { m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1); }), ErrorKind::RecordLocked);
    // No timing is measured here. Both calls are only required to end in RecordLocked while other
    // still holds the row.
    EXPECT_EQ(errorKindOf([&] { m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1); }), ErrorKind::RecordLocked);
    m_conn->rollback();
    // Outside a transaction (an edit held while a clerk types): refused at once.
    EXPECT_EQ(errorKindOf([&] { m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1); }), ErrorKind::RecordLocked);
    // The commit releases row 1 and leaves other with no open transaction when the fixture is torn
    // down.
    other->commit();
}

// A row put in edit before a transaction and written inside it hands its lock over to the
// transaction. Another station that writes the row in that instant (it looked at it just then)
// is never overwritten: the write is refused, the other station's value stands, and the edit
// writes nothing more until it is cancelled. The same when the other station keeps the row.
TEST_F(FbConnectionTest, RowWrittenByAnotherStationDuringTheHandoverIsNotOverwritten)
{
    m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (1, 'A')"));
    auto other = m_db->connect();
    const QString update = QStringLiteral("UPDATE CAD_CLIENTE SET NOME = :N WHERE CODIGO = 1");
    struct Case
    {
        const char* name;
        bool otherKeepsTheRow;
    };
    // Each pass first resets NOME to A with an auto-committed update, then takes the edit lock
    // outside any transaction. In the second pass other keeps its transaction open until after
    // m_conn has rolled back.
    for (const Case& c : {Case{"stores at once", false}, Case{"keeps the row", true}}) {
        SCOPED_TRACE(c.name);
        m_conn->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'A' WHERE CODIGO = 1"));
        m_conn->lockRow(QStringLiteral("CAD_CLIENTE"), 1);
        bool slipped = false;
        // The hook is set on the class, so other's own calls inside it may reach it as well.
        // slipped is set before those calls, which makes the hook act only once. At Handover,
        // other locks row 1 and writes B, committing at once in the first pass only.
        FbConnection::setCommitHook([&](FbConnection::CommitPoint point) {
            if (point != FbConnection::CommitPoint::Handover || slipped) {
                return;
            }
            slipped = true;
            other->beginTransaction();
            other->lockRow(QStringLiteral("CAD_CLIENTE"), 1);
            other->executeOnRow(QStringLiteral("CAD_CLIENTE"), 1, update, {{QStringLiteral("N"), QStringLiteral("B")}});
            if (!c.otherKeepsTheRow) {
                other->commit();
            }
        });
        m_conn->beginTransaction();
        EXPECT_EQ(errorKindOf([&] {
                      m_conn->executeOnRow(QStringLiteral("CAD_CLIENTE"), 1, update,
                                           {{QStringLiteral("N"), QStringLiteral("C")}});
                  }),
                  ErrorKind::RecordLocked);
        m_conn->rollback();
        // An empty hook clears it, so the next pass and the following tests run without it.
        FbConnection::setCommitHook({});
        EXPECT_TRUE(slipped);
        if (c.otherKeepsTheRow) {
            // In the keeping pass other commits only now, after m_conn's rollback, so B becomes
            // the stored value.
            other->commit();
        }
        EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT NOME FROM CAD_CLIENTE WHERE CODIGO = 1")).toString(),
                  QStringLiteral("B"));
        // Posted again, in or out of a transaction: refused, the other station's value stands.
        EXPECT_EQ(errorKindOf([&] {
                      m_conn->executeOnRow(QStringLiteral("CAD_CLIENTE"), 1, update,
                                           {{QStringLiteral("N"), QStringLiteral("D")}});
                  }),
                  ErrorKind::RecordLocked);
        // unlockRow cancels the edit. lockedRowCount then being 0 shows that none of it stays
        // held, and B still stands.
        m_conn->unlockRow(QStringLiteral("CAD_CLIENTE"), 1);
        EXPECT_EQ(m_conn->lockedRowCount(), 0);
        EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT NOME FROM CAD_CLIENTE WHERE CODIGO = 1")).toString(),
                  QStringLiteral("B"));
    }
}

TEST_F(FbConnectionTest, GeneratorValues)
{
    // nextGeneratorValue advances the sequence by the step and answers the new value as a
    // qlonglong. The first call gives 1, the next gives 2, a step of 10 gives 12, and a step of 0
    // reads 12 without moving it. Name case does not matter.
    m_conn->execute(QStringLiteral("CREATE SEQUENCE GEN_CAD_CLIENTE"));
    EXPECT_EQ(m_conn->nextGeneratorValue(QStringLiteral("GEN_CAD_CLIENTE")), QVariant(qlonglong(1)));
    EXPECT_EQ(m_conn->nextGeneratorValue(QStringLiteral("gen_cad_cliente")), QVariant(qlonglong(2)));
    EXPECT_EQ(m_conn->nextGeneratorValue(QStringLiteral("GEN_CAD_CLIENTE"), 10), QVariant(qlonglong(12)));
    EXPECT_EQ(m_conn->nextGeneratorValue(QStringLiteral("GEN_CAD_CLIENTE"), 0), QVariant(qlonglong(12)));

    EXPECT_EQ(errorKindOf([&] { m_conn->nextGeneratorValue(QStringLiteral("GEN_NAO_EXISTE")); }), ErrorKind::NotFound);
    // An empty name, a semicolon, a double quote or a leading digit is refused with kind Other,
    // unlike a well-formed unknown name, which gives NotFound. tableExists afterwards shows
    // CAD_CLIENTE is still there.
    for (const char* bad : {"", "GEN; DROP TABLE CAD_CLIENTE", "GEN\"X", "1GEN"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorKindOf([&] { m_conn->nextGeneratorValue(QString::fromLatin1(bad)); }), ErrorKind::Other);
    }
    EXPECT_TRUE(m_conn->tableExists(QStringLiteral("CAD_CLIENTE")));
}

TEST_F(FbConnectionTest, SystemTablesAnswerColumnsKeysAndExistence)
{
    m_conn->execute(QStringLiteral("CREATE TABLE VEN_ITEM (PEDIDO INTEGER NOT NULL, ITEM SMALLINT NOT NULL, "
                                   "DESCRICAO VARCHAR(40), PRIMARY KEY (PEDIDO, ITEM))"));
    m_conn->execute(QStringLiteral("CREATE TABLE \"Mista\" (\"Valor\" INTEGER)"));

    // Unquoted names fold to upper case, so ven_item and Ven_Item find VEN_ITEM, and the key
    // columns come back in key order. Mista was created quoted, so it is found by its exact
    // spelling, with or without quotes, and it has no primary key.
    EXPECT_EQ(m_conn->primaryKey(QStringLiteral("ven_item")), (QStringList{"PEDIDO", "ITEM"}));
    EXPECT_EQ(m_conn->primaryKey(QStringLiteral("CAD_CLIENTE")), QStringList{"CODIGO"});
    EXPECT_TRUE(m_conn->primaryKey(QStringLiteral("Mista")).isEmpty());

    EXPECT_TRUE(m_conn->tableExists(QStringLiteral("Ven_Item")));
    EXPECT_TRUE(m_conn->tableExists(QStringLiteral("Mista")));
    EXPECT_TRUE(m_conn->tableExists(QStringLiteral("\"Mista\"")));
    EXPECT_FALSE(m_conn->tableExists(QStringLiteral("NAO_EXISTE")));

    // Columns come back in declared order, so index 2 is DESCRICAO with its length of 40. The NOT
    // NULL column PEDIDO is required, and DESCRICAO is not.
    const auto columns = m_conn->tableColumns(QStringLiteral("VEN_ITEM"));
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns.at(2).name, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(columns.at(2).size, 40);
    EXPECT_TRUE(columns.at(0).required);
    EXPECT_FALSE(columns.at(2).required);
    EXPECT_EQ(errorKindOf([&] { m_conn->tableColumns(QStringLiteral("NAO_EXISTE")); }), ErrorKind::NotFound);
}

TEST_F(FbConnectionTest, QuotesIdentifiersAsTheEngineStoresThem)
{
    // quoteIdentifier upper-cases a plain name, keeps a name with blanks exactly as typed, and
    // doubles an embedded quote. The INSERT built below with these quoted names must then reach
    // CAD_CLIENTE.
    EXPECT_EQ(m_conn->quoteIdentifier(QStringLiteral("codigo")), QStringLiteral("\"CODIGO\""));
    EXPECT_EQ(m_conn->quoteIdentifier(QStringLiteral("Numero da OF")), QStringLiteral("\"Numero da OF\""));
    EXPECT_EQ(m_conn->quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(m_conn->qualifiedTableName(QStringLiteral("cad_cliente")), QStringLiteral("\"CAD_CLIENTE\""));
    m_conn->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (5)")
                        .arg(m_conn->qualifiedTableName(QStringLiteral("cad_cliente")),
                             m_conn->quoteIdentifier(QStringLiteral("codigo"))));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT CODIGO FROM CAD_CLIENTE")).toInt(), 5);

    // For this engine the traits report no row-id expression and no row-value comparisons. They
    // also report a row limit that comes before the columns rather than after the statement, which
    // the FIRST 1 query then uses.
    const db::EngineTraits& traits = m_conn->traits();
    EXPECT_TRUE(traits.rowIdExpression.isEmpty());
    EXPECT_FALSE(traits.supportsRowValues);
    EXPECT_FALSE(traits.limitAfterStatement);
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT FIRST 1 CODIGO FROM CAD_CLIENTE")).toInt(), 5);
}

TEST_F(FbConnectionTest, PreparedStatementsAreReusedAndNestedCursorsWork)
{
    for (int i = 1; i <= 3; ++i) {
        m_conn->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO) VALUES (:pCodigo)"), {{"pCodigo", i}});
    }
    // The count is taken after the INSERT has already run, so only the new SELECT text may add an
    // entry.
    const int cached = m_conn->cachedStatementCount();
    const QString byKey = QStringLiteral("SELECT CODIGO FROM CAD_CLIENTE WHERE CODIGO >= :pCodigo ORDER BY CODIGO");
    int rows = 0;
    auto outer = m_conn->select(byKey, {{"pCodigo", 1}});
    while (outer->next()) {
        // The same text while the first cursor is still open.
        auto inner = m_conn->select(byKey, {{"pCodigo", outer->value(0)}});
        while (inner->next()) {
            ++rows;
        }
    }
    // Outer codes 1, 2 and 3 give inner queries with CODIGO >= 1, >= 2 and >= 3, which yield 3, 2
    // and 1 rows.
    EXPECT_EQ(rows, 3 + 2 + 1);
    // Opening the same text again while the first cursor was still open added no second entry, and
    // five more runs below add none either.
    EXPECT_EQ(m_conn->cachedStatementCount(), cached + 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(scalar(*m_conn, byKey, {{"pCodigo", 3}}).toInt(), 3);
    }
    EXPECT_EQ(m_conn->cachedStatementCount(), cached + 1);
}

TEST_F(FbConnectionTest, SelectOfAWritingStatementCommitsAndAnswersItsRow)
{
    // select also takes an INSERT with RETURNING. It hands back the returned row and commits the
    // insert, so a fresh connection counts 1.
    auto rs = m_conn->select(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (:pCodigo, 'N') "
                                            "RETURNING CODIGO, NOME"),
                             {{"pCodigo", 42}});
    ASSERT_TRUE(rs->next());
    EXPECT_EQ(rs->value(0).toInt(), 42);
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("N"));
    EXPECT_FALSE(rs->next());
    auto other = m_db->connect();
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT COUNT(*) FROM CAD_CLIENTE")).toInt(), 1);
}

TEST(FbConnectionSetup, FailedConnectIsAConnectionError)
{
    testsupport::TempDir dir;
    FbConnection::Settings settings;
    // A file that is there but is no database: the engine cannot open it.
    settings.database = dir.file(QStringLiteral("TEXTO.FDB"));
    {
        QFile texto(settings.database);
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
        // 4096 bytes of x make a file that exists but is not a database. Opening it therefore
        // fails as Connection and not as NotFound.
        texto.write(QByteArray(4096, 'x'));
    }
    // Constructing FbConnection is what connects, so the error is thrown by the constructor
    // itself.
    EXPECT_EQ(errorKindOf([&] { FbConnection c(settings); }), ErrorKind::Connection);
    // A file that is not there: the engine says so (NotFound), so that a caller may make it.
    settings.database = dir.file(QStringLiteral("NAO_EXISTE.FDB"));
    QString message;
    EXPECT_EQ(errorKindOf([&] { FbConnection c(settings); }, &message), ErrorKind::NotFound);
    // Said in Portuguese, with the file; the engine's English stays in the log.
    EXPECT_EQ(message, QStringLiteral("O arquivo do banco de dados não foi encontrado ou não pôde ser aberto: %1. "
                                      "Confira o caminho do banco de dados nas configurações.")
                           .arg(settings.database));
}

// The engine echoes a file's path in the bytes it was given (UTF-8): a message naming a folder
// with accents reads as written.
TEST(FbConnectionSetup, EngineMessageNamesAnAccentedPathAsWritten)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Representação Sul")));
    FbConnection::Settings settings;
    settings.database = dir.file(QStringLiteral("Representação Sul/TEXTO.FDB"));
    {
        QFile texto(settings.database);
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
        texto.write(QByteArray(4096, 'x'));
    }
    // The user reads a Portuguese message; the engine's own text goes to the program's log.
    testsupport::LogCapture log;
    // The folder exists and the file is present but is not a database, so the open fails and the
    // engine's text about it is captured.
    EXPECT_EQ(errorKindOf([&] { FbConnection c(settings); }), ErrorKind::Connection);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Representação Sul/TEXTO.FDB"))) << log.text().toStdString();
    // An Ã in the log would mean the UTF-8 bytes of the accented path were shown as single-byte
    // characters. Its absence together with the exact path above shows the path reads as written.
    EXPECT_FALSE(log.text().contains(QStringLiteral("Ã"))) << log.text().toStdString();
}

TEST(FbConnectionSetup, CreateDatabaseStatementQuotesEveryValue)
{
    FbConnection::CreateOptions options;
    options.database = QStringLiteral("/dados/d'Ávila/DBTOLM.FDB");
    options.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD 'a''b'"), QStringLiteral("page_size 8192"),
                     QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    // The path is quoted with its apostrophe doubled. Option keywords are upper-cased, so
    // page_size becomes PAGE_SIZE, while a quoted value such as 'a''b' is kept as given.
    EXPECT_EQ(FbConnection::createDatabaseStatement(options),
              QStringLiteral("CREATE DATABASE '/dados/d''Ávila/DBTOLM.FDB' USER 'SYSDBA' PASSWORD 'a''b' PAGE_SIZE 8192 "
                             "DEFAULT CHARACTER SET WIN1252"));
    // A value keeps its spaces as typed; only the line around it is trimmed.
    options.lines = {QStringLiteral("  PASSWORD  'a  b '  ")};
    EXPECT_EQ(FbConnection::createDatabaseStatement(options),
              QStringLiteral("CREATE DATABASE '/dados/d''Ávila/DBTOLM.FDB' PASSWORD 'a  b '"));
    // Setting a server puts it before the path with a colon, inside the same quotes.
    options.server = QStringLiteral("servidor");
    EXPECT_TRUE(FbConnection::createDatabaseStatement(options).startsWith(
        QStringLiteral("CREATE DATABASE 'servidor:/dados/d''Ávila/DBTOLM.FDB'")));

    // Each of these lines is refused with kind Other: two options on one line, an unquoted
    // password, a trailing second statement, and FILE.
    for (const char* bad : {"PASSWORD 'x' USER 'y'", "PASSWORD x", "PAGE_SIZE 8192; DROP DATABASE", "FILE 'b.fdb'"}) {
        SCOPED_TRACE(bad);
        options.lines = {QString::fromLatin1(bad)};
        EXPECT_EQ(errorKindOf([&] { FbConnection::createDatabaseStatement(options); }), ErrorKind::Other);
    }
}

TEST(FbConnectionSetup, CreatingOverAnExistingFileFails)
{
    FbTestDatabase database;
    FbConnection::CreateOptions options;
    options.database = database.path();
    options.lines = {QStringLiteral("PAGE_SIZE 8192")};
    QString message;
    // FbTestDatabase has already made this file, so creating over it fails as Connection with a
    // Portuguese text naming the path.
    EXPECT_EQ(errorKindOf([&] { FbConnection::createDatabase(options); }, &message), ErrorKind::Connection);
    EXPECT_EQ(message, QStringLiteral("O arquivo do banco de dados não pôde ser criado: %1. Confira se a pasta existe "
                                      "e permite gravação e se o arquivo já não existe.")
                           .arg(database.path()));
    // The failed create left the existing database whole, so it still opens.
    EXPECT_NO_THROW(database.connect());
}

// A database in a folder and under a name with accents and blanks (as a settings file in UTF-8
// names it) is created under that very name and opened again.
TEST(FbConnectionSetup, CreatesAndOpensADatabaseWithAccentsInItsPath)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Representação Sul")));
    FbConnection::CreateOptions options;
    options.database = dir.file(QStringLiteral("Representação Sul/Base do Zé Ação.FDB"));
    options.lines = {QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    // The path has accents and blanks in both the folder and the file name, and it is passed as an
    // ordinary QString.
    ASSERT_NO_THROW(FbConnection::createDatabase(options));
    // Exactly one file is listed, under the accented and spaced name, so it was not written under
    // an altered name.
    EXPECT_EQ(QDir(dir.file(QStringLiteral("Representação Sul"))).entryList(QDir::Files), QStringList{QStringLiteral("Base do Zé Ação.FDB")});
    FbConnection::Settings settings;
    settings.database = options.database;
    FbConnection c(settings);
    c.execute(QStringLiteral("CREATE TABLE T (N INTEGER)"));
    c.execute(QStringLiteral("INSERT INTO T VALUES (7)"));
    // Reopening by the same path and writing and reading a table shows the created file is a
    // working database.
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT N FROM T")).toInt(), 7);
}

// Against the Firebird server on localhost (scripts/firebird-server.sh start).
class FbServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty answer from fbServer() skips every FbServerTest case, instead of failing it.
        if (testsupport::fbServer().isEmpty()) {
            GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
        }
    }
};

TEST_F(FbServerTest, CreatesConnectsAndDetectsLockConflicts)
{
    // Passing the server makes FbTestDatabase create the database through that server instead of
    // as a local file.
    FbTestDatabase database(testsupport::fbServer());
    auto first = database.connect();
    first->execute(QStringLiteral("CREATE TABLE CAD_CLIENTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60))"));
    first->execute(QStringLiteral("INSERT INTO CAD_CLIENTE (CODIGO, NOME) VALUES (:pCodigo, :pNome)"),
                   {{"pCodigo", 1}, {"pNome", QStringLiteral("Ótica Ação")}});

    auto second = database.connect();
    // The second connection reads the accented name the first wrote and the VARCHAR(60) length,
    // both through the server.
    EXPECT_EQ(scalar(*second, QStringLiteral("SELECT NOME FROM CAD_CLIENTE WHERE CODIGO = :p"), {{"p", 1}}).toString(),
              QStringLiteral("Ótica Ação"));
    EXPECT_EQ(second->tableColumns(QStringLiteral("CAD_CLIENTE")).at(1).size, 60);

    first->beginTransaction();
    first->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'X' WHERE CODIGO = 1"));
    QString message;
    // While the first connection holds an uncommitted update, the second's update of the same row
    // is RecordLocked. The Portuguese text below must match word for word.
    EXPECT_EQ(errorKindOf([&] { second->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'Y' WHERE CODIGO = 1")); },
                          &message),
              ErrorKind::RecordLocked);
    EXPECT_EQ(message, QStringLiteral("O registro está sendo alterado em outra estação (conflito de bloqueio). Tente "
                                      "de novo em instantes."));
    // After the rollback the row is free, so the second update succeeds and the first connection
    // reads Y.
    first->rollback();
    second->execute(QStringLiteral("UPDATE CAD_CLIENTE SET NOME = 'Y' WHERE CODIGO = 1"));
    EXPECT_EQ(scalar(*first, QStringLiteral("SELECT NOME FROM CAD_CLIENTE")).toString(), QStringLiteral("Y"));
}

TEST_F(FbServerTest, DataErrorsInPortugueseWithTheColumn)
{
    FbTestDatabase database(testsupport::fbServer());
    auto conn = database.connect();
    expectDataErrorsInPortuguese(*conn);
}

TEST_F(FbServerTest, WrongPasswordIsALoginRefusal)
{
    FbTestDatabase database(testsupport::fbServer());
    auto settings = database.settings();
    // Appending to the correct password always yields a wrong one, so the server must refuse the
    // login.
    settings.password += QStringLiteral("-errada");
    QString message;
    // Where the password comes from is the program's to say (its settings file must not hold it).
    EXPECT_EQ(errorKindOf([&] { FbConnection c(settings); }, &message), ErrorKind::LoginRefused);
    EXPECT_EQ(message, QStringLiteral("O servidor do banco de dados recusou o usuário ou a senha."));
}

TEST(FbConnectionSetup, UnreachableServerSaysSoInPortuguese)
{
    // Nobody listens on port 1 of this machine.
    FbConnection::Settings settings;
    // The server setting joins host and port with a slash. The database path is never reached,
    // because the connection fails first as Connection with the network text below.
    settings.server = QStringLiteral("127.0.0.1/1");
    settings.database = QStringLiteral("/dados/TESTE.FDB");
    settings.user = QStringLiteral("SYSDBA");
    settings.password = QStringLiteral("x");
    QString message;
    EXPECT_EQ(errorKindOf([&] { FbConnection c(settings); }, &message), ErrorKind::Connection);
    EXPECT_EQ(message, QStringLiteral("Não foi possível comunicar com o servidor do banco de dados (erro de rede). "
                                      "Confira se o servidor está ligado e acessível pela rede e o nome do servidor "
                                      "nas configurações."));
}

} // namespace

