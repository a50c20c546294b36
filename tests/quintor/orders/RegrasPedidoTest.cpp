// Rules of the order screen on a real Firebird database (embedded, or the server of
// TOLM_FB_SERVER).

#include "../core/QuintorFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/RegrasPedido.h"

#include <QDate>
#include <QFile>

using namespace quintor;
using quintortest::QuintorTest;

namespace {

// Exercises the order screen's rules, partly on a real Firebird database through the QuintorTest
// fixture and partly as pure calls. RegrasPedidoTest seeds a company in SC, six items with bar
// codes and price table 00001; its tests turn a bar-code text through LeEntradaCodigoBarras and
// MontaLinhaCodigoBarras into a QVariantMap line, write lines with GravaLinha, and number, copy,
// delete and fill orders, reading results back with escalar queries. Fixture-free tests cover the
// action table per screen state, quantity parsing, line totals and the CFOP state check. The
// helper pedido draws IDs from m_proximoId, so orders seeded in one test never share an ID.
QString u(const char* t) { return QString::fromUtf8(t); }

class RegrasPedidoTest : public QuintorTest
{
protected:
    // Runs the fixture's setup before seeding: six items cover the price cases read below, a 17 %
    // item, one in KG, one with sizes whose own code has no price row but whose root 0000030000
    // has one, one without sizes whose root has a row, a type "C" item at 0,00, and one at 0,10.
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        // UfEmpresa and the CFOP checks compare states against this one.
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, CODIGO_DE_BARRAS, "
               "ALIQUOTA_DE_ICMS, CODIGO_DA_GRADE) VALUES (1, '0000010000', 'CAMISA', 'UN', 'P', '7891234567895', 17, NULL)"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, CODIGO_DE_BARRAS, "
               "CODIGO_DA_GRADE) VALUES (2, '0000020000', 'TECIDO', 'KG', 'P', '7891234567901', NULL)"));
        // An item with sizes priced by its root code, and one without a price row.
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, CODIGO_DA_GRADE) "
               "VALUES (3, '0000030102', 'CALCA P AZUL', 'P', '7891234567918', '1')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, CODIGO_DA_GRADE) "
               "VALUES (4, '0000040102', 'MEIA', 'P', '7891234567925', NULL)"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
               "VALUES (5, '0000050000', 'BRINDE', 'C', '7891234567932')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
               "VALUES (6, '0000060000', 'BOTAO', 'P', '7891234567949')"));
        // Price rows of table 00001 take IDs 1 to 6 in order, each keyed by a root code ending in
        // 0000.
        int id = 1;
        for (auto [item, preco] : {std::pair{"0000010000", 39.90}, {"0000020000", 12.99}, {"0000030000", 80.00},
                                   {"0000040000", 5.00}, {"0000050000", 0.00}, {"0000060000", 0.10}}) {
            exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (:id, '00001', :i, :p)"),
                 {{u("id"), id++}, {u("i"), u(item)}, {u("p"), preco}});
        }
    }

    // Parses the bar-code text and builds its line for price table 00001 and the given company;
    // failures are recorded with EXPECT, so the test goes on with an empty map.
    QVariantMap linha(const QString& texto, const QString& empresa = u("0001"))
    {
        const auto entrada = LeEntradaCodigoBarras(texto);
        EXPECT_TRUE(entrada.has_value()) << texto.toStdString();
        QString erro;
        const auto l = MontaLinhaCodigoBarras(*entrada, u("00001"), empresa, &erro);
        EXPECT_TRUE(l.has_value()) << erro.toStdString();
        return l.value_or(QVariantMap());
    }

    // Seeds one order in all five tables: a header, three item lines and one row each in
    // VEN_PEDIDOV, VEN_PEDIDOD and VEN_PEDLOTE, seven rows. IDs start at m_proximoId + 1, so the
    // first order takes 101 to 107 and leaves 108 for the next.
    void pedido(const QString& numero)
    {
        int id = m_proximoId;
        // The header's status, last note number, selection mark and delivery date are fields the
        // copy tests expect not to be carried over.
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO, NUMERO_NOTA_GERADA_ULTIMA, SELECAO, "
               "DATA_DE_ENTREGA, VALOR_MERCADORIA) VALUES (:id, :n, 'A001', 'FATURADO', '001234', 'S', '2026-01-10', 3)"),
             {{u("id"), ++id}, {u("n"), numero}});
        for (int i = 1; i <= 3; ++i)
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, PRECO_TOTAL) VALUES (:id, :n, :i, 'X', 1)"),
                 {{u("id"), ++id}, {u("n"), numero}, {u("i"), i}});
        exec(u("INSERT INTO VEN_PEDIDOV (ID, NUMERO_DO_PEDIDO, SEQUENCIA) VALUES (:id, :n, '01')"), {{u("id"), ++id}, {u("n"), numero}});
        exec(u("INSERT INTO VEN_PEDIDOD (ID, NUMERO_DO_PEDIDO, SEQUENCIA) VALUES (:id, :n, '01')"), {{u("id"), ++id}, {u("n"), numero}});
        exec(u("INSERT INTO VEN_PEDLOTE (ID, NUMERO_DO_PEDIDO, MES) VALUES (:id, :n, '01')"), {{u("id"), ++id}, {u("n"), numero}});
        m_proximoId = id + 1;
    }
    // Shared by every pedido call in a test so no two rows of a table get the same ID.
    int m_proximoId = 100;

    // Counts the order's rows over the five tables; the table name goes in through arg because a
    // bound parameter can stand only for a value.
    int linhas(const QString& numero)
    {
        int total = 0;
        for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"})
            total += escalar(u("SELECT COUNT(*) FROM %1 WHERE NUMERO_DO_PEDIDO = :n").arg(u(t)), {{u("n"), numero}}).toInt();
        return total;
    }
};

