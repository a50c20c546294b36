/*
 * Tests the closing calculations of a sale with GoogleTest. These cover spreading the header
 * discounts over the sale lines, both as the pure RateiaDescontosValores and as
 * TCalculoNota::RateiaDescontos over stored rows, and choosing the commission rate from discount
 * tiers. They also drive the commission-split dialog TFRateioComissao through the scripted modal
 * runner m_script. The database suites derive from VendaMotorTest and run once per engine listed
 * by sarveltest::motores(). A case builds a sale with cabecalho() and criaVenda(), runs a
 * calculation, then reads header fields with cab() and stored line fields with linhaGravada(). One
 * case starts this same executable again as a second station that holds a row lock.
 */
#include "VendaFixture.h"

#include "sarvel/closing/URateioComissao.h"
#include "sarvel/core/TSys.h"

#include "support/CamposNumericos.h"

#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace sarvel;
using sarveltest::LinhaVenda;
using sarveltest::R;
using sarveltest::VendaTest;
using text::Currency;

// --- Discount apportionment at close ---------------------------------------------------------

TEST(RateiaDescontosValores, DuasLinhasCincoCasasERestoNaUltima)
{
    TEntradaRateio e;
    e.ValorDesconto = R("1.00");
    e.ValorMercadoria = R("30.00");
    const TResultadoRateio r = RateiaDescontosValores(
        e, {{.Item = 1, .PrecoTotal = R("10.00")}, {.Item = 2, .PrecoTotal = R("20.00")}});
    // The goods rate is expected at two places: 1.00 / 30.00 = 3.333… % gives 3.33.
    EXPECT_DOUBLE_EQ(r.TaxaMercadoria, 3.33);
    EXPECT_EQ(r.Itens[0].ValorDescontoTotal, R("0.333"));
    EXPECT_EQ(r.Itens[1].ValorDescontoTotal, R("0.667"));
}

// A 20 % base reduction with 18 % ICMS: the base is 100.00 × (1 − 0.20) = 80.00 and the tax is
// 80.00 × 18 % = 14.40. With one line, the header totals equal that line's values.
TEST(RateiaDescontosValores, BaseReduzidaVinteIcmsDezoito)
{
    TEntradaRateio e;
    e.ValorMercadoria = R("100.00");
    const TResultadoRateio r =
        RateiaDescontosValores(e, {{.Item = 1, .PrecoTotal = R("100.00"), .AliquotaICMS = 18, .AliquotaReduzida = 20}});
    EXPECT_EQ(r.Itens[0].ValorICMS, R("14.40"));
    EXPECT_EQ(r.ValorBCICMS, R("80.00"));
    EXPECT_EQ(r.ValorICMS, R("14.40"));
}

TEST(RateiaDescontosValores, ParaNaLinhaDeNumeroZero)
{
    TEntradaRateio e;
    e.ValorDesconto = R("1.00");
    e.ValorMercadoria = R("20.00");
    const TResultadoRateio r = RateiaDescontosValores(
        e, {{.Item = 1, .PrecoTotal = R("10.00")}, {.Item = 0, .PrecoTotal = R("10.00")}, {.Item = 3, .PrecoTotal = R("10.00")}});
    ASSERT_EQ(r.Itens.size(), 1u);
    EXPECT_EQ(r.Itens[0].ValorDescontoTotal, R("1.00"));
}

// Fixture for apportionment over stored rows, parameterized by the database engine.
class RateioTest : public sarveltest::VendaMotorTest
{
};

// Regression: a sale whose last line is a service lost the goods remainder and kept the ICMS of
// the note calculation; each kind's remainder now lands on the last line of its kind.
TEST_P(RateioTest, UltimaLinhaServicoNaoPerdeORestoDasMercadorias)
{
    QVariantMap c = cabecalho();
    c[u"Valor Desconto"_s] = 1.0;
    c[u"Valor Mercadoria"_s] = 30.0;
    c[u"Valor Desconto Servico"_s] = 5.0;
    c[u"Valor Servico"_s] = 50.0;
    c[u"Valor BCICMS"_s] = 999.0;
    c[u"Valor ICMS"_s] = 99.0;
    c[u"Valor BCSubstituicao ICMS"_s] = 7.0;
    criaVenda(c, {{.item = 1, .total = 10.0, .icms = 18.0},
                  {.item = 2, .total = 20.0, .icms = 18.0},
                  {.item = 3, .tipo = u"C"_s, .total = 50.0}});
    // The calculation works on the data module m_dm, writing both the sale lines and the header.
    TCalculoNota calculo(*m_dm);
    ASSERT_TRUE(calculo.RateiaDescontos());
    EXPECT_EQ(*Currency::fromC(linhaGravada(1, u"Valor Desconto Total"_s).toString()), R("0.333"));
    EXPECT_EQ(*Currency::fromC(linhaGravada(2, u"Valor Desconto Total"_s).toString()), R("0.667"));
    EXPECT_EQ(*Currency::fromC(linhaGravada(3, u"Valor Desconto Total"_s).toString()), R("5.00"));
    EXPECT_DOUBLE_EQ(linhaGravada(3, u"Taxa Desconto Total"_s).toDouble(), 10.0);
    EXPECT_EQ(*Currency::fromC(linhaGravada(1, u"Valor do ICMS"_s).toString()), R("1.74"));
    EXPECT_EQ(*Currency::fromC(linhaGravada(2, u"Valor do ICMS"_s).toString()), R("3.47"));
    // The base is the goods net of their discount, 30 − 1 = 29.00. The header ICMS is the sum of
    // the lines, 1.74 + 3.47 = 5.21, not 29.00 × 18 % = 5.22.
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("29.00"));
    EXPECT_EQ(cab(u"Valor ICMS"_s), R("5.21"));
    // The substitution base is cleared to an empty Currency, not kept at 7.
    EXPECT_EQ(cab(u"Valor BCSubstituicao ICMS"_s), Currency());
}

