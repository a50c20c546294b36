// Till benchmark: a demo data tree in a folder (the first argument, else a temporary folder beside
// the program: keep it off tmpfs) with a till day of 5,000 notes (two payment lines each, one in
// twenty cancelled) among 20,000 notes of the other days of the month, and 40 till entries.
// Timed, 20 runs each, median and worst: the till rule alone (LeCaixa: till, entries, the day's
// sales, totals) and the till window's load of the date (CarregaCaixa: the rule, the window's
// in-memory sets, grids, footers and labels). Goal: under 300 ms. "--curto" runs 3 of each.

#include "FalhaBench.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UCaixa.h"
#include "sarvel/core/U_CPM001.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Notes 1 to NotasDoDia fall on Dia. The NotasOutrosDias notes after them are spread over earlier
// days, so the till day holds exactly 5,000 of the 25,000 notes.
constexpr int NotasDoDia = 5000;
constexpr int NotasOutrosDias = 20000;
const QDate Dia(2021, 3, 15);

void criaMovimento(sarvel::TDM_Cupom& dm)
{
    db::Connection& c = dm.conexao(u"N_VENDAS"_s);
    db::TransactionGuard guarda(c);
    static const char* formas[] = {"CH", "CT", "NP", "CD", "BO"};
    for (int n = 1; n <= NotasDoDia + NotasOutrosDias; ++n) {
        const bool doDia = n <= NotasDoDia;
        // For a note past the day's block, the date is 1 to 28 days before Dia, never Dia itself.
        // For example, n=5001 gives 5001 % 28 = 17, so the note falls 18 days earlier.
        const QDate data = doDia ? Dia : Dia.addDays(-1 - (n % 28));
        // The key alternates between two company codes by parity, and the note number is
        // zero-padded to six digits (n=42 gives "000042"). The payment lines copy this key, so
        // they join to their note.
        const db::Params chave{{u"e"_s, n % 2 == 0 ? u"0001"_s : u"0002"_s},
                               {u"n"_s, u"%1"_s.arg(n, 6, 10, QChar(u'0'))},
                               {u"s"_s, u"1"_s}};
        db::Params p = chave;
        p.insert(u"d"_s, data);
        // Every twentieth note (n=20, 40, …) gets situation "C". All the others get an empty
        // situation.
        p.insert(u"sit"_s, n % 20 == 0 ? u"C"_s : u""_s);
        c.execute(u"INSERT INTO NOTAC (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
                  "\"Data de Emissao\", \"Situacao\", \"Valor Nota Fiscal\") VALUES (:e, :n, :s, :d, :sit, 100)"_s,
                  p);
        // Each note gets two payment lines. The first is always "DN" for 40.25. The second takes
        // formas[n % 5] for 59.75. Together they make 100, the note's value.
        for (int q = 1; q <= 2; ++q) {
            db::Params v = chave;
            v.insert(u"q"_s, u"%1"_s.arg(q, 2, 10, QChar(u'0')));
            v.insert(u"f"_s, q == 1 ? u"DN"_s : QString::fromLatin1(formas[n % 5]));
            v.insert(u"v"_s, q == 1 ? 40.25 : 59.75);
            c.execute(u"INSERT INTO NOTAV (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
                      "\"Sequencia\", \"Forma de Pagamento\", \"Valor\") VALUES (:e, :n, :s, :q, :f, :v)"_s,
                      v);
        }
    }
    // This writes one till header with id 1 on Dia with a fund of 300. All 40 entries below point
    // to it through Id_BalCxC = 1.
    c.execute(u"INSERT INTO BALCXC (\"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\") VALUES (1, :d, 300)"_s,
              {{u"d"_s, Dia}});
    // Entries whose i is a multiple of 3 are ENTRADA (13 of 40) and the rest are SAIDA (27).
    // Multiples of 4 are paid by CH (10) and the rest by DN. Each entry is 12.5.
    for (int i = 1; i <= 40; ++i) {
        c.execute(u"INSERT INTO BALCXI (\"Id_BalCxI\", \"Id_BalCxC\", \"Tipo\", \"Descricao\", \"Valor\", "
                  "\"Forma_de_Pagamento\") VALUES (:i, 1, :t, 'LANCAMENTO DE TESTE', 12.5, :f)"_s,
                  {{u"i"_s, i}, {u"t"_s, i % 3 == 0 ? u"ENTRADA"_s : u"SAIDA"_s}, {u"f"_s, i % 4 == 0 ? u"CH"_s : u"DN"_s}});
    }
    // The 25,000 notes, their 50,000 payment lines and the till rows all go in the one transaction
    // committed here.
    guarda.commit();
}

