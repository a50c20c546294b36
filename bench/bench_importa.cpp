// Data package import benchmark: a package of 100,000 rows over five tables (items, price-table
// lines, customers, cities, titles) written as the head office writes them, imported by
// TImportador (reading the files, checking every value, the customer merge, one prepared INSERT per
// table, one transaction), against the raw floor: the same rows, already typed, inserted through
// the Firebird client (Qt's QIBASE driver) with one prepared INSERT per table and positional
// binding, in one transaction. The extraction by arj is timed apart. Median of the runs (3, or
// the first argument). The database lives in a temporary folder (the second argument names
// another, to keep it off tmpfs).

#include "FalhaBench.h"
#include "platform/archive/Extrator.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/text/Encoding.h"
#include "quintor/exchange/uImportaTabelas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace quintor;

namespace {

// nome is both the table name and the base name of its .txt file. linha(i) builds the i-th line of
// that file.
struct Tabela
{
    QString nome;
    int linhas;
    std::function<QString(int)> linha;
};

// This zero-pads to two digits, so 7 gives "07".
QString d2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::vector<Tabela> tabelas()
{
    // The row counts add up to 100,000: 40,000 + 40,000 + 10,000 + 5,571 + 4,429.
    return {
        {QStringLiteral("EST_ITENS"), 40000, [](int i) {
             return QStringLiteral("%1;ITEM DE DEMONSTRAÇÃO %1;COMPLEMENTO;UN;P;MARCA;A1;789%1;F%1;FAMILIA;;GRUPO;REF%1;N;T;00000005.00;T;;00000018.00;N;;000;00000002.50;U;0001;G001;100;M01")
                 .arg(i, 7, 10, QLatin1Char('0'));
         }},
        {QStringLiteral("VEN_TBPRITE"), 40000, [](int i) {
             // The table code cycles T01 to T04 through i % 4 + 1. The item number is i / 4, so
             // four consecutive rows share one item. The price is 1000 + i % 9000, padded to
             // eleven digits.
             return QStringLiteral("T%1;%2;%3;P").arg(i % 4 + 1, 2, 10, QLatin1Char('0')).arg(i / 4, 7, 10, QLatin1Char('0')).arg(1000 + i % 9000, 11, 10, QLatin1Char('0'));
         }},
        {QStringLiteral("CAD_DESTINAT"), 10000, [](int i) {
             // The day of the last field is 1 + i % 28, which gives a valid day in any month.
             return QStringLiteral("%1;C;FANTASIA %1;RAZÃO SOCIAL DO CLIENTE %1;RUA DAS FLORES, %1;CENTRO;01000-000;SÃO PAULO;SP;%2;ISENTO;(11) 5555-0000;;;CONTATO;;0001;REPRES;0001;0001;BOM;01;EVENTUAL;JURIDICA;N;10;;cliente%1@exemplo.com.br;;%3/01/2024")
                 .arg(i, 4, 10, QLatin1Char('0'))
                 .arg(QStringLiteral("%1.%2.%3/0001-%4").arg(10 + i % 89).arg(100 + i % 899).arg(100 + i % 900).arg(d2(i % 100)))
                 .arg(d2(1 + i % 28));
         }},
        {QStringLiteral("CAD_CIDADES"), 5571, [](int i) { return QStringLiteral("CIDADE %1;MG;BRASIL;%1;31;1058").arg(i); }},
        {QStringLiteral("REC_DUPLIC"), 4429, [](int i) {
             // d2(1 + i % 28) feeds both dates, so each title is issued and due on the same day of
             // consecutive months.
             return QStringLiteral("DUP;%1;%2/02/2024;%2/03/2024;%3;NP;PARCELA;%4").arg(i, 12, 10, QLatin1Char('0')).arg(d2(1 + i % 28))
                 .arg(5000 + i, 11, 10, QLatin1Char('0')).arg(i % 10000, 4, 10, QLatin1Char('0'));
         }},
    };
}

// The upper-middle element is taken: index 1 of 3 runs. An empty vector gives 0.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Every table is emptied, so each import and each raw load starts from empty tables.
void limpa(db::Connection& c, const std::vector<Tabela>& ts)
{
    for (const Tabela& t : ts) {
        c.execute(QStringLiteral("DELETE FROM ") + t.nome);
    }
}

} // namespace