TEST_P(RateioTest, SoServicosDeixaOCabecalho)
{
    QVariantMap c = cabecalho();
    c[u"Valor Desconto Servico"_s] = 1.0;
    c[u"Valor Servico"_s] = 30.0;
    c[u"Valor BCICMS"_s] = 12.0;
    criaVenda(c, {{.item = 1, .tipo = u"C"_s, .total = 10.0}, {.item = 2, .tipo = u"C"_s, .total = 20.0}});
    TCalculoNota calculo(*m_dm);
    ASSERT_TRUE(calculo.RateiaDescontos());
    EXPECT_EQ(*Currency::fromC(linhaGravada(2, u"Valor Desconto Total"_s).toString()), R("0.667"));
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("12.00"));
}

namespace {
// When this environment variable is set, the helper test below acts as the locking station and
// uses its value as the database root.
const char* const VariavelRaiz = "TOLM_SARVEL_CLOSING_LOCK_ROOT";
}

// Not a test of its own: the other station of RateioTest.LinhaPresaPorOutraEstacao.
TEST(EstacaoBloqueadoraRateio, EditaLinhaEEspera)
{
    // Without the variable the helper is skipped, so a normal test run never blocks on it.
    const QString raiz = qEnvironmentVariable(VariavelRaiz);
    if (raiz.isEmpty()) {
        GTEST_SKIP() << "auxiliar de RateioTest.LinhaPresaPorOutraEstacao";
    }
    db::SqliteSession sessao(raiz);
    db::Table t(sessao, u":N_VENDAS:FATURAI"_s);
    t.open();
    ASSERT_TRUE(t.locate(u"Numero da OF;Item da OF"_s, {u"000001"_s, 2}));
    t.edit();
    // The flushed "locked" line tells the parent that the lock is held. Reading stdin then blocks
    // until the parent kills this process.
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    char linha[16];
    std::fgets(linha, sizeof linha, stdin);
}

// Three goods lines of 10.00 with a header discount of 3.00, so each line should get 1.00 once the
// close goes through.
TEST_F(RateioTest, LinhaPresaPorOutraEstacaoDesfazTudo)
{
    QVariantMap c = cabecalho();
    c[u"Valor Desconto"_s] = 3.0;
    c[u"Valor Mercadoria"_s] = 30.0;
    c[u"Valor BCICMS"_s] = 30.0;
    criaVenda(c, {{.item = 1, .total = 10.0, .icms = 18.0},
                  {.item = 2, .total = 10.0, .icms = 18.0},
                  {.item = 3, .total = 10.0, .icms = 18.0}});

    // The child gets its own temporary folders and this test's database root, and runs only the
    // helper suite.
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess outra;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(ambiente, pastasDoFilho);
    ambiente.insert(QString::fromLatin1(VariavelRaiz), raiz());
    outra.setProcessEnvironment(ambiente);
    outra.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=EstacaoBloqueadoraRateio.*"_s});
    ASSERT_TRUE(outra.waitForStarted());
    QByteArray saida;
    // Reads output with no timeout until "locked" appears or the child stops running. If the child
    // exits first, the assertion below prints what it wrote.
    while (!saida.contains("locked") && outra.state() == QProcess::Running) {
        outra.waitForReadyRead(-1);
        saida += outra.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("locked")) << saida.toStdString();

    TCalculoNota calculo(*m_dm);
    EXPECT_FALSE(calculo.RateiaDescontos());
    outra.kill();
    outra.waitForFinished(-1);

    ASSERT_EQ(calculo.avisos().size(), 1);
    EXPECT_EQ(calculo.avisos()[0].tipo, TAvisoCalculo::Tipo::Erro);
    EXPECT_TRUE(calculo.avisos()[0].texto.contains(u"002"_s)) << calculo.avisos()[0].texto.toStdString();
    for (int item = 1; item <= 3; ++item) {
        EXPECT_TRUE(linhaGravada(item, u"Valor Desconto Total"_s).isNull()) << item;
        EXPECT_TRUE(linhaGravada(item, u"Valor do ICMS"_s).isNull()) << item;
    }
    EXPECT_EQ(m_dm->FaturaI->state(), db::DataSetState::Browse);
    EXPECT_TRUE(m_dm->FaturaI->fieldByName(u"Valor Desconto Total"_s).isNull());
    EXPECT_EQ(cab(u"Valor BCICMS"_s), R("30.00"));
    // Once the other station lets go, the close goes through.
    EXPECT_TRUE(calculo.RateiaDescontos());
    EXPECT_EQ(*Currency::fromC(linhaGravada(1, u"Valor Desconto Total"_s).toString()), R("1.00"));
}

