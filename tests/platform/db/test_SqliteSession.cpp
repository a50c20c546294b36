/*
 * Tests of SqliteSession over a temporary data tree: how it attaches alias files and sets their
 * journaling and disk sync, how it rewrites the programs' SQL (":ALIAS:Table" names, :name
 * parameters, blank comparisons), which error kinds and Portuguese messages it raises, how values
 * round-trip by declared type, and how transactions and row locks behave between sessions and
 * processes. The fixture opens one session on the default aliases and creates three tables and two
 * users. errorKindOf, firstRow and column wrap the calls so that each check fits on one line.
 * Tests that need a second process run this test binary again, filtered to a ChildProcess case and
 * given its root in an environment variable.
 */
#include "platform/db/SqliteSession.h"

#include "LogCapture.h"

#include "platform/db/DbError.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using db::ColumnInfo;
using db::DbError;
using db::ErrorKind;
using db::FieldType;
using db::SqliteSession;

namespace {

// Runs a statement and reports the engine's text when it fails.
#define EXPECT_DB_OK(statement)                                                                                        \
    try {                                                                                                              \
        statement;                                                                                                     \
    } catch (const DbError& e) {                                                                                       \
        ADD_FAILURE() << "DbError: " << e.what() << "\nSQL: " << e.sql().toStdString();                               \
    }

// Gives the kind of the DbError the action throws, copying its message when asked. When nothing is
// thrown it records a failure and returns Other, so a test that expects Other still fails.
ErrorKind errorKindOf(const std::function<void()>& action, QString* message = nullptr)
{
    try {
        action();
    } catch (const DbError& e) {
        if (message) {
            *message = e.message();
        }
        return e.kind();
    }
    ADD_FAILURE() << "nenhum erro";
    return ErrorKind::Other;
}

// All columns of the first row, or an empty list when the query gives no row.
QVariantList firstRow(db::Connection& c, const QString& sql, const db::Params& params = {})
{
    auto rs = c.select(sql, params);
    QVariantList row;
    if (rs->next()) {
        for (int i = 0; i < rs->columns().size(); ++i) {
            row.append(rs->value(i));
        }
    }
    return row;
}

// The first column of every row, in the order the query gives them.
QVariantList column(db::Connection& c, const QString& sql, const db::Params& params = {})
{
    auto rs = c.select(sql, params);
    QVariantList values;
    while (rs->next()) {
        values.append(rs->value(0));
    }
    return values;
}

// Creates "Sistemas/<folder>" for each alias, by default for every default alias, so that a
// session opened on the root finds all its folders.
void makeDataTree(const QString& root, const QStringList& aliases = SqliteSession::defaultAliases())
{
    for (const QString& alias : aliases) {
        QDir(root).mkpath(u"Sistemas/"_s + SqliteSession::aliasFolderName(alias));
    }
}

// size stays 0 for the types that take no length.
ColumnInfo col(const QString& name, FieldType type, int size = 0)
{
    ColumnInfo c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}

class SqliteSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeDataTree(m_dir.path());
        // Built only after the tree exists, and with the root alone, so the default aliases and
        // options apply.
        m_session = std::make_unique<SqliteSession>(m_dir.path());
        SqliteSession& s = *m_session;
        // The colon form of the alias and table is given here, the dotted form for ContrDia below;
        // both tables are found by later queries.
        s.execute(SqliteSession::createTableSql(
                      u":N_CADASTRO:Usuarios"_s,
                      {col(u"Chapa"_s, FieldType::String, 4), col(u"Nome"_s, FieldType::String, 30),
                       col(u"Nivel de Acesso"_s, FieldType::String, 1), col(u"Codigo_Representante"_s, FieldType::String, 4),
                       col(u"Data_Ultima_Execucao"_s, FieldType::Date)},
                      {u"Chapa"_s}));
        s.execute(SqliteSession::createTableSql(
            u"N_CADASTRO.ContrDia"_s,
            {col(u"Numero_Controle_Dia"_s, FieldType::String, 6), col(u"Chapa"_s, FieldType::String, 4),
             col(u"Data"_s, FieldType::Date), col(u"Hora"_s, FieldType::String, 5)},
            {u"Numero_Controle_Dia"_s}));
        // One column for most of the field types, which ValuesRoundTripByDeclaredType and
        // DescribesTables read back.
        s.execute(SqliteSession::createTableSql(
            u":N_VENDAS:FaturaC"_s,
            {col(u"Numero da OF"_s, FieldType::String, 10), col(u"Chapa"_s, FieldType::String, 4),
             col(u"Data"_s, FieldType::Date), col(u"Emitido em"_s, FieldType::DateTime), col(u"Hora"_s, FieldType::Time),
             col(u"Valor"_s, FieldType::Currency), col(u"Cancelada"_s, FieldType::Boolean),
             col(u"Observacao"_s, FieldType::Memo), col(u"Peso"_s, FieldType::Float), col(u"Itens"_s, FieldType::Integer)},
            {u"Numero da OF"_s}));
        // User 0001 has a representative and 0002 an empty text; BlankTextMatchesEmptyAndNull adds
        // 0003 with a null.
        addUser(u"0001"_s, u"Ana"_s, u"S"_s, u"0010"_s);
        addUser(u"0002"_s, u"Bruno"_s, u"V"_s, u""_s);
    }

    // Column names are qualified with the table name, as the programs write them. The
    // representative is a QVariant so that a null can be passed.
    void addUser(const QString& chapa, const QString& nome, const QString& nivel, const QVariant& representante)
    {
        m_session->execute(u"Insert into \":N_CADASTRO:Usuarios\" (Usuarios.\"Chapa\", Usuarios.\"Nome\", "
                           u"Usuarios.\"Nivel de Acesso\", Usuarios.\"Codigo_Representante\") "
                           u"Values (:pChapa, :pNome, :pNivel, :pRep)"_s,
                           {{u"pChapa"_s, chapa}, {u"pNome"_s, nome}, {u"pNivel"_s, nivel}, {u"pRep"_s, representante}});
    }

    // Returns what execute gives, the number of rows affected. The date and the value are null
    // unless given.
    qint64 addFatura(const QString& numero, const QString& chapa, const QVariant& data = QVariant(),
                     const QVariant& valor = QVariant())
    {
        return m_session->execute(u"insert into \":N_VENDAS:FaturaC\" (\"Numero da OF\", \"Chapa\", \"Data\", \"Valor\") "
                                  u"values (:n, :c, :d, :v)"_s,
                                  {{u"n"_s, numero}, {u"c"_s, chapa}, {u"d"_s, data}, {u"v"_s, valor}});
    }

    // Declared before m_session, so it is destroyed after the session that uses the folder is
    // closed.
    testsupport::TempDir m_dir;
    std::unique_ptr<SqliteSession> m_session;
};

