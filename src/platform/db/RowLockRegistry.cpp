/*
 * Implements the registry declared in the header. The constructor opens or creates the shared lock
 * file and records its device and inode. tryLock() first checks that the path still names that
 * file. It then maps table and row id to a byte with lockOffset() and takes a non-blocking
 * open-file-description write lock on that byte, counting repeat holds in m_held. unlock() and
 * unlockAll() lower those counts and release the kernel lock when a row's count is gone.
 */
#include "platform/db/RowLockRegistry.h"

#include "platform/db/DbError.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// A list row id (a composite key) is flattened recursively with the unit separator 0x1f between
// parts, so ("A","B") becomes text that differs from the single value "AB".
QString rowIdText(const QVariant& rowId)
{
    if (rowId.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& part : rowId.toList()) {
            parts.append(rowIdText(part));
        }
        return parts.join(QChar(0x1f));
    }
    return rowId.toString();
}

// FNV-1a followed by a final avalanche (splitmix64), so that near keys land far apart.
quint64 hash64(const QByteArray& bytes)
{
    quint64 h = 14695981039346656037ULL;
    // Each byte is taken as unsigned, so non-ASCII UTF-8 bytes enter as 0..255 and are not
    // sign-extended.
    for (char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    // These mixing steps spread every input bit over the whole value, so row ids 1 and 2 still
    // differ in many of the bits that lockOffset() keeps.
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

RowLockRegistry::RowLockRegistry(const QString& lockFilePath)
    : m_path(lockFilePath)
{
    const QByteArray native = QFile::encodeName(lockFilePath);
    // Read and write for owner, group and others.
    constexpr mode_t SharedMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    bool created = false;
    // The exclusive create comes first so that `created` is known. On EEXIST the existing file is
    // opened instead, and EINTR retries either call. If the file is removed between the two calls
    // (ENOENT), the loop tries to create it again.
    for (;;) {
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, SharedMode);
        if (m_fd >= 0) {
            created = true;
            break;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EEXIST) {
            break;
        }
        m_fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (m_fd >= 0 || (errno != EINTR && errno != ENOENT)) {
            break; // ENOENT: removed between the two calls, create it again
        }
    }
    if (m_fd < 0) {
        throw DbError(ErrorKind::Connection,
                      QStringLiteral("Não foi possível abrir o arquivo de bloqueios %1: %2")
                          .arg(lockFilePath, errnoText(errno)));
    }
    struct stat info;
    if (::fstat(m_fd, &info) != 0) {
        // errno is saved before close(), which may overwrite it.
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        throw DbError(ErrorKind::Connection,
                      QStringLiteral("Não foi possível abrir o arquivo de bloqueios %1: %2")
                          .arg(lockFilePath, errnoText(error)));
    }
    // fileStillInPlace() later compares this device and inode pair with a stat() of the path.
    m_device = quint64(info.st_dev);
    m_inode = quint64(info.st_ino);
    // The umask of whoever creates the file must not keep stations of other users out. A file
    // owned by someone else keeps its mode: only its owner may change it.
    if ((created || info.st_uid == ::geteuid()) && (info.st_mode & SharedMode) != SharedMode) {
        (void)::fchmod(m_fd, (info.st_mode & 07777) | SharedMode);
    }
}

RowLockRegistry::~RowLockRegistry()
{
    // Closing the descriptor releases every lock taken through it.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

qint64 RowLockRegistry::lockOffset(const QString& table, const QVariant& rowId)
{
    // The NUL separator keeps table "ab" with id "c" apart from table "a" with id "bc".
    // Lower-casing makes "Itens" and "ITENS" name the same byte.
    const QString key = table.toLower() + QChar(0) + rowIdText(rowId);
    // Kept below 2^62 so that offset + length stays a valid off_t everywhere.
    return qint64(hash64(key.toUtf8()) & 0x3fffffffffffffffULL);
}

bool RowLockRegistry::setLock(qint64 offset, short type)
{
    struct flock lock;
    // Zeroing also sets l_pid to 0, which open-file-description lock requests require.
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    int rc;
    do {
        // F_OFD_SETLK never waits. Only an interrupted call is retried.
        rc = ::fcntl(m_fd, F_OFD_SETLK, &lock);
    } while (rc < 0 && errno == EINTR);
    if (rc == 0) {
        return true;
    }
    // A conflict with another lock answers false. Any other failure throws, for unlocking as well
    // as locking.
    if (errno == EAGAIN || errno == EACCES) {
        return false;
    }
    throw DbError(ErrorKind::Other,
                  QStringLiteral("Falha no arquivo de bloqueios %1: %2").arg(m_path, errnoText(errno)));
}

bool RowLockRegistry::fileStillInPlace() const
{
    struct stat opened;
    struct stat atPath;
    // A link count of 0 means the opened file was deleted, even though the descriptor still works.
    if (::fstat(m_fd, &opened) != 0 || opened.st_nlink == 0) {
        return false;
    }
    if (::stat(QFile::encodeName(m_path).constData(), &atPath) != 0) {
        return false;
    }
    // A file restored or copied over the path gets a new inode, so the comparison fails.
    return quint64(atPath.st_dev) == m_device && quint64(atPath.st_ino) == m_inode;
}

void RowLockRegistry::requireFileInPlace() const
{
    if (!fileStillInPlace()) {
        throw DbError(ErrorKind::Connection,
                      QStringLiteral("O arquivo de bloqueios %1 foi apagado ou substituído enquanto o sistema estava "
                                     "aberto: os registros em edição não estão mais protegidos. Feche o sistema em "
                                     "todas as estações e abra-o novamente.")
                          .arg(m_path));
    }
}

bool RowLockRegistry::tryLock(const QString& table, const QVariant& rowId)
{
    requireFileInPlace();
    const qint64 offset = lockOffset(table, rowId);
    // A row already held only gains a count, with no new fcntl call. unlock() must then be called
    // once per tryLock().
    auto it = m_held.find(offset);
    if (it != m_held.end()) {
        ++it.value();
        return true;
    }
    if (!setLock(offset, F_WRLCK)) {
        return false;
    }
    m_held.insert(offset, 1);
    return true;
}

void RowLockRegistry::unlock(const QString& table, const QVariant& rowId)
{
    // unlock() does not check the file, so holds can still be released after it was replaced.
    const qint64 offset = lockOffset(table, rowId);
    auto it = m_held.find(offset);
    if (it == m_held.end()) {
        return;
    }
    // For example, two tryLock() calls and one unlock() leave the count at 1, and the byte stays
    // locked.
    if (--it.value() > 0) {
        return;
    }
    // The entry is dropped before the kernel call, so a throwing setLock() does not leave it
    // listed.
    m_held.erase(it);
    setLock(offset, F_UNLCK);
}

void RowLockRegistry::unlockAll()
{
    // Each byte is released once, whatever its count.
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
        setLock(it.key(), F_UNLCK);
    }
    m_held.clear();
}

bool RowLockRegistry::holds(const QString& table, const QVariant& rowId) const
{
    // Only this registry's own map is consulted; locks of other registries are not seen.
    return m_held.contains(lockOffset(table, rowId));
}

} // namespace db