// --- Commission rate --------------------------------------------------------------------------

TEST(TaxaComissaoDasFaixas, Exemplo4)
{
    // Each tier is {threshold, rate}; the rate used is that of the highest threshold not above the
    // discount. 4.99 gives 3, 7 gives 2, and exactly 10 reaches the 10 tier, giving 1. When the
    // first threshold (3) is above the discount (0), the rate is 0.
    const std::vector<TFaixaComissao> faixas = {{0, 3}, {5, 2}, {10, 1}};
    EXPECT_EQ(TaxaComissaoDasFaixas(faixas, 4.99), 3.0);
    EXPECT_EQ(TaxaComissaoDasFaixas(faixas, 7.0), 2.0);
    EXPECT_EQ(TaxaComissaoDasFaixas(faixas, 10.0), 1.0);
    EXPECT_EQ(TaxaComissaoDasFaixas({{3, 3}}, 0.0), 0.0);
    // With the first argument true, 200.00 against 190.00 gives 5, that is 10 / 200 as a percent.
    // The other two argument sets give 0.
    EXPECT_EQ(DescontoComissao(true, R("200.00"), R("190.00"), 0, Currency(), Currency()), 5.0);
    EXPECT_EQ(DescontoComissao(true, R("200.00"), R("200.00"), 3, R("1.00"), R("200.00")), 0.0);
    EXPECT_EQ(DescontoComissao(false, Currency(), Currency(), 0, R("10.00"), Currency()), 0.0);
}

class ComissaoTest : public sarveltest::VendaMotorTest
{
protected:
    // Seller commission is switched on for every test of this suite.
    void SetUp() override
    {
        VendaTest::SetUp();
        sarvel::Param.Utiliza_Comissao_Vendedor = u"S"_s;
    }

    // Inserts one TRDESCTO row per (threshold, rate) pair for company 0002, the given table and
    // representative, and composition 45/90.
    void faixas(const QString& tabela, const QString& rep, const QList<std::pair<double, double>>& lista)
    {
        for (const auto& [limite, taxa] : lista) {
            insere(u"TRDESCTO"_s, {{u"Codigo da Empresa"_s, u"0002"_s}, {u"Codigo da Tabela"_s, tabela},
                                   {u"Codigo do Representante"_s, rep}, {u"Composicao de Dias"_s, u"45/90"_s},
                                   {u"Taxa de Desconto"_s, limite}, {u"Taxa de Comissao Normal"_s, taxa}});
        }
    }

    // A sale of 200,00 at composition 45/90 by seller 0005 on table 00001.
    void venda(double desconto, QVariantMap extra = {})
    {
        // Entries from extra are applied after the defaults, so they can replace them.
        QVariantMap c = cabecalho();
        c[u"Composicao de Dias"_s] = u"45/90"_s;
        c[u"Codigo do Representante"_s] = u"0005"_s;
        c[u"Valor Desconto"_s] = desconto;
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
            c[it.key()] = it.value();
        }
        criaVenda(c, {{.item = 1, .total = 200.0, .quantidade = 2, .precoTabela = 100.0}});
    }

    // The commission is read from the header data set, not from the database.
    double comissao() const { return m_dm->FaturaC->fieldByName(u"Comissao do Representante"_s).asFloat(); }
};

TEST_P(ComissaoTest, Exemplo4PelaTabelaDeFaixas)
{
    // The tiers are stored under table 00000 and representative 0000, and the sale's table 00001
    // and representative 0005 still find them (see OrdemDasBuscas).
    faixas(u"00000"_s, u"0000"_s, {{0, 3}, {5, 2}, {10, 1}});
    struct Caso
    {
        double desconto;
        double taxa;
    };
    // Discounts on 200.00: 9.98 is 4.99 %, giving 3; 14 is 7 %, giving 2; 20 is 10 %, giving 1.
    for (const Caso& caso : {Caso{9.98, 3}, Caso{14.0, 2}, Caso{20.0, 1}}) {
        SCOPED_TRACE(caso.desconto);
        // Each pass clears the sale tables and cancels the header edit, so the next sale starts
        // from nothing.
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC"_s);
        venda(caso.desconto);
        TCalculoNota calculo(*m_dm);
        calculo.CalculaNota();
        EXPECT_TRUE(calculo.avisos().isEmpty());
        EXPECT_DOUBLE_EQ(comissao(), caso.taxa);
        m_dm->FaturaC->cancel();
    }
}

