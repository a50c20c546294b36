#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

namespace db {

class RowLockRegistry;

// Sarvel's database session over the firm's data tree.
//
// Layout: the data drive root holds one SQLite file per alias,
// "<root>/Sistemas/<FOLDER>/dados.db", where FOLDER is the alias without its "N_" prefix
// (N_VENDAS -> "Sistemas/VENDAS"; folder names are matched without regard to case). The session
// opens, through Qt's QSQLITE driver, a main database of its own and attaches every alias file
// under the alias name, so statements may join tables of different aliases and a transaction
// that writes several aliases is atomic: every file runs in journal_mode DELETE, and the
// super-journal that makes such a commit atomic is made beside the main file. That file is "<root>/TOLMSESS/<host>-<pid>-<random>.db", in the data tree, because a
// station that finds an alias journal left by a station that died rolls it back only when the
// super-journal named in it exists at that path: every station must therefore see the data tree
// at the same path. The main file is removed at close; one left by a process that died is removed
// by the next session that opens, once no process holds its lock (the super-journals beside it
// only once no alias journal they name refers to them). Record locks live in "<root>/TOLMLOCK.NET"
// (see RowLockRegistry).
//
// Statement texts are accepted as the firm's programs wrote them and translated once per text
// (the translation and the prepared statement are cached):
// - ":N_VENDAS:FaturaC" (in double quotes, alias in any case) becomes N_VENDAS."FaturaC";
//   a correlation name may follow it;
// - on a connection from onAlias(), an unqualified table name after FROM, JOIN, INTO, UPDATE or
//   TABLE that exists in that alias is qualified with it; elsewhere SQLite resolves it in the
//   order the aliases were attached;
// - "INSERT INTO T (T."Col", ...)" and "UPDATE T SET T."Col" = ..." lose the qualifier that
//   SQLite does not accept there;
// - blanks as the old engine saw them: outside DDL, "<column> IS NULL" and "<column> = ''"
//   both become "COALESCE(<column>,'') = ''", and "IS NOT NULL" / "<> ''" become
//   "COALESCE(<column>,'') <> ''", so an empty text and a null match both forms. The rule
//   applies to a plain column reference compared with the literal; a bound parameter holding ''
//   matches only empty texts.
// - named parameters ":name" become positional marks; values are always bound.
// selectNative()/executeNative() (the data layer's own statements) skip every rule above but the
// last: their texts are already SQLite's, and the blank rule would make "col IS NULL" in a keyset
// condition match empty texts too.
//
// Every connection has upper()/lower() for accented letters, the PTBR collation (see
// SqliteFunctions), case-sensitive LIKE and foreign keys on.
//
// Stations share the alias files: a station that commits holds a file alone for a moment, and
// a reader holds it shared while a statement of its is active. When a file is busy the session
// waits and tries again, inside the call:
// - a read (SELECT, PRAGMA, ATTACH, the catalogue) waits up to Options::readWaitMs;
// - a write (INSERT/UPDATE/DELETE/DDL, BEGIN, COMMIT) waits up to Options::busyTimeoutMs, the
//   setting a station may change (the programs may read it from their settings file);
// - a write outside a transaction is run again from the start when it met a busy file (the
//   engine had undone it whole); inside a transaction the statement is not repeated: the error
//   goes to the caller, whose transaction guard rolls back.
// Only after the wait does the call raise DbError(Busy), with a Portuguese text that tells the
// clerk to wait and try again. Busy never means "another user edits this record": that is
// RecordLocked, raised only by lockRow().
//
// Every statement that writes is stepped to its end before the call returns, and its result is
// checked: an "INSERT ... RETURNING" read through select() has run and committed (outside a
// transaction) before the result set answers its first row, which then comes from a copy. No
// write is left to be finished by a reset or finalize whose result nobody reads.
//
// Values: see SqliteTypes (dates as ISO text, read back as QDate/QDateTime/QTime by the declared
// type). A result column that is an expression has no declared type; its type is taken from the
// first row's value (integer -> LargeInt, real -> Float, ISO date/timestamp/time text ->
// Date/DateTime/Time, other text -> String); later rows whose text does not parse as that type
// come back as text.
//
// Errors (DbError): UNIQUE / PRIMARY KEY -> KeyViolation; FOREIGN KEY -> LookupError;
// busy / locked after the wait -> Busy; no such table -> NotFound; others -> Other. message is
// the engine's text (Busy: ours, in Portuguese), sql the statement as the caller wrote it. A
// missing alias folder or an engine that cannot be opened -> Connection, raised by the
// constructor.
//
// Transactions: BEGIN IMMEDIATE at the outermost beginTransaction() (it takes the write locks of
// every alias file at once, so two stations never deadlock half-way; its commit always goes
// through a super-journal, however few files it changed). beginTransactionOn(aliases) takes the
// write locks of the named aliases only, in attach order; a transaction on one alias commits
// without a super-journal, and other stations keep writing to the other aliases. A statement of
// such a transaction that writes an alias outside the scope still works, but may then fail at
// once when another station writes there (name every alias the transaction writes); joining it
// with a wider scope (or with beginTransaction(), i.e. every alias) takes the missing aliases,
// waiting as a beginning does. commit() at depth 0 throws BadState; rollback() at depth 0 does
// nothing. A COMMIT that still finds a file busy after the wait raises Busy and leaves the
// transaction open (inTransaction() stays true): commit() may be called again, or rollback() (a
// TransactionGuard's destructor does it). A COMMIT that fails in any other way is rolled back
// before the error is thrown.
// The engine undoes a whole transaction by itself after some errors (I/O, full disk, memory, a
// trigger's RAISE(ROLLBACK)); every later statement of that transaction then throws
// DbError(Other) instead of running in autocommit, until the caller's rollback() (a
// TransactionGuard's destructor) ends it; commit() throws the same way.
//
// Lifetime: the session owns the engine connection, its main file and the lock file handle;
// close() (or the destructor) rolls back an open transaction, releases the row locks, finalizes
// every statement and removes the main file. Result sets and alias connections
// must not be used after that (a result set then throws BadState).
//
// Catalogue: tableColumns()/primaryKey() read PRAGMA table_info once per table and keep it until
// the session runs DDL; a table another station alters shows its new columns to a new session.
//
// Notes:
// - One statement per text: a text with a second statement after ";" is refused.
// - A result set of a SELECT keeps a read lock on the alias files until it has been read to the
//   end or destroyed, and while it does no other station can commit to them: never keep one
//   open while waiting for the user (Table and Query read their rows in windows and batches
//   and let the statement go after each).
// - Do not run "BEGIN"/"COMMIT" as statements; use beginTransaction()/commit().
// - CREATE INDEX must name the index's alias itself ("CREATE INDEX N_VENDAS.ix ON FaturaC (..)");
//   createIndexSql() writes it so.
class SqliteSession : public Connection
{
public:
    // How far a commit waits for the disk. Every level keeps a transaction over several alias
    // files atomic and keeps the files whole when a station is killed or its program crashes:
    // the journals and the super-journal are written and played back alike, since what a process
    // wrote is in the system's cache for every other process the moment the call returns. The
    // levels differ only when the machine itself stops (power loss, a system crash):
    // - Full (the default): each journal is synced before its header and again after it, each
    //   file and the super-journal after writing, and the folders whose entries changed: after a
    //   power loss the last commit is whole or absent and the files are sound.
    // - Normal: one sync of each journal instead of two (about 2 of 11 syncs of a two-file
    //   commit); a power loss at the wrong moment may, on some disks, leave a file damaged.
    // - Off: no sync at all (the files are opened through a VFS of the session's that passes
    //   every call to the system's but the syncs, and they keep synchronous FULL, since the engine
    //   makes no super-journal for a file at OFF); the commit is only as durable as the system's
    //   cache: a power loss or a system crash may lose the last commits and damage the files.
    enum class DiskSync { Full, Normal, Off };

