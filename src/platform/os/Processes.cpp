#include "platform/os/Processes.h"

#include "platform/text/Encoding.h"

#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace os {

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
    return process.startDetached();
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
    return process.startDetached();
}

} // namespace os
