#include "platform/db/SqliteSession.h"

#include "platform/db/DbError.h"
#include "platform/db/RowLockRegistry.h"
#include "platform/db/SqlRewrite.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/SqliteTypes.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QRandomGenerator>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

class SqliteResultSet;

struct SqliteSession::Entry
{
    QString sql; // as the engine runs it
    QStringList parameterNames;
    bool changesSchema = false;
    bool retired = false;
    std::vector<sqlite3_stmt*> idle;
    QList<ColumnInfo> columns;
    bool hasUndeclared = false;
};

struct SqliteSession::Pool
{
    sqlite3* db = nullptr;
    QHash<QString, QHash<QString, std::shared_ptr<Entry>>> entries; // alias -> caller's text -> entry
    QHash<QString, std::shared_ptr<Entry>> native;                   // the data layer's texts
    int entryCount = 0;
    QSet<SqliteResultSet*> live;

    // Waiting for other stations: the busy handler lets the engine retry a lock until the
    // deadline that the call under way set with arm().
    int readWaitMs = SqliteSession::DefaultReadWaitMs;
    int writeWaitMs = SqliteSession::DefaultWriteWaitMs;
    std::chrono::steady_clock::time_point deadline;

    sqlite3_stmt* acquire(Entry& entry, const QString& originalSql);
    void giveBack(Entry& entry, sqlite3_stmt* stmt);
    void retireAll();
    void shutdown();

    void arm(bool write)
    {
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(write ? writeWaitMs : readWaitMs);
    }
    // Sleeps a little when the deadline is still ahead and answers whether to try again.
    bool pause(int attempt) const;
    static int onBusy(void* pool, int count);
};

namespace {

using namespace sqlrewrite;

// Idle prepared statements kept per text; more concurrent uses are prepared and dropped.
constexpr std::size_t MaxIdlePerText = 4;
// Programs that paste values into their texts would grow the cache without end.
constexpr int MaxCachedTexts = 2000;

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// What a call was doing when it met a busy file: it decides the text the clerk reads.
enum class Doing { Reading, Writing, Committing };

DbError busyError(Doing doing, const QString& sql, int engineCode)
{
    QString message;
    switch (doing) {
    case Doing::Reading:
        message = QStringLiteral("Os arquivos de dados estão em uso por outra estação e não puderam ser lidos agora. "
                                 "Aguarde alguns instantes e tente novamente.");
        break;
    case Doing::Writing:
        message = QStringLiteral("Os arquivos de dados estão em uso por outra estação e a gravação não foi feita. "
                                 "Aguarde alguns instantes e tente novamente.");
        break;
    case Doing::Committing:
        message = QStringLiteral("Os arquivos de dados estão em uso por outra estação e a gravação ainda não foi "
                                 "confirmada. Aguarde alguns instantes e tente gravar novamente.");
        break;
    }
    return DbError(ErrorKind::Busy, message, sql, engineCode);
}

// The constraint errors the clerk meets (a repeated key, a missing reference, an empty required
// column, a failed check), in Portuguese with the table and the key the engine named; the
// engine's own (English) text goes to the log. Empty for any other error.
QString constraintText(int extended, const QString& engineText)
{
    const qsizetype colon = engineText.indexOf(u':');
    const QString detail = colon >= 0 ? engineText.mid(colon + 1).trimmed() : QString();
    // "TABLE.Column one, TABLE.Column two" → the table and its columns.
    QString table;
    QStringList columns;
    if (!detail.startsWith(QLatin1StringView("index "))) {
        for (const QString& part : detail.split(QLatin1StringView(", "), Qt::SkipEmptyParts)) {
            const qsizetype dot = part.indexOf(u'.');
            if (dot > 0) {
                table = part.left(dot);
                columns << part.mid(dot + 1);
            } else {
                columns << part;
            }
        }
    }
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        if (table.isEmpty()) {
            return QStringLiteral("Já existe um registro com o mesmo valor no índice único %1.")
                .arg(detail.startsWith(QLatin1StringView("index ")) ? detail.mid(6) : detail);
        }
        return QStringLiteral("Já existe um registro com a mesma chave na tabela %1 (chave: %2).")
            .arg(table, columns.join(QLatin1StringView(", ")));
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("O valor informado não existe na tabela de onde deve vir, ou outros registros se "
                              "referem a este (restrição de referência).");
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("O campo %1 da tabela %2 precisa ser preenchido.")
            .arg(columns.join(QLatin1StringView(", ")), table);
    case SQLITE_CONSTRAINT_CHECK:
        return QStringLiteral("Um valor foi recusado pela verificação %1 da tabela.").arg(detail);
    default:
        return {};
    }
}

DbError engineError(sqlite3* db, int rc, const QString& sql, Doing doing = Doing::Reading)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (isBusy(rc) || isBusy(extended)) {
        return busyError(doing, sql, extended);
    }
    ErrorKind kind = ErrorKind::Other;
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        kind = ErrorKind::KeyViolation;
        break;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        kind = ErrorKind::LookupError;
        break;
    default:
        if (message.startsWith(QLatin1StringView("no such table"))) {
            kind = ErrorKind::NotFound;
        }
        break;
    }
    QString said = constraintText(extended, message);
    // The engine keeps texts of any length and turns big numbers into floating point: only a sum
    // beyond 64 bits and a value beyond the engine's size limit are refused.
    if (extended == SQLITE_TOOBIG) {
        said = QStringLiteral("Valor maior que o tamanho aceito pelo banco de dados.");
    } else if (extended == SQLITE_ERROR && message == QLatin1StringView("integer overflow")) {
        said = QStringLiteral("Valor numérico fora da faixa aceita pelo banco de dados (estouro numérico).");
    }
    if (!said.isEmpty()) {
        qWarning("SQLite: %s", qPrintable(message));
        return DbError(kind, said, sql, extended);
    }
    return DbError(kind, message, sql, extended);
}

// The entry of a folder, matched without regard to case; empty when there is none.
QString findEntry(const QString& dir, const QString& name)
{
    const QDir d(dir);
    if (d.exists(name)) {
        return d.filePath(name);
    }
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return d.filePath(entry);
        }
    }
    return QString();
}

// ":ALIAS:Table", "\":ALIAS:Table\"", "ALIAS.Table", "ALIAS.\"Table\"" or "Table".
void splitTableName(const QString& table, QString& alias, QString& name)
{
    QString text = table.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"') && text.startsWith(QLatin1StringView("\":"))) {
        text = SqlText::unquoteIdentifier(text);
    }
    if (text.startsWith(u':')) {
        const qsizetype second = text.indexOf(u':', 1);
        if (second > 1) {
            alias = text.mid(1, second - 1).toUpper();
            name = text.mid(second + 1);
            return;
        }
    }
    const QList<Token> tokens = SqlText::tokenize(text);
    if (tokens.size() == 3 && isIdentifier(tokens[0]) && tokens[1].isSymbol(u".") && isIdentifier(tokens[2])) {
        alias = identifierName(tokens[0]).toUpper();
        name = identifierName(tokens[2]);
        return;
    }
    alias.clear();
    name = SqlText::unquoteIdentifier(text);
}


// ---------------------------------------------------------------------------------------------
// Commits without syncs (DiskSync::Off).
//
// The engine leaves out the super-journal of a transaction that writes a file whose synchronous
// is OFF, and such a transaction is then not atomic across the files. So under Off every file
// stays at FULL, keeping the super-journal and the order of the writes, and the files are opened
// through this VFS, which passes every call to the system's default VFS except the syncs: a
// file's sync and a deletion's folder sync return at once.

constexpr const char* NoSyncVfsName = "tolm-semsync";

struct NoSyncFile
{
    sqlite3_file base;
    sqlite3_file* real; // the default VFS's file, allocated right after this struct
};

sqlite3_vfs* realVfs()
{
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<NoSyncFile*>(f)->real;
}

