#pragma once

#include "platform/text/Currency.h"
#include "quintor/core/UTipos.h"
#include "quintor/orders/RegrasFechamento.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class DataSet;
class Table;
}

namespace quintor {

// The closing of an order on the data module's order tables: the header (VEN_PEDIDOC, in edit
// state while the totals dialog is open), its lines (VEN_PEDIDOG), instalments (VEN_PEDIDOV),
// delivery lots (VEN_PEDLOTE) and lot notes (VEN_PEDIDOD). These functions read the registers
// through TDados' connection, compute through RegrasFechamento and write the header's columns
// or the detail rows; they show no window. The totals dialog calls them and shows the result.
//
// Errors: database failures raise db::DbError (or std::exception) to the caller; a function
// that writes several rows does it under one db::TransactionGuard, so a failure leaves none of
// them written.

// --- totals --------------------------------------------------------------------------------------

// The lines of the order as the totals read them (walks the item table; its row is kept).
std::vector<LinhaImposto> LinhasImposto(db::DataSet& itens);
// The ICMS rate of a state in VEN_ESTADOS, 0 when the state is not found.
double AliquotaEstado(const QString& uf);

struct FaixaFrete
{
    int km = 0;                // the customer's distance (CAD_DESTINAT.KM_FRETE)
    double taxa = 0;           // the band's percentage
    Currency minimo;           // the band's minimum
};
// The freight band of a customer: the VEN_TABFRETE row whose KM_INICIAL..KM_FINAL holds the
// customer's distance; zeros when there is none.
FaixaFrete FaixaFreteCliente(const QString& codigoCliente);

// Discount editors (CalculaDesconto) then totals (CalculaTotais) written into the header.
Totais CalculaDescontoPedido(db::DataSet& cab, const Baldes& baldes);
// CalculaTotais: every total column of the header from the buckets.
Totais CalculaTotaisPedido(db::DataSet& cab, const Baldes& baldes);

// --- finishing -----------------------------------------------------------------------------------

struct RecusaFechamento
{
    QString mensagem;
    QString foco;   // object name of the control to focus, or empty
};
// The discount, "Acréscimo" and "Seguro" of the header as RecusaValoresTotais reads them.
ValoresTotais ValoresDoCabecalho(const db::DataSet& cab);
// The same values as the discount will stand once computed from what the editors hold now (a
// rate gives its cut value, a typed value is the applied one): what an entry is judged by, so
// that a discount the header kept from other merchandise does not refuse a sound new one.
ValoresTotais ValoresDigitados(const db::DataSet& cab);
// The totals dialog's editor of a header column ("cxDBedt" + the column).
QString EditorDoCampo(const QString& campo);

// The finish checks in their order (the negative, above-100 % and above-merchandise discounts,
// "Acréscimo" and "Seguro" after the applied discount's own check); nullopt when all pass.
std::optional<RecusaFechamento> ValidaFechamento(const db::DataSet& cab, TTipoDestinacao tipo,
                                                 const QString& instalacao);
// The one check of an order as it will be stored, run by every path that ends an order (F12 of
// the totals, F9, closing the window with "Sim"): the gates of F7 (lines, delivery date,
// destination, the CFOP against the customer's and the company's state) and then the finish
// checks of ValidaFechamento, each with its own message, and last RecusaValoresArquivo. nullopt
// when all pass.
std::optional<RecusaFechamento> ValidaPedido(const db::DataSet& cab, const db::DataSet& itens, TTipoDestinacao tipo,
                                             const QString& instalacao);
// A line (walked from the first; the table is left on its row) or a header value the order file
// cannot carry (MotivoValorForaDoArquivo: negative, above 99999999.99), named with its item and
// column; empty when every value fits.
QString RecusaValoresArquivo(const db::DataSet& cab, const db::DataSet& itens);
// Whether the order's instalments are held against its total when it ends: not for a return,
// installation 7323 or a condition of kind "O" (whose instalments the closing makes anew).
bool ConfereVencimentos(const db::DataSet& cab, TTipoDestinacao tipo, const QString& instalacao);
// The instalments differ from the total as both are shown ("0.00").
bool VencimentosDiferem(Currency somaVencimentos, Currency total);
// The question asked when they differ; "Não" ends nothing.
QString PerguntaVencimentos();
// The checks of the values (from the total on: total, discounts, "Acréscimo", "Seguro",
// received, change), which ending an alteration runs as well.
std::optional<RecusaFechamento> ValidaValoresFechamento(const db::DataSet& cab, TTipoDestinacao tipo);
// The note observation of the order's destination (VEN_DESTIN by CODIGO_DA_DESTINACAO).
QString ObservacaoDestinacao(const QString& codigoDestinacao);

// RateiaDesconto over the order's lines and the stored ICMS on the header (received and change
// 0), all under one transaction; the header is posted. The order's entry mark, when this program
// holds one, is set stored in the same transaction (MarcaPedidoGravado).
void RateiaDescontoPedido(db::Table& cab, db::Table& itens);

// Ending an alteration of a stored order (F9, or "Finalizar Alterações ?" when the window
// closes): the header's totals recomputed from the order's lines as the totals dialog computes
// them (merchandise, discount, taxes, total), the destination's note observation, and the
// discount split over the lines with their ICMS, as F12 stores them; the header is posted.
// ValidaPedido runs first on the order as it will be stored: a refusal stores nothing and
// answers its message with the hint to go back to the totals (F7). An order without instalments
// gets those of the closing (VencimentosDoFechamento), stored in the order's transaction; a count
// that disagrees with the composition is refused with F12's message. Instalments that do not add
// up to the new total are put to `pergunta` (F12's question, PerguntaVencimentos); no answer
// (or "Não") stores nothing and answers a refusal without a message. An instalment that is not
// above zero is refused as F12 refuses it (kRecusaParcelaNaoPositiva). A condition of kind "O"
// ends with no instalments, as F12 leaves it (those made by F4 or typed are deleted in the
// order's transaction). When the total changes and monthly lots, or instalments not put to the
// question (a return, installation 7323), that added up
// to the stored total would no longer add up to the new one, nothing
// is stored and the answer is the refusal's text (the user remakes them through F7). nullopt
// when stored.
std::optional<RecusaFechamento> GravaTotaisAlteracao(db::Table& cab, db::Table& itens,
                                                     TTipoDestinacao tipo = TTipoDestinacao::tdVenda,
                                                     const QString& instalacao = QString(),
                                                     const std::function<bool(const QString&)>& pergunta = {});

// AtualizaFichaCliente through the data module's CAD_FICHACLI table. Answers false (after
// "Ficha do Cliente não atualizada !") when the customer's row cannot be taken into edit.
bool AtualizaFichaCliente(const db::DataSet& cab);

// --- instalments ---------------------------------------------------------------------------------

// DeletaVencimentos: every instalment of the order, then the instalment table read again.
void DeletaVencimentos(db::Table& vencimentos, const QString& numero);
// SomaVencimentos: the sum of VALOR over the order's instalments.
Currency SomaVencimentos(db::DataSet& vencimentos);
// ParcelasPositivas: true when every instalment of the order is above zero (none at all too).
bool ParcelasPositivas(db::DataSet& vencimentos);
extern const char* const kRecusaParcelaNaoPositiva;
// Replaces the order's instalments by these (one transaction), with the header's payment form
// and, for "CT"/"CD", the card.
void GravaVencimentos(db::Table& vencimentos, const db::DataSet& cab, const std::vector<Vencimento>& lista,
                      const QString& nomeCartao, const QString& numeroCartao);
// The instalments of the closing-time generator (Calcula_Venctos) for the header as it stands:
// the count and composition first become 1 and "0" when the merchandise is not above zero; a
// condition of kind "O" gets none. nullopt with the message in `erro` when the count and the
// composition disagree. Nothing is written to the instalment table.
std::optional<std::vector<Vencimento>> VencimentosDoFechamento(db::DataSet& cab, QString* erro);
// What both generators read from the header.
EntradaVencimentos EntradaDoCabecalho(const db::DataSet& cab, bool dataEntrega);
bool EhCartao(const QString& forma);

// --- delivery lots -------------------------------------------------------------------------------

struct MesPlano
{
    MesLote lote;
    QString descricaoCondicao;
    QString composicao;
    QString formPagto;
    QString descricaoFormPagto;
};
// The plan of an order (FormShow of the lots): stored months selected, the other months the
// sales rule allows added unselected, months the rule does not allow dropped; by month.
std::vector<MesPlano> CarregaPlano(const QString& numero, const QString& codigoRegra);
// GravaLotes: the order's VEN_PEDLOTE rows replaced by the selected months (one transaction).
void GravaLotes(db::Table& lotes, const QString& numero, const std::vector<MesPlano>& plano);
// The first VEN_CONDPGTO condition with this number of instalments (code, description,
// composition), when there is one.
struct CondicaoPagto
{
    QString codigo;
    QString descricao;
    int parcelas = 0;
    QString composicao;
};
std::optional<CondicaoPagto> CondicaoPorParcelas(int parcelas);
std::vector<CondicaoPagto> CondicoesComParcelas(int parcelas);

// Lot note (TFrmInfLote "Adicionar"): the sequence is the order's highest SEQUENCIA plus one.
void AdicionaNotaLote(db::Table& notas, const QString& numero, const QString& lote, const QString& condicao,
                      const QString& observacao);

// --- freight -------------------------------------------------------------------------------------

struct DadosFrete
{
    bool somaNaNota = false;    // "S"
    int km = 0;
    double aplicar = 0;         // "% Aplicar"
    Currency minimo;
    Currency valor;             // "Vr Frete"
    std::optional<double> aliquotaIcms;
    double reducaoBcIcms = 0;
    QString cfo;
};
// The dialog's row as shown for the header and the customer's band.
DadosFrete DadosFreteDoPedido(const db::DataSet& cab);
// Whether a fiscal operation code is registered in CAD_CFO.
bool CfoCadastrado(const QString& cfo);
// "&Ok": writes the header (value above 0 and "Sim": "+" and the values; "Não" with a value:
// ":" and the values; no value: ":" with zeros and no CFOP). The checks of the rates and the
// CFOP are the dialog's.
void GravaFrete(db::DataSet& cab, const DadosFrete& d);

} // namespace quintor
