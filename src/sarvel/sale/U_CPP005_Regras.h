#pragma once

#include <QString>
#include <QVariant>

namespace db { class DataSet; }

namespace sarvel {

// Arithmetic of one sale line (price, quantity, unit discount, total).
//
// Two roundings are kept apart on purpose:
// - ArredondaPar: two decimals, an exact half to the even cent (0,125 -> 0,12);
// - FormataDuasCasas: the value printed with "#####0.00" and read back, a half away from zero
//   (0,125 -> 0,13).
double ArredondaPar(double valor);
double FormataDuasCasas(double valor);
// Gross value: quantidade × preco rounded to the even cent when both are above 0, else the price
// rounded the same way.
double PrecoBruto(double quantidade, double preco);
// The unit discount the total is computed with. Forma "A": (preco × taxa / 100 when taxa > 0,
// else valor) rounded to the even cent and passed through "#####0.00"; any other forma: the same
// amount cut to cents.
double DescontoUnitarioLinha(const QString& formaCalcular, double preco, double taxa, double valor);
// (preco − desconto) × quantidade under the forma: "A" through "#####0.00"; others rounded to
// the even cent and then through "#####0.00".
double TotalLinha(const QString& formaCalcular, double preco, double taxa, double valor, double quantidade);
// The rate a unit discount value gives on a price: (q × valor) / (q × preco) × 100 rounded to the
// even cent; 0 when q × preco is 0.
double TaxaDoValor(double quantidade, double preco, double valor);
// Whether a unit discount `valor` on `base` stays within `limite` percent: valor / base × 100 ≤
// limite, compared in whole units (value and base to four places, the limit to two), so that a
// rate exactly at the limit passes (0,56 on 11,20 is 5 %). A base of 0 or less gives the rate 0.
bool DescontoNoLimite(double valor, double base, double limite);

// Where a line's unit discount comes from when its figures are made. Taxa: a rate above 0 decides
// and the value follows the price (the item dialog, a re-price). Valor: the stored value stands
// (a billed order line, a merged line, a line the dialog already settled); the rate decides only
// when no value is given.
enum class TOrigemDesconto { Taxa, Valor };

// The one rule that makes a sale line's figures, on every path that writes a line (reading, item
// dialog, alteration, merge, billed order line, re-price, exchange): from "Quantidade",
// "Preco Unitario", "Tipo Desconto Item", "Taxa Desconto Unitario" and "Valor Desconto Unitario" it
// writes "Valor Desconto Unitario", "Valor Desconto Item" and "Preco Total".
// - A unit discount ("U", or no type): d := DescontoUnitarioLinha under Forma_Calcular (the
//   rate's amount, or the value, to the cent); "Valor Desconto Unitario" := d, "Valor Desconto
//   Item" := quantidade × d to the even cent (null without a discount), "Preco Total" :=
//   TotalLinha(quantidade, preco − d). The stored line then agrees with itself.
// - A discount of the line's total ("T"): the value is the whole line's (the rate's amount of the
//   gross value), "Valor Desconto Item" := the value, the total as the item dialog computes it.
// The line must be in edit or insert state; nothing is posted.
void CalculaFigurasLinha(db::DataSet& linha, TOrigemDesconto origem = TOrigemDesconto::Taxa);

// The CFOP of an outgoing line from the header's "CFO" and the line's item type and taxation
// (TCfop.Checa_CFOP with "S"): writes the line's "CFO" and "Tipo Tributacao". Every path that
// makes an outgoing line from an item (item dialog, bar-code reading) takes it so.
void CfopDaLinha(db::DataSet& linha);

// The refusal of a line beyond the balance of the order line it bills (balance < 0):
// "Saldo do Pedido Insuficiente em " + the balance + ", Verificar !".
QString TextoSaldoPedido(double saldo);

// The fields of the item dialog a rule may send the focus to (Nenhum: nowhere, the rule passed).
enum class TCampoItem { Nenhum, Codigo, Descricao, Quantidade, VrUnit, PrBruto, TpDescto, TxDescto, VrDescto };

// The refusal of a negative unit discount (rate or value), shown by the rule and by the editors.
QString TextoDescontoNegativo();

// The item dialog's rules over the line being edited, with no window: lookup of the item,
// settling of a field the operator leaves, the F5 price-change release, the unit-discount limit
// and the acceptance checks. The dialog TFItem gathers the input, calls these and moves the focus
// where they answer.
//
// Context: the data module DM_Cupom (connected) with the sale header current in FaturaC; the line
// is a row of FATURAI (outgoing) or FATURAID (incoming lines of an exchange) in insert or edit
// state. Nothing here posts or cancels the line: the sale screen does.
//
// Messages go through TMensagens; a supervisor release through AutorizaSupervisor(). Every
// method that may refuse answers the field to focus (Nenhum when it passed).
//
// Errors: database failures surface as db::DbError; GravaAcesso's failure as std::runtime_error.
// The dialog catches them at its action.
//
// Notes:
// - TaxaDescontoOld / ValorDescontoOld make an unchanged, already accepted discount pass again
//   without a new question; Inicia() takes them from the line as it shows.
// - Every gate holds on every path to OK. A discount counts as accepted only when a gate passed it
//   for the line's current item and price (or the line showed with it); ChecaAntesDeAceitar()
//   runs the exit of the discount field again when the line's rate or value is not the accepted
//   one (a value typed and never left, a rate left towards Cancelar), then the price rule, and
//   recomputes the total from what the line holds.
// - A gate that asked the supervisor and was refused (or whose box was closed) puts the field back
//   as it was before the typing: the discount to the last accepted one, the price (mode "P") to
//   the last accepted price. A refusal without a supervisor (mode "S") leaves the typed value in
//   the field, and OK refuses it again.
// - Negative discount rates and values are refused.
class TRegrasItem
{
public:
    explicit TRegrasItem(db::DataSet& linha);

