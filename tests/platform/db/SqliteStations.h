#pragma once

// Several stations on one Sarvel data tree, each a process of its own: the multi-station test and
// the benchmark's stations run share this. A station plays one role for a given time and writes
// one line per outcome to its report file; the line of a write is written only after the write
// returned, so the report lists exactly what the station was told was stored.
//
// Roles:
// - "read":   a grid (DataSetModel over a Table) and a Query left on their first rows, scrolled
//             now and then, as a clerk looking at lists; it writes nothing.
// - "append": appends rows to ESTLOG (N_VENDAS), each with a key of its own.
// - "edit":   edit -> +1 -> post on the shared rows of CONTADOR (N_CADASTRO), retrying a row
//             another station holds as Sarvel's record-lock gateway does (7 attempts, 100 ms).
// - "pair":   one transaction over two aliases: a row in PARA (N_VENDAS) and the same key in
//             PARB (N_CADASTRO).
// Report lines: "ok <role> <key> <microseconds>", "fail <role> <kind> <text>", "done".
// A root written "fb:<path>" puts the same tables in a Firebird database on the server of
// TOLM_FB_SERVER (through FbSession, the statements unchanged) instead of a data tree.

#include "platform/db/DataSetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>

namespace stations {

inline const QStringList& aliases()
{
    static const QStringList list{QStringLiteral("N_VENDAS"), QStringLiteral("N_CADASTRO")};
    return list;
}

constexpr int SharedCounters = 4;
constexpr int ListRows = 1000;

inline QString kindName(db::ErrorKind kind)
{
    switch (kind) {
    case db::ErrorKind::KeyViolation:
        return QStringLiteral("KeyViolation");
    case db::ErrorKind::LookupError:
        return QStringLiteral("LookupError");
    case db::ErrorKind::RecordLocked:
        return QStringLiteral("RecordLocked");
    case db::ErrorKind::Busy:
        return QStringLiteral("Busy");
    case db::ErrorKind::UnknownField:
        return QStringLiteral("UnknownField");
    case db::ErrorKind::BadFilter:
        return QStringLiteral("BadFilter");
    case db::ErrorKind::BadState:
        return QStringLiteral("BadState");
    case db::ErrorKind::NotFound:
        return QStringLiteral("NotFound");
    case db::ErrorKind::Connection:
        return QStringLiteral("Connection");
    case db::ErrorKind::Other:
        break;
    }
    return QStringLiteral("Other");
}

inline db::SqliteSession::Options options(const QString& root, int writeWaitMs)
{
    db::SqliteSession::Options o;
    o.root = root;
    o.aliases = aliases();
    if (writeWaitMs >= 0) {
        o.busyTimeoutMs = writeWaitMs;
    }
    return o;
}

inline bool isFirebird(const QString& root)
{
    return root.startsWith(QLatin1StringView("fb:"));
}

inline db::FbConnection::Settings firebirdSettings(const QString& root)
{
    db::FbConnection::Settings s;
    s.database = root.mid(3);
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.user = qEnvironmentVariableIsEmpty("TOLM_FB_USER") ? QStringLiteral("SYSDBA") : qEnvironmentVariable("TOLM_FB_USER");
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    return s;
}

// A station's session on the root: the data tree, or the Firebird database.
inline std::unique_ptr<db::Connection> openSession(const QString& root, int writeWaitMs)
{
    if (isFirebird(root)) {
        db::FbSession::Options o;
        o.settings = firebirdSettings(root);
        o.aliases = aliases();
        return std::make_unique<db::FbSession>(o);
    }
    return std::make_unique<db::SqliteSession>(options(root, writeWaitMs));
}

// Lays out a data tree with the tables of the roles: ESTLOG already holding ListRows rows (the
// lists the readers show), CONTADOR with its shared rows at 0, PARA and PARB empty.
inline void createTree(const QString& root)
{
    using db::ColumnInfo;
    using db::FieldType;
    const bool firebird = isFirebird(root);
    if (firebird) {
        db::FbConnection::CreateOptions create;
        const db::FbConnection::Settings settings = firebirdSettings(root);
        create.database = settings.database;
        create.server = settings.server;
        create.lines = {QStringLiteral("USER '%1'").arg(settings.user), QStringLiteral("PASSWORD '%1'").arg(settings.password),
                        QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
        db::FbConnection::createDatabase(create);
    } else {
        for (const QString& alias : aliases()) {
            QDir().mkpath(QDir(root).filePath(QStringLiteral("Sistemas/") + db::SqliteSession::aliasFolderName(alias)));
        }
    }
    const std::unique_ptr<db::Connection> opened = openSession(root, -1);
    db::Connection& session = *opened;
    auto create = [&](const QString& alias, const QString& table, const QList<ColumnInfo>& columns, const QString& key) {
        session.execute(firebird ? db::FbSession::createTableSql(alias, table, columns, {key})
                                 : db::SqliteSession::createTableSql(u':' + alias + u':' + table, columns, {key}));
    };
    create(QStringLiteral("N_VENDAS"), QStringLiteral("ESTLOG"),
           {ColumnInfo{QStringLiteral("Chave"), FieldType::LargeInt}, ColumnInfo{QStringLiteral("Estacao"), FieldType::Integer},
            ColumnInfo{QStringLiteral("Texto"), FieldType::String, 40}},
           QStringLiteral("Chave"));
    create(QStringLiteral("N_CADASTRO"), QStringLiteral("CONTADOR"),
           {ColumnInfo{QStringLiteral("Codigo"), FieldType::Integer}, ColumnInfo{QStringLiteral("Valor"), FieldType::Integer}},
           QStringLiteral("Codigo"));
    create(QStringLiteral("N_VENDAS"), QStringLiteral("PARA"),
           {ColumnInfo{QStringLiteral("Chave"), FieldType::LargeInt}, ColumnInfo{QStringLiteral("Estacao"), FieldType::Integer}},
           QStringLiteral("Chave"));
    create(QStringLiteral("N_CADASTRO"), QStringLiteral("PARB"),
           {ColumnInfo{QStringLiteral("Chave"), FieldType::LargeInt}, ColumnInfo{QStringLiteral("Estacao"), FieldType::Integer}},
           QStringLiteral("Chave"));
    session.beginTransaction();
    for (int i = 1; i <= ListRows; ++i) {
        session.execute(QStringLiteral("INSERT INTO \":N_VENDAS:ESTLOG\" (Chave, Estacao, Texto) VALUES (:c, 0, :t)"),
                        {{QStringLiteral("c"), i}, {QStringLiteral("t"), QStringLiteral("Linha %1").arg(i)}});
    }
    for (int i = 1; i <= SharedCounters; ++i) {
        session.execute(QStringLiteral("INSERT INTO \":N_CADASTRO:CONTADOR\" (Codigo, Valor) VALUES (:c, 0)"),
                        {{QStringLiteral("c"), i}});
    }
    session.commit();
}

struct Plan
{
    QString root;
    QString role;
    int station = 1;
    int seconds = 5;
    QString report;
    int writeWaitMs = -1;   // -1: the session's default
    int paceMs = 0;         // pause of a writing station after each write (0: writes back to back)

    // "role;station;seconds;writeWaitMs;paceMs;root;report" (the environment of a child process).
    QString encode() const
    {
        return QStringList{role,
                           QString::number(station),
                           QString::number(seconds),
                           QString::number(writeWaitMs),
                           QString::number(paceMs),
                           root,
                           report}
            .join(u';');
    }
    static Plan decode(const QString& text)
    {
        const QStringList parts = text.split(u';');
        Plan plan;
        plan.role = parts.value(0);
        plan.station = parts.value(1).toInt();
        plan.seconds = parts.value(2).toInt();
        plan.writeWaitMs = parts.value(3).toInt();
        plan.paceMs = parts.value(4).toInt();
        plan.root = parts.value(5);
        plan.report = parts.value(6);
        return plan;
    }
};

// Plays a station's role until its time is up; answers the process's exit code.
inline int runStation(const Plan& plan)
{
    QFile file(plan.report);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return 2;
    }
    QTextStream out(&file);
    auto line = [&out](const QString& text) {
        out << text << '\n';
        out.flush();
    };
    auto fail = [&line, &plan](const db::DbError& e) {
        line(QStringLiteral("fail %1 %2 %3").arg(plan.role, kindName(e.kind()), e.message().simplified()));
    };

    auto pace = [&plan] {
        if (plan.paceMs > 0) {
            QThread::msleep(ulong(plan.paceMs));
        }
    };
    QElapsedTimer clock;
    clock.start();
    const qint64 until = qint64(plan.seconds) * 1000;
    QRandomGenerator random(quint32(plan.station) * 7919u + quint32(QCoreApplication::applicationPid()));

    try {
        const std::unique_ptr<db::Connection> opened = openSession(plan.root, plan.writeWaitMs);
        db::Connection& session = *opened;
        if (plan.role == u"read") {
            db::Table list(session, QStringLiteral(":N_VENDAS:ESTLOG"));
            list.open();
            db::DataSetModel grid(&list);
            db::Query query(session, QStringLiteral("SELECT Chave, Texto FROM \":N_VENDAS:ESTLOG\" ORDER BY Chave"));
            query.open();
            while (clock.elapsed() < until) {
                QThread::msleep(50);
                try {
                    // A clerk scrolls a little now and then; between these moves nothing is read.
                    if (grid.canFetchMore(QModelIndex())) {
                        grid.fetchMore(QModelIndex());
                    } else {
                        list.refresh();
                    }
                    query.next();
                    if (query.eof()) {
                        query.close();
                        query.open();
                    }
                    line(QStringLiteral("ok read %1 0").arg(query.fieldByName(QStringLiteral("Chave")).asString()));
                } catch (const db::DbError& e) {
                    fail(e);
                }
            }
        } else if (plan.role == u"append") {
            db::Table log(session, QStringLiteral(":N_VENDAS:ESTLOG"));
            log.open();
            for (qint64 n = 1; clock.elapsed() < until; ++n) {
                const qint64 key = qint64(plan.station) * 100000000 + n;
                QElapsedTimer took;
                took.start();
                try {
                    log.append();
                    log.fieldByName(QStringLiteral("Chave")).setValue(key);
                    log.fieldByName(QStringLiteral("Estacao")).setValue(plan.station);
                    log.fieldByName(QStringLiteral("Texto")).setValue(QStringLiteral("Estacao %1 linha %2").arg(plan.station).arg(n));
                    log.post();
                    line(QStringLiteral("ok append %1 %2").arg(key).arg(took.nsecsElapsed() / 1000));
                } catch (const db::DbError& e) {
                    fail(e);
                    log.cancel();
                }
                pace();
            }
        } else if (plan.role == u"edit") {
            db::Table counters(session, QStringLiteral(":N_CADASTRO:CONTADOR"));
            counters.open();
            while (clock.elapsed() < until) {
                const int code = 1 + int(random.bounded(SharedCounters));
                QElapsedTimer took;
                took.start();
                try {
                    if (!counters.findKey({code})) {
                        line(QStringLiteral("fail edit NotFound contador %1").arg(code));
                        continue;
                    }
                    for (int attempt = 0;; ++attempt) {
                        try {
                            counters.edit();
                            break;
                        } catch (const db::DbError&) {
                            if (attempt >= 6) {
                                throw;
                            }
                            QThread::msleep(100);
                        }
                    }
                    db::Field& value = counters.fieldByName(QStringLiteral("Valor"));
                    value.setValue(value.asInteger() + 1);
                    counters.post();
                    line(QStringLiteral("ok edit %1 %2").arg(code).arg(took.nsecsElapsed() / 1000));
                } catch (const db::DbError& e) {
                    fail(e);
                    counters.cancel();
                }
                pace();
            }
        } else if (plan.role == u"pair") {
            for (qint64 n = 1; clock.elapsed() < until; ++n) {
                const qint64 key = qint64(plan.station) * 100000000 + n;
                const db::Params params{{QStringLiteral("c"), key}, {QStringLiteral("e"), plan.station}};
                QElapsedTimer took;
                took.start();
                try {
                    db::TransactionGuard guard(session);
                    session.execute(QStringLiteral("INSERT INTO \":N_VENDAS:PARA\" (Chave, Estacao) VALUES (:c, :e)"), params);
                    session.execute(QStringLiteral("INSERT INTO \":N_CADASTRO:PARB\" (Chave, Estacao) VALUES (:c, :e)"), params);
                    guard.commit();
                    line(QStringLiteral("ok pair %1 %2").arg(key).arg(took.nsecsElapsed() / 1000));
                } catch (const db::DbError& e) {
                    fail(e);
                }
                pace();
            }
        } else {
            line(QStringLiteral("fail %1 Other papel desconhecido").arg(plan.role));
            return 2;
        }
    } catch (const db::DbError& e) {
        fail(e);
    }
    line(QStringLiteral("done"));
    return 0;
}

// What the stations were told and what the data tree holds afterwards.
struct Outcome
{
    QMap<QString, qint64> writes;          // role -> writes that returned
    QMap<QString, qint64> slowestMicros;   // role -> slowest write
    QMap<QString, qint64> failures;        // "role kind" -> count
    QStringList failureTexts;              // a few, for messages
    qint64 reads = 0;
    int unfinished = 0;                    // reports without "done"

