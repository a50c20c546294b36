// Sale-shaped stations on the firm's tables: processes of this program, each a counter station
// on the demo firm's tables for a number of seconds, on the SQLite data tree or (--firebird) on
// a database of the Firebird server, through the same data layer the program uses.
//
//   vendedor  writes sales one after another: under one transaction (N_VENDAS and N_ESTOQUE) a
//             header in FATURAC, three lines in FATURAI and the month's stock-ledger row of each
//             line's item (SDESTQ "Saldo Atual" minus the quantity, edit -> post, waiting on a
//             row another station holds as the record-lock gateway does: 6 more tries 100 ms
//             apart). It keeps the sales list and the ledger list open beside its writes and
//             walks them after each sale.
//   lista     only reads: holds the sales list, the lines and the ledger open and walks them
//             (a clerk looking at lists), re-reading them now and then.
// Every fourth station is a "lista", the others are "vendedor" (--sem-listas: all "vendedor");
// the sales' items are drawn from the first 40 items of company 0001 (--itens=n: the first n), so
// that stations meet on the same ledger rows. A station's lock on the Firebird server waits for a
// row another station holds as long as a write of the SQLite tree waits (--espera-ms, 5000 as
// Sarvel.ini's ESPERA_GRAVACAO_MS by default) before the gateway's tries.
//
// Four stations selling the same eight items, the counter's worst case:
//   tolm_bench_sale_stations --firebird --processes=4 --sem-listas --itens=8 --seconds=60
// goal: no line refused for a held row (the other station's write is far shorter than the wait).
//
// Afterwards it checks the tables: every sale a station reported written is there with its
// three lines, no sale whose write failed left a row, and each ledger row went down by exactly
// the quantities of the lines stored (no lost update). Prints writes per second, the slowest
// write (begin to commit, waits on held rows included), failures by kind, and the checks.
//
// Usage: tolm_bench_sale_stations [--seconds=60] [--processes=16] [--firebird] [--itens=40]
//        [--sem-listas] [--espera-ms=5000]
// --firebird: the server and its user from TOLM_FB_SERVER, TOLM_FB_USER, TOLM_FB_PASSWORD
// (source build/firebird-server.env); without them it ends with 77 (a skipped test).
// (--station=... is how it starts its own stations.)

#include "sarvel/core/ArvoreDados.h"

#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

int Itens = 40;
int EsperaMs = 5000;
constexpr int LinhasPorVenda = 3;
const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;

QString option(const QStringList& arguments, const QString& name, const QString& fallback)
{
    const QString prefix = u"--"_s + name + u'=';
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix)) {
            return argument.mid(prefix.size());
        }
    }
    return fallback;
}

QString kindName(db::ErrorKind kind)
{
    switch (kind) {
    case db::ErrorKind::KeyViolation: return u"chave"_s;
    case db::ErrorKind::LookupError: return u"lookup"_s;
    case db::ErrorKind::RecordLocked: return u"bloqueado"_s;
    case db::ErrorKind::NotFound: return u"ausente"_s;
    case db::ErrorKind::Connection: return u"conexao"_s;
    default: return u"outro"_s;
    }
}

QString cpuName()
{
    QFile file(u"/proc/cpuinfo"_s);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(u"model name"_s)) {
                return line.section(u':', 1).trimmed();
            }
        }
    }
    return u"?"_s;
}

// Where the tables are: "fb:<database path>" on the server, else the data tree's root.
std::unique_ptr<db::Connection> abre(const QString& onde)
{
    if (onde.startsWith(u"fb:"_s)) {
        db::FbSession::Options opcoes;
        opcoes.settings.database = onde.mid(3);
        opcoes.settings.server = qEnvironmentVariable("TOLM_FB_SERVER");
        opcoes.settings.user = qEnvironmentVariable("TOLM_FB_USER", u"SYSDBA"_s);
        opcoes.settings.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
        auto sessao = std::make_unique<db::FbSession>(opcoes);
        sessao->connection().setLockWaitMs(EsperaMs);
        return sessao;
    }
    return std::make_unique<db::SqliteSession>(onde);
}

struct Ficha
{
    QString item;
    QString ano;
    QString mes;
};

QList<Ficha> fichas(db::Connection& sessao)
{
    QList<Ficha> lista;
    auto r = sessao.select(uR"(SELECT "Codigo do Item", "Ano Referencia", "Mes Referencia" FROM ":N_ESTOQUE:SDESTQ"
                               WHERE "Codigo da Empresa" = '0001' ORDER BY "Codigo do Item", "Ano Referencia" DESC,
                               "Mes Referencia" DESC)"_s);
    while (r->next() && lista.size() < Itens) {
        const Ficha f{r->value(0).toString(), r->value(1).toString(), r->value(2).toString()};
        if (lista.isEmpty() || lista.last().item != f.item) {
            lista << f;
        }
    }
    return lista;
}