int nsClose(sqlite3_file* f)
{
    return realOf(f)->pMethods->xClose(realOf(f));
}
int nsRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off)
{
    return realOf(f)->pMethods->xRead(realOf(f), buf, n, off);
}
int nsWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off)
{
    return realOf(f)->pMethods->xWrite(realOf(f), buf, n, off);
}
int nsTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int nsSync(sqlite3_file*, int)
{
    return SQLITE_OK;
}
int nsFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int nsLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int nsUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int nsCheckReservedLock(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int nsFileControl(sqlite3_file* f, int op, void* arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int nsSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int nsDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int nsShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int nsShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void nsShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int nsShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}
int nsFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out)
{
    return realOf(f)->pMethods->xFetch(realOf(f), off, n, out);
}
int nsUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p)
{
    return realOf(f)->pMethods->xUnfetch(realOf(f), off, p);
}

// The methods of a file, in the version of the real file's methods (a method the real file lacks
// is never called: the engine reads the version first).
const sqlite3_io_methods* noSyncMethods(int version)
{
    static sqlite3_io_methods methods[3];
    static bool made = false;
    if (!made) {
        for (int v = 1; v <= 3; ++v) {
            methods[v - 1] = sqlite3_io_methods{v,        nsClose,         nsRead,       nsWrite,
                                                nsTruncate, nsSync,        nsFileSize,   nsLock,
                                                nsUnlock, nsCheckReservedLock, nsFileControl, nsSectorSize,
                                                nsDeviceCharacteristics, nsShmMap, nsShmLock, nsShmBarrier,
                                                nsShmUnmap, nsFetch, nsUnfetch};
        }
        made = true;
    }
    return &methods[std::clamp(version, 1, 3) - 1];
}

int nsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<NoSyncFile*>(f);
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    if (file->real->pMethods != nullptr) {
        file->base.pMethods = noSyncMethods(file->real->pMethods->iVersion);
    }
    return rc;
}
int nsDelete(sqlite3_vfs*, const char* name, int)
{
    return realVfs()->xDelete(realVfs(), name, 0);
}
int nsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return realVfs()->xAccess(realVfs(), name, flags, out);
}
int nsFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return realVfs()->xFullPathname(realVfs(), name, n, out);
}
void* nsDlOpen(sqlite3_vfs*, const char* name)
{
    return realVfs()->xDlOpen(realVfs(), name);
}
void nsDlError(sqlite3_vfs*, int n, char* out)
{
    realVfs()->xDlError(realVfs(), n, out);
}
void (*nsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return realVfs()->xDlSym(realVfs(), handle, symbol);
}
void nsDlClose(sqlite3_vfs*, void* handle)
{
    realVfs()->xDlClose(realVfs(), handle);
}
int nsRandomness(sqlite3_vfs*, int n, char* out)
{
    return realVfs()->xRandomness(realVfs(), n, out);
}
int nsSleep(sqlite3_vfs*, int us)
{
    return realVfs()->xSleep(realVfs(), us);
}
int nsCurrentTime(sqlite3_vfs*, double* out)
{
    return realVfs()->xCurrentTime(realVfs(), out);
}
int nsGetLastError(sqlite3_vfs*, int n, char* out)
{
    return realVfs()->xGetLastError ? realVfs()->xGetLastError(realVfs(), n, out) : 0;
}
int nsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return realVfs()->xCurrentTimeInt64(realVfs(), out);
}

// Registers the VFS once (not as the default); throws DbError(Connection) when it cannot.
void registerNoSyncVfs()
{
    static const int rc = [] {
        sqlite3_vfs* real = realVfs();
        if (real == nullptr || real->iVersion < 2) {
            return SQLITE_ERROR;
        }
        static sqlite3_vfs vfs;
        std::memset(&vfs, 0, sizeof vfs);
        vfs.iVersion = 2;
        vfs.szOsFile = int(sizeof(NoSyncFile)) + real->szOsFile;
        vfs.mxPathname = real->mxPathname;
        vfs.zName = NoSyncVfsName;
        vfs.xOpen = nsOpen;
        vfs.xDelete = nsDelete;
        vfs.xAccess = nsAccess;
        vfs.xFullPathname = nsFullPathname;
        vfs.xDlOpen = nsDlOpen;
        vfs.xDlError = nsDlError;
        vfs.xDlSym = nsDlSym;
        vfs.xDlClose = nsDlClose;
        vfs.xRandomness = nsRandomness;
        vfs.xSleep = nsSleep;
        vfs.xCurrentTime = nsCurrentTime;
        vfs.xGetLastError = nsGetLastError;
        vfs.xCurrentTimeInt64 = nsCurrentTimeInt64;
        return sqlite3_vfs_register(&vfs, 0);
    }();
    if (rc != SQLITE_OK) {
        throw DbError(ErrorKind::Connection, QStringLiteral("Não foi possível preparar a gravação sem sincronização (%1)").arg(rc));
    }
}

// ---------------------------------------------------------------------------------------------
// The session's main file.
//
// A transaction that writes several alias files is made atomic by SQLite through a super-journal
// created beside the main database file; each alias journal records that super-journal's path.
// A station that later finds a hot alias journal rolls it back only when that path exists, and
// otherwise takes the transaction as committed. So the main file lives in the data tree, where
// every station sees it under the same path, and survives the process that made it.
//
// Each session makes its own "<host>-<pid>-<random>.db" in the folder and holds an
// open-file-description lock on one byte of it for as long as it lives (SQLite's own locks lie
// elsewhere in the file); the kernel drops that lock when the process ends, however it ends. A
// session that opens cleans the files whose byte nobody holds any more: the main file and its
// journal, and a super-journal only once none of the alias journals it names still refers to it
// (until then it decides whether they are rolled back).

constexpr off_t MainFileLiveByte = 0x60000000;
constexpr mode_t SharedFolderMode = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t MainFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool setLiveLock(int fd, short type)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = MainFileLiveByte;
    lock.l_len = 1;
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (rc < 0 && errno == EINTR);
    return rc == 0;
}

QString hostTag()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        name[0] = '\0';
    }
    QString tag;
    for (const char c : QByteArray(name)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        tag += plain ? QChar::fromLatin1(c) : QChar(u'_');
    }
    return (tag.isEmpty() ? QStringLiteral("estacao") : tag.left(40)) + u'-' + QString::number(::getpid()) + u'-';
}

// Whether an alias journal may still be played back against the super-journal named superName:
// it starts with the journal magic (SQLite zeroes it once the journal is done with) and ends with
// that super-journal's path (the name is random: the folder part needs no comparing).
bool journalMayNeed(const QByteArray& journalPath, const QByteArray& superName)
{
    static const QByteArray Magic = QByteArray::fromHex("d9d505f920a163d7");
    QFile journal(QFile::decodeName(journalPath));
    if (!journal.open(QIODevice::ReadOnly)) {
        return journal.exists(); // unreadable: assume the worst
    }
    if (journal.read(Magic.size()) != Magic) {
        return false;
    }
    // The super-journal record closes the journal: path, its length, a checksum and the magic.
    const qint64 tail = std::min<qint64>(journal.size(), 4096 + 16);
    if (!journal.seek(journal.size() - tail)) {
        return true;
    }
    return journal.read(tail).contains(superName);
}

// Whether no alias journal named in a super-journal can need it any more.
bool superJournalIsOrphan(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray content = file.readAll();
    const QByteArray superName = QFile::encodeName(QFileInfo(path).fileName());
    for (const QByteArray& child : content.split('\0')) {
        if (!child.isEmpty() && journalMayNeed(child, superName)) {
            return false;
        }
    }
    return true;
}

