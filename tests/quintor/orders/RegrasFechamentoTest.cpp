// Money rules of an order's closing, without tables: the worked figures to the cent.

#include "quintor/orders/RegrasFechamento.h"

#include <gtest/gtest.h>

using namespace quintor;
using text::Currency;

namespace {

// Pins the money rules of closing an order with pure calls and no database, each expected figure
// worked to the cent. Lines built by linha go through SomaImpostos into rate-keyed tax buckets
// (Baldes), and CalculaTotais turns those buckets plus an EntradaTotais of discount, freight and
// final-consumer choices into Totais, while RateiaDesconto spreads a discount line by line.
// Instalment tests feed an EntradaVencimentos to GeraVencimentos or CalculaVencimentos, the batch
// tests split and check monthly values, and RecusaValoresTotais screens typed values. The cases
// share no state, and their figures show where a rule cuts to the cent and where it sums first and
// rounds once.
QString u(const char* t) { return QString::fromUtf8(t); }
// Turns a dot-decimal literal such as "100.05" into a Currency; the optional is dereferenced
// unchecked, so every literal passed here must parse.
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }

// Builds a product line ("P") from a total, an ICMS rate, an ICMS base reduction and an IPI rate;
// both taxations default to "D", the code under which the tests below expect a line to enter the
// tax buckets.
LinhaImposto linha(const char* total, double icms, double reducao, double ipi, const char* tribIcms = "D",
                   const char* tribIpi = "D")
{
    LinhaImposto l;
    l.tipoItem = u("P");
    l.precoTotal = c(total);
    l.tributacaoIcms = u(tribIcms);
    l.aliquotaIcms = icms;
    l.reducaoIcms = reducao;
    l.tributacaoIpi = u(tribIpi);
    l.aliquotaIpi = ipi;
    return l;
}

// Three lines: 5 x 20,01 (ICMS 18, IPI 5), 3 x 33,35 (ICMS 18), 1 x 49,95 (ICMS 12 reduced 20 %, IPI 10).
std::vector<LinhaImposto> linhasExemplo()
{
    // The two 18 % lines share one ICMS bucket of 200,10, and the third's base is 49,95 less 20 %,
    // that is 39,96; the second line's IPI of 0 makes no IPI bucket, so each side has two.
    return {linha("100.05", 18, 0, 5), linha("100.05", 18, 0, 0), linha("49.95", 12, 20, 10)};
}

TEST(TotaisPedido, ExemploComTaxaDeDez)
{
    const Baldes b = SomaImpostos(linhasExemplo());
    ASSERT_EQ(b.icms.size(), 2u);
    ASSERT_EQ(b.ipi.size(), 2u);
    EXPECT_EQ(b.mercadoria, c("250.05"));
    // 10 % of 250,05 is 25,005, cut to 25,00; no typed value is passed, so the rate decides.
    const Desconto d = CalculaDesconto(10, Currency(), b.mercadoria);
    EXPECT_EQ(d.valorDesconto, c("25.00"));
    EntradaTotais e;
    e.taxaDesconto = 10;
    const Totais t = CalculaTotais(b, e);
    EXPECT_EQ(t.mercadoria, c("250.05"));
    EXPECT_EQ(t.valorDesconto, c("25.00"));
    EXPECT_EQ(t.valorDoDesconto, c("25.00"));
    // 250,05 less the 25,00 discount; the IPI is not in the net.
    EXPECT_EQ(t.liquido, c("225.05"));
    // The discount comes off each ICMS base at the same 10 %: 200,10 gives 180,09 and 39,96 gives
    // 35,964, 216,054 in all; the tax below is taken on the unrounded bases.
    EXPECT_EQ(t.bcIcms, c("216.05"));   // 180,09 + 35,96
    EXPECT_EQ(t.icms, c("36.73"));      // 32,4162 + 4,31568 = 36,73188, rounded once
    EXPECT_EQ(t.ipi, c("10.00"));       // 5,00 + 5,00
    // The note total is the net plus the IPI: 225,05 + 10,00, the IPI being 5,0025 + 4,995 =
    // 9,9975 before its one rounding.
    EXPECT_EQ(t.notaFiscal, c("235.05"));
    // With no payment typed, what is received equals the net, not the note total, and no change is
    // due.
    EXPECT_EQ(t.recebido, c("225.05"));
    EXPECT_EQ(t.troco, Currency());
    EXPECT_DOUBLE_EQ(t.taxaExibida, 10.0);
}

