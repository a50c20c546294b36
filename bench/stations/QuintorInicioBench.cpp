// Quintor stations starting at once on an older database of the Firebird server: each round lays
// out a database of the old schema, starts several station processes on it together (each with
// its own program folder and copies of the upgrade scripts), waits for all of them, then checks
// that `gfix -v -full` finds nothing and that the database's metadata (tables, columns with their
// types and places, generators with their ids, indexes, triggers) is exactly what one station
// starting alone leaves; then the same stations start again and nothing changes.
//
// Usage: tolm_bench_quintor_inicio [--rounds=20] [--stations=4]
// The server and its user come from TOLM_FB_SERVER, TOLM_FB_USER and TOLM_FB_PASSWORD; without a
// server it ends with status 77 (skipped). Status 1 when a round fails.

#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/Aguarde.h"
#include "quintor/core/U_CPM001.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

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

QString fontes()
{
    return QStringLiteral(TOLM_SOURCE_DIR "/resources/quintor/Dados/");
}

db::FbConnection::Settings ajustes(const QString& base)
{
    db::FbConnection::Settings s;
    s.database = base;
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.user = qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA"));
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    return s;
}

// The pauses of the station: the turn's waits are real (the other stations must get on), the
// fixed 4000 ms after a script is not slept.
class RelogioDaEstacao : public os::Clock::Source
{
public:
    RelogioDaEstacao() { m_anterior = os::Clock::install(this); }
    ~RelogioDaEstacao() override { os::Clock::install(m_anterior); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void wait(int ms, bool processEvents) override
    {
        if (ms >= 4000) {
            return;
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (processEvents) {
                QCoreApplication::processEvents();
            }
            QThread::msleep(10);
        }
    }

private:
    os::Clock::Source* m_anterior = nullptr;
};

class SemJanela : public quintor::Aguarde
{
public:
    void setMensagem(const QString&) override {}
    void setMaximo(int) override {}
    void setPosicao(int) override {}
    QStringList LogErro() const override { return {}; }
    void setLogErro(const QStringList&) override {}
    void mostra() override {}
};

// One station: starts Quintor's data module from its program folder and prints what it met.
int estacao(const QString& programa)
{
    os::setProgramFolder(programa);
    RelogioDaEstacao relogio;
    ui::ModalScript nenhuma;
    ui::ScriptScope escopo(nenhuma);
    quintor::TDM_Cupom dm([] { return std::make_unique<SemJanela>(); });
    const bool conectado = dm.conectado();
    std::printf("CONECTADO=%d\n", conectado ? 1 : 0);
    for (const auto& r : ui::ModalRunner::records()) {
        std::printf("CAIXA=%s\n", r.text.simplified().toUtf8().constData());
    }
    std::fflush(stdout);
    return conectado && ui::ModalRunner::records().isEmpty() ? 0 : 1;
}

void criaBaseAntiga(const QString& base)
{
    db::FbConnection::CreateOptions opcoes;
    opcoes.database = base;
    opcoes.server = qEnvironmentVariable("TOLM_FB_SERVER");
    opcoes.lines = {QStringLiteral("USER '%1'").arg(qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA"))),
                    QStringLiteral("PASSWORD '%1'").arg(qEnvironmentVariable("TOLM_FB_PASSWORD")),
                    QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    db::FbConnection::createDatabase(opcoes);
    db::FbConnection conexao(ajustes(base));
    db::FbScript::fromFile(fontes() + QStringLiteral("DBTOLM-antigo.sql")).run(conexao);
}

// A station's program folder: Quintor.ini on the server's database, its own copies of the scripts.
QString pastaDaEstacao(const QString& raiz, const QString& nome, const QString& base)
{
    const QString pasta = raiz + QLatin1Char('/') + nome;
    QDir().mkpath(pasta + QStringLiteral("/Dados"));
    for (const char* script : {"DBTOLM.sql", "VEN_PEDLOTE.sql", "VEN_REG.sql"}) {
        QFile::copy(fontes() + QString::fromLatin1(script), pasta + QStringLiteral("/Dados/") + QString::fromLatin1(script));
    }
    QFile ini(pasta + QStringLiteral("/Quintor.ini"));
    if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ini.write(QStringLiteral("[DADOS]\nDatabase=%1\nUsername=%2\nPassword=\nServer=%3\nExtrator=/bin/sh\n")
                      .arg(base, qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA")), qEnvironmentVariable("TOLM_FB_SERVER"))
                      .toUtf8());
    }
    return pasta;
}

// Starts one process per program folder at once and waits for all; false (and their output) when
// one of them did not start cleanly.
bool partem(const QStringList& pastas, QString& saida)
{
    std::vector<std::unique_ptr<QProcess>> processos;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ISC_PASSWORD"), qEnvironmentVariable("TOLM_FB_PASSWORD"));
    ambiente.insert(QStringLiteral("ISC_USER"), qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA")));
    for (const QString& pasta : pastas) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ambiente);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--estacao=") + pasta});
        processos.push_back(std::move(p));
    }
    bool ok = true;
    for (auto& p : processos) {
        p->waitForFinished(10 * 60 * 1000);
        const QString texto = QString::fromUtf8(p->readAll());
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            ok = false;
            saida += texto;
        }
    }
    return ok;
}

// What a start may change in the database, one line per object.
QStringList metadados(const QString& base)
{
    db::FbConnection c(ajustes(base));
    QStringList linhas;
    auto le = [&](const QString& prefixo, const QString& sql) {
        auto rs = c.select(sql);
        while (rs->next()) {
            QStringList campos;
            for (int i = 0; i < rs->columns().size(); ++i) {
                campos << rs->value(i).toString().trimmed();
            }
            linhas << prefixo + campos.join(QLatin1Char(' '));
        }
    };
    le(QStringLiteral("tabela "), QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    le(QStringLiteral("coluna "),
       QStringLiteral("SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                      "F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                      "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                      "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 3, 2"));
    le(QStringLiteral("gerador "), QStringLiteral("SELECT RDB$GENERATOR_NAME, RDB$GENERATOR_ID FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    le(QStringLiteral("indice "), QStringLiteral("SELECT RDB$INDEX_NAME, RDB$RELATION_NAME FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    le(QStringLiteral("gatilho "), QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    le(QStringLiteral("linhas CAD_SYSTABLE "), QStringLiteral("SELECT COUNT(*) FROM CAD_SYSTABLE"));
    return linhas;
}

// gfix -v -full: the text it printed (empty when it found nothing) or why it could not run.
QString valida(const QString& base)
{
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                        qEnvironmentVariable("TOLM_FB_USER", QStringLiteral("SYSDBA")), QStringLiteral("-password"),
                                        qEnvironmentVariable("TOLM_FB_PASSWORD"), qEnvironmentVariable("TOLM_FB_SERVER") + QLatin1Char(':') + base});
    if (!gfix.waitForFinished(10 * 60 * 1000)) {
        return QStringLiteral("gfix não terminou");
    }
    const QString texto = QString::fromUtf8(gfix.readAll()).trimmed();
    if (gfix.exitCode() != 0 && texto.isEmpty()) {
        return QStringLiteral("gfix terminou com %1").arg(gfix.exitCode());
    }
    return texto;
}

// The first lines where two listings differ.
QString diferenca(const QStringList& esperado, const QStringList& visto)
{
    QString texto;
    int mostradas = 0;
    for (const QString& l : esperado) {
        if (!visto.contains(l) && mostradas++ < 10) {
            texto += QStringLiteral("  falta: ") + l + QLatin1Char('\n');
        }
    }
    for (const QString& l : visto) {
        if (!esperado.contains(l) && mostradas++ < 20) {
            texto += QStringLiteral("  a mais: ") + l + QLatin1Char('\n');
        }
    }
    return texto;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    const QString programa = option(argumentos, QStringLiteral("estacao"), QString());
    if (!programa.isEmpty()) {
        return estacao(programa);
    }
    if (qEnvironmentVariable("TOLM_FB_SERVER").isEmpty()) {
        std::fprintf(stderr, "TOLM_FB_SERVER not set: no Firebird server for this run\n");
        return 77;
    }
    const int rodadas = option(argumentos, QStringLiteral("rounds"), QStringLiteral("20")).toInt();
    const int estacoes = option(argumentos, QStringLiteral("stations"), QStringLiteral("4")).toInt();

    // A folder the server's user reaches.
    QTemporaryDir temporaria(QStringLiteral("/tmp/tolm-quintor-inicio-XXXXXX"));
    const QString raiz = temporaria.path();
    QFile::setPermissions(raiz, QFileDevice::Permissions(0x7777));

    // One station alone: what every round must leave.
    QStringList referencia;
    {
        const QString base = raiz + QStringLiteral("/REFERENCIA.FDB");
        criaBaseAntiga(base);
        QString saida;
        if (!partem({pastaDaEstacao(raiz, QStringLiteral("ref"), base)}, saida)) {
            std::printf("a estação sozinha falhou:\n%s\n", qPrintable(saida));
            return 1;
        }
        referencia = metadados(base);
        const QString gfix = valida(base);
        if (!gfix.isEmpty()) {
            std::printf("gfix na base de referência:\n%s\n", qPrintable(gfix));
            return 1;
        }
    }

    int falhas = 0;
    for (int r = 1; r <= rodadas; ++r) {
        QElapsedTimer tempo;
        tempo.start();
        const QString base = raiz + QStringLiteral("/RODADA%1.FDB").arg(r);
        criaBaseAntiga(base);
        QStringList pastas;
        for (int e = 1; e <= estacoes; ++e) {
            pastas << pastaDaEstacao(raiz, QStringLiteral("r%1e%2").arg(r).arg(e), base);
        }
        QString problemas;
        for (const char* vez : {"juntas", "de novo"}) {
            QString saida;
            if (!partem(pastas, saida)) {
                problemas += QStringLiteral("estações (%1) que não partiram limpas:\n").arg(QString::fromLatin1(vez)) + saida;
            }
            const QString gfix = valida(base);
            if (!gfix.isEmpty()) {
                problemas += QStringLiteral("gfix -v -full (%1):\n").arg(QString::fromLatin1(vez)) + gfix + QLatin1Char('\n');
            }
            const QStringList vistos = metadados(base);
            if (vistos != referencia) {
                problemas += QStringLiteral("metadados diferentes dos de uma partida só (%1):\n").arg(QString::fromLatin1(vez))
                    + diferenca(referencia, vistos);
            }
        }
        if (problemas.isEmpty()) {
            std::printf("rodada %d: %d estações, ok (%.1f s)\n", r, estacoes, tempo.elapsed() / 1000.0);
        } else {
            ++falhas;
            std::printf("rodada %d: FALHOU\n%s\n", r, qPrintable(problemas));
        }
        std::fflush(stdout);
        // The round's database goes (its files belong to the server's user).
        try {
            db::FbConnection(ajustes(base)).dropDatabase();
        } catch (const std::exception&) {
        }
    }
    std::printf("%d de %d rodadas falharam\n", falhas, rodadas);
    return falhas == 0 ? 0 : 1;
}
