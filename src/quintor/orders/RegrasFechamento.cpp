/*
 * Closing computations with no database access, working on Currency values: cutting truncates to
 * the cent, and rounding is half-even unless a function states otherwise. Line data is grouped
 * into ICMS and IPI buckets, and these, with the header's typed discount, freight and extras,
 * become the header totals. The header discount is then split back over the lines with their ICMS.
 * A day composition such as "30/60/90" is expanded into dated instalments, with the last
 * instalment absorbing the cents that division loses. Delivery-lot helpers spread an order's value
 * over months and judge a monthly plan against slip and lot minimums.
 */
#include "quintor/orders/RegrasFechamento.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace quintor {

namespace {

// Decodes UTF-8, so the accented messages keep their letters.
QString s(const char* t) { return QString::fromUtf8(t); }

// cents rounds ties to the even digit; cut drops everything below the cent, so 2,999 becomes 2,99.
Currency cents(double v) { return Currency(text::roundHalfEven(v, 2)); }
Currency cut(double v) { return Currency(text::truncate(v, 2)); }
Currency cut(Currency v) { return text::truncate(v, 2); }

// Also true for an empty text, since all_of holds on an empty range.
bool soDigitos(const QString& t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Sequence numbers are padded to two digits (1 becomes "01"); numbers wider than two digits are
// kept whole.
QString seq(int k) { return QString::number(k).rightJustified(2, QLatin1Char('0')); }

} // namespace

// --- buckets and totals -------------------------------------------------------------------------

Baldes SomaImpostos(const std::vector<LinhaImposto>& linhas)
{
    // ICMS buckets are keyed by the pair of rate and reduction, and IPI buckets by rate alone.
    // Only lines taxed "D" with a non-zero rate enter them. A line's total feeds the base, and a
    // line whose total is not above zero adds its stated tax to the lateral sum instead. Lines of
    // type "C" are left out of the merchandise.
    Baldes b;
    for (const LinhaImposto& l : linhas) {
        const bool semValor = l.precoTotal <= Currency();
        if (l.tributacaoIcms == QLatin1String("D") && l.aliquotaIcms != 0) {
            auto it = std::find_if(b.icms.begin(), b.icms.end(), [&](const BaldeIcms& x) {
                return x.aliquota == l.aliquotaIcms && x.reducao == l.reducaoIcms;
            });
            if (it == b.icms.end()) {
                b.icms.push_back({l.aliquotaIcms, l.reducaoIcms, {}, {}});
                it = b.icms.end() - 1;
            }
            it->base += l.precoTotal;
            if (semValor) {
                it->lateral += l.valorIcms;
            }
        }
        if (l.tributacaoIpi == QLatin1String("D") && l.aliquotaIpi != 0) {
            auto it = std::find_if(b.ipi.begin(), b.ipi.end(), [&](const BaldeIpi& x) { return x.aliquota == l.aliquotaIpi; });
            if (it == b.ipi.end()) {
                b.ipi.push_back({l.aliquotaIpi, {}, {}});
                it = b.ipi.end() - 1;
            }
            it->base += l.precoTotal;
            if (semValor) {
                it->lateral += l.valorIpi;
            }
        }
        if (l.tipoItem != QLatin1String("C")) {
            b.mercadoria += l.precoTotal;
        }
    }
    return b;
}

Desconto CalculaDesconto(double taxa, Currency valorDesconto, Currency mercadoria)
{
    // A positive rate wins: 10 % of 1.234,56 is 123,456, cut to 123,45 for both values. Otherwise
    // a positive typed value becomes the applied value with the rate set to 0. With neither, the
    // applied value stays zero.
    Desconto d{taxa, valorDesconto, {}};
    if (taxa > 0) {
        d.valorDesconto = cut(taxa * mercadoria.toDouble() / 100.0);
        d.valorDoDesconto = d.valorDesconto;
    } else if (valorDesconto > Currency()) {
        d.taxa = 0;
        d.valorDoDesconto = valorDesconto;
    }
    return d;
}

QString RecusaNegativoTotais(const QString& coluna)
{
    // The column picks the message; any other column gets the discount-value message.
    if (coluna == QLatin1String("TAXA_DE_DESCONTO")) {
        return s("Taxa de Desconto inválida!\r\nDesconto negativo não é permitido.");
    }
    if (coluna == QLatin1String("VALOR_DESPESAS_ACESSORIAS")) {
        return s("Valor do Acréscimo inválido!\r\nAcréscimo negativo não é permitido.");
    }
    if (coluna == QLatin1String("VALOR_DO_SEGURO")) {
        return s("Valor do Seguro inválido!\r\nSeguro negativo não é permitido.");
    }
    return s("Valor Desconto inválido!\r\nDesconto negativo não é permitido.");
}

std::optional<RecusaValor> RecusaValoresTotais(const ValoresTotais& v)
{
    // Checks run in a fixed order (negatives first, then the 100 % rate limit, then the
    // merchandise limit), and the first failure is answered with the column to focus.
    const Currency zero;
    if (v.taxaDesconto < 0) {
        return RecusaValor{RecusaNegativoTotais(QStringLiteral("TAXA_DE_DESCONTO")), QStringLiteral("TAXA_DE_DESCONTO")};
    }
    if (v.valorDesconto < zero || v.valorDoDesconto < zero) {
        return RecusaValor{RecusaNegativoTotais(QStringLiteral("VALOR_DESCONTO")), QStringLiteral("VALOR_DESCONTO")};
    }
    if (v.despesas < zero) {
        return RecusaValor{RecusaNegativoTotais(QStringLiteral("VALOR_DESPESAS_ACESSORIAS")),
                           QStringLiteral("VALOR_DESPESAS_ACESSORIAS")};
    }
    if (v.seguro < zero) {
        return RecusaValor{RecusaNegativoTotais(QStringLiteral("VALOR_DO_SEGURO")), QStringLiteral("VALOR_DO_SEGURO")};
    }
    if (Currency(v.taxaDesconto) > Currency(100)) {
        return RecusaValor{s("Taxa de Desconto inválida!\r\nA taxa não pode passar de 100 %."), QStringLiteral("TAXA_DE_DESCONTO")};
    }
    if (v.valorDesconto > v.mercadoria || v.valorDoDesconto > v.mercadoria) {
        return RecusaValor{s("Valor Desconto inválido!\r\nO desconto não pode passar do valor das mercadorias (%1).")
                               .arg(FormataMoeda(v.mercadoria)),
                           QStringLiteral("VALOR_DESCONTO")};
    }
    return std::nullopt;
}

Totais CalculaTotais(const Baldes& baldes, const EntradaTotais& e)
{
    Totais t;
    t.mercadoria = baldes.mercadoria;
    const double m = t.mercadoria.toDouble();
    double taxa = 0;
    // Without a rate, the rate is derived from the applied value: 50,00 of 400,00 gives 12,5 %.
    // That derived rate also reduces the ICMS bases below.
    if (e.taxaDesconto > 0) {
        taxa = e.taxaDesconto;
        t.valorDesconto = cut(e.taxaDesconto * m / 100.0);
        t.valorDoDesconto = t.valorDesconto;
    } else {
        t.valorDoDesconto = e.valorDoDesconto;
        t.valorDesconto = e.valorDoDesconto;
        taxa = m != 0 ? t.valorDoDesconto.toDouble() / m * 100.0 : 0;
    }
    t.taxaExibida = text::roundHalfAwayFromZero(taxa, 2);
    t.liquido = t.mercadoria - t.valorDoDesconto;

    // The buckets add up unrounded and each header value is rounded once, at the end: two
    // IPI groups of 14,985 and 11,091 make 26,08, not 14,98 + 11,09.
    double bc = 0;
    double icms = 0;
    Currency icmsLateral;
    for (const BaldeIcms& b : baldes.icms) {
        if (b.aliquota == 0) {
            continue;
        }
        // With a positive base, the bucket's base first loses the discount rate and then its
        // reduction: 1000 at 10 % and 20 % reduction gives 900, then 720, and 18 % of that is
        // 129,60. A bucket without a positive base adds its lateral (stated) ICMS instead.
        if (b.base > Currency()) {
            double v = b.base.toDouble() - b.base.toDouble() * taxa / 100.0;
            v = v - v * b.reducao / 100.0;
            bc += v;
            icms += v * b.aliquota / 100.0;
        } else {
            icmsLateral += b.lateral;
        }
    }
    double ipi = 0;
    Currency ipiLateral;
    for (const BaldeIpi& b : baldes.ipi) {
        if (b.aliquota == 0) {
            continue;
        }
        if (b.base > Currency()) {
            // IPI is taken on the full base, without the discount.
            ipi += b.base.toDouble() * b.aliquota / 100.0;
        } else {
            ipiLateral += b.lateral;
        }
    }
    t.ipi = cents(ipi) + ipiLateral;
    t.notaFiscal = t.liquido + t.ipi + e.despesas + e.trocoAnterior + e.seguro;
    t.recebido = t.liquido + e.despesas;
    t.troco = Currency();

    t.valorFrete = e.valorFrete;
    // A freight percentage replaces the typed freight and is taken on the invoice total before any
    // freight is added to it.
    if (e.aliquotaBcFrete > 0) {
        t.valorFrete = FretePorPercentual(e.aliquotaBcFrete, t.notaFiscal, e.minimoFrete);
    }
    if (e.freteIncluso) {
        t.notaFiscal += t.valorFrete;
        // The freight's base and ICMS join the groups' sums before the one rounding: 10,0044 of
        // the lines and 6,0444 of the freight make 16,05, not 10,00 + 6,04.
        double f = t.valorFrete.toDouble();
        if (e.reducaoBcIcmsFrete > 0) {
            f = f - f * e.reducaoBcIcmsFrete / 100.0;
        }
        bc += f;
        icms += f * e.aliquotaIcmsFrete / 100.0;
    }
    t.bcIcms = cents(bc);
    t.icms = cents(icms) + icmsLateral;
    // For a final consumer, and only when the buckets gave a positive base, the whole invoice
    // becomes the base and the ICMS is recomputed at the state's rate, replacing the bucket
    // result.
    if (e.consumidorFinal && t.bcIcms > Currency()) {
        t.bcIcms = t.notaFiscal;
        t.icms = cents(t.bcIcms.toDouble() * e.aliquotaEstado / 100.0);
    }
    return t;
}

Currency FretePorPercentual(double percentual, Currency valorNota, Currency minimo)
{
    // 2 % of 300,00 is 6,00; with a minimum of 10,00 the answer is 10,00.
    Currency f = cents(percentual * valorNota.toDouble() / 100.0);
    return f < minimo ? minimo : f;
}

// --- discount split ---------------------------------------------------------------------------------

Rateio RateiaDesconto(double taxaDesconto, Currency valorDesconto, Currency mercadoria,
                      const std::vector<LinhaRateio>& linhas)
{
    // Without a rate, the rate is derived and cut to two decimals: 50,00 of 300,00 gives 16,666,
    // which is cut to 16,66.
    double a = 0;
    if (taxaDesconto > 0) {
        a = taxaDesconto;
    } else if (mercadoria > Currency()) {
        a = text::truncate(valorDesconto.toDouble() / mercadoria.toDouble() * 100.0, 2);
    }
    Rateio r;
    Currency soma;
    std::optional<size_t> ultima;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaRateio& l = linhas[i];
        RateioLinha x;
        // Lines of type "C" get no rate and no discount, and they stay out of the running sum.
        if (l.tipoItem != QLatin1String("C")) {
            x.taxa = a;
            x.desconto = cut(a * l.precoTotal.toDouble() / 100.0);
            soma += x.desconto;
            ultima = i;
        }
        r.linhas.push_back(x);
    }
    // The last line that is not of type "C" takes whatever is needed for the line discounts to add
    // up exactly to valorDesconto. At 16,66 % on lines of 100 and 200, the cut values are 16,66
    // and 33,32, and the last line becomes 50,00 − 16,66 = 33,34.
    if (ultima) {
        RateioLinha& x = r.linhas[*ultima];
        x.desconto = valorDesconto - soma + x.desconto;
    }
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaRateio& l = linhas[i];
        RateioLinha& x = r.linhas[i];
        // A line without a positive ICMS rate keeps temIcms false. A line with a rate that is not
        // taxed "D" is marked with zero ICMS and stays out of the header sums.
        if (!(l.aliquotaIcms > 0)) {
            continue;
        }
        x.temIcms = true;
        if (l.tributacaoIcms != QLatin1String("D")) {
            x.icms = Currency();
            continue;
        }
        // The base is the line total less its discount, then less the cut reduction: 100 − 16,66 =
        // 83,34, and 18 % of it is 15,0012, cut to 15,00.
        const Currency b = l.precoTotal - x.desconto;
        const Currency red = cut(l.reducaoIcms * b.toDouble() / 100.0);
        x.icms = cut(l.aliquotaIcms * (b - red).toDouble() / 100.0);
        r.bcIcms += b - red;
        r.icms += x.icms;
    }
    return r;
}

