// The order line's rules (item dialog and size-by-colour grid) on a real Firebird database
// (embedded, or the server of TOLM_FB_SERVER).

#include "ItemPedidoFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Table.h"
#include "quintor/core/TParametros.h"
#include "quintor/orders/RegrasItemPedido.h"

using namespace quintor;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class ItemPedidoTest : public quintortest::ItemPedidoFixture
{
};

// Parses a dot-decimal literal into Currency; every text the tests pass is valid, so the result is
// always present.
Currency c(const char* texto) { return *Currency::fromC(QString::fromLatin1(texto)); }

// --- line total ---------------------------------------------------------------------------------

TEST(TotalLinhaPedido, Tabela)
{
    // Each row gives price, discount rate in percent, typed unit discount, quantity and expected
    // total. For 79.50 at 10%, the discount is 7.95, and (79.50 − 7.95) × 2 = 143.10. With rate 0,
    // the typed 8.05 gives (79.50 − 8.05) × 2 = 142.90.
    const struct
    {
        const char* preco;
        double taxa;
        const char* valor;
        double quantidade;
        const char* total;
    } casos[] = {
        {"19.99", 10, "0", 3, "54.00"},      // d = 1.99 (cut), (19.99 - 1.99) x 3
        {"79.50", 10, "0", 2, "143.10"},
        {"75.00", 10, "0", 2, "135.00"},
        {"79.50", 0, "8.05", 2, "142.90"},
        {"10.00", 0, "1.999", 1, "8.01"},    // the typed unit discount cut to 1.99
        {"10.00", 0, "0", 4.5, "45.00"},
        {"3.33", 0, "0", 1.5, "4.99"},       // 4.995 cut
    };
    for (const auto& k : casos) {
        EXPECT_EQ(TotalLinhaPedido(c(k.preco), k.taxa, c(k.valor), k.quantidade), c(k.total)) << k.preco << " " << k.quantidade;
    }
}

// Quantity is the total divided by the price, rounded to three decimals: 10 / 3 gives 3.333, and
// 0.0025 / 1 gives 0.003. A zero total or a zero price gives no value.
TEST(QuantidadeDoTotal, DivideOPrecoSemDesconto)
{
    EXPECT_DOUBLE_EQ(*QuantidadeDoTotal(c("45"), c("10")), 4.5);
    EXPECT_DOUBLE_EQ(*QuantidadeDoTotal(c("10"), c("3")), 3.333);
    EXPECT_DOUBLE_EQ(*QuantidadeDoTotal(c("0.05"), c("0.4")), 0.125);
    EXPECT_DOUBLE_EQ(*QuantidadeDoTotal(c("0.0025"), c("1")), 0.003);  // half away from zero
    EXPECT_FALSE(QuantidadeDoTotal(c("0"), c("10")).has_value());
    EXPECT_FALSE(QuantidadeDoTotal(c("10"), c("0")).has_value());
}

// Parameter "S" gives F5 and an editable price. "P" gives F5 behind a supervisor only at level
// "N". "N", or "P" at levels "S" and "E", gives nothing. An empty parameter gives F5 without a
// supervisor and no editing.
TEST(PermissaoAlteraPreco, PorParametroENivel)
{
    const struct
    {
        const char* parametro;
        const char* nivel;
        bool f5;
        bool editavel;
        bool supervisor;
    } casos[] = {
        {"S", "N", true, true, false}, {"P", "N", true, false, true}, {"P", "S", false, false, false},
        {"P", "E", false, false, false}, {"N", "N", false, false, false}, {"", "N", true, false, false},
    };
    for (const auto& k : casos) {
        const PermissaoPreco p = PermissaoAlteraPreco(u(k.parametro), u(k.nivel));
        EXPECT_EQ(p.f5Disponivel, k.f5) << k.parametro << k.nivel;
        EXPECT_EQ(p.precoEditavel, k.editavel) << k.parametro << k.nivel;
        EXPECT_EQ(p.f5PedeSupervisor, k.supervisor) << k.parametro << k.nivel;
    }
}

