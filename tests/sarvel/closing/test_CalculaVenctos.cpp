/*
 * Checks CalculaVenctos, which turns a total, a composition of day numbers, an instalment count
 * and the down payment and commission settings into numbered, dated instalments. GeraVencimentos
 * compares every instalment of each example with the expected one, field by field. It also checks
 * that values add up to the total and commissions to the expected sum. NaoGera covers inputs where
 * nothing is generated, with their ok flag and messages. RecusaValores covers refused amounts and
 * counts. Single tests cover card fields, the commission switch, the 99-instalment limit and
 * ValidaComposicaoDias on its own.
 */
#include "VendaFixture.h"

#include "sarvel/closing/CalculaVenctos.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using sarvel::CalculaVenctos;
using sarvel::TEntradaVenctos;
using sarvel::TParcelaGerada;
using sarveltest::R;
using text::Currency;

struct Esperada
{
    const char* sequencia;
    // Compared against NumeroDias: -1 expects it absent, any other value expects it present and
    // equal.
    int dias;              // -1: no day number
    QDate data;
    // Amounts are dot-decimal text turned into Currency by R for the comparison.
    const char* valor;
    const char* forma;
    const char* comissao;
};

struct Caso
{
    const char* nome;
    TEntradaVenctos entrada;
    std::vector<Esperada> parcelas;
    // The commissions of all instalments together: cE + cR with a down payment, cT without.
    const char* comissaoTotal = "0";
};

// The base input for every example: type "P" (parcelled) and form "CH"; all other fields keep
// TEntradaVenctos' defaults.
TEntradaVenctos entrada(const char* total, const char* composicao, int parcelas, QDate emissao)
{
    TEntradaVenctos e;
    e.Total = R(total);
    e.TipoPagamento = u"P"_s;
    e.ComposicaoDias = QString::fromLatin1(composicao);
    e.NumeroParcelas = parcelas;
    e.Emissao = emissao;
    e.FormaPagamento = u"CH"_s;
    return e;
}

// `e` with a down payment of `valor` under the switch `utiliza` ("1" and "2" take it, "3" leaves it
// out); with a `comissao` rate, the commission computed per instalment.
TEntradaVenctos comEntrada(TEntradaVenctos e, const char* utiliza, const char* valor, double comissao = 0)
{
    e.Utiliza_Entrada = QString::fromLatin1(utiliza);
    e.Entrada = R(valor);
    // The per-instalment commission switch is set to "S" only with a positive rate, so the default
    // call leaves commissions off.
    if (comissao > 0) {
        e.Comissao = comissao;
        e.Calcula_Comissao_Vencto = u"S"_s;
    }
    return e;
}

