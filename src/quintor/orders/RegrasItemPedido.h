#pragma once

#include "platform/text/Currency.h"
#include "quintor/core/UTipos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db {
class DataSet;
class MemTable;
class Table;
}

namespace quintor {

// The rules of the order's item dialog and of the size-by-colour grid, without windows. They work
// on an order line (a row of VEN_PEDIDOG in edit or insert state, normally the data module's
// current one) and read the registers through TDados' connection. Money is exact: line totals,
// unit discounts and taxes are Currency figures, cut where the line cuts (truncate, two places)
// and rounded where the taxes round (to the even cent).

// --- line total ------------------------------------------------------------------------------------

// Which control was left (or changed) when the line is recomputed.
enum class OrigemRecalculo
{
    Quantidade,     // the quantity changed
    TaxaDesconto,   // the discount rate was left
    ValorDesconto,  // the unit discount was left
    PrecoUnitario,  // the unit price was left (as the rate: the unit discount follows the rate)
    Ok,             // before the checks of OK (as the rate)
};
// Recomputes the line: null discounts become 0; leaving the rate (also the price and OK) with a
// rate > 0 sets the unit discount to rate × price / 100 (four places, not cut); leaving a unit
// discount > 0 sets the rate to 0; then PRECO_TOTAL := truncate((price − d) × quantity, 2), d being
// truncate(rate × price / 100, 2) with a rate, else the unit discount cut to two places.
void RecalculaLinha(db::DataSet& linha, OrigemRecalculo origem);
// The same on plain values: the line total.
text::Currency TotalLinhaPedido(text::Currency preco, double taxa, text::Currency valorDesconto, double quantidade);
// The quantity from a typed total: total / unit price (undiscounted), three places, halves away
// from zero; nullopt when the price or the total is not positive.
std::optional<double> QuantidadeDoTotal(text::Currency total, text::Currency preco);
// Sets QUANTIDADE from PRECO_TOTAL as above (nothing when not both positive).
void AplicaQuantidadeDoTotal(db::DataSet& linha);
// The sum of QTD1 to QTD12 of the line (a null size counts 0).
qlonglong SomaTamanhos(const db::DataSet& linha);

// --- taxes --------------------------------------------------------------------------------------------

// ICMS (only when `impostos`, the company parameter IMPOSTOS = "S") and IPI of the line, from its
// PRECO_TOTAL: by TRIBUTACAO_DE_ICMS "D" with a rate > 0, VALOR_DO_ICMS := rate × base / 100 to the
// even cent, the base reduced by ALIQUOTA_REDUZIDA_BCICMS percent when > 0; another non-empty code
// zeroes the reduction, the rate and the value. IPI alike by TRIBUTACAO_DE_IPI "D" (no reduction);
// another non-empty code empties the code and zeroes the rate and the value. Empty codes: nothing.
void CalculaImpostosLinha(db::DataSet& linha, bool impostos);

// --- price change --------------------------------------------------------------------------------------

// What the price parameter (UTILIZA_ALTERACAO_PRECO) and the user's level allow.
struct PermissaoPreco
{
    bool f5Disponivel = false;   // the action "[F5] Altera Preço" shown and enabled
    bool precoEditavel = false;  // the unit price typed directly (tab stop, not read-only)
    bool f5PedeSupervisor = false;  // F5 asks a supervisor and then unlocks the price
};
PermissaoPreco PermissaoAlteraPreco(const QString& utilizaAlteracaoPreco, const QString& nivelUsuario);

// --- item lookup ----------------------------------------------------------------------------------------

// The active item typed in the code box: by reference among the items of type "D" in size mode,
// else by code; an item is active with INATIVO "N", empty or null. nullopt: "Item não Encontrado !".
std::optional<QString> LocalizaItemPedido(const QString& texto, bool utilizaGrade);
// Copies the item's columns into the line (the data module's column handlers run for the grade and
// the colour), its group into EMPRESA_ATENDIMENTO and DESCRICAO_DA_UNIDADE, REFERENCIA := the item
// code outside size mode, the only colour of the item when it has exactly one, and the price of
// the order's table (exact code) into PRECO_UNITARIO_TABELA and PRECO_UNITARIO (kept without a
// price row). Answers false (nothing written) when the item is not in EST_ITENS.
bool CopiaItemParaLinha(db::DataSet& linha, const QString& codigoItem, bool utilizaGrade, const QString& tabelaPreco);
// The colours of an item (EST_ITEN_COR), in sequence order: codes and descriptions.
struct CorItem
{
    QString sequencia;
    QString codigo;
    QString descricao;
};
QList<CorItem> CoresDoItem(const QString& codigoItem);

// --- OK ---------------------------------------------------------------------------------------------------

// A negative unit discount (rate or value) is refused wherever it is typed, as the counter sale's
// item dialog refuses it: the message, or "" when both are zero or more. `taxa` tells which.
QString RecusaDescontoNegativo(db::DataSet& linha, bool* taxa = nullptr);
// Its text, which the discount editors show as well.
QString TextoDescontoNegativo();

// Where a refused OK puts the focus.
enum class FocoOk { Nenhum, Referencia, Cor, TaxaDesconto, ValorDesconto };
struct ResultadoOk
{
    bool aceito = true;
    bool erro = false;       // shown as an error (else as a warning)
    QString mensagem;
    FocoOk foco = FocoOk::Nenhum;
};
struct ContextoOk
{
    bool consignado = false;     // the order screen's kind of operation is tdConsignado
    QString cliente;             // the order's customer (CODIGO of the header)
    bool utilizaGrade = false;
    bool impostos = false;
};
// The brand check of a consignment order to a supplier customer: the message when the item's
// brand is registered for another supplier, else "".
QString ChecaMarcaConsignado(const QString& cliente, const QString& codigoItem);
// The checks of OK in order (brand of a consignment, negative unit discount, whole-unit quantity,
// description, quantity and
// total, colour in size mode), after recomputing the line; when all pass, the unit discount of a
// rate is completed and the taxes are written. A refusal changes nothing in the row.
ResultadoOk ConfirmaItem(db::DataSet& linha, const ContextoOk& contexto);

// --- size-by-colour grid ---------------------------------------------------------------------------------

// Declares and opens the grid's in-memory table (cdsGradeItens), empty; QUANTIDADE and PRECO_TOTAL
// are calculated.
void CriaTabelaGrade(db::MemTable& grade);
// A size cell is editable when its status is not empty, "I" nor "E".
bool TamanhoEditavel(const QString& status);

struct ItemGrade
{
    QString codigo;
    QString descricao;
    QString descricaoComplementar;
    QString codigoGrade;
    QString tipo;
    QString unidade;
    QString tributacaoIpi;
    QVariant aliquotaIpi;
    QString tributacaoIcms;
    QVariant reducaoIcms;
    QVariant aliquotaIcms;
    QString tributacaoIssqn;
    QVariant aliquotaIssqn;
    QString tipoTributacao;
    QVariant comissao;
    QString referencia;
    QString codigoGrupo;
    QString descricaoGrupo;
};
// The active item of type "D" with this reference (the first found), or nullopt.
std::optional<ItemGrade> LocalizaReferencia(const QString& referencia);
// The price of exactly (table, item) when it is there and not zero.
std::optional<text::Currency> PrecoGrade(const QString& tabela, const QString& codigoItem);
// The twelve size titles of a grade ("" for a size without a title, or every one without the grade).
QStringList TitulosGrade(const QString& codigoGrade);
// The colours of the item for the grid: those of the order's sales rule when `regra` is given
// (VEN_VEN_REGD), else all; sequence order.
QList<CorItem> CoresGrade(const QString& codigoItem, const std::optional<QString>& regra);
// Appends one posted row per colour (step 10 of loading a reference): item columns, price, the
// size statuses of the colour, and the quantities (1 or more) of the order's existing line of the
// same reference and colour. `observacao` gets that line's OBSERVACAO_ITEM when there is one.
void PreencheGrade(db::MemTable& grade, const ItemGrade& item, text::Currency preco, const QString& editaDescricao,
                   const QList<CorItem>& cores, db::DataSet& linhasPedido, QString* observacao);
// OK of the grid: in one transaction, deletes the order's line of each row's reference and colour,
// then appends one line per row with a size of 1 or more, numbered after the order's highest
// ITEM_DO_PEDIDO. A failure rolls everything back (the order keeps its old lines) and raises.
void GravaGrade(db::MemTable& grade, db::Table& linhasPedido, const QString& numeroPedido, const QString& observacao,
                bool impostos);

} // namespace quintor
