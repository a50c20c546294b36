/*
 * Checks the note calculation of a sale, both through TCalculoNota on a stored sale and through
 * the free functions CalculaNotaValores, RateiaDescontosValores and FretePercentual on plain
 * inputs. Fixture tests fill a header map and a list of LinhaVenda lines, write them with
 * criaVenda, run CalculaNota, then read the stored header back with cab and cabNulo or inspect the
 * returned TResultadoNota items. RateiaDescontos is called here only after CalculaNota, and it
 * works on the figures CalculaNota left. Two table suites, CasosNotaTest and CreditoSNTest, let
 * each case change the header, the lines, the calculator or the database before the sale is
 * written. CalculoNotaTest runs once for each value of sarveltest::motores().
 */
#include "VendaFixture.h"

#include "sarvel/core/TSys.h"

using namespace Qt::StringLiterals;
using namespace sarvel;
using sarveltest::LinhaVenda;
using sarveltest::R;
using sarveltest::VendaTest;
using text::Currency;

namespace {

// Example 1: a service and three goods lines, discount 5,00 as a value, freight 12,00 in the
// note, expenses 3,00.
QList<LinhaVenda> linhasExemplo1()
{
    // Tipo C keeps this line out of the goods total, so goods are 100 + 50 + 33,33 = 183,33. The
    // line gets no share of discount, freight or expenses, and its own ISSQN of 5% on 40 gives the
    // header's 2,00.
    LinhaVenda servico{.item = 1, .tipo = u"C"_s, .total = 40.0, .pis = 0.65, .cofins = 3.0, .issqn = 5.0,
                       .cfo = u"5933"_s, .cst = u"041"_s};
    LinhaVenda l2{.item = 2, .total = 100.0, .icms = 18.0, .ipi = 5.0, .pis = 1.65, .cofins = 7.6};
    // Reduzida 20 cuts the ICMS base by 20%. After the apportion this gives (50 − 1,36) × 0,8 =
    // 38,912, and 12% of that is 4,67.
    LinhaVenda l3{.item = 3, .total = 50.0, .icms = 12.0, .reduzida = 20.0, .pis = 1.65, .cofins = 7.6, .cst = u"020"_s};
    LinhaVenda l4{.item = 4, .total = 33.33, .icms = 18.0};
    return {servico, l2, l3, l4};
}

} // namespace

// Built on VendaMotorTest, so each test here runs against every engine that the instantiation at
// the end lists.
class CalculoNotaTest : public sarveltest::VendaMotorTest
{
protected:
    // The discount, freight and expenses go into the header map before criaVenda, so the
    // calculation reads them from the stored header and not from the lines.
    void exemplo1()
    {
        QVariantMap c = cabecalho();
        c[u"Valor Desconto"_s] = 5.0;
        c[u"Valor do Frete"_s] = 12.0;
        c[u"Valor Despesas Acessorias"_s] = 3.0;
        criaVenda(c, linhasExemplo1());
    }
};

