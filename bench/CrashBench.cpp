// A station killed in the middle of transactions over two aliases, many times over: a writer
// process (this program again, with --escritor) runs transactions that each write several pages
// in N_VENDAS and N_ESTOQUE, is killed at a random moment, its temporary folder is removed, and
// the tree is opened as another station. Each round counts as whole, half (one file has the
// transaction, the other not) or corrupt (integrity_check fails, or the tree does not open).
// Then the cost of a commit: one alias under a scoped transaction, two aliases, and every alias.
//
// Usage: tolm_bench_crash [--rodadas=N] [--pasta=DIR]        (default 200 rounds, a temp folder)

#include "platform/db/DbError.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using db::DbError;
using db::SqliteSession;

namespace {

// The two aliases every writer transaction touches; checkTree compares entry 0 (N_VENDAS) with
// entry 1 (N_ESTOQUE).
const QStringList Aliases = {QStringLiteral("N_VENDAS"), QStringLiteral("N_ESTOQUE")};

// Every open of the tree goes through these options, so the writer, the checker and the commit
// timings all see the same two alias files under root.
SqliteSession::Options treeOptions(const QString& root)
{
    return SqliteSession::Options{root, Aliases, 10000};
}

// Gives the first column of the first row as an integer, or -1 when the query returns no row.
qint64 scalar(db::Connection& c, const QString& sql)
{
    auto rs = c.select(sql);
    return rs->next() ? rs->value(0).toLongLong() : -1;
}

// The alias folders must exist before the session opens files in them. Each alias then gets Movto
// for the bulky rows and a one-row Saldo that starts at 0 and rises once per committed
// transaction.
void prepareTree(const QString& root)
{
    for (const QString& alias : Aliases) {
        QDir(root).mkpath(QStringLiteral("Sistemas/") + SqliteSession::aliasFolderName(alias));
    }
    SqliteSession s(treeOptions(root));
    for (const QString& alias : Aliases) {
        s.execute(QStringLiteral("CREATE TABLE %1.Movto (id INTEGER PRIMARY KEY, dados BLOB)").arg(alias));
        s.execute(QStringLiteral("CREATE TABLE %1.Saldo (n INTEGER NOT NULL)").arg(alias));
        s.execute(QStringLiteral("INSERT INTO %1.Saldo (n) VALUES (0)").arg(alias));
    }
}

// Example: with Saldo at 20, id is 21. Each alias gets a 30000-byte row 21, and rows up to 6 are
// deleted, which leaves ids 7 to 21. Both Saldo counters become 21. A commit that reaches only one
// alias leaves the counters or the id lists unequal.
void writeOneTransaction(SqliteSession& s)
{
    // One guard over both aliases puts the inserts, deletes and counter updates of both files into
    // a single transaction.
    db::TransactionGuard guard(s, Aliases);
    const qint64 id = scalar(s, QStringLiteral("SELECT n FROM N_VENDAS.Saldo")) + 1;
    for (const QString& alias : Aliases) {
        s.execute(QStringLiteral("INSERT INTO %1.Movto (id, dados) VALUES (:id, randomblob(30000))").arg(alias),
                  {{QStringLiteral("id"), id}});
        s.execute(QStringLiteral("DELETE FROM %1.Movto WHERE id <= :velho").arg(alias), {{QStringLiteral("velho"), id - 15}});
        s.execute(QStringLiteral("UPDATE %1.Saldo SET n = n + 1").arg(alias));
    }
    guard.commit();
}

// Prints PRONTO once the tree is open and T after each commit. It flushes each line so the parent
// reading the pipe sees it at once. The loop never ends on its own; the parent kills the process.
int runWriter(const QString& root)
{
    SqliteSession s(treeOptions(root));
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        writeOneTransaction(s);
        std::printf("T\n");
        std::fflush(stdout);
    }
}

enum class Outcome { Whole, Half, Corrupt };