// Walks up to n rows of an open data set from where it stands, starting over at the end.
qint64 anda(db::DataSet& lista, int n)
{
    qint64 lidas = 0;
    for (int i = 0; i < n; ++i) {
        if (lista.eof()) {
            lista.first();
            if (lista.eof()) {
                break;
            }
        }
        lista.field(0).asString();
        lista.next();
        ++lidas;
    }
    return lidas;
}

// Edits the current row as the record-lock gateway does: 6 more tries 100 ms apart.
void editaEsperando(db::Table& tabela)
{
    for (int tentativa = 0;; ++tentativa) {
        try {
            tabela.edit();
            return;
        } catch (const db::DbError& e) {
            if (e.kind() != db::ErrorKind::RecordLocked || tentativa >= 6) {
                throw;
            }
            QThread::msleep(100);
        }
    }
}

// One station. Prints "RESULT writes=n slowest_us=n reads=n" and "FAIL <kind> <count>" lines.
int runStation(const QString& role, int id, const QString& onde, int seconds)
{
    const std::unique_ptr<db::Connection> sessao = abre(onde);
    const QList<Ficha> lista = fichas(*sessao);
    std::map<QString, int> failures;
    QStringList exemplos;
    qint64 writes = 0;
    qint64 slowest = 0;
    qint64 reads = 0;
    const QDeadlineTimer deadline(qint64(seconds) * 1000);

    db::Table vendas(*sessao, u":N_VENDAS:FATURAC"_s);
    db::Query fichasAbertas(*sessao, uR"(SELECT "Codigo do Item", "Saldo Atual" FROM ":N_ESTOQUE:SDESTQ"
                                         WHERE "Codigo da Empresa" = '0001' ORDER BY "Codigo do Item")"_s);
    vendas.open();
    fichasAbertas.open();

    if (role == u"lista"_s) {
        db::Table linhas(*sessao, u":N_VENDAS:FATURAI"_s);
        linhas.open();
        int volta = 0;
        while (!deadline.hasExpired()) {
            try {
                reads += anda(vendas, 50) + anda(linhas, 50) + anda(fichasAbertas, 50);
                if (++volta % 20 == 0) {
                    vendas.refresh();
                    linhas.refresh();
                    fichasAbertas.close();
                    fichasAbertas.open();
                }
            } catch (const db::DbError& e) {
                ++failures[kindName(e.kind())];
                if (exemplos.size() < 3) {
                    exemplos << e.message().left(160);
                }
            }
        }
    } else {
        db::Table linhas(*sessao, u":N_VENDAS:FATURAI"_s);
        db::Table ledger(*sessao, u":N_ESTOQUE:SDESTQ"_s);
        linhas.open();
        ledger.open();
        const QString letra(QChar(u'A' + (id - 1) % 26));
        int seq = 0;
        QElapsedTimer timer;
        while (!deadline.hasExpired()) {
            ++seq;
            const QString numero = letra + u"%1"_s.arg(seq, 5, 10, QChar(u'0'));
            // Three items, in key order (stations take the rows of one sale in the same order).
            std::vector<int> escolhidos;
            while (escolhidos.size() < size_t(LinhasPorVenda)) {
                const int i = int(QRandomGenerator::global()->bounded(qsizetype(lista.size())));
                if (std::find(escolhidos.begin(), escolhidos.end(), i) == escolhidos.end()) {
                    escolhidos.push_back(i);
                }
            }
            std::sort(escolhidos.begin(), escolhidos.end());
            timer.start();
            try {
                db::TransactionGuard transacao(*sessao, {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
                vendas.append();
                vendas.fieldByName(u"Numero da OF"_s).setAsString(numero);
                vendas.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0001"_s);
                vendas.fieldByName(u"Codigo"_s).setAsString(u"0002"_s);
                vendas.fieldByName(u"Data de Emissao"_s).setAsDate(QDate::currentDate());
                vendas.post();
                double total = 0;
                for (int n = 0; n < LinhasPorVenda; ++n) {
                    const Ficha& f = lista.at(escolhidos[size_t(n)]);
                    const int quantidade = 1 + n;
                    linhas.append();
                    linhas.fieldByName(u"Numero da OF"_s).setAsString(numero);
                    linhas.fieldByName(u"Item da OF"_s).setAsInteger(n + 1);
                    linhas.fieldByName(u"Tipo do Item"_s).setAsString(u"P"_s);
                    linhas.fieldByName(u"Codigo do Item"_s).setAsString(f.item);
                    linhas.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
                    linhas.fieldByName(u"Preco Unitario"_s).setAsFloat(10.0);
                    linhas.fieldByName(u"Preco Total"_s).setAsFloat(10.0 * quantidade);
                    linhas.post();
                    total += 10.0 * quantidade;
                    if (!ledger.locate(ChaveFicha, {u"0001"_s, f.item, f.ano, f.mes})) {
                        throw db::DbError(db::ErrorKind::NotFound, u"ficha ausente "_s + f.item);
                    }
                    editaEsperando(ledger);
                    db::Field& saldo = ledger.fieldByName(u"Saldo Atual"_s);
                    saldo.setAsFloat(saldo.asFloat() - quantidade);
                    ledger.post();
                }
                transacao.commit();
                slowest = std::max(slowest, timer.nsecsElapsed() / 1000);
                ++writes;
                std::printf("OK %s\n", qPrintable(numero));
            } catch (const db::DbError& e) {
                if (vendas.isEditing()) {
                    vendas.cancel();
                }
                if (linhas.isEditing()) {
                    linhas.cancel();
                }
                if (ledger.isEditing()) {
                    ledger.cancel();
                }
                ++failures[kindName(e.kind())];
                if (exemplos.size() < 3) {
                    exemplos << e.message().left(160);
                }
            }
            try {
                reads += anda(vendas, 5) + anda(fichasAbertas, 5);
            } catch (const db::DbError& e) {
                ++failures[u"lista-"_s + kindName(e.kind())];
            }
        }
    }
    std::printf("RESULT writes=%lld slowest_us=%lld reads=%lld\n", (long long)writes, (long long)slowest,
                (long long)reads);
    for (const auto& [kind, count] : failures) {
        std::printf("FAIL %s %d\n", kind.toUtf8().constData(), count);
    }
    for (const QString& e : exemplos) {
        std::printf("EXAMPLE %s\n", qPrintable(QString(e).replace(u'\n', u' ')));
    }
    std::fflush(stdout);
    return 0;
}

struct StationResult
{
    QString role;
    int id = 0;
    QMap<QString, qint64> values;
    QMap<QString, int> failures;
    QStringList written;
    QStringList examples;
    bool finished = false;
};

StationResult parse(const QString& role, int id, const QByteArray& output)
{
    StationResult result;
    result.role = role;
    result.id = id;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u"OK "_s)) {
            result.written << line.mid(3);
        } else if (line.startsWith(u"RESULT "_s)) {
            result.finished = true;
            for (const QString& pair : line.mid(7).split(u' ', Qt::SkipEmptyParts)) {
                result.values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1).toLongLong());
            }
        } else if (line.startsWith(u"FAIL "_s)) {
            result.failures.insert(line.section(u' ', 1, 1), line.section(u' ', 2).toInt());
        } else if (line.startsWith(u"EXAMPLE "_s)) {
            result.examples << line.mid(8);
        }
    }
    return result;
}