TEST_P(CalculoNotaTest, Exemplo1CalculaNota)
{
    // exemplo1 has to come first: TCalculoNota reads the sale that it writes through m_dm.
    exemplo1();
    TCalculoNota calculo(*m_dm);
    const TResultadoNota r = calculo.CalculaNota();
    EXPECT_TRUE(calculo.avisos().isEmpty());

    // 5 / 183,33 = 2,727%, shown rounded as 2,73%. The header's Taxa de Desconto stays 0 because
    // the discount was typed as a value, not as a rate.
    EXPECT_EQ(r.LabelTaxaDesconto, u"2,73%"_s);
    EXPECT_EQ(cab(u"Valor Mercadoria"_s), R("183.33"));
    // Net goods: 183,33 − 5,00 = 178,33. Both discount columns hold the typed 5,00.
    EXPECT_EQ(cab(u"Valor Mercadoria Liquido"_s), R("178.33"));
    EXPECT_EQ(cab(u"Valor Desconto"_s), R("5.00"));
    EXPECT_EQ(cab(u"Valor do Desconto"_s), R("5.00"));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Taxa de Desconto"_s).asFloat(), 0.0);

    ASSERT_EQ(r.Itens.size(), 4u);
    struct Esperado
    {
        const char *desconto, *frete, *despesas, *baseIcms, *icms;
    };
    const Esperado esperado[] = {{"0", "0", "0", "0", "0"},
                                 {"2.74", "6.55", "1.65", "105.46", "18.98"},
                                 {"1.36", "3.27", "0.81", "43.00", "5.16"},
                                 {"0.90", "2.18", "0.54", "35.15", "6.33"}};
    for (int k = 0; k < 4; ++k) {
        // Failures carry the item number, 1 to 4, and not the zero-based index.
        SCOPED_TRACE(k + 1);
        const TItemCalculo& item = r.Itens[size_t(k)];
        EXPECT_EQ(item.Desconto, R(esperado[k].desconto));
        EXPECT_EQ(item.Frete, R(esperado[k].frete));
        EXPECT_EQ(item.Despesas, R(esperado[k].despesas));
        EXPECT_EQ(item.BaseICMS, R(esperado[k].baseIcms));
        EXPECT_EQ(item.ValorICMS, R(esperado[k].icms));
    }
    EXPECT_EQ(r.Itens[0].BaseISSQN, R("40.00"));
    EXPECT_EQ(cab(u"Valor IPI"_s), R("5.00"));
    EXPECT_EQ(cab(u"Valor ISSQN"_s), R("2.00"));
    EXPECT_EQ(cab(u"Valor BCISSQN"_s), R("40.00"));
    EXPECT_EQ(cab(u"Valor PIS"_s), R("2.87"));
    EXPECT_EQ(cab(u"Valor COFINS"_s), R("13.22"));
    // 183,33 − 5 + 12 + 3, plus IPI 5, plus the service's 40, gives 238,33. With no instalments,
    // the amount to receive equals the note.
    EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), R("238.33"));
    EXPECT_EQ(cab(u"Valor Recebimento"_s), R("238.33"));
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("195.61"));
    // The header ICMS is the sum of the lines: 18,98 + 5,16 + 6,33 = 30,47.
    EXPECT_EQ(cab(u"Valor ICMS"_s), R("30.47"));
    EXPECT_TRUE(r.MostraRecebimento);
}

TEST_P(CalculoNotaTest, Exemplo1RateiaDescontos)
{
    exemplo1();
    TCalculoNota calculo(*m_dm);
    calculo.CalculaNota();
    // RateiaDescontos writes the discount back into each stored line and recomputes ICMS on it. It
    // relies on the header figures that CalculaNota has just stored.
    ASSERT_TRUE(calculo.RateiaDescontos());
    EXPECT_TRUE(calculo.avisos().isEmpty());

    const char* descontos[] = {"0", "2.72", "1.36", "0.92"};
    // The service line has no ICMS, hence nullptr. The others: (100 − 2,72) × 18% = 17,51 and
    // (33,33 − 0,92) × 18% = 5,83.
    const char* icms[] = {nullptr, "17.51", "4.67", "5.83"};
    for (int item = 1; item <= 4; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(*Currency::fromC(linhaGravada(item, u"Valor Desconto Total"_s).toString()), R(descontos[item - 1]));
        if (icms[item - 1] != nullptr) {
            EXPECT_EQ(*Currency::fromC(linhaGravada(item, u"Valor do ICMS"_s).toString()), R(icms[item - 1]));
            EXPECT_DOUBLE_EQ(linhaGravada(item, u"Taxa Desconto Total"_s).toDouble(), 2.72);
        }
    }
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("168.61"));
    // The total after the apportion is 17,51 + 4,67 + 5,83 = 28,01. It is lower than CalculaNota's
    // 30,47 because freight and expenses no longer enter the line bases.
    EXPECT_EQ(cab(u"Valor ICMS"_s), R("28.01"));
    // With no substitution on any line, both ST columns come back as a zero Currency.
    EXPECT_EQ(cab(u"Valor BCSubstituicao ICMS"_s), Currency());
    EXPECT_EQ(cab(u"Valor Substituicao ICMS"_s), Currency());
}

TEST(RateiaDescontosValores, Exemplo1QuartaLinhaGuardadaEmQuatroCasas)
{
    // Pure-function version of example 1's apportion, with no database. The header values are
    // given directly, and the service total is given apart from the goods.
    TEntradaRateio e;
    e.ValorDesconto = R("5.00");
    e.ValorMercadoria = R("183.33");
    e.ValorServico = R("40.00");
    std::vector<TItemRateio> itens = {{.Item = 1, .TipoItem = u"C"_s, .PrecoTotal = R("40")},
                                      {.Item = 2, .PrecoTotal = R("100"), .AliquotaICMS = 18},
                                      {.Item = 3, .PrecoTotal = R("50"), .AliquotaICMS = 12, .AliquotaReduzida = 20},
                                      {.Item = 4, .PrecoTotal = R("33.33"), .AliquotaICMS = 18}};
    // Line 4: 0,90657 computed, 0,9066 kept; the goods remainder 5,00 − 4,9866 = 0,0134 lands on it.
    const TResultadoRateio r = RateiaDescontosValores(e, itens);
    // 5,00 / 183,33 = 2,7273%, kept as 2,72.
    EXPECT_DOUBLE_EQ(r.TaxaMercadoria, 2.72);
    EXPECT_EQ(r.Itens[3].ValorDescontoTotal, R("0.9066") + R("0.0134"));
}

