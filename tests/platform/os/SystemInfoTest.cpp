/*
 * Checks the os system facts against the system's own tools. The version is compared with a fixed
 * string, userName with id -un cut to 21 characters, and computerName with uname -n, each tool
 * output trimmed of its newline.
 */
#include "platform/os/SystemInfo.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(SystemInfoTest, VersionIsTheProjectsVersion)
{
    EXPECT_EQ(os::programVersion(), "1.0.0.1");
}

TEST(SystemInfoTest, UserNameIsTheLoginNameCutTo21)
{
    QProcess id;
    id.start("id", {"-un"});
    ASSERT_TRUE(id.waitForFinished(10000));
    const QString login = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(login.isEmpty());
    EXPECT_EQ(os::userName(), login.left(21));
}

TEST(SystemInfoTest, ComputerNameIsTheHostName)
{
    QProcess hostname;
    hostname.start("uname", {"-n"});
    ASSERT_TRUE(hostname.waitForFinished(10000));
    EXPECT_EQ(os::computerName(), QString::fromLocal8Bit(hostname.readAllStandardOutput()).trimmed());
}

} // namespace