// Opening the tree is part of the check, so an open that throws counts as corrupt, just like an
// integrity_check that does not answer ok. On success, detail gets the number of stored
// transactions.
Outcome checkTree(const QString& root, QString& detail)
{
    try {
        SqliteSession s(treeOptions(root));
        for (const QString& alias : Aliases) {
            auto rs = s.select(QStringLiteral("PRAGMA %1.integrity_check").arg(alias));
            const QString answer = rs->next() ? rs->value(0).toString() : QString();
            if (answer != QLatin1StringView("ok")) {
                detail = alias + QStringLiteral(": ") + answer;
                return Outcome::Corrupt;
            }
        }
        const qint64 vendas = scalar(s, QStringLiteral("SELECT n FROM N_VENDAS.Saldo"));
        const qint64 estoque = scalar(s, QStringLiteral("SELECT n FROM N_ESTOQUE.Saldo"));
        const QString ids = QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM %1.Movto ORDER BY id)");
        auto idsOf = [&](const QString& alias) {
            auto rs = s.select(ids.arg(alias));
            return rs->next() ? rs->value(0).toString() : QString();
        };
        // Both Saldo counters and both ordered id lists (group_concat, e.g. "7,8,…,21") must
        // match. A transaction stored in one alias only changes one side.
        if (vendas != estoque || idsOf(Aliases[0]) != idsOf(Aliases[1])) {
            detail = QStringLiteral("saldo %1 / %2").arg(vendas).arg(estoque);
            return Outcome::Half;
        }
        detail = QString::number(vendas);
    } catch (const DbError& e) {
        detail = e.message();
        return Outcome::Corrupt;
    }
    return Outcome::Whole;
}

// Sorts a copy and takes the element at floor(p·size), clamped to the last index. With 200 values,
// p 0.5 picks index 100 and 0.95 picks 190. With 1.0 the index is 200, clamped to 199, which is
// the maximum. Empty input gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

int runKills(const QString& root, int rounds)
{
    prepareTree(root);
    int whole = 0;
    int half = 0;
    int corrupt = 0;
    int hotJournals = 0;
    std::vector<double> recoveryMs;
    QElapsedTimer total;
    total.start();
    for (int round = 1; round <= rounds; ++round) {
        // Each writer gets its own temporary folder through TMPDIR, where SQLite on Unix puts its
        // temporary files. Removing that folder after the kill plays a station whose temp folder
        // is gone.
        auto writerTemp = std::make_unique<QTemporaryDir>();
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), writerTemp->path());
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--escritor=") + root});
        QByteArray output;
        // Each read waits up to 30 s. Without PRONTO the run stops with status 2 and prints the
        // writer's error output.
        while (!output.contains("PRONTO\n") && writer.waitForReadyRead(30000)) {
            output += writer.readAllStandardOutput();
        }
        if (!output.contains("PRONTO\n")) {
            std::fprintf(stderr, "o escritor não começou: %s\n", writer.readAllStandardError().constData());
            return 2;
        }
        // A random point: after 0 to 3 commits, somewhere in the next transaction.
        const int commits = QRandomGenerator::global()->bounded(4);
        // count("T\n") counts the commits reported so far, so the kill comes after 0 to 3 of them.
        // The sleep of 0 to 40 ms that follows places it somewhere inside the next transaction.
        while (output.count("T\n") < commits && writer.waitForReadyRead(30000)) {
            output += writer.readAllStandardOutput();
        }
        QThread::usleep(QRandomGenerator::global()->bounded(0, 40000));
        writer.kill();
        writer.waitForFinished();
        const QByteArray errors = writer.readAllStandardError();
        // A kill gives CrashExit. A writer that exited by itself, or whose stderr holds "terminate
        // called", stopped on an error before the kill, so the round would not test a crash.
        if (writer.exitStatus() != QProcess::CrashExit || errors.contains("terminate called")) {
            std::fprintf(stderr, "o escritor falhou antes de ser morto: %s\n", errors.constData());
            return 2;
        }
        writerTemp.reset();
        // A non-empty "-journal" file next to an alias file after the kill counts once per alias
        // as a hot journal.
        for (const QString& alias : Aliases) {
            const QFileInfo journal(SqliteSession::aliasFilePath(root, alias) + QStringLiteral("-journal"));
            hotJournals += journal.exists() && journal.size() > 0 ? 1 : 0;
        }
        // The timer spans the whole of checkTree: opening the tree with any journal playback, both
        // integrity checks and both comparisons.
        QElapsedTimer timer;
        timer.start();
        QString detail;
        switch (checkTree(root, detail)) {
        case Outcome::Whole:
            ++whole;
            break;
        case Outcome::Half:
            ++half;
            std::printf("rodada %d: pela metade (%s)\n", round, qPrintable(detail));
            break;
        case Outcome::Corrupt:
            ++corrupt;
            std::printf("rodada %d: corrompido (%s)\n", round, qPrintable(detail));
            break;
        }
        recoveryMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // A last check of the tree fills detail with the stored transaction count for the summary
    // line.
    QString detail;
    checkTree(root, detail);
    std::printf("kill run: %d rounds in %.1f s: %d whole, %d half, %d corrupt; %d hot alias journals left by the "
                "dead writer; %s two-alias transactions stored\n",
                rounds, double(total.elapsed()) / 1000.0, whole, half, corrupt, hotJournals, qPrintable(detail));
    std::printf("opening the tree after a kill (playback included): median %.1f ms, p95 %.1f ms, max %.1f ms\n",
                percentile(recoveryMs, 0.5), percentile(recoveryMs, 0.95), percentile(recoveryMs, 1.0));
    // Exit 0 only when no round ended half or corrupt; writer failures already returned 2.
    return half == 0 && corrupt == 0 ? 0 : 1;
}

