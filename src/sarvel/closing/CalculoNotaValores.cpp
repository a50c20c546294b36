/*
 * Computes a sale's note totals and per-line values from header inputs and a line vector, with no
 * state kept between calls. `calcula` splits line totals by kind and settles each kind's discount.
 * It spreads the discount, freight, insurance and expenses over lines by share, cutting each share
 * to the cent and handing leftover cents to lines in order. When asked, it recomputes each line's
 * taxes and sums them into the header, note total and receivable. `CalculaNotaValores` may run it
 * twice to derive a percentage freight, then adds freight ICMS and the final-consumer rule. The
 * other entry points spread header discounts at the close and work out commission tiers and their
 * discount percentage.
 */
#include "sarvel/closing/CalculoNotaValores.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// cut(x) and round(x) of the rules: two places, on the double's 15 significant digits.
Currency corta(double valor)
{
    // Digits past the second place are dropped, not rounded: 12,349 gives 12,34.
    return Currency(text::truncate(valor, 2));
}

Currency arredonda(double valor)
{
    return Currency(text::roundHalfEven(valor, 2));
}

// value × rate / 100, computed in double.
double percentual(Currency valor, double taxa)
{
    // Example: 200,00 at 5 gives 10,0, still unrounded for the caller to cut or round.
    return valor.toDouble() * taxa / 100.0;
}

// A line's share of a base, in percent; 0 over a base of 0.
double participacao(Currency total, Currency base)
{
    // Guards the division when every line of a kind totals zero, so those lines take no share.
    if (base.isZero()) {
        return 0.0;
    }
    // Example: a line of 30,00 over a base of 120,00 is 25 percent.
    return total.toDouble() / base.toDouble() * 100.0;
}

QString labelTaxa(bool digitada, double taxa)
{
    if (digitada) {
        return u"Taxa"_s;
    }
    // A derived rate is shown with two decimal places and a percent sign, e.g. 7,5 as "7,50%".
    return text::formatFloat(u",0.00;-,0.00"_s, taxa) + u"%"_s;
}

// The outcome of one kind's discount step: a typed rate and a typed value are exclusive, so
// whichever one drives the result leaves the other at zero.
struct Desconto
{
    double taxaDigitada = 0;   // the header's rate column after the step
    Currency valorDigitado;    // "Valor do Desconto"
    Currency valorEmVigor;     // "Valor Desconto"
    double taxa = 0;           // working rate
    QString label;
};

// Step 2 (goods) or 3 (services) for one kind.
Desconto calculaDesconto(Currency total, double taxaDigitada, Currency valorEmVigor)
{
    Desconto d;
    // With no positive total, both the typed rate and the value are forced to zero, so the kind
    // ends with no discount and a 0,00% label.
    if (!(total > Currency())) {
        taxaDigitada = 0;
        valorEmVigor = Currency();
    }
    if (taxaDigitada > 0) {
        // The rate stays as the clerk typed it (it is what the commission tier reads); the client
        // is given whole cents: its value rounded to the cent.
        const double taxa = taxaDigitada;
        // Example: 333,33 at 10 gives 33,333, which rounds to 33,33 in force.
        const Currency valor = arredonda(percentual(total, taxa));
        d.taxaDigitada = taxa;
        d.valorDigitado = Currency();
        d.taxa = taxa;
        d.valorEmVigor = valor;
        d.label = labelTaxa(true, d.taxa);
    } else {
        // No typed rate: the value entered becomes both the typed value and the value in force,
        // and the rate is derived from it. 15,00 of 200,00 gives rate 7,5 and label "7,50%".
        valorEmVigor = text::roundHalfEven(valorEmVigor, 2);
        d.taxaDigitada = 0;
        d.valorDigitado = valorEmVigor;
        d.valorEmVigor = valorEmVigor;
        d.taxa = total.isZero() ? 0.0 : valorEmVigor.toDouble() / total.toDouble() * 100.0;
        d.label = labelTaxa(false, d.taxa);
    }
    return d;
}

// Step 7: a remainder on a line's share. Answers whether the remainder is now used up.
void aplicaResto(Currency& resto, Currency& parcela)
{
    if (resto.isZero()) {
        return;
    }
    // A positive remainder is added whole to this share and zeroed, so the first eligible line
    // reached takes all of it.
    if (resto > Currency()) {
        parcela += resto;
        resto = Currency();
        return;
    }
    // A negative remainder goes only to a line whose share is not greater than its size.
    if (!(parcela > -resto)) {
        parcela += resto;
        resto = Currency();
    }
}

