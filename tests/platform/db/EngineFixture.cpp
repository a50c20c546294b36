/*
 * Implements the fixture that runs each database test on SQLite and on Firebird. SetUp prepares
 * the engine's storage in the temporary folder and opens the first session, and openSession opens
 * further sessions on the same data. The helpers hide the differences between engines: on SQLite,
 * tables and indexes are qualified with the N_TESTE alias, while on Firebird names stay plain.
 */
#include "EngineFixture.h"

#include "platform/db/SqliteSession.h"

#include <QDir>

namespace dbtest {

namespace {

const QString Alias = QStringLiteral("N_TESTE");

} // namespace

std::string engineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Sqlite ? "Sqlite" : "Firebird";
}

void EngineTest::SetUp()
{
    // Any DbError while preparing storage or connecting fails the test in SetUp, so its body does
    // not run.
    try {
        if (engine() == Engine::Sqlite) {
            // SQLite needs the folder of the alias file to exist before the session opens it.
            QDir(m_dir.path()).mkpath(QFileInfo(db::SqliteSession::aliasFilePath(m_dir.path(), Alias)).path());
        } else {
            m_firebird = std::make_unique<testsupport::FbTestDatabase>();
        }
        m_connection = openSession();
    } catch (const db::DbError& error) {
        FAIL() << error.message().toStdString();
    }
}

void EngineTest::TearDown()
{
    m_connection.reset();
}

std::unique_ptr<db::Connection> EngineTest::openSession()
{
    if (engine() == Engine::Sqlite) {
        db::SqliteSession::Options options;
        options.root = m_dir.path();
        options.aliases = {Alias};
        return std::make_unique<db::SqliteSession>(options);
    }
    // m_firebird is set only on the Firebird engine, in SetUp, so this call needs SetUp to have
    // run.
    return m_firebird->connect();
}

QString EngineTest::table(const QString& name) const
{
    // For the name ITENS, SQLite gives :N_TESTE:ITENS and Firebird gives ITENS.
    return engine() == Engine::Sqlite ? QStringLiteral(":%1:%2").arg(Alias, name) : name;
}

void EngineTest::exec(const QString& sql, const db::Params& params)
{
    m_connection->execute(sql, params);
}

QVariant EngineTest::scalar(const QString& sql, const db::Params& params)
{
    std::unique_ptr<db::ResultSet> result = m_connection->select(sql, params);
    // Returns the first column of the first row, or a null QVariant when the query returns no
    // rows.
    return result->next() ? result->value(0) : QVariant();
}

void EngineTest::createSchema()
{
    // On SQLite the prefix N_TESTE. puts each table in the alias, as in N_TESTE.ITENS; the quoted
    // key keeps its blanks.
    const QString prefix = engine() == Engine::Sqlite ? Alias + QLatin1Char('.') : QString();
    exec(QStringLiteral("CREATE TABLE %1ITENS (\"Codigo do Item\" VARCHAR(10) NOT NULL PRIMARY KEY, "
                        "Descricao VARCHAR(20), Grupo INTEGER, Preco DOUBLE PRECISION, "
                        "Ativo VARCHAR(1) DEFAULT 'S')")
             .arg(prefix));
    exec(QStringLiteral("CREATE TABLE %1PEDIDOC (Numero INTEGER NOT NULL PRIMARY KEY, Cliente VARCHAR(30))")
             .arg(prefix));
    exec(QStringLiteral("CREATE TABLE %1PEDIDOI (Numero INTEGER NOT NULL, Item INTEGER NOT NULL, "
                        "Codigo VARCHAR(10), Qtd INTEGER, PRIMARY KEY (Numero, Item))")
             .arg(prefix));
}

void EngineTest::createIndex(const QString& name, const QString& tableName, const QString& columns)
{
    if (engine() == Engine::Sqlite) {
        exec(QStringLiteral("CREATE INDEX %1.%2 ON %3 (%4)").arg(Alias, name, tableName, columns));
    } else {
        exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(name, tableName, columns));
    }
}

// Ativo is not listed, so it takes its default 'S'; description and group are QVariant so a test
// can insert nulls.
void EngineTest::addItem(const QString& code, const QVariant& description, const QVariant& group, double price)
{
    exec(QStringLiteral("INSERT INTO ITENS (\"Codigo do Item\", Descricao, Grupo, Preco) "
                        "VALUES (:c, :d, :g, :p)"),
         {{QStringLiteral("c"), code}, {QStringLiteral("d"), description}, {QStringLiteral("g"), group},
          {QStringLiteral("p"), price}});
}

} // namespace dbtest
