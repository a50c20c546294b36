#pragma once

#include "platform/db/Connection.h"
#include "platform/db/FbConnection.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {

// Sarvel's session over the firm's tables kept in one Firebird database on a server: the
// counterpart of SqliteSession for stations on several machines. The programs' statements run
// unchanged on either.
//
// Names: every alias's tables live in the one database, named after the alias folder and the
// table, in upper case: ":N_VENDAS:FaturaC" is the table "VENDAS_FATURAC", ":N_ESTOQUE:TPPAGTO"
// is "ESTOQUE_TPPAGTO" and ":N_CADASTRO:TPPAGTO" is "CADASTRO_TPPAGTO" (tableNameFor()). Column
// names are stored in upper case too ("NUMERO DA OF"), so that the firm's spellings of one
// column in any case ("Numero da OF", "Numero da Of", Numero_da_of unquoted...) all find it, as
// they did on the old engine. The declared spellings are kept in the database's table
// "TOLM_GRAFIAS" (recordSpellings(), at laying out): result columns and tableColumns() answer
// them ("Numero da OF"); a name it does not know comes back in upper case (the data sets look
// fields up without regard to case).
//
// Statement texts are translated once per text (and kept):
// - ":N_VENDAS:FaturaC" (quoted, or unquoted as two parameters) and N_VENDAS.FaturaC become
//   "VENDAS_FATURAC"; an unqualified table name after FROM, JOIN, INTO, UPDATE or TABLE becomes
//   its alias's table (on a connection from onAlias(), that alias first; else the aliases in
//   order). Where no correlation name follows, the table's own name is given as one
//   ("VENDAS_FATURAC" "FATURAC"), so that FaturaC."Numero da OF" still names the column; an
//   INSERT target takes none (the engine does not accept one there).
// - every other quoted identifier is upper-cased; unquoted ones the engine folds itself;
// - "INSERT INTO T (T."Col", ...)" and "UPDATE T SET T."Col" = ..." lose the qualifier;
// - blanks as the old engine saw them, as on SqliteSession: outside DDL, "<column> IS NULL" and
//   "<column> = ''" become "COALESCE(<column>,'') = ''", "IS NOT NULL" / "<> ''" become
//   "COALESCE(<column>,'') <> ''".
// - named parameters stay named (FbConnection binds them); values are always bound.
// selectNative()/executeNative() (the data layer's own statements, written with
// qualifiedTableName() and quoteIdentifier()) run as written.
//
// Text: the database's character set is WIN1252 and text columns are laid out under the
// collation PXW_INTL (createTableSql()): equality is exact and LIKE is case-sensitive, as on the
// SQLite tree; order puts an accented letter beside its base letter (lower case before upper
// case within the same letters, where the SQLite tree puts upper case first). UPPER()/LOWER()
// map accented letters. Dates in text ('dd.mm.yyyy', 'yyyy-mm-dd') are read by the engine.
//
// Transactions and locks are FbConnection's: a transaction covers every alias at once
// (beginTransactionOn() begins an ordinary one), and record locks are the engine's row locks,
// taken without waiting (RecordLocked at once); the SQLite lock registry is not used. A station
// that dies leaves no lock and nothing half-written: the server rolls its transactions back.
//
// Errors: DbError as FbConnection raises them; an alias the session lacks -> NotFound;
// a server that does not answer -> Connection, from the constructor.
//
// Lifetime: the session owns the attachment; connections from onAlias() and result sets must
// not outlive it.
class FbSession : public Connection
{
public:
    struct Options
    {
        FbConnection::Settings settings;
        QStringList aliases; // empty: SqliteSession::defaultAliases()
    };

    explicit FbSession(const Options& options);
    ~FbSession() override;
    FbSession(const FbSession&) = delete;
    FbSession& operator=(const FbSession&) = delete;

    // "VENDAS_FATURAC" for ("N_VENDAS", "FaturaC").
    static QString tableNameFor(const QString& alias, const QString& table);

    const QStringList& aliases() const { return m_aliases; }
    FbConnection& connection() { return *m_conn; }

