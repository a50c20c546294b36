#include "platform/os/Processes.h"

#include "platform/text/Encoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <cerrno>
#include <sys/wait.h>

namespace os {

namespace {

// A program started detached is adopted by whoever takes in orphans: normally the system's first
// process, which reaps it. Where this program is the one that takes them in (it runs as the first
// process of a container, or as a subreaper), nobody else will: the ended program would stay a
// defunct entry for as long as this one runs. Looks whether the started program became our child
// and, if so, reaps it when it ends, from the event loop (nothing waits).
void reapIfAdopted(qint64 pid)
{
    if (pid <= 0) {
        return;
    }
    // Not our child (the usual case): nothing to do. Ended already: reaped here.
    if (::waitpid(pid_t(pid), nullptr, WNOHANG) != 0) {
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    auto* timer = new QTimer(app);
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid] {
        const pid_t r = ::waitpid(pid_t(pid), nullptr, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

bool startDetachedAndReap(QProcess& process)
{
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        return false;
    }
    reapIfAdopted(pid);
    return true;
}

} // namespace

bool startProgram(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (program.isEmpty()) {
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    return startDetachedAndReap(process);
}

bool runShellScript(const QString& scriptPath, QStringView text)
{
    QString content = text.toString();
    // A command kept in a file edited on Windows may carry CR; /bin/sh would take it as part of a word.
    content.remove(u'\r');
    if (!content.endsWith(u'\n')) {
        content += u'\n';
    }
    // A new file rather than rewriting the old one in place: a shell still running the previous
    // script reads it as it goes and must not run the new text.
    QSaveFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = text::toWindows1252(content);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return false;
    }

    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QFileInfo(scriptPath).absoluteFilePath()});
    process.setWorkingDirectory(QFileInfo(scriptPath).absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return startDetachedAndReap(process);
}

} // namespace os