// Milliseconds per transaction of one small row in each named alias.
void timeCommits(const QString& root)
{
    SqliteSession s(treeOptions(root));
    for (const QString& alias : Aliases) {
        s.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.Leve (id INTEGER PRIMARY KEY, texto TEXT)").arg(alias));
    }
    constexpr int Count = 200;
    // next keeps counting across all cases, so every insert id is new in each alias's Leve. The
    // first case uses ids 1 to 200, the second 201 to 400, and so on.
    qint64 next = 1;
    enum class Mode { Autocommit, Scoped, EveryAlias };
    struct Case
    {
        const char* name;
        QStringList write;
        Mode mode;
    };
    const Case cases[] = {
        {"autocommit, one alias", {Aliases[0]}, Mode::Autocommit},
        {"scoped transaction, one alias", {Aliases[0]}, Mode::Scoped},
        {"scoped transaction, two aliases", Aliases, Mode::Scoped},
        {"unscoped transaction (every alias), one alias", {Aliases[0]}, Mode::EveryAlias},
    };
    // Autocommit runs each insert with no guard. Scoped opens a guard on exactly the aliases
    // written. EveryAlias opens a guard with no alias list. The figure printed is milliseconds per
    // transaction, averaged over 200.
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Count; ++i) {
            std::unique_ptr<db::TransactionGuard> guard;
            if (c.mode == Mode::Scoped) {
                guard = std::make_unique<db::TransactionGuard>(s, c.write);
            } else if (c.mode == Mode::EveryAlias) {
                guard = std::make_unique<db::TransactionGuard>(s);
            }
            for (const QString& alias : c.write) {
                s.execute(QStringLiteral("INSERT INTO %1.Leve (id, texto) VALUES (:id, 'x')").arg(alias),
                          {{QStringLiteral("id"), next}});
            }
            ++next;
            if (guard) {
                guard->commit();
            }
        }
        std::printf("commit %-48s %8.2f ms\n", c.name, double(timer.nsecsElapsed()) / 1e6 / Count);
    }
}

} // namespace

// --escritor= turns this process into the writer at once, whatever else is given; mid(11) strips
// the 11 characters of "--escritor=". A DbError there prints the "terminate called" text that
// runKills looks for, and exits with 3.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 200;
    QString folder;
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1StringView("--escritor="))) {
            try {
                return runWriter(arg.mid(11));
            } catch (const DbError& e) {
                std::fprintf(stderr, "terminate called: %s\n", e.what());
                return 3;
            }
        }
        if (arg.startsWith(QLatin1StringView("--rodadas="))) {
            // toInt gives 0 for a non-number, so a bad --rodadas runs no rounds.
            rounds = arg.mid(10).toInt();
        } else if (arg.startsWith(QLatin1StringView("--pasta="))) {
            folder = arg.mid(8);
        } else {
            std::fprintf(stderr, "uso: tolm_bench_crash [--rodadas=N] [--pasta=DIR]\n");
            return 2;
        }
    }
    // A fresh folder under --pasta or the system temp folder, removed when temp is destroyed.
    QTemporaryDir temp(folder.isEmpty() ? QDir::temp().filePath(QStringLiteral("tolm-crash-XXXXXX"))
                                        : QDir(folder).filePath(QStringLiteral("tolm-crash-XXXXXX")));
    std::printf("machine: %s, %s, %d cores; tree in %s\n", qPrintable(QSysInfo::prettyProductName()),
                qPrintable(QSysInfo::currentCpuArchitecture()), QThread::idealThreadCount(), qPrintable(temp.path()));
    try {
        // The kill run and the commit timings use separate trees, so the timings start from a
        // newly prepared tree. The exit status comes only from the kill run.
        QDir(temp.path()).mkpath(QStringLiteral("kills"));
        const int result = runKills(temp.filePath(QStringLiteral("kills")), rounds);
        QDir(temp.path()).mkpath(QStringLiteral("commits"));
        prepareTree(temp.filePath(QStringLiteral("commits")));
        timeCommits(temp.filePath(QStringLiteral("commits")));
        return result;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