TEST(TotaisPedido, FreteNaFaixaEConsumidorFinal)
{
    const Baldes b = SomaImpostos(linhasExemplo());
    EntradaTotais e;
    e.taxaDesconto = 10;
    e.freteIncluso = true;
    // The percentage is taken on the note total before freight: 2 % of 235,05 is 4,701, so 4,70,
    // below the band's minimum of 50,00.
    e.aliquotaBcFrete = 2;
    e.valorFrete = c("50.00");
    e.aliquotaIcmsFrete = 12;
    e.minimoFrete = c("50.00");
    Totais t = CalculaTotais(b, e);
    EXPECT_EQ(t.valorFrete, c("50.00"));   // 4,70 raised to the band's minimum
    // Freight in the note adds 50,00 to the note total and to the ICMS base (216,05 + 50,00),
    // taxed at its own 12 %.
    EXPECT_EQ(t.notaFiscal, c("285.05"));
    EXPECT_EQ(t.bcIcms, c("266.05"));
    EXPECT_EQ(t.icms, c("42.73"));      // 36,73 + 6,00 of the freight
    e.consumidorFinal = true;
    e.aliquotaEstado = 17;
    t = CalculaTotais(b, e);
    // For a final consumer the ICMS base becomes the whole note total, IPI and freight included,
    // taxed at the state rate: 17 % of 285,05 is 48,4585, so 48,46.
    EXPECT_EQ(t.bcIcms, c("285.05"));
    EXPECT_EQ(t.icms, c("48.46"));
    // Without a band the percentage stands; a base reduction of the freight.
    e.consumidorFinal = false;
    e.minimoFrete = Currency();
    // Halves the freight's ICMS base: 4,70 × 50 % = 2,35, then taxed at 12 %.
    e.reducaoBcIcmsFrete = 50;
    t = CalculaTotais(b, e);
    EXPECT_EQ(t.valorFrete, c("4.70"));
    EXPECT_EQ(t.notaFiscal, c("239.75"));
    EXPECT_EQ(t.bcIcms, c("218.40"));      // 216,05 + 2,35
    EXPECT_EQ(t.icms, c("37.01"));         // 36,73 + 0,28 (0,282)
    // Not in the note: the total keeps out the freight.
    e.freteIncluso = false;
    t = CalculaTotais(b, e);
    // Freight kept out of the note also leaves the ICMS base, so both return to the no-freight
    // figures.
    EXPECT_EQ(t.notaFiscal, c("235.05"));
    EXPECT_EQ(t.bcIcms, c("216.05"));
}

TEST(TotaisPedido, DescontoCortadoNaoArredondado)
{
    // 10 % of 99,99 is 9,999: cut to 9,99, where rounding would have given 10,00.
    const Desconto d = CalculaDesconto(10, Currency(), c("99.99"));
    EXPECT_EQ(d.valorDesconto, c("9.99"));
    EXPECT_EQ(d.valorDoDesconto, c("9.99"));
    Baldes b;
    b.mercadoria = c("99.99");
    EntradaTotais e;
    e.taxaDesconto = 10;
    const Totais t = CalculaTotais(b, e);
    // 99,99 - 9,99 = 90,00; a rounded discount would have left 89,99.
    EXPECT_EQ(t.liquido, c("90.00"));
    // A typed value with no rate: the rate shown is value / merchandise, two places.
    e.taxaDesconto = 0;
    e.valorDoDesconto = c("7.00");
    // With a typed 7,00 and no rate, the rate stays 0 and the typed value is the discount.
    const Desconto dv = CalculaDesconto(0, c("7.00"), c("99.99"));
    EXPECT_EQ(dv.taxa, 0);
    EXPECT_EQ(dv.valorDoDesconto, c("7.00"));
    // 7,00 / 99,99 = 7,0007…, kept to two places as 7,00.
    EXPECT_DOUBLE_EQ(CalculaTotais(b, e).taxaExibida, 7.0);
}