// Goods 33,33 with tiers 0 → 3 %, 5 → 2 %, 7 → 1 %: a typed rate is stored as typed and read by
// the tier lookup; its value is whole cents (33,33 × 7 % = 2,3331 → 2,33). A value typed directly
// gives its own rate (2,33 / 33,33 = 6,99…%: the 5 tier).
TEST_P(ComissaoTest, TaxaDigitadaGuardadaComoDigitadaDecideAFaixa)
{
    // Tier 7 gives 1, tier 5 gives 2 and tier 0 gives 3.
    faixas(u"00000"_s, u"0000"_s, {{0, 3}, {5, 2}, {7, 1}});
    struct Caso
    {
        const char* nome;
        double taxa;        // "Taxa de Desconto" typed (0: none)
        double valor;       // "Valor Desconto" typed
        double taxaGravada;
        const char* desconto;
        double comissao;
    };
    const Caso casos[] = {
        {"Sete", 7, 0, 7, "2.33", 1},
        {"Cinco", 5, 0, 5, "1.67", 2},          // 1,6665 → 1,67
        {"SeisEMeio", 6.5, 0, 6.5, "2.17", 2},  // 2,16645 → 2,17
        {"QuatroVirgula9999", 4.9999, 0, 4.9999, "1.67", 3},
        {"ValorDigitado", 0, 2.33, 0, "2.33", 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC"_s);
        QVariantMap c = cabecalho();
        c[u"Composicao de Dias"_s] = u"45/90"_s;
        c[u"Codigo do Representante"_s] = u"0005"_s;
        c[u"Taxa de Desconto"_s] = caso.taxa;
        c[u"Valor Desconto"_s] = caso.valor;
        criaVenda(c, {{.item = 1, .total = 33.33}});
        TCalculoNota calculo(*m_dm);
        calculo.CalculaNota();
        EXPECT_TRUE(calculo.avisos().isEmpty());
        EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Taxa de Desconto"_s).asFloat(), caso.taxaGravada);
        EXPECT_EQ(cab(u"Valor Desconto"_s), R(caso.desconto));
        EXPECT_DOUBLE_EQ(comissao(), caso.comissao);
        // After posting, the stored rate and commission are read back from the table to show they
        // survive the write.
        m_dm->FaturaC->post();
        auto r = m_dm->sessao().select(u"SELECT \"Taxa de Desconto\", \"Comissao do Representante\" FROM N_VENDAS.FATURAC"_s);
        ASSERT_TRUE(r->next());
        EXPECT_NEAR(r->value(0).toDouble(), caso.taxaGravada, 1e-6);
        EXPECT_NEAR(r->value(1).toDouble(), caso.comissao, 1e-6);
    }
}

// A discount exactly at a tier's threshold reaches that tier (tiers 0 → 3 %, 5 → 2 %, 7 → 1 %),
// however the quotient falls in binary arithmetic: 0,35 of 5,00 is 7 %, 0,29 of 5,80 is 5 %,
// 0,21 of 3,00 is 7 %; one cent less stays below. By a value typed, and with
// "Utiliza_Comissao_VendReal" "S" by the table price (the same goods sold at 5,80 − 0,29).
TEST_P(ComissaoTest, DescontoNoLimiteDaFaixaAlcancaAFaixa)
{
    faixas(u"00000"_s, u"0000"_s, {{0, 3}, {5, 2}, {7, 1}});
    struct Caso
    {
        const char* nome;
        bool vendaReal;
        double mercadorias;
        double valor;   // "Valor Desconto" typed
        double comissao;
    };
    const Caso casos[] = {
        {"TrintaECincoDeCinco", false, 5.00, 0.35, 1},     // 7 %
        {"TrintaEQuatroDeCinco", false, 5.00, 0.34, 2},    // 6,8 %
        {"VinteENoveDe5e80", false, 5.80, 0.29, 2},        // 5 %
        {"VinteEOitoDe5e80", false, 5.80, 0.28, 3},        // 4,82… %
        {"VinteEUmDeTres", false, 3.00, 0.21, 1},          // 7 %
        {"VendaRealVinteENoveDe5e80", true, 5.80, 0.29, 2},
        {"VendaRealTrintaECincoDeCinco", true, 5.00, 0.35, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Set before the sale is built on each pass, so each case runs under its own setting.
        sarvel::Param.Utiliza_Comissao_VendReal = caso.vendaReal ? u"S"_s : u"N"_s;
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC"_s);
        QVariantMap c = cabecalho();
        c[u"Composicao de Dias"_s] = u"45/90"_s;
        c[u"Codigo do Representante"_s] = u"0005"_s;
        c[u"Valor Desconto"_s] = caso.valor;
        criaVenda(c, {{.item = 1, .total = caso.mercadorias}});
        TCalculoNota calculo(*m_dm);
        calculo.CalculaNota();
        EXPECT_TRUE(calculo.avisos().isEmpty());
        EXPECT_DOUBLE_EQ(comissao(), caso.comissao);
        m_dm->FaturaC->cancel();
    }
}

TEST_P(ComissaoTest, Exemplo4VendaRealPeloPrecoDeTabela)
{
    // With this setting the discount is measured against the table price, 2 × 100.00, so 10 off is
    // exactly 5 % and reaches the 5 tier, giving 2.
    sarvel::Param.Utiliza_Comissao_VendReal = u"S"_s;
    faixas(u"00000"_s, u"0000"_s, {{0, 3}, {5, 2}, {10, 1}});
    venda(10.0);   // table value 2 × 100,00 = 200,00 sold for a net 190,00: 5 %
    TCalculoNota calculo(*m_dm);
    calculo.CalculaNota();
    EXPECT_DOUBLE_EQ(comissao(), 2.0);
}

TEST_P(ComissaoTest, OrdemDasBuscas)
{
    struct Caso
    {
        const char* nome;
        QList<std::tuple<QString, QString, double>> grupos;
        double taxa;
    };
    // The lookup order is table with representative, table with 0000, 00000 with representative,
    // then 00000 with 0000. Each case drops the most specific group left, and the single tier at 0
    // makes the group's rate the result.
    const Caso casos[] = {
        {"TabelaERepresentante",
         {{u"00001"_s, u"0005"_s, 4}, {u"00001"_s, u"0000"_s, 5}, {u"00000"_s, u"0005"_s, 6}, {u"00000"_s, u"0000"_s, 7}},
         4},
        {"TabelaERepresentante0000", {{u"00001"_s, u"0000"_s, 5}, {u"00000"_s, u"0005"_s, 6}, {u"00000"_s, u"0000"_s, 7}}, 5},
        {"Tabela00000ERepresentante", {{u"00000"_s, u"0005"_s, 6}, {u"00000"_s, u"0000"_s, 7}}, 6},
        {"Tabela00000ERepresentante0000", {{u"00000"_s, u"0000"_s, 7}}, 7},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Only rows of composition 45/90 are removed.
        executa(u"DELETE FROM N_VENDAS.TRDESCTO WHERE \"Composicao de Dias\" = '45/90'"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC"_s);
        for (const auto& [tabela, rep, taxa] : caso.grupos) {
            faixas(tabela, rep, {{0, taxa}});
        }
        venda(0);
        TCalculoNota calculo(*m_dm);
        EXPECT_TRUE(calculo.BuscaTaxaComissao());
        EXPECT_DOUBLE_EQ(comissao(), caso.taxa);
        m_dm->FaturaC->cancel();
    }
}

TEST_P(ComissaoTest, TipoONaoBuscaNemAvisa)
{
    faixas(u"00000"_s, u"0000"_s, {{0, 3}});
    // Payment type "O" with a commission of 9 already on the header.
    venda(0, {{u"Tipo de Pagamento"_s, u"O"_s}, {u"Comissao do Representante"_s, 9.0}});
    TCalculoNota calculo(*m_dm);
    // For type "O" the lookup reports false, gives no warning and leaves the 9 in place.
    EXPECT_FALSE(calculo.BuscaTaxaComissao());
    EXPECT_TRUE(calculo.avisos().isEmpty());
    EXPECT_DOUBLE_EQ(comissao(), 9.0);
}

TEST_P(ComissaoTest, SemFaixaOuTaxaZeroDaAMensagem)
{
    struct Caso
    {
        const char* nome;
        QList<std::pair<double, double>> faixas;
    };
    // Three ways to find no rate: no tiers at all, a first threshold (3) above a 0 % discount, and
    // a tier whose rate is 0. Each gives the same single error text.
    for (const Caso& caso : {Caso{"SemFaixas", {}}, Caso{"PrimeiraAcimaDoDesconto", {{3, 3}, {5, 2}}},
                             Caso{"TaxaZero", {{0, 0}}}}) {
        SCOPED_TRACE(caso.nome);
        executa(u"DELETE FROM N_VENDAS.TRDESCTO WHERE \"Composicao de Dias\" = '45/90'"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAI"_s);
        executa(u"DELETE FROM N_VENDAS.FATURAC"_s);
        faixas(u"00000"_s, u"0000"_s, caso.faixas);
        venda(0);
        TCalculoNota calculo(*m_dm);
        EXPECT_FALSE(calculo.BuscaTaxaComissao());
        ASSERT_EQ(calculo.avisos().size(), 1);
        EXPECT_EQ(calculo.avisos()[0].tipo, TAvisoCalculo::Tipo::Erro);
        EXPECT_EQ(calculo.avisos()[0].texto, u"% Comissão não encontrada conforme tabela:\rRepresentante/Composição de "
                                             "Dias/Descontos,\r\rVerificar OK!"_s);
        m_dm->FaturaC->cancel();
    }
}

// --- The split dialog ----------------------------------------------------------------------------------

class RateioComissaoTest : public sarveltest::VendaMotorTest
{
protected:
    // Split mode "T" opens a dialog titled for the whole note, and its rows are checked under item
    // 0. Tests that set "I" get rows tied to the current line.
    void SetUp() override
    {
        VendaTest::SetUp();
        sarvel::Param.Utiliza_Rateio_Comissao = u"T"_s;
    }

    // Writes a split row for sale 000001 straight to FATURAIC; the fantasy name is "REP " followed
    // by the code.
    void rateio(const QString& item, const QString& rep, double comissao)
    {
        insere(u"FATURAIC"_s, {{u"Numero da OF"_s, u"000001"_s}, {u"Item da OF"_s, item.toInt()},
                               {u"Codigo do Representante"_s, rep}, {u"Nome Fantasia Represent"_s, u"REP "_s + rep},
                               {u"Comissao do Representante"_s, comissao}});
    }

    // The item is joined into the SQL as a number. The result is -1 if the query returns no row.
    qint64 linhasDeRateio(const QString& item)
    {
        auto r = m_dm->sessao().select(u"SELECT COUNT(*) FROM N_VENDAS.FATURAIC WHERE \"Item da OF\" = "_s + item);
        return r->next() ? r->value(0).toLongLong() : -1;
    }

    // Finds a combo box by its object name.
    static QComboBox* combo(QDialog& d, const char* nome) { return d.findChild<QComboBox*>(QString::fromLatin1(nome)); }
};

TEST_P(RateioComissaoTest, DigitaCodigoAdicionaRepeteRemoveEFecha)
{
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}});
    m_script.expect(u"FRateioComissao"_s)
        .run([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), u"Rateio Comissão Nota"_s);
            auto* rateio = static_cast<TFRateioComissao*>(&d);
            // Before a representative is chosen, neither Add nor Remove is enabled.
            EXPECT_FALSE(rateio->act_Adicionar()->isEnabled());
            EXPECT_FALSE(rateio->act_Remover()->isEnabled());
            QComboBox* codigo = combo(d, "dxBarLookupCbRepresenCod");
            codigo->setFocus();
            // Typing code 0005 and pressing Return fills the name and the card's rate, shown with
            // a decimal comma.
            codigo->lineEdit()->setText(u"0005"_s);
            QTest::keyClick(codigo->lineEdit(), Qt::Key_Return);
        })
        .run([](QDialog& d) {
            EXPECT_EQ(combo(d, "dxBarLookupCbRepresenCod")->currentText(), u"0005"_s);
            EXPECT_EQ(combo(d, "dxBarLookupCbRepresenNome")->currentText(), u"PATRICIA"_s);
            // The card's rate as it is.
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"1,5"_s);
            EXPECT_TRUE(static_cast<TFRateioComissao*>(&d)->act_Adicionar()->isEnabled());
            EXPECT_TRUE(d.isVisible());
        })
        .key(Qt::Key_A, Qt::AltModifier)
        .run([](QDialog& d) {
            auto* rateio = static_cast<TFRateioComissao*>(&d);
            EXPECT_EQ(rateio->QryListaRepresen().recordCount(), 1);
            EXPECT_EQ(rateio->QryListaRepresen().fieldByName(u"Nome Fantasia Represent"_s).asString(), u"PATRICIA"_s);
            EXPECT_TRUE(rateio->act_Remover()->isEnabled());
            // After Alt+A adds the representative, the list holds one row, Remove is enabled and
            // the commission column header is right-aligned.
            EXPECT_EQ(rateio->GrdListaRepresen()->columnTitleAlignment(u"Comissao do Representante"_s) & Qt::AlignRight,
                      Qt::AlignRight);
        })
        .key(Qt::Key_A, Qt::AltModifier);
    // A second Alt+A for the same representative is refused with this message, and the list stays
    // at one.
    m_script.expect(u"Mensagens"_s, u"Representante já inserido na Lista"_s).press(u"&Ok"_s);
    m_script.expect()
        .run([](QDialog& d) { EXPECT_EQ(static_cast<TFRateioComissao*>(&d)->QryListaRepresen().recordCount(), 1); })
        .key(Qt::Key_R, Qt::AltModifier);
    // Alt+R asks for confirmation; "&Sim" removes the row, and Escape then closes the dialog.
    m_script.expect(u"Mensagens"_s, u"Confirma a exclusão do registro ?"_s).press(u"&Sim"_s);
    m_script.expect()
        .run([](QDialog& d) {
            auto* rateio = static_cast<TFRateioComissao*>(&d);
            EXPECT_EQ(rateio->QryListaRepresen().recordCount(), 0);
            EXPECT_FALSE(rateio->act_Remover()->isEnabled());
        })
        .key(Qt::Key_Escape);
    // After the dialog closes, no split rows remain for item 0 and P_Fatura is closed.
    EXPECT_TRUE(TFRateioComissao::VerificarComissoes(*m_dm));
    EXPECT_EQ(linhasDeRateio(u"0"_s), 0);
    EXPECT_FALSE(m_dm->P_Fatura->isActive());
}