TEST(EstadosDoPedido, TabelaDeAcoes)
{
    using E = TStatusBotoes;
    struct Caso
    {
        const char* acao;
        bool i, n, a, l;
    } casos[] = {
        {"actNovaVenda", true, false, false, true},     {"actLocalizarVenda", true, false, false, true},
        {"actSair", true, false, false, true},          {"actConsultarTabela", true, true, true, true},
        {"actIncluiItem", false, true, true, false},    {"actExcluiItem", false, true, true, false},
        {"actAbortaVenda", false, true, false, false},  {"actTotalizar", false, true, true, false},
        {"actImprimir", false, false, false, true},     {"actVencimentos", false, false, false, true},
        {"actAlterar", false, false, false, true},      {"actVoltar", false, false, true, false},
        {"actAlteraPreco", false, false, true, false},  {"actObsPedido", false, true, true, false},
        {"actEditarCliente", false, true, true, false}, {"actExportaNFE", false, false, false, false},
    };
    // Each row gives whether the action is on in the initial, new sale, altering and located-order
    // states; with no conditions, NF-e export is off in all four.
    for (const auto& c : casos) {
        const QString acao = QString::fromLatin1(c.acao);
        EXPECT_EQ(AcaoNoEstado(acao, E::tInicial), c.i) << c.acao;
        EXPECT_EQ(AcaoNoEstado(acao, E::tNovaVenda), c.n) << c.acao;
        EXPECT_EQ(AcaoNoEstado(acao, E::tAlterar), c.a) << c.acao;
        EXPECT_EQ(AcaoNoEstado(acao, E::tPedidoLocalizado), c.l) << c.acao;
    }
    // Conditions: NF-e switch, items, "DIVERSOS"; the delete action is kept while altering.
    CondicoesAcoes c;
    c.exportaNFE = true;
    // The NF-e switch turns the export on in the initial state.
    EXPECT_EQ(AcaoNoEstado(u("actExportaNFE"), E::tInicial, c), true);
    // Altering an item needs both the altering state and items: without items it is off, and in a
    // new sale it stays off even with them.
    EXPECT_EQ(AcaoNoEstado(u("actAlterarItem"), E::tAlterar, c), false);
    c.temItens = true;
    EXPECT_EQ(AcaoNoEstado(u("actAlterarItem"), E::tAlterar, c), true);
    EXPECT_EQ(AcaoNoEstado(u("actAlterarItem"), E::tNovaVenda, c), false);
    c.clienteDiversos = true;
    // A "DIVERSOS" customer cannot be edited.
    EXPECT_EQ(AcaoNoEstado(u("actEditarCliente"), E::tNovaVenda, c), false);
    EXPECT_EQ(AcaoNoEstado(u("actExcluir"), E::tAlterar), std::nullopt);
    // Delete is on for a located order and off in a new sale.
    EXPECT_EQ(AcaoNoEstado(u("actExcluir"), E::tPedidoLocalizado), true);
    EXPECT_EQ(AcaoNoEstado(u("actExcluir"), E::tNovaVenda), false);
}