// Of the statuses tried, only "A" and "1" leave a size editable.
TEST(TamanhoEditavel, PorStatus)
{
    EXPECT_FALSE(TamanhoEditavel(u("")));
    EXPECT_FALSE(TamanhoEditavel(u("I")));
    EXPECT_FALSE(TamanhoEditavel(u("E")));
    EXPECT_TRUE(TamanhoEditavel(u("A")));
    EXPECT_TRUE(TamanhoEditavel(u("1")));
}

// --- on the order's line ---------------------------------------------------------------------------

// The line's recalculation on leaving an editor: price and quantity set, the rate typed and left,
// then (when given) a unit discount or a new price typed and left.
TEST_F(ItemPedidoTest, RecalculoAoSairDaTaxaDoValorEDoPreco)
{
    const struct
    {
        const char* caso;
        double preco;
        double quantidade;
        double taxa;
        const char* campoDepois;   // "" : nothing typed after the rate
        double valorDepois;
        OrigemRecalculo origemDepois;
        const char* desconto;      // VALOR_DESCONTO_UNITARIO after
        double taxaFinal;
        const char* total;
    } casos[] = {
        // the rate's discount stored whole (1.999), the total cut: (19.99 - 1.99) x 3
        {"taxa 10 sobre 19,99", 19.99, 3, 10, "", 0, OrigemRecalculo::TaxaDesconto, "1.999", 10, "54.00"},
        // a unit discount typed after the rate sets the rate to 0
        {"valor 8,05 depois da taxa", 79.50, 2, 10, "VALOR_DESCONTO_UNITARIO", 8.05, OrigemRecalculo::ValorDesconto,
         "8.05", 0, "142.90"},
        // a typed price recomputes the discount from the rate, then the total
        {"preco 75,00 com taxa 10", 79.50, 2, 10, "PRECO_UNITARIO", 75.00, OrigemRecalculo::PrecoUnitario, "7.50", 10,
         "135.00"},
    };
    for (const auto& k : casos) {
        db::Table& g = novaLinha();
        g.fieldByName(u("PRECO_UNITARIO")).setAsFloat(k.preco);
        g.fieldByName(u("QUANTIDADE")).setAsFloat(k.quantidade);
        g.fieldByName(u("TAXA_DESCONTO_UNITARIO")).setAsFloat(k.taxa);
        // The first pass always recalculates as if the rate editor had just been left.
        RecalculaLinha(g, OrigemRecalculo::TaxaDesconto);
        // An empty campoDepois (a first character of zero) skips the second edit.
        if (*k.campoDepois) {
            g.fieldByName(u(k.campoDepois)).setAsFloat(k.valorDepois);
            RecalculaLinha(g, k.origemDepois);
        }
        EXPECT_EQ(g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).asCurrency(), c(k.desconto)) << k.caso;
        // For the typed-discount case, the expected 0 shows that a typed unit discount replaces
        // the rate. For the typed-price case, the discount is rederived from the rate kept at 10:
        // 75.00 × 10% = 7.50, and (75.00 − 7.50) × 2 = 135.00.
        EXPECT_EQ(g.fieldByName(u("TAXA_DESCONTO_UNITARIO")).asFloat(), k.taxaFinal) << k.caso;
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c(k.total)) << k.caso;
        g.cancel();
    }
}

// With price 10, a discount of 1 and total 45, the result is 4.5, not 5, so the discount plays no
// part in deriving the quantity.
TEST_F(ItemPedidoTest, TotalQuarentaECincoDaQuantidadeQuatroEMeia)
{
    db::Table& g = novaLinha();
    g.fieldByName(u("PRECO_UNITARIO")).setAsFloat(10);
    g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).setAsFloat(1);
    g.fieldByName(u("QUANTIDADE")).setAsFloat(5);
    g.fieldByName(u("PRECO_TOTAL")).setAsFloat(45);
    AplicaQuantidadeDoTotal(g);
    EXPECT_DOUBLE_EQ(g.fieldByName(u("QUANTIDADE")).asFloat(), 4.5);
}