// Removes the main files of sessions that ended without closing (and what they left beside).
// Files of this process are never probed: closing a descriptor drops every POSIX lock the
// process holds on that file, SQLite's locks of a sibling session included.
void removeStaleSessionFiles(const QString& folder)
{
    const QDir dir(folder);
    const QString ownPrefix = hostTag();
    const QStringList mains = dir.entryList({QStringLiteral("*.db")}, QDir::Files | QDir::Hidden);
    for (const QString& name : mains) {
        if (name.startsWith(ownPrefix)) {
            continue;
        }
        const QString path = dir.filePath(name);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // A read lock is refused while the owner holds its write lock; once granted, the owner
        // is gone (or a new owner has not locked yet: it checks the path after locking).
        if (setLiveLock(fd, F_RDLCK)) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-journal"));
        }
        ::close(fd);
    }
    const QStringList supers = dir.entryList({QStringLiteral("*.db-mj*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : supers) {
        const QString mainName = name.left(name.indexOf(QLatin1StringView("-mj")));
        if (dir.exists(mainName)) {
            continue; // its session is alive (or was not probed): it may be in the middle of a commit
        }
        if (superJournalIsOrphan(dir.filePath(name))) {
            QFile::remove(dir.filePath(name));
        }
    }
}

// Makes the folder every station can write in; throws DbError(Connection).
void ensureSessionFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), SharedFolderMode) == 0) {
        (void)::chmod(native.constData(), SharedFolderMode); // whatever the umask
        return;
    }
    if (errno == EEXIST && QFileInfo(folder).isDir()) {
        return;
    }
    throw DbError(ErrorKind::Connection,
                  QStringLiteral("Não foi possível criar a pasta de sessões %1: %2").arg(folder, errnoText(errno)));
}

// Creates this session's main file in the folder and takes its live lock; returns the open
// descriptor that holds the lock. Throws DbError(Connection).
int createMainFile(const QString& folder, QString& path)
{
    const QString prefix = hostTag();
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString name = prefix + QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".db");
        path = QDir(folder).filePath(name);
        const QByteArray native = QFile::encodeName(path);
        int fd;
        do {
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, MainFileMode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw DbError(ErrorKind::Connection, QStringLiteral("Não foi possível criar o arquivo da sessão %1: %2")
                                                     .arg(path, errnoText(errno)));
        }
        // Readable by every station, so that another user's session can tell whether it is alive.
        (void)::fchmod(fd, MainFileMode);
        struct stat opened;
        struct stat atPath;
        // Another station's cleaning may have seen the file before it was locked and removed it.
        if (setLiveLock(fd, F_WRLCK) && ::fstat(fd, &opened) == 0 && ::stat(native.constData(), &atPath) == 0
            && opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino) {
            return fd;
        }
        ::close(fd);
    }
    throw DbError(ErrorKind::Connection, QStringLiteral("Não foi possível criar o arquivo da sessão em %1").arg(folder));
}

} // namespace

// ---------------------------------------------------------------------------------------------

class SqliteResultSet : public ResultSet
{
public:
    SqliteResultSet(std::shared_ptr<SqliteSession::Pool> pool, std::shared_ptr<SqliteSession::Entry> entry,
                    sqlite3_stmt* stmt, QString sql)
        : m_pool(std::move(pool))
        , m_entry(std::move(entry))
        , m_stmt(stmt)
        , m_sql(std::move(sql))
        , m_columns(m_entry->columns)
    {
        m_pool->live.insert(this);
    }

    ~SqliteResultSet() override
    {
        release();
        m_pool->live.remove(this);
    }

    // Runs the statement up to its first row, so that errors surface at once and undeclared
    // columns can take their type from the first value. A statement that writes runs to its end
    // here (its rows are kept), so that its result, the commit's included, is known before the
    // caller sees a row. Outside a transaction a busy file makes the statement run again, from
    // the start, until the wait is over (the engine undid the failed run whole).
    void start()
    {
        const bool writes = !sqlite3_stmt_readonly(m_stmt);
        const bool repeatable = sqlite3_get_autocommit(m_pool->db) != 0;
        const Doing doing = writes ? Doing::Writing : Doing::Reading;
        m_pool->arm(writes);
        for (int attempt = 0;; ++attempt) {
            const int rc = writes ? runToEnd() : sqlite3_step(m_stmt);
            if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
                if (rc == SQLITE_ROW) {
                    takeColumns();
                    m_state = State::FirstPending;
                } else if (m_buffered && !m_rows.empty()) {
                    m_state = State::FirstPending;
                    release();
                } else {
                    m_state = State::Done;
                    release();
                }
                return;
            }
            if (isBusy(rc) && repeatable && m_pool->pause(attempt)) {
                sqlite3_reset(m_stmt);
                m_rows.clear();
                continue;
            }
            const DbError error = engineError(m_pool->db, rc, m_sql, doing);
            release();
            throw error;
        }
    }

    const QList<ColumnInfo>& columns() const override { return m_columns; }

    bool next() override
    {
        switch (m_state) {
        case State::FirstPending:
            m_state = State::OnRow;
            m_row = 0;
            return true;
        case State::Done:
            return false;
        case State::Detached:
            throw DbError(ErrorKind::BadState, QStringLiteral("A sessão do banco de dados foi fechada"), m_sql);
        case State::OnRow:
            break;
        }
        if (m_buffered) {
            if (++m_row < m_rows.size()) {
                return true;
            }
            m_state = State::Done;
            return false;
        }
        m_pool->arm(false);
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            return true;
        }
        m_state = State::Done;
        if (rc == SQLITE_DONE) {
            release();
            return false;
        }
        const DbError error = engineError(m_pool->db, rc, m_sql);
        release();
        throw error;
    }

    QVariant value(int column) const override
    {
        if (m_state != State::OnRow || column < 0 || column >= m_columns.size()) {
            return QVariant();
        }
        if (m_buffered) {
            return m_rows[m_row].value(column);
        }
        return readValue(column);
    }

    void packRow(PackedRows& rows, int count) const override
    {
        if (m_state != State::OnRow || m_buffered) {
            ResultSet::packRow(rows, count);
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (i >= m_columns.size() || (!m_inferred.empty() && m_inferred[std::size_t(i)])) {
                // An undeclared column may fall back to the stored value's own type (value()).
                rows.appendVariant(value(i));
            } else {
                SqliteTypes::packColumn(m_stmt, i, m_columns[i].type, rows);
            }
        }
        rows.endRow();
    }

    void detach()
    {
        if (m_stmt) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
        m_state = State::Detached;
    }

private:
    enum class State { FirstPending, OnRow, Done, Detached };

    // Steps a statement that writes to its end, keeping the rows it answers (RETURNING).
    int runToEnd()
    {
        m_buffered = true;
        m_rows.clear();
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            if (m_rows.empty()) {
                takeColumns();
            }
            QVariantList row;
            row.reserve(m_columns.size());
            for (int i = 0; i < m_columns.size(); ++i) {
                row.append(readValue(i));
            }
            m_rows.append(std::move(row));
        }
        return rc;
    }

    // The columns as the statement on its first row declares them.
    void takeColumns()
    {
        if (sqlite3_column_count(m_stmt) != m_columns.size()) {
            // Another station changed the table and SQLite prepared the statement again.
            m_columns.clear();
            for (int i = 0; i < sqlite3_column_count(m_stmt); ++i) {
                m_columns.append(SqliteTypes::columnFromDeclaredType(
                    QString::fromUtf8(sqlite3_column_name(m_stmt, i)),
                    QString::fromUtf8(sqlite3_column_decltype(m_stmt, i))));
            }
            m_entry->columns = m_columns;
            m_entry->hasUndeclared = std::any_of(m_columns.cbegin(), m_columns.cend(), [](const ColumnInfo& c) {
                return c.type == FieldType::Unknown;
            });
        }
        if (m_entry->hasUndeclared) {
            m_inferred.assign(std::size_t(m_columns.size()), false);
            for (int i = 0; i < m_columns.size(); ++i) {
                if (m_columns[i].type == FieldType::Unknown) {
                    m_columns[i].type = SqliteTypes::typeOfStoredValue(m_stmt, i);
                    m_inferred[std::size_t(i)] = true;
                }
            }
        }
    }

    QVariant readValue(int column) const
    {
        const FieldType type = m_columns[column].type;
        QVariant v = SqliteTypes::readColumn(m_stmt, column, type);
        if (!v.isValid() && !m_inferred.empty() && m_inferred[std::size_t(column)]
            && sqlite3_column_type(m_stmt, column) != SQLITE_NULL) {
            v = SqliteTypes::readColumn(m_stmt, column, FieldType::Unknown);
        }
        return v;
    }

    void release()
    {
        if (m_stmt) {
            m_pool->giveBack(*m_entry, m_stmt);
            m_stmt = nullptr;
        }
    }

    std::shared_ptr<SqliteSession::Pool> m_pool;
    std::shared_ptr<SqliteSession::Entry> m_entry;
    sqlite3_stmt* m_stmt;
    QString m_sql;
    QList<ColumnInfo> m_columns;
    std::vector<bool> m_inferred;
    State m_state = State::Done;
    bool m_buffered = false;
    QList<QVariantList> m_rows; // the rows of a statement that writes, read to its end
    qsizetype m_row = 0;
};