// --- instalments -------------------------------------------------------------------------------------

QStringList ErrosComposicaoDias(const QString& composicao)
{
    QStringList erros;
    if (composicao.isEmpty()) {
        return erros;
    }
    const QString msg = s("Formato da Composicao de Dias Invalido !\r\nExemplo= 30/60/90");
    // An empty piece (as in "30//60" or a trailing "/") adds one message and stops. Each non-digit
    // piece adds the same message again, so the list can repeat it; callers read the first entry.
    for (const QString& peca : composicao.split(QLatin1Char('/'))) {
        if (peca.isEmpty()) {
            erros << msg;
            return erros;
        }
        if (!soDigitos(peca)) {
            erros << msg;
        }
    }
    return erros;
}

std::optional<std::vector<Vencimento>> GeraVencimentos(const EntradaVencimentos& e, QString* erro)
{
    const QStringList erros = ErrosComposicaoDias(e.composicao);
    if (!erros.isEmpty()) {
        if (erro) {
            *erro = erros.first();
        }
        return std::nullopt;
    }
    // Checked in order: the composition's format, a count of at least 1, the maximum count, and
    // then a total that is not above zero, which gives an empty list.
    if (e.numeroParcelas < 1) {
        if (erro) {
            *erro = s("Número de parcelas inválido !");
        }
        return std::nullopt;
    }
    if (e.numeroParcelas > kMaximoParcelas) {
        if (erro) {
            *erro = MensagemMaximoParcelas();
        }
        return std::nullopt;
    }
    // A total of nothing (an exchange or a consignment closed at zero) has nothing to pay: the
    // instalments are made anew as none, never as instalments of 0,00.
    if (!(e.valorNota > Currency())) {
        return std::vector<Vencimento>();
    }
    const QStringList pecas = e.composicao.isEmpty() ? QStringList{QStringLiteral("0")} : e.composicao.split(QLatin1Char('/'));
    const int np = int(pecas.size());
    const int parcelas = e.numeroParcelas;
    // One piece with 2 or more instalments repeats its step: "30" with 3 gives 30, 60 and 90 days,
    // or months 1 to 3 when datasMensais is set. Two pieces with 3 or more give the first day,
    // then multiples of the second: "10/30" with 4 gives 10, 30, 60 and 90. Otherwise there is one
    // instalment per piece, and the count is not used.
    const bool passo1 = np == 1 && parcelas >= 2;
    const bool passo2 = np == 2 && parcelas >= 3;
    const int n = (passo1 || passo2) ? parcelas : np;
    // Checked again because the number of pieces alone can pass the maximum.
    if (n > kMaximoParcelas) {
        if (erro) {
            *erro = MensagemMaximoParcelas();
        }
        return std::nullopt;
    }

    // Each value and commission computed exactly and cut once.
    const Currency v = text::truncateQuotient(e.valorNota, n, 2);
    const Currency resto = e.valorNota - v * n;
    Currency c, cresto;
    if (e.calculaComissao) {
        const Currency total = text::truncatePercentage(e.valorNota, e.comissao, 2);
        c = text::truncateQuotient(total, n, 2);
        cresto = total - c * n;
    }
    std::vector<Vencimento> r;
    for (int k = 1; k <= n; ++k) {
        Vencimento x;
        x.sequencia = seq(k);
        if (passo2) {
            const int primeiro = pecas[0].toInt();
            const int passo = pecas[1].toInt();
            if (k == 1) {
                x.numeroDias = primeiro;
                x.data = e.dataBase.addDays(primeiro);
            } else if (e.datasMensais) {
                // Monthly dates leave numeroDias unset.
                x.data = e.dataBase.addMonths(k - 1);
            } else {
                x.numeroDias = (k - 1) * passo;
                x.data = e.dataBase.addDays((k - 1) * passo);
            }
        } else if (passo1) {
            const int passo = pecas[0].toInt();
            if (e.datasMensais) {
                x.data = e.dataBase.addMonths(k);
            } else {
                x.numeroDias = k * passo;
                x.data = e.dataBase.addDays(k * passo);
            }
        } else {
            x.numeroDias = pecas[k - 1].toInt();
            x.data = e.dataBase.addDays(*x.numeroDias);
        }
        x.valor = k == n ? v + resto : v;
        x.comissao = k == n ? c + cresto : c;
        r.push_back(x);
    }
    return r;
}