// Null sizes count as zero, and SomaTamanhos writes the sum 2 + 0 + 5 = 7 into QUANTIDADE as well
// as returning it.
TEST_F(ItemPedidoTest, TamanhosDoisZeroNuloCincoSomamSete)
{
    db::Table& g = novaLinha();
    g.fieldByName(u("QTD1")).setAsInteger(2);
    g.fieldByName(u("QTD2")).setAsInteger(0);
    g.fieldByName(u("QTD12")).setAsInteger(5);
    EXPECT_EQ(SomaTamanhos(g), 7);
    EXPECT_EQ(g.fieldByName(u("QUANTIDADE")).asFloat(), 7.0);
}

// ICMS and IPI of the worked examples, to the even cent, by codes and by the IMPOSTOS switch.
TEST_F(ItemPedidoTest, ImpostosPorCodigoEParametro)
{
    // 143.10 × 17% = 24.327 gives 24.33, and its IPI 7.155 gives 7.16. For 142.90 the IPI is
    // 7.145, which goes to 7.14. A 50% base reduction turns 100 × 18% into 9.00, and an IPI rate
    // of 0 leaves the IPI null. The "I" codes give zero values and clear TRIBUTACAO_DE_IPI. Empty
    // codes leave both taxes null.
    const struct
    {
        const char* total;
        const char* tribIcms;
        double aliqIcms;
        double reducao;
        const char* tribIpi;
        double aliqIpi;
        bool impostos;
        QVariant icms;   // invalid: left null
        QVariant ipi;
        const char* tribIpiDepois;
    } casos[] = {
        {"143.10", "D", 17, 0, "D", 5, true, 24.33, 7.16, "D"},
        {"135.00", "D", 17, 0, "D", 5, true, 22.95, 6.75, "D"},
        {"142.90", "D", 17, 0, "D", 5, true, 24.29, 7.14, "D"},   // 7.145 to the even cent
        {"100.00", "D", 18, 50, "D", 0, true, 9.00, QVariant(), "D"},
        {"143.10", "D", 17, 0, "D", 5, false, QVariant(), 7.16, "D"},   // IMPOSTOS "N": no ICMS
        {"100.00", "I", 17, 10, "I", 5, true, 0.0, 0.0, ""},
        {"100.00", "", 17, 0, "", 5, true, QVariant(), QVariant(), ""},
    };
    for (const auto& k : casos) {
        db::Table& g = novaLinha();
        g.fieldByName(u("PRECO_TOTAL")).setAsCurrency(c(k.total));
        g.fieldByName(u("TRIBUTACAO_DE_ICMS")).setAsString(u(k.tribIcms));
        g.fieldByName(u("ALIQUOTA_DE_ICMS")).setAsFloat(k.aliqIcms);
        g.fieldByName(u("ALIQUOTA_REDUZIDA_BCICMS")).setAsFloat(k.reducao);
        g.fieldByName(u("TRIBUTACAO_DE_IPI")).setAsString(u(k.tribIpi));
        g.fieldByName(u("ALIQUOTA_DE_IPI")).setAsFloat(k.aliqIpi);
        CalculaImpostosLinha(g, k.impostos);
        const db::Field& icms = g.fieldByName(u("VALOR_DO_ICMS"));
        const db::Field& ipi = g.fieldByName(u("VALOR_DO_IPI"));
        // An invalid expectation means the field must be null, not zero.
        if (k.icms.isValid())
            EXPECT_EQ(icms.asCurrency(), Currency(k.icms.toDouble())) << k.total << k.tribIcms;
        else
            EXPECT_TRUE(icms.isNull()) << k.total << k.tribIcms;
        if (k.ipi.isValid())
            EXPECT_EQ(ipi.asCurrency(), Currency(k.ipi.toDouble())) << k.total << k.tribIpi;
        else
            EXPECT_TRUE(ipi.isNull()) << k.total << k.tribIpi;
        EXPECT_EQ(g.fieldByName(u("TRIBUTACAO_DE_IPI")).asString(), u(k.tribIpiDepois));
        // For exempt ICMS, the ICMS rate and the base reduction are also zeroed on the line.
        if (u(k.tribIcms) == u("I")) {
            EXPECT_EQ(g.fieldByName(u("ALIQUOTA_DE_ICMS")).asFloat(), 0.0);
            EXPECT_EQ(g.fieldByName(u("ALIQUOTA_REDUZIDA_BCICMS")).asFloat(), 0.0);
        }
        g.cancel();
    }
}

