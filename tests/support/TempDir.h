#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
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

// A child process that a test starts (another station) may be killed or end by exit(), and then
// never removes its folders: the parent names one of its own in this variable, and the child's
// TempDirs go inside it, removed with the parent's folder (see pastasDoFilho).
inline constexpr const char* kVarPastasDoFilho = "TOLM_TESTE_PASTAS";

// A temporary folder removed when the fixture ends; path() has no trailing slash.
// TempDir(TempDir::Servidor) puts it where the Firebird server can reach it (see above) when the
// run has a server (TOLM_FB_SERVER); the fixture still opens the folder itself to the server.
class TempDir
{
public:
    enum Alcance { Privada, Servidor };

    explicit TempDir(Alcance alcance = Privada)
        : m_dir(base(alcance) + QLatin1Char('/') + nomeModelo())
    {
        m_dir.setAutoRemove(true);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    static QString base(Alcance alcance)
    {
        if (const QString doPai = qEnvironmentVariable(kVarPastasDoFilho); !doPai.isEmpty()) {
            return doPai;
        }
        return alcance == Servidor && !qEnvironmentVariableIsEmpty("TOLM_FB_SERVER") ? raizParaServidor()
                                                                                      : QDir::tempPath();
    }
    static QString nomeModelo()
    {
        const QString programa = QCoreApplication::applicationName();
        return (programa.isEmpty() ? QStringLiteral("tolm-teste") : programa) + QStringLiteral("-XXXXXX");
    }

    QTemporaryDir m_dir;
};

// Puts a child process's folders inside `pasta` (a TempDir of the parent that outlives the
// child): sets the variable in the child's environment and lets the Firebird server through the
// folder, as the child's own folders for the server need.
inline void pastasDoFilho(QProcessEnvironment& ambiente, const TempDir& pasta)
{
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    ambiente.insert(QString::fromLatin1(kVarPastasDoFilho), pasta.path());
}

} // namespace testsupport
