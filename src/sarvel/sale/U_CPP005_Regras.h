#pragma once

#include <QString>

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

// The fields of the item dialog a rule may send the focus to (Nenhum: nowhere, the rule passed).
enum class TCampoItem { Nenhum, Codigo, Descricao, Quantidade, VrUnit, PrBruto, TpDescto, TxDescto, VrDescto };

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
// - A price or discount that a field exit refused may still stand in the line (the Part lets a
//   refused "P" price and a refused rate stay); ChecaAntesDeAceitar() asks again at OK so that
//   what a field exit refused cannot be stored.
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
    // F5: true when the unit price may now be changed (a supervisor released it).
    bool AlteraPreco();
    // The exit handler of quantity, unit price, gross value, discount type, rate and value.
    TCampoItem SaidaCampo(TCampoItem campo);
    bool ChecaDescontoUnitario();
    // The price-change rule and the discount limit against the current values, at OK.
    TCampoItem ChecaAntesDeAceitar();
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
    bool m_precoLiberado = false;
    double m_precoLiberadoValor = 0;
    db::DataSet* m_linha;
};

} // namespace sarvel
