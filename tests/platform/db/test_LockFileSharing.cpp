// The lock file is shared by every station whatever user runs it, and a lock file deleted or
// replaced under open sessions stops them from locking instead of letting them lock nothing.

#include "platform/db/RowLockRegistry.h"
#include "platform/db/SqliteSession.h"

#include "platform/db/DbError.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using db::DbError;
using db::ErrorKind;
using db::RowLockRegistry;
using db::SqliteSession;

namespace {

// makeDataTree creates one folder under "Sistemas" for each of these aliases, and every session in
// this file is opened on them.
const QStringList Aliases = {u"N_VENDAS"_s, u"N_CADASTRO"_s};
constexpr const char* OtherUserRootVariable = "TOLM_TEST_OTHER_USER_ROOT";
constexpr uid_t NobodyId = 65534;

void makeDataTree(const QString& root)
{
    for (const QString& alias : Aliases) {
        QDir(root).mkpath(u"Sistemas/"_s + SqliteSession::aliasFolderName(alias));
    }
}

// The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type. A
// stat failure returns 0, so the mode checks fail instead of crashing.
mode_t modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(LockFileSharing, CreatedReadableAndWritableByEveryoneWhateverTheUmask)
{
    // Under umask 077 a newly created file would get no group or other bits at all. A result of
    // 0666 under every mask means the registry sets the mode itself instead of relying on the one
    // it was created with.
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(0)}) {
        testsupport::TempDir dir;
        const QString path = dir.file(u"TOLMLOCK.NET"_s);
        // umask applies to the whole process, so it is restored right after the registry's scope
        // to keep later tests unaffected.
        const mode_t previous = ::umask(mask);
        {
            RowLockRegistry registry(path);
        }
        ::umask(previous);
        EXPECT_EQ(modeOf(path) & 0666, 0666u) << "umask " << std::oct << mask;
    }
}

// The file already exists with mode 0600 and belongs to this user. Opening the registry must still
// widen it to read/write for everyone.
TEST(LockFileSharing, OwnFileWithFewerBitsGetsThem)
{
    testsupport::TempDir dir;
    const QString path = dir.file(u"TOLMLOCK.NET"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    RowLockRegistry registry(path);
    EXPECT_EQ(modeOf(path) & 0666, 0666u);
}

struct ReplacementCase
{
    const char* name;
    std::function<void(const QString& path)> replace;
};

// gtest calls PrintTo to show the parameter in messages. Without it, the std::function member
// would be printed as raw bytes.
void PrintTo(const ReplacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class LockFileReplaced : public ::testing::TestWithParam<ReplacementCase>
{
};

TEST_P(LockFileReplaced, SessionsHoldingTheOldFileRefuseToLock)
{
    testsupport::TempDir dir;
    makeDataTree(dir.path());
    SqliteSession a(SqliteSession::Options{dir.path(), Aliases, 1000});
    // a takes row 1 while the original file is in place, so its lock lives only in the file that
    // is about to be removed or replaced.
    a.lockRow(u":N_VENDAS:FaturaC"_s, 1);

    GetParam().replace(SqliteSession::lockFilePath(dir.path()));

    // A session opened now takes the new file and cannot see the lock of row 1: the old
    // sessions must not go on granting locks that it cannot see either.
    SqliteSession b(SqliteSession::Options{dir.path(), Aliases, 1000});
    try {
        a.lockRow(u":N_VENDAS:FaturaC"_s, 2);
        FAIL() << "a sessão continuou bloqueando num arquivo que não vale mais";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Connection);
        EXPECT_TRUE(e.message().contains(u"apagado ou substituído"_s)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"TOLMLOCK.NET"_s)) << e.message().toStdString();
    }
    // Once a detects the change, even a row it already holds cannot be locked again.
    EXPECT_THROW(a.lockRow(u":N_VENDAS:FaturaC"_s, 1), DbError) << "nem uma linha que ela já tem";
    // Unlocking keeps working, so a session that has noticed the change can still release what it
    // holds.
    EXPECT_NO_THROW(a.unlockRow(u":N_VENDAS:FaturaC"_s, 1)) << "soltar continua possível";
    EXPECT_NO_THROW(b.lockRow(u":N_VENDAS:FaturaC"_s, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockFileReplaced,
    ::testing::Values(ReplacementCase{"Apagado",
                                      [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }},
                      ReplacementCase{"SubstituidoPorOutro",
                                      [](const QString& path) {
                                          // A restore or a sync tool writes a new file and renames it over.
                                          const QString other = path + u".novo"_s;
                                          QFile file(other);
                                          ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                          file.close();
                                          // rename() replaces the directory entry in one step. The
                                          // path then names a different file, while a's open
                                          // handle still refers to the old one.
                                          ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                                                             QFile::encodeName(path).constData()),
                                                    0);
                                      }}),
    [](const ::testing::TestParamInfo<ReplacementCase>& info) { return std::string(info.param.name); });

