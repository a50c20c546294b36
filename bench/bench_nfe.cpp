// NF-e export benchmark: a sale of 500 lines (every line with a memo), 12 instalments and its
// client on a data tree laid out in a folder (the first argument, else a temporary folder beside the
// program: keep it off tmpfs), exported into a folder of its own. Timed, 10 runs, median and
// slowest: the whole export (templates checked, seven working copies made from their layouts,
// rows read and written, the seven files delivered and renamed, copies removed). The copy and
// removal retries never wait here (nothing holds the files). "--curto" runs 3 (for CI).

#include "FalhaBench.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UExportaNFE.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Linhas = 500;
constexpr int Parcelas = 12;

void criaVenda(sarvel::TDM_Cupom& dm)
{
    db::Connection& vendas = dm.conexao(u"N_VENDAS"_s);
    db::TransactionGuard guarda(vendas);
    vendas.execute(u"INSERT INTO FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Codigo\", \"Razao Social\", "
                   "\"Data de Emissao\", \"Valor Nota Fiscal\", \"Observacao na Nota Fiscal\", \"Numero Nota Gerada\") "
                   "VALUES ('980001', '0001', '0002', 'CONSTRUÇÕES AÇAÍ LTDA', '2021-03-15', 12000, :pObs, '009801')"_s,
                   {{u"pObs"_s, QString(u"Observação da nota; "_s).repeated(20)}});
    vendas.execute(u"INSERT INTO FATURACC (\"Numero da OF\", \"Endereco de Entrega\") VALUES ('980001', 'RUA A, 1')"_s);
    for (int i = 1; i <= Linhas; ++i) {
        vendas.execute(u"INSERT INTO FATURAI (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                       "\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\", \"CFO\", "
                       "\"Aliquota de ICMS\", \"Valor do ICMS\", \"Informacoes_Adicionais\", \"Data a Entregar\") "
                       "VALUES ('980001', :pItem, 'P', '0000000303', 'PARAFUSO SEXTAVADO Ç 4,5X50MM', 1, 24, 24, '5102', "
                       "18, 4.32, :pInfo, '2021-03-20')"_s,
                       {{u"pItem"_s, i}, {u"pInfo"_s, u"Lote %1, caixa fechada, conferido à entrega"_s.arg(i)}});
    }
    for (int p = 1; p <= Parcelas; ++p) {
        vendas.execute(u"INSERT INTO FATURAV (\"Numero da OF\", \"Sequencia\", \"Numero de Dias\", \"Data\", \"Valor\", "
                       "\"Forma de Pagamento\") VALUES ('980001', :pSeq, :pDias, '2021-04-15', 1000, 'NP')"_s,
                       {{u"pSeq"_s, u"%1"_s.arg(p, 2, 10, QLatin1Char('0'))}, {u"pDias"_s, 30 * p}});
    }
    guarda.commit();
}

} // namespace

static int corpo(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rodadas = args.contains(u"--curto"_s) ? 3 : 10;
    QString pasta;
    std::unique_ptr<QTemporaryDir> temporaria;
    for (const QString& a : args.mid(1)) {
        if (!a.startsWith(u"--"_s)) {
            pasta = a;
        }
    }
    if (pasta.isEmpty()) {
        temporaria = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath() + u"/bench-nfe-XXXXXX"_s);
        pasta = temporaria->path();
    }
    QDir().mkpath(pasta + u"/drives/X"_s);
    QDir().mkpath(pasta + u"/envio"_s);
    sarvel::CriaArvoreDados(pasta + u"/drives/X"_s, true);
    os::setDriveMapFolder(pasta + u"/drives"_s);
    sarvel::LetraDrive = u"X"_s;

    sarvel::TDM_Cupom dm;
    dm.ConectaSessao(os::driveRoot(u'X'));
    sarvel::Sys.Cod_Empresa = u"0001"_s;
    criaVenda(dm);

    std::vector<double> tempos;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        sarvel::ExportaNFEVenda(u"980001"_s, u"009801"_s, pasta + u"/envio"_s);
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("Exportação NF-e de uma venda de %d linhas e %d parcelas (SQLite, %d rodadas): mediana %.1f ms, "
                "pior %.1f ms (meta: abaixo de 1000 ms)\n",
                Linhas, Parcelas, rodadas, tempos[tempos.size() / 2], tempos.back());
    return tempos[tempos.size() / 2] < 1000 ? 0 : 1;
}

TOLM_BENCH_MAIN(corpo)