// ---------------------------------------------------------------------------------------------

TEST(SqliteSessionOpen, MissingAliasFolderNamesIt)
{
    testsupport::TempDir dir;
    makeDataTree(dir.path());
    // Removing one alias folder must make opening fail as a Connection error that names the alias.
    QDir(dir.path() + u"/Sistemas/CTAPAG"_s).removeRecursively();
    QString message;
    EXPECT_EQ(errorKindOf([&] { SqliteSession s(dir.path()); }, &message), ErrorKind::Connection);
    EXPECT_TRUE(message.contains(u"N_CTAPAG"_s)) << message.toStdString();
    // A root that does not exist fails the same way.
    EXPECT_EQ(errorKindOf([&] { SqliteSession s(dir.path() + u"/nao-existe"_s); }), ErrorKind::Connection);
}

TEST(SqliteSessionOpen, GivenAliasesOnlyAndFoldersInAnyCase)
{
    testsupport::TempDir dir;
    // A lower-case root folder and a mixed-case alias folder are still found.
    QDir(dir.path()).mkpath(u"sistemas/Vendas"_s);
    SqliteSession s(SqliteSession::Options{dir.path(), {u"N_VENDAS"_s}, 1000});
    EXPECT_EQ(s.aliases(), QStringList{u"N_VENDAS"_s});
    // The alias's data file is created on opening when the folder has none.
    EXPECT_TRUE(QFileInfo::exists(dir.path() + u"/sistemas/Vendas/dados.db"_s));
}

TEST_F(SqliteSessionTest, FilesAreAttachedInDeleteJournalModeOverAFileMain)
{
    auto rs = m_session->select(u"PRAGMA database_list"_s);
    int attached = 0;
    while (rs->next()) {
        const QString name = rs->value(1).toString();
        const QString file = rs->value(2).toString();
        if (name == u"main"_s) {
            // The main database must be a file, not in memory.
            EXPECT_FALSE(file.isEmpty()) << "o banco principal deve ser um arquivo";
        } else if (name != u"temp"_s) {
            ++attached;
            // Each attached schema must be the file that aliasFilePath gives for that alias.
            EXPECT_EQ(QFileInfo(file).canonicalFilePath(),
                      QFileInfo(SqliteSession::aliasFilePath(m_dir.path(), name)).canonicalFilePath());
            EXPECT_EQ(firstRow(*m_session, u"PRAGMA \""_s + name + u"\".journal_mode"_s).value(0).toString(), u"delete"_s);
        }
    }
    // The default alias list attaches nine files.
    EXPECT_EQ(attached, 9);
}

// Every file of the session syncs as the options say, FULL unless told otherwise; Off keeps the
// files at FULL (its syncs are left out below the engine) so that a commit over several files
// keeps its super-journal.
TEST(SqliteSessionOpen, DiskSyncReachesEveryFile)
{
    testsupport::TempDir dir;
    makeDataTree(dir.path());
    struct Caso
    {
        std::optional<SqliteSession::DiskSync> sync;
        int pragma; // SQLite's synchronous: 0 OFF, 1 NORMAL, 2 FULL
    };
    // No option and Full both give FULL; Normal gives NORMAL; Off still gives FULL.
    for (const Caso& c : {Caso{std::nullopt, 2}, Caso{SqliteSession::DiskSync::Full, 2},
                          Caso{SqliteSession::DiskSync::Normal, 1}, Caso{SqliteSession::DiskSync::Off, 2}}) {
        // Default-constructed options, with only the root set, so every field but diskSync keeps
        // its default.
        SqliteSession::Options options;
        options.root = dir.path();
        if (c.sync) {
            options.diskSync = *c.sync;
        }
        SqliteSession s(options);
        // The check covers main as well as each alias.
        for (const QString& name : s.aliases() + QStringList{u"main"_s}) {
            EXPECT_EQ(firstRow(s, u"PRAGMA \""_s + name + u"\".synchronous"_s).value(0).toInt(), c.pragma)
                << name.toStdString();
            EXPECT_EQ(firstRow(s, u"PRAGMA \""_s + name + u"\".journal_mode"_s).value(0).toString(), u"delete"_s);
        }
    }
}