QString MensagemMaximoParcelas()
{
    return s("O número de parcelas não pode passar de %1 !").arg(kMaximoParcelas);
}

std::optional<std::vector<Vencimento>> CalculaVencimentos(const EntradaVencimentos& e, QString* erro)
{
    // The count first: a count that no sequence can number is not expanded at all.
    if (e.numeroParcelas > kMaximoParcelas || e.composicao.count(QLatin1Char('/')) >= kMaximoParcelas) {
        if (erro) {
            *erro = MensagemMaximoParcelas();
        }
        return std::nullopt;
    }
    QStringList pecas;
    const QString comp = e.composicao;
    // One all-digit piece with more than one instalment expands to multiples: "30" with 3 gives
    // "30", "60" and "90". Anything else is split as written, and the number of pieces must equal
    // the count exactly.
    if (!comp.contains(QLatin1Char('/')) && !comp.isEmpty() && soDigitos(comp) && e.numeroParcelas > 1) {
        const int d = comp.toInt();
        for (int k = 1; k <= e.numeroParcelas; ++k) {
            pecas << QString::number(k * d);
        }
    } else {
        pecas = comp.split(QLatin1Char('/'));
    }
    if (int(pecas.size()) != e.numeroParcelas) {
        if (erro) {
            *erro = s("Número de parcelas não confere com composição de dias!");
        }
        return std::nullopt;
    }
    // Nothing to pay, no instalment of 0,00 (as the F4 generator).
    if (!(e.valorNota > Currency())) {
        return std::vector<Vencimento>();
    }
    const int n = e.numeroParcelas;
    // The division is done in double, then cut, and the last instalment takes the remainder.
    const Currency v = cut(e.valorNota.toDouble() / n);
    const Currency resto = e.valorNota - v * n;
    std::vector<Vencimento> r;
    for (int k = 1; k <= n; ++k) {
        const QString peca = pecas[k - 1].trimmed();
        int d = 0;
        // A blank piece means day 0; surrounding spaces are trimmed, and a piece that is not an
        // integer is answered with a message that names it.
        if (!peca.isEmpty()) {
            bool ok = false;
            d = peca.toInt(&ok);
            if (!ok) {
                if (erro) {
                    *erro = s("'%1' não é um valor inteiro válido").arg(pecas[k - 1]);
                }
                return std::nullopt;
            }
        }
        Vencimento x;
        x.sequencia = seq(k);
        x.numeroDias = d;
        x.data = e.dataBase.addDays(d);
        x.valor = k == n ? v + resto : v;
        r.push_back(x);
    }
    return r;
}

