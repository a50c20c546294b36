#pragma once

#include "sarvel/core/U_Tipos.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace db {
class Table;
}

namespace sarvel::lancamentos {

// Pieces shared by the financial and stock postings of a note's registration
// (TEmissaoDocumento::FinalizaNota). They run inside the registration's transaction: a failure
// queues its message (MSG_Erro) and raises TEmissaoDocumento::EFalhaRegistro, which rolls the
// whole registration back; a refusal is the caller's (its message, then it skips its records).
//
// Notes:
// - The tables they write must be open; they are positioned on the rows they name.
// - Nothing here shows a dialog: inside the registration every notice is queued.

// One row of a register read through a query; empty values when there is none.
struct Linha
{
    bool achou = false;
    QVariantMap valores;
    QVariant v(const QString& campo) const { return valores.value(campo); }
    QString s(const QString& campo) const { return valores.value(campo).toString(); }
    double d(const QString& campo) const { return valores.value(campo).toDouble(); }
    QDate data(const QString& campo) const { return valores.value(campo).toDate(); }
};

// The first row of `sql` on the alias (its columns `campos`), or an empty Linha.
Linha LeLinha(TPathDirBDE alias, const QString& sql, const db::Params& params, const QStringList& campos);
// Every row of `sql` on the alias, in the statement's order.
QList<Linha> LeLinhas(TPathDirBDE alias, const QString& sql, const db::Params& params, const QStringList& campos);

// Queues `mensagem` (when not empty) and raises the registration's failure.
[[noreturn]] void FalhaRegistro(const QString& mensagem);

// Whether an instalment becomes a title (receivable or payable): due after the emission day,
// or every instalment when the company bills cash too (Gera_Duplicatas_AVista "S"), or in the
// forms "CD" and "NP". Installation 7320 never bills the cheque forms "CP" and "CH".
bool ParcelaGeraTitulo(const QDate& vencimento, const QDate& emissao, const QString& forma);

// The day a title due on `data` is received or paid: a Saturday moves 2 days, a Sunday 1 (both
// to the Monday); a date registered in FERIADOS with "Dias a Receber" of 1 or more moves that
// many days instead. Other days stay.
QDate DataAReceber(const QDate& data);

// The letter of the k-th (1-based) of n bills or titles under lettered numbering: "A", "B", ...;
// empty for a lone one (n below 2).
QString OrdemLetra(int k, int n);

// Plans of account of a company's titles: P_DUPLIC (receivables) or P_TITULO (payables; no
// debit or credit plan). Empty when the company has no row.
struct Planos
{
    QString aVista, aPrazo, debito, credito;
};
Planos PlanosReceber(const QString& empresa);
Planos PlanosPagar(const QString& empresa);

// The plan of a title: the payment form's own plan (TPPAGTO) when it is neither empty nor
// "****"; else the debit plan for "CD" and the credit plan for "CT"/"CL" (when not empty); else
// the cash plan when the title is due on the emission day or the day after; else the term plan.
QString PlanoTitulo(const Planos& planos, const QString& planoForma, const QString& forma, const QDate& vencimento,
                    const QDate& emissao);

// A payment form of TPPAGTO: its description and its plan ("Plano de Conta").
struct TipoPagamento
{
    bool achou = false;
    QString descricao, plano;
};
TipoPagamento LeTipoPagamento(const QString& forma);

// The description of an account (CONTA) and of a plan (PLCONTAS); empty when unknown.
Linha LeConta(const QString& conta);
Linha LePlano(const QString& plano);

// The card administrator of a company (P_CARTAO, by card name).
struct Cartao
{
    bool achou = false;
    QString destinatario;  // "Codigo Destinat": the debtor of the card's titles
    int diasVencimento = 0;
    QString conta;
    double taxa = 0;       // "Tx_Descto_Administradora", percent
};
Cartao LeCartao(const QString& empresa, const QString& nome);
// The card administrator's notice for a card without parameters.
QString MensagemCartaoSemParametros(const QString& nome);
// The value of a card instalment net of the administrator's fee, not cut to cents.
double ValorLiquidoCartao(double valor, double taxa);

// Claims the next key of a ledger (`rotina`, TCodLancto) by storing a skeleton row at once:
// codes are drawn in key order; a code the table holds is passed over untouched; a store that
// fails (another station took the code) counts, and 51 of them, or the end of the codes (an
// empty code), fail the registration. `esqueleto` fills the skeleton's other columns. The
// claimed row is then locked for edit (a failure fails the registration) and left current in
// edit state; the answer is its key as text ("000123"; an integer key (`chaveInteira`) as
// its number "123"). `livro` names the ledger in the failure messages ("caixa").
QString ReservaLancamento(db::Table& tabela, const QString& rotina, const QString& livro,
                          const std::function<void(db::Table&)>& esqueleto = {}, bool chaveInteira = false);

// Reverses a set of rows in two passes: reads the rows of `sql` (the table's key columns
// `chave` among `campos`), checks every one with `confere` and, when all pass, deletes them
// from `tabela` by key through the lock gateway. `confere` answering false (it has queued its
// refusal) stops the reversal with false before anything is deleted; a delete that fails fails
// the registration. True when every row was deleted (or there was none).
bool EstornaEmDoisPassos(db::Table& tabela, TPathDirBDE alias, const QString& sql, const db::Params& params,
                         const QStringList& campos, const QStringList& chave,
                         const std::function<bool(const Linha&)>& confere, const QString& livro);

// Deletes the current row through the lock gateway; a failure fails the registration.
void ExcluiRegistro(db::Table& tabela, const QString& descricao);
// Stores the row in edit through the lock gateway; a failure fails the registration.
void GravaRegistro(db::Table& tabela, const QString& descricao);
// Locks the current row for edit; a failure fails the registration.
void EditaRegistro(db::Table& tabela, const QString& descricao);

// Opens the table when it is closed.
db::Table& Aberta(db::Table* tabela);

// Whether `texto` contains any of `partes`.
bool ContemAlgum(const QString& texto, const QStringList& partes);

} // namespace sarvel::lancamentos
