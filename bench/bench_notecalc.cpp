// Note-calculation benchmark: a demo data tree in a temporary folder, one sale of 50 and one of 500
// lines (goods with ICMS, IPI, PIS, COFINS and a reduced base, every tenth line a service), a
// discount, freight and expenses on the header. Timed: the load of the lines, destination, company
// and client, the calculation and the header's write and post. Best of several runs per size.

#include "FalhaBench.h"
#include "sarvel/closing/CalculoNota.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Writes one sale header and all its lines inside one transaction on the N_VENDAS connection;
// nothing is visible to the tables mede opens until the guard commits at the end.
void criaVenda(sarvel::TDM_Cupom& dm, const QString& numero, int linhas)
{
    db::Connection& vendas = dm.conexao(u"N_VENDAS"_s);
    db::TransactionGuard guarda(vendas);
    // Discount 5, freight 12 and accessory expenses 3 give the calculation header amounts to
    // spread over the lines; only the number is bound, so both sales share this text.
    vendas.execute(u"INSERT INTO FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Codigo\", \"Codigo da Destinacao\", "
                   "\"Descricao da Destinacao\", \"Tipo Movimento Estoque\", \"Consumidor Final\", \"Valor Desconto\", "
                   "\"Valor do Frete\", \"Valor Despesas Acessorias\", \"Frete Incluso na Nota\") "
                   "VALUES (:pNumero, '0002', '0035', '001', 'VENDA', 'S', 'N', 5, 12, 3, '+')"_s,
                   {{u"pNumero"_s, numero}});
    for (int i = 1; i <= linhas; ++i) {
        // Every tenth line (i = 10, 20, ...) is a service 'C' with ISSQN 5 and ICMS 0, so 500
        // lines hold 50 services and 450 goods.
        const bool servico = i % 10 == 0;
        // Values follow i: price 10 + (i % 37) * 1.13, ICMS 12 with reduced base 20 when i % 3 ==
        // 0, else 18, IPI 5 when i % 4 == 0; for i = 12 that gives price 23.56, ICMS 12, reduction
        // 20, IPI 5.
        vendas.execute(u"INSERT INTO FATURAI (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                       "\"Descricao do Item\", \"Quantidade\", \"Preco Unitario Tabela\", \"Preco Total\", \"CFO\", "
                       "\"Tipo Tributacao\", \"Aliquota de ICMS\", \"Aliquota Reduzida BCICMS\", \"Aliquota de IPI\", "
                       "\"PIS_Aliquota\", \"Cofins_Aliquota\", \"Aliquota de ISSQN\") "
                       "VALUES (:pNumero, :pItem, :pTipo, '0000000303', 'ITEM', 1, :pPreco, :pPreco, '5102', '000', "
                       ":pIcms, :pReduzida, :pIpi, 1.65, 7.6, :pIss)"_s,
                       {{u"pNumero"_s, numero},
                        {u"pItem"_s, i},
                        {u"pTipo"_s, servico ? u"C"_s : u"P"_s},
                        {u"pPreco"_s, 10.0 + (i % 37) * 1.13},
                        {u"pIcms"_s, servico ? 0.0 : (i % 3 == 0 ? 12.0 : 18.0)},
                        {u"pReduzida"_s, i % 3 == 0 ? 20.0 : 0.0},
                        {u"pIpi"_s, i % 4 == 0 ? 5.0 : 0.0},
                        {u"pIss"_s, servico ? 5.0 : 0.0}});
    }
    guarda.commit();
}

// Positions the header table on the sale and opens the lines, then times each run and returns the
// shortest in milliseconds.
double mede(sarvel::TDM_Cupom& dm, const QString& numero, int rodadas)
{
    db::Table& cab = *dm.FaturaC;
    cab.open();
    cab.locate(u"Numero da OF"_s, numero);
    dm.FaturaI->open();
    // -1 marks "no sample yet": the first run's time is taken as it is, and later runs can only
    // lower it.
    qint64 melhor = -1;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer relogio;
        relogio.start();
        // A new TCalculoNota is built in each run, so its construction and whatever it loads fall
        // inside the timed span.
        sarvel::TCalculoNota calculo(dm);
        calculo.CalculaNota();
        // The header is written and posted through the data module's record lock with tnSalvar;
        // every run saves the same header again.
        dm.LockRecord(cab, sarvel::TTipoNaveg::tnSalvar, false);
        const qint64 tempo = relogio.nsecsElapsed();
        melhor = melhor < 0 ? tempo : std::min(melhor, tempo);
    }
    // Nanoseconds to milliseconds: 3,400,000 ns gives 3.4 ms.
    return melhor / 1e6;
}

} // namespace

static int corpo(int argc, char** argv)
{
    // A platform chosen by the caller is kept; offscreen is set only when none is given, so the
    // bench runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The temporary folder lives until corpo returns, so the data tree and the session on it stay
    // valid for every run.
    QTemporaryDir dir;
    const QString raiz = dir.filePath(u"drives/X"_s);
    QDir().mkpath(raiz);
    sarvel::CriaArvoreDados(raiz, true);
    sarvel::Sys.Diretorio = u"X:\\"_s;
    sarvel::Param = sarvel::TParametrosBalcao();
    sarvel::TDM_Cupom dm;
    dm.ConectaSessao(raiz);
    // Both sales are written before any timing, so the 50-line sale is measured in tables that
    // already hold the 500-line sale's rows.
    criaVenda(dm, u"000050"_s, 50);
    criaVenda(dm, u"000500"_s, 500);

    const double t50 = mede(dm, u"000050"_s, 9);
    const double t500 = mede(dm, u"000500"_s, 9);
    std::printf("note calculation (load + calculation + header write), best of 9\n");
    std::printf("   50 lines   %8.2f ms\n", t50);
    std::printf("  500 lines   %8.2f ms   (goal: under 50 ms)\n", t500);
    // Near 10 means the time grows with the lines; well below 10 means fixed costs dominate.
    std::printf("  500 / 50    %8.2f\n", t500 / t50);
    // Returns 0 whatever the times are: the goal is printed, not enforced.
    return 0;
}

TOLM_BENCH_MAIN(corpo)