TEST_P(CalculoNotaTest, Exemplo2SubstituicaoTributaria)
{
    // ST base is (100 + IPI 10) × 1,40 = 154. ST is 154 × 18% − the line's own ICMS of 18, which
    // gives 9,72. The note is 100 + 10 + 9,72 = 119,72.
    criaVenda(cabecalho(), {{.item = 1, .total = 100.0, .icms = 18.0, .ipi = 10.0, .st = 18.0, .mva = 40.0}});
    TCalculoNota calculo(*m_dm);
    const TResultadoNota r = calculo.CalculaNota();
    EXPECT_EQ(cab(u"Valor IPI"_s), R("10.00"));
    EXPECT_EQ(cab(u"Valor ICMS"_s), R("18.00"));
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("100.00"));
    EXPECT_EQ(cab(u"Valor BCSubstituicao ICMS"_s), R("154.00"));
    EXPECT_EQ(r.Itens[0].ValorST, R("9.72"));
    EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), R("119.72"));
    // The header's ST value is written as zero rather than left null, which cabNulo tells apart.
    EXPECT_EQ(cab(u"Valor Substituicao ICMS"_s), Currency());
    EXPECT_FALSE(cabNulo(u"Valor Substituicao ICMS"_s));
}

TEST_P(CalculoNotaTest, Exemplo3MeioCentavoVaiAoParEDescontoSemResto)
{
    // 105,25 × 18% = 18,945 becomes 18,94, and 105,75 × 18% = 19,035 becomes 19,04. In both, the
    // half cent goes to the even digit.
    criaVenda(cabecalho(), {{.item = 1, .total = 105.25, .icms = 18.0}, {.item = 2, .total = 105.75, .icms = 18.0}});
    TCalculoNota calculo(*m_dm);
    const TResultadoNota r = calculo.CalculaNota();
    EXPECT_EQ(r.Itens[0].ValorICMS, R("18.94"));
    EXPECT_EQ(r.Itens[1].ValorICMS, R("19.04"));
}

TEST(CalculaNotaValores, Exemplo3TresLinhasDeDezSemResto)
{
    TEntradaNota e;
    e.ValorDesconto = R("3.00");
    // With CalculaNota set to "A", 3,00 over 30,00 is exactly 1,00 per 10,00 line, so nothing is
    // left to move.
    e.CalculaNota = u"A"_s;
    std::vector<TItemCalculo> itens(3);
    for (TItemCalculo& item : itens) {
        item.PrecoTotal = R("10.00");
    }
    const TResultadoNota r = CalculaNotaValores(e, itens);
    for (const TItemCalculo& item : r.Itens) {
        EXPECT_EQ(item.Desconto, R("1.00"));
    }
}

// The remainder of the subtraction is exact: 5,00 − 4,98 is 0,02 (not a double that cuts to 0,01).
TEST(CalculaNotaValores, RestoExatoNaoPerdeUmCentavo)
{
    TEntradaNota e;
    e.ValorDesconto = R("1.00");
    std::vector<TItemCalculo> itens(3);
    itens[0].PrecoTotal = R("10.00");
    itens[1].PrecoTotal = R("10.00");
    itens[2].PrecoTotal = R("10.01");
    // 1,00 / 30,01 of each line is cut to 0,33, giving 0,99 in all. The 0,01 left goes to the
    // first line, giving 0,34.
    const TResultadoNota r = CalculaNotaValores(e, itens);
    EXPECT_EQ(r.Itens[0].Desconto, R("0.34"));
    EXPECT_EQ(r.Itens[1].Desconto, R("0.33"));
    EXPECT_EQ(r.Itens[2].Desconto, R("0.33"));
}