// With grade false the text is matched as an item code, with grade true as a reference. INATIVO
// "S" excludes an item, while a null or empty INATIVO counts as active. By reference, type "P"
// items and inactive ones are not found.
TEST_F(ItemPedidoTest, LocalizaPorCodigoEPorReferencia)
{
    const struct
    {
        const char* texto;
        bool grade;
        const char* codigo;  // "" : not found
    } casos[] = {
        {"0000000002", false, "0000000002"},
        {"0000000003", false, ""},            // INATIVO "S"
        {"0000000004", false, "0000000004"},  // INATIVO null
        {"0000000005", false, "0000000005"},  // INATIVO ""
        {"9999999999", false, ""},
        {"REF100", true, "1000010101"},
        {"REF200", true, "2000010101"},
        {"REFP", true, ""},                   // type "P"
        {"REFINAT", true, ""},                // inactive "D"
        {"D'AGUA", false, ""},                // a quote is a value, not SQL
    };
    for (const auto& k : casos) {
        const auto r = LocalizaItemPedido(u(k.texto), k.grade);
        // value_or maps "not found" to an empty string, so it compares against the "" rows.
        EXPECT_EQ(r.value_or(QString()), u(k.codigo)) << k.texto;
    }
}

TEST_F(ItemPedidoTest, CopiaOItemComPrecoECorUnica)
{
    db::Table& g = novaLinha();
    // Alongside the price, the group code lands in EMPRESA_ATENDIMENTO and the group description
    // in DESCRICAO_DA_UNIDADE. EDITA_DESCRICAO_DO_ITEM comes from EST_ITEN_COM.
    ASSERT_TRUE(CopiaItemParaLinha(g, u("0000000002"), false, u("00001")));
    EXPECT_EQ(g.fieldByName(u("DESCRICAO_DO_ITEM")).asString(), u("CALCA MOLETOM"));
    EXPECT_EQ(g.fieldByName(u("REFERENCIA")).asString(), u("0000000002"));
    EXPECT_EQ(g.fieldByName(u("PRECO_UNITARIO")).asCurrency(), c("79.50"));
    EXPECT_EQ(g.fieldByName(u("PRECO_UNITARIO_TABELA")).asCurrency(), c("79.50"));
    EXPECT_EQ(g.fieldByName(u("TRIBUTACAO_DE_ICMS")).asString(), u("D"));
    EXPECT_EQ(g.fieldByName(u("EMPRESA_ATENDIMENTO")).asString(), u("G01"));
    EXPECT_EQ(g.fieldByName(u("DESCRICAO_DA_UNIDADE")).asString(), u("CALCAS"));
    // The item's only colour is assigned alone (the colour handler copies its description).
    EXPECT_EQ(g.fieldByName(u("CODIGO_DA_COR_TECIDO")).asString(), u("01"));
    EXPECT_EQ(g.fieldByName(u("DESCRICAO_DA_COR_TECIDO")).asString(), u("AZUL"));
    EXPECT_EQ(g.fieldByName(u("EDITA_DESCRICAO_DO_ITEM")).asString(), u("N"));
    g.cancel();

    // Two colours: none chosen. Without a price row both prices stay as they were.
    db::Table& h = novaLinha();
    // The price is set beforehand so the check below shows that table 00009, which has no price
    // row, leaves it untouched.
    h.fieldByName(u("PRECO_UNITARIO")).setAsFloat(1.5);
    ASSERT_TRUE(CopiaItemParaLinha(h, u("1000010101"), true, u("00009")));
    EXPECT_TRUE(h.fieldByName(u("CODIGO_DA_COR_TECIDO")).asString().isEmpty());
    EXPECT_EQ(h.fieldByName(u("PRECO_UNITARIO")).asCurrency(), c("1.5"));
    EXPECT_EQ(h.fieldByName(u("EDITA_DESCRICAO_DO_ITEM")).asString(), u("S"));
}