struct TranslationCase
{
    const char* name;
    QString alias;
    QString input;
    QString expected;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const TranslationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Built on the fixture, so translate runs against a session whose aliases and tables exist.
class SqliteSessionTranslation : public SqliteSessionTest, public ::testing::WithParamInterface<TranslationCase>
{
};

TEST_P(SqliteSessionTranslation, RewritesAsDocumented)
{
    const TranslationCase& c = GetParam();
    EXPECT_EQ(m_session->translate(c.input, c.alias).toStdString(), c.expected.toStdString());
}

// Each case gives input and expected output. ":N_Cadastro:Usuarios" becomes N_CADASTRO."Usuarios",
// and :p becomes ?. Unqualified names get the given alias only where it has that table, so FaturaC
// stays bare. The table qualifier is dropped from insert column lists and from the left of SET. IS
// NULL and = '' become COALESCE only on a bare column. DDL, string literals and comments stay
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteSessionTranslation,
    ::testing::Values(
        TranslationCase{"aliasTable", {}, u"select * from \":N_Cadastro:Usuarios\" U where U.\"Chapa\"=:p"_s,
                        u"select * from N_CADASTRO.\"Usuarios\" U where U.\"Chapa\"=?"_s},
        TranslationCase{"unquotedAliasTable", {}, u"select * from :n_vendas:FaturaC"_s,
                        u"select * from N_VENDAS.\"FaturaC\""_s},
        TranslationCase{"unqualifiedOnAlias", u"N_CADASTRO"_s,
                        u"select max(ContrDia.\"Numero_Controle_Dia\") from ContrDia, Usuarios u join FaturaC f on 1=1"_s,
                        u"select max(ContrDia.\"Numero_Controle_Dia\") from N_CADASTRO.ContrDia, N_CADASTRO.Usuarios u "
                        u"join FaturaC f on 1=1"_s},
        TranslationCase{"alreadyQualified", u"N_CADASTRO"_s, u"select * from N_VENDAS.Usuarios"_s,
                        u"select * from N_VENDAS.Usuarios"_s},
        TranslationCase{"insertColumnList", u"N_CADASTRO"_s,
                        u"Insert into ContrDia(ContrDia.\"Chapa\", ContrDia.\"Data\") Values(:a, :b)"_s,
                        u"Insert into N_CADASTRO.ContrDia(\"Chapa\", \"Data\") Values(?, ?)"_s},
        TranslationCase{"updateSet", {}, u"update \":N_CADASTRO:Usuarios\" set Usuarios.Nome = :n, Usuarios.X = Usuarios.Y "
                                         u"where Usuarios.Chapa = :c"_s,
                        u"update N_CADASTRO.\"Usuarios\" set Nome = ?, X = Usuarios.Y where Usuarios.Chapa = ?"_s},
        TranslationCase{"blankForms", {},
                        u"select * from t where (a IS NULL) and T.\"b c\" = '' or c is not null and d<>'' and e = 'x'"_s,
                        u"select * from t where (COALESCE(a,'') = '') and COALESCE(T.\"b c\",'') = '' or "
                        u"COALESCE(c,'') <> '' and COALESCE(d,'')<> '' and e = 'x'"_s},
        TranslationCase{"blankNotInsideExpression", {}, u"select * from t where a || b IS NULL and x = '' || y"_s,
                        u"select * from t where a || b IS NULL and x = '' || y"_s},
        TranslationCase{"ddlUntouched", {}, u"create table N_VENDAS.t (a text check (a is not null))"_s,
                        u"create table N_VENDAS.t (a text check (a is not null))"_s},
        TranslationCase{"literalsUntouched", {}, u"select ':N_VENDAS:X', 'a IS NULL' from t -- :p\n"_s,
                        u"select ':N_VENDAS:X', 'a IS NULL' from t -- :p\n"_s}),
    [](const ::testing::TestParamInfo<TranslationCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteSessionTest, UnknownAliasInTableNameIsNotFound)
{
    // An alias the session does not have is NotFound, both in a colon table name and in onAlias.
    EXPECT_EQ(errorKindOf([&] { m_session->select(u"select * from \":N_NADA:X\""_s); }), ErrorKind::NotFound);
    EXPECT_EQ(errorKindOf([&] { m_session->onAlias(u"N_NADA"_s); }), ErrorKind::NotFound);
}

TEST_F(SqliteSessionTest, RunsStatementsAsTheProgramsWroteThem)
{
    // The alias is spelled "N_Cadastro" and the columns carry the table's alias, as the programs
    // wrote them.
    const QVariantList user = firstRow(
        *m_session,
        u"Select Usuarios.\"Chapa\", Usuarios.\"Nome\", Usuarios.\"Nivel de Acesso\" From \":N_Cadastro:Usuarios\" Usuarios "
        u"Where (Usuarios.\"Chapa\"=:pChapa)"_s,
        {{u"pChapa"_s, u"0001"_s}});
    EXPECT_EQ(user, (QVariantList{u"0001"_s, u"Ana"_s, u"S"_s}));

    EXPECT_EQ(column(*m_session,
                     u"select Usuarios.\"Chapa\" from \":N_CADASTRO:Usuarios\" where Usuarios.\"Codigo_Representante\"=:p"_s,
                     {{u"p"_s, u"0010"_s}}),
              QVariantList{u"0001"_s});

    // The query helper names an alias; unqualified names resolve there.
    auto cadastro = m_session->onAlias(u"n_cadastro"_s);
    // MAX over an empty table still gives one row, holding a null.
    EXPECT_EQ(firstRow(*cadastro, u"SELECT MAX(ContrDia.\"Numero_Controle_Dia\") FROM ContrDia"_s),
              QVariantList{QVariant()});
    EXPECT_DB_OK(cadastro->execute(
        u"Insert into ContrDia(ContrDia.\"Numero_Controle_Dia\", ContrDia.\"Chapa\", ContrDia.\"Data\", ContrDia.\"Hora\") "
        u"Values(:pNumero, :pChapa, :pData, :pHora)"_s,
        {{u"pNumero"_s, u"000041"_s}, {u"pChapa"_s, u"0001"_s}, {u"pData"_s, QDate(2021, 3, 5)}, {u"pHora"_s, u"10:30"_s}}));
    EXPECT_EQ(firstRow(*cadastro, u"SELECT MAX(ContrDia.\"Numero_Controle_Dia\") FROM ContrDia"_s),
              QVariantList{u"000041"_s});
    // execute returns the affected row count, here one user.
    EXPECT_EQ(cadastro->execute(u"update Usuarios set Usuarios.\"Nome\" = :n where Usuarios.\"Chapa\" = :c"_s,
                                {{u"n"_s, u"Ana Maria"_s}, {u"c"_s, u"0001"_s}}),
              1);
    EXPECT_EQ(firstRow(*cadastro, u"select Nome from Usuarios where Chapa = '0001'"_s), QVariantList{u"Ana Maria"_s});
    // The table keeps the spelling it was given, quoted, behind the alias.
    EXPECT_EQ(cadastro->qualifiedTableName(u"usuarios"_s), u"N_CADASTRO.\"usuarios\""_s);
    EXPECT_EQ(m_session->qualifiedTableName(u":N_VENDAS:FaturaC"_s), u"N_VENDAS.\"FaturaC\""_s);
}

TEST_F(SqliteSessionTest, JoinsTablesOfTwoAliases)
{
    addFatura(u"A1"_s, u"0001"_s);
    addFatura(u"A2"_s, u"0002"_s);
    addFatura(u"A3"_s, u"0001"_s);
    // One statement joins tables from two attached files.
    const QVariantList names = column(
        *m_session,
        u"select U.\"Nome\" || '/' || F.\"Numero da OF\" from \":N_VENDAS:FaturaC\" F "
        u"join \":N_CADASTRO:Usuarios\" U on U.\"Chapa\" = F.\"Chapa\" where F.\"Chapa\" = :c order by F.\"Numero da OF\""_s,
        {{u"c"_s, u"0001"_s}});
    EXPECT_EQ(names, (QVariantList{u"Ana/A1"_s, u"Ana/A3"_s}));
}

TEST_F(SqliteSessionTest, WriteSpanningTwoAliasesIsAllOrNothing)
{
    auto counts = [&] {
        return QVariantList{firstRow(*m_session, u"select count(*) from \":N_VENDAS:FaturaC\""_s).value(0),
                            firstRow(*m_session, u"select count(*) from \":N_CADASTRO:Usuarios\""_s).value(0)};
    };
    const QVariantList before = counts();

    // Transactions nest. Each begin must be matched, and only the outermost commit or rollback
    // ends the transaction.
    m_session->beginTransaction();
    m_session->beginTransaction();
    addFatura(u"T1"_s, u"0003"_s);
    addUser(u"0003"_s, u"Carla"_s, u"V"_s, QVariant());
    m_session->commit(); // inner: nothing is written yet
    EXPECT_TRUE(m_session->inTransaction());
    // A rollback ends the whole nest at once, even at an inner level, and undoes both inserts.
    m_session->rollback();
    EXPECT_FALSE(m_session->inTransaction());
    EXPECT_EQ(counts(), before);
    m_session->rollback(); // an outer guard rolling back again does nothing

    // A failure half-way leaves both files as they were.
    m_session->beginTransaction();
    addFatura(u"T2"_s, u"0001"_s);
    // The key violation comes after the fatura was already inserted; the rollback must take both
    // files back.
    EXPECT_EQ(errorKindOf([&] { addUser(u"0001"_s, u"Dup"_s, u"V"_s, QVariant()); }), ErrorKind::KeyViolation);
    m_session->rollback();
    EXPECT_EQ(counts(), before);

    m_session->beginTransaction();
    addFatura(u"T3"_s, u"0003"_s);
    addUser(u"0003"_s, u"Carla"_s, u"V"_s, QVariant());
    m_session->commit();
    EXPECT_EQ(counts(), (QVariantList{before[0].toLongLong() + 1, before[1].toLongLong() + 1}));

    // What another session sees: the committed rows.
    SqliteSession other(m_dir.path());
    EXPECT_EQ(firstRow(other, u"select \"Chapa\" from \":N_VENDAS:FaturaC\" where \"Numero da OF\" = 'T3'"_s),
              QVariantList{u"0003"_s});
    // A commit outside a transaction is BadState.
    EXPECT_EQ(errorKindOf([&] { m_session->commit(); }), ErrorKind::BadState);
}

TEST_F(SqliteSessionTest, ErrorsCarryKindTextAndSql)
{
    QString message;
    try {
        addUser(u"0001"_s, u"Outra"_s, u"V"_s, QVariant());
        FAIL() << "sem erro";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::KeyViolation);
        // The code comes from DbError's own constant for key violations.
        EXPECT_EQ(e.code(), DbError::KeyViolationCode);
        // In Portuguese, with the table and the key (the engine's text goes to the log).
        EXPECT_EQ(e.message(), u"Já existe um registro com a mesma chave na tabela Usuarios (chave: Chapa)."_s);
        // sql() keeps the statement as the caller wrote it, before rewriting.
        EXPECT_TRUE(e.sql().startsWith(u"Insert into \":N_CADASTRO:Usuarios\""_s));
    }
    EXPECT_EQ(errorKindOf([&] { m_session->select(u"select * from \":N_VENDAS:NaoExiste\""_s); }), ErrorKind::NotFound);
    // A parameter with no value is Other, and the message names it.
    EXPECT_EQ(errorKindOf([&] { m_session->select(u"select * from Usuarios where Chapa = :pFalta"_s); }, &message),
              ErrorKind::Other);
    EXPECT_TRUE(message.contains(u"pFalta"_s));
    // execute takes one statement; a second one in the text is Other, as is the syntax error
    // below.
    EXPECT_EQ(errorKindOf([&] { m_session->execute(u"select 1; select 2"_s); }), ErrorKind::Other);
    EXPECT_EQ(errorKindOf([&] { m_session->select(u"selec 1"_s); }), ErrorKind::Other);