TEST(CalculaNotaValores, FretePercentualSobreTotalSemFreteComMinimo)
{
    TEntradaNota e;
    e.FreteIncluso = u"+"_s;
    e.ValorFrete = R("50.00");   // left by an earlier calculation: must not count
    // A rate of 10% on the goods only: 123,45 × 10% = 12,345, stored as 12,34. The note is 123,45
    // + 12,34 = 135,79.
    e.AliquotaBCFreteNota = 10.0;
    std::vector<TItemCalculo> itens(1);
    itens[0].PrecoTotal = R("123.45");
    TResultadoNota r = CalculaNotaValores(e, itens);
    EXPECT_EQ(r.ValorFrete, R("12.34"));
    EXPECT_EQ(r.Itens[0].Frete, R("12.34"));
    EXPECT_EQ(r.ValorNotaFiscal, R("135.79"));
    // Again on its own result: the freight stays.
    e.ValorFrete = r.ValorFrete;
    r = CalculaNotaValores(e, itens);
    EXPECT_EQ(r.ValorFrete, R("12.34"));
    EXPECT_EQ(r.ValorNotaFiscal, R("135.79"));
    // Raised to the freight table's minimum.
    e.FreteMinimo = R("15.00");
    r = CalculaNotaValores(e, itens);
    // The minimum replaces the percentage when it is higher: 15,00 > 12,34, so the note is 123,45
    // + 15,00 = 138,45.
    EXPECT_EQ(r.ValorFrete, R("15.00"));
    EXPECT_EQ(r.ValorNotaFiscal, R("138.45"));
    // A zero minimum leaves the bare percentage of the base.
    EXPECT_EQ(FretePercentual(R("123.45"), 10.0, Currency()), R("12.34"));
}

TEST(CalculaNotaValores, BasesZeroDaoParticipacaoZero)
{
    TEntradaNota e;
    e.ValorDescontoServico = R("5.00");   // services discount with no service line
    e.TaxaDesconto = 10;                  // goods rate on goods of 0
    e.CalculaNota = u"A"_s;
    std::vector<TItemCalculo> itens(1);
    itens[0].PrecoTotal = Currency();
    // Zero bases must give zero shares: no division by an empty goods or service total reaches the
    // items, the discount or the note.
    const TResultadoNota r = CalculaNotaValores(e, itens);
    EXPECT_EQ(r.Itens[0].Desconto, Currency());
    EXPECT_EQ(r.ValorDesconto, Currency());
    EXPECT_EQ(r.TaxaDesconto, 0.0);
    EXPECT_EQ(r.ValorNotaFiscal, Currency());
}

TEST_P(CalculoNotaTest, VendaSemItensDaZeros)
{
    // An empty list of lines still writes a header.
    criaVenda(cabecalho(), {});
    TCalculoNota calculo(*m_dm);
    const TResultadoNota r = calculo.CalculaNota();
    EXPECT_TRUE(r.Itens.empty());
    EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), Currency());
    // Zero goods leave Valor Mercadoria null rather than zero, while the note total is stored as
    // zero.
    EXPECT_TRUE(cabNulo(u"Valor Mercadoria"_s));
    // The apportion reports success even when there is no line to write.
    EXPECT_TRUE(calculo.RateiaDescontos());
}

TEST_P(CalculoNotaTest, SemDestinacaoNaoCalculaImpostos)
{
    QVariantMap c = cabecalho();
    c[u"Codigo da Destinacao"_s] = u"777"_s;
    // Destination 777 goes with a line whose ICMS base is typed as 40.
    criaVenda(c, {{.item = 1, .total = 100.0, .icms = 18.0, .icmsBc = 40.0}});
    TCalculoNota calculo(*m_dm);
    calculo.CalculaNota();
    EXPECT_TRUE(calculo.avisos().isEmpty());
    // No taxes are computed. The note is the 100 of goods, ICMS stays null, and the typed base of
    // 40 still reaches the header.
    EXPECT_EQ(cab(u"Valor Nota Fiscal"_s), R("100.00"));
    EXPECT_TRUE(cabNulo(u"Valor ICMS"_s));
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("40.00"));
}

// Edge cases of the note calculation, one sale each.
struct CasoNota
{
    const char* nome;
    // prepara runs before the sale is written. It may fill the header map, set the lines and set
    // fields of the calculator. The map keys "sql" and "devolvido" are commands to the test, not
    // header columns.
    std::function<void(QVariantMap&, QList<LinhaVenda>&, TCalculoNota&)> prepara;
    // confere gets the result and the running fixture, so it can read stored header columns
    // through valor and nulo.
    std::function<void(const TResultadoNota&, sarveltest::VendaTest&)> confere;
};