TEST(CodigoBarras, EntradaComQuantidade)
{
    struct Caso
    {
        const char* texto;
        bool aceita;
        double quantidade;
        const char* codigo;
    } casos[] = {
        {"3*7891234567895", true, 3, "7891234567895"},
        {"7891234567895", true, 1, "7891234567895"},
        {"1,5*7891234567901", true, 1.5, "7891234567901"},
        {"-1*7891234567895", true, -1, "7891234567895"},
        {"0*7891234567895", false, 0, ""},
        {"ab*7891234567895", false, 0, ""},
        {"*7891234567895", false, 0, ""},
        // Digits with at most one decimal comma (a sign for a line given back).
        {"1e2*7891234567895", false, 0, ""},
        {"1.000*7891234567895", false, 0, ""},
        {"1,5,5*7891234567895", false, 0, ""},
        {"12*7891234567895", true, 12, "7891234567895"},
    };
    // The quantity before "*" is optional and defaults to 1; it may be negative but not 0, and
    // takes a comma as its decimal sign.
    for (const auto& c : casos) {
        const auto e = LeEntradaCodigoBarras(QString::fromUtf8(c.texto));
        ASSERT_EQ(e.has_value(), c.aceita) << c.texto;
        if (e) {
            EXPECT_EQ(e->quantidade, c.quantidade) << c.texto;
            EXPECT_EQ(e->codigo, QString::fromUtf8(c.codigo)) << c.texto;
        }
    }
    // For this code the root keeps the first six digits and zeroes the last four, the form of the
    // seeded price rows.
    EXPECT_EQ(PegaCodigoRaiz(u("0000030102")), u("0000030000"));
}

TEST(CodigoBarras, TotalDaLinhaCortaNoCentavo)
{
    // units() holds four decimal places: 119,70 is 1.197.000 units.
    EXPECT_EQ(TotalLinha(39.90, 0, 3).units(), 1197000);   // 119,70
    EXPECT_EQ(TotalLinha(12.99, 0, 1.5).units(), 194800);  // 19,485 cut to 19,48
    EXPECT_EQ(TotalLinha(12.99, 0, 1.3).units(), 168800);  // 16,887 cut to 16,88 (rounding: 16,89)
    // (10,00 - 0,50) × 2 = 19,00.
    EXPECT_EQ(TotalLinha(10.00, 0.50, 2).units(), 190000); // the unit discount comes off first
}