bool cstTermina60(const QString& cst)
{
    // `right(2)` yields the whole string when it is shorter than two characters.
    return cst.right(2) == u"60"_s;
}

// Steps 2 to 12 (without the freight percentage and the header's freight and final-consumer
// rules).
TResultadoNota calcula(const TEntradaNota& e, std::vector<TItemCalculo> itens)
{
    // Items arrive by value and are returned filled in `r.Itens`, so each call works on its own
    // copy.
    TResultadoNota r;
    // The goods and services totals are the bases for each kind's discount and for every line's
    // share below.
    for (const TItemCalculo& item : itens) {
        if (item.servico()) {
            r.TotalServicos += item.PrecoTotal;
        } else {
            r.TotalMercadorias += item.PrecoTotal;
        }
    }
    r.ValorFrete = e.ValorFrete;
    r.ValorSeguro = e.ValorSeguro;
    r.ValorDespesas = e.ValorDespesas;
    // Freight reaches the lines, the IPI base and the note total only when `FreteIncluso` is "+".
    const bool freteNaNota = e.FreteIncluso == u"+"_s;

    // 2, 3
    r.ValorMercadoria = r.TotalMercadorias;
    const Desconto dm = calculaDesconto(r.TotalMercadorias, e.TaxaDesconto, e.ValorDesconto);
    r.TaxaDesconto = dm.taxaDigitada;
    r.ValorDoDesconto = dm.valorDigitado;
    r.ValorDesconto = dm.valorEmVigor;
    r.TaxaDescontoMercadoria = dm.taxa;
    r.LabelTaxaDesconto = dm.label;
    r.ValorMercadoriaLiquido = r.ValorMercadoria - r.ValorDesconto;

    r.ValorServico = r.TotalServicos;
    const Desconto ds = calculaDesconto(r.TotalServicos, e.TaxaDescontoServico, e.ValorDescontoServico);
    r.TaxaDescontoServico = ds.taxaDigitada;
    r.ValorDoDescontoServico = ds.valorDigitado;
    r.ValorDescontoServico = ds.valorEmVigor;
    r.TaxaDescontoServicos = ds.taxa;
    r.LabelTaxaDescontoServico = ds.label;
    r.ValorServicoLiquido = r.ValorServico - r.ValorDescontoServico;

    // 4
    const bool troca = e.TipoDestinacao == TTipoDestinacao::tdTroca;
    // Only an exchange carries the returned value; any other destination counts it as zero.
    r.ValorDevolucao = troca ? e.TotalDevolvido : Currency();
    const Currency devolvido = r.ValorDevolucao;

    // 5, 6
    const Currency baseServicos = r.TotalServicos;
    Currency somaDesconto, somaServicos, somaFrete, somaSeguro, somaDespesas;
    // Each line's parts are zeroed first, so an excluded line ends with none. Goods shares are
    // taken over the whole goods total, excluded lines included. Example: goods lines of 100,00
    // and 200,00 with a 10,00 discount get 3,33 and 6,66.
    for (TItemCalculo& item : itens) {
        item.Desconto = item.Frete = item.Seguro = item.Despesas = Currency();
        if (item.servico()) {
            const double parte = participacao(item.PrecoTotal, baseServicos);
            item.TaxaDesconto = r.TaxaDescontoServicos;
            item.Desconto = corta(percentual(r.ValorDescontoServico, parte));
            somaServicos += item.Desconto;
        } else if (ItemExcluidoRateio(item, e.TipoMovimentoEstoque)) {
            item.TaxaDesconto = 0;
        } else {
            const double parte = participacao(item.PrecoTotal, r.ValorMercadoria);
            item.TaxaDesconto = r.TaxaDescontoMercadoria;
            item.Desconto = corta(percentual(r.ValorDesconto, parte));
            item.Frete = freteNaNota ? corta(percentual(r.ValorFrete, parte)) : Currency();
            item.Seguro = corta(percentual(r.ValorSeguro, parte));
            item.Despesas = corta(percentual(r.ValorDespesas, parte));
            somaDesconto += item.Desconto;
            somaFrete += item.Frete;
            somaSeguro += item.Seguro;
            somaDespesas += item.Despesas;
        }
    }

    // 7
    Currency restoDesconto = text::truncate(r.ValorDesconto - somaDesconto, 2);
    Currency restoServicos = text::truncate(r.ValorDescontoServico - somaServicos, 2);
    Currency restoFrete = freteNaNota ? text::truncate(r.ValorFrete - somaFrete, 2) : Currency();
    Currency restoSeguro = text::truncate(r.ValorSeguro - somaSeguro, 2);
    Currency restoDespesas = text::truncate(r.ValorDespesas - somaDespesas, 2);
    const auto restos = [&] {
        return !restoDesconto.isZero() || !restoServicos.isZero() || !restoFrete.isZero()
               || !restoSeguro.isZero() || !restoDespesas.isZero();
    };
    // Lines are walked in order, and the walk stops as soon as every remainder is zero.
    if (restos()) {
        for (TItemCalculo& item : itens) {
            if (item.servico()) {
                aplicaResto(restoServicos, item.Desconto);
            } else if (!ItemExcluidoRateio(item, e.TipoMovimentoEstoque)) {
                aplicaResto(restoDesconto, item.Desconto);
                aplicaResto(restoFrete, item.Frete);
                aplicaResto(restoSeguro, item.Seguro);
                aplicaResto(restoDespesas, item.Despesas);
            }
            if (!restos()) {
                break;
            }
        }
    }

    // 8
    const bool consumidorFinal = e.ConsumidorFinal == u"S"_s;
    // Line taxes are recomputed only when `CalculaNota` is "A". Otherwise the tax fields keep the
    // values they came in with, and step 9 sums them as given.
    if (e.CalculaNota == u"A"_s) {
        for (TItemCalculo& item : itens) {
            item.BaseICMS = item.ValorICMS = item.ValorCredSN = item.BaseST = item.ValorST = Currency();
            item.BaseIPI = item.ValorIPI = item.BaseISSQN = item.ValorISSQN = Currency();
            if (item.servico()) {
                if (item.AliquotaISSQN > 0) {
                    item.BaseISSQN = item.PrecoTotal - item.Desconto;
                    item.ValorISSQN = arredonda(percentual(item.BaseISSQN, item.AliquotaISSQN));
                }
            } else {
                // 8.1 IPI
                if (item.AliquotaIPI > 0) {
                    item.BaseIPI = item.PrecoTotal;
                    if (freteNaNota && item.CFOP.startsWith(u'3') && item.CST.startsWith(u'1')) {
                        item.BaseIPI += item.Frete;
                    }
                    item.ValorIPI = arredonda(percentual(item.BaseIPI, item.AliquotaIPI));
                }
                // 8.2 ICMS base
                Currency base = item.PrecoTotal - item.Desconto;
                // Under Simples Nacional, an item with `TributacaoICMS` "S" takes the price before
                // discount. When its CST ends in 60, that holds only if the destination
                // description contains "DEVOL". Outside it, `SemReducaoBCICMS` "3" does the same
                // for a discounted line with a reduced rate.
                if (e.SimplesNacional) {
                    const bool isento = item.TributacaoICMS == u"S"_s;
                    if (isento && !cstTermina60(item.CST)) {
                        base = item.PrecoTotal;
                    } else if (isento && cstTermina60(item.CST) && e.DescricaoDestinacao.contains(u"DEVOL"_s)) {
                        base = item.PrecoTotal;
                    }
                } else if (e.SemReducaoBCICMS == u"3"_s && item.AliquotaReduzida > 0 && item.TaxaDesconto > 0) {
                    base = item.PrecoTotal;
                }
                // 8.3 reduction
                const Currency reducao = corta(percentual(base, item.AliquotaReduzida));
                base = base - reducao + item.Frete + item.Seguro + item.Despesas;
                if (consumidorFinal) {
                    base += item.ValorIPI;
                }
                // 8.4 Simples Nacional credit
                if (e.SimplesNacional && item.AliquotaCredSN > 0
                    && (item.CSOSN == u"101"_s || item.CSOSN == u"201"_s)) {
                    item.ValorCredSN = arredonda(percentual(base, item.AliquotaCredSN));
                } else {
                    // A line not earning the credit has its rate zeroed, so the rate written back
                    // reads 0.
                    item.AliquotaCredSN = 0;
                }
                // 8.5 ICMS
                if (item.AliquotaICMS > 0) {
                    item.BaseICMS = base;
                    item.ValorICMS = arredonda(percentual(base, item.AliquotaICMS));
                } else {
                    item.AliquotaICMS = 0;
                }
                // 8.6 ICMS-ST
                if (item.AliquotaST > 0) {
                    // The ST base puts the reduction back and adds IPI unless the buyer is a final
                    // consumer, whose ICMS base already holds it. Example: base 100,00 with MVA 40
                    // gives 140,00; at 18 that is 25,20. Subtracting the line's own ICMS of 12,00
                    // leaves 13,20.
                    Currency baseST = base + reducao;
                    if (!consumidorFinal) {
                        baseST += item.ValorIPI;
                    }
                    if (e.CodigoCliente == u"7311"_s) {
                        baseST -= item.Frete;
                    }
                    baseST += arredonda(percentual(baseST, item.MVA));
                    item.BaseST = baseST;
                    // A line without its own ICMS rate has its own ICMS imputed at the state rate
                    // the caller supplies.
                    const Currency proprio = item.AliquotaICMS > 0
                                                 ? item.ValorICMS
                                                 : arredonda(percentual(base, e.AliquotaICMSEstado));
                    item.ValorST = arredonda(percentual(baseST, item.AliquotaST)) - proprio;
                } else {
                    item.AliquotaST = 0;
                }
                // 8.7 ISSQN
                if (item.AliquotaISSQN > 0) {
                    // On a goods line, ISSQN is taken on the gross price, unlike service lines,
                    // which deduct their discount.
                    item.BaseISSQN = item.PrecoTotal;
                    item.ValorISSQN = arredonda(percentual(item.BaseISSQN, item.AliquotaISSQN));
                }
            }
            item.BasePIS = item.ValorPIS = item.BaseCOFINS = item.ValorCOFINS = Currency();
            // The PIS/COFINS base is the same for both kinds: the net price plus the apportioned
            // freight, insurance and expenses, which are zero on service lines.
            const Currency basePisCofins = item.PrecoTotal - item.Desconto + item.Frete + item.Seguro + item.Despesas;
            if (item.AliquotaPIS > 0) {
                item.BasePIS = basePisCofins;
                item.ValorPIS = arredonda(percentual(basePisCofins, item.AliquotaPIS));
            }
            if (item.AliquotaCOFINS > 0) {
                item.BaseCOFINS = basePisCofins;
                item.ValorCOFINS = arredonda(percentual(basePisCofins, item.AliquotaCOFINS));
            }
        }
    }

    // 9
    for (const TItemCalculo& item : itens) {
        // Header tax totals are plain sums of line values; `ValorII` is never computed here, only
        // summed as it came in.
        r.ValorBCICMS += item.BaseICMS;
        r.ValorICMS += item.ValorICMS;
        r.ValorIPI += item.ValorIPI;
        r.ValorBCISSQN += item.BaseISSQN;
        r.ValorISSQN += item.ValorISSQN;
        r.ValorII += item.ValorII;
        r.ValorPIS += item.ValorPIS;
        r.ValorCOFINS += item.ValorCOFINS;
        r.ValorBCSubstituicaoICMS += item.BaseST;
        r.ValorSubstituicaoICMS += item.ValorST;
    }

    // 10
    r.ValorNotaFiscal = r.ValorMercadoriaLiquido + r.ValorIPI + r.ValorServicoLiquido + r.ValorDespesas
                        + r.ValorSubstituicaoICMS + r.ValorSeguro;
    // Returned goods are not taken off the note total; they only affect the receivable below.
    if (freteNaNota) {
        r.ValorNotaFiscal += r.ValorFrete;
    }

    // 11
    if (r.ValorNotaFiscal - r.ValorDevolucao < Currency()) {
        r.ValorRecebimento = Currency();
        r.MostraRecebimento = false;
    } else {
        r.ValorRecebimento = r.ValorNotaFiscal - devolvido;
        r.MostraRecebimento = true;
    }
    r.ValorDebitoCredito = (troca && r.ValorDevolucao > Currency()) ? r.ValorDevolucao - r.ValorNotaFiscal : Currency();

    r.Itens = std::move(itens);
    return r;
}

} // namespace