// A session seen through one alias: unqualified table names resolve there first.
class SqliteAliasConnection : public Connection
{
public:
    SqliteAliasConnection(SqliteSession& session, QString alias)
        : m_session(session)
        , m_alias(std::move(alias))
    {
    }

    const EngineTraits& traits() const override { return m_session.traits(); }
    std::unique_ptr<ResultSet> select(const QString& sql, const Params& params) override
    {
        return m_session.selectOn(m_alias, sql, params);
    }
    qint64 execute(const QString& sql, const Params& params) override
    {
        return m_session.executeOn(m_alias, sql, params);
    }
    std::unique_ptr<ResultSet> selectNative(const QString& sql, const Params& params) override
    {
        return m_session.selectNative(sql, params);
    }
    qint64 executeNative(const QString& sql, const Params& params) override
    {
        return m_session.executeNative(sql, params);
    }
    void beginTransaction() override { m_session.beginTransaction(); }
    void beginTransactionOn(const QStringList& aliases) override { m_session.beginTransactionOn(aliases); }
    void commit() override { m_session.commit(); }
    void rollback() override { m_session.rollback(); }
    bool inTransaction() const override { return m_session.inTransaction(); }
    QList<ColumnInfo> tableColumns(const QString& table) override { return m_session.tableColumnsOn(m_alias, table); }
    QStringList primaryKey(const QString& table) override { return m_session.primaryKeyOn(m_alias, table); }
    bool tableExists(const QString& table) override { return m_session.tableExistsOn(m_alias, table); }
    QString quoteIdentifier(const QString& name) const override { return m_session.quoteIdentifier(name); }
    QString qualifiedTableName(const QString& table) const override
    {
        return m_session.qualifiedTableNameOn(m_alias, table);
    }
    void lockRow(const QString& table, const QVariant& rowId) override { m_session.lockRowOn(m_alias, table, rowId); }
    void unlockRow(const QString& table, const QVariant& rowId) override
    {
        m_session.unlockRowOn(m_alias, table, rowId);
    }
    QVariant nextGeneratorValue(const QString& generator, int step) override
    {
        return m_session.nextGeneratorValue(generator, step);
    }

protected:
    Connection& transactionOwner() override { return m_session; }

private:
    SqliteSession& m_session;
    QString m_alias;
};

// ---------------------------------------------------------------------------------------------

sqlite3_stmt* SqliteSession::Pool::acquire(Entry& entry, const QString& originalSql)
{
    if (!entry.idle.empty()) {
        sqlite3_stmt* stmt = entry.idle.back();
        entry.idle.pop_back();
        return stmt;
    }
    const QByteArray utf8 = entry.sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // Preparing reads the schema of the files the text names, which a commit may hold a moment.
    arm(false);
    for (int attempt = 0;; ++attempt) {
        const int rc =
            sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
        if (rc == SQLITE_OK) {
            break;
        }
        if (!(isBusy(rc) && sqlite3_get_autocommit(db) && pause(attempt))) {
            throw engineError(db, rc, originalSql);
        }
    }
    if (!stmt) {
        throw DbError(ErrorKind::Other, QStringLiteral("A instrução SQL está vazia"), originalSql);
    }
    if (tail && *tail) {
        for (const Token& t : SqlText::tokenize(QString::fromUtf8(tail))) {
            if (t.isSignificant() && !t.isSymbol(u";")) {
                sqlite3_finalize(stmt);
                throw DbError(ErrorKind::Other, QStringLiteral("A instrução SQL contém mais de um comando"),
                              originalSql);
            }
        }
    }
    if (entry.columns.isEmpty()) {
        const int count = sqlite3_column_count(stmt);
        for (int i = 0; i < count; ++i) {
            const char* declared = sqlite3_column_decltype(stmt, i);
            ColumnInfo column = SqliteTypes::columnFromDeclaredType(QString::fromUtf8(sqlite3_column_name(stmt, i)),
                                                                   QString::fromUtf8(declared));
            entry.hasUndeclared = entry.hasUndeclared || column.type == FieldType::Unknown;
            entry.columns.append(column);
        }
    }
    return stmt;
}

bool SqliteSession::Pool::pause(int attempt) const
{
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
        return false;
    }
    // Short naps throughout: another station's commit usually ends within milliseconds, and a
    // station that writes again at once frees the file only for a moment; a waiter that sleeps
    // longer between tries would rarely find it free.
    (void)attempt;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(std::chrono::milliseconds(1),
                                                                              deadline - now));
    return true;
}

int SqliteSession::Pool::onBusy(void* pool, int count)
{
    return static_cast<const Pool*>(pool)->pause(count) ? 1 : 0;
}

void SqliteSession::Pool::giveBack(Entry& entry, sqlite3_stmt* stmt)
{
    // A statement that writes comes back only after it was stepped to its end and its result
    // checked (runExecute, SqliteResultSet::start), so the reset has nothing left to commit; for
    // a read it only lets the read lock go.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (entry.retired || !db || entry.idle.size() >= MaxIdlePerText) {
        sqlite3_finalize(stmt);
        return;
    }
    entry.idle.push_back(stmt);
}

void SqliteSession::Pool::retireAll()
{
    auto retire = [](const std::shared_ptr<Entry>& entry) {
        entry->retired = true;
        for (sqlite3_stmt* stmt : entry->idle) {
            sqlite3_finalize(stmt);
        }
        entry->idle.clear();
    };
    for (auto& bucket : entries) {
        for (const std::shared_ptr<Entry>& entry : bucket) {
            retire(entry);
        }
    }
    for (const std::shared_ptr<Entry>& entry : native) {
        retire(entry);
    }
    entries.clear();
    native.clear();
    entryCount = 0;
}

void SqliteSession::Pool::shutdown()
{
    const QSet<SqliteResultSet*> open = live;
    for (SqliteResultSet* rs : open) {
        rs->detach();
    }
    retireAll();
    db = nullptr;
}

// ---------------------------------------------------------------------------------------------

const QStringList& SqliteSession::defaultAliases()
{
    static const QStringList aliases = {
        QStringLiteral("N_VENDAS"),  QStringLiteral("N_CADASTRO"), QStringLiteral("N_CTACOR"),
        QStringLiteral("N_CTAREC"),  QStringLiteral("N_CTAPAG"),   QStringLiteral("N_ESTOQUE"),
        QStringLiteral("N_ICMS_IPI"), QStringLiteral("N_CHEQREC"), QStringLiteral("N_COMPRAS"),
    };
    return aliases;
}

QString SqliteSession::aliasFolderName(const QString& alias)
{
    const QString upper = alias.toUpper();
    return upper.startsWith(QLatin1StringView("N_")) ? upper.mid(2) : upper;
}

QString SqliteSession::aliasFilePath(const QString& root, const QString& alias)
{
    QString systems = findEntry(root, QStringLiteral("Sistemas"));
    if (systems.isEmpty()) {
        systems = QDir(root).filePath(QStringLiteral("Sistemas"));
    }
    QString folder = findEntry(systems, aliasFolderName(alias));
    if (folder.isEmpty()) {
        folder = QDir(systems).filePath(aliasFolderName(alias));
    }
    const QString file = findEntry(folder, QLatin1StringView(AliasFileName));
    return file.isEmpty() ? QDir(folder).filePath(QLatin1StringView(AliasFileName)) : file;
}

QString SqliteSession::lockFilePath(const QString& root)
{
    return QDir(root).filePath(QStringLiteral("TOLMLOCK.NET"));
}

QString SqliteSession::sessionFolderPath(const QString& root)
{
    return QDir(root).filePath(QStringLiteral("TOLMSESS"));
}

SqliteSession::SqliteSession(const QString& root)
    : SqliteSession([&root] {
        Options options;
        options.root = root;
        return options;
    }())
{
}