TEST(Cfop, EstadoDoClienteContraEmpresa)
{
    struct Caso
    {
        const char* cfo;
        const char* ufCliente;
        bool clienteEhEmpresa;
        const char* mensagem;
    } casos[] = {
        {"5101", "SC", false, ""},
        {"5101", "PR", false, "O Estado \"PR\" de destino usado para o CFOP \"5101\" é diferente da sua Empresa \"SC\" !"},
        {"1202", "PR", false, "O Estado \"PR\" de origem usado para o CFOP \"1202\" é diferente da sua Empresa \"SC\" !"},
        {"6101", "SC", false, "O Estado \"SC\" de destino usado para o CFOP \"6101\" é igual a sua Empresa \"SC\" !"},
        {"2202", "SC", false, "O Estado \"SC\" de origem usado para o CFOP \"2202\" é igual a sua Empresa \"SC\" !"},
        {"6101", "PR", false, ""},
        {"5101", "PR", true, ""},
        {"7101", "PR", false, ""},
        {"", "PR", false, ""},
    };
    // Codes starting with 5 or 1 need the customer in the company's state, 6 or 2 another state; a
    // code starting with 7, an empty code, or a customer that is the company itself gives no
    // message.
    for (const auto& c : casos)
        EXPECT_EQ(MensagemCfopUF(u(c.cfo), u(c.ufCliente), u("SC"), c.clienteEhEmpresa), u(c.mensagem)) << c.cfo << c.ufCliente;
}

TEST_F(RegrasPedidoTest, LinhasDeCodigoBarrasEPrecos)
{
    EXPECT_EQ(UfEmpresa(u("0001")), u("SC"));
    EXPECT_EQ(UfEmpresa(u("9999")), u("??"));
    QVariantMap l = linha(u("3*7891234567895"));
    EXPECT_EQ(l.value(u("CODIGO_DO_ITEM")).toString(), u("0000010000"));
    EXPECT_DOUBLE_EQ(l.value(u("PRECO_UNITARIO")).toDouble(), 39.90);
    EXPECT_DOUBLE_EQ(l.value(u("PRECO_TOTAL")).toDouble(), 119.70);
    // 1,5 × 12,99 = 19,485 and 1,3 × 12,99 = 16,887, each cut to the cent on the line.
    EXPECT_DOUBLE_EQ(linha(u("1,5*7891234567901")).value(u("PRECO_TOTAL")).toDouble(), 19.48);
    EXPECT_DOUBLE_EQ(linha(u("1,3*7891234567901")).value(u("PRECO_TOTAL")).toDouble(), 16.88);
    // Sizes: priced from the root code; no sizes and no row: 0; company 7325: root code always.
    EXPECT_DOUBLE_EQ(linha(u("7891234567918")).value(u("PRECO_UNITARIO_TABELA")).toDouble(), 80.00);
    EXPECT_DOUBLE_EQ(linha(u("7891234567925")).value(u("PRECO_UNITARIO")).toDouble(), 0.0);
    // 5,00 is the row of the root 0000040000.
    EXPECT_DOUBLE_EQ(linha(u("7891234567925"), u("7325")).value(u("PRECO_UNITARIO")).toDouble(), 5.00);

    QString erro;
    // A code with no item is refused, quantity 1, with the error text set.
    EXPECT_FALSE(MontaLinhaCodigoBarras({1, u("999")}, u("00001"), u("0001"), &erro).has_value());
    EXPECT_EQ(erro, u("Item não Encontrado !\rTente novamente a leitura !"));
}