std::vector<Caso> casos()
{
    std::vector<Caso> c;
    // 1.234,56 with a down payment of 234,56 and 2,5 % commission per instalment.
    c.push_back({"EntradaEComissao", comEntrada(entrada("1234.56", "0/30/60/90", 4, QDate(2026, 3, 10)), "1", "234.56", 2.5),
                 {{"01", 0, QDate(2026, 3, 10), "234.56", "DN", "5.86"},
              {"02", 30, QDate(2026, 4, 9), "333.33", "CH", "8.33"},
              {"03", 60, QDate(2026, 5, 9), "333.33", "CH", "8.33"},
              {"04", 90, QDate(2026, 6, 8), "333.34", "CH", "8.34"}},
                 // cE = cut(234,56 × 2,5 %) = 5,86; cR = cut(1.000,00 × 2,5 %) = 25,00.
                 "30.86"});
    {
        TEntradaVenctos e = entrada("100.00", "30", 3, QDate(2026, 1, 31));
        // With "F" the dates are months from the issue, not days. Each is counted from 31/01 and
        // cut to the month's end: 28/02, 31/03, 30/04. March gets 31, so they are not chained from
        // the previous date. No day number is stored.
        e.Datas_Vencimentos = u"F"_s;
        c.push_back({"MesesContadosDaEmissao", e,
                     {{"01", -1, QDate(2026, 2, 28), "33.33", "CH", "0"},
                      {"02", -1, QDate(2026, 3, 31), "33.33", "CH", "0"},
                      {"03", -1, QDate(2026, 4, 30), "33.34", "CH", "0"}}});
    }
    // Days are added to the issue date: 01/01 + 60 = 02/03 in 2026, with February of 28 days.
    c.push_back({"TresNumeros", entrada("100.00", "30/60/90", 3, QDate(2026, 1, 1)),
                 {{"01", 30, QDate(2026, 1, 31), "33.33", "CH", "0"},
                  {"02", 60, QDate(2026, 3, 2), "33.33", "CH", "0"},
                  {"03", 90, QDate(2026, 4, 1), "33.34", "CH", "0"}}});
    // Four instalments on two numbers go on in steps of 30 (60, 90). The first keeps CH even at
    // day 0, unlike TresNumerosComZeroEDN, where the count of numbers equals the count of
    // instalments.
    c.push_back({"DoisNumerosEQuatroParcelasPrimeiraNaoEDN", entrada("100.00", "0/30", 4, QDate(2026, 1, 1)),
                 {{"01", 0, QDate(2026, 1, 1), "25.00", "CH", "0"},
                  {"02", 30, QDate(2026, 1, 31), "25.00", "CH", "0"},
                  {"03", 60, QDate(2026, 3, 2), "25.00", "CH", "0"},
                  {"04", 90, QDate(2026, 4, 1), "25.00", "CH", "0"}}});
    // A single number repeats as multiples: 30, 60, 90.
    c.push_back({"UmNumeroTresParcelas", entrada("100.00", "30", 3, QDate(2026, 1, 1)),
                 {{"01", 30, QDate(2026, 1, 31), "33.33", "CH", "0"},
                  {"02", 60, QDate(2026, 3, 2), "33.33", "CH", "0"},
                  {"03", 90, QDate(2026, 4, 1), "33.34", "CH", "0"}}});
    c.push_back({"TresNumerosComZeroEDN", entrada("90.00", "0/30/60", 3, QDate(2026, 1, 1)),
                 {{"01", 0, QDate(2026, 1, 1), "30.00", "DN", "0"},
                  {"02", 30, QDate(2026, 1, 31), "30.00", "CH", "0"},
                  {"03", 60, QDate(2026, 3, 2), "30.00", "CH", "0"}}});
    // Switch "2" takes the down payment too: 40,00 first as DN, then (100,00 − 40,00) / 2 = 30,00
    // each.
    c.push_back({"EntradaDeQuarenta", comEntrada(entrada("100.00", "0/30/60", 3, QDate(2026, 1, 1)), "2", "40.00"),
                 {{"01", 0, QDate(2026, 1, 1), "40.00", "DN", "0"},
              {"02", 30, QDate(2026, 1, 31), "30.00", "CH", "0"},
              {"03", 60, QDate(2026, 3, 2), "30.00", "CH", "0"}}});
    // A down payment equal to the regular value: all regular (commission as without one).
    c.push_back({"EntradaIgualAParcelaNaoContaComoEntrada", comEntrada(entrada("90.00", "0/30/60", 3, QDate(2026, 1, 1)), "1", "30.00", 10),
                 {{"01", 0, QDate(2026, 1, 1), "30.00", "DN", "3.00"},
              {"02", 30, QDate(2026, 1, 31), "30.00", "CH", "3.00"},
              {"03", 60, QDate(2026, 3, 2), "30.00", "CH", "3.00"}},
                 // cT = cut(10 % × 90,00) = 9,00.
                 "9.00"});
    // A tiny down payment whose commission cuts to 0: the first commission is 0 and the
    // commissions add up to that of the rest.
    c.push_back({"ComissaoDaEntradaZero", comEntrada(entrada("100.00", "0/30", 2, QDate(2026, 1, 1)), "1", "0.10", 5),
                 {{"01", 0, QDate(2026, 1, 1), "0.10", "DN", "0"},
              {"02", 30, QDate(2026, 1, 31), "99.90", "CH", "4.99"}},
                 // cE = cut(0,10 × 5 %) = 0,00; cR = cut(99,90 × 5 %) = 4,99.
                 "4.99"});
    // The down payment switch off: the value asked is ignored.
    c.push_back({"SemEntradaPorParametro", comEntrada(entrada("100.00", "0/30", 2, QDate(2026, 1, 1)), "3", "40.00"),
                 {{"01", 0, QDate(2026, 1, 1), "50.00", "DN", "0"},
              {"02", 30, QDate(2026, 1, 31), "50.00", "CH", "0"}}});
    {
        // One instalment: no down payment, the card data on a card form.
        TEntradaVenctos e = entrada("100.00", "30", 1, QDate(2026, 1, 1));
        // With one instalment the down payment asked is not taken, and the card form CT stays.
        e.Utiliza_Entrada = u"1"_s;
        e.Entrada = R("40.00");
        e.FormaPagamento = u"CT"_s;
        e.NomeCartao = u"VISA"_s;
        c.push_back({"UmaParcelaNoCartao", e, {{"01", 30, QDate(2026, 1, 31), "100.00", "CT", "0"}}});
    }
    {
        TEntradaVenctos e = entrada("100.00", "0", 1, QDate(2026, 1, 1));
        c.push_back({"AVistaUmaParcelaNaoEDN", e, {{"01", 0, QDate(2026, 1, 1), "100.00", "CH", "0"}}});
    }
    return c;
}