TEST(TotaisPedido, LinhasForaDoIcmsEBaldesSemLimite)
{
    // A line not "D" counts in the merchandise only; a "C" line counts in no merchandise.
    std::vector<LinhaImposto> l = {linha("100.00", 18, 0, 0, "T", "N"), linha("50.00", 18, 0, 0)};
    // The first line has ICMS taxation "T" and IPI "N", so it adds to the merchandise alone.
    l[0].tipoItem = u("P");
    LinhaImposto brinde = linha("10.00", 18, 0, 0);
    brinde.tipoItem = u("C");
    l.push_back(brinde);
    Baldes b = SomaImpostos(l);
    // 100,00 + 50,00; the "C" line's 10,00 stays out of the merchandise.
    EXPECT_EQ(b.mercadoria, c("150.00"));
    ASSERT_EQ(b.icms.size(), 1u);
    // Yet the "C" line's 10,00 joins the 18 % bucket with the 50,00 "D" line, giving one bucket of
    // 60,00; the "T" line makes none.
    EXPECT_EQ(b.icms[0].base, c("60.00"));
    // Twelve distinct rates: none of the lines is left out.
    std::vector<LinhaImposto> muitas;
    for (int i = 1; i <= 12; ++i) {
        muitas.push_back(linha("100.00", i, 0, 0));
    }
    b = SomaImpostos(muitas);
    // One bucket per rate, all twelve kept.
    EXPECT_EQ(b.icms.size(), 12u);
    EXPECT_EQ(CalculaTotais(b, {}).icms, c("78.00"));   // 1 + 2 + ... + 12
    // A line of no positive value brings its own tax.
    std::vector<LinhaImposto> zero = {linha("0.00", 7, 0, 0)};
    // With a total of 0,00 the line's own valorIcms of 1,23 is the tax that counts.
    zero[0].valorIcms = c("1.23");
    EXPECT_EQ(CalculaTotais(SomaImpostos(zero), {}).icms, c("1.23"));
}

TEST(RateioDesconto, ExemploCortaPorLinhaUltimaTomaOResto)
{
    // Each entry is a line total, its ICMS rate and its ICMS base reduction, the same three lines
    // as the totals example.
    const std::vector<LinhaRateio> linhas = {{c("100.05"), 18, 0}, {c("100.05"), 18, 0}, {c("49.95"), 12, 20}};
    const Rateio r = RateiaDesconto(10, c("25.00"), c("250.05"), linhas);
    ASSERT_EQ(r.linhas.size(), 3u);
    // Every line but the last gets 10 % of its total cut to the cent: 10,005 gives 10,00.
    EXPECT_EQ(r.linhas[0].desconto, c("10.00"));
    EXPECT_EQ(r.linhas[1].desconto, c("10.00"));
    // The last takes what remains of the 25,00: 25,00 - 10,00 - 10,00 = 5,00, not its own 4,995.
    EXPECT_EQ(r.linhas[2].desconto, c("5.00"));
    // Tax on the line net of its discount, cut: (100,05 - 10,00) × 18 % = 16,209, so 16,20.
    EXPECT_EQ(r.linhas[0].icms, c("16.20"));
    EXPECT_EQ(r.linhas[1].icms, c("16.20"));
    // 49,95 - 5,00 = 44,95, reduced 20 % to 35,96, × 12 % = 4,3152, so 4,31.
    EXPECT_EQ(r.linhas[2].icms, c("4.31"));
    // Cut line by line, the sums differ from CalculaTotais on the same order (216,05 and 36,73):
    // 90,05 + 90,05 + 35,96 = 216,06 and 16,20 + 16,20 + 4,31 = 36,71.
    EXPECT_EQ(r.bcIcms, c("216.06"));
    EXPECT_EQ(r.icms, c("36.71"));
    // 99,99 at 10 %: the line's discount is the cut value.
    const Rateio r2 = RateiaDesconto(10, c("9.99"), c("99.99"), {{c("99.99"), 0, 0}});
    EXPECT_EQ(r2.linhas[0].desconto, c("9.99"));
    // A line at ICMS 0 is flagged as having no ICMS.
    EXPECT_FALSE(r2.linhas[0].temIcms);
    // A typed value: the rate is the value over the merchandise cut to two places.
    const Rateio r3 = RateiaDesconto(0, c("10.00"), c("30.00"), {{c("10.00"), 0, 0}, {c("20.00"), 0, 0}});
    // 10,00 / 30,00 = 33,333…, cut to 33,33.
    EXPECT_DOUBLE_EQ(r3.linhas[0].taxa, 33.33);
    EXPECT_EQ(r3.linhas[0].desconto, c("3.33"));
    // 10,00 × 33,33 % = 3,333 gives 3,33; the last line takes the rest, 10,00 - 3,33 = 6,67.
    EXPECT_EQ(r3.linhas[1].desconto, c("6.67"));
}