SqliteSession::SqliteSession(const Options& options)
{
    m_traits.rowIdExpression = QStringLiteral("rowid");
    m_traits.supportsRowValues = true;
    m_traits.limitAfterStatement = true;
    m_traits.readersBlockWriters = true;
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

SqliteSession::~SqliteSession()
{
    try {
        close();
    } catch (...) {
        // Nothing left to tell at destruction; the engine has rolled back what was open.
    }
}

void SqliteSession::open(const Options& options)
{
    m_root = QDir::cleanPath(options.root);
    for (const QString& alias : options.aliases.isEmpty() ? defaultAliases() : options.aliases) {
        m_aliases.append(alias.trimmed().remove(u':').toUpper());
    }
    if (m_root.isEmpty() || !QFileInfo(m_root).isDir()) {
        throw DbError(ErrorKind::Connection, QStringLiteral("Pasta de dados não encontrada: %1").arg(options.root));
    }
    QStringList files;
    for (const QString& alias : std::as_const(m_aliases)) {
        const QString file = aliasFilePath(m_root, alias);
        if (!QFileInfo(QFileInfo(file).path()).isDir()) {
            throw DbError(ErrorKind::Connection,
                          QStringLiteral("Pasta do alias %1 não encontrada: %2").arg(alias, QFileInfo(file).path()));
        }
        files.append(file);
    }

    const QString sessionFolder = sessionFolderPath(m_root);
    ensureSessionFolder(sessionFolder);
    removeStaleSessionFiles(sessionFolder);
    m_mainFd = createMainFile(sessionFolder, m_mainPath);

    static QAtomicInteger<int> sessionCounter;
    m_connectionName = QStringLiteral("tolm-sqlite-%1").arg(sessionCounter.fetchAndAddRelaxed(1) + 1);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        if (!database.isValid()) {
            throw DbError(ErrorKind::Connection, QStringLiteral("O driver QSQLITE do Qt não está disponível"));
        }
        if (options.diskSync == DiskSync::Off) {
            // The files attached later open through the main file's VFS.
            registerNoSyncVfs();
            QUrl uri = QUrl::fromLocalFile(m_mainPath);
            uri.setQuery(QStringLiteral("vfs=%1").arg(QLatin1StringView(NoSyncVfsName)));
            database.setDatabaseName(QString::fromUtf8(uri.toEncoded()));
            database.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(options.busyTimeoutMs));
        } else {
            database.setDatabaseName(m_mainPath);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.busyTimeoutMs));
        }
        if (!database.open()) {
            throw DbError(ErrorKind::Connection,
                          QStringLiteral("Não foi possível abrir o banco de dados: %1").arg(database.lastError().text()));
        }
        const QVariant handle = database.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            m_db = *static_cast<sqlite3* const*>(handle.constData());
        }
        if (!m_db) {
            throw DbError(ErrorKind::Connection, QStringLiteral("O driver QSQLITE não forneceu a conexão SQLite"));
        }
    }
    m_pool = std::make_shared<Pool>();
    m_pool->db = m_db;

    sqlite3_extended_result_codes(m_db, 1);
    installBusyHandler(options);
    if (const int rc = SqliteFunctions::registerAll(m_db); rc != SQLITE_OK) {
        throw DbError(ErrorKind::Connection, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    exec("PRAGMA main.journal_mode=DELETE");
    // Every file syncs as the options say, whatever the engine was built with: a multi-file
    // commit is only as durable as its least careful file.
    // Off keeps FULL here: its files skip the syncs in the VFS they were opened through.
    const char* const sync = options.diskSync == DiskSync::Normal ? "NORMAL" : "FULL";
    exec(QStringLiteral("PRAGMA main.synchronous=%1").arg(QLatin1StringView(sync)).toUtf8().constData());
    exec("PRAGMA case_sensitive_like=ON");
    exec("PRAGMA foreign_keys=ON");

    for (qsizetype i = 0; i < m_aliases.size(); ++i) {
        const QString& alias = m_aliases[i];
        execute(QStringLiteral("ATTACH DATABASE :pArquivo AS %1").arg(quoted(alias)), {{QStringLiteral("pArquivo"), files[i]}});
        const QString pragma = QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(quoted(alias));
        auto rs = select(pragma);
        const QString mode = rs->next() ? rs->value(0).toString() : QString();
        if (mode.compare(QLatin1StringView("delete"), Qt::CaseInsensitive) != 0) {
            throw DbError(ErrorKind::Connection,
                          QStringLiteral("O arquivo do alias %1 não aceitou o modo de diário DELETE (%2)").arg(alias, mode),
                          pragma);
        }
        exec(QStringLiteral("PRAGMA %1.synchronous=%2").arg(quoted(alias), QLatin1StringView(sync)).toUtf8().constData());
        // The pages read stay in memory (up to 32 MiB a file) for as long as no other station
        // writes to the file: a search over a large register reads them again without asking
        // the system for each one.
        exec(QStringLiteral("PRAGMA %1.cache_size=-32768").arg(quoted(alias)).toUtf8().constData());
    }
    m_locks = std::make_unique<RowLockRegistry>(lockFilePath(m_root));
}

void SqliteSession::close()
{
    if (m_db && m_transactionDepth > 0) {
        m_transactionDepth = 0;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    m_transactionDepth = 0;
    m_locks.reset();
    if (m_pool) {
        m_pool->shutdown();
    }
    m_db = nullptr;
    if (!m_connectionName.isEmpty()) {
        {
            QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
    }
    if (m_mainFd >= 0) {
        // Removed while still locked, so that no other station's cleaning takes part. A
        // super-journal left by a commit that failed stays: the alias journals it names need it.
        QFile::remove(m_mainPath);
        QFile::remove(m_mainPath + QStringLiteral("-journal"));
        ::close(m_mainFd);
        m_mainFd = -1;
        m_mainPath.clear();
    }
    m_tableNames.clear();
    m_catalogue.clear();
}

void SqliteSession::requireOpen() const
{
    if (!m_db) {
        throw DbError(ErrorKind::BadState, QStringLiteral("A sessão do banco de dados está fechada"));
    }
}

void SqliteSession::installBusyHandler(const Options& options)
{
    m_pool->writeWaitMs = std::max(0, options.busyTimeoutMs);
    m_pool->readWaitMs = std::max(0, options.readWaitMs);
    sqlite3_busy_handler(m_db, &Pool::onBusy, m_pool.get());
}

void SqliteSession::exec(const char* sql, bool write)
{
    m_pool->arm(write);
    const bool repeatable = sqlite3_get_autocommit(m_db) != 0;
    for (int attempt = 0;; ++attempt) {
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            return;
        }
        if (isBusy(rc) && repeatable && sqlite3_get_autocommit(m_db) && m_pool->pause(attempt)) {
            continue;
        }
        throw engineError(m_db, rc, QString::fromUtf8(sql), write ? Doing::Writing : Doing::Reading);
    }
}

// ---------------------------------------------------------------------------------------------
// Statements

std::shared_ptr<SqliteSession::Entry> SqliteSession::entryFor(const QString& alias, const QString& sql)
{
    auto& bucket = m_pool->entries[alias];
    const auto found = bucket.constFind(sql);
    if (found != bucket.constEnd()) {
        return found.value();
    }
    auto entry = std::make_shared<Entry>();
    entry->sql = translateSql(sql, alias, entry->parameterNames, entry->changesSchema);
    if (m_pool->entryCount >= MaxCachedTexts) {
        m_pool->retireAll();
    }
    m_pool->entries[alias].insert(sql, entry);
    ++m_pool->entryCount;
    return entry;
}

std::shared_ptr<SqliteSession::Entry> SqliteSession::nativeEntryFor(const QString& sql)
{
    const auto found = m_pool->native.constFind(sql);
    if (found != m_pool->native.constEnd()) {
        return found.value();
    }
    auto entry = std::make_shared<Entry>();
    SqlText::Converted converted = SqlText::convertNamedParams(sql);
    entry->sql = std::move(converted.sql);
    entry->parameterNames = std::move(converted.parameterNames);
    if (m_pool->entryCount >= MaxCachedTexts) {
        m_pool->retireAll();
    }
    m_pool->native.insert(sql, entry);
    ++m_pool->entryCount;
    return entry;
}

QString SqliteSession::translate(const QString& sql, const QString& defaultAlias)
{
    requireOpen();
    QStringList names;
    bool changesSchema = false;
    return translateSql(sql, defaultAlias.isEmpty() ? QString() : normalizeAlias(defaultAlias), names, changesSchema);
}

namespace {

// A statement being run: hands the prepared statement back to the pool when it goes out of
// scope, unless a result set has taken it over.
class StatementLease
{
public:
    StatementLease(SqliteSession::Pool& pool, SqliteSession::Entry& entry, sqlite3_stmt* stmt)
        : m_pool(pool)
        , m_entry(entry)
        , m_stmt(stmt)
    {
    }
    ~StatementLease()
    {
        if (m_stmt) {
            m_pool.giveBack(m_entry, m_stmt);
        }
    }
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    sqlite3_stmt* take()
    {
        sqlite3_stmt* s = m_stmt;
        m_stmt = nullptr;
        return s;
    }

private:
    SqliteSession::Pool& m_pool;
    SqliteSession::Entry& m_entry;
    sqlite3_stmt* m_stmt;
};

void bindParameters(sqlite3* db, sqlite3_stmt* stmt, const QStringList& names, const Params& params,
                    const QString& sql)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QVariant* value = SqlText::findParam(params, names[i]);
        if (!value) {
            throw SqlText::missingParameter(names[i], sql);
        }
        const int rc = SqliteTypes::bind(stmt, int(i + 1), *value);
        if (rc != SQLITE_OK) {
            throw engineError(db, rc, sql);
        }
    }
}

} // namespace