    struct Options
    {
        QString root;          // the data drive root folder
        QStringList aliases;   // empty: defaultAliases()
        // How long a write waits for the other stations before it fails with Busy.
        int busyTimeoutMs = DefaultWriteWaitMs;
        // How long a read waits for the other stations' commits before it fails with Busy.
        int readWaitMs = DefaultReadWaitMs;
        // How a commit reaches the disk (the engine's "synchronous" of every file).
        DiskSync diskSync = DiskSync::Full;
    };
    static constexpr int DefaultWriteWaitMs = 5000;
    static constexpr int DefaultReadWaitMs = 30000;

    static const QStringList& defaultAliases();
    static QString aliasFolderName(const QString& alias); // "N_ICMS_IPI" -> "ICMS_IPI"
    // Where an alias's file is: "<root>/Sistemas/<FOLDER>/dados.db", using the existing folders'
    // spelling when they exist.
    static QString aliasFilePath(const QString& root, const QString& alias);
    static QString lockFilePath(const QString& root);
    // Where the sessions' main files are: "<root>/TOLMSESS".
    static QString sessionFolderPath(const QString& root);
    // This session's main file.
    const QString& mainFilePath() const { return m_mainPath; }
    static constexpr const char* AliasFileName = "dados.db";

    // Opens the session on a root folder with every default alias; throws DbError(Connection).
    explicit SqliteSession(const QString& root);
    explicit SqliteSession(const Options& options);
    ~SqliteSession() override;
    SqliteSession(const SqliteSession&) = delete;
    SqliteSession& operator=(const SqliteSession&) = delete;

    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& root() const { return m_root; }
    const QStringList& aliases() const { return m_aliases; }
    // The name of the QSqlDatabase connection the session runs on.
    const QString& connectionName() const { return m_connectionName; }

    // A connection on this session whose unqualified table names resolve in the alias first
    // (the query helper of the programs always names one). It shares the session's transaction
    // and locks and must not outlive it. Throws NotFound for an alias the session lacks.
    std::unique_ptr<Connection> onAlias(const QString& alias);