// --- delivery lots ------------------------------------------------------------------------------------

std::vector<Currency> EspalhaLotes(Currency valorPedido, int meses)
{
    // Equal months rounded half-even, with the difference put on the first month: 100,00 over 3
    // gives 33,34, 33,33 and 33,33, while 200,00 over 3 gives 66,66 on the first month. Fewer than
    // one month gives an empty list.
    std::vector<Currency> r;
    if (meses < 1) {
        return r;
    }
    const Currency v = text::roundHalfEven(valorPedido / meses, 2);
    r.assign(size_t(meses), v);
    r.front() += valorPedido - v * meses;
    return r;
}

Currency ValorParcelaLote(Currency valorMes, int parcelas)
{
    // Zero when the month has no value or no slips.
    if (valorMes <= Currency() || parcelas <= 0) {
        return Currency();
    }
    return text::roundHalfEven(valorMes / parcelas, 2);
}

bool AbaixoDoMinimoBoleto(const MesLote& mes, Currency minimoBoleto)
{
    // The month's value over its slips as it stands, not the slip value rounded to the cent:
    // 2.499,98 in 5 slips is 499,996 a slip, below 500,00.
    if (mes.numeroParcelas > 0) {
        return mes.valorMes < minimoBoleto * mes.numeroParcelas;
    }
    // Without a slip count, the stored slip value is compared instead.
    return mes.valorParcela < minimoBoleto;
}