std::unique_ptr<ResultSet> SqliteSession::select(const QString& sql, const Params& params)
{
    return selectOn(QString(), sql, params);
}

qint64 SqliteSession::execute(const QString& sql, const Params& params)
{
    return executeOn(QString(), sql, params);
}

std::unique_ptr<ResultSet> SqliteSession::selectNative(const QString& sql, const Params& params)
{
    requireOpen();
    return runSelect(nativeEntryFor(sql), sql, params);
}

qint64 SqliteSession::executeNative(const QString& sql, const Params& params)
{
    requireOpen();
    return runExecute(nativeEntryFor(sql), sql, params);
}

std::unique_ptr<ResultSet> SqliteSession::selectOn(const QString& alias, const QString& sql, const Params& params)
{
    requireOpen();
    return runSelect(entryFor(alias, sql), sql, params);
}

qint64 SqliteSession::executeOn(const QString& alias, const QString& sql, const Params& params)
{
    requireOpen();
    return runExecute(entryFor(alias, sql), sql, params);
}

// The engine undoes a whole transaction by itself on some errors (I/O, full disk, memory, a
// trigger's RAISE(ROLLBACK)) and goes back to autocommit. A statement of the caller's transaction
// must then fail instead of running, and committing, on its own.
void SqliteSession::requireLiveTransaction(const QString& sql) const
{
    if (m_transactionDepth > 0 && sqlite3_get_autocommit(m_db)) {
        throw DbError(ErrorKind::Other, QStringLiteral("A transação foi desfeita pelo banco de dados"), sql);
    }
}

std::unique_ptr<ResultSet> SqliteSession::runSelect(const std::shared_ptr<Entry>& entry, const QString& sql,
                                                    const Params& params)
{
    requireLiveTransaction(sql);
    StatementLease lease(*m_pool, *entry, m_pool->acquire(*entry, sql));
    bindParameters(m_db, lease.get(), entry->parameterNames, params, sql);
    auto rs = std::make_unique<SqliteResultSet>(m_pool, entry, lease.take(), sql);
    rs->start();
    if (entry->changesSchema) {
        schemaChanged();
    }
    return rs;
}

qint64 SqliteSession::runExecute(const std::shared_ptr<Entry>& entry, const QString& sql, const Params& params)
{
    requireLiveTransaction(sql);
    qint64 changed = 0;
    {
        StatementLease lease(*m_pool, *entry, m_pool->acquire(*entry, sql));
        bindParameters(m_db, lease.get(), entry->parameterNames, params, sql);
        // Stepped to its end and checked: outside a transaction the end of the statement is its
        // commit. A busy file there made the engine undo the statement whole, so it is run again
        // until it goes through or the wait is over.
        const bool writes = !sqlite3_stmt_readonly(lease.get());
        const bool repeatable = sqlite3_get_autocommit(m_db) != 0;
        m_pool->arm(writes);
        for (int attempt = 0;; ++attempt) {
            int rc;
            do {
                rc = sqlite3_step(lease.get());
            } while (rc == SQLITE_ROW);
            if (rc == SQLITE_DONE) {
                break;
            }
            if (!(isBusy(rc) && repeatable && m_pool->pause(attempt))) {
                throw engineError(m_db, rc, sql, writes ? Doing::Writing : Doing::Reading);
            }
            sqlite3_reset(lease.get());
        }
        changed = sqlite3_changes64(m_db);
    }
    if (entry->changesSchema) {
        schemaChanged();
    }
    return changed;
}

void SqliteSession::schemaChanged()
{
    m_tableNames.clear();
    m_catalogue.clear();
    m_pool->retireAll();
}

// ---------------------------------------------------------------------------------------------
// Translation

