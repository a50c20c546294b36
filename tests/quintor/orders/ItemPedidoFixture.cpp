/*
 * Builds the database state the order-line tests run against. After the base fixture's setup it
 * inserts these rows: items in every shape the lookups must tell apart, their colours with
 * per-size statuses, one size grade, price rows, a brand tied to a supplier, suppliers and a
 * customer, a rule with one colour, and the open order 000001. It then loads the parameters,
 * forces IMPOSTOS on, puts the header on order 000001 and opens the line table. novaLinha hands
 * out an unposted line, linhaExistente writes a stored line straight to the database, and linhas
 * reads the stored lines back. TearDown restores the error hook and discards any pending edit
 * before closing the two order tables.
 */
#include "ItemPedidoFixture.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/ui/ErrorReporter.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/TDados.h"
#include "platform/db/FbConnection.h"
#include "quintor/core/U_CPR001.h"

namespace quintortest {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }
}

void ItemPedidoFixture::SetUp()
{
    QuintorTest::SetUp();
    // The order of these tests stays under entry: its lines stored, its totals not yet.
    m_pedidosIsentos << QStringLiteral("000001");
    // As the program's start routes them: what an editor refuses is said in the message box.
    m_mostraErro = ui::defineMostraErro([](const QString& texto) { kit::TMensagens::MSG_Erro(texto); });
    inicia();
    dadosBasicos();
    // Item 0000000002 has one colour and brand 001, which belongs to supplier F001. Item
    // 1000010101 uses grade 1 and has two colours; the row for colour 02 (sequence 2) is inserted
    // before colour 01, so the grid's colour order cannot come from insertion order. 0000000004's
    // brand 009 has no EST_MARCAS row, 2000010101's price is 0, and rule R1 carries only colour
    // 02.
    const char* itens[] = {
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, REFERENCIA, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, TRIBUTACAO_DE_ICMS, "
        "ALIQUOTA_DE_ICMS, TRIBUTACAO_DE_IPI, ALIQUOTA_DE_IPI, CODIGO_DA_MARCA, CODIGO_DO_GRUPO, DESCRICAO_DO_GRUPO, INATIVO) "
        "VALUES (1, '0000000002', 'CM01', 'CALCA MOLETOM', 'UN', 'P', 'D', 17, 'D', 5, '001', 'G01', 'CALCAS', 'N')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, INATIVO) "
        "VALUES (2, '0000000003', 'INATIVO', 'UN', 'P', 'S')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, CODIGO_DA_MARCA) "
        "VALUES (3, '0000000004', 'SEM MARCA CADASTRADA', 'UN', 'T', '009')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, INATIVO) "
        "VALUES (4, '0000000005', 'INATIVO VAZIO', 'KG', 'C', '')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, REFERENCIA, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, CODIGO_DA_GRADE, "
        "TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS, TRIBUTACAO_DE_IPI, ALIQUOTA_DE_IPI, CODIGO_DO_GRUPO, DESCRICAO_DO_GRUPO) "
        "VALUES (5, '1000010101', 'REF100', 'CAMISETA MANGA LONGA ALGODAO PENTEADO FIO 30', 'UN', 'D', '1', 'D', 17, 'I', 0, "
        "'G02', 'CAMISETAS')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, REFERENCIA, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, CODIGO_DA_GRADE) "
        "VALUES (6, '2000010101', 'REF200', 'BERMUDA', 'UN', 'D', '2')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, REFERENCIA, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM) "
        "VALUES (7, '3000010101', 'REFP', 'CAMISETA P', 'UN', 'P')",
        "INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, REFERENCIA, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, INATIVO) "
        "VALUES (8, '4000010101', 'REFINAT', 'CAMISETA INATIVA', 'UN', 'D', 'S')",
        "INSERT INTO EST_ITEN_COM (ID, CODIGO_DO_ITEM, EDITA_DESCRICAO_DO_ITEM) VALUES (1, '0000000002', 'N')",
        "INSERT INTO EST_ITEN_COM (ID, CODIGO_DO_ITEM, EDITA_DESCRICAO_DO_ITEM) VALUES (2, '1000010101', 'S')",
        "INSERT INTO EST_CORES (ID, CODIGO_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO) VALUES (1, '01', 'AZUL')",
        "INSERT INTO EST_CORES (ID, CODIGO_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO) VALUES (2, '02', 'PRETO')",
        "INSERT INTO EST_ITEN_COR (ID, CODIGO_DO_ITEM, CODIGO_DA_COR_TECIDO, SEQUENCIA_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO, "
        "STATUS_GRADE1) VALUES (1, '0000000002', '01', 1, 'AZUL', 'A')",
        "INSERT INTO EST_ITEN_COR (ID, CODIGO_DO_ITEM, CODIGO_DA_COR_TECIDO, SEQUENCIA_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO, "
        "STATUS_GRADE1, STATUS_GRADE2, STATUS_GRADE3, STATUS_GRADE4) VALUES (3, '1000010101', '02', 2, 'PRETO', 'A', 'A', 'I', '')",
        "INSERT INTO EST_ITEN_COR (ID, CODIGO_DO_ITEM, CODIGO_DA_COR_TECIDO, SEQUENCIA_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO, "
        "STATUS_GRADE1, STATUS_GRADE2, STATUS_GRADE3, STATUS_GRADE4) VALUES (2, '1000010101', '01', 1, 'AZUL', 'A', 'E', 'A', 'A')",
        "INSERT INTO EST_TPGRADE (ID, CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2, TITULO_GRADE3, TITULO_GRADE4) "
        "VALUES (1, '1', 'P', 'M', 'G', 'GG')",
        "INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES (1, '00001', '0000000002', 79.50, 'P')",
        "INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES (2, '00001', '1000010101', 59.90, 'D')",
        "INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES (3, '00001', '2000010101', 0, 'D')",
        "INSERT INTO EST_MARCAS (ID, CODIGO_DA_MARCA, CODIGO_FORNECEDOR_MARCA) VALUES (1, '001', 'F001')",
        "INSERT INTO CAD_DESTINAT (ID, CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES (1, 'F001', 'F', 'FORNECEDOR UM', '0001')",
        "INSERT INTO CAD_DESTINAT (ID, CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES (2, 'F002', 'F', 'FORNECEDOR DOIS', '0001')",
        "INSERT INTO CAD_DESTINAT (ID, CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES (3, 'C001', 'C', 'CLIENTE', '0001')",
        "INSERT INTO VEN_VEN_REGD (ID, CODIGO_DA_REGRA, CODIGO_DA_COR_TECIDO) VALUES (1, 'R1', '02')",
        "INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_TABELA, CODIGO_DA_REGRA, SITUACAO_DO_PEDIDO) "
        "VALUES (1, '000001', 'C001', '00001', 'R1', 'ABERTO')",
    };
    // Each statement runs separately and in array order, with fixed IDs.
    for (const char* sql : itens) {
        exec(u(sql));
    }
    quintor::Sys().Cod_Empresa = u("0001");
    quintor::Sys().Cod_Representante = u("0001");
    quintor::Sys().Nivel_Usuario = u("N");
    // Parameters are loaded after the company, representative and user level are set, and IMPOSTOS
    // is written afterwards so the load cannot replace it.
    m_dm->CarregaParametros();
    quintor::Parametros().IMPOSTOS = u("S");
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    // A failed assertion here stops the test before any line code runs against a header that is
    // not on 000001.
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000001")));
    m_dm->ibctbItens().close();
    // The line table is opened only once the header already stands on order 000001.
    m_dm->ibctbVEN_PedidoG().open();
}

