#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace db {

// Quintor's database: one attachment to a Firebird 3 database, through the Firebird client
// library (libfbclient).
//
// Where: an empty server means the embedded engine on the local file (no server process, no
// password check); a server name means a real Firebird server ("host:path" is attached).
// The attachment's character set is WIN1252: text goes to and from the engine as Windows-1252
// (characters outside it are sent as "?").
//
// Transactions (read committed, record versions, NO WAIT):
// - Outside beginTransaction()/commit() every execute() runs in a transaction of its own that
//   commits when the statement succeeds and rolls back when it fails. select() reads through
//   one long-lived read-only read-committed transaction, so it always sees what other
//   connections have committed. A select() of a statement that writes (EXECUTE PROCEDURE,
//   INSERT ... RETURNING) runs and commits at once; its rows are kept in memory.
// - beginTransaction() starts one read-write transaction that every statement uses until the
//   outermost commit() (nesting by count) or a rollback() at any depth.
// - NO WAIT: a row another transaction changed and has not committed raises RecordLocked at
//   once instead of waiting for it.
//
// Row locks (Table's edit() and remove()): lockRow() starts a transaction of the row's own and
// runs "SELECT 1 FROM t WHERE <key> WITH LOCK" in it, NO WAIT: a row another connection holds
// (or has changed and not committed) raises RecordLocked ("Registro bloqueado por outro
// usuário (T)") at once; a row that is gone raises NotFound. executeOnRow()/selectOnRow() run
// the row's UPDATE/DELETE and the read of what was stored in that transaction. unlockRow()
// ends it: rolled back when nothing was written (cancel, close, a failed write), committed when
// the write ran. The lock holds until then, so no other station can change the row between edit()
// and post().
// A lock taken while a beginTransaction() is open is taken in that transaction instead (a row the
// transaction itself inserted or changed is no conflict), and holds until it ends. There it waits
// up to lockWaitMs() (from the transaction's first conflict on, shared by all its locks) for a row
// another station holds before refusing it; outside a transaction a lock is taken at once or
// refused.
// A row locked before a beginTransaction() and written while it is open (an edit begun before a
// TransactionGuard and posted inside it): the write moves the lock into the open transaction
// (let go in its own, taken at once in the open one) and runs there, so that the operation is one
// transaction that lands whole or not at all, whenever the program dies; nothing is ever left
// prepared. When the transaction ends while the row is still in edit (its post failed), the lock is
// taken again in a transaction of its own.
//
// Statements are prepared once per SQL text and kept for the life of the connection; a DDL
// statement (CREATE/ALTER/DROP...) drops the idle prepared statements first, since they would
// hold the objects it changes. The catalogue read by tableColumns()/primaryKey() is kept too and
// read again after DDL run on this connection.
//
// Errors: every failure throws DbError. Engine codes map to kinds: unique or primary key
// violation -> KeyViolation; foreign key -> LookupError; lock conflict, update conflict,
// deadlock, lock time-out -> RecordLocked; unknown table -> NotFound; a failed attach ->
// Connection; anything else -> Other with the engine's SQLCODE as engineCode. The message is
// the engine's own text.
//
// Types of result columns (ColumnInfo):
//   CHAR/VARCHAR -> String, size = declared characters; BLOB SUB_TYPE TEXT -> Memo; other BLOBs
//   -> Blob; SMALLINT -> SmallInt; INTEGER -> Integer; BIGINT -> LargeInt; FLOAT, DOUBLE
//   PRECISION -> Float; NUMERIC/DECIMAL with 1 to 4 decimals (NUMERIC(12,2), (15,4), (18,4))
//   -> Currency, with more decimals -> Float; DATE -> Date; TIME -> Time; TIMESTAMP ->
//   DateTime; BOOLEAN -> Boolean.
//
// Traits: no row id (the primary key names a row: RDB$DB_KEY does not outlive a transaction), no
// row-value comparisons, and "SELECT FIRST n ..." to cut a result (Firebird 3 also knows ROWS and
// OFFSET/FETCH; FIRST is the form every Firebird version and the firm's scripts use).
//
// Notes:
// - Qt's QIBASE driver is not used: it always attaches with character set UTF8 (no WIN1252),
//   starts its transactions with the engine's defaults (snapshot, WAIT: a lock conflict would
//   block the station instead of raising), keeps a re-executed prepared SELECT in its first
//   transaction (stale rows), and reports text lengths in bytes.
// - A selectable procedure that writes cannot be read through select() outside a transaction
//   (the shared read transaction is read-only); run it inside beginTransaction()/commit().
// - CHAR values come back without their trailing blanks, as the firm's programs expect.
// - precision of a result column is its storage precision (4, 9 or 18 digits): the engine does
//   not describe the declared one for a result. tableColumns() reads the declared precision.
// - A ResultSet opened inside a transaction ends with it: next() after commit()/rollback()
//   raises BadState.
// - A ResultSet keeps the attachment alive; it may outlive the FbConnection object.
// - A statement of this connection that writes a row the connection holds locked, other than
//   through executeOnRow() (a TDados UPDATE of a row in edit), meets the lock like any other
//   station: RecordLocked.
// - rollback() and a failed commit() tell the transaction listeners (Connection).
class FbConnection : public Connection
{
public:
    struct Settings
    {
        QString database;   // path of the database file (on the server's disk when server is set)
        QString user = QStringLiteral("SYSDBA");
        QString password;
        QString server;     // empty: embedded engine
    };

