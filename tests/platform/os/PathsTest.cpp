/*
 * Checks how the os path helpers map Windows-style paths onto local folders: a program folder, and
 * a drive-map folder with one entry per drive letter. The fixture points the program folder at a
 * fresh temporary folder, clears the drive-map override and TOLM_DRIVES, and creates the entry for
 * drive X. Each test therefore starts from the default map under the program folder. TearDown
 * restores both overrides and the saved variable. The tests move from programFolder and
 * programPath through driveMapFolder, driveExists and driveRoot to localPath and its reverse,
 * displayPath.
 */
#include "platform/os/Paths.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class PathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // qgetenv gives a null array when the variable is unset, and TearDown relies on that to
        // tell unset apart from set but empty.
        m_savedDrives = qgetenv("TOLM_DRIVES");
        qunsetenv("TOLM_DRIVES");
        os::setProgramFolder(m_program.path());
        // An empty override counts as none, so driveMapFolder falls back to the environment or the
        // program folder.
        os::setDriveMapFolder({});
        QDir().mkpath(map() + "/X");
    }

    void TearDown() override
    {
        os::setProgramFolder({});
        os::setDriveMapFolder({});
        if (m_savedDrives.isNull()) {
            qunsetenv("TOLM_DRIVES");
        } else {
            qputenv("TOLM_DRIVES", m_savedDrives);
        }
    }

    QString program() const { return m_program.path(); }
    QString map() const { return m_program.path() + "/drives"; }

    testsupport::TempDir m_program;
    QByteArray m_savedDrives;
};

TEST_F(PathsTest, ProgramFolderIsTheExecutablesFolderUnlessOverridden)
{
    EXPECT_EQ(os::programFolder(), program());
    EXPECT_EQ(os::programFolderWithSeparator(), program() + "/");
    os::setProgramFolder({});
    EXPECT_EQ(os::programFolder(), QCoreApplication::applicationDirPath());
}

TEST_F(PathsTest, ProgramPathTurnsWindowsSeparators)
{
    // Backslashes become slashes and the relative path is joined under the program folder. An
    // empty path gives the folder itself, with no trailing slash.
    EXPECT_EQ(os::programPath(u"Dados\\DBTOLM.sql"), program() + "/Dados/DBTOLM.sql");
    EXPECT_EQ(os::programPath(u"Imagens/Windows Flag.png"), program() + "/Imagens/Windows Flag.png");
    EXPECT_EQ(os::programPath(u""), program());
}

TEST_F(PathsTest, DriveMapComesFromOverrideThenEnvironmentThenProgramFolder)
{
    testsupport::TempDir other;
    // Precedence is checked step by step: the default map first, then TOLM_DRIVES once it is set,
    // then an explicit override. The override wins even while the variable is still set, and its
    // trailing slash is dropped.
    EXPECT_EQ(os::driveMapFolder(), map());
    qputenv("TOLM_DRIVES", other.path().toUtf8());
    EXPECT_EQ(os::driveMapFolder(), other.path());
    EXPECT_EQ(os::driveRoot('F'), other.path() + "/F");
    os::setDriveMapFolder(program() + "/elsewhere/");
    EXPECT_EQ(os::driveMapFolder(), program() + "/elsewhere");
}

TEST_F(PathsTest, DriveExistsFollowsTheMapEntries)
{
    QDir().mkpath(map() + "/y");
    QDir().mkpath(program() + "/target");
    QFile::link(program() + "/target", map() + "/L");
    QFile::link(program() + "/gone", map() + "/D");
    QFile file(map() + "/P");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct
    {
        char letter;
        bool exists;
    } cases[] = {
        {'X', true},  // folder
        {'x', true},  // the letter in any case
        {'Y', true},  // an entry named in lower case
        {'L', true},  // link to an existing folder
        {'D', false}, // link whose target is gone
        {'P', false}, // a plain file is no drive
        {'Q', false}, // no entry
        {'1', false}, // not a letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::driveExists(QChar::fromLatin1(c.letter)), c.exists) << c.letter;
    }
    // driveRoot keeps an existing entry's own name, lower-case y here. With no entry it uses the
    // upper-case letter, as for Q.
    EXPECT_EQ(os::driveRoot('y'), map() + "/y");
    EXPECT_EQ(os::driveRoot('q'), map() + "/Q");
}

TEST_F(PathsTest, LocalPathMapsWindowsPaths)
{
    // Only the upper-case CADASTRO exists under X. The program folder holds both Dados and dados,
    // so the cases show which existing spelling the case-insensitive match picks.
    QDir().mkpath(map() + "/X/Sistemas/CADASTRO");
    QDir().mkpath(program() + "/Dados");
    QDir().mkpath(program() + "/dados");

    const struct
    {
        const char16_t* windows;
        QString local;
    } cases[] = {
        {u"X:\\Sistemas\\VENDAS", map() + "/X/Sistemas/VENDAS"},
        {u"x:\\Sistemas\\VENDAS", map() + "/X/Sistemas/VENDAS"},
        {u"X:\\", map() + "/X/"},
        {u"X:", map() + "/X/"},
        {u"X:\\Sistemas\\", map() + "/X/Sistemas/"},
        // an existing folder is found whatever the case the program writes it in
        {u"X:\\Sistemas\\Cadastro\\rois0321.log", map() + "/X/Sistemas/CADASTRO/rois0321.log"},
        {u"X:\\SISTEMAS\\cadastro", map() + "/X/Sistemas/CADASTRO"},
        {u"Dados\\DBTOLM.FDB", program() + "/Dados/DBTOLM.FDB"},
        {u"dados\\x", program() + "/dados/x"},
        {u"DADOS\\x", program() + "/Dados/x"},
        {u"Novo\\Pasta\\a.txt", program() + "/Novo/Pasta/a.txt"},
        {u"/var/tmp/a", "/var/tmp/a"},
    };
    // A drive letter maps to the map's upper-case entry. A bare drive or a trailing backslash
    // keeps a trailing slash. An exact match wins over a differently cased twin (dados). A name
    // with no exact match takes the existing spelling (DADOS gives Dados). A name with no folder
    // keeps its own spelling, and an absolute Unix path is left unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(os::localPath(c.windows), c.local) << QString::fromUtf16(c.windows).toStdString();
    }
}

TEST_F(PathsTest, DisplayPathShowsDriveLetters)
{
    // Under a one-letter map entry, displayPath gives letter, colon and backslashes, upper-casing
    // x. A longer entry name such as XY, or a path outside the map, comes back unchanged, and F
    // round-trips without any entry.
    EXPECT_EQ(os::displayPath(QString(map() + "/X/Sistemas/VENDAS")), "X:\\Sistemas\\VENDAS");
    EXPECT_EQ(os::displayPath(QString(map() + "/x")), "X:\\");
    EXPECT_EQ(os::displayPath(QString(map() + "/XY/a")), map() + "/XY/a");
    EXPECT_EQ(os::displayPath(u"/etc/passwd"), "/etc/passwd");
    EXPECT_EQ(os::displayPath(os::localPath(u"F:\\Sistemas\\CTAREC")), "F:\\Sistemas\\CTAREC");
}

} // namespace