TEST_P(RateioComissaoTest, AdicionaGravaNaVendaENoItem)
{
    sarvel::Param.Utiliza_Rateio_Comissao = u"I"_s;
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}, {.item = 2, .total = 10.0}});
    // In item mode the current line, here 2, decides the window title and the item the row is
    // saved under.
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 2));
    m_script.expect(u"FRateioComissao"_s)
        .run([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), u"Rateio Comissão Item [2] - [ ITEM 2"_s);
            QComboBox* nome = combo(d, "dxBarLookupCbRepresenNome");
            const int k = nome->findText(u"MARIA APARECIDA"_s);
            nome->setCurrentIndex(k);
            // Choosing a representative by name fills in the code 0002.
            emit nome->activated(k);
            EXPECT_EQ(combo(d, "dxBarLookupCbRepresenCod")->currentText(), u"0002"_s);
        })
        .press(u"&Adicionar"_s)
        .press(u"&Fechar"_s);
    // Its return value is not checked; the stored row below is what counts.
    TFRateioComissao::VerificarComissoes(*m_dm);
    auto r = m_dm->sessao().select(u"SELECT \"Item da OF\", \"Codigo do Representante\", \"Comissao do Representante\" "
                                   "FROM N_VENDAS.FATURAIC WHERE \"Numero da OF\" = '000001'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toInt(), 2);
    EXPECT_EQ(r->value(1).toString(), u"0002"_s);
    // One row for item 2, representative 0002, at rate 2.0.
    EXPECT_DOUBLE_EQ(r->value(2).toDouble(), 2.0);
    EXPECT_FALSE(r->next());
}