    // What CREATE DATABASE needs. lines are the creation parameters as the program keeps them:
    // "USER 'SYSDBA'", "PASSWORD '...'", "PAGE_SIZE 8192", "DEFAULT CHARACTER SET WIN1252"
    // (also "LENGTH n" and "SET NAMES 'cs'"). Each line is checked and rebuilt with its value
    // quoted; an unknown line is refused.
    struct CreateOptions
    {
        QString database;
        QString server;     // empty: the embedded engine creates the file
        QStringList lines;
        int dialect = 3;
    };

    // Attaches; throws DbError(Connection) with the engine's text when it cannot, DbError(NotFound)
    // when the engine (the server, when there is one) answers that the file does not exist.
    explicit FbConnection(const Settings& settings);
    ~FbConnection() override;
    FbConnection(const FbConnection&) = delete;
    FbConnection& operator=(const FbConnection&) = delete;

    // Creates the database file and detaches again. Throws DbError(Connection) when the engine
    // refuses (file exists, no rights, server unreachable), DbError(Other) for a bad line.
    static void createDatabase(const CreateOptions& options);
    // The text CREATE DATABASE is sent as (the password shows; never log it).
    static QString createDatabaseStatement(const CreateOptions& options);

    const Settings& settings() const;

    // Deletes the database file this connection is attached to (on the server when there is one)
    // and leaves the connection detached: every later call fails. Refused by the engine while
    // another attachment has the database open (DbError(Connection)). For a database just made
    // whose filling failed, so that no half-made file stays behind.
    void dropDatabase();

    const EngineTraits& traits() const override;
    std::unique_ptr<ResultSet> select(const QString& sql, const Params& params = {}) override;
    qint64 execute(const QString& sql, const Params& params = {}) override;
    // Runs one statement as written (no parameters, not prepared for reuse) in a transaction of
    // its own that commits at once (or in the open transaction). Triggers and procedures whose
    // bodies use ":NEW.X" run through here. Used by FbScript.
    void executeImmediate(const QString& sql);

    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    QList<ColumnInfo> tableColumns(const QString& table) override;
    QStringList primaryKey(const QString& table) override;
    bool tableExists(const QString& table) override;

    // A regular identifier ("codigo", "VEN_PEDIDOC") is quoted in upper case, as the engine
    // stores it unquoted; any other name is quoted as written, inner quotes doubled.
    QString quoteIdentifier(const QString& name) const override;
    QString qualifiedTableName(const QString& table) const override;

    // See "Row locks" above.
    void lockRow(const QString& table, const QVariant& rowId) override;
    void unlockRow(const QString& table, const QVariant& rowId) override;
    qint64 executeOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                        const Params& params = {}) override;
    std::unique_ptr<ResultSet> selectOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                                           const Params& params = {}) override;
    // Rows this connection holds locked (for tests).
    int lockedRowCount() const;
    // How long a lock taken inside a transaction waits for another station before refusing
    // (milliseconds; 0, the default: refused at once, NO WAIT).
    void setLockWaitMs(int ms);
    int lockWaitMs() const;

    // SELECT GEN_ID(generator, step) FROM RDB$DATABASE, as a qlonglong. The name must be an
    // identifier (else DbError(Other)); an unknown generator raises DbError(NotFound).
    QVariant nextGeneratorValue(const QString& generator, int step = 1) override;

    // Prepared statements held in the cache (for tests and the benchmark).
    int cachedStatementCount() const;

    // Transactions of this database left in limbo: prepared for a two-phase commit by a program
    // that died before it committed or rolled them back (earlier versions prepared the transaction
    // of a row lock before committing the operation's own). Their rows can be read by nobody until
    // they are decided. Answers their numbers, as the engine lists them.
    QList<qint64> transactionsInLimbo();
    // Rolls back the transaction in limbo `number`. Throws DbError when the engine refuses (it is
    // not in limbo: another station decided it meanwhile).
    void rollBackTransactionInLimbo(qint64 number);

    // Where a commit stands when the hook of setCommitHook() is called.
    // Handover: a row locked before the transaction has just been let go, to be locked again in it.
    enum class CommitPoint { Before, After, Handover };
    // Called around the commit of an outermost transaction that stores a row whose lock was taken
    // before the transaction began (an edit begun before a TransactionGuard and posted inside it),
    // on every connection of the process: the moment a program dies at in the kill tests. Empty
    // (the default): nothing is called.
    static void setCommitHook(std::function<void(CommitPoint)> hook);

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace db
