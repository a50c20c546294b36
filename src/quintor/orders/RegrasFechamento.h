#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quintor {

// The money rules of an order's closing, without windows or tables: tax buckets, discount,
// totals, freight, the two instalment generators, the discount split over the lines and the
// spread of the order's value over delivery months. Every amount is a text::Currency holding
// whole cents; rates are plain percentages.
//
// Rounding, once per value:
// - the discount of a rate is cut to the cent (99,99 at 10 % gives 9,99);
// - the buckets' ICMS base, ICMS and IPI, with the base and ICMS of a freight in the note, are
//   summed unrounded and each sum is rounded to the cent once; the freight and the final
//   consumer's ICMS are rounded to the cent; a half goes to the even cent;
// - instalments and the lines' discounts are cut to the cent, the last one takes the rest;
// - the lines' ICMS at closing is cut to the cent (base reduction and tax each cut);
// - a delivery month's value and its slip value round to the cent, a half to the even cent.

using text::Currency;

// --- tax buckets and totals ---------------------------------------------------------------------

// One order line as the totals read it.
struct LinhaImposto
{
    QString tipoItem;          // TIPO_DO_ITEM ("C" lines stay out of the merchandise)
    Currency precoTotal;       // PRECO_TOTAL
    QString tributacaoIcms;    // "D": the line enters the ICMS buckets
    double aliquotaIcms = 0;
    double reducaoIcms = 0;    // ALIQUOTA_REDUZIDA_BCICMS, percent taken off the base
    Currency valorIcms;        // the line's own VALOR_DO_ICMS (used when its total is not positive)
    QString tributacaoIpi;     // "D": the line enters the IPI buckets
    double aliquotaIpi = 0;
    Currency valorIpi;
};

struct BaldeIcms
{
    double aliquota = 0;
    double reducao = 0;
    Currency base;
    Currency lateral;   // the lines' own ICMS where their total is not positive
};

struct BaldeIpi
{
    double aliquota = 0;
    Currency base;
    Currency lateral;
};

// The buckets of an order (SomaImpostosItens): one ICMS bucket per (rate, reduction) and one
// IPI bucket per rate, in the order the lines bring them; a line of rate 0 enters none. There
// is no limit on the number of buckets. `mercadoria` is the sum of the totals of the lines
// whose kind is not "C".
struct Baldes
{
    std::vector<BaldeIcms> icms;
    std::vector<BaldeIpi> ipi;
    Currency mercadoria;
};
Baldes SomaImpostos(const std::vector<LinhaImposto>& linhas);

// The discount editors (CalculaDesconto): a rate above 0 gives the value cut to the cent and
// the value applied follows it; a typed value with no rate clears the rate and is the value
// applied.
struct Desconto
{
    double taxa = 0;            // TAXA_DE_DESCONTO
    Currency valorDesconto;     // VALOR_DESCONTO
    Currency valorDoDesconto;   // VALOR_DO_DESCONTO (applied)
};
Desconto CalculaDesconto(double taxa, Currency valorDesconto, Currency mercadoria);

// The values typed in the totals dialog that a closing may take: no negative discount rate or
// value, "Acréscimo" or "Seguro", no rate above 100 % and no discount above the merchandise,
// whatever the order's kind (an exchange or a consignment still closes at zero with a discount
// equal to its merchandise). `campo` names the header column at fault.
struct ValoresTotais
{
    double taxaDesconto = 0;        // TAXA_DE_DESCONTO
    Currency valorDesconto;         // VALOR_DESCONTO (typed, or the cut value of the rate)
    Currency valorDoDesconto;       // VALOR_DO_DESCONTO (applied)
    Currency despesas;              // VALOR_DESPESAS_ACESSORIAS ("Acréscimo")
    Currency seguro;                // VALOR_DO_SEGURO
    Currency mercadoria;            // VALOR_MERCADORIA
};
struct RecusaValor
{
    QString mensagem;
    QString campo;
};
std::optional<RecusaValor> RecusaValoresTotais(const ValoresTotais& v);
// The refusal of a negative typed value of the totals, by its column (TAXA_DE_DESCONTO,
// VALOR_DESCONTO, VALOR_DESPESAS_ACESSORIAS, VALOR_DO_SEGURO).
QString RecusaNegativoTotais(const QString& coluna);

