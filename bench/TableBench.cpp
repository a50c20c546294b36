// Positioning and appending through db::Table, against the raw engine doing the same work with a
// prepared statement (sqlite3 C API; Firebird through Qt's QIBASE driver). Builds ITENS with
// 10 thousand and 2 million rows on both engines and prints one line per operation:
// microseconds per operation through Table, through the raw engine, and their ratio.
//
// Usage: tolm_bench [--small-only] [--only=SQLite|Firebird] [ROWS...]
// ROWS: the table sizes to run instead of 10 thousand and 2 million (e.g. `tolm_bench 10000`).

#include "platform/db/FbConnection.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The SQLite alias that holds ITENS.
const QString Alias = QStringLiteral("N_BENCH");

// code(42) gives "K0000042", a K plus the number zero-padded to 7 digits. These are the same keys
// fill writes on both engines.
QString code(int n)
{
    return QStringLiteral("K%1").arg(n, 7, 10, QLatin1Char('0'));
}

// Matches the DESCRICAO that fill writes: description(42) is "Item 42".
QString description(int n)
{
    return QStringLiteral("Item %1").arg(n);
}

// Microseconds per operation of `count` runs of op(i).
double timeIt(int count, const std::function<void(int)>& op)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        op(i);
    }
    // nsecsElapsed / 1000 gives microseconds, which is divided by count for the mean.
    return double(timer.nsecsElapsed()) / 1000.0 / count;
}

void report(const char* engine, int rows, const char* operation, double ours, double raw)
{
    // The ratio is Table time over raw time, so 2.00x means Table took twice as long. The flush
    // shows each line while the long runs go on.
    std::printf("%-9s %9d  %-28s %10.1f %10.1f %7.2fx\n", engine, rows, operation, ours, raw, ours / raw);
    std::fflush(stdout);
}

// The raw engine, prepared statements only.
class Raw
{
public:
    virtual ~Raw() = default;
    // Stores a prepared statement under name for later calls of run with the same name.
    virtual void prepare(const char* name, const QString& sql) = 0;
    // Binds the values, runs, reads up to `rows` rows (all their columns); answers rows read.
    virtual int run(const char* name, const QVariantList& values, int rows) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
};