bool ItemExcluidoRateio(const TItemCalculo& item, const QString& tipoMovimentoEstoque)
{
    // Service lines are never excluded. An excluded goods line gets no discount, freight,
    // insurance or expenses share, but its price still counts in the goods total.
    return !item.servico() && (item.CFOP == u"5902"_s || item.CFOP == u"5903"_s) && tipoMovimentoEstoque == u"S"_s;
}

Currency FretePercentual(Currency totalSemFrete, double percentual, Currency minimo)
{
    // Example: 1000,00 at 1,5 gives 15,00; with a minimum of 20,00 the result is 20,00.
    const Currency frete = corta(totalSemFrete.toDouble() * percentual / 100.0);
    return std::max(frete, minimo);
}

TResultadoNota CalculaNotaValores(const TEntradaNota& entrada, std::vector<TItemCalculo> itens)
{
    const bool freteNaNota = entrada.FreteIncluso == u"+"_s;
    TResultadoNota r;
    TEntradaNota e = entrada;
    // The first pass works on a copy of the items with the freight as given. Its note total, less
    // any freight on the note, yields the percentage freight. The second pass recomputes so the
    // line shares and taxes include that freight.
    if (entrada.AliquotaBCFreteNota > 0) {
        // 13: the freight from the note total without it, then the note again with that freight.
        const TResultadoNota semFrete = calcula(entrada, itens);
        const Currency total = semFrete.ValorNotaFiscal - (freteNaNota ? semFrete.ValorFrete : Currency());
        e.ValorFrete = FretePercentual(total, entrada.AliquotaBCFreteNota, entrada.FreteMinimo);
    }
    r = calcula(e, std::move(itens));

    // 14
    if (freteNaNota) {
        // The freight's ICMS base is reduced by `AliquotaBCICMSFrete` percent: 100,00 at 20 gives
        // 80,00. Neither the base nor the value is rounded to the cent here.
        const Currency baseFrete = e.AliquotaBCICMSFrete > 0
                                       ? Currency(r.ValorFrete.toDouble() * (1.0 - e.AliquotaBCICMSFrete / 100.0))
                                       : r.ValorFrete;
        r.ValorBCICMS += baseFrete;
        r.ValorICMS += Currency(percentual(baseFrete, e.AliquotaICMSFrete));
    }
    // 15
    if (e.ConsumidorFinal == u"S"_s && r.ValorBCICMS > Currency()) {
        r.ValorBCICMS = r.ValorNotaFiscal;
        r.ValorICMS = Currency(percentual(r.ValorBCICMS, e.AliquotaICMSEstado));
    }
    return r;
}

