// Several processes on one database of the Firebird server, as the stations of a firm sharing
// it: one keeps a table and a query open and walks them, two append rows of their own, three
// run edit -> +1 -> post on three shared counters. Afterwards every row whose post() returned is
// stored (and no other), no increment is lost, and every failure is a RecordLocked.

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include "FbTestDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The parent sets this variable to "role:id" for each child it starts; RunsItsRole reads it, and
// when it is empty that test skips.
const char* const RoleVariable = "TOLM_TEST_FB_STATION_ROLE";
// Each child opens its own connection, so the path of the scratch database reaches it through the
// environment and not through shared memory.
const char* const DatabaseVariable = "TOLM_TEST_FB_STATION_DB";
// Counters is the number of CONTADOR rows, with IDs 1 to Counters. The RESULT line prints exactly
// three increments (inc0 to inc2), so changing this value also means changing the printf format
// and the fields it passes.
constexpr int Counters = 3;
// Each station loops until this many milliseconds have passed since its deadline started. The
// parent waits up to 120 s per child, so there is a wide margin for startup and for the final
// commit.
constexpr int StationMilliseconds = 4000;

// What one station did, as the line it prints: "RESULT posted=n inc0=n inc1=n inc2=n locked=n
// other=n reads=n" and, for each other failure, a line "OTHER <message>".
struct Outcome
{
    // posted counts only appends whose post() returned without throwing. The parent compares it
    // with the row count stored for that station.
    int posted = 0;
    // increments[i] counts edits of counter ID i+1 whose post() returned. Their sum over all
    // stations must equal that row's final VALOR.
    int increments[Counters] = {};
    // locked counts every DbError of kind RecordLocked. The other kinds go to `other`, and their
    // messages are printed as OTHER lines.
    int locked = 0;
    int other = 0;
    int reads = 0;
};

// runStation opens one connection for the whole process and runs the loop chosen by role until the
// deadline. It then prints one RESULT line, plus one OTHER line per unexpected failure, which
// parse() reads back in the parent. id becomes ESTACAO for "inclui" stations and is not used by
// the other roles.
void runStation(const QString& role, int id, const db::FbConnection::Settings& settings)
{
    db::FbConnection connection(settings);
    Outcome outcome;
    QStringList others;
    // failed() turns every caught DbError into a count. Each loop calls it, so no failure stops a
    // station early.
    auto failed = [&](const db::DbError& error) {
        if (error.kind() == db::ErrorKind::RecordLocked) {
            ++outcome.locked;
        } else {
            ++outcome.other;
            others << error.message();
        }
    };
    // The deadline starts after the connection is built, so connecting does not eat into the
    // station's working time.
    const QDeadlineTimer deadline(StationMilliseconds);
    if (role == u"leitor"_s) {
        // An open list and an open query, walked and re-read while the others write.
        db::Table contadores(connection, u"CONTADOR"_s);
        db::Query lancamentos(connection, u"SELECT ESTACAO, SEQ FROM LANCAMENTO ORDER BY ESTACAO, SEQ"_s);
        contadores.open();
        lancamentos.open();
        while (!deadline.hasExpired()) {
            try {
                for (contadores.first(); !contadores.eof(); contadores.next()) {
                    ++outcome.reads;
                }
                // refresh() re-reads CONTADOR, and the close()/open() pair re-runs the SELECT.
                // Each pass can then see rows and values posted by the other stations meanwhile.
                contadores.refresh();
                lancamentos.close();
                lancamentos.open();
                // A pass reads at most 50 LANCAMENTO rows, so one pass stays short however many
                // rows the appenders have added.
                for (int i = 0; i < 50 && !lancamentos.eof(); ++i) {
                    lancamentos.next();
                    ++outcome.reads;
                }
            } catch (const db::DbError& error) {
                failed(error);
            }
        }
    } else if (role == u"inclui"_s) {
        db::Table lancamentos(connection, u"LANCAMENTO"_s);
        lancamentos.open();
        // seq is bumped before the try, so a failed append skips its number instead of retrying
        // the same key. The final check counts rows per ESTACAO against posted, so gaps are
        // harmless. Two "inclui" stations never share a key because their ESTACAO values differ (1
        // and 2).
        int seq = 0;
        while (!deadline.hasExpired()) {
            ++seq;
            try {
                lancamentos.append();
                lancamentos.fieldByName(u"ESTACAO"_s).setAsInteger(id);
                lancamentos.fieldByName(u"SEQ"_s).setAsInteger(seq);
                lancamentos.fieldByName(u"TEXTO"_s).setAsString(u"Estação %1"_s.arg(id));
                lancamentos.post();
                ++outcome.posted;
            } catch (const db::DbError& error) {
                failed(error);
                // cancel() drops the half-built row after a failure, so the next append() starts
                // from a dataset that is not still inserting.
                lancamentos.cancel();
            }
        }
    } else {
        db::Table contadores(connection, u"CONTADOR"_s);
        contadores.open();
        while (!deadline.hasExpired()) {
            // row is in the range 0..Counters-1 and indexes increments[]. The key searched is
            // row+1, because the CONTADOR IDs start at 1.
            const int row = int(QRandomGenerator::global()->bounded(Counters));
            try {
                if (!contadores.findKey({row + 1})) {
                    ++outcome.other;
                    others << u"contador %1 não encontrado"_s.arg(row + 1);
                    continue;
                }
                // This is a read-modify-write: VALOR is read from the current record and written
                // back plus one. For the final sum to hold, a concurrent edit of the same counter
                // has to end in a DbError, not overwrite another station's increment.
                contadores.edit();
                contadores.fieldByName(u"VALOR"_s).setAsInteger(contadores.fieldByName(u"VALOR"_s).asInteger() + 1);
                contadores.post();
                // The increment is counted only after post() returns. A post that throws skips
                // this line and is counted by failed() instead.
                ++outcome.increments[row];
            } catch (const db::DbError& error) {
                failed(error);
                // cancel() leaves edit state after a failed edit or post, before the next
                // findKey() moves the cursor.
                contadores.cancel();
            }
        }
    }
    // parse() matches these key names. Every key must stay in the form name=number with no spaces,
    // because parse splits the line on spaces and then on the first '='.
    std::printf("RESULT posted=%d inc0=%d inc1=%d inc2=%d locked=%d other=%d reads=%d\n", outcome.posted,
                outcome.increments[0], outcome.increments[1], outcome.increments[2], outcome.locked, outcome.other,
                outcome.reads);
    for (const QString& message : others) {
        std::printf("OTHER %s\n", message.toUtf8().constData());
    }
    // stdout goes to a pipe, so printf output is buffered. The flush makes sure the RESULT line is
    // written before the process ends and the parent reads it.
    std::fflush(stdout);
}