class RawSqlite : public Raw
{
public:
    // Opens the alias file read-write without creating it, so the file must already exist from the
    // SqliteSession. The 5 s busy timeout lets it wait for locks held by that other connection on
    // the same file.
    explicit RawSqlite(const QString& file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("sqlite3_open");
        }
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~RawSqlite() override
    {
        // Every statement is finalized before the close, since sqlite3_close refuses to close a
        // connection with statements still open.
        for (auto* statement : m_statements) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(m_db);
    }
    void prepare(const char* name, const QString& sql) override
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        m_statements.insert(QString::fromLatin1(name), statement);
    }
    int run(const char* name, const QVariantList& values, int rows) override
    {
        sqlite3_stmt* statement = m_statements.value(QString::fromLatin1(name));
        // The reset lets a statement left in the middle of a result be bound again. Int values
        // bind as integers and all others as UTF-8 text. SQLITE_TRANSIENT makes SQLite copy the
        // text, since the QByteArray is freed at the end of each iteration.
        sqlite3_reset(statement);
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(statement, i + 1, values[i].toInt());
            } else {
                const QByteArray text = values[i].toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        int read = 0;
        int columns = sqlite3_column_count(statement);
        // rows 0 means no limit: the statement steps until SQLITE_DONE, which is how the insert
        // runs.
        while (read < rows || rows == 0) {
            const int rc = sqlite3_step(statement);
            if (rc != SQLITE_ROW) {
                if (rc != SQLITE_DONE) {
                    throw std::runtime_error(sqlite3_errmsg(m_db));
                }
                break;
            }
            for (int c = 0; c < columns; ++c) {
                // Fetching each text column makes SQLite produce the text, so the raw side pays
                // for reading values and not only for stepping.
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT) {
                    sqlite3_column_text(statement, c);
                }
            }
            ++read;
        }
        // The closing reset ends the statement, so it holds nothing on the file between runs.
        sqlite3_reset(statement);
        return read;
    }
    // BEGIN IMMEDIATE takes the write lock when the transaction starts. The results of both
    // sqlite3_exec calls are not checked.
    void begin() override { sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    void commit() override { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
};

class RawFirebird : public Raw
{
public:
    explicit RawFirebird(const QString& file)
    {
        // Each instance registers under a new name (bench-raw-1, bench-raw-2, …), since
        // addDatabase with a name already in use replaces that connection.
        static int instances = 0;
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("bench-raw-%1").arg(++instances));
        m_db.setDatabaseName(file);
        m_db.setUserName(QStringLiteral("SYSDBA"));
        // The same character set the database is created with.
        m_db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=WIN1252"));
        if (!m_db.open()) {
            throw std::runtime_error(m_db.lastError().text().toStdString());
        }
    }
    ~RawFirebird() override
    {
        // The queries are dropped before the connection closes, so none outlives it.
        m_queries.clear();
        m_db.close();
    }
    void prepare(const char* name, const QString& sql) override
    {
        // The SQL is kept by name so begin and commit can prepare every statement again.
        m_sql.insert(QString::fromLatin1(name), sql);
        prepareOne(QString::fromLatin1(name), sql);
    }
    int run(const char* name, const QVariantList& values, int rows) override
    {
        // Values bind by position, 0 for the first ?. Rows are read only for a SELECT, every
        // column fetched, up to rows rows or all of them when rows is 0. finish releases the
        // result before the next run.
        QSqlQuery& query = *m_queries.value(QString::fromLatin1(name));
        for (int i = 0; i < values.size(); ++i) {
            query.bindValue(i, values[i]);
        }
        if (!query.exec()) {
            throw std::runtime_error(query.lastError().text().toStdString());
        }
        int read = 0;
        while (query.isSelect() && (read < rows || rows == 0) && query.next()) {
            for (int c = 0; c < query.record().count(); ++c) {
                query.value(c);
            }
            ++read;
        }
        query.finish();
        return read;
    }
    // The driver ties a statement to the transaction in force when it was prepared (the
    // connection's explicit one, or a transaction of its own): a statement prepared outside a
    // transaction, run inside it, or one prepared inside it, run after its commit, meets a dead
    // transaction handle. Each side of a transaction boundary prepares the statements again.
    void begin() override
    {
        m_queries.clear();
        if (!m_db.transaction()) {
            throw std::runtime_error(m_db.lastError().text().toStdString());
        }
        prepareAll();
    }
    void commit() override
    {
        m_queries.clear();
        if (!m_db.commit()) {
            throw std::runtime_error(m_db.lastError().text().toStdString());
        }
        prepareAll();
    }

private:
    void prepareOne(const QString& name, const QString& sql)
    {
        auto query = std::make_shared<QSqlQuery>(m_db);
        // Forward-only: the query never scrolls back, so the driver need not keep the rows it has
        // fetched.
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            throw std::runtime_error(query->lastError().text().toStdString());
        }
        m_queries.insert(name, query);
    }
    void prepareAll()
    {
        for (auto it = m_sql.constBegin(); it != m_sql.constEnd(); ++it) {
            prepareOne(it.key(), it.value());
        }
    }

    QSqlDatabase m_db;
    QHash<QString, QString> m_sql;
    // One shared_ptr per statement name, so copying a hash entry never copies a QSqlQuery.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
};

struct Engine
{
    const char* name;
    // The db layer's connection, used by Table, fill and the table creation.
    std::unique_ptr<db::Connection> connection;
    // Builds a new raw engine on each call of benchmark.
    std::function<std::unique_ptr<Raw>()> raw;
    QString table;
    // Only whether limitHead and limitTail are empty matters: limited writes its own FIRST n or
    // LIMIT n.
    QString limitHead;   // "FIRST 1 " or ""
    QString limitTail;   // " LIMIT 1" or ""
};

