#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace sarvel {

// The daily till: one BALCXC row per day whose till was opened (Id, date, float) and its manual
// entries in BALCXI (money put in, "ENTRADA", or taken out, "SAIDA", under a payment form). The
// totals join the day's sales per payment form (the payment lines of the notes issued that day,
// every company, cancelled notes left out) with the entries; the float counts under "DN" (cash).
// A payment line counts by its note's direction (SentidoParcelas): the client's payments are
// sales; the firm's paid out on the spot (PagamentoNoAto) are subtracted from their form's sales,
// as the cash book posts them; the firm's payable titles are left out. So the "DN" sales of a day
// whose cash is all "DN" are the day's cash book.
//
// The rule computes, the window (TfrmCaixa) applies: TotalizaCaixa() is plain arithmetic on
// values; LeCaixa() reads a date's till, entries and sales and totals them; the Grava*/Altera*/
// Exclui* routines write one till row or one entry through the data module (DM_Cupom must be
// connected), every value bound.
//
// Errors: LeCaixa() lets the data layer's exceptions through (the window shows them). The write
// routines answer a ResultadoCaixa and have already shown what the user must see (TDados shows
// its own failures; the messages of this file are named at each routine).
//
// Notes:
// - A day without sales has no "DN" float row among the totals; the balance still counts the
//   float (SaldoCaixa).
// - The balance is computed from the totals built here, never from what a grid summed.

// The payment-form codes an entry may take, in the order the dialog offers them.
const QStringList& FormasPagamentoCaixa();

// One payment line of a note issued on the till's day (negative: paid out by the firm).
struct VendaCaixa
{
    QString forma;
    text::Currency valor;
};

// The entries of one kind ("ENTRADA" or any other text: an exit) and payment form, summed.
struct EntradaCaixa
{
    QString tipo;
    QString forma;
    text::Currency soma;
};

// One row of the totals per payment form: (+) sales, (+) entries, (-) exits, (+) float (only on
// "DN") and (=) total.
struct LinhaTotalizador
{
    QString forma;
    text::Currency vendas;
    text::Currency entradas;
    text::Currency saidas;
    text::Currency fundo;
    text::Currency total;
};

struct TotaisCaixa
{
    std::vector<LinhaTotalizador> linhas;
    // The column sums of the rows (the footers of the totals grid).
    text::Currency venda;
    text::Currency entrada;
    text::Currency saida;
    text::Currency total;
};

// The totals of a day: one row per payment form, first the forms of the sales in the order they
// come, then the forms of the entries not seen yet. Rows with an empty form are left out. With at
// least one sales row the "DN" row carries the float (appended when no "DN" was sold); without
// sales there is no float row. Total = Vendas + Entradas - Saidas (+ float on "DN").
TotaisCaixa TotalizaCaixa(const std::vector<VendaCaixa>& vendas, const std::vector<EntradaCaixa>& entradas,
                          text::Currency fundo);

// Float + sales + entries - exits.
text::Currency SaldoCaixa(text::Currency fundo, const TotaisCaixa& totais);

// One manual entry of a till.
struct LancamentoCaixa
{
    int idLancamento = 0;   // Id_BalCxI (0: not stored yet)
    int idCaixa = 0;        // Id_BalCxC
    QString tipo;           // "ENTRADA" or "SAIDA"
    QString descricao;
    text::Currency valor;
    QString forma;
};

// A date's till as the window shows it.
struct CaixaDoDia
{
    QDate dataEscolhida;
    bool existe = false;
    int id = 0;
    QDate data;
    text::Currency fundo;
    std::vector<LancamentoCaixa> lancamentos;
    TotaisCaixa totais;
    text::Currency saldo() const { return SaldoCaixa(existe ? fundo : text::Currency(), totais); }
};

// Reads the till of `data` (the first BALCXC row of that date), its entries, the day's sales
// and the entries summed per kind and form, and totals them. No till: existe false, nothing
// else read.
CaixaDoDia LeCaixa(const QDate& data);

// The till check of the sale screen: true at once when till control is off (Controla_Caixa not
// "S") or when a till of today was already found in this session; otherwise looks for today's
// till and remembers a positive answer (Sys.Caixa_Aberto, Caixa_Id, Caixa_Data) for that day only.
bool CaixaAberto();

// Entries may be added, altered or deleted only on the day of their till.
bool CaixaEditavel(const QDate& dataCaixa);
// A new float is confirmed only when it is zero or negative.
bool ConfirmaNovoFundo(text::Currency fundo);

// What is missing in an entry: the message for the description ("Informe a Descricao do
// lançamento") or for the value ("Informe o Valor do lançamento", zero or less), empty when it is
// complete. `campo` names the editor at fault ("Descricao" or "Valor").
QString ValidaLancamento(const QString& descricao, text::Currency valor, QString* campo = nullptr);

enum class ResultadoCaixa { Gravado, NaoEncontrado, Falhou };

// The Id of the till of `data` (the lowest when two stations ever stored one each), 0 without
// one. The data layer's exceptions go through.
int IdCaixaDoDia(const QDate& data);

// What GravaAberturaCaixa answers when today's till exists already (another station opened it).
inline constexpr int CaixaJaAberto = -1;
// The message the till window shows then, over the till it loaded again.
inline QString MsgCaixaJaAberto()
{
    return QStringLiteral("O caixa de hoje já foi aberto por outra estação.");
}

// Opens today's till with the float, in one write transaction on N_VENDAS: the next Id (the
// highest plus one), then today's till looked for again, and when there is none the INSERT of
// (Id, today, float). A till found answers CaixaJaAberto (no message, nothing inserted). An
// insert that meets another station's till (the same Id) or busy files is tried again, five
// attempts 1000 ms apart, so a till stored meanwhile is found rather than doubled. Answers the
// Id, 0 after showing "O Caixa não pode ser aberto \r\nentre em contato com a Tolm" (with the
// engine's text).
int GravaAberturaCaixa(text::Currency fundo);
// Sets the float of till `id` through the data module's BalCxC (LockRecord). A till that is not
// found changes nothing (NaoEncontrado, no message); a failed save shows "Não foi possível
// atualizar o fundo de Caixa\r\nEntre em contato com a Tolm".
ResultadoCaixa AlteraFundoCaixa(int id, text::Currency fundo);
// Inserts a new entry of the till (next Id through TDados::GetMax); answers its Id, 0 after
// showing "O registro não foi inserido entre em contato com a tolm". The description is stored
// in capitals.
int InsereLancamentoCaixa(const LancamentoCaixa& lancamento);
// Alters the stored entry (Id_BalCxI; Id_BalCxC) with the type, description, value and form of
// `lancamento`. Not found: "Lançamento não localizado no caixa, nada foi alterado !"; a failed
// save: "O registro não foi atualizado\r\nEntre em contato com a Tolm".
ResultadoCaixa AlteraLancamentoCaixa(const LancamentoCaixa& lancamento);
// Deletes the stored entry. Not found: the same message as AlteraLancamentoCaixa; refused by the
// engine: "O registro não foi excluído\r\nEntre em contato com a Tolm".
ResultadoCaixa ExcluiLancamentoCaixa(int idLancamento, int idCaixa);

} // namespace sarvel