// parse scans the child's whole output, including gtest's own lines, and keeps only RESULT and
// OTHER lines. OTHER messages are added to the caller's list, which collects them across all
// stations. With several RESULT lines the last one wins, and a missing key reads as 0. For
// example, "RESULT posted=12 inc0=0 inc1=0 inc2=0 locked=0 other=0 reads=0" gives posted 12.
Outcome parse(const QByteArray& output, QStringList& others)
{
    Outcome outcome;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u"OTHER "_s)) {
            others << line.mid(6);
            continue;
        }
        if (!line.startsWith(u"RESULT "_s)) {
            continue;
        }
        QMap<QString, int> values;
        // mid(7) drops "RESULT ". Each token is split at its first '=': "inc1=5" stores key "inc1"
        // with value 5, and a token without '=' stores 0.
        for (const QString& pair : line.mid(7).split(u' ', Qt::SkipEmptyParts)) {
            values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1).toInt());
        }
        outcome.posted = values.value(u"posted"_s);
        for (int i = 0; i < Counters; ++i) {
            outcome.increments[i] = values.value(u"inc%1"_s.arg(i));
        }
        outcome.locked = values.value(u"locked"_s);
        outcome.other = values.value(u"other"_s);
        // A missing reads key becomes -1 instead of 0. A reader that printed no count therefore
        // still fails the reads > 0 check.
        outcome.reads = values.value(u"reads"_s, -1);
    }
    return outcome;
}

// Not a test of its own: the body of one station of SeveralProcessesLoseNothing, run only when
// that test starts this program with a role in the environment.
TEST(FbStation, RunsItsRole)
{
    const QString role = qEnvironmentVariable(RoleVariable);
    if (role.isEmpty()) {
        GTEST_SKIP() << "helper of FbStations.SeveralProcessesLoseNothing";
    }
    db::FbConnection::Settings settings;
    settings.database = qEnvironmentVariable(DatabaseVariable);
    settings.server = testsupport::fbServer();
    settings.user = testsupport::fbUser();
    settings.password = testsupport::fbPassword();
    // "inclui:1" splits into role "inclui" and id 1. A role with no ':' gives id 0.
    runStation(role.section(u':', 0, 0), role.section(u':', 1).toInt(), settings);
}