class GeraVencimentos : public ::testing::TestWithParam<Caso>
{
};

TEST_P(GeraVencimentos, ValoresDatasFormasEComissoes)
{
    const Caso& caso = GetParam();
    // ok and gera must both be true for instalments to be produced at all.
    const auto r = CalculaVenctos(caso.entrada);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.gera);
    ASSERT_EQ(r.Parcelas.size(), caso.parcelas.size());
    Currency soma, somaComissao;
    for (size_t i = 0; i < caso.parcelas.size(); ++i) {
        const TParcelaGerada& p = r.Parcelas[i];
        const Esperada& e = caso.parcelas[i];
        SCOPED_TRACE(e.sequencia);
        EXPECT_EQ(p.Sequencia, QString::fromLatin1(e.sequencia));
        if (e.dias < 0) {
            EXPECT_FALSE(p.NumeroDias.has_value());
        } else {
            ASSERT_TRUE(p.NumeroDias.has_value());
            EXPECT_EQ(*p.NumeroDias, e.dias);
        }
        EXPECT_EQ(p.Data, e.data);
        EXPECT_EQ(p.Valor, R(e.valor));
        EXPECT_EQ(p.FormaPagamento, QString::fromLatin1(e.forma));
        EXPECT_EQ(p.ValorComissao, R(e.comissao));
        soma += p.Valor;
        somaComissao += p.ValorComissao;
    }
    // The totals are checked as well as each value, so a remainder lost or doubled shows even
    // where per-line values were cut.
    EXPECT_EQ(soma, caso.entrada.Total);
    EXPECT_EQ(somaComissao, R(caso.comissaoTotal));
}

// Each example's nome becomes the test name, so the names must be unique and made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Exemplos, GeraVencimentos, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(GeraVencimentosCartao, NomeENumeroSoNasParcelasDeCartao)
{
    // The first instalment falls on day 0 and becomes DN with no card name. Only the one left on
    // the card form CD carries the card's name and number.
    TEntradaVenctos e = entrada("100.00", "0/30", 2, QDate(2026, 1, 1));
    e.FormaPagamento = u"CD"_s;
    e.NomeCartao = u"ELO"_s;
    e.NumeroCartao = u"1234"_s;
    const auto r = CalculaVenctos(e);
    ASSERT_EQ(r.Parcelas.size(), 2u);
    EXPECT_EQ(r.Parcelas[0].FormaPagamento, u"DN"_s);
    EXPECT_TRUE(r.Parcelas[0].NomeCartao.isEmpty());
    EXPECT_EQ(r.Parcelas[1].NomeCartao, u"ELO"_s);
    EXPECT_EQ(r.Parcelas[1].NumeroCartao, u"1234"_s);
}

