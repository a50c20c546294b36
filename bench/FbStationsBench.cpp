// Stations on one database of the Firebird server, through db::Table: processes started from
// this program, each with one role, for a number of seconds:
//   leitor   keeps a table and a query open and walks them (a clerk looking at lists);
//   inclui   appends rows of its own (a new key each time);
//   soma     runs edit -> +1 -> post on a few counters every "soma" station shares.
// Afterwards it checks that every row whose post() returned is stored and that no increment is
// lost, and prints per station: writes per second, the slowest write, failures by kind.
//
// Usage: tolm_bench_fbstations [--seconds=60] [--roles=leitor,inclui,soma,soma]
// The server and its user come from TOLM_FB_SERVER, TOLM_FB_USER and TOLM_FB_PASSWORD
// (scripts/firebird-server.sh writes them into build/firebird-server.env).

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// CONTADOR holds rows with ID 1 to 3. A station's RESULT line carries one field per counter, inc0
// to inc2, so this count and that printf go together.
constexpr int Counters = 3;

// Returns the text after the first argument starting with --name=, or fallback when there is none.
QString option(const QStringList& arguments, const QString& name, const QString& fallback)
{
    const QString prefix = QStringLiteral("--") + name + QLatin1Char('=');
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix)) {
            return argument.mid(prefix.size());
        }
    }
    return fallback;
}

// The labels have no spaces because parse splits a FAIL line on spaces. Any kind not listed
// becomes "outro".
QString kindName(db::ErrorKind kind)
{
    switch (kind) {
    case db::ErrorKind::KeyViolation: return QStringLiteral("chave");
    case db::ErrorKind::LookupError: return QStringLiteral("lookup");
    case db::ErrorKind::RecordLocked: return QStringLiteral("bloqueado");
    case db::ErrorKind::NotFound: return QStringLiteral("ausente");
    case db::ErrorKind::Connection: return QStringLiteral("conexao");
    default: return QStringLiteral("outro");
    }
}

// The user defaults to SYSDBA. An unset server or password gives an empty string.
db::FbConnection::Settings serverSettings(const QString& path)
{
    db::FbConnection::Settings settings;
    settings.database = path;
    settings.server = qEnvironmentVariable("TOLM_FB_SERVER");
    settings.user = qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA"));
    settings.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    return settings;
}

// One station: prints "RESULT writes=n slowest_us=n inc0=n inc1=n inc2=n reads=n" and a line
// "FAIL <kind> <count>" per kind of failure.
int runStation(const QString& role, int id, const QString& path, int seconds)
{
    db::FbConnection connection(serverSettings(path));
    std::map<QString, int> failures;
    qint64 writes = 0;
    qint64 slowest = 0;
    qint64 reads = 0;
    int increments[Counters] = {};
    QElapsedTimer timer;
    // Measures one write in microseconds and counts it only when write returns. A throw skips
    // ++writes, so writes is the number of posts that returned, which runAll compares with the
    // stored rows.
    auto timed = [&](const std::function<void()>& write) {
        timer.start();
        write();
        slowest = std::max(slowest, timer.nsecsElapsed() / 1000);
        ++writes;
    };
    // The deadline is only tested between operations, so a station can run past it by the length
    // of its last operation.
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    // leitor only reads. It walks every CONTADOR row, refreshes the table, reopens the LANCAMENTO
    // query and steps through up to 100 of its rows. reads counts the rows visited; a DbError is
    // counted by kind and the loop goes on.
    if (role == QLatin1String("leitor")) {
        db::Table contadores(connection, QStringLiteral("CONTADOR"));
        db::Query lancamentos(connection, QStringLiteral("SELECT ESTACAO, SEQ, TEXTO FROM LANCAMENTO ORDER BY ESTACAO, SEQ"));
        contadores.open();
        lancamentos.open();
        while (!deadline.hasExpired()) {
            try {
                for (contadores.first(); !contadores.eof(); contadores.next()) {
                    ++reads;
                }
                contadores.refresh();
                lancamentos.close();
                lancamentos.open();
                for (int i = 0; i < 100 && !lancamentos.eof(); ++i) {
                    lancamentos.next();
                    ++reads;
                }
            } catch (const db::DbError& error) {
                ++failures[kindName(error.kind())];
            }
        }
    } else if (role == QLatin1String("inclui")) {
        db::Table lancamentos(connection, QStringLiteral("LANCAMENTO"));
        lancamentos.open();
        // seq rises before each attempt, so the key of a failed post is never tried again. Since
        // ids are unique per station, no two stations ever use the same (ESTACAO, SEQ).
        int seq = 0;
        while (!deadline.hasExpired()) {
            ++seq;
            try {
                timed([&] {
                    lancamentos.append();
                    lancamentos.fieldByName(QStringLiteral("ESTACAO")).setAsInteger(id);
                    lancamentos.fieldByName(QStringLiteral("SEQ")).setAsInteger(seq);
                    lancamentos.fieldByName(QStringLiteral("TEXTO")).setAsString(QStringLiteral("Estação %1").arg(id));
                    lancamentos.post();
                });
            } catch (const db::DbError& error) {
                ++failures[kindName(error.kind())];
                // Dropping the pending append lets the next iteration start a fresh one.
                lancamentos.cancel();
            }
        }
    } else {
        // Any role other than leitor and inclui runs this soma loop.
        db::Table contadores(connection, QStringLiteral("CONTADOR"));
        contadores.open();
        while (!deadline.hasExpired()) {
            // row is 0 to 2 and the counter's key is row + 1. A key not found counts as ausente,
            // and no write is attempted.
            const int row = int(QRandomGenerator::global()->bounded(Counters));
            try {
                if (!contadores.findKey({row + 1})) {
                    ++failures[QStringLiteral("ausente")];
                    continue;
                }
                timed([&] {
                    contadores.edit();
                    db::Field& valor = contadores.fieldByName(QStringLiteral("VALOR"));
                    valor.setAsInteger(valor.asInteger() + 1);
                    contadores.post();
                });
                // Counted only after post returned, so increments[row] is what this station
                // believes it added.
                ++increments[row];
            } catch (const db::DbError& error) {
                ++failures[kindName(error.kind())];
                contadores.cancel();
            }
        }
    }
    std::printf("RESULT writes=%lld slowest_us=%lld inc0=%d inc1=%d inc2=%d reads=%lld\n", (long long)writes,
                (long long)slowest, increments[0], increments[1], increments[2], (long long)reads);
    // failures is a std::map, so the FAIL lines come out sorted by label.
    for (const auto& [kind, count] : failures) {
        std::printf("FAIL %s %d\n", kind.toUtf8().constData(), count);
    }
    std::fflush(stdout);
    return 0;
}