    db::DataSet& linha() const { return *m_linha; }
    // True when the line is outgoing (FATURAI).
    bool Saida() const;

    // Dialog state taken from the line as the dialog shows.
    void Inicia();
    double TaxaDescontoOld = 0;
    double ValorDescontoOld = 0;
    double ValorUnitario_Original = 0;
    bool FAutoriza_AlteraPreco = false;
    // Set by the rules for the window: the discount value is read-only (a rate is set); the
    // description and unit may be typed (ITEN_COM "Edita Descricao do Item").
    bool ValorDescontoSomenteLeitura = false;
    bool DescricaoEditavel = false;
    double PrecoBrutoAtual = 0;

    // The item lookup of the code field: the typed text, in code or reference mode.
    TCampoItem LocalizaItem(const QString& texto, bool modoReferencia);
    // The code of the item last copied into the line (empty before any); OK looks up again a code
    // that differs from it.
    QString CodigoLocalizado;
    // F5: true when the unit price may now be changed (a supervisor released it).
    bool AlteraPreco();
    // The exit handler of quantity, unit price, gross value, discount type, rate and value.
    TCampoItem SaidaCampo(TCampoItem campo);
    bool ChecaDescontoUnitario();
    // The price-change rule and the discount gates against the current values, at OK, and the
    // total recomputed from them.
    TCampoItem ChecaAntesDeAceitar();
    // True when the line's rate and value are the discount a gate last accepted.
    bool DescontoAceito() const;
    // The acceptance checks, in order; Nenhum when the line may be stored.
    TCampoItem Aceita();

    // The table price of the line's item in the header's table (0 without a row).
    double PrecoTabela() const;
    // The limit rate of the unit discount under Tipo_Bloqueio_DesctoUn.
    double LimiteDesconto() const;

private:
    double f(const QString& coluna) const;
    QString s(const QString& coluna) const;
    bool ChecaPreco(bool naSaidaDoCampo);
    // The credit-sale gate: true when the sale is not on credit, the parameter does not ask, the
    // line has no discount, or a supervisor released this very discount in this showing.
    bool LiberaPrazo();
    bool PrazoPede() const;
    void MarcaDescontoAceito();
    // Puts back the discount last accepted (none when the item or price changed since) and
    // recomputes the total.
    void RestauraDesconto();
    // Gross value and line total from the line's price, rate, value and quantity.
    void RecalculaTotal();
    // Refuses a negative rate or value: the field to focus, Nenhum when both are 0 or above.
    TCampoItem RecusaNegativo();
    // What the line's discount is made from: the rate once a rate is typed or the price changes
    // under a rate, the value once a value is typed (its derived rate is only shown) and for a
    // line as it was stored.
    TOrigemDesconto m_origemDesconto = TOrigemDesconto::Valor;
    bool m_precoLiberado = false;
    double m_precoLiberadoValor = 0;
    double m_precoAceito = 0;
    // The accepted discount holds for the line's item and price.
    bool m_descontoConferido = true;
    QVariant m_valorItemAceito;
    // Set by ChecaDescontoUnitario when it asked the supervisor and was refused.
    bool m_supervisorRecusou = false;
    bool m_prazoLiberado = false;
    double m_prazoTaxa = 0;
    double m_prazoValor = 0;
    db::DataSet* m_linha;
};

} // namespace sarvel