TResultadoRateio RateiaDescontosValores(const TEntradaRateio& e, std::vector<TItemRateio> itens)
{
    TResultadoRateio r;
    // A typed rate is used as is. Otherwise the value over the base is cut to two places: 10,00 of
    // 300,00 gives 3,33.
    const auto taxa = [](double digitada, Currency valor, Currency base) {
        if (digitada > 0) {
            return digitada;
        }
        if (base > Currency()) {
            return text::truncate(valor.toDouble() / base.toDouble() * 100.0, 2);
        }
        return 0.0;
    };
    r.TaxaMercadoria = taxa(e.TaxaDesconto, e.ValorDesconto, e.ValorMercadoria);
    r.TaxaServico = taxa(e.TaxaDescontoServico, e.ValorDescontoServico, e.ValorServico);

    const auto icms = [](TItemRateio& item) {
        // Only lines with a positive ICMS rate get a new `ValorICMS` and are marked as calculated;
        // the others keep what they carried.
        if (item.AliquotaICMS > 0) {
            Currency base = item.PrecoTotal - item.ValorDescontoTotal;
            base -= corta(percentual(base, item.AliquotaReduzida));
            item.ValorICMS = corta(percentual(base, item.AliquotaICMS));
            item.icmsCalculado = true;
        }
    };

    // The first line whose `Item` is 0 ends the list; it and every line after it are dropped.
    const auto fim = std::find_if(itens.begin(), itens.end(), [](const TItemRateio& i) { return i.Item == 0; });
    itens.erase(fim, itens.end());

    Currency somaMercadorias, somaServicos;
    int ultimaMercadoria = -1;
    int ultimoServico = -1;
    for (size_t k = 0; k < itens.size(); ++k) {
        TItemRateio& item = itens[k];
        const double taxaItem = item.servico() ? r.TaxaServico : r.TaxaMercadoria;
        item.TaxaDescontoTotal = taxaItem;
        // Each line's discount is its price at the kind's rate, cut to five places. The last line
        // of each kind then takes the difference, so the line sum equals the header value.
        // Example: a 10,00 discount at 3,33 over 100,00 and 200,00 gives 3,33 and 6,66, and the
        // last line becomes 6,67.
        item.ValorDescontoTotal = Currency(text::truncate(percentual(item.PrecoTotal, taxaItem), 5));
        icms(item);
        if (item.servico()) {
            somaServicos += item.ValorDescontoTotal;
            ultimoServico = int(k);
        } else {
            somaMercadorias += item.ValorDescontoTotal;
            ultimaMercadoria = int(k);
        }
    }
    if (ultimoServico >= 0) {
        itens[size_t(ultimoServico)].ValorDescontoTotal += e.ValorDescontoServico - somaServicos;
    }
    if (ultimaMercadoria >= 0) {
        TItemRateio& ultima = itens[size_t(ultimaMercadoria)];
        ultima.ValorDescontoTotal += e.ValorDesconto - somaMercadorias;
        // The last goods line's ICMS is recomputed after its adjustment. Header ICMS is summed
        // again, with cut values, only when a goods line exists, which `somaCabecalho` reports.
        icms(ultima);
        r.somaCabecalho = true;
        for (const TItemRateio& item : itens) {
            if (item.AliquotaICMS > 0) {
                Currency base = item.PrecoTotal - item.ValorDescontoTotal;
                base -= corta(percentual(base, item.AliquotaReduzida));
                r.ValorBCICMS += base;
                r.ValorICMS += corta(percentual(base, item.AliquotaICMS));
            }
        }
    }
    r.Itens = std::move(itens);
    return r;
}