// What the totals take from the header besides the buckets.
struct EntradaTotais
{
    double taxaDesconto = 0;        // TAXA_DE_DESCONTO
    Currency valorDoDesconto;       // VALOR_DO_DESCONTO (used when there is no rate)
    Currency despesas;              // VALOR_DESPESAS_ACESSORIAS
    Currency seguro;                // VALOR_DO_SEGURO
    Currency trocoAnterior;         // VALOR_SUBSTITUICAO_ICMS as it stands
    bool freteIncluso = false;      // FRETE_INCLUSO_NA_NOTA "+"
    double aliquotaBcFrete = 0;     // ALIQUOTA_BCFRETE_NOTA (percent of the total)
    Currency valorFrete;            // VALOR_DO_FRETE as it stands
    double reducaoBcIcmsFrete = 0;  // ALIQUOTA_BCICMS_FRETE
    double aliquotaIcmsFrete = 0;   // ALIQUOTA_DE_ICMS_FRETE
    Currency minimoFrete;           // minimum of the customer's freight band (0 without one)
    bool consumidorFinal = false;   // CONSUMIDOR_FINAL "S"
    double aliquotaEstado = 0;      // ICMS rate of the customer's state
};

struct Totais
{
    Currency mercadoria;        // VALOR_MERCADORIA
    Currency valorDesconto;     // VALOR_DESCONTO (the cut value of a rate)
    Currency valorDoDesconto;   // VALOR_DO_DESCONTO
    double taxaExibida = 0;     // the rate shown beside the discount (two decimals)
    Currency liquido;           // VALOR_MERCADORIA_LIQUIDO
    Currency bcIcms;            // VALOR_BCICMS
    Currency icms;              // VALOR_ICMS
    Currency ipi;               // VALOR_IPI
    Currency notaFiscal;        // VALOR_NOTA_FISCAL
    Currency recebido;          // VALOR_BCSUBSTITUICAO_ICMS
    Currency troco;             // VALOR_SUBSTITUICAO_ICMS
    Currency valorFrete;        // VALOR_DO_FRETE
};
// CalculaTotais: merchandise, discount, net, ICMS and IPI from the buckets, total, received and
// change, freight (a percentage of the total, never below the band's minimum), final consumer.
Totais CalculaTotais(const Baldes& baldes, const EntradaTotais& e);

// --- freight --------------------------------------------------------------------------------------

// The freight of a percentage of the order's value, raised to the band's minimum.
Currency FretePorPercentual(double percentual, Currency valorNota, Currency minimo);

// --- discount split at closing --------------------------------------------------------------------

struct LinhaRateio
{
    Currency precoTotal;
    double aliquotaIcms = 0;
    double reducaoIcms = 0;
    QString tipoItem;          // "C" lines are not merchandise: no share of the discount
    QString tributacaoIcms = QStringLiteral("D");  // only "D" lines bear ICMS, as in the buckets
};
struct RateioLinha
{
    double taxa = 0;           // TAXA_DESCONTO_TOTAL
    Currency desconto;         // VALOR_DESCONTO_TOTAL
    Currency icms;             // VALOR_DO_ICMS (unchanged when the line has no ICMS rate)
    bool temIcms = false;
};
struct Rateio
{
    std::vector<RateioLinha> linhas;
    Currency bcIcms;
    Currency icms;
};
// RateiaDesconto: the rate (the header's, or the value over the merchandise cut to two places),
// each merchandise line's discount (lines not of kind "C") cut to the cent, the last of them
// taking what the cuts left of the discount value; a "C" line gets no discount. Each line taxed
// "D" with a rate gets its ICMS from its discounted total, cut, and enters the stored base and
// tax; a line of another tax code with a rate gets ICMS 0 and stays out of both, as the totals
// dialog's buckets leave it out.
Rateio RateiaDesconto(double taxaDesconto, Currency valorDesconto, Currency mercadoria,
                      const std::vector<LinhaRateio>& linhas);