// Regression: "Comissão" was a plain text box: "-5" stored -5 %, "1.5" stored 0 with no word,
// and a card of 1,125 % was shown "1,13" and stored so. Now it is the kit's rate entry: the
// card's rate as it is, four places, no negative (refused with the kit's message, nothing added),
// and a point where it can only be the decimal separator read as the comma.
TEST_P(RateioComissaoTest, ComissaoEhUmaTaxaDoKitComOValorDaFicha)
{
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}});
    // The card rate 1.125 has three places, so the entry must show it without rounding to two.
    executa(u"UPDATE N_CADASTRO.REPRESEN SET \"Comissao do Representante\" = 1.125 "
            "WHERE \"Codigo do Representante\" = '0005'"_s);
    auto escolhe = [](QDialog& d, const QString& codigo) {
        QComboBox* c = combo(d, "dxBarLookupCbRepresenCod");
        // Codes are looked up as item data. ASSERT_GE inside the lambda only leaves the lambda.
        const int k = c->findData(codigo);
        ASSERT_GE(k, 0);
        c->setCurrentIndex(k);
        emit c->activated(k);
    };
    // Selects all first, so the typed text replaces the entry's contents.
    auto digita = [](QDialog& d, const QString& texto) {
        auto* e = d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    };
    auto lista = [](QDialog& d) { return static_cast<TFRateioComissao*>(&d)->QryListaRepresen().recordCount(); };
    m_script.expect(u"FRateioComissao"_s)
        .run([&](QDialog& d) {
            escolhe(d, u"0005"_s);
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"1,125"_s);
        })
        .key(Qt::Key_A, Qt::AltModifier)
        .run([&](QDialog& d) {
            EXPECT_EQ(lista(d), 1);
            escolhe(d, u"0002"_s);
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"2"_s);
            // Letters are not taken; a fifth place is not taken.
            digita(d, u"abc"_s);
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"2"_s);
            digita(d, u"1,12345"_s);
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"1,1234"_s);
            // "-5" is then offered to Alt+A, which brings the negative-value message.
            digita(d, u"-5"_s);
        })
        .key(Qt::Key_A, Qt::AltModifier);
    m_script.expect(u"Mensagens"_s, u"Valor negativo não é permitido neste campo!"_s).press(u"&Ok"_s);
    m_script.expect()
        .run([&](QDialog& d) {
            EXPECT_EQ(lista(d), 1);
            // Back to the last text taken: the card's.
            EXPECT_EQ(d.findChild<QLineEdit*>(u"cxBarEditItemComissao"_s)->text(), u"2"_s);
            // "1.5" is taken as 1,5 and stored as 1.5.
            digita(d, u"1.5"_s);
        })
        .key(Qt::Key_A, Qt::AltModifier)
        .run([&](QDialog& d) { EXPECT_EQ(lista(d), 2); })
        .key(Qt::Key_Escape);
    TFRateioComissao::VerificarComissoes(*m_dm);
    // Sorted by code, the stored rows are 0002 at 1.5 and 0005 at 1.125, with nothing else.
    auto r = m_dm->sessao().select(u"SELECT \"Codigo do Representante\", \"Comissao do Representante\" "
                                   "FROM N_VENDAS.FATURAIC WHERE \"Numero da OF\" = '000001' "
                                   "ORDER BY \"Codigo do Representante\""_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), u"0002"_s);
    EXPECT_DOUBLE_EQ(r->value(1).toDouble(), 1.5);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), u"0005"_s);
    EXPECT_DOUBLE_EQ(r->value(1).toDouble(), 1.125);
    EXPECT_FALSE(r->next());
}