static int corpo(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A zero or non-numeric first argument makes atoi return 0, which std::max turns into a single
    // run.
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // With no second argument the template is empty, so QTemporaryDir uses the system temporary
    // folder.
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bench-importa-XXXXXX") : QString());
    if (!tmp.isValid()) {
        std::fprintf(stderr, "Não foi possível criar a pasta de trabalho em %s: %s\n",
                     argc > 2 ? argv[2] : "TMPDIR", tmp.errorString().toLocal8Bit().constData());
        return 1;
    }
    const QString base = tmp.filePath(QStringLiteral("BENCH.FDB"));
    db::FbConnection::CreateOptions opcoes;
    opcoes.database = base;
    opcoes.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD 'quillbent'"), QStringLiteral("PAGE_SIZE 8192"),
                    QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    db::FbConnection::createDatabase(opcoes);
    db::FbConnection::Settings s;
    s.database = base;
    db::FbConnection conexao(s);
    // The schema script builds the tables on the new database before any file is read against
    // them.
    db::FbScript::fromFile(QStringLiteral(TOLM_SOURCE_DIR "/resources/quintor/Dados/DBTOLM.sql")).run(conexao);

    // The package's files and the package.
    const std::vector<Tabela> ts = tabelas();
    const QString origem = tmp.filePath(QStringLiteral("origem"));
    QDir().mkpath(origem);
    int total = 0;
    // Each table gets its own file, named after the table and written in Windows-1252 with CRLF
    // line ends.
    for (const Tabela& t : ts) {
        QFile f(origem + QLatin1Char('/') + t.nome + QStringLiteral(".txt"));
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < t.linhas; ++i) {
            f.write(text::toWindows1252(t.linha(i)) + "\r\n");
        }
        total += t.linhas;
    }
    const QString pacote = tmp.filePath(QStringLiteral("PCTSN0001.arj"));
    {
        QProcess p;
        // arj runs inside origem with the bare file names, so the package holds no folder paths.
        // waitForFinished(-1) waits with no time limit.
        p.setWorkingDirectory(origem);
        p.start(QStringLiteral("/usr/bin/arj"), QStringList{QStringLiteral("a"), QStringLiteral("-y"), pacote} + QDir(origem).entryList(QDir::Files));
        p.waitForFinished(-1);
    }

    // The raw floor's rows: typed once, as the importer reads them.
    std::vector<std::pair<QString, std::vector<QVariantList>>> crus;
    std::vector<QString> insercoes;
    for (const Tabela& t : ts) {
        // The first column is dropped. The INSERT's column list, its placeholders and the typed
        // values all cover the remaining columns in the same order.
        const QList<db::ColumnInfo> colunas = conexao.tableColumns(t.nome).mid(1);
        QStringList nomes;
        QStringList marcas;
        for (const db::ColumnInfo& c : colunas) {
            nomes << c.name;
            marcas << QStringLiteral("?");
        }
        // With three columns a, b and c this gives "INSERT INTO T (a,b,c) VALUES (?,?,?)".
        insercoes.push_back(QStringLiteral("INSERT INTO ") + t.nome + QStringLiteral(" (") + nomes.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                            + marcas.join(QLatin1Char(',')) + QLatin1Char(')'));
        std::vector<QVariantList> linhas;
        for (const QString& l : LeLinhasArquivo(origem + QLatin1Char('/') + t.nome + QStringLiteral(".txt"))) {
            const QStringList campos = l.split(QLatin1Char(';'));
            QVariantList v;
            // Columns past the line's last field stay as a null QVariant, and fields past the last
            // column are ignored. A field that LeValorCampo rejects stops the benchmark with its
            // reason.
            for (int c = 0; c < colunas.size(); ++c) {
                QVariant x;
                QString motivo;
                if (c < campos.size() && !LeValorCampo(colunas[c], campos[c], x, motivo)) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(t.nome), qPrintable(motivo));
                    return 1;
                }
                v.append(x);
            }
            linhas.push_back(v);
        }
        crus.emplace_back(t.nome, std::move(linhas));
    }

    // This is a second, separately named connection to the same database file. It is opened each
    // round only after the importer's run.
    QSqlDatabase cru = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("bench-importa-cru"));
    cru.setDatabaseName(base);
    cru.setUserName(QStringLiteral("SYSDBA"));
    cru.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=WIN1252"));

    std::vector<double> extracao;
    std::vector<double> nosso;
    std::vector<double> bruto;
    for (int r = 0; r < rodadas; ++r) {
        // A new private folder each round means every extraction writes into an empty directory.
        QTemporaryDir privada;
        QElapsedTimer t;
        t.start();
        archive::extraiPacote(QStringLiteral("/usr/bin/arj"), pacote, privada.path());
        extracao.push_back(double(t.nsecsElapsed()) / 1e6);

        limpa(conexao, ts);
        // A table is marked for import only when its file came out of the package.
        QList<ArquivoImportacao> lista = ListaArquivosVazia();
        for (ArquivoImportacao& a : lista) {
            const QString arq = privada.filePath(a.TABELA + QStringLiteral(".txt"));
            if (QFile::exists(arq)) {
                a.IMPORTAR = a.ENCONTRADO = true;
                a.ARQUIVO = arq;
            }
        }
        // t is restarted after the importer is built and the tables are cleared. Only importa
        // itself falls inside the importer's time.
        TImportador imp(conexao, []() { return QString(); });
        t.restart();
        const ResultadoImportacao res = imp.importa(lista, nullptr, {});
        nosso.push_back(double(t.nsecsElapsed()) / 1e6);
        // Any end other than Concluida stops the benchmark, so no times are printed from a partial
        // import.
        if (res.fim != ResultadoImportacao::Fim::Concluida) {
            std::fprintf(stderr, "importação falhou: %s\n", qPrintable(res.erro));
            return 1;
        }

        limpa(conexao, ts);
        if (!cru.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(cru.lastError().text()));
            return 1;
        }
        // The raw time runs from opening the transaction to the commit, and it includes each
        // table's prepare. Binding index c follows the same column order used to build insercoes.
        t.restart();
        cru.transaction();
        for (size_t i = 0; i < crus.size(); ++i) {
            QSqlQuery q(cru);
            q.prepare(insercoes[i]);
            for (const QVariantList& linha : crus[i].second) {
                for (int c = 0; c < linha.size(); ++c) {
                    q.bindValue(c, linha[c]);
                }
                if (!q.exec()) {
                    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                    return 1;
                }
            }
        }
        cru.commit();
        bruto.push_back(double(t.nsecsElapsed()) / 1e6);
        // The connection is closed at the end of each round and reopened at the next round's open.
        cru.close();
    }
    const double e = mediana(extracao);
    const double n = mediana(nosso);
    const double b = mediana(bruto);
    std::printf("máquina: %s, %d núcleos; %d linhas em %zu tabelas; %d rodadas (mediana)\n",
                qPrintable(QSysInfo::prettyProductName()), QThread::idealThreadCount(), total, ts.size(), rodadas);
    std::printf("extração (arj)              %10.1f ms\n", e);
    std::printf("importação (TImportador)    %10.1f ms\n", n);
    std::printf("carga crua (QIBASE, prep.)  %10.1f ms\n", b);
    // Above 1 the importer is slower than the floor; for example, 900 ms against 300 ms prints
    // 3.00x.
    std::printf("razão importação/crua       %10.2fx\n", n / b);
    return 0;
}

TOLM_BENCH_MAIN(corpo)
