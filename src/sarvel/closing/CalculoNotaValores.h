#pragma once

#include "sarvel/core/U_Tipos.h"

#include "platform/text/Currency.h"

#include <QString>

#include <optional>
#include <vector>

namespace sarvel {

// The note calculation of a counter sale as values: the working table of the lines and the
// header amounts in, every header value, tax and line share out. Nothing here reads or writes a
// table; TCalculoNota (CalculoNota.h) loads the inputs and writes the results.
//
// Numbers: money is text::Currency (sums and differences exact); rates and shares are doubles.
// cut() and round() act on a product or quotient computed in double and decide on its 15
// significant digits (text::truncate, text::roundHalfEven); a share is never held at four places.
//
// Choices where the rules leave a gap or drift:
// - a discount is whole cents: typed as a rate, its value is the rate's value rounded to the
//   cent (a half to the even cent) and the header's rate becomes the rate of that value (four
//   places); typed as a value, it is taken to the cent;
// - a share over a base of 0 (no goods, no services) is 0, and so is a discount over it;
// - a freight given as a percentage of the note ("Aliquota BCFrete Nota") is the percentage of
//   the note total without the freight, cut to cents and raised to the freight table's minimum;
//   the lines' shares and the note total then include that freight once (FretePercentual).

// One entry of the working table: one sale line (FATURAI) with its shares and taxes.
struct TItemCalculo
{
    int Item = 0;                 // "Item da OF"
    QString CodigoItem;           // "Codigo do Item" (messages)
    QString DescricaoItem;        // "Descricao do Item" (messages)
    QString TipoItem;             // "C" marks a service line
    QString CFOP;
    QString CST;                  // "Tipo Tributacao"
    QString TributacaoICMS;
    QString CSOSN;
    QString IPI_CST;
    QString PIS_CST;
    QString COFINS_CST;
    QString TributacaoIPI;
    QString TributacaoISSQN;

    text::Currency PrecoTotal;
    double TaxaDesconto = 0;
    text::Currency Desconto, Frete, Seguro, Despesas;
    double AliquotaReduzida = 0;
    double AliquotaICMS = 0;
    text::Currency BaseICMS, ValorICMS;
    double AliquotaCredSN = 0;
    text::Currency ValorCredSN;
    double MVA = 0;
    double AliquotaST = 0;
    text::Currency BaseST, ValorST;
    double AliquotaIPI = 0;
    text::Currency BaseIPI, ValorIPI;
    double AliquotaISSQN = 0;
    text::Currency BaseISSQN, ValorISSQN;
    double AliquotaPIS = 0;
    text::Currency BasePIS, ValorPIS;
    double AliquotaCOFINS = 0;
    text::Currency BaseCOFINS, ValorCOFINS;
    text::Currency ValorII;

    bool servico() const { return TipoItem == QStringLiteral("C"); }
};

// What the calculation takes from the sale header, its destination, the issuing company and
// the closing screen.
struct TEntradaNota
{
    // "Taxa de Desconto" / "Valor Desconto" and their services twins, as the clerk left them.
    double TaxaDesconto = 0;
    text::Currency ValorDesconto;
    double TaxaDescontoServico = 0;
    text::Currency ValorDescontoServico;
    text::Currency ValorFrete, ValorSeguro, ValorDespesas;
    QString FreteIncluso;            // "+" the freight is part of the note
    QString ConsumidorFinal;         // "S"
    QString TipoMovimentoEstoque;
    QString DescricaoDestinacao;
    double AliquotaBCFreteNota = 0;
    double AliquotaBCICMSFrete = 0;
    double AliquotaICMSFrete = 0;
    // Destination and company.
    QString CalculaNota;             // DESTIN "Calcula_nota": "A" computes the taxes
    QString SemReducaoBCICMS;        // DESTIN "Sem Reducao BCICMS"
    bool SimplesNacional = false;    // EMPRESAS "Tipo da Empresa"
    TTipoDestinacao TipoDestinacao = TTipoDestinacao::tdVenda;
    text::Currency TotalDevolvido;   // sum of the exchange's returned goods (FATURAID)
    double AliquotaICMSEstado = 0;
    QString CodigoCliente;           // installation code (Sys.Codigo_Cliente)
    text::Currency FreteMinimo;      // the freight table's minimum; 0 when unknown
};

// The header values the calculation gives ("Valor ..." columns of FATURAC) and the line table.
struct TResultadoNota
{
    text::Currency ValorMercadoria;
    double TaxaDesconto = 0;              // "Taxa de Desconto" (the typed rate, or 0)
    text::Currency ValorDoDesconto;       // "Valor do Desconto" (the typed value, or 0)
    text::Currency ValorDesconto;         // "Valor Desconto" (the value in force)
    text::Currency ValorMercadoriaLiquido;
    text::Currency ValorServico;
    double TaxaDescontoServico = 0;
    text::Currency ValorDoDescontoServico;
    text::Currency ValorDescontoServico;
    text::Currency ValorServicoLiquido;
    text::Currency ValorDevolucao;
    text::Currency ValorDebitoCredito;
    text::Currency ValorBCICMS, ValorICMS, ValorIPI, ValorBCISSQN, ValorISSQN, ValorII, ValorPIS, ValorCOFINS;
    text::Currency ValorBCSubstituicaoICMS;
    // The ST amount the note total includes; the header column itself is written 0.
    text::Currency ValorSubstituicaoICMS;
    text::Currency ValorNotaFiscal;
    text::Currency ValorRecebimento;
    text::Currency ValorFrete, ValorSeguro, ValorDespesas;