// The split's one numeric entry is a rate: four places, "-1" refused.
TEST_P(RateioComissaoTest, CaminhadaDasEntradasNumericas)
{
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}});
    TFRateioComissao dialogo(*m_dm);
    dialogo.show();
    QCoreApplication::processEvents();
    testsupport::CaminhadaNumerica caminhada;
    // Walks the numeric entries of the shown dialog; exactly one is expected,
    // cxBarEditItemComissao, with 4 places.
    const auto campos = caminhada.caminha(dialogo);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Rateio"_s);
    EXPECT_EQ(testsupport::casasPorCampo(campos), (std::vector<std::pair<QString, int>>{{u"cxBarEditItemComissao"_s, 4}}));
}

TEST_P(RateioComissaoTest, Instalacao7308SoMostraParaServico)
{
    // With client code 7308 and a sale of goods only, VerificarComissoes returns false and opens
    // no dialog.
    sarvel::Sys.Codigo_Cliente = u"7308"_s;
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}});
    EXPECT_FALSE(TFRateioComissao::VerificarComissoes(*m_dm));
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty());
}

// Regression: deleting a line's split removed only the first representative's rows, so the
// others reached the note of a cancelled line.
TEST_P(RateioComissaoTest, ExcluirComissaoItemApagaTodosOsRepresentantes)
{
    sarvel::Param.Utiliza_Rateio_Comissao = u"I"_s;
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}, {.item = 2, .total = 10.0}});
    rateio(u"2"_s, u"0004"_s, 1.0);
    rateio(u"2"_s, u"0005"_s, 1.5);
    rateio(u"1"_s, u"0005"_s, 1.5);
    m_dm->FaturaC->cancel();
    m_dm->FaturaIC->open();
    ASSERT_TRUE(m_dm->FaturaI->locate(u"Item da OF"_s, 2));
    EXPECT_TRUE(TFRateioComissao::ExcluirComissaoItem(*m_dm));
    EXPECT_EQ(linhasDeRateio(u"2"_s), 0);
    EXPECT_EQ(linhasDeRateio(u"1"_s), 1);
    EXPECT_TRUE(ui::ModalRunner::records().isEmpty());
}

// The program ending (SIGTERM) while the panel is open: the panel is destroyed while still shown,
// and its list must not be painted or measured from data sets already gone.
TEST_P(RateioComissaoTest, DestruidoAindaVisivelComALista)
{
    criaVenda(cabecalho(), {{.item = 1, .total = 10.0}});
    // Two note-level rows, so the grid has data to paint.
    rateio(u"0"_s, u"0005"_s, 1.5);
    rateio(u"0"_s, u"0004"_s, 1.0);
    auto* dialogo = new TFRateioComissao(*m_dm);
    dialogo->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialogo->isVisible());
    ASSERT_EQ(dialogo->QryListaRepresen().recordCount(), 2);
    // The QPointer goes null when the grid is destroyed together with the dialog.
    QPointer<ui::DBGrid> grade = dialogo->GrdListaRepresen();
    delete dialogo;
    EXPECT_TRUE(grade.isNull());
    // Pending events run after the delete, so any queued paint or resize for the grid would run
    // here.
    QCoreApplication::processEvents();
}

// Each database suite runs once per engine, with test names given by nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, RateioTest, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ComissaoTest, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, RateioComissaoTest, sarveltest::motores(), sarveltest::nomeMotor);