    m_session->execute(u"create table N_VENDAS.Pai (Id integer primary key)"_s);
    m_session->execute(u"create table N_VENDAS.Filho (Id integer primary key, Pai integer references Pai(Id))"_s);
    // Inserting a child that points at a missing parent must fail as LookupError, so references
    // are enforced in this session.
    EXPECT_EQ(errorKindOf([&] { m_session->execute(u"insert into N_VENDAS.Filho values (1, 99)"_s); }, &message),
              ErrorKind::LookupError);
    EXPECT_EQ(message, u"O valor informado não existe na tabela de onde deve vir, ou outros registros se referem a "
                       "este (restrição de referência)."_s);
}

// The constraint errors of the engine reach the clerk in Portuguese, naming the table and the key
// as the engine gave them, never the engine's English text.
TEST_F(SqliteSessionTest, ConstraintErrorsInPortugueseWithTableAndKey)
{
    // A key of two columns, a NOT NULL column and a CHECK on the quantity, so that each constraint
    // kind can be hit.
    m_session->execute(u"create table N_VENDAS.PEDIDOI (\"Numero do Pedido\" text not null, \"Item do Pedido\" "
                       "integer, \"Qtde\" integer check (\"Qtde\" >= 0), primary key (\"Numero do Pedido\", "
                       "\"Item do Pedido\"))"_s);
    m_session->execute(u"insert into N_VENDAS.PEDIDOI values ('000001', 1, 1)"_s);
    struct Caso
    {
        const char* nome;
        QString sql;
        ErrorKind kind;
        QString texto;
    };
    // Only the start of each message is compared; the check case gives its fixed prefix alone.
    const Caso casos[] = {
        {"ChaveRepetida", u"insert into N_VENDAS.PEDIDOI values ('000001', 1, 2)"_s, ErrorKind::KeyViolation,
         u"Já existe um registro com a mesma chave na tabela PEDIDOI (chave: Numero do Pedido, Item do Pedido)."_s},
        {"CampoVazio", u"insert into N_VENDAS.PEDIDOI values (null, 2, 2)"_s, ErrorKind::Other,
         u"O campo Numero do Pedido da tabela PEDIDOI precisa ser preenchido."_s},
        {"Verificacao", u"insert into N_VENDAS.PEDIDOI values ('000001', 3, -1)"_s, ErrorKind::Other,
         u"Um valor foi recusado pela verificação "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString message;
        EXPECT_EQ(errorKindOf([&] { m_session->execute(c.sql); }, &message), c.kind);
        EXPECT_TRUE(message.startsWith(c.texto)) << message.toStdString();
        // None of the engine's English text may reach the message.
        EXPECT_FALSE(message.contains(u"constraint"_s));
    }
}

// The engine keeps a text of any length in its column and a number beyond 64 bits as a floating
// point one; the data errors it does raise (a sum beyond 64 bits, a value beyond its size limit)
// are said in Portuguese too, the engine's English going to the log.
TEST_F(SqliteSessionTest, DataErrorsInPortuguese)
{
    m_session->execute(u"create table N_VENDAS.Totais (Valor integer)"_s);
    // The maximum 64-bit integer plus 1 overflows in the sum below.
    m_session->execute(u"insert into N_VENDAS.Totais values (9223372036854775807), (1)"_s);
    struct Caso
    {
        const char* nome;
        QString sql;
        QString texto;
        const char* log;
    };
    const Caso casos[] = {
        {"SomaAlemDe64Bits", u"select sum(Valor) from N_VENDAS.Totais"_s,
         u"Valor numérico fora da faixa aceita pelo banco de dados (estouro numérico)."_s, "integer overflow"},
        {"ValorAlemDoLimite", u"select zeroblob(2000000000)"_s,
         u"Valor maior que o tamanho aceito pelo banco de dados."_s, "too big"},
    };
    testsupport::LogCapture log;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared per case, so the engine text looked for is this case's own.
        log.clear();
        QString message;
        EXPECT_EQ(errorKindOf(
                      [&] {
                          // The error can come while the rows are stepped, so they are read inside
                          // the action.
                          auto rows = m_session->select(c.sql);
                          while (rows->next()) {
                          }
                      },
                      &message),
                  ErrorKind::Other);
        EXPECT_EQ(message.toStdString(), c.texto.toStdString());
        // The engine's English text must reach the log.
        EXPECT_TRUE(log.text().contains(QString::fromLatin1(c.log))) << log.text().toStdString();
    }
}