// The checks of OK, in their order: each case fails exactly at its own check.
TEST_F(ItemPedidoTest, ChecagensDoOkEmOrdem)
{
    struct Caso
    {
        const char* nome;
        std::function<void(db::DataSet&, ContextoOk&)> prepara;
        const char* mensagem;
        FocoOk foco;
    };
    // Each case starts from a valid copied line and breaks exactly one thing. The brand check
    // comes first: customer F002 is a supplier, but brand 001 belongs to F001. A fraction is
    // refused for unit UN. A missing colour counts only when the grid is in use. foco names the
    // editor that should receive focus.
    const Caso casos[] = {
        {"marca de outro fornecedor", [](db::DataSet&, ContextoOk& k) { k.consignado = true; k.cliente = u("F002"); },
         "A Marca desse produto não está cadastrada para esse fornecedor !", FocoOk::Referencia},
        {"unidade inteira fracionada", [](db::DataSet& g, ContextoOk&) { g.fieldByName(u("QUANTIDADE")).setAsFloat(1.5); },
         "Quantidade está fracionada e a unidade do produto é inteira !", FocoOk::Nenhum},
        {"sem descricao", [](db::DataSet& g, ContextoOk&) { g.fieldByName(u("DESCRICAO_DO_ITEM")).setAsString(QString()); },
         "Descrição de Item inválida!", FocoOk::Nenhum},
        {"quantidade zero", [](db::DataSet& g, ContextoOk&) { g.fieldByName(u("QUANTIDADE")).setAsFloat(0); },
         "Quantidade ou Preço c/ valor inválido!", FocoOk::Nenhum},
        {"preco zero", [](db::DataSet& g, ContextoOk&) { g.fieldByName(u("PRECO_UNITARIO")).setAsFloat(0); },
         "Quantidade ou Preço c/ valor inválido!", FocoOk::Nenhum},
        {"sem cor", [](db::DataSet& g, ContextoOk& k) { k.utilizaGrade = true; g.fieldByName(u("CODIGO_DA_COR_TECIDO")).clear(); },
         "Informe a cor !", FocoOk::Cor},
    };
    for (const Caso& k : casos) {
        db::Table& g = novaLinha();
        ASSERT_TRUE(CopiaItemParaLinha(g, u("0000000002"), false, u("00001")));
        g.fieldByName(u("QUANTIDADE")).setAsFloat(2);
        ContextoOk ctx;
        ctx.impostos = true;
        k.prepara(g, ctx);
        const ResultadoOk r = ConfirmaItem(g, ctx);
        EXPECT_FALSE(r.aceito) << k.nome;
        EXPECT_EQ(r.mensagem, u(k.mensagem)) << k.nome;
        EXPECT_EQ(r.foco, k.foco) << k.nome;
        // A refused line keeps VALOR_DO_ICMS null, so no tax is written before every check has
        // passed.
        EXPECT_TRUE(g.fieldByName(u("VALOR_DO_ICMS")).isNull()) << k.nome;
        g.cancel();
    }
    // KG takes a fraction; the taxes follow the recomputed total.
    db::Table& g = novaLinha();
    ASSERT_TRUE(CopiaItemParaLinha(g, u("0000000002"), false, u("00001")));
    g.fieldByName(u("UNIDADE_FISCAL")).setAsString(u("KG"));
    g.fieldByName(u("QUANTIDADE")).setAsFloat(1.5);
    ContextoOk ctx;
    ctx.impostos = true;
    EXPECT_TRUE(ConfirmaItem(g, ctx).aceito);
    // 79.50 × 1.5 = 119.25, and its 17% ICMS, 20.2725, is stored as 20.27.
    EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("119.25"));
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_ICMS")).asCurrency(), c("20.27"));  // 20.2725
}

TEST_F(ItemPedidoTest, MarcaDoConsignado)
{
    // The message appears only when the customer is a supplier other than the one tied to the
    // item's brand. An item whose brand has no EST_MARCAS row passes.
    EXPECT_EQ(ChecaMarcaConsignado(u("F002"), u("0000000002")),
              u("A Marca desse produto não está cadastrada para esse fornecedor !"));
    EXPECT_EQ(ChecaMarcaConsignado(u("F001"), u("0000000002")), QString());  // its own supplier
    EXPECT_EQ(ChecaMarcaConsignado(u("C001"), u("0000000002")), QString());  // not a supplier
    EXPECT_EQ(ChecaMarcaConsignado(u("F002"), u("0000000004")), QString());  // brand not registered
}