// Fills the instalment input: note total, instalment count, day composition such as "30/60/90",
// and the base date the days count from.
EntradaVencimentos entrada(const char* total, int n, const char* comp, QDate base)
{
    EntradaVencimentos e;
    e.valorNota = c(total);
    e.numeroParcelas = n;
    e.composicao = u(comp);
    e.dataBase = base;
    return e;
}

// The commission of each instalment cut once from the exact product (cut(c × T / 100), then
// cut(total / n), the rest on the last), as in the counter sale.
TEST(Vencimentos, ComissaoCortadaUmaVez)
{
    struct Caso
    {
        const char* total;
        double comissao;
        int n;
        const char* comp;
        std::vector<const char*> comissoes;
    } casos[] = {
        {"30.03", 3.33, 1, "30", {"0.99"}},                         // 0,999999
        {"105.65", 2.3, 1, "30", {"2.42"}},                         // 2,42995
        {"105.65", 2.3, 3, "30/60/90", {"0.80", "0.80", "0.82"}},   // 2,42 / 3 = 0,806…
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.total);
        auto e = entrada(k.total, k.n, k.comp, QDate(2024, 1, 31));
        e.calculaComissao = true;
        e.comissao = k.comissao;
        QString erro;
        const auto v = GeraVencimentos(e, &erro);
        ASSERT_TRUE(v) << erro.toStdString();
        ASSERT_EQ(v->size(), k.comissoes.size());
        for (size_t i = 0; i < v->size(); ++i) {
            // In the third case 2,42 / 3 = 0,806… is cut to 0,80 twice, and the last takes 2,42 -
            // 1,60 = 0,82.
            EXPECT_EQ((*v)[i].comissao, c(k.comissoes[i])) << i;
        }
    }
}

