#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Where a folder that the Firebird server must open goes. The server runs as its own user: it
// reaches a folder only when every folder above it lets others through. The caller's temporary
// folder (TMPDIR) is used when it does; a private one (say a `mktemp -d` of mode 0700) is not
// opened to the world: the system's /tmp is used instead.
inline QString raizParaServidor()
{
    const QString tmp = QDir::tempPath();
    for (QDir d(tmp);; ) {
        if (!QFileInfo(d.absolutePath()).permission(QFileDevice::ExeOther)) {
            return QStringLiteral("/tmp");
        }
        if (d.isRoot() || !d.cdUp()) {
            break;
        }
    }
    return tmp;
}

// A temporary folder removed when the fixture ends; path() has no trailing slash.
// TempDir(TempDir::Servidor) puts it where the Firebird server can reach it (see above) when the
// run has a server (TOLM_FB_SERVER); the fixture still opens the folder itself to the server.
class TempDir
{
public:
    enum Alcance { Privada, Servidor };

    explicit TempDir(Alcance alcance = Privada)
        : m_dir(alcance == Servidor && !qEnvironmentVariableIsEmpty("TOLM_FB_SERVER")
                    ? raizParaServidor() + QLatin1Char('/') + nomeModelo()
                    : QDir::tempPath() + QLatin1Char('/') + nomeModelo())
    {
        m_dir.setAutoRemove(true);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    static QString nomeModelo()
    {
        const QString programa = QCoreApplication::applicationName();
        return (programa.isEmpty() ? QStringLiteral("tolm-teste") : programa) + QStringLiteral("-XXXXXX");
    }

    QTemporaryDir m_dir;
};

} // namespace testsupport