// --- size-by-colour grid ----------------------------------------------------------------------------

TEST_F(ItemPedidoTest, ReferenciaCoresTitulosEPrecos)
{
    const auto item = LocalizaReferencia(u("REF100"));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->codigo, u("1000010101"));
    EXPECT_FALSE(LocalizaReferencia(u("REFP")).has_value());
    EXPECT_FALSE(LocalizaReferencia(u("REFINAT")).has_value());
    // A missing price row and a price of 0 both give no value.
    EXPECT_EQ(*PrecoGrade(u("00001"), u("1000010101")), c("59.90"));
    EXPECT_FALSE(PrecoGrade(u("00009"), u("1000010101")).has_value());
    EXPECT_FALSE(PrecoGrade(u("00001"), u("2000010101")).has_value());   // a price of 0
    // There are always 12 titles; grade 1 fills only the first four, and the rest are empty.
    const QStringList t = TitulosGrade(u("1"));
    EXPECT_EQ(t.mid(0, 5), (QStringList{u("P"), u("M"), u("G"), u("GG"), u("")}));
    EXPECT_EQ(t.size(), 12);
    // Without a rule every colour of the item comes back, while rule R1 narrows them to colour 02.
    EXPECT_EQ(CoresGrade(u("1000010101"), std::nullopt).size(), 2);
    const auto daRegra = CoresGrade(u("1000010101"), u("R1"));
    ASSERT_EQ(daRegra.size(), 1);
    EXPECT_EQ(daRegra.first().codigo, u("02"));
}

TEST_F(ItemPedidoTest, GradeCarregaStatusELinhasExistentes)
{
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    linhaExistente(1, u("REF100"), u("01"), {3, 0, 1});
    // The line was written by SQL, so the refresh is what lets PreencheGrade see it in g.
    g.refresh();
    db::MemTable grade;
    CriaTabelaGrade(grade);
    const auto item = LocalizaReferencia(u("REF100"));
    QString obs;
    // obs receives the stored line's observation. Colour 01's row takes the stored sizes 3, 0, 1,
    // giving 4 × 59.90 = 239.60. Its statuses come from EST_ITEN_COR.
    PreencheGrade(grade, *item, c("59.90"), u("S"), CoresGrade(item->codigo, std::nullopt), g, &obs);
    ASSERT_EQ(grade.recordCount(), 2);
    grade.first();
    EXPECT_EQ(grade.fieldByName(u("CODIGO_DA_COR_TECIDO")).asString(), u("01"));
    EXPECT_EQ(grade.fieldByName(u("QTD1")).asInteger(), 3);
    EXPECT_TRUE(grade.fieldByName(u("QTD2")).isNull());   // 0 is not copied
    EXPECT_EQ(grade.fieldByName(u("QTD3")).asInteger(), 1);
    EXPECT_EQ(grade.fieldByName(u("QUANTIDADE")).asInteger(), 4);
    EXPECT_EQ(grade.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("239.60"));
    EXPECT_EQ(grade.fieldByName(u("STATUS1")).asString(), u("A"));
    EXPECT_EQ(grade.fieldByName(u("STATUS2")).asString(), u("E"));
    EXPECT_EQ(obs, u("OBS ANTIGA"));
    grade.next();
    EXPECT_EQ(grade.fieldByName(u("STATUS3")).asString(), u("I"));
    EXPECT_EQ(grade.fieldByName(u("STATUS4")).asString(), u(""));
    EXPECT_TRUE(grade.fieldByName(u("QTD1")).isNull());
    // The description keeps the line's 45 characters.
    EXPECT_EQ(grade.fieldByName(u("DESCRICAO_DO_ITEM")).asString(), u("CAMISETA MANGA LONGA ALGODAO PENTEADO FIO 30"));
}