    // A connection on this session whose unqualified table names resolve in the alias first.
    // It shares the session's transaction and locks and must not outlive it. Throws NotFound for
    // an alias the session lacks.
    std::unique_ptr<Connection> onAlias(const QString& alias);

    // The statement as it is sent to the engine (for diagnostics and tests).
    QString translate(const QString& sql, const QString& defaultAlias = {});

    // DDL of a table of an alias from its columns (as another engine declares them): text under
    // PXW_INTL, money NUMERIC as declared, key text columns NOT NULL with '' for a null (a
    // trigger, createKeyTriggerSql(), fills them as the SQLite tree's ON CONFLICT REPLACE did).
    static QString createTableSql(const QString& alias, const QString& table, const QList<ColumnInfo>& columns,
                                  const QStringList& primaryKey);
    // Empty when the key has no text column.
    static QString createKeyTriggerSql(const QString& alias, const QString& table, const QList<ColumnInfo>& columns,
                                       const QStringList& primaryKey);
    static QString createIndexSql(const QString& alias, const QString& table, const QString& indexName,
                                  const QStringList& columns, bool unique = false);
    // An index on the upper-cased text of a column (COMPUTED BY): the engine uses it for
    // "UPPER(<column>) STARTING WITH :value".
    static QString createUpperIndexSql(const QString& alias, const QString& table, const QString& indexName,
                                       const QString& column);
    // Keeps the declared spellings of the columns (creating "TOLM_GRAFIAS" when missing); the
    // first spelling of a name stays.
    void recordSpellings(const QList<ColumnInfo>& columns);
    // The declared spelling of a column name the engine answers in upper case.
    QString spelling(const QString& name) const;

    // Connection
    const EngineTraits& traits() const override;
    std::unique_ptr<ResultSet> select(const QString& sql, const Params& params = {}) override;
    qint64 execute(const QString& sql, const Params& params = {}) override;
    std::unique_ptr<ResultSet> selectNative(const QString& sql, const Params& params = {}) override;
    qint64 executeNative(const QString& sql, const Params& params = {}) override;
    void beginTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QList<ColumnInfo> tableColumns(const QString& table) override;
    QStringList primaryKey(const QString& table) override;
    bool tableExists(const QString& table) override;
    QString quoteIdentifier(const QString& name) const override;
    QString qualifiedTableName(const QString& table) const override;
    void lockRow(const QString& table, const QVariant& rowId) override;
    void unlockRow(const QString& table, const QVariant& rowId) override;
    qint64 executeOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                        const Params& params = {}) override;
    std::unique_ptr<ResultSet> selectOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                                           const Params& params = {}) override;
    QVariant nextGeneratorValue(const QString& generator, int step = 1) override;

    // The same with unqualified table names resolved in an alias first.
    std::unique_ptr<ResultSet> selectOn(const QString& alias, const QString& sql, const Params& params);
    qint64 executeOn(const QString& alias, const QString& sql, const Params& params);
    // The engine's name of a table as the programs name it (":N_VENDAS:FaturaC", "N_VENDAS.FaturaC",
    // or unqualified: the alias first, then every alias in order); the name upper-cased when no
    // alias has it.
    QString engineTableName(const QString& alias, const QString& table) const;

protected:
    Connection& transactionOwner() override;

private:
    QString normalizeAlias(const QString& alias) const;
    const QSet<QString>& tableNames() const;
    QString resolve(const QString& alias, const QString& table) const; // empty when not found
    QString translateSql(const QString& sql, const QString& defaultAlias, bool& changesSchema) const;
    QString translated(const QString& alias, const QString& sql);

    std::unique_ptr<FbConnection> m_conn;
    QStringList m_aliases;
    mutable QSet<QString> m_tables; // engine table names
    mutable bool m_tablesRead = false;
    QHash<QString, QString> m_translations; // alias + '\x1f' + text -> engine text
    QHash<QString, QString> m_spellings;    // upper case -> declared spelling
    std::unique_ptr<ResultSet> spelled(std::unique_ptr<ResultSet> rows) const;
    QList<ColumnInfo> spelled(QList<ColumnInfo> columns) const;
};

} // namespace db
