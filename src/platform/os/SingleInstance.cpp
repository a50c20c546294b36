#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace os {

namespace {

QString defaultLockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath() + u'/' + QString::number(getuid());
    }
    return folder;
}

// A readable and file-system-safe name: the title's plain characters plus a hash of the whole title,
// so that titles differing only in punctuation do not share a lock.
QString lockFileName(const QString& title)
{
    QString plain;
    for (const QChar c : title) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            plain += c;
        }
    }
    const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("tolm-%1-%2.lock").arg(plain, QString::fromLatin1(hash.left(12)));
}

} // namespace

SingleInstance::SingleInstance(QString title, QString lockFolder)
    : m_title(std::move(title))
{
    const QString folder = lockFolder.isEmpty() ? defaultLockFolder() : lockFolder;
    // A key of its own (tests) keeps apart from the programs a person runs with the same title.
    const QString chave = qEnvironmentVariable("TOLM_INSTANCIA");
    m_lockFilePath = folder + u'/' + lockFileName(chave.isEmpty() ? m_title : m_title + u'@' + chave);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (isHeld()) {
        return true;
    }
    QDir().mkpath(QFileInfo(m_lockFilePath).path());
    auto lock = std::make_unique<QLockFile>(m_lockFilePath);
    // A live holder keeps the lock however long it runs; only a dead holder's lock is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

bool SingleInstance::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void SingleInstance::release()
{
    m_lock.reset();
}

QString SingleInstance::lockFilePath() const
{
    return m_lockFilePath;
}

} // namespace os
