#pragma once

#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_Tipos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace db {
class DataSet;
class Table;
}

namespace sarvel {

// A refused operation of the sale screen: its text is shown by MSG_Erro (an empty text refuses
// silently). Nothing of the operation stays stored.
class ERecusaVenda : public std::runtime_error
{
public:
    explicit ERecusaVenda(const QString& mensagem = {})
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
    {
    }
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The client's own payment condition is in force for the sale on screen (read by the closing).
extern bool RegraPagamentoCliente;

// What the sale screen is doing with its sale (a new sale sets tsvNova).
enum class TStatusVendaAval { tsvNormal, tsvNova, tsvAlterando };

// Which way a sale line moves the billed quantity of its order line.
enum class TDirecaoPedido { dpFaturar, dpDevolver };

// The rules of one counter sale over the data module's tables: the new header with its number,
// the bar-code line, the cancelled line, the merge and renumbering of lines, the header totals,
// the billing of an open order and the abort. The sale screen holds one and shows the texts;
// the rules themselves never show a dialog inside a write.
//
// While it lives it is the data module's sale screen (DM_Cupom->FCupom): the stock ledger reads
// its kind of operation and the quantity and cost total of the line being altered (QUANT,
// CTTOTAL).
//
// Writes: every line operation (bar-code line, cancellation, merge, each billed order line) is
// one db::TransactionGuard over N_VENDAS and N_ESTOQUE: the ledger movement, the line and its
// order line are stored together or not at all. A refusal raises ERecusaVenda with the text to
// show; the ledger's EEstoque refuses the operation with its own text.
//
// Warnings that come after a write (negative balances, partial billing) are queued in Avisos;
// the caller shows them (MostraAvisos) once the write has ended.
class TRegrasCupom : public TelaVenda
{
public:
    explicit TRegrasCupom(TDM_Cupom& dm);
    ~TRegrasCupom() override;
    TRegrasCupom(const TRegrasCupom&) = delete;
    TRegrasCupom& operator=(const TRegrasCupom&) = delete;

    // TelaVenda
    TTipoDestinacao TipoDestinacao() const override { return m_tipo; }
    void setTipoDestinacao(TTipoDestinacao tipo) override;
    double QUANT() const override { return FQUANT; }
    double CTTOTAL() const override { return FCTTOTAL; }
    bool CTTOTALGuardado() const override { return FCustoGuardado; }

    // The line table in use: the incoming lines while an exchange shows its incoming page.
    db::Table& TabelaItensFatura() const;
    bool PaginaEntrada = false;
    // An exchange showing its incoming page.
    bool PaginaEntradaAtiva() const { return m_tipo == TTipoDestinacao::tdTroca && PaginaEntrada; }

    double FQUANT = 0;
    double FCTTOTAL = 0;
    // The line being altered kept its unit cost (FCTTOTAL is what it took).
    bool FCustoGuardado = true;
    QString PedidoFaturado;
    TDirecaoPedido DirecaoPedido = TDirecaoPedido::dpFaturar;
    QString NLancto;
    // Called when the kind changes (the screen refreshes its items page).
    std::function<void(TTipoDestinacao antigo, TTipoDestinacao novo)> aoMudarTipo;

    // New sale, step 2: stores a new header with the next number of register "Fatura", retrying
    // with a new number only when another station stored the key first (at most 51 tries).
    // Answers false (nothing stored) when the generator gives no number; raises ERecusaVenda
    // "Não foi possível obter o número da venda !" when every try clashed. The stored header
    // stays current in FaturaC (browse state).
    bool GravaNovoCabecalho();
    // New sale, steps 2 and 3: the stored header put in edit. A header that another station holds
    // between the store and the edit is removed and the next number is taken. False (nothing
    // stored) when the generator gives no number; ERecusaVenda when a held header cannot be
    // removed either, or every number was held.
    bool AbreNovoCabecalho();
    // Called with the new number after each header is stored, and before a held one is removed
    // (a second station's moves in tests).
    std::function<void(const QString& numero)> aoGravarCabecalho;
    std::function<void(const QString& numero)> aoRemoverCabecalho;

    // The destination change of the header (its combo): the new code, the data module's handler
    // (the lines' stock under the old movement taken back and put again under the new one, the
    // destination's columns) and the new kind, as one write. The header's pending edits are stored
    // first; a refusal (a ledger row held elsewhere, a line that cannot move) raises ERecusaVenda
    // and leaves the old destination, its kind and the stock as they were. The header ends in edit.
    void TrocaDestinacao(const QString& novo);
    // The refusal text of a destination chosen in the combo ("" when it may be chosen): a firm
    // with future deliveries bills them only from their orders.
    static QString RecusaDestinacao(const QString& descricao);

    // New sale, step 7: the five terms columns of the header (in edit) from the order in
    // "Numero do Pedido", else from the company parameters.
    void EscreveTermos();
    QString OldDestinacao;

