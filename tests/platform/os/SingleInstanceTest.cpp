#include "platform/os/SingleInstance.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The child side of the cross-process tests: this same test program, started with a filter that runs
// only this test and the environment naming a lock folder and title. It takes the lock, says so on
// standard output, and holds it until its standard input closes or it is killed.
TEST(SingleInstanceChild, HoldsTheLockForTheParentTest)
{
    const QString folder = qEnvironmentVariable("TOLM_OS_TEST_LOCK_FOLDER");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of SingleInstanceTest";
    }
    os::SingleInstance instance(qEnvironmentVariable("TOLM_OS_TEST_LOCK_TITLE"), folder);
    std::puts(instance.tryAcquire() ? "held" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    // Starts the child and returns once it reports; its answer is "held" or "refused".
    std::string startHolder(QProcess& child, const QString& title)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TOLM_OS_TEST_LOCK_FOLDER", m_dir.path());
        environment.insert("TOLM_OS_TEST_LOCK_TITLE", title);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=SingleInstanceChild.HoldsTheLockForTheParentTest"});
        if (!child.waitForStarted(10000)) {
            return "not started";
        }
        // GoogleTest prints its own lines (the filter) before the child's answer.
        for (;;) {
            while (!child.canReadLine()) {
                if (!child.waitForReadyRead(10000)) {
                    return "no answer";
                }
            }
            const QByteArray line = child.readLine().trimmed();
            if (line == "held" || line == "refused") {
                return line.toStdString();
            }
        }
    }

    testsupport::TempDir m_dir;
};

TEST_F(SingleInstanceTest, SecondHolderOfTheSameTitleIsRefusedUntilTheFirstIsGone)
{
    auto first = std::make_unique<os::SingleInstance>("Sarvel", m_dir.path());
    os::SingleInstance second("Sarvel", m_dir.path());
    os::SingleInstance other("Quintor", m_dir.path());

    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()) << "asking again keeps the lock";
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(other.tryAcquire()) << "titles do not block each other";

    first.reset();
    EXPECT_TRUE(second.tryAcquire());
    second.release();
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(SingleInstanceTest, AnotherProcessHoldingTheTitleBlocksAndItsDeathReleases)
{
    QProcess child;
    ASSERT_EQ(startHolder(child, "Sarvel"), "held");
    os::SingleInstance here("Sarvel", m_dir.path());
    EXPECT_FALSE(here.tryAcquire());

    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(here.lockFilePath())) << "a killed holder leaves its lock file behind";
    EXPECT_TRUE(here.tryAcquire()) << "the stale lock of a killed process must not block";
}

TEST_F(SingleInstanceTest, AnotherProcessIsRefusedWhileThisOneHolds)
{
    os::SingleInstance here("Quintor", m_dir.path());
    ASSERT_TRUE(here.tryAcquire());
    QProcess child;
    EXPECT_EQ(startHolder(child, "Quintor"), "refused");
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(10000));
}

TEST_F(SingleInstanceTest, UnusableLockFolderRefuses)
{
    QFile file(m_dir.file("plain-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    os::SingleInstance instance("Sarvel", m_dir.file("plain-file/locks"));
    EXPECT_FALSE(instance.tryAcquire());
}

// A test of a program refusing its second instance must not be refused because a person runs
// the real program on the same machine (and must not block that person's program either).
TEST_F(SingleInstanceTest, AnInstanceKeyKeepsTestsApartFromTheProgramsPeopleRun)
{
    const QByteArray chaveDosTestes = qgetenv("TOLM_INSTANCIA");
    EXPECT_FALSE(chaveDosTestes.isEmpty()) << "the test programs run with a key of their own";
    qunsetenv("TOLM_INSTANCIA");
    os::SingleInstance programaDeUmaPessoa("Sarvel", m_dir.path());
    ASSERT_TRUE(programaDeUmaPessoa.tryAcquire());
    qputenv("TOLM_INSTANCIA", chaveDosTestes);
    os::SingleInstance doTeste("Sarvel", m_dir.path());
    EXPECT_TRUE(doTeste.tryAcquire());
    EXPECT_NE(doTeste.lockFilePath(), programaDeUmaPessoa.lockFilePath());
    os::SingleInstance segundaDoTeste("Sarvel", m_dir.path());
    EXPECT_FALSE(segundaDoTeste.tryAcquire()) << "within one key the second instance is still refused";
}

TEST(SingleInstanceDefaultFolder, LockLivesInTheUsersRuntimeFolder)
{
    os::SingleInstance instance(
        QStringLiteral("Tolm test %1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(instance.tryAcquire());
    EXPECT_TRUE(QFile::exists(instance.lockFilePath()));
    instance.release();
    EXPECT_FALSE(QFile::exists(instance.lockFilePath()));
}

} // namespace