qint64 umValor(db::Connection& sessao, const QString& sql, const db::Params& p = {})
{
    auto r = sessao.select(sql, p);
    return r->next() ? r->value(0).toLongLong() : -1;
}

int runAll(int processes, int seconds, bool firebird, bool semListas)
{
    if (firebird && qEnvironmentVariableIsEmpty("TOLM_FB_SERVER")) {
        std::fprintf(stderr, "TOLM_FB_SERVER não definido: source build/firebird-server.env\n");
        return 77;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "não foi possível criar a pasta temporária\n");
        return 1;
    }
    // The server's own user creates and opens the database file.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    QString onde;
    if (firebird) {
        db::FbConnection::Settings s;
        s.database = dir.filePath(u"VENDAS.FDB"_s);
        s.server = qEnvironmentVariable("TOLM_FB_SERVER");
        s.user = qEnvironmentVariable("TOLM_FB_USER", u"SYSDBA"_s);
        s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
        sarvel::CriaArvoreDadosServidor(s, true, true);
        onde = u"fb:"_s + s.database;
    } else {
        onde = dir.filePath(u"X"_s);
        sarvel::CriaArvoreDados(onde, true);
    }

    QMap<QString, double> saldoAntes;
    QList<Ficha> lista;
    {
        const std::unique_ptr<db::Connection> sessao = abre(onde);
        lista = fichas(*sessao);
        for (const Ficha& f : lista) {
            auto r = sessao->select(uR"(SELECT "Saldo Atual" FROM ":N_ESTOQUE:SDESTQ" WHERE "Codigo da Empresa" = '0001'
                                        AND "Codigo do Item" = :i AND "Ano Referencia" = :a AND "Mes Referencia" = :m)"_s,
                                    {{u"i"_s, f.item}, {u"a"_s, f.ano}, {u"m"_s, f.mes}});
            saldoAntes.insert(f.item, r->next() ? r->value(0).toDouble() : 0.0);
        }
    }
    if (lista.size() < LinhasPorVenda) {
        std::fprintf(stderr, "fichas de estoque insuficientes na base de demonstração\n");
        return 1;
    }

    std::printf("Sale stations on %s: %d processes x %d s on %s (%d cores)\n",
                firebird ? "the Firebird server" : "the SQLite data tree", processes, seconds, qPrintable(cpuName()),
                QThread::idealThreadCount());
    std::fflush(stdout);

    QStringList roles;
    for (int i = 0; i < processes; ++i) {
        roles << (i % 4 == 3 && !semListas ? u"lista"_s : u"vendedor"_s);
    }
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int i = 0; i < processes; ++i) {
        auto station = std::make_unique<QProcess>();
        station->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station->start(QCoreApplication::applicationFilePath(),
                       {u"--station=%1:%2"_s.arg(roles[i]).arg(i + 1), u"--onde="_s + onde,
                        u"--seconds=%1"_s.arg(seconds), u"--itens=%1"_s.arg(Itens), u"--espera-ms=%1"_s.arg(EsperaMs)});
        if (!station->waitForStarted()) {
            std::fprintf(stderr, "não foi possível iniciar a estação %d\n", i + 1);
            return 1;
        }
        stations.push_back(std::move(station));
    }
    std::vector<StationResult> results;
    for (int i = 0; i < processes; ++i) {
        stations[size_t(i)]->waitForFinished(-1);
        results.push_back(parse(roles[i], i + 1, stations[size_t(i)]->readAllStandardOutput()));
    }

    const std::unique_ptr<db::Connection> check = abre(onde);
    qint64 writes = 0;
    qint64 reads = 0;
    qint64 slowest = 0;
    QMap<QString, qint64> failures;
    QStringList examples;
    int unfinished = 0;
    qint64 lost = 0;
    qint64 halfWritten = 0;
    qint64 stored = 0;
    for (const StationResult& r : results) {
        unfinished += r.finished ? 0 : 1;
        writes += r.values.value(u"writes"_s);
        reads += r.values.value(u"reads"_s);
        slowest = std::max(slowest, r.values.value(u"slowest_us"_s));
        for (auto it = r.failures.begin(); it != r.failures.end(); ++it) {
            failures[it.key()] += it.value();
        }
        for (const QString& e : r.examples) {
            if (examples.size() < 4) {
                examples << e;
            }
        }
        if (r.role != u"vendedor"_s) {
            continue;
        }
        const QString letra(QChar(u'A' + (r.id - 1) % 26));
        const qint64 cabecalhos = umValor(*check, uR"(SELECT COUNT(*) FROM ":N_VENDAS:FATURAC" WHERE "Numero da OF" LIKE :p)"_s,
                                          {{u"p"_s, letra + u"%"_s}});
        stored += cabecalhos;
        // A header of a failed write would be a header the station never reported.
        halfWritten += std::max<qint64>(0, cabecalhos - r.written.size());
        for (const QString& numero : r.written) {
            const qint64 c = umValor(*check, uR"(SELECT COUNT(*) FROM ":N_VENDAS:FATURAC" WHERE "Numero da OF" = :n)"_s,
                                     {{u"n"_s, numero}});
            const qint64 l = umValor(*check, uR"(SELECT COUNT(*) FROM ":N_VENDAS:FATURAI" WHERE "Numero da OF" = :n)"_s,
                                     {{u"n"_s, numero}});
            if (c != 1 && lost < 3) {
                std::printf("  sale %s reported written: %lld headers\n", qPrintable(numero), (long long)c);
            }
            lost += c == 1 ? 0 : 1;
            halfWritten += (c == 1 && l != LinhasPorVenda) ? 1 : 0;
        }
    }
    // Lines without their header (a failed write that left part of itself).
    const qint64 orfas = umValor(*check, uR"(SELECT COUNT(*) FROM ":N_VENDAS:FATURAI" I WHERE NOT EXISTS
                                             (SELECT 1 FROM ":N_VENDAS:FATURAC" C WHERE C."Numero da OF" = I."Numero da OF"))"_s);
    // Each ledger row went down by the quantities of the lines stored for its item.
    qint64 lostUpdates = 0;
    for (const Ficha& f : lista) {
        auto r = check->select(uR"(SELECT "Saldo Atual" FROM ":N_ESTOQUE:SDESTQ" WHERE "Codigo da Empresa" = '0001'
                                   AND "Codigo do Item" = :i AND "Ano Referencia" = :a AND "Mes Referencia" = :m)"_s,
                               {{u"i"_s, f.item}, {u"a"_s, f.ano}, {u"m"_s, f.mes}});
        const double depois = r->next() ? r->value(0).toDouble() : 0.0;
        auto q = check->select(uR"(SELECT SUM("Quantidade") FROM ":N_VENDAS:FATURAI" WHERE "Codigo do Item" = :i
                                   AND "Numero da OF" NOT LIKE '0%')"_s,
                               {{u"i"_s, f.item}});
        const double vendido = q->next() ? q->value(0).toDouble() : 0.0;
        if (qAbs(saldoAntes.value(f.item) - vendido - depois) > 1e-6) {
            ++lostUpdates;
            std::printf("  ledger %s: before %.3f, sold %.3f, after %.3f\n", qPrintable(f.item),
                        saldoAntes.value(f.item), vendido, depois);
        }
    }

    std::printf("sales written %lld (%.1f per second, all stations), slowest write %.1f ms, list rows read %lld\n",
                (long long)writes, double(writes) / seconds, slowest / 1000.0, (long long)reads);
    QStringList kinds;
    bool onlyLocked = true;
    for (auto it = failures.begin(); it != failures.end(); ++it) {
        kinds << u"%1=%2"_s.arg(it.key()).arg(it.value());
        onlyLocked = onlyLocked && it.key() == u"bloqueado"_s;
    }
    std::printf("failures: %s\n", kinds.isEmpty() ? "none" : qPrintable(kinds.join(u' ')));
    for (const QString& e : examples) {
        std::printf("  e.g. %s\n", qPrintable(e));
    }
    std::printf("headers stored %lld; lost sales %lld; half-written sales %lld; lines without header %lld; "
                "ledger rows with a lost update %lld; unfinished stations %d\n",
                (long long)stored, (long long)lost, (long long)halfWritten, (long long)orfas, (long long)lostUpdates,
                unfinished);
    const bool whole = lost == 0 && halfWritten == 0 && orfas == 0 && lostUpdates == 0 && unfinished == 0 && onlyLocked;
    std::printf("goal (nothing lost or half-written, failures only of held rows): %s\n", whole ? "met" : "NOT met");
    if (semListas) {
        // Every station sells: a line refused for a held row is a clerk told to try again.
        const qint64 recusadas = failures.value(u"bloqueado"_s);
        std::printf("sales refused for a held row: %lld of %lld (%.2f %%); goal (none while the other write is "
                    "shorter than the wait of %d ms): %s\n",
                    (long long)recusadas, (long long)(writes + recusadas),
                    writes + recusadas > 0 ? 100.0 * double(recusadas) / double(writes + recusadas) : 0.0, EsperaMs,
                    recusadas == 0 ? "met" : "NOT met");
        return whole && recusadas == 0 ? 0 : 1;
    }
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int seconds = option(arguments, u"seconds"_s, u"60"_s).toInt();
    const QString station = option(arguments, u"station"_s, QString());
    Itens = std::max(3, option(arguments, u"itens"_s, u"40"_s).toInt());
    EsperaMs = std::max(0, option(arguments, u"espera-ms"_s, u"5000"_s).toInt());
    try {
        if (!station.isEmpty()) {
            return runStation(station.section(u':', 0, 0), station.section(u':', 1).toInt(),
                              option(arguments, u"onde"_s, QString()), seconds);
        }
        for (const QString& a : arguments.mid(1)) {
            if (!a.startsWith(u"--seconds="_s) && !a.startsWith(u"--processes="_s) && a != u"--firebird"_s
                && !a.startsWith(u"--itens="_s) && !a.startsWith(u"--espera-ms="_s) && a != u"--sem-listas"_s) {
                std::fprintf(stderr, "uso: %s [--seconds=60] [--processes=16] [--firebird] [--itens=40] [--sem-listas] "
                                     "[--espera-ms=5000]\n", argv[0]);
                return 2;
            }
        }
        return runAll(std::max(1, option(arguments, u"processes"_s, u"16"_s).toInt()), seconds,
                      arguments.contains(u"--firebird"_s), arguments.contains(u"--sem-listas"_s));
    } catch (const db::DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