TEST(Vencimentos, GeradorF4)
{
    const QDate entrega(2024, 1, 31);
    QString erro;
    // 285,05 / 3 = 95,0166…, cut to 95,01 for the first two; the last takes 285,05 - 190,02 =
    // 95,03.
    auto v = GeraVencimentos(entrada("285.05", 3, "30/60/90", entrega), &erro);
    ASSERT_TRUE(v) << erro.toStdString();
    ASSERT_EQ(v->size(), 3u);
    EXPECT_EQ((*v)[0].valor, c("95.01"));
    EXPECT_EQ((*v)[1].valor, c("95.01"));
    EXPECT_EQ((*v)[2].valor, c("95.03"));
    // Days count from the delivery date: 31 January 2024 + 30 days is 1 March, 2024 having a 29
    // February.
    EXPECT_EQ((*v)[0].data, QDate(2024, 3, 1));
    EXPECT_EQ((*v)[1].data, QDate(2024, 3, 31));
    EXPECT_EQ((*v)[2].data, QDate(2024, 4, 30));
    EXPECT_EQ((*v)[2].sequencia, u("03"));
    EXPECT_EQ((*v)[2].numeroDias, 90);

    auto e = entrada("285.05", 3, "30", entrega);
    // Monthly dates keep the base day and fall back to the month's last day: day 31 gives 29
    // February, 31 March and 30 April, and no day count is kept.
    e.datasMensais = true;
    v = GeraVencimentos(e, &erro);
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[0].data, QDate(2024, 2, 29));
    EXPECT_EQ((*v)[1].data, QDate(2024, 3, 31));
    EXPECT_EQ((*v)[2].data, QDate(2024, 4, 30));
    EXPECT_FALSE((*v)[0].numeroDias.has_value());

    e.datasMensais = false;
    // 5 % of 285,05 is 14,2525, cut to 14,25, which splits evenly as 4,75 on each of the three.
    e.calculaComissao = true;
    e.comissao = 5;
    v = GeraVencimentos(e, &erro);
    ASSERT_TRUE(v);
    for (const Vencimento& x : *v) {
        EXPECT_EQ(x.comissao, c("4.75"));
    }
    // A single "30" for three instalments goes on in 30-day steps: 30, 60, 90.
    EXPECT_EQ((*v)[1].numeroDias, 60);

    struct Caso
    {
        const char* comp;
        int n;
        std::vector<int> dias;
    } casos[] = {
        {"28/30", 4, {28, 30, 60, 90}},
        {"30/60", 2, {30, 60}},
        {"30", 3, {30, 60, 90}},
        {"", 2, {0, 0}},
        {"10/20/30", 2, {10, 20, 30}},
    };
    // A composition shorter than the count goes on 30 days at a time ("28/30" in 4 adds 60 and
    // 90), an empty one puts each instalment at day 0, and a longer one wins over the count
    // ("10/20/30" with 2 gives three).
    for (const Caso& k : casos) {
        v = GeraVencimentos(entrada("100.00", k.n, k.comp, entrega), &erro);
        ASSERT_TRUE(v) << k.comp;
        ASSERT_EQ(v->size(), k.dias.size()) << k.comp;
        for (size_t i = 0; i < k.dias.size(); ++i) {
            // value_or(-1) makes a missing day count fail against any expected day.
            EXPECT_EQ((*v)[i].numeroDias.value_or(-1), k.dias[i]) << k.comp << " " << i;
            EXPECT_EQ((*v)[i].data, entrega.addDays(k.dias[i])) << k.comp;
        }
    }
    v = GeraVencimentos(entrada("100.00", 3, "30/60/90", entrega), &erro);
    // 100,00 / 3: 33,33, with 33,34 on the last.
    EXPECT_EQ((*v)[0].valor, c("33.33"));
    EXPECT_EQ((*v)[2].valor, c("33.34"));
}

TEST(Vencimentos, ComposicaoInvalidaOuSemParcelas)
{
    QString erro;
    // An empty piece, a letter O in place of a zero, a leading slash and a trailing slash all get
    // the one example message.
    for (const char* comp : {"30//60", "30/6O", "/30", "30/"}) {
        erro.clear();
        EXPECT_FALSE(GeraVencimentos(entrada("100.00", 2, comp, QDate(2024, 1, 1)), &erro)) << comp;
        EXPECT_EQ(erro, u("Formato da Composicao de Dias Invalido !\r\nExemplo= 30/60/90")) << comp;
    }
    // Every bad piece is reported; an empty piece stops at once.
    EXPECT_EQ(ErrosComposicaoDias(u("3a/6b/90")).size(), 2);
    // Here "3a" and the empty piece are reported, and "6b" after it is not reached.
    EXPECT_EQ(ErrosComposicaoDias(u("3a//6b")).size(), 2);
    EXPECT_TRUE(ErrosComposicaoDias(u("")).isEmpty());
    // A count of 0 is refused with its own message even with a valid composition.
    EXPECT_FALSE(GeraVencimentos(entrada("100.00", 0, "30", QDate(2024, 1, 1)), &erro));
    EXPECT_EQ(erro, u("Número de parcelas inválido !"));
}