TEST_F(SqliteSessionTest, UpperLowerAndOrderForAccentedText)
{
    // Accented letters change case too, and a null stays null.
    EXPECT_EQ(firstRow(*m_session, u"select upper(:a), lower(:b), upper('abc'), upper(null)"_s,
                       {{u"a"_s, u"ação é çã"_s}, {u"b"_s, u"CORAÇÃO"_s}}),
              (QVariantList{u"AÇÃO É ÇÃ"_s, u"coração"_s, u"ABC"_s, QVariant()}));

    const QStringList names = {u"Ézio"_s, u"Eva"_s, u"Zeca"_s, u"Élio"_s, u"Caio"_s, u"Célia"_s, u"Açaí"_s, u"Ana"_s, u"Abel"_s};
    int n = 0;
    for (const QString& name : names) {
        // Chapa holds only four characters, so only the first four of each name go there; the full
        // name goes into Observacao.
        addFatura(u"N%1"_s.arg(++n), name.left(4));
        m_session->execute(u"update \":N_VENDAS:FaturaC\" set \"Observacao\" = :o where \"Numero da OF\" = :n"_s,
                           {{u"o"_s, name}, {u"n"_s, u"N%1"_s.arg(n)}});
    }
    const QVariantList ordered
        = column(*m_session, u"select \"Observacao\" from \":N_VENDAS:FaturaC\" order by \"Observacao\""_s);
    // Accented letters sort beside their plain ones: Açaí between Abel and Ana, and Élio, Eva,
    // Ézio as if "elio", "eva", "ezio".
    EXPECT_EQ(ordered, (QVariantList{u"Abel"_s, u"Açaí"_s, u"Ana"_s, u"Caio"_s, u"Célia"_s, u"Élio"_s, u"Eva"_s,
                                     u"Ézio"_s, u"Zeca"_s}));
    // Equality stays exact under the collation.
    EXPECT_EQ(column(*m_session, u"select \"Observacao\" from \":N_VENDAS:FaturaC\" where \"Observacao\" = 'Elio'"_s),
              QVariantList{});
    EXPECT_EQ(column(*m_session, u"select \"Observacao\" from \":N_VENDAS:FaturaC\" where upper(\"Observacao\") = 'ÉLIO'"_s),
              QVariantList{u"Élio"_s});
}

TEST_F(SqliteSessionTest, LikeIsCaseSensitive)
{
    // 'an%' finds nothing, since Ana starts with a capital.
    EXPECT_EQ(column(*m_session, u"select Nome from \":N_CADASTRO:Usuarios\" where Nome like :p"_s, {{u"p"_s, u"an%"_s}}),
              QVariantList{});
    EXPECT_EQ(column(*m_session, u"select Nome from \":N_CADASTRO:Usuarios\" where Nome like :p"_s, {{u"p"_s, u"An%"_s}}),
              QVariantList{u"Ana"_s});
    // Upper on the column is the way to match whatever the case.
    EXPECT_EQ(column(*m_session, u"select Nome from \":N_CADASTRO:Usuarios\" where Upper(Nome) like :p"_s,
                     {{u"p"_s, u"%RUN%"_s}}),
              QVariantList{u"Bruno"_s});
}