    // Checks against the data tree:
    qint64 appendsMissing = 0;             // appended rows whose post() returned, not in the file
    qint64 appendsUnreported = 0;          // rows in the file that no post() reported
    qint64 counterSum = 0;                 // sum of CONTADOR.Valor
    qint64 pairsMissing = 0;               // pairs reported, missing from either table
    qint64 pairsHalf = 0;                  // keys in only one of PARA, PARB
    qint64 pairsUnreported = 0;            // whole pairs no commit() reported
};

inline Outcome collect(const QString& root, const QStringList& reports)
{
    Outcome outcome;
    QSet<qint64> appended;
    QSet<qint64> paired;
    for (const QString& path : reports) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ++outcome.unfinished;
            continue;
        }
        bool done = false;
        while (!file.atEnd()) {
            const QString text = QString::fromUtf8(file.readLine()).trimmed();
            const QStringList parts = text.split(u' ');
            if (text == u"done") {
                done = true;
            } else if (parts.value(0) == u"ok" && parts.size() >= 4) {
                const QString& role = parts[1];
                if (role == u"read") {
                    ++outcome.reads;
                    continue;
                }
                ++outcome.writes[role];
                outcome.slowestMicros[role] = std::max(outcome.slowestMicros.value(role), parts[3].toLongLong());
                if (role == u"append") {
                    appended.insert(parts[2].toLongLong());
                } else if (role == u"pair") {
                    paired.insert(parts[2].toLongLong());
                }
            } else if (parts.value(0) == u"fail") {
                ++outcome.failures[parts.value(1) + u' ' + parts.value(2)];
                if (outcome.failureTexts.size() < 5) {
                    outcome.failureTexts.append(text);
                }
            }
        }
        outcome.unfinished += done ? 0 : 1;
    }

    const std::unique_ptr<db::Connection> opened = openSession(root, -1);
    db::Connection& session = *opened;
    auto keys = [&session](const QString& sql) {
        QSet<qint64> result;
        auto rs = session.select(sql);
        while (rs->next()) {
            result.insert(rs->value(0).toLongLong());
        }
        return result;
    };
    const QSet<qint64> logged = keys(QStringLiteral("SELECT Chave FROM \":N_VENDAS:ESTLOG\" WHERE Estacao <> 0"));
    for (qint64 key : appended) {
        outcome.appendsMissing += logged.contains(key) ? 0 : 1;
    }
    for (qint64 key : logged) {
        outcome.appendsUnreported += appended.contains(key) ? 0 : 1;
    }
    auto sum = session.select(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM \":N_CADASTRO:CONTADOR\""));
    outcome.counterSum = sum->next() ? sum->value(0).toLongLong() : -1;
    const QSet<qint64> a = keys(QStringLiteral("SELECT Chave FROM \":N_VENDAS:PARA\""));
    const QSet<qint64> b = keys(QStringLiteral("SELECT Chave FROM \":N_CADASTRO:PARB\""));
    for (qint64 key : paired) {
        outcome.pairsMissing += a.contains(key) && b.contains(key) ? 0 : 1;
    }
    for (qint64 key : a) {
        outcome.pairsHalf += b.contains(key) ? 0 : 1;
        outcome.pairsUnreported += b.contains(key) && !paired.contains(key) ? 1 : 0;
    }
    for (qint64 key : b) {
        outcome.pairsHalf += a.contains(key) ? 0 : 1;
    }
    return outcome;
}

} // namespace stations