// The body of the station of another user in the test below.
TEST(LockFileOtherUser, ChildProcess)
{
    const QString root = qEnvironmentVariable(OtherUserRootVariable);
    if (root.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    try {
        SqliteSession session(SqliteSession::Options{root, Aliases, 1000});
        bool lockedByOther = false;
        // The parent holds row 1, so this lock should fail with RecordLocked. Any other kind
        // leaves lockedByOther false and prints LIVRE.
        try {
            session.lockRow(u":N_VENDAS:FaturaC"_s, 1);
        } catch (const DbError& e) {
            lockedByOther = e.kind() == ErrorKind::RecordLocked;
        }
        // Row 2 is free. If this call throws, the outer catch prints an ERRO line instead, and the
        // parent's expected text is missing.
        session.lockRow(u":N_VENDAS:FaturaC"_s, 2);
        std::printf("UID %u LINHA1 %s LINHA2 OK\n", unsigned(::geteuid()), lockedByOther ? "BLOQUEADA" : "LIVRE");
    } catch (const DbError& e) {
        std::printf("ERRO %s\n", e.what());
    }
    std::fflush(stdout);
}

TEST(LockFileOtherUser, StationOfAnotherUserSharesTheLocks)
{
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    // Running the child as another user needs root to switch identity through setpriv. Without
    // either, the test skips.
    if (::geteuid() != 0 || setpriv.isEmpty()) {
        GTEST_SKIP() << "precisa de root e setpriv para rodar um processo como outro usuário "
                        "(os bits do arquivo são verificados acima)";
    }
    // The tree goes where another user can reach it, whatever the caller's TMPDIR (a private
    // `mktemp -d` of mode 0700 would hide it).
    QTemporaryDir dir(testsupport::raizParaServidor() + u"/tolm-outro-usuario-XXXXXX"_s);
    ASSERT_TRUE(dir.isValid());
    makeDataTree(dir.path());
    // The other user must reach the tree and this program; the data files stay the first
    // user's (read-only to the other).
    for (const QString& start : {QFileInfo(dir.path()).absolutePath(), QCoreApplication::applicationDirPath()}) {
        // Each folder from the start up to the root needs the execute bit for others, or the other
        // user cannot pass through it. When one lacks it, the test skips instead of failing.
        for (QString folder = start; !folder.isEmpty(); folder = QFileInfo(folder).absolutePath()) {
            if ((modeOf(folder) & 0001) == 0) {
                GTEST_SKIP() << folder.toStdString() << " não é acessível a outro usuário";
            }
            if (folder == QDir::rootPath()) {
                break;
            }
        }
    }
    // Mode 0777 lets the other user create and write inside the tree.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    // The owner opens the session under umask 022, which on its own would give a new file 0644.
    // The check at the end then shows the registry widened it.
    const mode_t previous = ::umask(022);
    SqliteSession owner(SqliteSession::Options{dir.path(), Aliases, 1000});
    ::umask(previous);
    owner.lockRow(u":N_VENDAS:FaturaC"_s, 1);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(OtherUserRootVariable), dir.path());
    // The child runs as a different user. HOME is pointed at the shared tree, and the caller's
    // XDG_RUNTIME_DIR is removed, since the child may not be allowed into it.
    env.insert(u"HOME"_s, dir.path());
    env.remove(u"XDG_RUNTIME_DIR"_s);
    child.setProcessEnvironment(env);
    // The child runs with NobodyId as both its real and effective user and group, and with its
    // supplementary groups cleared. It can then reach the lock file only through the permission
    // bits for others.
    child.start(setpriv, {u"--reuid=%1"_s.arg(NobodyId), u"--regid=%1"_s.arg(NobodyId), u"--clear-groups"_s,
                          QCoreApplication::applicationFilePath(), u"--gtest_filter=LockFileOtherUser.ChildProcess"_s});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    // The line must show the child's own UID, row 1 blocked by the owner's lock, and row 2
    // granted. This proves both processes used the same lock file.
    EXPECT_TRUE(output.contains(QByteArray("UID ") + QByteArray::number(NobodyId) + " LINHA1 BLOQUEADA LINHA2 OK"))
        << output.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_EQ(modeOf(SqliteSession::lockFilePath(dir.path())) & 0666, 0666u);
}

} // namespace
