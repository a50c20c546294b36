// Timings of the counter sale's rules on a big data tree: one stock ledger movement, the creation
// of a missing month row and one price lookup per source, against the floor of one bare UPDATE
// and commit of a stock row in the same file.
//
// Usage: tolm_bench_regras <folder> [--rodadas N] [--somente-tela] [--sincroniza COMPLETA|NORMAL|DESLIGADA]
// The tree is laid out in <folder> on the first run (a few minutes) and reused afterwards: 200
// thousand items with bar codes, two price tables over every item, client and seller prices,
// financial rates, 2 million SDESTQ rows (200 thousand items × 2 companies × 5 months) with their
// ESTQPRM rows. The timed work leaves the tree as it found it. The bar-code line of the sale
// screen is timed over 200 random readings, with and without the merging of equal lines. The
// session's disk sync is the program's default (Sarvel.ini [BANCO] SINCRONIZA_DISCO "COMPLETA"),
// or the level given with --sincroniza (through a settings file of the run's own). Each line
// is also given with its process CPU time (steadier than the wall clock on a loaded machine)
// and, when a library that counts the engine's statements is preloaded (LD_PRELOAD, exporting
// `unsigned long tolm_conta_exec()`), with the statements it ran.
#include "FalhaBench.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/sale/PegaPreco.h"
#include "sarvel/sale/RegrasCupom.h"
#include "sarvel/sale/TFCupom.h"
#include "platform/ui/ModalRunner.h"

#include "platform/db/MemTable.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/os/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using namespace sarvel;