// Regression: F4 on an order closed at zero (an exchange whose goods leave nothing to pay) made
// instalments of 0,00, which F12 then refuses. A total of nothing has no instalment in either
// generator; a bad composition or count is still said first.
TEST(Vencimentos, TotalZeroSemParcelas)
{
    const QDate base(2024, 1, 15);
    struct Caso
    {
        const char* nome;
        bool f4;
        int n;
        const char* comp;
        bool aceito;
    } casos[] = {
        {"F4 30/60/90", true, 3, "30/60/90", true},
        {"F4 30 em 3", true, 3, "30", true},
        {"F4 0", true, 1, "0", true},
        {"F4 composição ruim", true, 2, "30//60", false},
        {"fechamento 0", false, 1, "0", true},
        {"fechamento 30 em 3", false, 3, "30", true},
        {"fechamento que não confere", false, 3, "30/60", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        QString erro;
        const auto e = entrada("0.00", k.n, k.comp, base);
        // f4 picks GeraVencimentos, otherwise the closing's CalculaVencimentos; an accepted zero
        // total must give an empty list.
        const auto v = k.f4 ? GeraVencimentos(e, &erro) : CalculaVencimentos(e, &erro);
        ASSERT_EQ(bool(v), k.aceito) << erro.toStdString();
        if (v) {
            EXPECT_TRUE(v->empty());
        }
    }
}

TEST(Vencimentos, GeradorDoFechamento)
{
    const QDate emissao(2024, 1, 15);
    QString erro;
    auto v = CalculaVencimentos(entrada("285.05", 3, "30", emissao), &erro);
    ASSERT_TRUE(v) << erro.toStdString();
    // 15 January + 30, + 60 and + 90 days give 14 February, 15 March and 14 April: day counts, not
    // monthly dates.
    EXPECT_EQ((*v)[0].data, QDate(2024, 2, 14));
    EXPECT_EQ((*v)[1].data, QDate(2024, 3, 15));
    EXPECT_EQ((*v)[2].data, QDate(2024, 4, 14));
    EXPECT_EQ((*v)[2].valor, c("95.03"));
    // The closing generator needs the count to match the pieces: two pieces for three instalments
    // is refused, while one piece for three is accepted.
    EXPECT_FALSE(CalculaVencimentos(entrada("285.05", 3, "30/60", emissao), &erro));
    EXPECT_EQ(erro, u("Número de parcelas não confere com composição de dias!"));
    // Merchandise 0: the caller asks one instalment of "0": the total at the emission date.
    v = CalculaVencimentos(entrada("12.00", 1, "0", emissao), &erro);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 1u);
    EXPECT_EQ((*v)[0].data, emissao);
    EXPECT_EQ((*v)[0].valor, c("12.00"));
    // An empty composition gives one instalment at day 0.
    v = CalculaVencimentos(entrada("12.00", 1, "", emissao), &erro);
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)[0].numeroDias, 0);
}

TEST(LotesMensais, EspalhaOValorDoPedido)
{
    struct Caso
    {
        const char* total;
        int meses;
        std::vector<const char*> valores;
    } casos[] = {
        {"8000.00", 3, {"2666.66", "2666.67", "2666.67"}},
        {"7000.00", 3, {"2333.34", "2333.33", "2333.33"}},
        {"1000.00", 3, {"333.34", "333.33", "333.33"}},
        {"200.00", 3, {"66.66", "66.67", "66.67"}},
    };
    for (const Caso& k : casos) {
        // Every month but the first gets the rounded third and the first takes the rest: 8000,00 /
        // 3 = 2666,666… rounds to 2666,67, leaving 2666,66; 7000,00 / 3 rounds to 2333,33, leaving
        // 2333,34.
        const auto v = EspalhaLotes(c(k.total), k.meses);
        ASSERT_EQ(v.size(), k.valores.size());
        Currency soma;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i], c(k.valores[i])) << k.total << " " << i;
            soma += v[i];
        }
        EXPECT_EQ(soma, c(k.total));
    }
    // Zero months give no batches.
    EXPECT_TRUE(EspalhaLotes(c("10.00"), 0).empty());
    // Each instalment of a month is the month value over the count; a count of 0 gives zero.
    EXPECT_EQ(ValorParcelaLote(c("2666.66"), 4), c("666.66"));
    EXPECT_EQ(ValorParcelaLote(c("2666.67"), 4), c("666.67"));
    EXPECT_EQ(ValorParcelaLote(c("2400.00"), 6), c("400.00"));
    EXPECT_EQ(ValorParcelaLote(c("2400.00"), 0), Currency());
}