TEST_F(ItemPedidoTest, OkDaGradeSubstituiNumeraEApagaCorZerada)
{
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    linhaExistente(1, u("REF100"), u("01"), {3});
    linhaExistente(2, u("OUTRA"), u("09"), {1});
    linhaExistente(5, u("REF100"), u("02"), {2});
    linhaExistente(7, u("OUTRA"), u("08"), {1});
    g.refresh();
    db::MemTable grade;
    CriaTabelaGrade(grade);
    const auto item = LocalizaReferencia(u("REF100"));
    PreencheGrade(grade, *item, c("59.90"), u("S"), CoresGrade(item->codigo, std::nullopt), g, nullptr);
    grade.first();
    grade.edit();
    grade.fieldByName(u("QTD1")).setAsInteger(2);
    grade.fieldByName(u("QTD3")).setAsInteger(5);
    grade.post();
    grade.next();
    grade.edit();
    grade.fieldByName(u("QTD1")).clear();   // colour 02 zeroed: its line goes
    grade.post();
    GravaGrade(grade, g, u("000001"), u("OBS"), true);

    auto rs = linhas();
    ASSERT_EQ(rs.size(), 3);
    EXPECT_EQ(rs[0].item, 2);
    EXPECT_EQ(rs[0].referencia, u("OUTRA"));
    EXPECT_EQ(rs[1].item, 7);
    EXPECT_EQ(rs[2].item, 8);   // after the highest number, the deleted 1 and 5 not reused
    EXPECT_EQ(rs[2].cor, u("01"));
    EXPECT_EQ(rs[2].quantidade, 7.0);
    EXPECT_EQ(rs[2].total, 419.30);
    EXPECT_EQ(rs[2].qtd1, 2);
    EXPECT_EQ(rs[2].descricao, u("CAMISETA MANGA LONGA ALGODAO PENTEADO FIO 30"));
    EXPECT_EQ(escalar(u("SELECT VALOR_DO_ICMS FROM VEN_PEDIDOG WHERE ITEM_DO_PEDIDO = 8")).toDouble(), 71.28);  // 71.281
    EXPECT_EQ(escalar(u("SELECT OBSERVACAO_ITEM FROM VEN_PEDIDOG WHERE ITEM_DO_PEDIDO = 8")).toString(), u("OBS"));
    EXPECT_TRUE(escalar(u("SELECT QTD2 FROM VEN_PEDIDOG WHERE ITEM_DO_PEDIDO = 8")).isNull());
}

TEST_F(ItemPedidoTest, FalhaAoGravarAGradeDeixaAsLinhasAntigas)
{
    // The CHECK refuses any QTD1 of 90 or more, so saving colour 02 with 99 fails inside the
    // database.
    exec(u("ALTER TABLE VEN_PEDIDOG ADD CONSTRAINT CK_TESTE_QTD CHECK (QTD1 IS NULL OR QTD1 < 90)"));
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    g.close();
    g.open();
    linhaExistente(1, u("REF100"), u("01"), {3});
    linhaExistente(2, u("REF100"), u("02"), {2});
    g.refresh();
    db::MemTable grade;
    CriaTabelaGrade(grade);
    const auto item = LocalizaReferencia(u("REF100"));
    PreencheGrade(grade, *item, c("59.90"), u("S"), CoresGrade(item->codigo, std::nullopt), g, nullptr);
    grade.first();
    grade.edit();
    grade.fieldByName(u("QTD1")).setAsInteger(4);
    grade.post();
    grade.next();
    grade.edit();
    grade.fieldByName(u("QTD1")).setAsInteger(99);   // refused by the database
    grade.post();
    // After the failure, both the database and the open table still hold the two old lines with 3
    // and 2 pieces, so a failed save leaves neither colour half written.
    EXPECT_ANY_THROW(GravaGrade(grade, g, u("000001"), QString(), true));
    auto rs = linhas();
    ASSERT_EQ(rs.size(), 2);
    EXPECT_EQ(rs[0].qtd1, 3);
    EXPECT_EQ(rs[1].qtd1, 2);
    EXPECT_EQ(g.recordCount(), 2);
}

} // namespace