namespace {

// parte / todo × 100, cut to four places from the exact quotient (todo above 0). The tiers'
// thresholds are rates of four places: against them the cut percentage compares as the exact one
// does, where the double quotient can fall just below a threshold it equals (0,35 of 5,00 is
// 6,999…% in double arithmetic, not 7 %).
double percentualExato(Currency parte, Currency todo)
{
    const __int128 quatroCasas = __int128(parte.units()) * 100 * 10000 / todo.units();   // toward zero
    return double(quatroCasas) / 10000.0;
}

} // namespace

double TaxaComissaoDasFaixas(const std::vector<TFaixaComissao>& faixas, double desconto)
{
    // Tiers are read in order until the first threshold above the discount; the rate is the last
    // tier reached. Both sides compare as currency values. Example: tiers 0→5, 5→4 and 10→3 give 4
    // for a 7 percent discount, and none reached gives 0.
    double taxa = 0;
    for (const TFaixaComissao& faixa : faixas) {
        if (Currency(faixa.TaxaDesconto) > Currency(desconto)) {
            break;
        }
        taxa = faixa.TaxaComissao;
    }
    return taxa;
}

double DescontoComissao(bool vendaReal, Currency valorTabela, Currency mercadoriaLiquido, double taxaDesconto,
                        Currency valorDoDesconto, Currency valorMercadoria)
{
    // In a real sale, the discount is how far the net goods fall below the table value: 180,00
    // against 200,00 is 10 percent. Otherwise it is the typed rate, or the discount value over the
    // goods value.
    if (vendaReal) {
        if (mercadoriaLiquido < valorTabela && valorTabela > Currency()) {
            return percentualExato(valorTabela - mercadoriaLiquido, valorTabela);
        }
        return 0.0;
    }
    if (taxaDesconto > 0) {
        return taxaDesconto;
    }
    if (valorMercadoria.isZero()) {
        return 0.0;
    }
    return percentualExato(valorDoDesconto, valorMercadoria);
}

bool DescontoPassaDoTotal(Currency total, double taxa, Currency valor)
{
    if (!(total > Currency())) {
        return false;
    }
    // Applies the same step-2 rule, so a typed rate above 100 or a typed value larger than the
    // total triggers it; a zero total never does.
    return calculaDesconto(total, taxa, valor).valorEmVigor > total;
}

QString MsgDescontoAcimaDoTotal(bool servicos, Currency total)
{
    return (servicos ? u"Desconto maior que o valor dos Serviços!"_s : u"Desconto maior que o valor das Mercadorias!"_s)
           + u"\r\nO desconto pode ser no máximo de 100,00% ("_s + text::formatCurrency(total, u",0.00"_s)
           + u"); o total da venda não pode ficar negativo."_s;
}

} // namespace sarvel