namespace {

constexpr int Itens = 200000;
constexpr int Clientes = 2000;
constexpr int Vendedores = 50;
const QStringList Empresas = {u"0001"_s, u"0002"_s};
const QStringList Meses = {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s};

QString codigoItem(int n)
{
    return u"%1"_s.arg(n, 10, 10, QChar(u'0'));
}

QString codigoCliente(int n)
{
    return u"C%1"_s.arg(n, 3, 10, QChar(u'0'));
}

QString codigoVendedor(int n)
{
    return u"V%1"_s.arg(n, 3, 10, QChar(u'0'));
}

void linha(const char* texto)
{
    std::fputs(texto, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Runs one statement per row inside one transaction per alias file.
void emLote(db::SqliteSession& sessao, const QString& sql, int linhas, const std::function<db::Params(int)>& valores)
{
    sessao.beginTransaction();
    for (int i = 0; i < linhas; ++i) {
        sessao.execute(sql, valores(i));
    }
    sessao.commit();
}

void criaArvoreGrande(const QString& raiz)
{
    QDir().mkpath(raiz);
    CriaArvoreDados(raiz, true);
    db::SqliteSession sessao(raiz);
    linha("  itens...");
    emLote(sessao,
           u"INSERT OR IGNORE INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Inativo\", "
           u"\"Tipo do Item\", \"Descricao do Item\", \"Codigo da Grade\") VALUES (:c, :b, 'N', 'P', :d, '')"_s,
           Itens, [](int i) {
               return db::Params{{u"c"_s, codigoItem(i + 1)},
                                 {u"b"_s, u"789%1"_s.arg(i + 1, 10, 10, QChar(u'0'))},
                                 {u"d"_s, u"ITEM DE TESTE %1"_s.arg(i + 1)}};
           });
    linha("  tabelas de preco...");
    for (const QString& tabela : {u"00001"_s, u"00002"_s}) {
        emLote(sessao,
               u"INSERT OR REPLACE INTO N_VENDAS.TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", "
               u"\"Preco Unitario\", \"Em Promocao\") VALUES (:t, :c, :p, :e)"_s,
               Itens, [&tabela](int i) {
                   return db::Params{{u"t"_s, tabela}, {u"c"_s, codigoItem(i + 1)}, {u"p"_s, 1.0 + (i % 9973) / 100.0},
                                     {u"e"_s, i % 50 == 0 ? u"S"_s : u"N"_s}};
               });
    }
    emLote(sessao,
           u"INSERT OR REPLACE INTO N_VENDAS.TBPRCIT (\"Codigo da Tabela\", \"Codigo\", \"Codigo do Item\", "
           u"\"Preco Unitario\", \"Em Promocao\") VALUES ('00001', :cli, :c, :p, 'N')"_s,
           4000, [](int i) {
               // Every other row is the benchmark's client C001.
               return db::Params{{u"cli"_s, codigoCliente(i % 2 == 0 ? 1 : i % Clientes + 1)},
                                 {u"c"_s, codigoItem((i * 37) % Itens + 1)}, {u"p"_s, 2.5}};
           });
    emLote(sessao,
           u"INSERT OR REPLACE INTO N_VENDAS.TBPRRIT (\"Codigo da Tabela\", \"Codigo do Representante\", "
           u"\"Codigo do Item\", \"Preco Unitario\", \"Em Promocao\") VALUES ('00001', :r, :c, :p, 'N')"_s,
           3000, [](int i) {
               // Every other row is the benchmark's seller V001.
               return db::Params{{u"r"_s, codigoVendedor(i % 2 == 0 ? 1 : i % Vendedores + 1)},
                                 {u"c"_s, codigoItem((i * 53) % Itens + 1)}, {u"p"_s, 3.5}};
           });
    emLote(sessao,
           u"INSERT OR REPLACE INTO N_VENDAS.TBPRCPG (\"Codigo da Tabela\", \"Condicao de Pagamento\", "
           u"\"Taxa Financeira\") VALUES (:t, :c, :x)"_s,
           40, [](int i) {
               return db::Params{{u"t"_s, i < 20 ? u"00001"_s : u"00002"_s},
                                 {u"c"_s, u"%1"_s.arg(i % 20 + 50)}, {u"x"_s, 1.5 + i % 5}};
           });
    emLote(sessao,
           u"INSERT OR REPLACE INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Taxa_Desconto Permitido\") VALUES (:c, :d)"_s,
           Clientes, [](int i) { return db::Params{{u"c"_s, codigoCliente(i + 1)}, {u"d"_s, 2.0 + i % 8}}; });
    for (const QString& empresa : Empresas) {
        linha("  ESTQPRM e SDESTQ...");
        emLote(sessao,
               u"INSERT OR IGNORE INTO N_ESTOQUE.ESTQPRM (\"Codigo da Empresa\", \"Codigo do Item\") VALUES (:e, :c)"_s,
               Itens, [&empresa](int i) { return db::Params{{u"e"_s, empresa}, {u"c"_s, codigoItem(i + 1)}}; });
        for (const QString& mes : Meses) {
            emLote(sessao,
                   u"INSERT OR IGNORE INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", "
                   u"\"Ano Referencia\", \"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", "
                   u"\"Ultimo Custo Atual\") VALUES (:e, :c, '2021', :m, 1000, 5000, 5)"_s,
                   Itens, [&](int i) {
                       return db::Params{{u"e"_s, empresa}, {u"c"_s, codigoItem(i + 1)}, {u"m"_s, mes}};
                   });
        }
    }
    QFile marca(raiz + u"/BENCH_PRONTA"_s);
    marca.open(QIODevice::WriteOnly);
}

struct Medida
{
    const char* nome;
    std::vector<double> ms;
    bool contagem = false;   // a count, not a time
};

double quantil(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

template <class F> double cronometra(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// CPU time of the process in ms (less sensitive than the wall clock to the machine's load).
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Statements run so far, when a counting layer over the engine's library is preloaded
// (LD_PRELOAD of a library exporting tolm_conta_exec); -1 otherwise.
long comandosExecutados()
{
    using Contador = unsigned long (*)();
    static const auto contador = reinterpret_cast<Contador>(dlsym(RTLD_DEFAULT, "tolm_conta_exec"));
    return contador != nullptr ? long(contador()) : -1;
}

QString processador()
{
    QFile f(u"/proc/cpuinfo"_s);
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& l : f.readAll().split('\n')) {
            if (l.startsWith("model name")) {
                return QString::fromUtf8(l.mid(l.indexOf(':') + 1)).trimmed();
            }
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

} // namespace

static int corpo(int argc, char** argv)
{
    // The sale screen is measured offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: tolm_bench_regras <pasta> [--rodadas N] [--somente-tela] [--sincroniza COMPLETA|NORMAL|DESLIGADA]\n");
        return 2;
    }
    const QString raiz = QDir(args.at(1)).absolutePath();
    int rodadas = 2000;
    const qsizetype r = args.indexOf(u"--rodadas"_s);
    if (r > 0 && r + 1 < args.size()) {
        rodadas = args.at(r + 1).toInt();
    }
    // --somente-tela: only the sale screen's readings.
    const bool somenteTela = args.contains(u"--somente-tela"_s);
    // --sincroniza: the session's disk sync, as a station's settings file gives it.
    QTemporaryDir pastaPrograma;
    QString sincroniza = u"COMPLETA"_s;
    const qsizetype sinc = args.indexOf(u"--sincroniza"_s);
    if (sinc > 0 && sinc + 1 < args.size()) {
        sincroniza = args.at(sinc + 1).toUpper();
        os::setProgramFolder(pastaPrograma.path());
        os::IniFile(pastaPrograma.filePath(u"Sarvel.ini"_s)).writeString(u"BANCO", u"SINCRONIZA_DISCO", sincroniza);
    }
    if (!QFile::exists(raiz + u"/BENCH_PRONTA"_s)) {
        linha("Criando a arvore grande (uma vez)...");
        QElapsedTimer t;
        t.start();
        criaArvoreGrande(raiz);
        std::printf("  pronta em %.0f s\n", double(t.elapsed()) / 1000.0);
    }

    os::TestClock relogio{QDateTime(QDate(2021, 3, 15), QTime(10, 0))};
    TDM_Cupom dm;
    dm.ConectaSessao(raiz);
    Param = TParametrosBalcao();
    Param.Codigo_Empresa = u"0001"_s;
    Sys = TSys();

    // The sale header the rules read, kept in the tree (removed at the end).
    db::Connection& sessao = dm.sessao();
    sessao.execute(u"DELETE FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = 'BENCH1'"_s);
    sessao.execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Atualiza Estoque\", "
                   u"\"Tipo Movimento Estoque\", \"Data de Saida\", \"Codigo da Tabela\", \"Condicao de Pagamento\", "
                   u"\"Codigo\", \"Codigo do Representante\") "
                   u"VALUES ('BENCH1', '0001', 'S', 'S', '2021-03-15', '00001', '51', 'C001', 'V001')"_s);
    db::Table& cabecalho = *dm.FaturaC;
    cabecalho.open();
    cabecalho.locate(u"Numero da OF"_s, u"BENCH1"_s);

    db::MemTable linhaVenda(u"Linha"_s);
    linhaVenda.addField(u"Item da OF"_s, db::FieldType::SmallInt);
    linhaVenda.addField(u"Codigo do Item"_s, db::FieldType::String, 10);
    linhaVenda.addField(u"Tipo do Item"_s, db::FieldType::String, 1);
    linhaVenda.addField(u"Quantidade"_s, db::FieldType::Float);
    linhaVenda.addField(u"Preco Unitario"_s, db::FieldType::Currency);
    linhaVenda.addField(u"Preco Unitario Tabela"_s, db::FieldType::Currency);
    linhaVenda.addField(u"Preco Total"_s, db::FieldType::Currency);
    linhaVenda.addField(u"Tamanho"_s, db::FieldType::String, 2);
    linhaVenda.createDataSet();
    linhaVenda.append();
    linhaVenda.fieldByName(u"Item da OF"_s).setAsInteger(1);
    linhaVenda.fieldByName(u"Tipo do Item"_s).setAsString(u"P"_s);
    linhaVenda.fieldByName(u"Quantidade"_s).setAsFloat(2);

    std::mt19937 sorteio(20210315);
    std::uniform_int_distribution<int> qualquer(1, Itens);
    const auto sorteiaItem = [&] {
        const QString item = codigoItem(qualquer(sorteio));
        linhaVenda.fieldByName(u"Codigo do Item"_s).setAsString(item);
        return item;
    };

    std::vector<Medida> medidas;
    if (!somenteTela) {
        // Warm the caches the way a working station has them.
        for (int i = 0; i < 50; ++i) {
            sorteiaItem();
            dm.Atualiza_Estoque(linhaVenda, TTipoOperacao::toInserir, u"S"_s);
            dm.Atualiza_Estoque(linhaVenda, TTipoOperacao::toExcluir, u"S"_s);
        }

        // Floor and movements interleaved, so that the load of the machine weighs on both alike.
        Medida piso{"UPDATE + commit de uma linha de SDESTQ (piso)", {}};
        Medida movimento{"Atualiza_Estoque (toInserir / toExcluir)", {}};
        Medida semCommit{"Atualiza_Estoque sem o commit (transacao externa)", {}};
        for (int i = 0; i < rodadas; ++i) {
            const QString item = sorteiaItem();
            piso.ms.push_back(cronometra([&] {
                sessao.beginTransaction();
                sessao.execute(u"UPDATE N_ESTOQUE.SDESTQ SET \"Saldo Atual\" = \"Saldo Atual\" + 0 WHERE "
                               u"\"Codigo da Empresa\" = '0001' AND \"Codigo do Item\" = :c AND \"Ano Referencia\" = '2021' "
                               u"AND \"Mes Referencia\" = '03'"_s,
                               {{u"c"_s, item}});
                sessao.commit();
            }));
            movimento.ms.push_back(
                cronometra([&] { dm.Atualiza_Estoque(linhaVenda, TTipoOperacao::toInserir, u"S"_s); }));
            movimento.ms.push_back(
                cronometra([&] { dm.Atualiza_Estoque(linhaVenda, TTipoOperacao::toExcluir, u"S"_s); }));
            // The rule's own work: the caller's transaction is rolled back afterwards.
            sorteiaItem();
            sessao.beginTransaction();
            semCommit.ms.push_back(
                cronometra([&] { dm.Atualiza_Estoque(linhaVenda, TTipoOperacao::toInserir, u"S"_s); }));
            sessao.rollback();
        }
        medidas.push_back(piso);
        medidas.push_back(movimento);
        medidas.push_back(semCommit);

        // A month without rows: June.
        sessao.execute(u"UPDATE N_VENDAS.FATURAC SET \"Data de Saida\" = '2021-06-15' WHERE \"Numero da OF\" = 'BENCH1'"_s);
        cabecalho.refresh();
        Medida ficha{"Cria_Ficha de um mes que falta", {}};
        const int fichas = std::min(rodadas, 500);
        for (int i = 0; i < fichas; ++i) {
            const QString item = sorteiaItem();
            ficha.ms.push_back(cronometra([&] { dm.Cria_Ficha(u"0001"_s, item, false, false); }));
        }
        sessao.execute(u"DELETE FROM N_ESTOQUE.SDESTQ WHERE \"Ano Referencia\" = '2021' AND \"Mes Referencia\" = '06'"_s);
        medidas.push_back(ficha);

        struct Fonte
        {
            const char* nome;
            const char* cliente;
            const char* vendedor;
            const char* cpagto;
            std::function<QString()> item;
        };
        // Items with a row of client C001 or seller V001 (the even rows the tree was filled with).
        std::uniform_int_distribution<int> linhaCliente(0, 1999), linhaVendedor(0, 1499);
        const Fonte fontes[] = {
            {"PegaPreco: tabela geral", "N", "N", "N", [&] { return codigoItem(qualquer(sorteio)); }},
            {"PegaPreco: tabela do cliente", "S", "N", "N",
             [&] { return codigoItem((2 * linhaCliente(sorteio) * 37) % Itens + 1); }},
            {"PegaPreco: tabela do vendedor", "N", "S", "N",
             [&] { return codigoItem((2 * linhaVendedor(sorteio) * 53) % Itens + 1); }},
            {"PegaPreco: taxa da condicao e desconto do cliente", "N", "N", "S", [&] { return codigoItem(qualquer(sorteio)); }},
        };
        sessao.execute(u"UPDATE N_VENDAS.FATURAC SET \"Data de Saida\" = '2021-03-15' WHERE \"Numero da OF\" = 'BENCH1'"_s);
        cabecalho.refresh();
        for (const Fonte& fonte : fontes) {
            Param.Utiliza_TabPreco_Cliente = QString::fromLatin1(fonte.cliente);
            Param.Utiliza_TabPreco_Repres = QString::fromLatin1(fonte.vendedor);
            Param.Pega_Preco_Tabela_Cpagto = QString::fromLatin1(fonte.cpagto);
            Medida m{fonte.nome, {}};
            for (int i = 0; i < rodadas; ++i) {
                linhaVenda.fieldByName(u"Codigo do Item"_s).setAsString(fonte.item());
                m.ms.push_back(cronometra([&] { PegaPreco(u"Novo"_s, linhaVenda); }));
            }
            medidas.push_back(m);
        }
        linhaVenda.cancel();

        // The bar-code line of the sale screen (reading, price, stock check, ledger, line and totals
        // in one write), 200 random readings per grouping setting; the lines are taken back after
        // each series.
        Param.Utiliza_TabPreco_Cliente = u"N"_s;
        Param.Utiliza_TabPreco_Repres = u"N"_s;
        Param.Pega_Preco_Tabela_Cpagto = u"N"_s;
        for (const QString& agrupa : {u"N"_s, u"S"_s}) {
            Param.Agrupa_Itens = agrupa;
            cabecalho.refresh();
            cabecalho.locate(u"Numero da OF"_s, u"BENCH1"_s);
            TRegrasCupom regras(dm);
            dm.FaturaI->open();
            Medida leitura{agrupa == u"S"_s ? "Adiciona_Item (leitura, agrupando)" : "Adiciona_Item (leitura)", {}};
            for (int i = 0; i < 200; ++i) {
                const QString barras = u"2*789%1"_s.arg(qualquer(sorteio), 10, 10, QChar(u'0'));
                try {
                    leitura.ms.push_back(cronometra([&] { regras.Adiciona_Item(barras); }));
                } catch (const ERecusaVenda& e) {
                    std::printf("  leitura %s recusada: %s\n", qPrintable(barras), qPrintable(e.mensagem()));
                }
            }
            medidas.push_back(leitura);
            regras.AbortaVenda();
            sessao.execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Atualiza Estoque\", "
                           u"\"Tipo Movimento Estoque\", \"Data de Saida\", \"Codigo da Tabela\", "
                           u"\"Condicao de Pagamento\", \"Codigo\", \"Codigo do Representante\") "
                           u"VALUES ('BENCH1', '0001', 'S', 'S', '2021-03-15', '00001', '51', 'C001', 'V001')"_s);
        }
    }
    dm.FaturaI->close();
    cabecalho.close();
    sessao.execute(u"DELETE FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = 'BENCH1'"_s);

    // The sale screen (offscreen): a sale opened by F1 with the seller and client call points
    // answering at once, then 200 random readings typed into the bar-code box, each measured with
    // the grid and footer brought up to date (pending window events processed).
    dm.CarregaParametrosEmpresa(u"0001"_s);
    Param.Tabela_Preco = u"00001"_s;
    Param.Utiliza_Codigo_Barras = u"S"_s;
    Param.Bloqueia_Estoque_Negativo = u"N"_s;
    Param.Utiliza_Entr_Futura = u"N"_s;
    Param.Utiliza_TabPreco_Cliente = u"N"_s;
    Param.Utiliza_TabPreco_Repres = u"N"_s;
    Param.Pega_Preco_Tabela_Cpagto = u"N"_s;
    Param.Utiliza_Rateio_Comissao = u"N"_s;
    chamadasCupom().checaVendedor = [](TFCupom&) {
        DM_Cupom->FaturaC->fieldByName(u"Codigo do Representante"_s).setAsString(u"V001"_s);
        return true;
    };
    chamadasCupom().checaCliente = [](TFCupom&) {
        DM_Cupom->FaturaC->fieldByName(u"Codigo"_s).setAsString(u"C001"_s);
        DM_Cupom->FaturaC->fieldByName(u"Razao Social"_s).setAsString(u"DIVERSOS"_s);
        DM_Cupom->FaturaC->fieldByName(u"UF"_s).setAsString(u"SP"_s);
        return true;
    };
    // Any dialog that comes up is closed at once and reported below (the run must not wait).
    ui::ModalScript semDialogos;
    ui::ModalRunner::setScript(&semDialogos);
    ui::ModalRunner::clearRecords();
    for (const QString& agrupa : {u"N"_s, u"S"_s}) {
        Param.Agrupa_Itens = agrupa;
        auto* tela = new TFCupom;
        tela->resize(1024, 700);
        tela->show();
        QApplication::processEvents();
        tela->actNovaVendaExecute();
        if (tela->StatusVenda() != TStatusBotoes::tNovaVenda) {
            linha("  a tela de vendas nao abriu a venda; medida omitida");
            delete tela;
            continue;
        }
        Medida leitura{agrupa == u"S"_s ? "TFCupom: leitura + grade (agrupando)" : "TFCupom: leitura + grade", {}};
        // The same readings split: the reading itself, then the window events that follow it.
        Medida soLeitura{agrupa == u"S"_s ? "  da qual: leitura (agrupando)" : "  da qual: leitura", {}};
        Medida soEventos{agrupa == u"S"_s ? "  da qual: eventos da janela (agrupando)" : "  da qual: eventos da janela", {}};
        Medida cpu{agrupa == u"S"_s ? "  tempo de CPU da linha (agrupando)" : "  tempo de CPU da linha", {}};
        Medida comandos{agrupa == u"S"_s ? "  comandos SQL por linha (agrupando)" : "  comandos SQL por linha", {}, true};
        for (int i = 0; i < 200; ++i) {
            tela->edtCodBarras()->setText(u"2*789%1"_s.arg(qualquer(sorteio), 10, 10, QChar(u'0')));
            double parte = 0;
            const double cpuAntes = cpuMs();
            const long comandosAntes = comandosExecutados();
            leitura.ms.push_back(cronometra([&] {
                parte = cronometra([&] { tela->LeCodigoBarras(); });
                QApplication::processEvents();
            }));
            cpu.ms.push_back(cpuMs() - cpuAntes);
            if (comandosAntes >= 0) {
                comandos.ms.push_back(double(comandosExecutados() - comandosAntes));
            }
            soLeitura.ms.push_back(parte);
            soEventos.ms.push_back(leitura.ms.back() - parte);
        }
        medidas.push_back(leitura);
        medidas.push_back(soLeitura);
        medidas.push_back(soEventos);
        medidas.push_back(cpu);
        if (!comandos.ms.empty()) {
            medidas.push_back(comandos);
        }
        tela->regras().AbortaVenda();
        DM_Cupom->FaturaC->append();
        delete tela;
    }
    chamadasCupom() = ChamadasCupom();
    ui::ModalRunner::setScript(nullptr);
    const auto& dialogos = ui::ModalRunner::records();
    for (qsizetype i = 0; i < std::min<qsizetype>(dialogos.size(), 5); ++i) {
        std::printf("  dialogo durante a medida: %s %s\n", qPrintable(dialogos[i].name),
                    qPrintable(dialogos[i].text.left(80)));
    }

    const QStorageInfo disco(raiz);
    std::printf("\nMaquina: %s, %d nucleos; sistema de arquivos %s (%s); sincronizacao %s\n", qPrintable(processador()),
                QThread::idealThreadCount(), disco.fileSystemType().constData(), qPrintable(disco.device()),
                qPrintable(sincroniza));
    double carga[3] = {0, 0, 0};
    if (getloadavg(carga, 3) == 3) {
        std::printf("Carga media da maquina ao fim: %.2f %.2f %.2f\n", carga[0], carga[1], carga[2]);
    }
    std::printf("%-52s %10s %10s %8s\n", "operacao", "mediana", "p95", "n");
    for (const Medida& m : medidas) {
        std::printf(m.contagem ? "%-52s %7.0f    %7.0f    %8zu\n" : "%-52s %7.3f ms %7.3f ms %8zu\n", m.nome,
                    quantil(m.ms, 0.5), quantil(m.ms, 0.95), m.ms.size());
    }
    return 0;
}

TOLM_BENCH_MAIN(corpo)