TEST(FbStations, SeveralProcessesLoseNothing)
{
    if (testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    testsupport::FbTestDatabase database(testsupport::fbServer());
    {
        // setup lives only in this block, so it is destroyed before any station starts. The tables
        // and the three zeroed counters are created through it.
        auto setup = database.connect();
        setup->execute(u"CREATE TABLE CONTADOR (ID INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER NOT NULL)"_s);
        setup->execute(u"CREATE TABLE LANCAMENTO (ESTACAO INTEGER NOT NULL, SEQ INTEGER NOT NULL, "
                       "TEXTO VARCHAR(20), PRIMARY KEY (ESTACAO, SEQ))"_s);
        for (int i = 1; i <= Counters; ++i) {
            setup->execute(u"INSERT INTO CONTADOR (ID, VALOR) VALUES (:pId, 0)"_s, {{u"pId"_s, i}});
        }
    }

    // The roles are one "leitor", two "inclui" with ids 1 and 2, and three "soma" stations
    // competing for the same three counters.
    const QStringList roles = {u"leitor:0"_s, u"inclui:1"_s, u"inclui:2"_s,
                               u"soma:3"_s,   u"soma:4"_s,   u"soma:5"_s};
    std::vector<std::unique_ptr<QProcess>> stations;
    for (const QString& role : roles) {
        auto station = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(RoleVariable), role);
        environment.insert(QString::fromLatin1(DatabaseVariable), database.path());
        station->setProcessEnvironment(environment);
        // Each child is this same test program, filtered to FbStation.RunsItsRole. The child
        // therefore runs only one station's body, with the role taken from its environment.
        station->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=FbStation.RunsItsRole"_s});
        ASSERT_TRUE(station->waitForStarted()) << role.toStdString();
        stations.push_back(std::move(station));
    }

    std::map<int, int> postedBy;
    int increments[Counters] = {};
    int increasesTried = 0;
    int reads = 0;
    QStringList others;
    // Children are collected in start order. All of them run at the same time, so waiting in
    // sequence costs no extra time beyond the slowest one.
    for (size_t i = 0; i < stations.size(); ++i) {
        QProcess& station = *stations[i];
        ASSERT_TRUE(station.waitForFinished(120000)) << roles[qsizetype(i)].toStdString();
        const QByteArray output = station.readAllStandardOutput();
        // A child that crashed, skipped or threw before printing has no RESULT line. Its stdout
        // and stderr are shown so that failure can be diagnosed.
        ASSERT_TRUE(output.contains("RESULT ")) << roles[qsizetype(i)].toStdString() << "\n"
                                                << output.toStdString() << station.readAllStandardError().toStdString();
        const Outcome outcome = parse(output, others);
        const QString role = roles[qsizetype(i)].section(u':', 0, 0);
        const int id = roles[qsizetype(i)].section(u':', 1).toInt();
        if (role == u"inclui"_s) {
            postedBy[id] = outcome.posted;
            // Each appender writes keys under its own ESTACAO, so it should never meet a lock.
            EXPECT_EQ(outcome.locked, 0) << "an append of a new key waits for no one";
        }
        for (int c = 0; c < Counters; ++c) {
            increments[c] += outcome.increments[c];
            // increasesTried must end above zero. This shows that at least one edit posted, so the
            // counter checks below compare something other than zeros.
            increasesTried += outcome.increments[c];
        }
        if (role == u"leitor"_s) {
            reads = outcome.reads;
            EXPECT_EQ(outcome.locked, 0) << "reading meets no lock";
        }
        EXPECT_EQ(outcome.other, 0) << roles[qsizetype(i)].toStdString();
    }
    EXPECT_TRUE(others.isEmpty()) << others.join(u'\n').toStdString();
    EXPECT_GT(reads, 0);
    EXPECT_GT(increasesTried, 0);

    auto check = database.connect();
    // The COUNT must equal posted exactly. It fails both when a returned post() left no row and
    // when a post() that threw still stored one.
    for (const auto& [id, posted] : postedBy) {
        EXPECT_GT(posted, 0) << "station " << id;
        auto rs = check->select(u"SELECT COUNT(*) FROM LANCAMENTO WHERE ESTACAO = :p"_s, {{u"p"_s, id}});
        ASSERT_TRUE(rs->next());
        EXPECT_EQ(rs->value(0).toInt(), posted) << "every row whose post() returned, and no other, of station " << id;
    }
    // Every counter started at 0, so its final VALOR must equal the sum of successful increments
    // reported by all "soma" stations.
    for (int c = 0; c < Counters; ++c) {
        auto rs = check->select(u"SELECT VALOR FROM CONTADOR WHERE ID = :p"_s, {{u"p"_s, c + 1}});
        ASSERT_TRUE(rs->next());
        EXPECT_EQ(rs->value(0).toInt(), increments[c]) << "increments of counter " << c + 1;
    }
}

} // namespace
