#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace db {

// Record locks between stations, kept as byte-range locks on one file in the network control
// directory (the data drive root, e.g. "<root>/TOLMLOCK.NET").
//
// A row is named by its table ("ALIAS.Table", compared lower-cased) and its row id; the pair is
// hashed to a 64-bit value that selects one byte of the file, and the row is locked by an
// open-file-description write lock (F_OFD_SETLK) on that byte. Such a lock belongs to this
// object's own opening of the file, so:
// - two registries in one process (two sessions) conflict with each other;
// - stations sharing the folder see each other's locks (as far as the file system carries
//   byte-range locks: local disks, NFS and SMB mounts do);
// - the kernel drops the locks when the process ends, however it ends: a killed station leaves
//   nothing behind.
//
// The file is shared by every station, whatever user runs it: a registry that creates it makes
// it readable and writable by group and others, whatever the umask (an existing file of its own
// with fewer bits gets them too).
//
// States: the file is opened by the constructor and closed (every lock released) by the
// destructor. tryLock() answers false at once, never waits, when another registry holds the row;
// the same registry locking a row again is counted and needs as many unlock() calls.
//
// Errors: the constructor throws DbError(Connection) when the file cannot be opened or created;
// tryLock() throws DbError(Other) for a failure other than a conflict, and DbError(Connection)
// when the file at the path is no longer the one this registry opened (deleted, or replaced by
// a restore or a sync tool): the locks it holds then guard nothing for a session that opens the
// new file, so no further lock is granted and the session must be opened again.
//
// Notes:
// - Not thread-safe: one registry per session.
// - Two different rows share a byte only on a 64-bit hash collision; they would then block each
//   other, never let two stations edit one row.
class RowLockRegistry
{
public:
    explicit RowLockRegistry(const QString& lockFilePath);
    ~RowLockRegistry();
    RowLockRegistry(const RowLockRegistry&) = delete;
    RowLockRegistry& operator=(const RowLockRegistry&) = delete;

    bool tryLock(const QString& table, const QVariant& rowId);
    // Releases one hold of the row; a row this registry does not hold is ignored.
    void unlock(const QString& table, const QVariant& rowId);
    void unlockAll();
    bool holds(const QString& table, const QVariant& rowId) const;
    // Whether the path still names the file this registry opened.
    bool fileStillInPlace() const;
    int heldCount() const { return int(m_held.size()); }

    const QString& path() const { return m_path; }

    // The byte offset that names the row (stable across processes and builds).
    static qint64 lockOffset(const QString& table, const QVariant& rowId);

private:
    bool setLock(qint64 offset, short type);
    void requireFileInPlace() const;

    QString m_path;
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QHash<qint64, int> m_held; // offset -> hold count
};

} // namespace db
