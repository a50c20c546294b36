/*
 * Turns the names the programs use, relative Windows paths and drive-letter paths, into local
 * paths under the program folder or the drive map, and turns drive-map paths back into
 * drive-letter form for messages. Both folders come from function-local statics that
 * setProgramFolder() and setDriveMapFolder() fill, with the executable's folder and TOLM_DRIVES as
 * fallbacks. resolveUnder() does the case-insensitive matching that programPath() and localPath()
 * share.
 */
#include "platform/os/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace os {

namespace {

// Empty means no override; the setters store only absolute, cleaned folders, so a stored value is
// never relative.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString& driveMapOverride()
{
    static QString folder;
    return folder;
}

QString absoluteClean(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Appends the "/"-separated components of relative to base, taking for each component the entry on
// disk that matches it without regard to case. Once a component is missing, the rest stays as written.
QString resolveUnder(const QString& base, const QString& relative)
{
    // Empty parts are dropped, so "a//b" and a leading "/" add no extra separators; the trailing
    // "/" is put back after the loop.
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    QString current = base;
    bool resolving = true;
    for (const QString& part : parts) {
        QString name = part;
        if (resolving && part != u"." && part != u"..") {
            // An exact name on disk wins; the folder is listed only when it is missing. "." and
            // ".." are appended as written without stopping the matching.
            if (!QFileInfo::exists(current + u'/' + part)) {
                resolving = false;
                // Example: under "/p" with "Sistemas/Cadastro" on disk, "Sistemas/CADASTRO" gives
                // "/p/Sistemas/Cadastro". The first case-insensitive entry in listing order is
                // taken; with none, this and every later part stay as written.
                const QStringList entries = QDir(current).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        name = entry;
                        resolving = true;
                        break;
                    }
                }
            }
        }
        current += u'/' + name;
    }
    if (relative.endsWith(u'/') && !current.endsWith(u'/')) {
        current += u'/';
    }
    return current;
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty()) {
        return programFolderOverride();
    }
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    // Without an application object, the link to the running executable gives its folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString programFolderWithSeparator()
{
    const QString folder = programFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder.isEmpty() ? QString() : absoluteClean(folder);
}

QString programPath(QStringView relative)
{
    QString path = relative.toString();
    path.replace(u'\\', u'/');
    return resolveUnder(programFolder(), path);
}

QString driveMapFolder()
{
    if (!driveMapOverride().isEmpty()) {
        return driveMapOverride();
    }
    const QString fromEnvironment = qEnvironmentVariable("TOLM_DRIVES");
    if (!fromEnvironment.isEmpty()) {
        return absoluteClean(fromEnvironment);
    }
    return programFolder() + QStringLiteral("/drives");
}

void setDriveMapFolder(const QString& folder)
{
    driveMapOverride() = folder.isEmpty() ? QString() : absoluteClean(folder);
}

QString driveRoot(QChar letter)
{
    const QString map = driveMapFolder();
    const QString upper = map + u'/' + letter.toUpper();
    const QString lower = map + u'/' + letter.toLower();
    // The upper-case entry is used unless only the lower-case one exists, so a drive that is
    // missing still names "X".
    if (!QFileInfo::exists(upper) && QFileInfo::exists(lower)) {
        return lower;
    }
    return upper;
}

bool driveExists(QChar letter)
{
    return isAsciiLetter(letter) && QFileInfo(driveRoot(letter)).isDir();
}

QString localPath(QStringView windowsPath)
{
    QString path = windowsPath.toString();
    path.replace(u'\\', u'/');
    if (path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == u':') {
        QString rest = path.mid(2);
        while (rest.startsWith(u'/')) {
            rest.remove(0, 1);
        }
        QString result = resolveUnder(driveRoot(path.at(0)), rest);
        // "X:" and "X:\" both leave an empty rest, and the trailing "/" marks the drive's root.
        if (rest.isEmpty()) {
            result += u'/';
        }
        return result;
    }
    if (path.startsWith(u'/')) {
        return path;
    }
    return resolveUnder(programFolder(), path);
}

QString displayPath(QStringView localPath)
{
    const QString prefix = driveMapFolder() + u'/';
    if (!localPath.startsWith(prefix)) {
        return localPath.toString();
    }
    const QStringView rest = localPath.mid(prefix.size());
    // Only "<map>/X" or "<map>/X/..." with a single letter maps back; "<map>/XY" stays unchanged.
    if (rest.isEmpty() || !isAsciiLetter(rest.at(0)) || (rest.size() > 1 && rest.at(1) != u'/')) {
        return localPath.toString();
    }
    QString shown = rest.at(0).toUpper() + QStringLiteral(":\\");
    // With the map "/m", "/m/x/a/b" gives "X:\a\b", and "/m/x" gives "X:\" because qMin keeps
    // mid() at the end of a one-letter rest.
    shown += rest.mid(qMin<qsizetype>(2, rest.size()));
    shown.replace(u'/', u'\\');
    return shown;
}

} // namespace os