void ItemPedidoFixture::TearDown()
{
    ui::defineMostraErro(m_mostraErro);
    // Each of the two order tables is cancelled when a test left it in edit or insert state, so an
    // unposted line is discarded and not written on close.
    if (m_dm) {
        for (const char* t : {"ibctbVEN_PedidoG", "ibctbVEN_PedidoC"}) {
            db::Table& tabela = m_dm->tabela(u(t));
            if (tabela.isEditing()) {
                tabela.cancel();
            }
            tabela.close();
        }
    }
    QuintorTest::TearDown();
}

// Cancels a line left pending by an earlier case, which lets a loop call this once per case. Item
// 99 lies clear of the numbers linhaExistente is given in the tests. The returned row is never
// posted here.
db::Table& ItemPedidoFixture::novaLinha()
{
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    if (g.isEditing()) {
        g.cancel();
    }
    g.append();
    g.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    g.fieldByName(u("ITEM_DO_PEDIDO")).setAsInteger(99);
    return g;
}

// Adds one QTDn column and parameter per given quantity, and their sum goes to QUANTIDADE. For
// example, {3, 0, 1} writes QTD1=3, QTD2=0, QTD3=1 and QUANTIDADE 4. Every stored line has item
// code 1000010101 and observation 'OBS ANTIGA', whatever reference is passed.
void ItemPedidoFixture::linhaExistente(int item, const QString& referencia, const QString& cor, const QList<int>& qtds)
{
    QString colunas;
    QString valores;
    // Pre-increment makes the first ID 501, and each later call takes the next one.
    db::Params p{{u("id"), ++m_id}, {u("item"), item}, {u("ref"), referencia}, {u("cor"), cor}};
    double soma = 0;
    for (int n = 0; n < qtds.size(); ++n) {
        colunas += QStringLiteral(", QTD%1").arg(n + 1);
        valores += QStringLiteral(", :q%1").arg(n + 1);
        p.insert(QStringLiteral("q%1").arg(n + 1), qtds.at(n));
        soma += qtds.at(n);
    }
    p.insert(u("qtd"), soma);
    // The line goes into the database by SQL and bypasses the open line table, so callers refresh
    // that table before reading it.
    exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, REFERENCIA, CODIGO_DA_COR_TECIDO, "
           "QUANTIDADE, OBSERVACAO_ITEM")
             + colunas + u(") VALUES (:id, '000001', :item, '1000010101', :ref, :cor, :qtd, 'OBS ANTIGA'") + valores + u(")"),
         p);
}

// Reads through the connection, not the open dataset, so it shows what the database actually
// holds. A null QTD1 comes back as 0.
std::vector<ItemPedidoFixture::Linha> ItemPedidoFixture::linhas()
{
    std::vector<Linha> r;
    auto rs = quintor::TDados::conexao().select(
        u("SELECT ITEM_DO_PEDIDO, REFERENCIA, CODIGO_DA_COR_TECIDO, DESCRICAO_DO_ITEM, QUANTIDADE, PRECO_TOTAL, QTD1 "
          "FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000001' ORDER BY ITEM_DO_PEDIDO"));
    while (rs->next()) {
        r.push_back({rs->value(0).toInt(), rs->value(1).toString(), rs->value(2).toString(), rs->value(3).toString(),
                     rs->value(4).toDouble(), rs->value(5).toDouble(), rs->value(6).toInt()});
    }
    return r;
}

} // namespace quintortest