    // The statement as the engine runs it (with "?" marks), for diagnostics and tests.
    QString translate(const QString& sql, const QString& defaultAlias = {});

    // "CREATE TABLE IF NOT EXISTS ALIAS."Table" (...)" for the columns, text columns under
    // COLLATE PTBR, key columns NOT NULL; table as ":ALIAS:Table" or "ALIAS.Table".
    static QString createTableSql(const QString& table, const QList<ColumnInfo>& columns,
                                  const QStringList& primaryKey = {});
    static QString createIndexSql(const QString& table, const QString& indexName, const QStringList& columns,
                                  bool unique = false);

    // Connection
    const EngineTraits& traits() const override;
    std::unique_ptr<ResultSet> select(const QString& sql, const Params& params = {}) override;
    qint64 execute(const QString& sql, const Params& params = {}) override;
    std::unique_ptr<ResultSet> selectNative(const QString& sql, const Params& params = {}) override;
    qint64 executeNative(const QString& sql, const Params& params = {}) override;
    void beginTransaction() override;
    void beginTransactionOn(const QStringList& aliases) override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_transactionDepth > 0; }
    QList<ColumnInfo> tableColumns(const QString& table) override;
    QStringList primaryKey(const QString& table) override;
    bool tableExists(const QString& table) override;
    QString quoteIdentifier(const QString& name) const override;
    QString qualifiedTableName(const QString& table) const override;
    void lockRow(const QString& table, const QVariant& rowId) override;
    void unlockRow(const QString& table, const QVariant& rowId) override;
    QVariant nextGeneratorValue(const QString& generator, int step = 1) override;

    // The same operations with unqualified table names resolved in an alias first.
    std::unique_ptr<ResultSet> selectOn(const QString& alias, const QString& sql, const Params& params);
    qint64 executeOn(const QString& alias, const QString& sql, const Params& params);
    QList<ColumnInfo> tableColumnsOn(const QString& alias, const QString& table);
    QStringList primaryKeyOn(const QString& alias, const QString& table);
    bool tableExistsOn(const QString& alias, const QString& table);
    QString qualifiedTableNameOn(const QString& alias, const QString& table) const;
    void lockRowOn(const QString& alias, const QString& table, const QVariant& rowId);
    void unlockRowOn(const QString& alias, const QString& table, const QVariant& rowId);

    // Internal: the statement cache shared with the result sets (defined in the .cpp).
    struct Pool;
    struct Entry;

private:
    struct TableRef
    {
        QString alias; // upper case; empty when no alias has the table
        QString name;
    };
    struct TableInfo
    {
        QList<ColumnInfo> columns;
        QStringList primaryKey;
    };

    void open(const Options& options);
    void requireOpen() const;
    // Throws when a transaction is open on our side but the engine has already undone it.
    void requireLiveTransaction(const QString& sql) const;
    // Runs a statement of the session's own (PRAGMA, BEGIN, ROLLBACK), waiting as a write does
    // when `write`, else as a read.
    void exec(const char* sql, bool write = false);
    void installBusyHandler(const Options& options);
    QString normalizeAlias(const QString& alias) const;
    TableRef resolveTable(const QString& alias, const QString& table) const;
    bool aliasHasTable(const QString& alias, const QString& table) const;
    const QSet<QString>& tableNames(const QString& alias) const;
    std::shared_ptr<Entry> entryFor(const QString& alias, const QString& sql);
    std::shared_ptr<Entry> nativeEntryFor(const QString& sql);
    std::unique_ptr<ResultSet> runSelect(const std::shared_ptr<Entry>& entry, const QString& sql, const Params& params);
    qint64 runExecute(const std::shared_ptr<Entry>& entry, const QString& sql, const Params& params);
    const TableInfo& tableInfo(const QString& alias, const QString& table);
    QString translateSql(const QString& sql, const QString& defaultAlias, QStringList& parameterNames,
                         bool& changesSchema) const;
    void schemaChanged();
    void reserveAliases(const QStringList& aliases);
    QList<QVariantList> pragmaRows(const QString& pragma, const TableRef& ref);
    QString lockKey(const QString& alias, const QString& table) const;

    QString m_root;
    QStringList m_aliases;
    QString m_connectionName;
    sqlite3* m_db = nullptr;
    QString m_mainPath; // this session's main file, in sessionFolderPath()
    int m_mainFd = -1;  // holds the main file's live lock
    std::unique_ptr<RowLockRegistry> m_locks;
    std::shared_ptr<Pool> m_pool;
    int m_transactionDepth = 0;
    bool m_writesEverywhere = false; // the open transaction holds every alias file
    QSet<QString> m_writeScope;      // else: the aliases whose files it holds for writing
    EngineTraits m_traits;
    mutable QHash<QString, QSet<QString>> m_tableNames; // alias -> lower-cased table names
    QHash<QString, TableInfo> m_catalogue;               // "alias|table" as asked -> columns and key
};

} // namespace db