// A station's parsed output. values holds the RESULT fields by name and failures the FAIL counts
// by label. A missing key reads as 0 through QMap::value.
struct StationResult
{
    QString role;
    int id = 0;
    QMap<QString, qint64> values;
    QMap<QString, int> failures;
};

// Example: "RESULT writes=12 slowest_us=900 …" gives values["writes"] = 12 and
// values["slowest_us"] = 900. "FAIL bloqueado 3" gives failures["bloqueado"] = 3. Other lines are
// ignored.
StationResult parse(const QString& role, int id, const QByteArray& output)
{
    StationResult result{role, id, {}, {}};
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("RESULT "))) {
            for (const QString& pair : line.mid(7).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                result.values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toLongLong());
            }
        } else if (line.startsWith(QLatin1String("FAIL "))) {
            result.failures.insert(line.section(QLatin1Char(' '), 1, 1), line.section(QLatin1Char(' '), 2).toInt());
        }
    }
    return result;
}

int runAll(const QStringList& roles, int seconds)
{
    if (qEnvironmentVariableIsEmpty("TOLM_FB_SERVER")) {
        std::fprintf(stderr, "TOLM_FB_SERVER não definido: source build/firebird-server.env\n");
        return 2;
    }
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const QString path = dir.filePath(QStringLiteral("ESTACOES.FDB"));
    const db::FbConnection::Settings settings = serverSettings(path);
    db::FbConnection::CreateOptions create;
    create.database = path;
    create.server = settings.server;
    create.lines = {QStringLiteral("USER '%1'").arg(settings.user), QStringLiteral("PASSWORD '%1'").arg(settings.password),
                    QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    // Created with the configured user and password, 8192-byte pages and WIN1252 as the default
    // character set.
    db::FbConnection::createDatabase(create);
    {
        // setup lives in its own block, so it is gone before any station starts. The three
        // counters start at VALOR 0, which the loss check below relies on.
        db::FbConnection setup(settings);
        setup.execute(QStringLiteral("CREATE TABLE CONTADOR (ID INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER NOT NULL)"));
        setup.execute(QStringLiteral("CREATE TABLE LANCAMENTO (ESTACAO INTEGER NOT NULL, SEQ INTEGER NOT NULL, "
                                     "TEXTO VARCHAR(20), PRIMARY KEY (ESTACAO, SEQ))"));
        for (int i = 1; i <= Counters; ++i) {
            setup.execute(QStringLiteral("INSERT INTO CONTADOR (ID, VALOR) VALUES (:pId, 0)"), {{QStringLiteral("pId"), i}});
        }
    }

    std::vector<std::unique_ptr<QProcess>> stations;
    for (qsizetype i = 0; i < roles.size(); ++i) {
        auto station = std::make_unique<QProcess>();
        // A station's stderr passes straight to this program's stderr; its stdout is kept for
        // parse.
        station->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each station is this program again with --station=role:id, where ids count from 1 in the
        // order of --roles.
        station->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--station=%1:%2").arg(roles[i]).arg(i + 1), QStringLiteral("--db=") + path,
                        QStringLiteral("--seconds=%1").arg(seconds)});
        if (!station->waitForStarted()) {
            std::fprintf(stderr, "não foi possível iniciar a estação %lld\n", (long long)i + 1);
            return 1;
        }
        stations.push_back(std::move(station));
    }
    std::vector<StationResult> results;
    for (qsizetype i = 0; i < roles.size(); ++i) {
        // Every station was started before the first wait, so all run at the same time. Each wait
        // has no time limit.
        stations[size_t(i)]->waitForFinished(-1);
        results.push_back(parse(roles[i], int(i + 1), stations[size_t(i)]->readAllStandardOutput()));
    }

    db::FbConnection check(settings);
    int lostRows = 0;
    int lostIncrements = 0;
    qint64 increments[Counters] = {};
    std::printf("Firebird stations: %lld processes x %d s on %s\n", (long long)roles.size(), seconds,
                qPrintable(settings.server));
    std::printf("%-8s %3s %10s %10s %12s  %s\n", "role", "id", "writes/s", "reads/s", "slowest ms", "failures");
    for (const StationResult& r : results) {
        QStringList failures;
        for (auto it = r.failures.begin(); it != r.failures.end(); ++it) {
            failures << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
        }
        std::printf("%-8s %3d %10.1f %10.1f %12.1f  %s\n", qPrintable(r.role), r.id,
                    double(r.values.value(QStringLiteral("writes"))) / seconds,
                    double(r.values.value(QStringLiteral("reads"))) / seconds,
                    double(r.values.value(QStringLiteral("slowest_us"))) / 1000.0,
                    failures.isEmpty() ? "-" : qPrintable(failures.join(QLatin1Char(' '))));
        // Reported increments are summed per counter across all stations; a station that did not
        // report them adds 0.
        for (int c = 0; c < Counters; ++c) {
            increments[c] += r.values.value(QStringLiteral("inc%1").arg(c));
        }
        // An inclui station's reported writes minus the rows stored under its ESTACAO gives the
        // rows it posted that are not in the table.
        if (r.role == QLatin1String("inclui")) {
            auto rs = check.select(QStringLiteral("SELECT COUNT(*) FROM LANCAMENTO WHERE ESTACAO = :p"),
                                   {{QStringLiteral("p"), r.id}});
            const qint64 stored = rs->next() ? rs->value(0).toLongLong() : 0;
            lostRows += int(r.values.value(QStringLiteral("writes")) - stored);
        }
    }
    // Every counter started at 0, so its stored VALOR should equal the summed increments. The
    // difference goes into lostIncrements; a negative difference means more is stored than was
    // reported.
    for (int c = 0; c < Counters; ++c) {
        auto rs = check.select(QStringLiteral("SELECT VALOR FROM CONTADOR WHERE ID = :p"), {{QStringLiteral("p"), c + 1}});
        const qint64 stored = rs->next() ? rs->value(0).toLongLong() : 0;
        lostIncrements += int(increments[c] - stored);
    }
    std::printf("rows posted but not stored: %d; increments lost: %d\n", lostRows, lostIncrements);
    return lostRows == 0 && lostIncrements == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // seconds defaults to 60; a non-number gives 0.
    const int seconds = option(arguments, QStringLiteral("seconds"), QStringLiteral("60")).toInt();
    const QString station = option(arguments, QStringLiteral("station"), QString());
    try {
        // The text before ':' is the station's role and the text after it is its id.
        if (!station.isEmpty()) {
            return runStation(station.section(QLatin1Char(':'), 0, 0), station.section(QLatin1Char(':'), 1).toInt(),
                              option(arguments, QStringLiteral("db"), QString()), seconds);
        }
        // The default starts one reader, one appender and two soma stations that compete for the
        // same three counters.
        const QStringList roles = option(arguments, QStringLiteral("roles"), QStringLiteral("leitor,inclui,soma,soma"))
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
        return runAll(roles, seconds);
    } catch (const db::DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
