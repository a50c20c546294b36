#pragma once

#include "platform/text/Currency.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/UTipos.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace db {
class DataSet;
class FbConnection;
class Table;
}

namespace quintor {

// The rules of the order screen, without windows. They read and write through TDados' connection
// (the data module's) and through the data module's order tables handed to them; the screen
// shows what they answer.

// --- states of the screen -----------------------------------------------------------------------

// What the state table leaves to the current order.
struct CondicoesAcoes
{
    bool exportaNFE = false;       // FExportaNFE
    bool temItens = false;         // the order has at least one line
    bool clienteDiversos = false;  // the customer is "DIVERSOS" (no customer-data dialog)
};
// Whether an action of the screen is visible and enabled in a state; nullopt: the state leaves
// it as it was. Unknown action names answer false.
std::optional<bool> AcaoNoEstado(const QString& acao, TStatusBotoes estado, const CondicoesAcoes& c = {});

// --- bar-code line ------------------------------------------------------------------------------

struct EntradaCodigoBarras
{
    double quantidade = 1;
    QString codigo;
};
// "qtd*codigo" or "codigo": the quantity in pt-BR notation before the first "*", 1 without one.
// nullopt when the quantity cannot be read, is 0 or has more than three decimals ("Quantidade
// informada com erros."); a negative quantity is taken.
std::optional<EntradaCodigoBarras> LeEntradaCodigoBarras(const QString& texto);

// The first six characters of the code followed by "0000".
QString PegaCodigoRaiz(const QString& codigo);

// Table price of an item (Pega_Preco): the row of the item's own code, or of its root code when
// the item has sizes (codigoGrade not empty) or the company is 7325; 0 without a row.
double Pega_Preco(const QString& tabela, const QString& codigoItem, const QString& codigoGrade,
                  const QString& codEmpresa);
// The price row of exactly (table, item), when there is one.
std::optional<double> PrecoDaTabela(const QString& tabela, const QString& codigoItem);

// A line's total: (price − unit discount) × quantity, cut to whole cents.
text::Currency TotalLinha(double preco, double descontoUnitario, double quantidade);

// The columns of a bar-code line (item columns of EST_ITENS, quantity, prices, total), or the
// failure text in `erro` ("Item não Encontrado !\rTente novamente a leitura !"; "Quantidade
// informada com erros." when a priced item's line would come to 0,00).
std::optional<QVariantMap> MontaLinhaCodigoBarras(const EntradaCodigoBarras& entrada, const QString& tabela,
                                                  const QString& codEmpresa, QString* erro);
// The ITEM_DO_PEDIDO of the order's last line plus one (1 for an empty order).
int ProximoItem(db::DataSet& itens);
// The same for a stored order, asked of the engine in one statement (the screen's lines are
// posted one by one, so the stored lines are the screen's).
int ProximoItem(const QString& numero);
// Appends and posts one line on the order's item table (a failure cancels it and is raised).
void GravaLinha(db::Table& itens, const QString& numero, int item, const QVariantMap& colunas);

// Re-prices every line of the order from a price table. A line whose price is 0 or less keeps
// its prices (error shown); a line the table lacks asks whether to go on ("no" ends the walk,
// that line unchanged). A re-priced line's unit discount is its rate applied to the new price.
// Answers whether the walk reached the end.
bool RecalculaPrecos(const QString& tabela, db::Table& itens);

// Merchandise value: the sum of the lines' PRECO_TOTAL, except lines of TIPO_DO_ITEM "C", exact
// to the cent. Walks the item table and leaves it on the row where it stood.
text::Currency SomaValorMercadoria(db::DataSet& itens);
// The same for a stored order, summed by the engine in one statement (exact: the column is
// NUMERIC(15,4)); the cost does not grow with the number of lines read back.
text::Currency SomaValorMercadoria(const QString& numero);

// The footer of the item grid for a stored order: number of lines, sums of QUANTIDADE and
// PRECO_TOTAL, in one statement.
struct TotaisItens
{
    int itens = 0;
    double quantidade = 0;
    text::Currency total;
};
TotaisItens SomaItens(const QString& numero);

// --- item grid ---------------------------------------------------------------------------------------

struct ColunaItens
{
    QString campo;
    QString titulo;
};
// The columns of the order's item grid, in the view's order. Without sizes (UTILIZA_GRADE not
// "S"): "Seq", "Código", reference, "Cor", "Item", "UF", "Qtd.", "Pr. Unit.", "Pr. Total". With
// sizes: "Seq.", "Refer.", "Cor", the grade code, QTD1 to QTD12, "Qtd.", "Preço Total"; the
// grade-code and size captions start empty and get, for every row of the grade types (walked
// from the first, left on the row where it stood), a line break and that row's
// CODIGO_DA_GRADE or TITULO_GRADE1..12: each size column lists its title in every grade.
QList<ColunaItens> ColunasGradeItens(bool utilizaGrade, db::DataSet* tiposGrade);

// --- fiscal operation code against the state -------------------------------------------------------

// The company's state, "??" when the company is not registered.
QString UfEmpresa(const QString& codigoEmpresa);
// Empty when the CFOP agrees with the states, else the refusal text.
QString MensagemCfopUF(const QString& cfo, const QString& ufCliente, const QString& ufEmpresa,
                       bool clienteEhEmpresa);
// The same for the header of the order on screen (CFO, UF, CODIGO, CODIGO_DA_EMPRESA).
QString MensagemCfopUF(const db::DataSet& cabecalho);
// The same for the header with the registered customer `codigo` in place of its own (the state
// of CAD_DESTINAT); empty for a code that is not registered (the customer check refuses it).
QString MensagemCfopUFCliente(const db::DataSet& cabecalho, const QString& codigo);

// --- whole orders -------------------------------------------------------------------------------------

// The next order number, six digits, never handed out twice, whatever the station: it comes
// from the generator GEN_VEN_PEDIDOC_NUMERO (made with the database or by the start-up's upgrade), raised past the highest number
// on file in the header and detail tables, so the new number has no rows anywhere. Raises
// DbError when the number cannot be had.
QString ProximoNumeroPedido();
QString ProximoNumeroPedido(db::FbConnection& conexao);
// The highest NUMERO_DO_PEDIDO of the header and the four detail tables (0 for none).
qlonglong MaiorNumeroPedido(db::FbConnection& conexao);
// Removes the order's header and every row of VEN_PEDIDOG, VEN_PEDIDOV, VEN_PEDIDOD and
// VEN_PEDLOTE, and its entry mark (EdicaoPedido), in one transaction. Raises DbError on failure
// (then nothing was removed).
void ApagaPedido(const QString& numero);
// Removes the item, instalment, lot-note and lot rows under a number (the header stays).
void LimpaDetalhesPedido(const QString& numero);
// A stored order as it stands (its header and its lines, instalments, lot notes and monthly
// lots), every column of every row, to be put back as it was.
DetalhesPedido GuardaDetalhes(const QString& numero);
// Puts an order back as it was kept, in one transaction: detail rows added since go, rows
// removed come back, changed rows and the header get their old values. Touches only that
// order's rows.
void RestauraDetalhes(const DetalhesPedido& copia);
// Copies an order, header and items, into a new "ABERTO" order dated today, without delivery
// date, generated note, export mark and invoiced quantities (QUANTIDADE_FATURADA, QTDF1..12), in
// one transaction; answers the new number. A source being entered or altered (PodeLerPedido) is
// refused, naming it. Raises DbError (nothing copied) on failure or refusal, also when the
// source is missing.
QString CopiaPedido(const QString& numero);

// --- customer of an order ----------------------------------------------------------------------

// Checks a customer and writes its data into the header (insert or edit state). Shows its own
// messages ("Cliente não localizado !", the inactive question, the customer's note). Answers the
// stored code, or nullopt when the customer was refused (nothing written).
std::optional<QString> ChecaClientePedido(db::DataSet& cabecalho, const QString& codigo,
                                          const QString& codigoTransportadora);

// Whether the header's city and state pair is registered in CAD_CIDADES.
bool CidadeCadastrada(const QString& cidade, const QString& uf);

} // namespace quintor