// --- instalments ------------------------------------------------------------------------------------

// ValidaComposicaoDias: the messages of a days composition ("30/60/90"); empty when it is valid
// (an empty text is valid). An empty piece gives one message and stops; every piece with a
// character other than a digit gives one message.
QStringList ErrosComposicaoDias(const QString& composicao);

struct Vencimento
{
    QString sequencia;                  // "01", "02" ...
    std::optional<int> numeroDias;      // null when the date is monthly
    QDate data;
    Currency valor;
    Currency comissao;
};

struct EntradaVencimentos
{
    Currency valorNota;          // VALOR_NOTA_FISCAL
    int numeroParcelas = 1;      // NUMERO_DE_PARCELAS
    QString composicao;          // COMPOSICAO_DE_DIAS
    QDate dataBase;              // delivery (F4) or emission (closing)
    bool datasMensais = false;   // DATAS_VENCIMENTOS "F" (F4 only)
    bool calculaComissao = false;// CALCULA_COMISSAO_VENCTO "S" (F4 only)
    double comissao = 0;         // COMISSAO_DO_REPRESENTANTE
};

// The most instalments an order may have: their SEQUENCIA holds two digits.
constexpr int kMaximoParcelas = 99;
// "O número de parcelas não pode passar de 99 !": the count field refuses a larger count, and
// both generators refuse one (nothing made) however it came.
QString MensagemMaximoParcelas();

// The F4 generator (GeraVencimentos). nullopt with the message in `erro` when the composition
// is not valid or the count is below 1 (then nothing is to be deleted). An empty composition
// counts as "0". A total not above zero gives no instalment (the caller deletes the old ones).
std::optional<std::vector<Vencimento>> GeraVencimentos(const EntradaVencimentos& e, QString* erro);

// The closing generator (Calcula_Venctos): "30" with 3 instalments becomes "30/60/90"; a
// composition whose pieces do not match the count gives nullopt and "Número de parcelas não
// confere com composição de dias!". The caller sets count 1 and "0" when the merchandise is 0.
// A total not above zero gives no instalment.
std::optional<std::vector<Vencimento>> CalculaVencimentos(const EntradaVencimentos& e, QString* erro);

// --- delivery lots -------------------------------------------------------------------------------

// The order's value over n months: each month the value / n rounded to the cent, the first
// month taking what is left (of either sign). Empty for n < 1.
std::vector<Currency> EspalhaLotes(Currency valorPedido, int meses);
// The slip value of a month: value / slips rounded to the cent; 0 when either is not positive.
Currency ValorParcelaLote(Currency valorMes, int parcelas);

struct MesLote
{
    QString mes;          // "01" .. "12"
    QString nomeMes;
    bool selecionado = false;
    Currency valorMes;
    int numeroParcelas = 0;
    Currency valorParcela;
    QString condicao;     // CONDICAO_DE_PAGAMENTO
};
// Whether a month's slips fall below the minimum: its value over its slips, unrounded (a month
// without slips compares its slip value).
bool AbaixoDoMinimoBoleto(const MesLote& mes, Currency minimoBoleto);
// ValidaLotes: empty when the plan may be confirmed, else the first refusal's text.
QString ValidaLotes(const std::vector<MesLote>& meses, Currency valorPedido, const QString& descricaoDestinacao,
                    Currency minimoBoleto, Currency minimoLoteMes);
// pt-BR currency text with two decimals ("2.666,67").
QString FormataMoeda(Currency valor);

} // namespace quintor
