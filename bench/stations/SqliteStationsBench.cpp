// Several stations on one Sarvel data tree (SQLite), each a process of this program: one only
// reads (a grid and a query left open, scrolled now and then), one appends rows, one edits shared
// rows (edit -> +1 -> post) and one writes transactions over two aliases. Prints, per role, the
// writes per second and the slowest write, the failures by kind, and whether every write that
// returned is in the files (no lost row, no lost increment, no half transaction).
//
// Usage: tolm_bench_sqlite_stations [--seconds=60] [--write-wait=<ms>] [--pace=<ms>] [--processes=4]
//        [--firebird]
// --processes runs that many stations, the four roles in turn; --firebird puts the tables in a
// database of the Firebird server of TOLM_FB_SERVER (source build/firebird-server.env) through
// Sarvel's Firebird session, the stations' statements unchanged.
// --pace makes each writing station pause that long after each write (default 0: the writers
// write back to back, far faster than clerks do, which is the hardest case for the slowest
// write: the engine gives a free file to whichever station asks first, not to the one that
// waited longest).
// (--station=<plan> is how the program starts its own station processes.)

#include "../FalhaBench.h"
#include "SqliteStations.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString cpuName()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    // A /proc file tells no size: read it whole rather than up to its "end".
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QLatin1StringView("model name"))) {
                return line.section(u':', 1).trimmed();
            }
        }
    }
    return QStringLiteral("?");
}

} // namespace

static int corpo(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 60;
    int writeWait = -1;
    int pace = 0;
    int processes = 4;
    bool firebird = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg.startsWith(QLatin1StringView("--station="))) {
            return stations::runStation(stations::Plan::decode(arg.mid(10)));
        }
        if (arg.startsWith(QLatin1StringView("--seconds="))) {
            seconds = arg.mid(10).toInt();
        } else if (arg.startsWith(QLatin1StringView("--write-wait="))) {
            writeWait = arg.mid(13).toInt();
        } else if (arg.startsWith(QLatin1StringView("--pace="))) {
            pace = arg.mid(7).toInt();
        } else if (arg.startsWith(QLatin1StringView("--processes="))) {
            processes = std::max(1, arg.mid(12).toInt());
        } else if (arg == QLatin1StringView("--firebird")) {
            firebird = true;
        } else {
            std::fprintf(stderr, "uso: %s [--seconds=60] [--write-wait=ms] [--pace=ms] [--processes=4] [--firebird]\n",
                         argv[0]);
            return 2;
        }
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "não foi possível criar a pasta temporária\n");
        return 1;
    }
    // The server's own user creates and opens the database file.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const QString root = firebird ? QStringLiteral("fb:") + dir.filePath(QStringLiteral("ESTACOES.FDB")) : dir.path();
    stations::createTree(root);
    const QStringList turn{QStringLiteral("read"), QStringLiteral("append"), QStringLiteral("edit"), QStringLiteral("pair")};
    QStringList roles;
    for (int i = 0; i < processes; ++i) {
        roles << turn[i % turn.size()];
    }
    std::printf("%s stations: %lld processes x %d s on %s (%d cores), write wait %s, pause after a write %d ms\n",
                firebird ? "Firebird server" : "SQLite", qlonglong(roles.size()), seconds, qPrintable(cpuName()), QThread::idealThreadCount(),
                writeWait < 0 ? "default" : qPrintable(QString::number(writeWait) + QStringLiteral(" ms")), pace);
    std::fflush(stdout);

    std::vector<std::unique_ptr<QProcess>> children;
    QStringList reports;
    for (int i = 0; i < roles.size(); ++i) {
        stations::Plan plan;
        plan.root = root;
        plan.role = roles[i];
        plan.station = i + 1;
        plan.seconds = seconds;
        plan.writeWaitMs = writeWait;
        plan.paceMs = pace;
        plan.report = dir.filePath(QStringLiteral("estacao-%1.txt").arg(i + 1));
        reports.append(plan.report);
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station=") + plan.encode()});
        if (!child->waitForStarted(10000)) {
            std::fprintf(stderr, "a estação %d não iniciou\n", i + 1);
            return 1;
        }
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        child->waitForFinished(-1);
    }

    const stations::Outcome outcome = stations::collect(root, reports);
    std::printf("%-8s %10s %10s %14s\n", "role", "writes", "writes/s", "slowest (ms)");
    for (const QString& role : {QStringLiteral("append"), QStringLiteral("edit"), QStringLiteral("pair")}) {
        const qint64 writes = outcome.writes.value(role);
        std::printf("%-8s %10lld %10.1f %14.1f\n", qPrintable(role), qlonglong(writes), double(writes) / seconds,
                    outcome.slowestMicros.value(role) / 1000.0);
    }
    std::printf("reads (scrolls of the reading station): %lld\n", qlonglong(outcome.reads));
    if (outcome.failures.isEmpty()) {
        std::printf("failures: none\n");
    }
    for (auto it = outcome.failures.cbegin(); it != outcome.failures.cend(); ++it) {
        std::printf("failures %-24s %lld\n", qPrintable(it.key()), qlonglong(it.value()));
    }
    for (const QString& text : outcome.failureTexts) {
        std::printf("  e.g. %s\n", qPrintable(text));
    }
    const bool whole = outcome.unfinished == 0 && outcome.appendsMissing == 0 && outcome.appendsUnreported == 0
                       && outcome.counterSum == outcome.writes.value(QStringLiteral("edit")) && outcome.pairsMissing == 0
                       && outcome.pairsHalf == 0 && outcome.pairsUnreported == 0;
    std::printf("lost rows %lld, rows stored although reported failed %lld, counters %lld for %lld increments, "
                "pairs missing %lld, half pairs %lld, unfinished stations %d\n",
                qlonglong(outcome.appendsMissing), qlonglong(outcome.appendsUnreported), qlonglong(outcome.counterSum),
                qlonglong(outcome.writes.value(QStringLiteral("edit"))), qlonglong(outcome.pairsMissing),
                qlonglong(outcome.pairsHalf), outcome.unfinished);
    qint64 slowest = 0;
    for (const qint64 micros : outcome.slowestMicros) {
        slowest = std::max(slowest, micros);
    }
    const bool goal = whole && outcome.failures.isEmpty() && slowest < 1000000;
    std::printf("goal (nothing lost or failed, slowest write under 1 s): %s\n", goal ? "met" : "NOT met");
    return whole ? 0 : 1;
}

TOLM_BENCH_MAIN(corpo)