QString ValidaLotes(const std::vector<MesLote>& meses, Currency valorPedido, const QString& descricaoDestinacao,
                    Currency minimoBoleto, Currency minimoLoteMes)
{
    // Negative months are checked across every month, whether selected or not, and the plan must
    // then match the order's value exactly. Only after that are the selected months judged.
    Currency soma;
    for (const MesLote& m : meses) {
        // However it reached the plan, a negative month would hide its amount from the sum.
        if (m.valorMes < Currency()) {
            return s("Valor Aprox. por Entrega de %1 não pode ser negativo !").arg(m.nomeMes);
        }
        soma += m.valorMes;
    }
    const Currency aProgramar = valorPedido - soma;
    if (aProgramar > Currency()) {
        return s("Ainda existe Valor A Programar. Verificar !");
    }
    if (aProgramar < Currency()) {
        return s("Não é possível programar valores maiores que o Valor Total do Pedido !");
    }
    const bool venda = descricaoDestinacao.contains(QLatin1String("VENDA"));
    std::vector<const MesLote*> ordem;
    for (const MesLote& m : meses) {
        if (m.selecionado) {
            ordem.push_back(&m);
        }
    }
    // The stable sort puts selected months in month order, so the first failing month in calendar
    // order is the one reported. The minimums apply only when the destination's description
    // contains "VENDA", while a missing payment condition is refused for any destination.
    std::stable_sort(ordem.begin(), ordem.end(), [](const MesLote* a, const MesLote* b) { return a->mes < b->mes; });
    for (const MesLote* m : ordem) {
        if (venda && AbaixoDoMinimoBoleto(*m, minimoBoleto)) {
            return s("Valor do Boleto não pode ser menor que [%1] !").arg(FormataMoeda(minimoBoleto));
        }
        if (venda && m->valorMes < minimoLoteMes) {
            return s("Valor do LOTE/MÊS Não pode ser menor que [%1] !").arg(FormataMoeda(minimoLoteMes));
        }
        if (m->condicao.isEmpty()) {
            return s("Informe o Prazo de Pagamento do mês de %1 !").arg(m->nomeMes);
        }
    }
    return QString();
}

QString FormataMoeda(Currency valor)
{
    // The amount is formatted without its sign, and the sign goes in front of the symbol: a
    // negative value reads "-R$ " followed by its absolute amount.
    const QString numero = text::formatCurrency(valor < Currency() ? -valor : valor, QStringLiteral(",0.00"));
    return (valor < Currency() ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + numero;
}

} // namespace quintor