void benchmark(Engine& engine, int rows)
{
    db::Connection& connection = *engine.connection;
    // A fresh raw engine for each size, destroyed when benchmark returns.
    std::unique_ptr<Raw> raw = engine.raw();
    // Seeded with the row count, so a given size draws the same keys on both engines.
    QRandomGenerator random(rows);
    const QString columns = QStringLiteral("CODIGO, DESCRICAO, GRUPO, PRECO");
    // Example: limited(columns, " FROM ITENS ORDER BY CODIGO", 1) gives "SELECT CODIGO, DESCRICAO,
    // GRUPO, PRECO FROM ITENS ORDER BY CODIGO LIMIT 1" on SQLite, and "SELECT FIRST 1 CODIGO, …
    // FROM ITENS ORDER BY CODIGO" on Firebird.
    auto limited = [&](const QString& head, const QString& rest, int n) {
        const QString firstN = engine.limitHead.isEmpty() ? QString() : QStringLiteral("FIRST %1 ").arg(n);
        const QString tailN = engine.limitTail.isEmpty() ? QString() : QStringLiteral(" LIMIT %1").arg(n);
        return QStringLiteral("SELECT ") + firstN + head + rest + tailN;
    };
    // The raw statements name ITENS with no alias, because RawSqlite opens the alias file itself.
    raw->prepare("key", QStringLiteral("SELECT %1 FROM ITENS WHERE CODIGO = ?").arg(columns));
    raw->prepare("locate", limited(columns, QStringLiteral(" FROM ITENS WHERE DESCRICAO = ? ORDER BY CODIGO"), 1));
    raw->prepare("walk", limited(columns, QStringLiteral(" FROM ITENS WHERE CODIGO >= ? ORDER BY CODIGO"), 10000));
    raw->prepare("first", limited(columns, QStringLiteral(" FROM ITENS ORDER BY CODIGO"), 1));
    raw->prepare("insert", QStringLiteral("INSERT INTO ITENS (CODIGO, DESCRICAO, GRUPO, PRECO) VALUES (?, ?, ?, ?)"));

    const int lookups = 2000;
    QList<int> keys;
    for (int i = 0; i < lookups; ++i) {
        // Keys run from 1 to rows and all exist after fill, so a miss in findKey or locate is
        // thrown rather than timed.
        keys.append(1 + int(random.bounded(rows)));
    }

    db::Table table(connection, engine.table);
    table.open();
    double ours = timeIt(lookups, [&](int i) {
        if (!table.findKey({code(keys[i])})) {
            throw std::runtime_error("findKey");
        }
    });
    double theirs = timeIt(lookups, [&](int i) { raw->run("key", {code(keys[i])}, 1); });
    report(engine.name, rows, "FindKey on the key", ours, theirs);

    ours = timeIt(lookups, [&](int i) {
        if (!table.locate(QStringLiteral("DESCRICAO"), description(keys[i]))) {
            throw std::runtime_error("locate");
        }
    });
    theirs = timeIt(lookups, [&](int i) { raw->run("locate", {description(keys[i])}, 1); });
    report(engine.name, rows, "Locate on an indexed column", ours, theirs);

    // A walk takes milliseconds, so a busy machine skews one run easily: the best of a few rounds
    // counts, each round timing Table and the raw engine one after the other.
    const int walks = 5;
    const int walkRounds = 7;
    // When the table is small, walkRows is half of it: 5000 for 10000 rows. Starting at 1 +
    // keys[i] % (rows - walkRows) keeps the whole walk inside the table. With 10000 rows the start
    // is 1 to 5000 and the last row read is at most 9999.
    const int walkRows = std::min(10000, rows / 2);
    ours = 0;
    theirs = 0;
    for (int round = 0; round < walkRounds; ++round) {
        const double roundOurs = timeIt(walks, [&](int i) {
            table.findKey({code(1 + keys[i] % (rows - walkRows))});
            // findKey lands on the first row and walkRows - 1 calls of next follow, so walkRows
            // rows are read. DESCRICAO is read on each, much as the raw side fetches every column.
            for (int n = 1; n < walkRows; ++n) {
                table.next();
                table.fieldByName(QStringLiteral("DESCRICAO")).asString();
            }
        });
        const double roundTheirs =
            timeIt(walks, [&](int i) { raw->run("walk", {code(1 + keys[i] % (rows - walkRows))}, walkRows); });
        // Keeps the lowest per-operation time of all rounds; round 0 sets the starting value.
        ours = round == 0 ? roundOurs : std::min(ours, roundOurs);
        theirs = round == 0 ? roundTheirs : std::min(theirs, roundTheirs);
    }
    report(engine.name, rows, "Walk of 10k rows from a key", ours, theirs);

    const int opens = 200;
    // Each iteration builds and opens a new Table and reads the first row's CODIGO. The raw side
    // reruns its "first" statement, which was prepared only once.
    ours = timeIt(opens, [&](int) {
        db::Table fresh(connection, engine.table);
        fresh.open();
        fresh.fieldByName(QStringLiteral("CODIGO")).asString();
    });
    theirs = timeIt(opens, [&](int) { raw->run("first", {}, 1); });
    report(engine.name, rows, "Open and read the first row", ours, theirs);

    // Best of three rounds of 10,000 each, as for the walk: a busy machine only adds time.
    const int appends = 10000;
    for (int round = 0; round < 3; ++round) {
        // base moves the codes by 10000 each round, so the three rounds never repeat a key.
        // Table's rows start with N and the raw rows with R, so neither collides with the other or
        // with the K rows.
        const int base = round * appends;
        // Table's appends share one transaction of the connection and the raw inserts share one of
        // their own, so the timing measures posting rows, not one commit per row.
        connection.beginTransaction();
        const double roundOurs = timeIt(appends, [&](int i) {
            table.append();
            table.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("N%1").arg(base + i, 7, 10, QLatin1Char('0')));
            table.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Novo %1").arg(i));
            table.fieldByName(QStringLiteral("GRUPO")).setAsInteger(i % 100);
            table.fieldByName(QStringLiteral("PRECO")).setAsFloat(i * 0.5);
            table.post();
        });
        connection.commit();
        raw->begin();
        const double roundTheirs = timeIt(appends, [&](int i) {
            raw->run("insert", {QStringLiteral("R%1").arg(base + i, 7, 10, QLatin1Char('0')), QStringLiteral("Novo %1").arg(i),
                                i % 100, i * 0.5}, 0);
        });
        raw->commit();
        ours = round == 0 ? roundOurs : std::min(ours, roundOurs);
        theirs = round == 0 ? roundTheirs : std::min(theirs, roundTheirs);
    }
    table.close();
    report(engine.name, rows, "Append+Post (one transaction)", ours, theirs);
}

