#include "platform/os/SystemInfo.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace os {

namespace {

constexpr qsizetype MaxUserNameLength = 21;

} // namespace

QString userName()
{
    QString name;
    // The account behind the process, also when no login set up $USER (services, cron).
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) {
        name = QString::fromLocal8Bit(entry->pw_name);
    }
    if (name.isEmpty()) {
        name = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    }
    return name.left(MaxUserNameLength);
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

QString programVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TOLM_VERSION_MAJOR)
        .arg(TOLM_VERSION_MINOR)
        .arg(TOLM_VERSION_PATCH)
        .arg(TOLM_VERSION_TWEAK);
}

} // namespace os