    // Reads a bar-code text "quantity*code" or "code": false for a quantity that is not a
    // positive number within the column's range.
    static bool LeLeitura(const QString& texto, double& quantidade, QString& codigo);
    // The bar-code line (Adiciona_Item). Raises ERecusaVenda with the text of the refusal.
    void Adiciona_Item(const QString& leitura);
    // Cancels the current line of the line table (stock back, order line back, line deleted,
    // lines renumbered, header discount zeroed).
    void CancelaItem();
    // Stores the line the item dialog filled (in insert) or altered (in edit): the ledger
    // movement, the line and its order line in one write; an alteration moves the difference from
    // QUANT/CTTOTAL. The line is cancelled when the write is refused (ERecusaVenda).
    void GravaLinha(db::Table& linhas);
    // Before an alteration of the current line: QUANT and CTTOTAL from it; FimAlteracao clears them.
    void IniciaAlteracao(db::Table& linhas);
    void FimAlteracao();
    // Re-prices every line of the line table from the header's current price table and payment
    // condition ("Altera"), in one write. A re-priced line keeps its discount rate: its value, the
    // line's discount and its total follow the new price. A line whose item the table lacks (or
    // prices at 0) keeps its price; the items are named in a warning queued in Avisos.
    void RepriceLinhas();
    // Merges equal lines (same code, description, unit, unit price, order line and discount); true when
    // lines were merged.
    bool AgrupaItens();
    void RenumeraItens();
    // Deletes the commission split rows of one outgoing line of the sale (every representative),
    // inside the caller's write.
    void ExcluirComissaoItem(int item);
    // Writes "Valor Mercadoria" and "Valor Servico" of the header from the lines.
    void SomaTotais();
    // The totals handed to the closing: an exchange sums its incoming page and then its outgoing
    // page, whichever is shown, and ends on the outgoing page.
    void SomaTotaisFechamento();
    // The city corrected at the start of a sale, stored on the client's row (LockRecord with its
    // messages); false when the row was not stored.
    bool GravaCidadeCliente(const QString& codigo, const QString& cidade, const QString& uf);

    // Bills the pending lines of order PedidoFaturado (one write per line). Raises ERecusaVenda
    // at the first line that cannot be billed; the lines billed before it stay billed.
    void FaturaItensPedido();
    // The billed quantity of the current line's order line (inside the caller's write).
    void AtualizaPedido(db::DataSet& linha);
    // The status of an order from its lines' billed quantities.
    void AtualizaSituacaoPedido(const QString& pedido);

    // Undoes every line (stock, order quantities and status), the instalments, the address row,
    // the commission split and the incoming lines, then deletes the header: one write. A row held
    // by another station refuses it and nothing changes.
    void AbortaVenda();

    // The CFOP-against-state check (before the first line and before closing): the text of the
    // first rule broken, empty when the check passes.
    QString ConfereCfop() const;

    // Client payment rules. PegaCondicaoeFormaPagamento("PEGAR" | "VERIFICAR", client) writes the
    // client's own condition, form and fixed-day composition into the header (in edit) when the
    // firm uses them for a selling destination; answers whether the rule binds this user (level
    // "P"). LiberaCondicaoeFormaPagamento answers the refusal text of the header's terms against
    // the client's (empty when they pass).
    bool PegaCondicaoeFormaPagamento(const QString& tipo, const QString& codigo);
    QString LiberaCondicaoeFormaPagamento() const;

    QStringList Avisos;
    void MostraAvisos();

private:
    void linhaDoItem(db::Table& linha, db::Table& item, double quantidade);
    void escreveItemNaoGravado(db::Table& linha) noexcept;
    double proximoItem(db::Table& linhas) const;
    void excluiLinhas(db::Table& linhas, const QString& movimento, bool devolvePedido);
    QString tipoMovimento() const;
    void adicionaItem(const QString& leitura, bool totaisConhecidos);
    void escreveTotais();
    // Moves the commission split rows of line `item` to line `novo` (deletes them for 0).
    void comissoesDaLinha(int item, int novo);
    // The header totals a bar-code line may add its own figures to: the lines' sums as the last
    // reading left them, while neither the lines (the table's change serial), the sale nor the
    // header's two totals changed since. Anything else sums the stored lines again.
    bool totaisConhecidos(const db::Table& linhas) const;
    void guardaTotais(const db::Table& linhas);
    struct Totais
    {
        const db::Table* linhas = nullptr;
        QString numero;
        quint64 serie = 0;
        double mercadoria = 0;   // the sums before rounding
        double servico = 0;
        double mercadoriaCabecalho = 0;   // what the header holds
        double servicoCabecalho = 0;
    };
    std::optional<Totais> m_totais;
    double m_somaMercadoria = 0;   // the last sums SomaTotais or a reading worked out
    double m_somaServico = 0;

    TDM_Cupom& m_dm;
    TTipoDestinacao m_tipo = TTipoDestinacao::tdVenda;
};

} // namespace sarvel