// Deletes every row, including rows appended for an earlier size, then generates rows 1 to rows in
// a single statement.
void fill(db::Connection& connection, bool firebird, int rows)
{
    QElapsedTimer timer;
    timer.start();
    connection.execute(QStringLiteral("DELETE FROM ITENS"));
    if (firebird) {
        // Seven cross-joined copies of the digits 0–9 make N from the digits plus 1. H.D < 3
        // limits the top digit, so N runs from 1 to 3,000,000 before N <= :rows cuts it. Firebird
        // therefore gets at most 3 million rows.
        connection.execute(QStringLiteral(
            "INSERT INTO ITENS (CODIGO, DESCRICAO, GRUPO, PRECO) "
            "WITH RECURSIVE DIG (D) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT D + 1 FROM DIG WHERE D < 9) "
            "SELECT 'K' || LPAD(N, 7, '0'), 'Item ' || N, MOD(N, 1000), N * 1.5 FROM ("
            "SELECT A.D + B.D * 10 + C.D * 100 + E.D * 1000 + F.D * 10000 + G.D * 100000 + H.D * 1000000 + 1 AS N "
            "FROM DIG A, DIG B, DIG C, DIG E, DIG F, DIG G, DIG H WHERE H.D < 3) WHERE N <= :rows"),
            {{QStringLiteral("rows"), rows}});
    } else {
        // The recursive CTE counts from 1 to rows, and printf('K%07d') writes the same codes as
        // code().
        connection.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :rows) "
            "INSERT INTO ITENS (CODIGO, DESCRICAO, GRUPO, PRECO) "
            "SELECT printf('K%07d', i), 'Item ' || i, i % 1000, i * 1.5 FROM n"),
            {{QStringLiteral("rows"), rows}});
    }
    std::printf("# %s: %d rows written in %.1f s\n", firebird ? "Firebird" : "SQLite", rows,
                double(timer.elapsed()) / 1000.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smallOnly = app.arguments().contains(QStringLiteral("--small-only"));
    QString only;
    QList<int> askedSizes;
    for (const QString& argument : app.arguments().mid(1)) {
        bool number = false;
        const int rows = argument.toInt(&number);
        // mid(7) skips "--only=". A number of at least 100 is a table size. A smaller number, or
        // anything else not listed, ends the program with status 2.
        if (argument.startsWith(QStringLiteral("--only="))) {
            only = argument.mid(7);
        } else if (number && rows >= 100) {
            askedSizes.append(rows);
        } else if (argument != QStringLiteral("--small-only")) {
            std::fprintf(stderr, "tolm_bench: unknown argument %s (a size of at least 100 rows, --small-only, --only=)\n",
                         qPrintable(argument));
            return 2;
        }
    }
    QTemporaryDir dir;
    try {
        const QString root = dir.path();
        const QString aliasFile = db::SqliteSession::aliasFilePath(root, Alias);
        // The alias file's folder must exist before the session opens it.
        QDir(root).mkpath(QFileInfo(aliasFile).path());
        db::SqliteSession::Options options;
        options.root = root;
        options.aliases = {Alias};

        // An engine left out with --only is not even started (embedded Firebird takes a lock that
        // every Firebird program of the machine shares).
        auto wanted = [&only](const char* name) {
            // The name matches case-insensitively, so --only=sqlite also selects SQLite.
            return only.isEmpty() || only.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
        };
        std::vector<Engine> engines;
        if (wanted("SQLite")) {
            // Table reaches SQLite through the alias (":N_BENCH:ITENS"). Only limitTail is set, so
            // the limited queries end in LIMIT n.
            Engine sqlite{"SQLite", std::make_unique<db::SqliteSession>(options),
                          [aliasFile] { return std::make_unique<RawSqlite>(aliasFile); },
                          QStringLiteral(":N_BENCH:ITENS"), {}, QStringLiteral(" LIMIT")};
            sqlite.connection->execute(QStringLiteral(
                "CREATE TABLE N_BENCH.ITENS (CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(30), "
                "GRUPO INTEGER, PRECO DOUBLE PRECISION)"));
            // Indexing DESCRICAO on both engines makes locate an indexed search on each.
            sqlite.connection->execute(QStringLiteral("CREATE INDEX N_BENCH.ITENS_DESCRICAO ON ITENS (DESCRICAO)"));
            engines.push_back(std::move(sqlite));
        }
        if (wanted("Firebird")) {
            const QString fbFile = dir.filePath(QStringLiteral("BENCH.FDB"));
            db::FbConnection::CreateOptions create;
            create.database = fbFile;
            // Created as SYSDBA with no password. The settings give only a database path and no
            // server.
            create.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PAGE_SIZE 8192"),
                            QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
            db::FbConnection::createDatabase(create);
            db::FbConnection::Settings settings;
            settings.database = fbFile;
            Engine firebird{"Firebird", std::make_unique<db::FbConnection>(settings),
                            [fbFile] { return std::make_unique<RawFirebird>(fbFile); }, QStringLiteral("ITENS"),
                            QStringLiteral("FIRST"), {}};
            firebird.connection->execute(QStringLiteral(
                "CREATE TABLE ITENS (CODIGO VARCHAR(10) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(30), "
                "GRUPO INTEGER, PRECO DOUBLE PRECISION)"));
            firebird.connection->execute(QStringLiteral("CREATE INDEX ITENS_DESCRICAO ON ITENS (DESCRICAO)"));
            engines.push_back(std::move(firebird));
        }

        std::printf("%-9s %9s  %-28s %10s %10s %8s\n", "engine", "rows", "operation", "Table us", "raw us", "ratio");
        QList<int> sizes{10000};
        if (!smallOnly) {
            sizes.append(2000000);
        }
        // Sizes given on the command line replace both defaults, even with --small-only.
        if (!askedSizes.isEmpty()) {
            sizes = askedSizes;
        }
        // For each size, every engine is refilled and then measured, one engine after the other.
        for (int rows : sizes) {
            for (Engine& engine : engines) {
                fill(*engine.connection, QLatin1StringView(engine.name) == QLatin1StringView("Firebird"), rows);
                benchmark(engine, rows);
            }
        }
    } catch (const db::DbError& error) {
        // A DbError prints the SQL that failed as well as its message.
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error.message()), qPrintable(error.sql()));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