TEST(LotesMensais, ValidaLotes)
{
    // Builds a ticked month whose instalment value comes from ValorParcelaLote, the same split the
    // test above checks.
    auto mes = [](const char* m, const char* nome, const char* valor, int parcelas, const char* cond) {
        MesLote x;
        x.mes = u(m);
        x.nomeMes = u(nome);
        x.selecionado = true;
        x.valorMes = c(valor);
        x.numeroParcelas = parcelas;
        x.valorParcela = ValorParcelaLote(x.valorMes, parcelas);
        x.condicao = u(cond);
        return x;
    };
    const Currency boleto = c("500.00"), lote = c("2000.00");
    std::vector<MesLote> m = {mes("03", "MARÇO", "2666.66", 4, "04"), mes("04", "ABRIL", "2666.67", 4, "04"),
                              mes("05", "MAIO", "2666.67", 4, "04")};
    // The three months add to exactly 8000,00, so nothing is refused.
    EXPECT_EQ(ValidaLotes(m, c("8000.00"), u("VENDA"), boleto, lote), QString());
    // A total above the months' sum leaves value still to programme; one below it is more than the
    // order allows.
    EXPECT_EQ(ValidaLotes(m, c("8000.01"), u("VENDA"), boleto, lote), u("Ainda existe Valor A Programar. Verificar !"));
    EXPECT_EQ(ValidaLotes(m, c("7999.99"), u("VENDA"), boleto, lote),
              u("Não é possível programar valores maiores que o Valor Total do Pedido !"));
    std::vector<MesLote> seis = {mes("03", "MARÇO", "2400.00", 6, "06")};
    // 2400,00 in six is 400,00 per slip, below the 500,00 minimum; a "BONIFICACAO" order skips
    // that check.
    EXPECT_EQ(ValidaLotes(seis, c("2400.00"), u("VENDA"), boleto, lote), u("Valor do Boleto não pode ser menor que [R$ 500,00] !"));
    EXPECT_EQ(ValidaLotes(seis, c("2400.00"), u("BONIFICACAO"), boleto, lote), QString());
    std::vector<MesLote> pequeno = {mes("03", "MARÇO", "1500.00", 2, "02")};
    // 1500,00 is below the 2000,00 minimum per month for a sale; "AMOSTRA" skips it.
    EXPECT_EQ(ValidaLotes(pequeno, c("1500.00"), u("VENDA"), boleto, lote),
              u("Valor do LOTE/MÊS Não pode ser menor que [R$ 2.000,00] !"));
    EXPECT_EQ(ValidaLotes(pequeno, c("1500.00"), u("AMOSTRA"), boleto, lote), QString());
    pequeno[0].condicao.clear();
    // The payment term is still required when the value checks are skipped, and the message names
    // the month.
    EXPECT_EQ(ValidaLotes(pequeno, c("1500.00"), u("AMOSTRA"), boleto, lote), u("Informe o Prazo de Pagamento do mês de MARÇO !"));
    // Nothing ticked and nothing to programme.
    EXPECT_EQ(ValidaLotes({}, Currency(), u("VENDA"), boleto, lote), QString());
}

TEST(Frete, PercentualComMinimoDaFaixa)
{
    // 2 % of 1000,00 is 20,00, raised to the 50,00 minimum; 3 % of 2000,00 is 60,00, already above
    // 30,00.
    EXPECT_EQ(FretePorPercentual(2, c("1000.00"), c("50.00")), c("50.00"));
    EXPECT_EQ(FretePorPercentual(3, c("2000.00"), c("30.00")), c("60.00"));
    // With no minimum, 2 % of 235,05 = 4,701 gives 4,70.
    EXPECT_EQ(FretePorPercentual(2, c("235.05"), Currency()), c("4.70"));
}

} // namespace