QString SqliteSession::translateSql(const QString& sql, const QString& defaultAlias, QStringList& parameterNames,
                                    bool& changesSchema) const
{
    Rewrite rewrite(sql);
    const qsizetype count = rewrite.count();
    auto tok = [&](qsizetype k) -> const Token& { return rewrite.tok(k); };
    auto piece = [&](qsizetype k) -> QString& { return rewrite.piece(k); };

    const bool ddl = tok(0).isKeyword(u"CREATE") || tok(0).isKeyword(u"ALTER") || tok(0).isKeyword(u"DROP");
    changesSchema = ddl;
    std::vector<bool> tableRef(std::size_t(count), false);

    // The firm's alias table names, and the parameters.
    for (qsizetype k = 0; k < count; ++k) {
        const Token& t = tok(k);
        if (t.kind == TokenKind::QuotedIdentifier) {
            const QString name = SqlText::unquoteIdentifier(t.text);
            const qsizetype second = name.startsWith(u':') ? name.indexOf(u':', 1) : -1;
            if (second > 1) {
                const QString alias = name.mid(1, second - 1).toUpper();
                if (!m_aliases.contains(alias)) {
                    throw DbError(ErrorKind::NotFound, QStringLiteral("Alias desconhecido: %1").arg(alias), sql);
                }
                piece(k) = alias + u'.' + quoted(name.mid(second + 1));
                tableRef[std::size_t(k)] = true;
            }
        } else if (t.kind == TokenKind::Parameter) {
            const QString first = t.parameterName().toUpper();
            if (rewrite.adjacent(k) && tok(k + 1).kind == TokenKind::Parameter && m_aliases.contains(first)) {
                piece(k) = first + u'.' + quoted(tok(k + 1).parameterName());
                piece(k + 1).clear();
                tableRef[std::size_t(k)] = true;
                tableRef[std::size_t(k + 1)] = true;
                ++k;
                continue;
            }
            piece(k) = QStringLiteral("?");
            parameterNames.append(t.parameterName());
        }
    }

    int depth = 0;
    std::vector<char> fromActive{0};
    bool expectTable = false;
    bool insertPending = false;
    int insertDepth = -1;
    int stripDepth = -1;
    int setDepth = -1;
    bool assignmentStart = false;

    auto applyBlankRule = [&](qsizetype k) {
        return rewrite.applyBlankRule(k, {"COLLATE", "ESCAPE", "IS", "LIKE", "GLOB", "BETWEEN", "IN", "MATCH", "REGEXP"});
    };

    for (qsizetype k = 0; k < count; ++k) {
        const Token& t = tok(k);
        if (t.isSymbol(u"(")) {
            if (insertPending && depth == insertDepth) {
                stripDepth = depth + 1;
                insertPending = false;
            }
            ++depth;
            fromActive.push_back(0);
            expectTable = false;
            continue;
        }
        if (t.isSymbol(u")")) {
            if (depth > 0) {
                --depth;
                fromActive.pop_back();
            }
            if (stripDepth > depth) {
                stripDepth = -1;
            }
            if (setDepth > depth) {
                setDepth = -1;
            }
            expectTable = false;
            continue;
        }
        if (t.isSymbol(u",")) {
            if (fromActive[std::size_t(depth)]) {
                expectTable = true;
            }
            if (setDepth == depth) {
                assignmentStart = true;
            }
            continue;
        }
        if (t.kind == TokenKind::Word) {
            const QString upper = t.text.toUpper();
            if (upper == u"FROM" || upper == u"JOIN") {
                fromActive[std::size_t(depth)] = 1;
                expectTable = true;
                if (setDepth == depth) {
                    setDepth = -1;
                }
                continue;
            }
            if (upper == u"INTO") {
                expectTable = true;
                insertPending = true;
                insertDepth = depth;
                continue;
            }
            if (upper == u"UPDATE") {
                expectTable = !tok(k + 1).isKeyword(u"SET");
                continue;
            }
            if (upper == u"TABLE") {
                const QString before = tok(k - 1).text.toUpper();
                expectTable = isOneOf(before, {"CREATE", "DROP", "ALTER", "TEMP", "TEMPORARY"});
                continue;
            }
            if (upper == u"SET") {
                setDepth = depth;
                assignmentStart = true;
                expectTable = false;
                continue;
            }
            if (isOneOf(upper, {"WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "UNION", "EXCEPT", "INTERSECT", "WINDOW",
                                "VALUES", "RETURNING", "SELECT", "DEFAULT"})) {
                fromActive[std::size_t(depth)] = 0;
                expectTable = false;
                if (setDepth == depth && (upper == u"WHERE" || upper == u"RETURNING")) {
                    setDepth = -1;
                }
                if (upper == u"VALUES" || upper == u"SELECT" || upper == u"DEFAULT") {
                    insertPending = false;
                }
                continue;
            }
            if (expectTable && isOneOf(upper, {"IF", "NOT", "EXISTS", "OR", "REPLACE", "ROLLBACK", "ABORT", "FAIL", "IGNORE"})) {
                continue;
            }
        }
        if (expectTable) {
            expectTable = false;
            if (tableRef[std::size_t(k)]) {
                if (k + 1 < count && tableRef[std::size_t(k + 1)] && tok(k + 1).kind == TokenKind::Parameter) {
                    ++k;
                }
                continue;
            }
            if (isIdentifier(t) && tok(k + 1).isSymbol(u".")) {
                k += 2;
            } else if (isIdentifier(t) && (insertPending || !tok(k + 1).isSymbol(u"(")) && !defaultAlias.isEmpty()
                       && aliasHasTable(defaultAlias, identifierName(t))) {
                piece(k).prepend(defaultAlias + u'.');
            }
            continue;
        }
        if (isIdentifier(t) && tok(k + 1).isSymbol(u".")
            && ((stripDepth >= 0 && stripDepth == depth) || (setDepth == depth && assignmentStart))) {
            qsizetype j = k;
            while (tok(j + 1).isSymbol(u".") && isIdentifier(tok(j + 2))) {
                piece(j).clear();
                piece(j + 1).clear();
                j += 2;
            }
            k = j;
            assignmentStart = false;
            continue;
        }
        assignmentStart = false;
        if (!ddl && isIdentifier(t)) {
            const qsizetype last = applyBlankRule(k);
            if (last >= 0) {
                k = last;
            }
        }
    }
    return rewrite.text();
}

// ---------------------------------------------------------------------------------------------
// Tables

QString SqliteSession::normalizeAlias(const QString& alias) const
{
    const QString upper = alias.trimmed().remove(u':').toUpper();
    if (!m_aliases.contains(upper)) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("Alias desconhecido: %1").arg(alias));
    }
    return upper;
}

const QSet<QString>& SqliteSession::tableNames(const QString& alias) const
{
    const auto found = m_tableNames.constFind(alias);
    if (found != m_tableNames.constEnd()) {
        return found.value();
    }
    requireOpen();
    const QString text = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view')")
                             .arg(quoted(alias));
    const QByteArray sql = text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw engineError(m_db, rc, text);
    }
    // A name list cut short by a busy file would make tables of the alias look missing: the read
    // is tried again from the start until it is whole or the wait is over.
    QSet<QString> names;
    m_pool->arm(false);
    const bool repeatable = sqlite3_get_autocommit(m_db) != 0;
    for (int attempt = 0;; ++attempt) {
        names.clear();
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower());
        }
        if (rc == SQLITE_DONE) {
            break;
        }
        if (!(isBusy(rc) && repeatable && m_pool->pause(attempt))) {
            const DbError error = engineError(m_db, rc, text);
            sqlite3_finalize(stmt);
            throw error;
        }
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return m_tableNames.insert(alias, names).value();
}

bool SqliteSession::aliasHasTable(const QString& alias, const QString& table) const
{
    return tableNames(alias).contains(table.toLower());
}

SqliteSession::TableRef SqliteSession::resolveTable(const QString& alias, const QString& table) const
{
    TableRef ref;
    splitTableName(table, ref.alias, ref.name);
    if (!ref.alias.isEmpty()) {
        if (!m_aliases.contains(ref.alias)) {
            throw DbError(ErrorKind::NotFound, QStringLiteral("Alias desconhecido: %1").arg(ref.alias));
        }
        return ref;
    }
    if (!alias.isEmpty() && aliasHasTable(alias, ref.name)) {
        ref.alias = alias;
        return ref;
    }
    for (const QString& candidate : m_aliases) {
        if (aliasHasTable(candidate, ref.name)) {
            ref.alias = candidate;
            break;
        }
    }
    return ref;
}

QList<QVariantList> SqliteSession::pragmaRows(const QString& pragma, const TableRef& ref)
{
    if (ref.alias.isEmpty()) {
        return {};
    }
    const QString sql = QStringLiteral("PRAGMA %1.%2(%3)").arg(quoted(ref.alias), pragma, quoted(ref.name));
    QList<QVariantList> rows;
    auto rs = select(sql);
    while (rs->next()) {
        QVariantList row;
        for (int i = 0; i < rs->columns().size(); ++i) {
            row.append(rs->value(i));
        }
        rows.append(row);
    }
    return rows;
}

QList<ColumnInfo> SqliteSession::tableColumns(const QString& table)
{
    return tableColumnsOn(QString(), table);
}

const SqliteSession::TableInfo& SqliteSession::tableInfo(const QString& alias, const QString& table)
{
    requireOpen();
    const QString key = alias + u'|' + table;
    const auto found = m_catalogue.constFind(key);
    if (found != m_catalogue.constEnd()) {
        return found.value();
    }
    const TableRef ref = resolveTable(alias, table);
    TableInfo info;
    QMap<qlonglong, QString> keyColumns;
    // table_info: cid, name, type, notnull, dflt_value, pk
    for (const QVariantList& row : pragmaRows(QStringLiteral("table_info"), ref)) {
        ColumnInfo column = SqliteTypes::columnFromDeclaredType(row.value(1).toString(), row.value(2).toString());
        column.required = row.value(3).toLongLong() != 0;
        info.columns.append(column);
        if (const qlonglong position = row.value(5).toLongLong(); position > 0) {
            keyColumns.insert(position, row.value(1).toString());
        }
    }
    if (info.columns.isEmpty()) {
        throw DbError(ErrorKind::NotFound, QStringLiteral("Tabela não encontrada: %1").arg(table));
    }
    info.primaryKey = keyColumns.values();
    return m_catalogue.insert(key, info).value();
}

QList<ColumnInfo> SqliteSession::tableColumnsOn(const QString& alias, const QString& table)
{
    return tableInfo(alias, table).columns;
}

QStringList SqliteSession::primaryKey(const QString& table)
{
    return primaryKeyOn(QString(), table);
}

QStringList SqliteSession::primaryKeyOn(const QString& alias, const QString& table)
{
    return tableInfo(alias, table).primaryKey;
}

bool SqliteSession::tableExists(const QString& table)
{
    return tableExistsOn(QString(), table);
}

