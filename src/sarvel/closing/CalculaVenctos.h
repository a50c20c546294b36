#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sarvel {

class TDM_Cupom;

// What the instalment generation reads: the amount to split (the note total, or for an exchange
// the balance owed), the header's payment terms, the company switches and the down payment and
// card taken on the closing screen.
struct TEntradaVenctos
{
    text::Currency Total;
    QString TipoPagamento;           // "Tipo de Pagamento": "O" generates nothing
    QString ComposicaoDias;          // "30/60/90"
    int NumeroParcelas = 0;
    double Comissao = 0;             // "Comissao do Representante", percent
    QDate Emissao;
    QString FormaPagamento;
    QString Utiliza_Entrada;         // "1", "2" or other
    QString Calcula_Comissao_Vencto; // "S" or other
    QString Datas_Vencimentos;       // "F": monthly dates
    text::Currency Entrada;          // the down payment asked (VR_ENTRADA)
    QString NomeCartao;
    QString NumeroCartao;
};

// One instalment row as it is to be written into FATURAV.
struct TParcelaGerada
{
    QString Sequencia;               // "01", "02" ...
    std::optional<int> NumeroDias;   // none with monthly dates
    QDate Data;
    text::Currency Valor;
    QString FormaPagamento;
    text::Currency ValorComissao;
    QString NomeCartao;              // only for a card form
    QString NumeroCartao;
};

struct TResultadoVenctos
{
    // False only for a malformed composition: Mensagens holds what to show, nothing is written.
    bool ok = true;
    // True when the instalments are to be replaced by Parcelas (false: left as they are).
    bool gera = false;
    QStringList Mensagens;
    std::vector<TParcelaGerada> Parcelas;
};

// The check of a days composition ("30/60/90"): the messages of its faults, in order (empty when
// valid). An empty piece gives the first message and ends the check; every piece that is not all
// digits gives the second one (each such piece once). An empty text is valid.
QStringList ValidaComposicaoDias(const QString& composicao);

// The instalments of a sale from its terms, computed without touching any table.
//
// Nothing is generated (ok, gera false) for an amount not above 0 or a payment type "O". A
// composition refused by ValidaComposicaoDias, an empty composition, a day number beyond what the
// instalment's day column holds, or a count of 0 instalments give ok false with the composition
// message; a count above MaiorNumeroParcelas gives ok false with MsgParcelasDemais, before
// anything is computed; a down payment in force that is not below the amount, or instalments that would come
// out at 0,00 or less, give ok false with their own message (nothing generated). Values and commissions are cut to cents; the cents left over go to the last instalment,
// so the values add up to the amount and the commissions to the commission of the whole.
TResultadoVenctos CalculaVenctos(const TEntradaVenctos& e);

// The most instalments a sale takes: "Sequencia" holds the instalment number in two digits.
constexpr int MaiorNumeroParcelas = 99;
// The refusal of a count above it (at the field, and by the generation).
QString MsgParcelasDemais();

// The text of a malformed composition.
QString MsgComposicaoVazia();
QString MsgComposicaoInvalida();
QString MsgEntradaNaoMenor(text::Currency entrada, text::Currency total);
QString MsgParcelaNaoPositiva();
// The close's refusal of a stored instalment of 0,00 or less.
QString MsgVencimentoNaoPositivo(const QString& sequencia);

// The instalment rows of the current sale header (FaturaC) in FaturaV: deleted and written again
// from `parcelas` under one transaction, or left as they were when any write fails (the answer
// is then the message to show, once nothing is open).
QString GravaVencimentos(TDM_Cupom& dm, const std::vector<TParcelaGerada>& parcelas);
// Every instalment row of the current sale deleted (one transaction); the failure's message or "".
QString DeletaVencimentos(TDM_Cupom& dm);
// The sum of "Valor" over the current sale's instalment rows.
text::Currency SomaVencimentos(TDM_Cupom& dm);

} // namespace sarvel