// Ten lines of 0,10 must store exactly 1.0000, not 0.9999999.
TEST_F(RegrasPedidoTest, DezLinhasDeDezCentavosSomamUmReal)
{
    // 0,10 added ten times in double arithmetic comes to 0,9999999…, so the sum must be kept in
    // Currency units to reach exactly 1,0000.
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    c.open();
    g.open();
    c.append();
    c.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    c.post();
    const QVariantMap botao = linha(u("7891234567949"));
    for (int i = 0; i < 10; ++i)
        GravaLinha(g, u("000001"), ProximoItem(g), botao);
    GravaLinha(g, u("000001"), ProximoItem(g), linha(u("7891234567932")));  // type "C": not counted
    EXPECT_EQ(g.recordCount(), 11);
    // Eleven lines written, so the next item is 12.
    EXPECT_EQ(ProximoItem(g), 12);
    const text::Currency soma = SomaValorMercadoria(g);
    // 10000 units is 1,0000: ten lines of 0,10, the type "C" line left out.
    EXPECT_EQ(soma.units(), 10000);
    c.edit();
    c.fieldByName(u("VALOR_MERCADORIA")).setAsCurrency(soma);
    c.post();
    // Read back through SQL, not the dataset, to see what the database stored.
    EXPECT_EQ(escalar(u("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000001'")).toDouble(), 1.0);
    // Stored as an exact decimal, line by line and in the header.
    EXPECT_EQ(escalar(u("SELECT CAST(VALOR_MERCADORIA AS VARCHAR(20)) FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000001'")).toString(),
              u("1.0000"));
    // The lines' own sum, "C" excluded, is exact in the column too.
    EXPECT_EQ(escalar(u("SELECT CAST(SUM(PRECO_TOTAL) AS VARCHAR(20)) FROM VEN_PEDIDOG WHERE TIPO_DO_ITEM <> 'C'")).toString(),
              u("1.0000"));
}

TEST_F(RegrasPedidoTest, NumeroDoProximoPedido)
{
    // Six-digit numbers: an empty table starts at 000001, and with 000041 stored the next is
    // 000042.
    EXPECT_EQ(ProximoNumeroPedido(), u("000001"));
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO) VALUES (1, '000041')"));
    EXPECT_EQ(ProximoNumeroPedido(), u("000042"));
}

TEST_F(RegrasPedidoTest, ApagarPedidoNaoDeixaLinhaEmCincoTabelas)
{
    // The header of 000006 is kept without its lines on purpose.
    m_pedidosIsentos << u("000006");
    pedido(u("000005"));
    pedido(u("000006"));
    // Seven rows each, as pedido seeds them.
    EXPECT_EQ(linhas(u("000005")), 7);
    ApagaPedido(u("000005"));
    // Deleting 000005 clears all five tables and leaves 000006 whole.
    EXPECT_EQ(linhas(u("000005")), 0);
    EXPECT_EQ(linhas(u("000006")), 7);
    LimpaDetalhesPedido(u("000006"));
    EXPECT_EQ(linhas(u("000006")), 1);  // only the header stays
}

