// Where a session keeps its main database (and so the super-journal of a commit over several
// aliases), what it leaves when its process dies, and which transactions pay for a super-journal.

#include "platform/db/SqliteSession.h"

#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using db::DbError;
using db::SqliteSession;

namespace {

// Three aliases whose folders every test tree gets; the session options below attach them in an
// order other than this one.
const QString Vendas = u"N_VENDAS"_s;
const QString Estoque = u"N_ESTOQUE"_s;
const QString Cadastro = u"N_CADASTRO"_s;

// Creates "Sistemas/<folder>" for each alias, with the folder name taken from
// SqliteSession::aliasFolderName; mkpath also makes missing parents and succeeds when the folder
// is already there.
void makeDataTree(const QString& root, const QStringList& aliases)
{
    for (const QString& alias : aliases) {
        QDir(root).mkpath(u"Sistemas/"_s + SqliteSession::aliasFolderName(alias));
    }
}

// Gives the first column of the first row as text, or a null QString when there is no row; callers
// compare it with texts such as "2", "ANA" or a count.
QString firstValue(db::Connection& c, const QString& sql)
{
    auto rs = c.select(sql);
    return rs->next() ? rs->value(0).toString() : QString();
}

// Counts the super-journals SQLite creates: a VFS over the default one that only watches opens.
class SuperJournalCounter
{
public:
    // Registering the copy as the default VFS sends through open() the files of every connection
    // opened later that names no VFS; connections opened before construction are not counted.
    SuperJournalCounter()
    {
        // Kept in a static so that the plain-function open() callback can reach the default VFS it
        // wraps.
        s_base = sqlite3_vfs_find(nullptr);
        // Every field but the name, the link and xOpen stays the default VFS's own. All other file
        // operations go straight to it, and szOsFile stays the same, so the base xOpen fits in the
        // sqlite3_file that SQLite allocates.
        m_vfs = *s_base;
        m_vfs.zName = "tolm-conta-super-diario";
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = &SuperJournalCounter::open;
        s_count = 0;
        // The second argument of 1 makes this VFS the default one.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~SuperJournalCounter()
    {
        // Unregistering and registering the base again with 1 makes the default VFS the default
        // once more, for the tests that run after this one.
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_base, 1);
    }
    int count() const { return s_count.load(); }
    // Set to zero before each case so that count() gives the super-journals of that case alone.
    void reset() { s_count = 0; }

private:
    // Counts only the opens flagged SQLITE_OPEN_SUPER_JOURNAL. It then calls the base xOpen with
    // the base VFS pointer, so every file is opened as the default VFS would open it and gets the
    // same result.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        if (flags & SQLITE_OPEN_SUPER_JOURNAL) {
            ++s_count;
        }
        return s_base->xOpen(s_base, name, file, flags, outFlags);
    }

    sqlite3_vfs m_vfs;
    static inline sqlite3_vfs* s_base = nullptr;
    // The static members are shared by all instances, so a second live counter would overwrite
    // s_base and reset this count; atomic because the open callback runs on whatever thread uses
    // the connection.
    static inline std::atomic<int> s_count{0};
};

class SqliteMainFileTest : public ::testing::Test
{
protected:
    // The alias folders must exist before any session opens over m_dir.
    void SetUp() override { makeDataTree(m_dir.path(), {Vendas, Estoque, Cadastro}); }

    // Attach order: ESTOQUE, VENDAS, CADASTRO (a scope's aliases are taken in this order).
    SqliteSession::Options options(int busyTimeoutMs = 3000) const
    {
        // busyTimeoutMs is how long a blocked statement waits before it fails. Tests that expect
        // another station to give up quickly pass 100.
        return SqliteSession::Options{m_dir.path(), {Estoque, Vendas, Cadastro}, busyTimeoutMs};
    }

