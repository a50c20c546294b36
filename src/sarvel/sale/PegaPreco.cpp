/*
 * Prices one sale line. The price code comes from the Itens table and CodigoReferencia. The
 * client, seller and general price tables are then searched through precoDe, first found wins. A
 * payment-condition rate and the client's permitted discount may then apply, and the unit, table
 * and total prices are written into the line. The current FaturaC row supplies the table,
 * condition, client and seller.
 */
#include "sarvel/sale/PegaPreco.h"

#include "sarvel/sale/CodigoReferencia.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"
#include "platform/text/Numbers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Price and promotion flag of the first row a price statement returns.
struct PrecoTabela
{
    text::Currency preco;
    QString promocao;
};

// The first row of a price statement, when there is one.
std::optional<PrecoTabela> precoDe(const QString& sql, const db::Params& parametros)
{
    TDados dados(TPathDirBDE::N_VENDAS, sql, parametros);
    db::Query& q = dados.Qry();
    q.open();
    if (q.isEmpty()) {
        return std::nullopt;
    }
    return PrecoTabela{q.fieldByName(u"Preco Unitario"_s).asCurrency(), q.fieldByName(u"Em Promocao"_s).asString()};
}

} // namespace

void PegaPreco(const QString& Modo, db::DataSet& Linha)
{
    // Modo has no effect on the computation.
    Q_UNUSED(Modo);
    TDM_Cupom& dm = *DM_Cupom;
    const db::Table& cabecalho = *dm.FaturaC;

    QString codigo = Linha.fieldByName(u"Codigo do Item"_s).asString();
    db::Table& itens = *dm.Itens;
    if (!itens.isActive()) {
        itens.open();
    }
    // An item missing from Itens keeps its own code for the price search.
    if (itens.findKey({codigo})) {
        if (!itens.fieldByName(u"Codigo da Grade"_s).asString().isEmpty()) {
            codigo = CodigoReferencia(codigo);
        }
        // Installation 7325 passes the code through CodigoReferencia even for items without a
        // grade; a code already cut to six characters comes back the same ("1234560000").
        if (Sys.Codigo_Cliente == u"7325"_s) {
            codigo = CodigoReferencia(codigo);
        }
    }

    const QString tabela = cabecalho.fieldByName(u"Codigo da Tabela"_s).asString();
    const QString condicao = cabecalho.fieldByName(u"Condicao de Pagamento"_s).asString();
    const QString cliente = cabecalho.fieldByName(u"Codigo"_s).asString();

    std::optional<PrecoTabela> achado;
    // Each source is queried only when its parameter is "S" (the general table always) and no
    // earlier source found a row; a found row with a price of 0 still stops the search.
    if (Param.Utiliza_TabPreco_Cliente == u"S"_s) {
        achado = precoDe(u"select TbPrCit.\"Preco Unitario\", TbPrCit.\"Em Promocao\" from \":N_VENDAS:TbPrCit\" TbPrCit "
                         u"where (TbPrCit.\"Codigo da Tabela\" = :pTabela) and (TbPrCit.\"Codigo\" = :pCodigo) and "
                         u"(TbPrCit.\"Codigo do Item\" = :pItem )"_s,
                         {{u"pTabela"_s, tabela}, {u"pCodigo"_s, cliente}, {u"pItem"_s, codigo}});
    }
    if (!achado && Param.Utiliza_TabPreco_Repres == u"S"_s) {
        achado = precoDe(u"select TbPrRit.\"Preco Unitario\", TbPrRit.\"Em Promocao\" from \":N_VENDAS:TbPrRit\" TbPrRit "
                         u"where (TbPrRit.\"Codigo da Tabela\" = :pTabela) and "
                         u"(TbPrRit.\"Codigo do Representante\" = :pRepresentante) and "
                         u"(TbPrRit.\"Codigo do Item\" = :pItem )"_s,
                         {{u"pTabela"_s, tabela},
                          {u"pRepresentante"_s, cabecalho.fieldByName(u"Codigo do Representante"_s).asString()},
                          {u"pItem"_s, codigo}});
    }
    // The general table TbPrIte is the last source, searched by table and item alone.
    if (!achado) {
        achado = precoDe(u"select TbPrIte.\"Preco Unitario\", TbPrIte.\"Em Promocao\" from \":N_VENDAS:TbPrIte\" TbPrIte "
                         u"where (TbPrIte.\"Codigo da Tabela\" = :pTabela) and (TbPrIte.\"Codigo do Item\" = :pItem )"_s,
                         {{u"pTabela"_s, tabela}, {u"pItem"_s, codigo}});
    }
    // No row in any source: the three prices become 0 and "Tamanho" is left untouched.
    if (!achado) {
        Linha.fieldByName(u"Preco Unitario"_s).setAsCurrency(text::Currency());
        Linha.fieldByName(u"Preco Unitario Tabela"_s).setAsCurrency(text::Currency());
        Linha.fieldByName(u"Preco Total"_s).setAsCurrency(text::Currency());
        return;
    }

    text::Currency unitario = achado->preco;
    text::Currency unitarioTabela = achado->preco;
    if (Param.Pega_Preco_Tabela_Cpagto == u"S"_s) {
        TDados taxa(TPathDirBDE::N_VENDAS,
                    u"select TbPrCpg.\"Taxa Financeira\" from \":N_VENDAS:TbPrCpg\" TbPrCpg "
                    u"where (TbPrCpg.\"Codigo da Tabela\" = :pTabela) and "
                    u"(TbPrCpg.\"Condicao de Pagamento\" = :pCondicao)"_s,
                    {{u"pTabela"_s, tabela}, {u"pCondicao"_s, condicao}});
        taxa.Qry().open();
        if (!taxa.Qry().isEmpty()) {
            const double r = taxa.Qry().field(0).asFloat();
            // The increase is truncated to cents: a price of 33.33 at a rate of 1.5 gives 0.49995,
            // cut to 0.49, so the unit price becomes 33.82.
            const text::Currency acrescimo(TruncaDecimais(2, achado->preco.toDouble() * r / 100));
            unitario = achado->preco + acrescimo;
            // The table price takes the rate-increased price, before any client discount.
            unitarioTabela = unitario;

            TDados desconto(TPathDirBDE::N_CADASTRO,
                            u"select Destinat.\"Taxa_Desconto Permitido\" from \":N_CADASTRO:Destinat\" Destinat "
                            u"where (Destinat.\"Codigo\"= :pCodigo)"_s,
                            {{u"pCodigo"_s, cliente}});
            desconto.Qry().open();
            // A client without a DESTINAT row has no discount.
            const double d = desconto.Qry().isEmpty() ? 0.0 : desconto.Qry().field(0).asFloat();
            if (d > 0) {
                const double pu = unitario.toDouble();
                // Half goes to the even cent: 102.50 less 5% is 97.375, which becomes 97.38.
                unitario = text::Currency(text::roundHalfEven(pu - pu * d / 100, 2));
            }
        }
    }
    // The promotion flag is written into the "Tamanho" column; a price not in promotion leaves
    // that column as it was.
    if (achado->promocao == u"S"_s) {
        Linha.fieldByName(u"Tamanho"_s).setAsString(u"S"_s);
    }
    Linha.fieldByName(u"Preco Unitario"_s).setAsCurrency(unitario);
    Linha.fieldByName(u"Preco Unitario Tabela"_s).setAsCurrency(unitarioTabela);
    // The total is the final unit price times the line's quantity.
    Linha.fieldByName(u"Preco Total"_s).setAsCurrency(unitario * Linha.fieldByName(u"Quantidade"_s).asFloat());
}

} // namespace sarvel
