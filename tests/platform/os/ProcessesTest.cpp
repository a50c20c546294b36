#include "platform/os/Processes.h"

#include "platform/text/Encoding.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A named pipe the started process writes its findings to: reading it waits for the process itself,
// so the tests need no pauses. Opened read-write so that opening never blocks and a read waits for
// data rather than seeing end-of-file.
class Pipe
{
public:
    explicit Pipe(const QString& path)
        : m_path(path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0) {
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
        }
    }
    ~Pipe()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }

    // The bytes of one line (without its "\n"), or "<timeout>".
    QByteArray readLine(int timeoutMs = 10000)
    {
        QByteArray line;
        pollfd waiting{m_fd, POLLIN, 0};
        while (::poll(&waiting, 1, timeoutMs) > 0) {
            char c = 0;
            while (::read(m_fd, &c, 1) == 1) {
                if (c == '\n') {
                    return line;
                }
                line += c;
            }
        }
        return "<timeout>";
    }

private:
    QString m_path;
    int m_fd = -1;
};

class ProcessesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_pipe.isOpen()); }

    testsupport::TempDir m_dir;
    Pipe m_pipe{m_dir.file("pipe")};
};

TEST_F(ProcessesTest, StartProgramPassesArgumentsWithoutAShell)
{
    const QString tricky = "a  b; $(echo no) \"q\" 'x' *";
    ASSERT_TRUE(os::startProgram("/bin/sh",
                                 {"-c", "printf '%s|%s\\n' \"$1\" \"$(pwd)\" > \"$2\"", "sh", tricky, m_pipe.path()},
                                 m_dir.path()));
    EXPECT_EQ(m_pipe.readLine(), (tricky + "|" + QDir(m_dir.path()).canonicalPath()).toUtf8());
}

// The state letter of a process ("Z": ended and not reaped), empty when it is gone.
QByteArray processState(const QByteArray& pid)
{
    QFile stat("/proc/" + QString::fromLatin1(pid) + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1);
}

// Where the program takes in orphans (first process of a container, a subreaper), a started
// program that ended does not stay defunct while the program runs on.
TEST_F(ProcessesTest, StartedProgramThatEndsIsReapedWhereThisProgramAdoptsOrphans)
{
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1L, 0L, 0L, 0L), 0);
    const bool started = os::startProgram("/bin/sh", {"-c", "echo $$ > \"$1\"", "sh", m_pipe.path()});
    const QByteArray pid = m_pipe.readLine();
    ASSERT_TRUE(started);
    ASSERT_NE(pid, "<timeout>");
    // The event loop runs on, as the sale screen's does; the bound only keeps a fault from hanging.
    const QDeadlineTimer limit(20000);
    while (!processState(pid).isEmpty() && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    EXPECT_EQ(processState(pid), QByteArray()) << "pid " << pid.constData();
    ::prctl(PR_SET_CHILD_SUBREAPER, 0L, 0L, 0L, 0L);
}

TEST_F(ProcessesTest, StartProgramThatCannotStartReturnsFalse)
{
    QFile notExecutable(m_dir.file("data.txt"));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("echo hi\n");
    notExecutable.close();

    for (const QString& program : {QString(), m_dir.file("missing"), notExecutable.fileName(), m_dir.path()}) {
        EXPECT_FALSE(os::startProgram(program, {})) << program.toStdString();
    }
}

TEST_F(ProcessesTest, ShellScriptIsWrittenInWindows1252AndRunInItsFolder)
{
    const QString command = "printf '%s ação\\n' \"$(pwd)\" > " + m_pipe.path() + "\r\n";
    const QString script = m_dir.file("M.sh");
    ASSERT_TRUE(os::runShellScript(script, command));

    EXPECT_EQ(m_pipe.readLine(), QDir(m_dir.path()).canonicalPath().toUtf8() + " a\xE7\xE3o");
    QFile written(script);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text::toWindows1252(QString(command).remove('\r')));
}

TEST_F(ProcessesTest, ShellScriptReplacesAnOldScriptAndEndsItsLine)
{
    const QString script = m_dir.file("M.sh");
    ASSERT_TRUE(os::runShellScript(script, u"echo first line that is longer > /dev/null"));
    ASSERT_TRUE(os::runShellScript(script, QString("echo second > " + m_pipe.path())));
    EXPECT_EQ(m_pipe.readLine(), "second");
    QFile written(script);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "echo second > " + m_pipe.path().toUtf8() + "\n");
}

TEST_F(ProcessesTest, ShellScriptInAMissingFolderReturnsFalse)
{
    EXPECT_FALSE(os::runShellScript(m_dir.file("no/such/folder/M.sh"), u"true"));
    EXPECT_FALSE(QDir(m_dir.file("no")).exists());
}

} // namespace