bool SqliteSession::tableExistsOn(const QString& alias, const QString& table)
{
    requireOpen();
    // Another station may have created the table since the names were read.
    m_tableNames.clear();
    QString aliasPart;
    QString name;
    splitTableName(table, aliasPart, name);
    if (!aliasPart.isEmpty()) {
        return m_aliases.contains(aliasPart) && aliasHasTable(aliasPart, name);
    }
    return !resolveTable(alias, table).alias.isEmpty();
}

QString SqliteSession::quoteIdentifier(const QString& name) const
{
    return quoted(name);
}

QString SqliteSession::qualifiedTableName(const QString& table) const
{
    return qualifiedTableNameOn(QString(), table);
}

QString SqliteSession::qualifiedTableNameOn(const QString& alias, const QString& table) const
{
    requireOpen();
    const TableRef ref = resolveTable(alias, table);
    return ref.alias.isEmpty() ? quoted(ref.name) : ref.alias + u'.' + quoted(ref.name);
}

// ---------------------------------------------------------------------------------------------
// Transactions

void SqliteSession::beginTransaction()
{
    requireOpen();
    if (m_transactionDepth == 0) {
        exec("BEGIN IMMEDIATE", true);
        m_writesEverywhere = true;
        m_writeScope.clear();
    } else if (!m_writesEverywhere) {
        // Joining a transaction begun on some aliases only: take the others too.
        reserveAliases(m_aliases);
        m_writesEverywhere = true;
        ++m_transactionDepth;
        return;
    }
    ++m_transactionDepth;
}

void SqliteSession::beginTransactionOn(const QStringList& aliases)
{
    requireOpen();
    QStringList scope;
    for (const QString& alias : aliases) {
        const QString name = normalizeAlias(alias);
        if (!scope.contains(name)) {
            scope.append(name);
        }
    }
    if (m_transactionDepth == 0) {
        // The table names that reserveAliases() needs are read now: a read inside the
        // transaction would take the file's shared lock first, and a connection that already
        // reads a file is refused at once, without waiting, when it then asks to write it while
        // another station writes there.
        for (const QString& alias : std::as_const(scope)) {
            tableNames(alias);
        }
        exec("BEGIN");
        m_writesEverywhere = false;
        m_writeScope.clear();
    }
    if (!m_writesEverywhere) {
        reserveAliases(scope);
    }
    ++m_transactionDepth;
}

// Takes the write lock of each alias not yet taken, in the order the aliases were attached (the
// same on every station, so two transactions never wait on each other crosswise). A DELETE that
// matches nothing starts the file's write transaction without changing a page; SQLite waits on
// a busy file as for BEGIN IMMEDIATE. On failure the transaction is left as it was when it was
// joined, and rolled back when this call began it.
void SqliteSession::reserveAliases(const QStringList& aliases)
{
    try {
        for (const QString& alias : std::as_const(m_aliases)) {
            if (!aliases.contains(alias) || m_writeScope.contains(alias)) {
                continue;
            }
            const QSet<QString>& names = tableNames(alias);
            if (!names.isEmpty()) {
                const QString sql = QStringLiteral("DELETE FROM %1.%2 WHERE 0").arg(quoted(alias), quoted(*names.constBegin()));
                exec(sql.toUtf8().constData(), true);
            }
            m_writeScope.insert(alias);
        }
    } catch (...) {
        if (m_transactionDepth == 0) {
            m_writeScope.clear();
            if (!sqlite3_get_autocommit(m_db)) {
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
        throw;
    }
}

void SqliteSession::commit()
{
    requireOpen();
    if (m_transactionDepth == 0) {
        throw DbError(ErrorKind::BadState, QStringLiteral("Não há transação aberta para confirmar"));
    }
    if (--m_transactionDepth > 0) {
        return;
    }
    if (sqlite3_get_autocommit(m_db)) {
        throw DbError(ErrorKind::Other, QStringLiteral("A transação foi desfeita pelo banco de dados"),
                      QStringLiteral("COMMIT"));
    }
    m_pool->arm(true);
    for (int attempt = 0;; ++attempt) {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            return;
        }
        if (isBusy(rc) && !sqlite3_get_autocommit(m_db)) {
            if (m_pool->pause(attempt)) {
                continue;
            }
            // Still open and whole: the caller may commit again or roll back.
            m_transactionDepth = 1;
            throw engineError(m_db, rc, QStringLiteral("COMMIT"), Doing::Committing);
        }
        const DbError error = engineError(m_db, rc, QStringLiteral("COMMIT"), Doing::Committing);
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw error;
    }
}

void SqliteSession::rollback()
{
    requireOpen();
    if (m_transactionDepth == 0) {
        return;
    }
    m_transactionDepth = 0;
    if (!sqlite3_get_autocommit(m_db)) {
        exec("ROLLBACK");
    }
    notifyRolledBack();
}

// ---------------------------------------------------------------------------------------------
// Locks

QString SqliteSession::lockKey(const QString& alias, const QString& table) const
{
    const TableRef ref = resolveTable(alias, table);
    return (ref.alias.isEmpty() ? ref.name : ref.alias + u'.' + ref.name).toLower();
}

void SqliteSession::lockRow(const QString& table, const QVariant& rowId)
{
    lockRowOn(QString(), table, rowId);
}

void SqliteSession::unlockRow(const QString& table, const QVariant& rowId)
{
    unlockRowOn(QString(), table, rowId);
}

void SqliteSession::lockRowOn(const QString& alias, const QString& table, const QVariant& rowId)
{
    requireOpen();
    if (!m_locks->tryLock(lockKey(alias, table), rowId)) {
        throw DbError(ErrorKind::RecordLocked,
                      QStringLiteral("Registro bloqueado por outro usuário (%1)").arg(qualifiedTableNameOn(alias, table)));
    }
}

void SqliteSession::unlockRowOn(const QString& alias, const QString& table, const QVariant& rowId)
{
    requireOpen();
    m_locks->unlock(lockKey(alias, table), rowId);
}

QVariant SqliteSession::nextGeneratorValue(const QString&, int)
{
    return QVariant();
}

std::unique_ptr<Connection> SqliteSession::onAlias(const QString& alias)
{
    requireOpen();
    return std::make_unique<SqliteAliasConnection>(*this, normalizeAlias(alias));
}

const EngineTraits& SqliteSession::traits() const
{
    return m_traits;
}

// ---------------------------------------------------------------------------------------------
// Schema text

QString SqliteSession::createTableSql(const QString& table, const QList<ColumnInfo>& columns,
                                      const QStringList& primaryKey)
{
    QString alias;
    QString name;
    splitTableName(table, alias, name);
    QStringList lines;
    for (const ColumnInfo& column : columns) {
        const QString type = SqliteTypes::declaredTypeFor(column);
        if (type.isEmpty()) {
            throw DbError(ErrorKind::Other, QStringLiteral("Tipo desconhecido na coluna %1 de %2").arg(column.name, table));
        }
        QString line = quoted(column.name) + u' ' + type;
        if (column.type == FieldType::String || column.type == FieldType::Memo) {
            line += QStringLiteral(" COLLATE PTBR");
        }
        const bool key = primaryKey.contains(column.name, Qt::CaseInsensitive);
        if (column.required || key) {
            line += QStringLiteral(" NOT NULL");
        }
        lines.append(line);
    }
    if (!primaryKey.isEmpty()) {
        QStringList keys;
        for (const QString& k : primaryKey) {
            keys.append(quoted(k));
        }
        lines.append(QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", "))));
    }
    const QString target = alias.isEmpty() ? quoted(name) : alias + u'.' + quoted(name);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n  %2\n)").arg(target, lines.join(QStringLiteral(",\n  ")));
}

QString SqliteSession::createIndexSql(const QString& table, const QString& indexName, const QStringList& columns,
                                      bool unique)
{
    QString alias;
    QString name;
    splitTableName(table, alias, name);
    QStringList cols;
    for (const QString& c : columns) {
        cols.append(quoted(c));
    }
    const QString index = alias.isEmpty() ? quoted(indexName) : alias + u'.' + quoted(indexName);
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), index, quoted(name), cols.join(QStringLiteral(", ")));
}

} // namespace db