    // IF NOT EXISTS lets this run on a tree where the tables were already made.
    void createTables(SqliteSession& s)
    {
        s.execute(u"CREATE TABLE IF NOT EXISTS N_VENDAS.Movto (id INTEGER PRIMARY KEY, texto TEXT)"_s);
        s.execute(u"CREATE TABLE IF NOT EXISTS N_ESTOQUE.Movto (id INTEGER PRIMARY KEY, texto TEXT)"_s);
        s.execute(u"CREATE TABLE IF NOT EXISTS N_CADASTRO.Cliente (id INTEGER PRIMARY KEY, nome TEXT)"_s);
    }

    // The folder under the root where sessions keep their main files and the super-journals of
    // their commits.
    QString sessionFolder() const { return SqliteSession::sessionFolderPath(m_dir.path()); }

    // Temporary data root; each session a test opens, in this process or in a child, works over
    // it.
    testsupport::TempDir m_dir;
};

// ---------------------------------------------------------------------------------------------

TEST_F(SqliteMainFileTest, MainFileLivesInTheDataTreeUntilClose)
{
    SqliteSession s(options());
    const QString main = s.mainFilePath();
    // The main file's folder must be the shared session folder inside the data tree.
    EXPECT_EQ(QFileInfo(main).absolutePath(), QFileInfo(sessionFolder()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(main));
    // Column 1 of database_list is the schema name and column 2 the file. The paths are compared
    // canonically, since two spellings can name the same file.
    auto rs = s.select(u"PRAGMA database_list"_s);
    while (rs->next()) {
        if (rs->value(1).toString() == u"main"_s) {
            EXPECT_EQ(QFileInfo(rs->value(2).toString()).canonicalFilePath(), QFileInfo(main).canonicalFilePath());
        }
    }
    // Drops the open result set before the next statements and the close below.
    rs.reset();
    for (const QString& schema : {u"main"_s, Vendas, Estoque, Cadastro}) {
        EXPECT_EQ(firstValue(s, u"PRAGMA \""_s + schema + u"\".synchronous"_s), u"2"_s) << "FULL em " << schema.toStdString();
    }
    s.close();
    // Closing the session removes its main file.
    EXPECT_FALSE(QFileInfo::exists(main));
}

TEST_F(SqliteMainFileTest, FolderAndMainFileAreOpenToEveryStationWhateverTheUmask)
{
    // A umask of 077 would strip the group and other bits from whatever is created, so the modes
    // checked below must have been set by the session itself.
    const mode_t previous = ::umask(077);
    {
        SqliteSession s(options());
        struct stat folder;
        struct stat main;
        ASSERT_EQ(::stat(QFile::encodeName(sessionFolder()).constData(), &folder), 0);
        ASSERT_EQ(::stat(QFile::encodeName(s.mainFilePath()).constData(), &main), 0);
        // The mask 07777 also keeps the setuid, setgid and sticky bits, so the folder must be
        // exactly 0777.
        EXPECT_EQ(folder.st_mode & 07777, 0777u) << "toda estação cria e apaga arquivos na pasta";
        EXPECT_EQ(main.st_mode & 0777, 0644u) << "toda estação lê o arquivo para saber se a sessão vive";
    }
    ::umask(previous);
}

TEST_F(SqliteMainFileTest, TwoSessionsOfOneProcessHaveTheirOwnFilesAndKeepThem)
{
    SqliteSession a(options());
    SqliteSession b(options());
    EXPECT_NE(a.mainFilePath(), b.mainFilePath());
    // Opening c runs the cleaning of leftover main files, which must not take the files of the two
    // sessions still open in this process.
    SqliteSession c(options()); // its cleaning must leave the live sessions alone
    EXPECT_TRUE(QFileInfo::exists(a.mainFilePath()));
    EXPECT_TRUE(QFileInfo::exists(b.mainFilePath()));
}

// An alias journal as SQLite leaves it: the magic at the start, the super-journal's path at the end.
QByteArray journalNaming(const QString& superJournal, bool done)
{
    // A finished journal is written with eight zero bytes where the magic would be.
    QByteArray journal = done ? QByteArray(8, '\0') : QByteArray::fromHex("d9d505f920a163d7");
    journal += QByteArray(4096, 'p');
    // The super-journal's name goes at the end of the file: a fixed four-byte field before it,
    // then eight filler bytes and the magic after it.
    journal += QByteArray::fromHex("00010001") + QFile::encodeName(superJournal) + QByteArray(8, 'c')
               + QByteArray::fromHex("d9d505f920a163d7");
    return journal;
}

TEST_F(SqliteMainFileTest, SuperJournalOfADeadStationIsKeptWhileAJournalNeedsIt)
{
    // Made before any session exists, so that super-journals of dead stations can be planted in
    // it.
    QDir().mkpath(sessionFolder());
    // Holds the planted journals outside the alias folders.
    QDir().mkpath(m_dir.file(u"outra"_s));
    struct Case
    {
        const char* name;
        const char* superName;
        int journal; // 0: none, 1: naming it, 2: naming it but done with, 3: naming another
        bool kept;
    };
    // Only the super-journal still named by a live journal is expected to survive the next
    // session's cleaning.
    const Case cases[] = {
        {"diário já apagado", "morta-1-a.db-mj0A1B2C3D", 0, false},
        {"diário que ainda o nomeia", "morta-1-b.db-mj0A1B2C3E", 1, true},
        {"diário zerado", "morta-1-c.db-mj0A1B2C3F", 2, false},
        {"diário de outra transação", "morta-1-d.db-mj0A1B2C40", 3, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString superPath = QDir(sessionFolder()).filePath(QString::fromLatin1(c.superName));
        const QString journalPath = m_dir.file(u"outra/dados%1.db-journal"_s.arg(++n));
        QFile super(superPath);
        ASSERT_TRUE(super.open(QIODevice::WriteOnly));
        // A super-journal is a list of NUL-terminated journal paths. The first names a journal
        // that does not exist, the second this case's journal.
        super.write(QFile::encodeName(m_dir.file(u"nao-existe-journal"_s)) + '\0' + QFile::encodeName(journalPath) + '\0');
        super.close();
        if (c.journal > 0) {
            QFile journal(journalPath);
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
            // For kind 3 the last character of the path becomes 'Z', so the journal names another
            // super-journal, e.g. "morta-1-d.db-mj0A1B2C40" becomes "morta-1-d.db-mj0A1B2C4Z".
            journal.write(journalNaming(c.journal == 3 ? superPath.chopped(1) + u'Z' : superPath, c.journal == 2));
            journal.close();
        }
    }
    {
        // Opening a session runs the cleaning; the block closes it before the files are checked.
        SqliteSession s(options());
    }
    for (const Case& c : cases) {
        EXPECT_EQ(QFileInfo::exists(QDir(sessionFolder()).filePath(QString::fromLatin1(c.superName))), c.kept) << c.name;
    }
}

// The body of the station that the test below kills: a session held open until killed.
constexpr const char* HolderRootVariable = "TOLM_TEST_MAIN_FILE_HOLDER_ROOT";

TEST(SqliteMainFileHolder, ChildProcess)
{
    const QString root = qEnvironmentVariable(HolderRootVariable);
    if (root.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    SqliteSession session(SqliteSession::Options{root, {Vendas, Estoque, Cadastro}, 3000});
    // The path after "PRONTO " tells the parent which main file belongs to this process; the flush
    // makes the line reach the pipe at once.
    std::printf("PRONTO %s\n", qPrintable(session.mainFilePath()));
    std::fflush(stdout);
    // The parent never writes to stdin, so this blocks until the process is killed or its input
    // closes.
    while (std::getchar() != EOF) {
    }
}

TEST_F(SqliteMainFileTest, MainFileOfAKilledStationIsRemovedByTheNextSessionOnly)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(HolderRootVariable), m_dir.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SqliteMainFileHolder.ChildProcess"_s});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Gives the index of "PRONTO " only once the newline after it has arrived, and -1 before that,
    // so a path cut in the middle of a read is never taken.
    auto readyLine = [&] {
        const qsizetype at = output.indexOf("PRONTO ");
        return at >= 0 && output.indexOf('\n', at) > at ? at : -1;
    };
    while (readyLine() < 0 && child.state() == QProcess::Running) {
        child.waitForReadyRead(30000);
        output += child.readAllStandardOutput();
    }
    const qsizetype at = readyLine();
    ASSERT_GE(at, 0) << output.toStdString() << child.readAllStandardError().toStdString();
    // 7 is the length of "PRONTO ". For "PRONTO /x/m.db\n", at is 0 and the newline is at 14, so
    // mid(7, 7) gives "/x/m.db". fromLocal8Bit reverses the child's qPrintable.
    const QString childMain = QString::fromLocal8Bit(output.mid(at + 7, output.indexOf('\n', at) - at - 7));
    ASSERT_TRUE(QFileInfo::exists(childMain));

    {
        // The cleaning done by a session opened while the child lives must leave the child's file
        // alone.
        SqliteSession s(options());
        EXPECT_TRUE(QFileInfo::exists(childMain)) << "a sessão viva guarda seu arquivo";
    }
    // On Unix kill() sends SIGKILL, so the child gets no chance to remove its own file.
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_TRUE(QFileInfo::exists(childMain)) << "um processo morto não apaga nada";
    // Only a session opened after the death finds the file orphaned and removes it.
    SqliteSession s(options());
    EXPECT_FALSE(QFileInfo::exists(childMain));
}

// ---------------------------------------------------------------------------------------------
// Transactions by scope

TEST_F(SqliteMainFileTest, OnlyAWriteOverSeveralAliasesPaysForASuperJournal)
{
    // Constructed before the session so that the session's connections open their files through
    // the counting VFS.
    SuperJournalCounter counter;
    SqliteSession s(options());
    createTables(s);
    // Seeds the client that the third case reads, before any counting starts.
    s.execute(u"INSERT INTO N_CADASTRO.Cliente (id, nome) VALUES (1, 'ANA')"_s);
    // One id sequence for both tables, so no case collides with another, and the final check can
    // add up every row inserted.
    int next = 1;
    auto insertInto = [&](const QString& alias) {
        s.execute(u"INSERT INTO %1.Movto (id, texto) VALUES (:id, 'x')"_s.arg(alias), {{u"id"_s, next++}});
    };
    struct Case
    {
        const char* name;
        std::function<void()> run;
        int superJournals;
    };
    const std::vector<Case> cases = {
        {"gravação avulsa", [&] { insertInto(Vendas); }, 0},
        {"transação num alias",
         [&] {
             db::TransactionGuard guard(s, {Vendas});
             insertInto(Vendas);
             insertInto(Vendas);
             guard.commit();
         },
         0},
        {"transação num alias que lê outro",
         [&] {
             db::TransactionGuard guard(s, {Vendas});
             EXPECT_EQ(firstValue(s, u"SELECT nome FROM N_CADASTRO.Cliente WHERE id = 1"_s), u"ANA"_s);
             insertInto(Vendas);
             guard.commit();
         },
         0},
        {"transação em dois aliases",
         [&] {
             db::TransactionGuard guard(s, {Vendas, Estoque});
             insertInto(Vendas);
             insertInto(Estoque);
             guard.commit();
         },
         1},
        {"transação sem alias nomeado (todos)",
         [&] {
             // A guard that names no alias takes all of them, so even a write to one alias gets a
             // super-journal.
             db::TransactionGuard guard(s);
             insertInto(Vendas);
             guard.commit();
         },
         1},
    };
    for (const Case& c : cases) {
        counter.reset();
        // A DbError fails only its own case, and the count is still checked.
        try {
            c.run();
        } catch (const DbError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
        EXPECT_EQ(counter.count(), c.superJournals) << c.name;
    }
    // Each insert committed: 1 + 2 + 1 + 2 + 1 = 7 rows, and next ends at 8.
    EXPECT_EQ(firstValue(s, u"SELECT count(*) FROM N_VENDAS.Movto"_s).toInt() + firstValue(s, u"SELECT count(*) FROM N_ESTOQUE.Movto"_s).toInt(), next - 1);
}

TEST_F(SqliteMainFileTest, ScopedTransactionHoldsOnlyItsAliases)
{
    SqliteSession a(options());
    createTables(a);
    // A 100 ms busy timeout makes b's blocked writes fail quickly instead of after the usual wait.
    SqliteSession b(options(100));
    // a holds N_VENDAS alone, with an uncommitted row in it.
    db::TransactionGuard guard(a, {Vendas});
    a.execute(u"INSERT INTO N_VENDAS.Movto (id, texto) VALUES (1, 'a')"_s);

    // Another station writes the other aliases meanwhile, and reads the one held.
    EXPECT_NO_THROW(b.execute(u"INSERT INTO N_ESTOQUE.Movto (id, texto) VALUES (1, 'b')"_s));
    {
        db::TransactionGuard other(b, {Estoque, Cadastro});
        b.execute(u"INSERT INTO N_CADASTRO.Cliente (id, nome) VALUES (1, 'B')"_s);
        EXPECT_NO_THROW(other.commit());
    }
    // b reads the held alias and sees none of a's uncommitted row.
    EXPECT_EQ(firstValue(b, u"SELECT count(*) FROM N_VENDAS.Movto"_s), u"0"_s);
    // Its writes to the held alias wait, then fail.
    EXPECT_THROW(b.execute(u"INSERT INTO N_VENDAS.Movto (id, texto) VALUES (2, 'b')"_s), DbError);
    // The scope's aliases are taken in attach order, N_ESTOQUE first, so the guard gets N_ESTOQUE
    // and then fails on N_VENDAS; the next two checks require that it rolled back and let
    // N_ESTOQUE go.
    EXPECT_THROW({ db::TransactionGuard g(b, {Estoque, Vendas}); }, DbError);
    EXPECT_FALSE(b.inTransaction()) << "a transação que não pôde começar não fica aberta";
    EXPECT_NO_THROW(b.execute(u"INSERT INTO N_ESTOQUE.Movto (id, texto) VALUES (3, 'b')"_s))
        << "o alias tomado antes da falha foi solto";

    guard.commit();
    // Once a's commit lets N_VENDAS go, the write that failed before succeeds.
    EXPECT_NO_THROW(b.execute(u"INSERT INTO N_VENDAS.Movto (id, texto) VALUES (2, 'b')"_s));
}

TEST_F(SqliteMainFileTest, JoiningWithAWiderScopeTakesTheMissingAliases)
{
    SqliteSession a(options());
    createTables(a);
    SqliteSession b(options(100));
    db::TransactionGuard outer(a, {Vendas});
    {
        // A guard nested in a's open transaction adds N_ESTOQUE to it; the inner commit does not
        // end the outer transaction.
        db::TransactionGuard inner(a, {Estoque});
        a.execute(u"INSERT INTO N_ESTOQUE.Movto (id, texto) VALUES (1, 'a')"_s);
        inner.commit();
    }
    EXPECT_THROW(b.execute(u"INSERT INTO N_ESTOQUE.Movto (id, texto) VALUES (2, 'b')"_s), DbError)
        << "o alias acrescentado fica tomado até o fim da transação de fora";
    EXPECT_NO_THROW(b.execute(u"INSERT INTO N_CADASTRO.Cliente (id, nome) VALUES (1, 'B')"_s));
    {
        // A guard that names no alias adds every alias still missing, so N_CADASTRO is held from
        // here until the outer commit.
        db::TransactionGuard everything(a);
        everything.commit();
    }
    EXPECT_THROW(b.execute(u"INSERT INTO N_CADASTRO.Cliente (id, nome) VALUES (2, 'B')"_s), DbError);
    outer.commit();
    EXPECT_NO_THROW(b.execute(u"INSERT INTO N_CADASTRO.Cliente (id, nome) VALUES (2, 'B')"_s));
    // The row of the inner guard was committed with the outer transaction, and b sees it.
    EXPECT_EQ(firstValue(b, u"SELECT count(*) FROM N_ESTOQUE.Movto"_s), u"1"_s);
}

} // namespace