// Re-exposes the fixture's cab and cabNulo as public so that the free helpers below can reach them
// through a cast from VendaTest&.
class CasosNotaTest : public VendaTest, public ::testing::WithParamInterface<CasoNota>
{
public:
    using VendaTest::cab;
    using VendaTest::cabNulo;
    // Public wrapper so code outside the fixture can run a statement on the test database.
    void executaSql(const QString& sql) { executa(sql); }
};

TEST_P(CasosNotaTest, Calcula)
{
    const CasoNota& caso = GetParam();
    QVariantMap c = cabecalho();
    QList<LinhaVenda> linhas;
    // The calculator is built before prepara so a case can set AliquotaICMSEstado or
    // TipoDestinacao on it ahead of the calculation.
    TCalculoNota calculo(*m_dm);
    caso.prepara(c, linhas, calculo);
    // Both special keys are taken out of the map, so criaVenda never sees them. "sql" runs as one
    // statement. "devolvido" adds a FATURAID row for item 1 of sale 000001: one unit at that
    // price, as the returned amount.
    if (c.contains(u"sql"_s)) {
        executa(c.take(u"sql"_s).toString());
    }
    if (c.contains(u"devolvido"_s)) {
        const QVariant devolvido = c.take(u"devolvido"_s);
        insere(u"FATURAID"_s, {{u"Numero da OF"_s, u"000001"_s}, {u"Item da OF"_s, 1}, {u"Quantidade"_s, 1.0},
                               {u"Preco Unitario"_s, devolvido}, {u"Preco Total"_s, devolvido}});
    }
    criaVenda(c, linhas);
    const TResultadoNota r = calculo.CalculaNota();
    caso.confere(r, *this);
}