TEST_F(SqliteSessionTest, BlankTextMatchesEmptyAndNull)
{
    addUser(u"0003"_s, u"Carla"_s, u"V"_s, QVariant());
    // 0001 has a representative, 0002 an empty text, 0003 a null.
    struct Case
    {
        QString condition;
        QVariantList chapas;
    };
    // Both blank forms match the empty text and the null; their negations, and not (= ''), match
    // only 0001.
    const QList<Case> cases = {
        {u"Codigo_Representante IS NULL"_s, {u"0002"_s, u"0003"_s}},
        {u"Usuarios.Codigo_Representante = ''"_s, {u"0002"_s, u"0003"_s}},
        {u"Codigo_Representante is not null"_s, {u"0001"_s}},
        {u"\"Codigo_Representante\" <> ''"_s, {u"0001"_s}},
        {u"not (Codigo_Representante = '')"_s, {u"0001"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(column(*m_session, u"select Chapa from \":N_CADASTRO:Usuarios\" Usuarios where "_s + c.condition
                                         + u" order by Chapa"_s),
                  c.chapas)
            << c.condition.toStdString();
    }
}

TEST_F(SqliteSessionTest, ValuesRoundTripByDeclaredType)
{
    const QDateTime emitted(QDate(2021, 3, 5), QTime(14, 7, 9));
    // All ten columns are given, in declaration order.
    m_session->execute(u"insert into \":N_VENDAS:FaturaC\" values (:n, :c, :d, :e, :h, :v, :x, :o, :p, :i)"_s,
                       {{u"n"_s, u"R1"_s}, {u"c"_s, u"0001"_s}, {u"d"_s, QDate(2021, 3, 5)}, {u"e"_s, emitted},
                        {u"h"_s, QTime(8, 30, 15)}, {u"v"_s, 10.123456}, {u"x"_s, true}, {u"o"_s, u"0123"_s},
                        {u"p"_s, 1.5}, {u"i"_s, 7}});
    auto rs = m_session->select(u"select * from \":N_VENDAS:FaturaC\" where \"Numero da OF\" = :n"_s, {{u"n"_s, u"R1"_s}});
    ASSERT_TRUE(rs->next());
    const QList<ColumnInfo>& cols = rs->columns();
    ASSERT_EQ(cols.size(), 10);
    // The currency 10.123456 comes back as 10.1235, rounded to the column's scale of 4. The memo
    // "0123" stays text, leading zero included.
    const QList<QPair<FieldType, QVariant>> expected = {
        {FieldType::String, u"R1"_s},       {FieldType::String, u"0001"_s},     {FieldType::Date, QDate(2021, 3, 5)},
        {FieldType::DateTime, emitted},     {FieldType::Time, QTime(8, 30, 15)}, {FieldType::Currency, 10.1235},
        {FieldType::Boolean, true},         {FieldType::Memo, u"0123"_s},       {FieldType::Float, 1.5},
        {FieldType::Integer, 7}};
    for (int i = 0; i < cols.size(); ++i) {
        EXPECT_EQ(cols[i].type, expected[i].first) << cols[i].name.toStdString();
        EXPECT_EQ(rs->value(i), expected[i].second) << cols[i].name.toStdString();
    }
    // A string column reports its declared length.
    EXPECT_EQ(cols[0].size, 10);
    EXPECT_FALSE(rs->next());

    // Stored forms: ISO texts.
    EXPECT_EQ(firstRow(*m_session, u"select typeof(\"Data\"), \"Data\", \"Emitido em\", \"Hora\" from \":N_VENDAS:FaturaC\""_s),
              (QVariantList{u"text"_s, QDate(2021, 3, 5), emitted, QTime(8, 30, 15)}));
    // An expression column takes its type from the value.
    const QVariantList exprs = firstRow(
        *m_session, u"select max(\"Data\"), count(*), sum(\"Peso\"), min(\"Emitido em\"), 'x' from \":N_VENDAS:FaturaC\""_s);
    // An aggregate of a date column comes back as a date, count(*) as a 64-bit integer, and a
    // constant as text.
    EXPECT_EQ(exprs, (QVariantList{QDate(2021, 3, 5), 1LL, 1.5, emitted, u"x"_s}));
}

TEST_F(SqliteSessionTest, DatesCompareAndOrderAsDates)
{
    addFatura(u"D1"_s, u"0001"_s, QDate(2020, 12, 31), 1.0);
    addFatura(u"D2"_s, u"0001"_s, QDate(2021, 1, 1), 2.0);
    addFatura(u"D3"_s, u"0001"_s, QDate(2021, 1, 31), 3.0);
    addFatura(u"D4"_s, u"0001"_s, QDate(2021, 2, 1), 4.0);
    addFatura(u"D5"_s, u"0001"_s, QVariant(), 5.0);
    // BETWEEN is inclusive and compares dates, not texts: 2021-01-01 and 2021-01-31 match, and
    // descending order gives D3 before D2.
    EXPECT_EQ(column(*m_session,
                     u"select \"Numero da OF\" from \":N_VENDAS:FaturaC\" where \"Data\" between :pIni and :pFim "
                     u"order by \"Data\" desc"_s,
                     {{u"pIni"_s, QDate(2021, 1, 1)}, {u"pFim"_s, QDate(2021, 1, 31)}}),
              (QVariantList{u"D3"_s, u"D2"_s}));
    EXPECT_EQ(column(*m_session, u"select \"Data\" from \":N_VENDAS:FaturaC\" where \"Data\" = :d"_s,
                     {{u"d"_s, QDate(2020, 12, 31)}}),
              QVariantList{QDate(2020, 12, 31)});
    // Only D5 has a null date, so the sum is its 5.0.
    EXPECT_EQ(firstRow(*m_session, u"select sum(\"Valor\") from \":N_VENDAS:FaturaC\" where \"Data\" is null"_s),
              QVariantList{5.0});
}

TEST_F(SqliteSessionTest, DescribesTables)
{
    // The table name is found whatever its case.
    const QList<ColumnInfo> cols = m_session->tableColumns(u":n_vendas:faturac"_s);
    ASSERT_EQ(cols.size(), 10);
    EXPECT_EQ(cols[0].name, u"Numero da OF"_s);
    EXPECT_EQ(cols[0].type, FieldType::String);
    EXPECT_EQ(cols[0].size, 10);
    // The key column is reported as required.
    EXPECT_TRUE(cols[0].required);
    EXPECT_EQ(cols[5].type, FieldType::Currency);
    EXPECT_EQ(cols[5].scale, 4);
    EXPECT_EQ(cols[7].type, FieldType::Memo);
    EXPECT_EQ(m_session->primaryKey(u"N_VENDAS.FaturaC"_s), QStringList{u"Numero da OF"_s});
    // A bare table name is found in whichever alias has it.
    EXPECT_EQ(m_session->primaryKey(u"usuarios"_s), QStringList{u"Chapa"_s});

    for (const QString& name : {u":N_VENDAS:FaturaC"_s, u"n_vendas.faturac"_s, u"N_VENDAS.\"FaturaC\""_s, u"FATURAC"_s}) {
        EXPECT_TRUE(m_session->tableExists(name)) << name.toStdString();
    }
    // A wrong alias, an unknown alias or an unknown table gives false, not an error; tableColumns
    // raises NotFound for them instead.
    for (const QString& name : {u":N_CADASTRO:FaturaC"_s, u"N_NADA.FaturaC"_s, u"Nada"_s}) {
        EXPECT_FALSE(m_session->tableExists(name)) << name.toStdString();
    }
    EXPECT_EQ(errorKindOf([&] { m_session->tableColumns(u":N_CADASTRO:Nada"_s); }), ErrorKind::NotFound);

    struct TypeCase
    {
        const char* declared;
        FieldType type;
        int size;
    };
    // Only VARCHAR and CHAR report a size. NUMERIC(15,4) is Currency, but NUMERIC(10,2) is Float.
    for (const TypeCase& c : std::initializer_list<TypeCase>{
             {"VARCHAR(30)", FieldType::String, 30}, {"CHAR(4)", FieldType::String, 4}, {"SMALLINT", FieldType::SmallInt, 0},
             {"INTEGER", FieldType::Integer, 0}, {"BIGINT", FieldType::LargeInt, 0}, {"DOUBLE", FieldType::Float, 0},
             {"FLOAT", FieldType::Float, 0}, {"REAL", FieldType::Float, 0}, {"NUMERIC(15,4)", FieldType::Currency, 0},
             {"MONEY", FieldType::Currency, 0}, {"CURRENCY", FieldType::Currency, 0}, {"NUMERIC(10,2)", FieldType::Float, 0},
             {"DATE", FieldType::Date, 0}, {"TIME", FieldType::Time, 0}, {"TIMESTAMP", FieldType::DateTime, 0},
             {"DATETIME", FieldType::DateTime, 0}, {"BOOLEAN", FieldType::Boolean, 0}, {"MEMO", FieldType::Memo, 0},
             {"TEXT", FieldType::Memo, 0}, {"BLOB", FieldType::Blob, 0}}) {
        // The table is dropped after each pass so that the same name T can be created again.
        m_session->execute(u"create table N_ESTOQUE.T (C %1)"_s.arg(QLatin1StringView(c.declared)));
        const ColumnInfo info = m_session->tableColumns(u"N_ESTOQUE.T"_s).value(0);
        EXPECT_EQ(info.type, c.type) << c.declared;
        EXPECT_EQ(info.size, c.size) << c.declared;
        m_session->execute(u"drop table N_ESTOQUE.T"_s);
    }
}

TEST_F(SqliteSessionTest, TraitsAndRowId)
{
    EXPECT_EQ(m_session->traits().rowIdExpression, u"rowid"_s);
    EXPECT_TRUE(m_session->traits().supportsRowValues);
    // There are no generators, so asking for a value gives an invalid QVariant.
    EXPECT_FALSE(m_session->nextGeneratorValue(u"GEN"_s).isValid());
    // Quotes inside the name are doubled, and the whole name is quoted.
    EXPECT_EQ(m_session->quoteIdentifier(u"Numero da \"OF\""_s), u"\"Numero da \"\"OF\"\"\""_s);
    addFatura(u"K1"_s, u"0001"_s);
    addFatura(u"K2"_s, u"0002"_s);
    // The row-value comparison ("K1", rowid) > ("K1", 0) holds for K1's own row, since its rowid
    // is above 0, so K1 comes first.
    const QVariantList row = firstRow(*m_session,
                                      u"select rowid, \"Numero da OF\" from \":N_VENDAS:FaturaC\" where (\"Numero da OF\", rowid) > (:n, :r) "
                                      u"order by \"Numero da OF\" limit 1"_s,
                                      {{u"n"_s, u"K1"_s}, {u"r"_s, 0}});
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[1], QVariant(u"K1"_s));
}

TEST_F(SqliteSessionTest, ResultSetsOfTheSameTextNestAndSurviveClose)
{
    addFatura(u"S1"_s, u"0001"_s);
    addFatura(u"S2"_s, u"0002"_s);
    const QString sql = u"select \"Numero da OF\" from \":N_VENDAS:FaturaC\" order by 1"_s;
    auto outer = m_session->select(sql);
    ASSERT_TRUE(outer->next());
    // A second run of the same text completes while the outer result set is still open.
    EXPECT_EQ(column(*m_session, sql), (QVariantList{u"S1"_s, u"S2"_s}));
    ASSERT_TRUE(outer->next());
    EXPECT_EQ(outer->value(0), QVariant(u"S2"_s));
    m_session->close();
    // After close, the result set still held and any new select both fail as BadState.
    EXPECT_EQ(errorKindOf([&] { outer->next(); }), ErrorKind::BadState);
    EXPECT_EQ(errorKindOf([&] { m_session->select(sql); }), ErrorKind::BadState);
}

TEST_F(SqliteSessionTest, WriterOfAnotherStationGetsBusyNotRecordLocked)
{
    // No wait: the other station gives up at once instead of after the usual wait.
    SqliteSession other(SqliteSession::Options{m_dir.path(), {}, 0});
    m_session->beginTransaction();
    addFatura(u"B1"_s, u"0001"_s);
    // A write blocked by another station's transaction is Busy, not RecordLocked.
    EXPECT_EQ(errorKindOf([&] {
                  other.execute(u"update \":N_CADASTRO:Usuarios\" set Nome = 'x' where Chapa = '0002'"_s);
              }),
              ErrorKind::Busy);
    EXPECT_EQ(errorKindOf([&] { other.beginTransaction(); }), ErrorKind::Busy);
    // The failed begin leaves no transaction open.
    EXPECT_FALSE(other.inTransaction());
    m_session->commit();
    // After the commit the same update succeeds, on one row.
    EXPECT_EQ(other.execute(u"update \":N_CADASTRO:Usuarios\" set Nome = 'x' where Chapa = '0002'"_s), 1);
}

// ---------------------------------------------------------------------------------------------
// Record locks

TEST_F(SqliteSessionTest, RowLocksBetweenSessionsOfOneProcess)
{
    SqliteSession other(m_dir.path());
    auto vendas = m_session->onAlias(u"N_VENDAS"_s);
    m_session->lockRow(u":N_VENDAS:FaturaC"_s, 5);
    // The same session locks the same row again under another spelling of the table, with no
    // error.
    vendas->lockRow(u"faturac"_s, 5); // the same session, the same row under another spelling
    QString message;
    // Another session is refused the row, with a message that names the table.
    EXPECT_EQ(errorKindOf([&] { other.lockRow(u"N_VENDAS.FaturaC"_s, 5); }, &message), ErrorKind::RecordLocked);
    EXPECT_TRUE(message.startsWith(u"Registro bloqueado por outro usuário"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"FaturaC"_s));
    // Another row of the same table, and the same id in another table, are free.
    EXPECT_DB_OK(other.lockRow(u"N_VENDAS.FaturaC"_s, 6));
    EXPECT_DB_OK(other.lockRow(u"N_CADASTRO.Usuarios"_s, 5));

    // The row was locked twice, so one unlock still leaves it locked; the second unlock frees it.
    m_session->unlockRow(u":N_VENDAS:FaturaC"_s, 5);
    EXPECT_EQ(errorKindOf([&] { other.lockRow(u"N_VENDAS.FaturaC"_s, 5); }), ErrorKind::RecordLocked);
    vendas->unlockRow(u"FaturaC"_s, 5);
    EXPECT_DB_OK(other.lockRow(u"N_VENDAS.FaturaC"_s, 5));

    // Closing a session releases its locks.
    EXPECT_EQ(errorKindOf([&] { m_session->lockRow(u":N_VENDAS:FaturaC"_s, 6); }), ErrorKind::RecordLocked);
    // Closing the other session frees its lock on row 6.
    other.close();
    EXPECT_DB_OK(m_session->lockRow(u":N_VENDAS:FaturaC"_s, 6));
}

// Set only by the parent, so the child case skips in a normal run.
constexpr const char* LockChildRootVariable = "TOLM_TEST_LOCK_CHILD_ROOT";

// Not a test of its own: the body of the second process of the test below, which runs this test
// binary again with only this case selected.
TEST(SqliteSessionLockHolder, ChildProcess)
{
    const QString root = qEnvironmentVariable(LockChildRootVariable);
    if (root.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    SqliteSession session(root);
    // The lock is taken before LOCKED is printed, so the parent never tests an unlocked row.
    session.lockRow(u":N_VENDAS:FaturaC"_s, 42);
    std::printf("LOCKED\n");
    std::fflush(stdout);
    // Held until the parent kills this process.
    while (std::getchar() != EOF) {
    }
}

TEST_F(SqliteSessionTest, RowLockOfAKilledStationVanishes)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(LockChildRootVariable), m_dir.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SqliteSessionLockHolder.ChildProcess"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Waits for LOCKED or for the child to end; each wait is at most 30 seconds.
    while (!output.contains("LOCKED\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(30000);
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("LOCKED\n")) << output.toStdString() << child.readAllStandardError().toStdString();

    // Row 42 is held by the other process, while row 43 is free.
    EXPECT_EQ(errorKindOf([&] { m_session->lockRow(u"N_VENDAS.FaturaC"_s, 42); }), ErrorKind::RecordLocked);
    EXPECT_DB_OK(m_session->lockRow(u"N_VENDAS.FaturaC"_s, 43));

    child.kill(); // SIGKILL: no chance to clean up
    ASSERT_TRUE(child.waitForFinished());
    // The killed process cleaned nothing up, yet its lock is gone.
    EXPECT_DB_OK(m_session->lockRow(u"N_VENDAS.FaturaC"_s, 42));
}

} // namespace

// A trigger's RAISE(ROLLBACK) makes the engine undo the whole transaction and return to
// autocommit, as it does after an I/O, full-disk or memory error. The statements that follow in
// the caller's transaction must fail, never run and commit on their own.
TEST_F(SqliteSessionTest, StatementsAfterTheEngineUndidTheTransactionThrowInsteadOfAutocommitting)
{
    // The trigger refuses the fatura 'X' with RAISE(ROLLBACK), which undoes the whole transaction
    // in the engine.
    m_session->execute(u"CREATE TRIGGER N_VENDAS.recusa_x BEFORE INSERT ON FaturaC WHEN NEW.\"Numero da OF\" = 'X' "
                       u"BEGIN SELECT RAISE(ROLLBACK, 'desfeita'); END"_s);
    auto faturas = [&] { return firstRow(*m_session, u"select count(*) from \":N_VENDAS:FaturaC\""_s).value(0); };
    const QVariant antes = faturas();

    m_session->beginTransaction();
    addFatura(u"A1"_s, u"0001"_s);
    EXPECT_EQ(errorKindOf([&] { addFatura(u"X"_s, u"0001"_s); }), ErrorKind::Other);
    // The session still counts the transaction as open, so the caller's own rollback stays
    // balanced.
    EXPECT_TRUE(m_session->inTransaction());
    QString texto;
    // The next write fails with a fixed message instead of running in autocommit.
    EXPECT_EQ(errorKindOf([&] { addFatura(u"A2"_s, u"0001"_s); }, &texto), ErrorKind::Other);
    EXPECT_EQ(texto, u"A transação foi desfeita pelo banco de dados"_s);
    EXPECT_EQ(errorKindOf([&] { m_session->select(u"select 1"_s); }), ErrorKind::Other);
    // Reads and the commit fail too, until rollback closes the transaction.
    EXPECT_EQ(errorKindOf([&] { m_session->commit(); }), ErrorKind::Other);
    m_session->rollback();
    EXPECT_FALSE(m_session->inTransaction());

    // Nothing of the transaction stayed, and the session works on afterwards.
    EXPECT_EQ(faturas(), antes);
    // After the rollback, new writes work as usual.
    addFatura(u"A3"_s, u"0001"_s);
    EXPECT_EQ(faturas().toLongLong(), antes.toLongLong() + 1);
}