namespace {

// The IPI groups add up before the one rounding: 149,85 at 10 % (14,985) and 221,82 at 5 %
// (11,091) make 26,076, that is 26,08 (not 14,98 + 11,09 = 26,07); with 30,46 of merchandise
// without IPI the total is 402,13 + 26,076 = 428,206, that is 428,21.
TEST(TotaisPedido, IpiDosGruposSomadoEArredondadoUmaVez)
{
    const Baldes b = SomaImpostos({linha("149.85", 0, 0, 10), linha("221.82", 0, 0, 5), linha("30.46", 0, 0, 0)});
    // The 30,46 line has IPI 0 and makes no group.
    ASSERT_EQ(b.ipi.size(), 2u);
    EXPECT_EQ(b.mercadoria, c("402.13"));
    const Totais t = CalculaTotais(b, {});
    EXPECT_EQ(t.ipi, c("26.08"));
    EXPECT_EQ(t.notaFiscal, c("428.21"));
    // The ICMS groups alike: 100,20 at 12 % (12,024) and 100,20 at 7 % (7,014) make 19,038,
    // that is 19,04 (not 12,02 + 7,01 = 19,03).
    const Totais i = CalculaTotais(SomaImpostos({linha("100.20", 12, 0, 0), linha("100.20", 7, 0, 0)}), {});
    EXPECT_EQ(i.icms, c("19.04"));
    // The base is both lines whole: 100,20 + 100,20.
    EXPECT_EQ(i.bcIcms, c("200.40"));
}

// What the totals dialog refuses of the typed discount, "Acréscimo" and "Seguro".
TEST(TotaisPedido, ValoresDigitadosRecusados)
{
    struct Caso
    {
        const char* nome;
        double taxa;
        const char* valor;
        const char* aplicado;
        const char* despesas;
        const char* seguro;
        const char* campo;    // empty: accepted
    } casos[] = {
        {"nada", 0, "0.00", "0.00", "0.00", "0.00", ""},
        {"valor -10", 0, "-10.00", "0.00", "0.00", "0.00", "VALOR_DESCONTO"},
        {"aplicado -10", 0, "0.00", "-10.00", "0.00", "0.00", "VALOR_DESCONTO"},
        {"taxa -0,01", -0.01, "0.00", "0.00", "0.00", "0.00", "TAXA_DE_DESCONTO"},
        {"acréscimo -50", 0, "0.00", "0.00", "-50.00", "0.00", "VALOR_DESPESAS_ACESSORIAS"},
        {"seguro -0,01", 0, "0.00", "0.00", "0.00", "-0.01", "VALOR_DO_SEGURO"},
        {"taxa 100", 100, "124.99", "124.99", "0.00", "0.00", ""},
        {"taxa 100,01", 100.01, "124.99", "124.99", "0.00", "0.00", "TAXA_DE_DESCONTO"},
        {"taxa 150", 150, "187.48", "187.48", "0.00", "0.00", "TAXA_DE_DESCONTO"},
        {"valor igual", 0, "124.99", "124.99", "0.00", "0.00", ""},
        {"valor 200", 0, "200.00", "200.00", "0.00", "0.00", "VALOR_DESCONTO"},
        {"valor 125,00", 0, "125.00", "0.00", "0.00", "0.00", "VALOR_DESCONTO"},
        {"acréscimo e seguro", 0, "10.00", "10.00", "50.00", "5.00", ""},
    };
    for (const Caso& k : casos) {
        ValoresTotais v;
        v.taxaDesconto = k.taxa;
        v.valorDesconto = c(k.valor);
        v.valorDoDesconto = c(k.aplicado);
        v.despesas = c(k.despesas);
        v.seguro = c(k.seguro);
        // Against 124,99 of merchandise a rate up to 100 % and a value up to 124,99 pass, while
        // 100,01 %, 200,00 and 125,00 fail; the typed value is checked even when the applied
        // discount is 0, and any negative value is refused.
        v.mercadoria = c("124.99");
        const auto r = RecusaValoresTotais(v);
        // An empty field name marks a case that must pass; otherwise the refusal must name that
        // field and carry a message.
        if (QByteArray(k.campo).isEmpty()) {
            EXPECT_FALSE(r.has_value()) << k.nome;
        } else {
            ASSERT_TRUE(r.has_value()) << k.nome;
            EXPECT_EQ(r->campo, u(k.campo)) << k.nome;
            EXPECT_FALSE(r->mensagem.isEmpty());
        }
    }
}

} // namespace