TEST(GeraVencimentosComissao, SemAChaveTodasZero)
{
    TEntradaVenctos e = entrada("100.00", "30/60", 2, QDate(2026, 1, 1));
    e.Comissao = 5;
    // With the switch "N", a 5 % rate still leaves every commission at zero.
    e.Calcula_Comissao_Vencto = u"N"_s;
    for (const TParcelaGerada& p : CalculaVenctos(e).Parcelas) {
        EXPECT_EQ(p.ValorComissao, Currency());
    }
}

struct CasoSemGeracao
{
    const char* nome;
    const char* total;
    const char* tipo;
    const char* composicao;
    int parcelas;
    bool ok;
    QStringList mensagens;
};

class NaoGera : public ::testing::TestWithParam<CasoSemGeracao>
{
};

TEST_P(NaoGera, NadaMudaEAMensagemEADaComposicao)
{
    const CasoSemGeracao& c = GetParam();
    TEntradaVenctos e = entrada(c.total, c.composicao, c.parcelas, QDate(2026, 1, 1));
    // TipoPagamento is set after entrada(), which always writes "P", so each case can pick its own
    // type.
    e.TipoPagamento = QString::fromLatin1(c.tipo);
    const auto r = CalculaVenctos(e);
    EXPECT_EQ(r.ok, c.ok);
    // Neither a refusal nor a case with nothing to do generates instalments, and the messages must
    // match exactly, in count and order.
    EXPECT_FALSE(r.gera);
    EXPECT_TRUE(r.Parcelas.empty());
    EXPECT_EQ(r.Mensagens, c.mensagens);
}

// Said for an empty piece of the composition; the text below, for a piece that is not a usable
// number, differs only by the space before "!".
const QString vazia = u"Formato da Composicao de Dias Invalido!\r\nExemplo= 30/60/90"_s;
const QString invalida = u"Formato da Composicao de Dias Invalido !\r\nExemplo= 30/60/90"_s;