    // Working rates of the apportionment (typed or computed).
    double TaxaDescontoMercadoria = 0;
    double TaxaDescontoServicos = 0;
    // The rate labels: "Taxa" when a rate was typed, else the computed rate as "2,73%".
    QString LabelTaxaDesconto;
    QString LabelTaxaDescontoServico;
    // Whether the amount received and the change show (false when the returns exceed the note).
    bool MostraRecebimento = true;

    text::Currency TotalMercadorias;      // goods total of the working table
    text::Currency TotalServicos;         // services total
    std::vector<TItemCalculo> Itens;
};

// Steps 2 to 15 of the note calculation on a loaded working table.
TResultadoNota CalculaNotaValores(const TEntradaNota& entrada, std::vector<TItemCalculo> itens);

// The freight of a note given as a percentage: `percentual` % of the note total without the
// freight, cut to cents, raised to `minimo`. Also what the transport dialog's "% Aplicar" uses.
text::Currency FretePercentual(text::Currency totalSemFrete, double percentual, text::Currency minimo);

// An excluded line: a goods line with CFOP 5902/5903 on an exit movement.
bool ItemExcluidoRateio(const TItemCalculo& item, const QString& tipoMovimentoEstoque);

// --- Discount apportionment at close -----------------------------------------------------------

struct TItemRateio
{
    int Item = 0;
    QString TipoItem = {};
    text::Currency PrecoTotal = {};
    double AliquotaICMS = 0;
    double AliquotaReduzida = 0;
    // Results.
    double TaxaDescontoTotal = 0;
    text::Currency ValorDescontoTotal = {};   // as stored (four places)
    text::Currency ValorICMS = {};
    bool icmsCalculado = false;           // "Valor do ICMS" written

    bool servico() const { return TipoItem == QStringLiteral("C"); }
};

struct TEntradaRateio
{
    double TaxaDesconto = 0;
    text::Currency ValorDesconto, ValorMercadoria;
    double TaxaDescontoServico = 0;
    text::Currency ValorDescontoServico, ValorServico;
};

struct TResultadoRateio
{
    double TaxaMercadoria = 0;
    double TaxaServico = 0;
    std::vector<TItemRateio> Itens;       // the lines written (up to the stop rule)
    // Header sums again from zero, when the sale has a goods line.
    bool somaCabecalho = false;
    text::Currency ValorBCICMS, ValorICMS;
};

// Steps 2 to 5 of the apportionment: each line's rate, discount (cut to five places, stored at
// four) and ICMS; each kind's remainder on the last line of its kind; the header ICMS summed
// from zero whenever a goods line exists. Lines after one numbered 0 are left out.
TResultadoRateio RateiaDescontosValores(const TEntradaRateio& entrada, std::vector<TItemRateio> itens);

// Whether a discount (a rate above 0 wins over the value, as the calculation takes it) would be
// more than `total`, leaving the goods or services net below zero. The whole total (100 %) is not.
bool DescontoPassaDoTotal(text::Currency total, double taxa, text::Currency valor);
// The refusal of such a discount, naming the most it can be.
QString MsgDescontoAcimaDoTotal(bool servicos, text::Currency total);

// --- Commission --------------------------------------------------------------------------------

struct TFaixaComissao
{
    double TaxaDesconto = 0;        // threshold
    double TaxaComissao = 0;        // "Taxa de Comissao Normal"
};

// The rate of the last tier (in ascending threshold order) whose threshold is not above the
// discount; 0 when the first tier is already above it or there are none.
double TaxaComissaoDasFaixas(const std::vector<TFaixaComissao>& faixas, double desconto);

// The discount the commission is looked up by. `valorTabela` is Σ quantity × table price,
// used when `vendaReal` ("Utiliza_Comissao_VendReal" "S").
double DescontoComissao(bool vendaReal, text::Currency valorTabela, text::Currency mercadoriaLiquido,
                        double taxaDesconto, text::Currency valorDoDesconto, text::Currency valorMercadoria);

} // namespace sarvel