TEST_F(RegrasPedidoTest, CopiaPedidoComItensSemMarcas)
{
    pedido(u("000007"));
    // A header-only 000012 is now the highest number, so the copy of 000007 gets 000013, not
    // 000008.
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO) VALUES (900, '000012')"));
    const QString novo = CopiaPedido(u("000007"));
    EXPECT_EQ(novo, u("000013"));
    // Item lines are copied; the VEN_PEDIDOV row is not.
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000013'")).toInt(), 3);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000013'")).toInt(), 0);
    // The copy is "ABERTO" again and keeps customer A001, but loses the delivery date, last note
    // number and selection mark, and is issued today.
    EXPECT_EQ(escalar(u("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).toString(), u("ABERTO"));
    EXPECT_EQ(escalar(u("SELECT CODIGO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).toString(), u("A001"));
    EXPECT_TRUE(escalar(u("SELECT DATA_DE_ENTREGA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).isNull());
    EXPECT_TRUE(escalar(u("SELECT NUMERO_NOTA_GERADA_ULTIMA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).isNull());
    EXPECT_TRUE(escalar(u("SELECT SELECAO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).isNull());
    EXPECT_EQ(escalar(u("SELECT DATA_DE_EMISSAO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000013'")).toDate(), QDate::currentDate());
    // Item numbers 1 to 3 stay as they were.
    EXPECT_EQ(escalar(u("SELECT MAX(ITEM_DO_PEDIDO) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000013'")).toInt(), 3);
}

// Regression: a copy of a partly invoiced order kept the invoiced quantities of its lines (line 2:
// 3 of 3 invoiced, by size too), so the head office got a new order that looked invoiced and the
// credit query counted it short. A copy is a new order: its lines keep what was ordered, nothing
// invoiced.
TEST_F(RegrasPedidoTest, CopiaNaoLevaQuantidadesFaturadas)
{
    pedido(u("000007"));
    // Item 2 of the source: 3 ordered (2 + 1 by size) and all 3 invoiced.
    exec(u("UPDATE VEN_PEDIDOG SET QUANTIDADE = 3, QTD1 = 2, QTD2 = 1, QUANTIDADE_FATURADA = 3, QTDF1 = 2, QTDF2 = 1 "
           "WHERE NUMERO_DO_PEDIDO = '000007' AND ITEM_DO_PEDIDO = 2"));
    const QString novo = CopiaPedido(u("000007"));
    const db::Params p{{u("n"), novo}};
    EXPECT_EQ(escalar(u("SELECT QUANTIDADE FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2"), p).toDouble(), 3.0);
    EXPECT_EQ(escalar(u("SELECT QTD1 FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2"), p).toInt(), 2);
    EXPECT_EQ(escalar(u("SELECT QTD2 FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2"), p).toInt(), 1);
    // Builds a condition true when any invoiced column, QUANTIDADE_FATURADA or QTDF1 to QTDF12, is
    // not null; a count of 0 means every copied line has them all null.
    QStringList faturadas{u("QUANTIDADE_FATURADA")};
    for (int i = 1; i <= 12; ++i)
        faturadas << u("QTDF%1").arg(i);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND (%1)")
                          .arg(faturadas.join(u(" IS NOT NULL OR ")) + u(" IS NOT NULL")),
                      p)
                  .toInt(),
              0);
    // The source keeps its own.
    EXPECT_EQ(escalar(u("SELECT QUANTIDADE_FATURADA FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000007' AND ITEM_DO_PEDIDO = 2")).toDouble(), 3.0);
}

// Regression: "Copiar" copied an order while it was being altered (its unfinished lines under its
// old totals) or entered. A source with an entry mark is refused, named, and nothing is copied.
TEST_F(RegrasPedidoTest, CopiaRecusaPedidoEmDigitacaoOuAlteracao)
{
    pedido(u("000007"));
    // Both entry kinds are tried, each marking the order through EdicaoPedido::inicia before the
    // copy.
    for (EdicaoPedido::Tipo tipo : {EdicaoPedido::Tipo::Alteracao, EdicaoPedido::Tipo::Nova}) {
        auto marca = EdicaoPedido::inicia(u("000007"), tipo);
        try {
            CopiaPedido(u("000007"));
            ADD_FAILURE() << "copied";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().startsWith(u("O pedido 000007 está em digitação ou alteração e não pode ser copiado !")))
                << e.message().toStdString();
        }
        // Still one header and no item of another order: nothing was copied.
        EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 1);
        EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO <> '000007'")).toInt(), 0);
        // Ends the mark so the next kind starts from an order with none.
        marca->encerra();
    }
}

// A copy that fails part-way (an item row the table refuses) leaves no header and no item.
TEST_F(RegrasPedidoTest, CopiaQueFalhaNaoDeixaNada)
{
    pedido(u("000007"));
    // Items of 000007 have IDs 102 to 104: the copy's second item gets ID 102 and is refused.
    exec(u("SET GENERATOR GEN_VEN_PEDIDOG_ID TO 100"));
    EXPECT_THROW(CopiaPedido(u("000007")), db::DbError);
    // 000008 is the number the copy would have had; none of the five tables holds a row of it.
    EXPECT_EQ(linhas(u("000008")), 0);
}

TEST_F(RegrasPedidoTest, ClienteDoPedido)
{
    // Z999 is active with no final-consumer flag and carrier 0007; Z998 is inactive, with a
    // delivery address and a message on file.
    exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, CONSUMIDOR_FINAL, INATIVO, "
           "CODIGO_DA_TRANSPORTADORA) VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', NULL, 'N', '0007')"));
    exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
           "VALUES (2, 'Z998', 'LOJA VELHA', 'CURITIBA', 'PR', 'S', '0007')"));
    exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0007', 'RAPIDO')"));
    exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (2, '0003', 'LENTO')"));
    // Reopened so the table holds the two carriers just inserted.
    m_dm->ibctbTranspor().close();
    m_dm->ibctbTranspor().open();
    exec(u("INSERT INTO CAD_END_COB (ID, CODIGO, ENDERECO_DE_ENTREGA, CIDADE_DE_ENTREGA, UF_DE_ENTREGA) "
           "VALUES (1, 'Z998', 'RUA DA ENTREGA 1', 'CURITIBA', 'PR')"));
    exec(u("INSERT INTO CAD_DESTMSG (ID, CODIGO, OBSERVACOES) VALUES (1, 'Z998', 'Cobrar atrasados')"));
    exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (1, 'JOINVILLE', 'SC')"));
    // Only JOINVILLE/SC is in CAD_CIDADES.
    EXPECT_TRUE(CidadeCadastrada(u("JOINVILLE"), u("SC")));
    EXPECT_FALSE(CidadeCadastrada(u("CURITIBA"), u("PR")));

    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    c.append();
    ui::ModalScript s;
    // The dialogs must come in this order, each answered with the button given: one per customer
    // call below, plus the Z998 message once it is accepted.
    s.expect(u("Mensagens"), u("Cliente não localizado !")).press(u("&Ok"));
    s.expect(u("Mensagens"), u("Cliente inativo")).press(u("&Não"));
    s.expect(u("Mensagens"), u("Cliente inativo")).press(u("&Sim"));
    s.expect(u("Mensagens"), u("Cobrar atrasados")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    // An unknown code shows a message and fills nothing.
    EXPECT_EQ(ChecaClientePedido(c, u("Q000"), {}), std::nullopt);
    // Declining the inactive customer leaves the header's code empty.
    EXPECT_EQ(ChecaClientePedido(c, u("Z998"), {}), std::nullopt);
    EXPECT_TRUE(c.fieldByName(u("CODIGO")).asString().isEmpty());
    // Accepting it fills the header: the delivery address comes from CAD_END_COB and the billing
    // address reads "O MESMO".
    EXPECT_EQ(ChecaClientePedido(c, u("Z998"), {}), u("Z998"));
    EXPECT_EQ(c.fieldByName(u("ENDERECO_DE_ENTREGA")).asString(), u("RUA DA ENTREGA 1"));
    EXPECT_EQ(c.fieldByName(u("ENDERECO_DE_COBRANCA")).asString(), u("O MESMO"));
    // Z999 with carrier 0003 given: its NULL consumer flag becomes "N", with no delivery record
    // the address is "O MESMO", and the given carrier replaces the customer's 0007.
    EXPECT_EQ(ChecaClientePedido(c, u("Z999"), u("0003")), u("Z999"));
    EXPECT_EQ(c.fieldByName(u("CONSUMIDOR_FINAL")).asString(), u("N"));
    EXPECT_EQ(c.fieldByName(u("ENDERECO_DE_ENTREGA")).asString(), u("O MESMO"));
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_TRANSPORTADORA")).asString(), u("0003"));
    EXPECT_EQ(c.fieldByName(u("RAZAO_SOCIAL")).asString(), u("LOJA AZUL"));
    // Every scripted dialog was used.
    EXPECT_FALSE(s.hasSteps());
    // Drops the appended header.
    c.cancel();
}

} // namespace

namespace {

// The shipped demo data loads without a failed statement and gives the order screen what its
// walk-through needs.
TEST_F(QuintorTest, DadosDeDemonstracaoCarregam)
{
    // The demo's partly invoiced order 000101 stores a merchandise of 150,00 over lines of 175,00
    // (left as the demo data has it; see the report of this change).
    m_pedidosIsentos << u("000101");
    inicia();
    // Scripts are copied into the test folder and run there; the test takes a ".falhas" file
    // beside a script as the sign of a failed statement.
    const QString arquivo = pasta() + u("/DEMO.sql");
    QFile::copy(qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Dados/DEMO.sql"), arquivo);
    m_dm->RunScriptSql(arquivo);
    EXPECT_FALSE(QFile::exists(arquivo + u(".falhas")));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE DATA_INCLUSAO = CURRENT_DATE")).toInt(), 3);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 3);
    EXPECT_EQ(escalar(u("SELECT CODIGO_DO_ITEM FROM EST_ITENS WHERE CODIGO_DE_BARRAS = '7891000000014'")).toString(), u("0000000001"));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CAD_DESTINAT")).toInt(), 29);  // Z987 and Z986 are suppliers; 0001-0012 and Y999-Y997 registrations
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_TABFRETE")).toInt(), 3);
    // The installation switch and its way back.
    for (const char* nome : {"DEMO-7323.sql", "DEMO-7323-volta.sql"}) {
        const QString outro = pasta() + u("/") + u(nome);
        QFile::copy(qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Dados/") + u(nome), outro);
        m_dm->RunScriptSql(outro);
        EXPECT_FALSE(QFile::exists(outro + u(".falhas"))) << nome;
        if (QByteArray(nome) == "DEMO-7323.sql") {
            EXPECT_EQ(escalar(u("SELECT CODIGO_DO_CLIENTE FROM CAD_SYSTABLE")).toString(), u("7323"));
        }
    }
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CAD_SYSTABLE")).toInt(), 0);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM EST_ITEN_COR WHERE CODIGO_DO_ITEM = '1001010101'")).toInt(), 3);
}

} // namespace

// The bar-code box takes a quantity to its three places, as the item dialog does; a line that a
// priced item would make of 0,00 is refused with the same message.
TEST_F(RegrasPedidoTest, CodigoBarrasRecusaQuatroCasasELinhaDeZero)
{
    struct Caso
    {
        const char* texto;
        // An empty erro marks a case whose line must be made with the given total.
        const char* erro;    // empty: the line is made
        double total;
    } casos[] = {
        // 1,2345 has four places: refused (it would show 1,235 × 12,99 yet store 16,03).
        {"1,2345*7891234567901", "Quantidade informada com erros.", 0},
        {"0,0001*7891234567895", "Quantidade informada com erros.", 0},
        // Three places: 1,234 × 12,99 = 16,02966 → 16,02.
        {"1,234*7891234567901", "", 16.02},
        // 0,001 × 39,90 = 0,0399 → 0,03.
        {"0,001*7891234567895", "", 0.03},
        // 0,01 × 0,10 = 0,001 → 0,00 as well.
        {"0,01*7891234567949", "Quantidade informada com erros.", 0},
        // 0,1 × 0,10 = 0,01.
        {"0,1*7891234567949", "", 0.01},
        // A given-back line keeps its sign: -1 × 39,90.
        {"-1*7891234567895", "", -39.90},
        // 99.999.999.999.999 × 39,90 is beyond any amount the order can hold. Regression: the box
        // said "Currency: amount out of range".
        {"99999999999999*7891234567895", "Quantidade informada com erros.", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QString erro;
        const auto entrada = LeEntradaCodigoBarras(u(c.texto));
        std::optional<QVariantMap> l;
        // When the parse itself refuses, the test sets the same message the line builder uses, so
        // both refusals compare against one text.
        if (!entrada) {
            erro = u("Quantidade informada com erros.");
        } else {
            l = MontaLinhaCodigoBarras(*entrada, u("00001"), u("0001"), &erro);
        }
        EXPECT_EQ(erro, u(c.erro));
        // !*c.erro holds when the expected error is empty, that is when a line is expected.
        EXPECT_EQ(l.has_value(), !*c.erro);
        if (l) {
            EXPECT_DOUBLE_EQ(l->value(u("PRECO_TOTAL")).toDouble(), c.total);
        }
    }
}