struct Medida
{
    double mediana = 0;
    double pior = 0;
};

// v is taken by value, so sorting never reorders the caller's samples. The median is the
// upper-middle element: index 10 of 20 runs, or index 1 of 3. An empty vector gives zeros.
Medida mede(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? Medida{} : Medida{v[v.size() / 2], v.back()};
}

} // namespace

static int corpo(int argc, char** argv)
{
    // This must run before QApplication is constructed, so the window can be shown without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool curto = args.contains(u"--curto"_s);
    const int rodadas = curto ? 3 : 20;
    QString pasta;
    std::unique_ptr<QTemporaryDir> temporaria;
    // argv[0] is skipped. Arguments starting with "--" are flags, and the last other argument
    // becomes the folder.
    for (const QString& a : args.mid(1)) {
        if (!a.startsWith(u"--"_s)) {
            pasta = a;
        }
    }
    if (pasta.isEmpty()) {
        // The temporary folder sits beside the executable. QTemporaryDir removes it when
        // temporaria is destroyed at the end of corpo.
        temporaria = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath() + u"/bench-caixa-XXXXXX"_s);
        pasta = temporaria->path();
    }
    QDir().mkpath(pasta + u"/drives/X"_s);
    // The tree is built in drives/X, and drives is then registered as the drive map folder. This
    // happens before ConectaSessao asks for drive X's root.
    sarvel::CriaArvoreDados(pasta + u"/drives/X"_s, true);
    os::setDriveMapFolder(pasta + u"/drives"_s);
    // The clock is pinned to Dia at 18:00 for the whole run.
    os::TestClock relogio(QDateTime(Dia, QTime(18, 0)));

    sarvel::TDM_Cupom dm;
    dm.ConectaSessao(os::driveRoot(u'X'));
    sarvel::Sys.Cod_Empresa = u"0002"_s;
    sarvel::Param.Controla_Caixa = u"S"_s;
    criaMovimento(dm);

    ui::ModalScript script;
    ui::ScriptScope escopo(script);
    std::vector<double> regra, janela;
    sarvel::CaixaDoDia dia;
    // This loop times the rule alone. dia keeps the last run's result for the check and the
    // printed balance and sales.
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        dia = sarvel::LeCaixa(Dia);
        regra.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    sarvel::TfrmCaixa tela;
    tela.show();
    // Each run includes processEvents, so events posted during CarregaCaixa are handled inside the
    // timed span.
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        tela.CarregaCaixa();
        app.processEvents();
        janela.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The check comes after both loops, so it fails if the modal script logged any error or if
    // LeCaixa found no till for the day.
    if (!script.errors().isEmpty() || !dia.existe) {
        std::fprintf(stderr, "falhou: %s\n", qPrintable(script.errors().join(u'\n')));
        return 1;
    }
    const Medida mr = mede(regra);
    const Medida mj = mede(janela);
    std::printf("Caixa de um dia com %d notas (%d linhas de pagamento) entre %d notas do mês, %d rodadas\n",
                NotasDoDia, 2 * NotasDoDia, NotasDoDia + NotasOutrosDias, rodadas);
    std::printf("  regra LeCaixa:            mediana %7.1f ms, pior %7.1f ms\n", mr.mediana, mr.pior);
    std::printf("  janela CarregaCaixa:      mediana %7.1f ms, pior %7.1f ms (meta: 300 ms)\n", mj.mediana, mj.pior);
    std::printf("  saldo %s, vendas %s\n", qPrintable(dia.saldo().toString()), qPrintable(dia.totais.venda.toString()));
    // The exit code is 0 when the window's worst run is under 300 ms and 2 otherwise; 1 is
    // reserved for the failure above. The goal is judged on the worst run, not the median.
    return mj.pior < 300.0 ? 0 : 2;
}

TOLM_BENCH_MAIN(corpo)