namespace {
Currency valor(sarveltest::VendaTest& t, const char* campo)
{
    // The cast holds because each confere here is called with the running CasosNotaTest.
    return static_cast<CasosNotaTest&>(t).cab(QString::fromLatin1(campo));
}
bool nulo(sarveltest::VendaTest& t, const char* campo)
{
    return static_cast<CasosNotaTest&>(t).cabNulo(QString::fromLatin1(campo));
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Tabela, CasosNotaTest,
    ::testing::Values(
        CasoNota{"Cfop5903SemParticipacao",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     c[u"Valor Desconto"_s] = 3.0;
                     l = {{.item = 1, .total = 10.0, .cfo = u"5903"_s}, {.item = 2, .total = 10.0},
                          {.item = 3, .total = 10.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest&) {
                     EXPECT_EQ(r.Itens[0].Desconto, Currency());
                     EXPECT_EQ(r.Itens[1].Desconto, R("2.00"));
                     EXPECT_EQ(r.Itens[2].Desconto, R("1.00"));
                 }},
        CasoNota{"TaxaDigitadaMostraTaxa",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     // Both a rate and a value are typed, and the rate wins. 10% of 200 gives
                     // 20,00 in Valor Desconto, the typed 7,00 is cleared, the note is 180,00, and
                     // the label reads "Taxa" instead of a percentage.
                     c[u"Taxa de Desconto"_s] = 10.0;
                     c[u"Valor do Desconto"_s] = 7.0;
                     l = {{.item = 1, .total = 200.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest& t) {
                     EXPECT_EQ(r.LabelTaxaDesconto, u"Taxa"_s);
                     EXPECT_EQ(valor(t, "Valor Desconto"), R("20.00"));
                     EXPECT_EQ(valor(t, "Valor do Desconto"), Currency());
                     EXPECT_EQ(valor(t, "Valor Nota Fiscal"), R("180.00"));
                 }},
        CasoNota{"ValorDigitadoMostraTaxaCalculada",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     // A typed value is shown as its rate: 5 / 200 = 2,50%.
                     c[u"Valor Desconto"_s] = 5.0;
                     l = {{.item = 1, .total = 200.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest&) { EXPECT_EQ(r.LabelTaxaDesconto, u"2,50%"_s); }},
        CasoNota{"CalculaNotaDiferenteDeAMantemBaseEImportacao",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     // Destination 099 is inserted with Calcula_nota 'M' before the sale points at
                     // it.
                     c[u"sql"_s] = u"INSERT INTO N_VENDAS.DESTIN (\"Codigo da Destinacao\", \"Descricao da Destinacao\", "
                                   "\"Calcula_nota\") VALUES ('099', 'VENDA MANUAL', 'M')"_s;
                     c[u"Codigo da Destinacao"_s] = u"099"_s;
                     l = {{.item = 1, .total = 100.0, .icms = 18.0, .ipi = 5.0, .pis = 1.65, .icmsBc = 60.0, .ii = 3.0}};
                 },
                 [](const TResultadoNota&, sarveltest::VendaTest& t) {
                     // The typed base and II are kept, while ICMS, IPI and PIS are left null.
                     EXPECT_EQ(valor(t, "Valor BCICMS"), R("60.00"));
                     EXPECT_EQ(valor(t, "Valor II"), R("3.00"));
                     EXPECT_TRUE(nulo(t, "Valor ICMS"));
                     EXPECT_TRUE(nulo(t, "Valor IPI"));
                     EXPECT_TRUE(nulo(t, "Valor PIS"));
                 }},
        CasoNota{"CalculaNotaNZeraBaseGuardada",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     // With destination 003, the line's stored base of 60 does not reach the
                     // header, which stays null.
                     c[u"Codigo da Destinacao"_s] = u"003"_s;
                     l = {{.item = 1, .total = 100.0, .icms = 18.0, .icmsBc = 60.0}};
                 },
                 [](const TResultadoNota&, sarveltest::VendaTest& t) { EXPECT_TRUE(nulo(t, "Valor BCICMS")); }},
        CasoNota{"ConsumidorFinalUsaTotalEAliquotaDoEstado",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota& calculo) {
                     c[u"Consumidor Final"_s] = u"S"_s;
                     // For a final consumer the base is goods plus IPI, 110. The state's 18%
                     // replaces the line's 12%, giving 19,80.
                     calculo.AliquotaICMSEstado = 18.0;
                     l = {{.item = 1, .total = 100.0, .icms = 12.0, .ipi = 10.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest& t) {
                     EXPECT_EQ(r.Itens[0].BaseICMS, R("110.00"));
                     EXPECT_EQ(valor(t, "Valor BCICMS"), R("110.00"));
                     EXPECT_EQ(valor(t, "Valor ICMS"), R("19.80"));
                 }},
        CasoNota{"TrocaComDevolucaoMaiorQueMercadorias",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota& calculo) {
                     // Returned goods of 100 exceed the 80 sold, so nothing is received and the
                     // 20,00 difference goes to Valor DebitoCredito.
                     calculo.TipoDestinacao = TTipoDestinacao::tdTroca;
                     c[u"Codigo da Destinacao"_s] = u"002"_s;
                     c[u"Descricao da Destinacao"_s] = u"VENDA/TROCA"_s;
                     c[u"devolvido"_s] = 100.0;
                     l = {{.item = 1, .total = 80.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest& t) {
                     EXPECT_FALSE(r.MostraRecebimento);
                     EXPECT_EQ(valor(t, "Valor Recebimento"), Currency());
                     EXPECT_EQ(valor(t, "Valor Devolucao"), R("100.00"));
                     EXPECT_EQ(valor(t, "Valor DebitoCredito"), R("20.00"));
                 }},
        CasoNota{"TrocaComDevolucaoMenorRecebeADiferenca",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota& calculo) {
                     calculo.TipoDestinacao = TTipoDestinacao::tdTroca;
                     // Goods 80 minus returned 30 leaves 50 to receive, shown and stored, with −50
                     // in DebitoCredito.
                     c[u"devolvido"_s] = 30.0;
                     l = {{.item = 1, .total = 80.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest& t) {
                     EXPECT_TRUE(r.MostraRecebimento);
                     EXPECT_EQ(valor(t, "Valor Recebimento"), R("50.00"));
                     EXPECT_EQ(valor(t, "Valor DebitoCredito"), R("-50.00"));
                 }},
        CasoNota{"SubstituicaoSemAliquotaDeIcmsDescontaAliquotaDoEstado",
                 [](QVariantMap&, QList<LinhaVenda>& l, TCalculoNota& calculo) {
                     // The line has no ICMS rate, so the state's 18% on 100 is deducted: 140 × 18%
                     // − 18 = 7,20. The header ICMS stays null.
                     calculo.AliquotaICMSEstado = 18.0;
                     l = {{.item = 1, .total = 100.0, .st = 18.0, .mva = 40.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest& t) {
                     EXPECT_EQ(r.Itens[0].BaseST, R("140.00"));
                     EXPECT_EQ(r.Itens[0].ValorST, R("7.20"));
                     EXPECT_EQ(valor(t, "Valor Nota Fiscal"), R("107.20"));
                     EXPECT_TRUE(nulo(t, "Valor ICMS"));
                 }},
        CasoNota{"Instalacao7311TiraOFreteDaBaseST",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     // Sets the installation code in the global Sys before the sale is written.
                     // ICMS is (100 + 10) × 18% = 19,80. The ST base leaves freight out, so 100 ×
                     // 1,40 = 140, and ST is 25,20 − 19,80 = 5,40.
                     sarvel::Sys.Codigo_Cliente = u"7311"_s;
                     c[u"Valor do Frete"_s] = 10.0;
                     l = {{.item = 1, .total = 100.0, .icms = 18.0, .st = 18.0, .mva = 40.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest&) {
                     EXPECT_EQ(r.Itens[0].ValorICMS, R("19.80"));
                     EXPECT_EQ(r.Itens[0].BaseST, R("140.00"));
                     EXPECT_EQ(r.Itens[0].ValorST, R("5.40"));
                 }},
        CasoNota{"OutraInstalacaoMantemOFreteNaBaseST",
                 [](QVariantMap& c, QList<LinhaVenda>& l, TCalculoNota&) {
                     c[u"Valor do Frete"_s] = 10.0;
                     // Here freight stays in the ST base: (100 + 10) × 1,40 = 154, and 154 × 18% −
                     // 19,80 = 7,92.
                     l = {{.item = 1, .total = 100.0, .icms = 18.0, .st = 18.0, .mva = 40.0}};
                 },
                 [](const TResultadoNota& r, sarveltest::VendaTest&) {
                     EXPECT_EQ(r.Itens[0].BaseST, R("154.00"));
                     EXPECT_EQ(r.Itens[0].ValorST, R("7.92"));
                 }},
        CasoNota{"ColunasZeradasFicamNulas",
                 [](QVariantMap&, QList<LinhaVenda>& l, TCalculoNota&) {
                     // A service-only sale of 50: every goods and tax column must stay null, not
                     // zero.
                     l = {{.item = 1, .tipo = u"C"_s, .total = 50.0}};
                 },
                 [](const TResultadoNota&, sarveltest::VendaTest& t) {
                     for (const char* campo : {"Valor Mercadoria", "Valor Mercadoria Liquido", "Valor BCICMS",
                                               "Valor ICMS", "Valor BCSubstituicao ICMS", "Valor IPI", "Valor BCISSQN",
                                               "Valor ISSQN", "Valor do Frete", "Valor do Seguro",
                                               "Valor Despesas Acessorias", "Valor PIS", "Valor COFINS", "Valor II",
                                               "Valor Desconto", "Valor Desconto Servico"}) {
                         EXPECT_TRUE(nulo(t, campo)) << campo;
                     }
                     EXPECT_EQ(valor(t, "Valor Servico"), R("50.00"));
                     EXPECT_EQ(valor(t, "Valor Nota Fiscal"), R("50.00"));
                 }}),
    [](const ::testing::TestParamInfo<CasoNota>& info) { return std::string(info.param.nome); });

// --- The warnings of the line load ----------------------------------------------------------

TEST_P(CalculoNotaTest, CstVazioAvisaComNotaEletronica)
{
    // The document code is read from the global Param at calculation time, so changing it between
    // runs changes the outcome.
    sarvel::Param.Not_Codigo_do_Documento = u"NFE55"_s;
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0, .cst = u""_s}, {.item = 2, .total = 10.0}});
    TCalculoNota calculo(*m_dm);
    calculo.CalculaNota();
    ASSERT_EQ(calculo.avisos().size(), 1);
    EXPECT_EQ(calculo.avisos()[0].tipo, TAvisoCalculo::Tipo::Atencao);
    EXPECT_EQ(calculo.avisos()[0].texto,
              u"Este item: \r\n0000000001\r\nITEM 1\r\n\r\nCST/ICMS inválido, verificar !"_s);

    sarvel::Param.Not_Codigo_do_Documento = u"NF1"_s;
    // The earlier warning is cleared so that the check sees only the warnings of the run under
    // NF1.
    calculo.limpaAvisos();
    calculo.CalculaNota();
    EXPECT_TRUE(calculo.avisos().isEmpty());
}

struct CasoCredito
{
    const char* nome;
    std::function<void(QVariantMap&, LinhaVenda&, sarveltest::VendaTest&)> muda;
    // Whether the case still expects the Simples Nacional credit warning.
    bool avisa;
};

class CreditoSNTest : public VendaTest, public ::testing::WithParamInterface<CasoCredito>
{
public:
    using VendaTest::executa;
};

TEST_P(CreditoSNTest, SeteCondicoes)
{
    sarvel::Sys.Diretorio = u"Y:\\"_s;
    QVariantMap c = cabecalho();
    c[u"Codigo da Empresa"_s] = u"0001"_s;
    c[u"Nome Fantasia Empresa"_s] = u"FERRAGENS BOA VISTA"_s;
    // Baseline line for the warning: ICMS rate 0, CST 090 and CSOSN 101. SemBaseDeCredito changes
    // only the CSOSN.
    LinhaVenda linha{.item = 1, .total = 100.0, .icms = 0, .cst = u"090"_s, .csosn = u"101"_s};
    GetParam().muda(c, linha, *this);
    criaVenda(c, {linha});
    TCalculoNota calculo(*m_dm);
    // Only the line load runs. The warning comes from loading the lines, not from the tax
    // arithmetic.
    calculo.CarregaItensCalculo();
    if (!GetParam().avisa) {
        EXPECT_TRUE(calculo.avisos().isEmpty());
        return;
    }
    ASSERT_EQ(calculo.avisos().size(), 1);
    // Each line of the message is padded with spaces to 70 characters before its CR LF.
    const auto l70 = [](const QString& t) { return t.leftJustified(70); };
    const QString esperado = l70(u"FERRAGENS BOA VISTA = SIMPLES NACIONAL"_s) + u"\r\n"_s
                             + l70(u"CLIENTE TESTE = OUTROS"_s) + u"\r\n\r\n"_s
                             + u"Destinatário com direito a crêdito de ICMS !\r\n\r\n"_s
                             + l70(u"Verificar/Corrigir:"_s) + u"\r\n\r\n"_s
                             + l70(u"- Exite(m) iten(s) Isento/Outros de ICMS;"_s) + u"\r\n"_s
                             + l70(u"- Voce esta usando uma destinação sem crédito de icms: 0,00%"_s) + u"\r\n"_s
                             + l70(u"- Se regime tributário do destinatário é realmente OUTROS"_s) + u"\r\n"_s;
    EXPECT_EQ(calculo.avisos()[0].texto, esperado) << calculo.avisos()[0].texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, CreditoSNTest,
    ::testing::Values(
        CasoCredito{"TodasValem", [](QVariantMap&, LinhaVenda&, sarveltest::VendaTest&) {}, true},
        CasoCredito{"EmpresaNaoSimples",
                    [](QVariantMap& c, LinhaVenda&, sarveltest::VendaTest&) { c[u"Codigo da Empresa"_s] = u"0002"_s; },
                    false},
        CasoCredito{"DriveX", [](QVariantMap&, LinhaVenda&, sarveltest::VendaTest&) { sarvel::Sys.Diretorio = u"X:\\"_s; },
                    false},
        CasoCredito{"ClienteInexistente",
                    [](QVariantMap& c, LinhaVenda&, sarveltest::VendaTest&) { c[u"Codigo"_s] = u"7777"_s; }, false},
        CasoCredito{"Instalacao7321",
                    [](QVariantMap&, LinhaVenda&, sarveltest::VendaTest&) { sarvel::Sys.Codigo_Cliente = u"7321"_s; },
                    false},
        CasoCredito{"ClienteSimples",
                    [](QVariantMap&, LinhaVenda&, sarveltest::VendaTest& t) {
                        // Changes client 0002's regime, which is enough to stop the warning.
                        static_cast<CreditoSNTest&>(t).executa(
                            u"UPDATE N_CADASTRO.DESTINAT SET \"Regime_Tributario\" = 'SIMPLES NAC. ESRB' "
                            "WHERE \"Codigo\" = '0002'"_s);
                    },
                    false},
        CasoCredito{"SemBaseDeCredito",
                    [](QVariantMap&, LinhaVenda& l, sarveltest::VendaTest&) { l.csosn = u"102"_s; }, false},
        CasoCredito{"DestinacaoComCredito",
                    [](QVariantMap&, LinhaVenda&, sarveltest::VendaTest& t) {
                        static_cast<CreditoSNTest&>(t).executa(
                            u"UPDATE N_VENDAS.DESTIN SET \"Aliquota credICMS NOSN\" = 1.25 "
                            "WHERE \"Codigo da Destinacao\" = '001'"_s);
                    },
                    false}),
    [](const ::testing::TestParamInfo<CasoCredito>& info) { return std::string(info.param.nome); });

// Runs CalculoNotaTest once per engine, with each test name taken from sarveltest::nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, CalculoNotaTest, sarveltest::motores(), sarveltest::nomeMotor);