// A zero total and type "O" give ok with no message, and with "O" the malformed "30//60" is not
// even checked. Every bad piece gives its own message, so two letters give two. An empty
// composition with three instalments counts as an empty piece.
INSTANTIATE_TEST_SUITE_P(
    Casos, NaoGera,
    ::testing::Values(CasoSemGeracao{"TotalZero", "0", "P", "30", 1, true, {}},
                      CasoSemGeracao{"SemParcelamentoO", "100", "O", "30//60", 1, true, {}},
                      CasoSemGeracao{"PedacoVazio", "100", "P", "30//60", 2, false, {vazia}},
                      CasoSemGeracao{"LetraNoPedaco", "100", "P", "3a/60", 2, false, {invalida}},
                      CasoSemGeracao{"DuasLetrasDuasMensagens", "100", "P", "3a/6b", 2, false, {invalida, invalida}},
                      CasoSemGeracao{"ComposicaoVaziaComParcelas", "100", "P", "", 3, false, {vazia}},
                      CasoSemGeracao{"PedacoLongoDemais", "100", "P", "99999999999999999999", 1, false, {invalida}},
                      CasoSemGeracao{"DiaAlemDaColuna", "100", "P", "40000", 1, false, {invalida}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A down payment or an instalment count the amount cannot carry: nothing generated, the reason
// said (a down payment asked for a larger total, as after a discount given since F4, would
// otherwise leave negative instalments that still add up to the total).
struct CasoRecusado
{
    const char* nome;
    const char* total;
    const char* composicao;
    int parcelas;
    const char* entrada;   // "0": none
    QString mensagem;
};

class RecusaValores : public ::testing::TestWithParam<CasoRecusado>
{
};

TEST_P(RecusaValores, NadaGeradoEAMensagem)
{
    const CasoRecusado& c = GetParam();
    // Switch "1" takes the down payment; "0" asks for none.
    TEntradaVenctos e = comEntrada(entrada(c.total, c.composicao, c.parcelas, QDate(2026, 1, 1)), "1", c.entrada);
    const auto r = CalculaVenctos(e);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.gera);
    EXPECT_TRUE(r.Parcelas.empty());
    EXPECT_EQ(r.Mensagens, QStringList{c.mensagem});
}

// A composition of one hundred day numbers, 1/2/.../100.
const std::string cemPedacos = [] {
    std::string r;
    for (int i = 1; i <= 100; ++i) {
        r += (i > 1 ? "/" : "") + std::to_string(i);
    }
    return r;
}();
const QString parcelasDemais = u"Nº Parcelas acima do permitido !\r\nO máximo é 99 parcelas."_s;

// Traced: 100,00 − 99,99 = 0,01 left for two instalments cuts to 0,00 each. A down payment equal
// to the total is refused as well as a larger one.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaValores,
    ::testing::Values(
        // "Sequencia" holds two digits: the 100th instalment has no number (and 20.000.000 ran
        // for minutes before a refusal).
        CasoRecusado{"CemParcelas", "100.00", "30", 100, "0", parcelasDemais},
        CasoRecusado{"VinteMilhoesDeParcelas", "100.00", "30", 20000000, "0", parcelasDemais},
        CasoRecusado{"CemDiasNaComposicao", "100.00", cemPedacos.c_str(), 1, "0", parcelasDemais},
        // 1.000,00 − 200,00 of discount with the 900,00 asked before it: 900 / −50 / −50.
        CasoRecusado{"EntradaMaiorQueOTotalDepoisDoDesconto", "800.00", "0/30/60", 3, "900.00",
                     u"O Valor da entrada (900,00) deve ser menor que o total a parcelar (800,00) !\r\n"
                     "Informe a entrada novamente (F4)."_s},
        CasoRecusado{"EntradaIgualAoTotal", "800.00", "0/30/60", 3, "800.00",
                     u"O Valor da entrada (800,00) deve ser menor que o total a parcelar (800,00) !\r\n"
                     "Informe a entrada novamente (F4)."_s},
        // 100,00 − 99,99 = 0,01 over two: cut(0,005) = 0,00.
        CasoRecusado{"RestoDaEntradaNaoDaParaAsParcelas", "100.00", "0/30/60", 3, "99.99",
                     sarvel::MsgParcelaNaoPositiva()},
        // cut(0,02 / 3) = 0,00.
        CasoRecusado{"CentavosParaTresParcelas", "0.02", "30/60/90", 3, "0", sarvel::MsgParcelaNaoPositiva()}),
    [](const auto& info) { return std::string(info.param.nome); });

// The most the instalment number holds: 99 instalments of cut(100,00 / 99) = 1,01, the last one
// 1,01 + (100,00 − 99 × 1,01 = 0,01) = 1,02, numbered "01" to "99".
TEST(GeraVencimentosLimite, NoventaENoveParcelas)
{
    // cut(100,00 / 99) = 1,01; 99 × 1,01 = 99,99, so the last is 1,02. The single number 30
    // repeats, giving the last 99 × 30 = 2970 days.
    const auto r = CalculaVenctos(entrada("100.00", "30", 99, QDate(2026, 1, 1)));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.Parcelas.size(), 99u);
    EXPECT_EQ(r.Parcelas.front().Sequencia, u"01"_s);
    EXPECT_EQ(r.Parcelas.front().Valor, R("1.01"));
    EXPECT_EQ(r.Parcelas.back().Sequencia, u"99"_s);
    EXPECT_EQ(r.Parcelas.back().Valor, R("1.02"));
    EXPECT_EQ(r.Parcelas.back().NumeroDias, 99 * 30);
}

TEST(ValidaComposicaoDias, VaziaEValida)
{
    // An empty composition passes this check alone, while CalculaVenctos refuses it once
    // instalments are asked, as in ComposicaoVaziaComParcelas.
    EXPECT_TRUE(sarvel::ValidaComposicaoDias(QString()).isEmpty());
    EXPECT_TRUE(sarvel::ValidaComposicaoDias(u"0/30/60"_s).isEmpty());
}

} // namespace
