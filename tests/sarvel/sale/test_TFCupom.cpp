/*
 * Drives the sale screen TFCupom and the dialogs it opens, through key presses and direct calls
 * against a seeded database, and checks the action gates for each state, the sale and order
 * tables, and the item's stock balance. The fixture loads company 0001's parameters and then
 * overrides a few of them. It clears the screen's call points, seeds item 9000000006 at 7.00 on
 * table 00001 with a March 2021 balance of 50, and shows a fresh screen. TearDown deletes the
 * screen and resets the call points and the global Param and Sys, so no test leaves settings
 * behind for the next one. Dialogs that a key will open are answered by m_script steps, queued
 * before that key in the order the dialogs appear; mostradas() feeds the texts already shown into
 * failure output.
 */
#include "sarvel/sale/TFCupom.h"
#include "sarvel/sale/TfrmAlteraPreco.h"
#include "sarvel/sale/TfrmPedidosAbertos.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UDmReport.h"

#include "platform/db/DbError.h"

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Snapshot.h"

#include <QAction>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using namespace sarvel;

namespace {

// The sale screen on the demo firm, company 0001, its default seller and client, without the
// dialogs of other units (their call points empty). TEST_F runs on the SQLite tree, TEST_P on
// both engines.
class TFCupomTest : public SarvelMotorTest
{
protected:
    // Each test starts from the same seeded state. The screen is created last, so it opens on the
    // rows inserted here.
    void SetUp() override
    {
        // The base SetUp comes first: it provides m_dm and its session, which every statement
        // below uses.
        SarvelMotorTest::SetUp();
        // The three Param fields below are set after the company load, so the tests run with the
        // values written here. Codigo_Cliente 0004 is the client that F1 puts on a new sale, as
        // VendaPeloTecladoCancelaLinhaEAborta checks.
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        Param.Pega_Preco_Tabela_Cpagto = u"N"_s;
        Param.Agrupa_Itens = u"N"_s;
        Param.Codigo_Cliente = u"0004"_s;
        // Clears every call point, so that a hook set by an earlier test cannot answer a dialog in
        // this one.
        chamadasCupom() = ChamadasCupom();
        // Barcode 7890000000066 is the one every reading in these tests uses. The leading "n*" in
        // a reading gives the quantity, so "3*7890000000066" takes 3 units.
        executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Inativo\", \"Tipo do Item\", "
                u"\"Descricao do Item\") VALUES ('9000000006', '7890000000066', 'N', 'P', 'ITEM 6')"_s);
        // The only price of the item on table 00001: 7.00 a unit, so 2 units give a line total of
        // 14.00.
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00001', '9000000006', 7.00, 'N')"_s);
        executa(u"INSERT INTO N_ESTOQUE.ESTQPRM (\"Codigo da Empresa\", \"Codigo do Item\") VALUES ('0001', '9000000006')"_s);
        // The March 2021 row with a balance of 50 and a total cost of 150. saldo() reads exactly
        // this row, so every stock check counts from 50; for example, readings of 3 and then 1
        // leave 46.
        executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
                u"\"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\") "
                u"VALUES ('0001', '9000000006', '2021', '03', 50, 150, 3)"_s);
        // m_tela is a QPointer, so it turns null if the screen is destroyed while a test runs.
        m_tela = new TFCupom;
        m_tela->show();
    }

    void TearDown() override
    {
        // Deleting through data() does nothing when the QPointer is already null.
        delete m_tela.data();
        chamadasCupom() = ChamadasCupom();
        // Param and Sys are globals the screen reads. Tests change them freely, so they go back to
        // default-constructed values before the next test.
        Param = TParametrosBalcao();
        Sys = TSys();
        // The base teardown comes last, after the screen that uses its session is gone.
        SarvelMotorTest::TearDown();
    }

    // Runs on the same session that the screen's data module uses, so the screen reads what the
    // test writes without a second connection.
    void executa(const QString& sql, const db::Params& p = {}) { m_dm->sessao().execute(sql, p); }
    // Returns the first column of the first row as an integer. It serves both for COUNT(*) and for
    // a single integer column such as "Quantidade Faturada".
    int conta(const QString& sql)
    {
        db::Query q(m_dm->sessao(), sql);
        q.open();
        return q.field(0).asInteger();
    }
    // Always the 2021/03 row of item 9000000006 that SetUp seeds with 50.
    double saldo()
    {
        db::Query q(m_dm->sessao(), u"SELECT \"Saldo Atual\" FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\"='9000000006' "
                                    u"AND \"Ano Referencia\"='2021' AND \"Mes Referencia\"='03'"_s);
        q.open();
        return q.field(0).asFloat();
    }
    // Checks visibility only. PortoesPorEstado checks isEnabled on the same action separately.
    bool ligada(const char* acao) { return m_tela->acao(QString::fromLatin1(acao))->isVisible(); }
    // Skips the keyboard: it sets the text and calls LeCodigoBarras directly. The tests that need
    // Enter to go through the box type the reading instead.
    void le(const QString& leitura)
    {
        m_tela->edtCodBarras()->setText(leitura);
        m_tela->LeCodigoBarras();
    }

    // Held as a QPointer so TearDown can delete it without freeing it twice.
    QPointer<TFCupom> m_tela;
};

} // namespace

// Puts the screen into each button state in turn and checks that the ten actions that depend on
// the state are visible and enabled exactly as each row expects.
TEST_F(TFCupomTest, PortoesPorEstado)
{
    struct Caso
    {
        TStatusBotoes estado;
        QList<bool> esperado; // NovaVenda, AbortaVenda, IncluiItem, ExcluiItem, Totalizar, Sair, ConsultarTabela,
                              // LocalizarVenda, Voltar, FaturaPedido
    };
    using T = TStatusBotoes;
    // Each row's ten flags follow the order of nomes below. For example, tNovaVenda turns on
    // AbortaVenda, IncluiItem, ExcluiItem, Totalizar and ConsultarTabela and turns off NovaVenda
    // and Sair.
    const Caso casos[] = {
        {T::tInicial, {true, false, false, false, false, true, true, true, false, false}},
        {T::tNovaVenda, {false, true, true, true, true, false, true, false, false, false}},
        {T::tAlterar, {false, false, true, true, true, false, true, false, true, false}},
        {T::tPedidoLocalizado, {false, true, false, true, true, false, false, false, false, true}},
        {T::tVendaLocalizada, {true, false, false, false, false, true, true, true, false, true}},
    };
    // Action object names in the same order as the flags in esperado. The two lists must be kept
    // aligned by hand.
    const char* nomes[] = {"actNovaVenda",  "actAbortaVenda",     "actIncluiItem",     "actExcluiItem",
                           "actTotalizar",  "actSair",            "actConsultarTabela", "actLocalizarVenda",
                           "actVoltar",     "actFaturaPedido"};
    for (const Caso& c : casos) {
        m_tela->SetStatusBotoes(c.estado);
        // 10 is the length of both nomes and each esperado list.
        for (int i = 0; i < 10; ++i) {
            // The state's number goes into the failure message, so a failing row can be told
            // apart.
            EXPECT_EQ(ligada(nomes[i]), c.esperado[i]) << int(c.estado) << nomes[i];
            EXPECT_EQ(m_tela->acao(QString::fromLatin1(nomes[i]))->isEnabled(), c.esperado[i]) << nomes[i];
        }
        // Without a located sale, the print, due dates and alter actions stay off.
        EXPECT_FALSE(ligada("actImprimir"));
        EXPECT_FALSE(ligada("actAlterar"));
        EXPECT_FALSE(ligada("actVencimentos"));
        EXPECT_FALSE(ligada("actPaginaItens"));
    }
}

// A whole sale by keys: F1 opens it, two readings add lines, Ctrl+Delete cancels one line and F3
// aborts the sale, giving the stock back.
TEST_F(TFCupomTest, VendaPeloTecladoCancelaLinhaEAborta)
{
    // F1 starts a new sale. The joined texts of the messages shown make a failure readable.
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    db::Table& c = *m_dm->FaturaC;
    // The client comes from Param.Codigo_Cliente, set in SetUp, and the seller from
    // Param.Codigo_Vendedor.
    EXPECT_EQ(c.fieldByName(u"Codigo"_s).asString(), u"0004"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo do Representante"_s).asString(), Param.Codigo_Vendedor);
    // The header is already stored in FATURAC as soon as F1 has run.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 1);

    // With Agrupa_Itens at N, the second reading of the same item makes its own line: 2 lines, and
    // 50 - 3 - 1 = 46 in stock.
    le(u"3*7890000000066"_s);
    le(u"7890000000066"_s);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 2);
    EXPECT_DOUBLE_EQ(saldo(), 46);
    // The barcode box is emptied after each reading.
    EXPECT_TRUE(m_tela->edtCodBarras()->text().isEmpty());

    // The step is queued before the key because the cancel dialog is modal. OK with the number the
    // dialog starts with removes one of the two lines.
    m_script.expect(u"FCancelarItem"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);

    // Answering Sim to the confirmation lets F3 abort the sale.
    m_script.expect(u"Mensagens"_s, u"Deseja realmente abortar a venda?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F3);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial);
    // Aborting removes the header and its lines and gives the 4 units back: the balance returns to
    // 50.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 0);
    EXPECT_DOUBLE_EQ(saldo(), 50);
}

// A refused client check, and then a refused seller check, each stop F1 before any header row is
// written.
TEST_F(TFCupomTest, CancelarClienteNaoDeixaCabecalho)
{
    // The hook returns false, as if the client choice had been cancelled.
    chamadasCupom().checaCliente = [](TFCupom&) { return false; };
    QTest::keyClick(m_tela, Qt::Key_F1);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURACC"_s), 0);

    // An empty function clears the hook, so the normal client check runs again and the seller hook
    // is the one that refuses.
    chamadasCupom().checaCliente = {};
    chamadasCupom().checaVendedor = [](TFCupom&) { return false; };
    QTest::keyClick(m_tela, Qt::Key_F1);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
}

namespace {

// An open future-delivery order of client 0004: line 1 of 10 units with 4 billed, line 2 billed.
void pedidoAberto(db::Connection& sessao)
{
    // One row a statement: the server takes no multi-row VALUES.
    for (const char* pedido : {"('009001', '0004', '0001', 'ABERTO', 'SIMPLES REMESSA ENTR', '01', '006', 'DN', '0004', '00001')",
                               "('009002', '0004', '0001', 'FATURADO', 'SIMPLES REMESSA ENTR', '01', '006', 'DN', '0004', '00001')",
                               "('009003', '0009', '0001', 'ABERTO', 'SIMPLES REMESSA ENTR', '01', '006', 'DN', '0004', '00001')"}) {
        // Orders 009001 (open, client 0004), 009002 (already billed, client 0004) and 009003
        // (open, client 0009). Only 009001 is an open order of client 0004.
        sessao.execute(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Codigo\", \"Codigo da Empresa\", "
                       u"\"Situacao do Pedido\", \"Descricao da Destinacao\", \"Condicao de Pagamento\", "
                       u"\"Codigo da Destinacao\", \"Forma de Pagamento\", \"Codigo da Transportadora\", \"Codigo da Tabela\") "
                       u"VALUES "_s + QString::fromLatin1(pedido));
    }
    for (const char* linha : {"('009001', 1, '9000000006', 'P', 'ITEM 6', 10, 4, 7, 70)",
                              "('009001', 2, '9000000006', 'P', 'ITEM 6', 3, 3, 7, 21)",
                              "('009003', 1, '9000000006', 'P', 'ITEM 6', 5, 0, 7, 35)"}) {
        sessao.execute(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", "
                       u"\"Tipo do Item\", \"Descricao do Item\", \"Quantidade\", \"Quantidade Faturada\", \"Preco Unitario\", "
                       u"\"Preco Total\") VALUES "_s + QString::fromLatin1(linha));
    }
}

} // namespace

// The open-orders dialog, used on its own: which orders and lines of a client it lists, its footer
// sums, and the order that OK hands back.
TEST_F(TFCupomTest, PedidosAbertosDoCliente)
{
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    TfrmPedidosAbertos dialogo;
    // Client 0005 has no orders, so Seleciona returns false.
    dialogo.setCodigo(u"0005"_s);
    EXPECT_FALSE(dialogo.Seleciona());
    dialogo.setCodigo(u"0004"_s);
    // For 0004 only 009001 is listed: 009002 is FATURADO and 009003 belongs to 0009.
    ASSERT_TRUE(dialogo.Seleciona());
    EXPECT_EQ(dialogo.cdsPedidosAbertos().recordCount(), 1);
    EXPECT_EQ(dialogo.cdsPedidosAbertos().fieldByName(u"Sequencia"_s).asString(), u"0001"_s);
    EXPECT_EQ(dialogo.cdsPedidosAbertos().fieldByName(u"NumeroDoPedido"_s).asString(), u"009001"_s);
    // Only the pending line, with its pending quantity.
    EXPECT_EQ(dialogo.cdsItensPedido().recordCount(), 1);
    EXPECT_DOUBLE_EQ(dialogo.cdsItensPedido().fieldByName(u"Quantidade Pendente"_s).asFloat(), 6);
    // The lines' footer counts them and sums both quantities; every caption shows whole.
    auto* itens = dialogo.findChild<ui::DBGrid*>(u"cxGrid1Itens"_s);
    ASSERT_NE(itens, nullptr);
    // The footer counts the listed lines ("1") and writes the pending sum with a decimal comma and
    // three places ("6,000").
    EXPECT_EQ(itens->footerText(u"Item do Pedido"_s), u"1"_s);
    EXPECT_EQ(itens->footerText(u"Quantidade Pendente"_s), u"6,000"_s);
    for (const QString& campo : {u"Item do Pedido"_s, u"Quantidade"_s, u"Quantidade Pendente"_s}) {
        const int coluna = itens->columnOf(campo);
        // A column at least as wide as its header's size hint shows its whole caption.
        EXPECT_GE(itens->view()->columnWidth(coluna), itens->view()->horizontalHeader()->sectionSizeHint(coluna))
            << campo.toStdString();
    }
    // OK stores the current order's number in Pedido_Selecionado.
    dialogo.cxOKClick();
    EXPECT_EQ(dialogo.Pedido_Selecionado, u"009001"_s);
}

// The dialog once opened on the read-only client box: the arrows did not reach the orders.
TEST_F(TFCupomTest, PedidosAbertosComecaNaGradeEEnterEscolhe)
{
    // The same orders as the previous test, but the dialog is shown and driven by keys.
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    TfrmPedidosAbertos dialogo;
    dialogo.setCodigo(u"0004"_s);
    ASSERT_TRUE(dialogo.Seleciona());
    dialogo.show();
    // The window has to be active for focusWidget() to show where the keyboard is.
    QApplication::setActiveWindow(&dialogo);
    auto* grade = dialogo.findChild<ui::DBGrid*>(u"cxGrid1"_s);
    ASSERT_NE(grade, nullptr);
    // The keyboard starts on the orders grid itself.
    EXPECT_EQ(dialogo.focusWidget(), grade->view());
    // Enter on the grid accepts the dialog with the current order.
    QTest::keyClick(grade->view(), Qt::Key_Return);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Pedido_Selecionado, u"009001"_s);
}

// With future delivery on, F1 for client 0004 bills the open order. Cancelling a line that does
// not exist changes nothing, and cancelling the billed line hands its units back to both the order
// and the stock.
TEST_F(TFCupomTest, NovaVendaFaturaPedidoECancelarLinhaDevolve)
{
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    // With this parameter at "S", F1 warns about open orders and opens the order list. Both
    // dialogs are queued in the order they appear.
    Param.Utiliza_Entr_Futura = u"S"_s;
    m_script.expect(u"Mensagens"_s, u"Existem pedidos abertos para essa pessoa !"_s).press(u"&Ok"_s);
    m_script.expect(u"frmPedidosAbertos"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tPedidoLocalizado) << mostradas().join(u'|').toStdString();
    // The sale takes the order's destination, 006.
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).asString(), u"006"_s);
    ASSERT_EQ(m_dm->FaturaI->recordCount(), 1);
    // One line of the 6 pending units; 50 - 6 = 44 in stock.
    EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Quantidade"_s).asFloat(), 6);
    EXPECT_DOUBLE_EQ(saldo(), 44);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.PEDIDOC WHERE \"Situacao do Pedido\"='FATURADO'"_s), 2);

    m_script.expect(u"FCancelarItem"_s).fill(u"edtCodigoItem"_s, u"7"_s).press(u"&OK"_s);
    m_script.expect(u"Mensagens"_s, u"Item não existe !"_s).press(u"&Ok"_s);
    m_script.expect(u"FCancelarItem"_s).press(u"&Cancelar"_s);
    QTest::keyClick(m_tela, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);

    m_script.expect(u"FCancelarItem"_s).fill(u"edtCodigoItem"_s, u"1"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 0);
    EXPECT_DOUBLE_EQ(saldo(), 50);
    EXPECT_EQ(conta(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001' "
                    u"AND \"Item do Pedido\"=1"_s), 4);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.PEDIDOC WHERE \"Situacao do Pedido\"='FATURADO'"_s), 1);
}

// A reading typed while the sale bills an open order adds nothing and says why (it was once
// dropped without a word). Once the sale is closed, found and altered, the same reading adds its
// own line beside the billed one even with "Agrupa Itens", and cancelling either line gives the
// order back exactly what that line took.
TEST_P(TFCupomTest, LeituraNaVendaQueFaturaPedido)
{
    // Same order setup as before, now with Agrupa_Itens at "S", which the readings further down
    // must not merge into the billed line.
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    Param.Utiliza_Entr_Futura = u"S"_s;
    Param.Agrupa_Itens = u"S"_s;
    const auto faturada = [this] {
        return conta(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001' "
                     u"AND \"Item do Pedido\"=1"_s);
    };
    // 1 while order 009001 is ABERTO, 0 once it is fully billed.
    const auto aberto = [this] {
        return conta(u"SELECT COUNT(*) FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\"='009001' "
                     u"AND \"Situacao do Pedido\"='ABERTO'"_s);
    };
    // Types the reading and presses Enter in the box, the way a user or scanner does, unlike le().
    const auto leTeclado = [this](const QString& leitura) {
        m_tela->edtCodBarras()->setFocus();
        QTest::keyClicks(m_tela->edtCodBarras(), leitura);
        QTest::keyClick(m_tela->edtCodBarras(), Qt::Key_Return);
    };
    m_script.expect(u"Mensagens"_s, u"Existem pedidos abertos para essa pessoa !"_s).press(u"&Ok"_s);
    m_script.expect(u"frmPedidosAbertos"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tPedidoLocalizado) << mostradas().join(u'|').toStdString();
    // Kept so that the consultaVenda hook can hand the same sale back at F6.
    const QString venda = m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString();
    // Billed: 6 of line 1 (10 ordered, 4 billed before), 50 - 6 = 44 in stock.
    ASSERT_EQ(m_dm->FaturaI->recordCount(), 1);
    EXPECT_EQ(faturada(), 10);
    EXPECT_DOUBLE_EQ(saldo(), 44);

    // The refusal is expected as a shown message; it has no scripted answer.
    esperaMensagem(u"Esta venda fatura o pedido 009001: não é permitido incluir itens nela."_s);
    leTeclado(u"7890000000066"_s);
    // Every queued step, the order warning and the order list, has been used.
    EXPECT_FALSE(m_script.hasSteps()) << mostradas().join(u'|').toStdString();
    // The refused reading is reported along with its text.
    EXPECT_TRUE(mostradas().join(u'|').contains(u"Leitura não incluída: 7890000000066"_s));
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 1);
    EXPECT_DOUBLE_EQ(saldo(), 44);
    EXPECT_EQ(faturada(), 10);
    EXPECT_TRUE(m_tela->edtCodBarras()->text().isEmpty());
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tPedidoLocalizado);

    // Closed, found again and altered.
    chamadasCupom().fechamento = [](TFCupom&) { return true; };
    QTest::keyClick(m_tela, Qt::Key_F7);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial) << mostradas().join(u'|').toStdString();
    // F6 finds the sale through this hook, which returns the saved number.
    chamadasCupom().consultaVenda = [venda](TFCupom&) { return venda; };
    QTest::keyClick(m_tela, Qt::Key_F6);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada) << mostradas().join(u'|').toStdString();
    // F8 on the located sale opens it for changes.
    QTest::keyClick(m_tela, Qt::Key_F8);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tAlterar) << mostradas().join(u'|').toStdString();

    // One step of the altered sale, and the state expected right after it.
    struct Passo
    {
        const char* caminho;
        const char* linhaCancelada; // empty: a reading of one unit
        int linhas;
        double saldo;
        int faturada;
        int aberto;
    };
    // Applied in order; each row's figures follow from the step before it.
    const Passo passos[] = {
        // The reading stays apart from the billed line: lines 6 (order) and 1; 44 - 1 = 43.
        {"lê 1", "", 2, 43, 10, 0},
        // The read line gives its unit back to the stock and nothing to the order.
        {"cancela a lida", "2", 1, 44, 10, 0},
        {"lê 1 de novo", "", 2, 43, 10, 0},
        // The billed line gives its 6 back to the stock and to the order: 10 - 6 = 4, open again.
        {"cancela a faturada", "1", 1, 49, 4, 1},
    };
    for (const Passo& p : passos) {
        const QString linha = QString::fromLatin1(p.linhaCancelada);
        // An empty linhaCancelada means a reading of one unit through the keyboard; otherwise that
        // line number is typed into the cancel dialog.
        if (linha.isEmpty()) {
            leTeclado(u"7890000000066"_s);
        } else {
            m_script.expect(u"FCancelarItem"_s).fill(u"edtCodigoItem"_s, linha).press(u"&OK"_s);
            QTest::keyClick(m_tela, Qt::Key_Delete, Qt::ControlModifier);
        }
        // The step's name marks which row failed.
        EXPECT_FALSE(m_script.hasSteps()) << p.caminho;
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), p.linhas) << p.caminho;
        EXPECT_DOUBLE_EQ(saldo(), p.saldo) << p.caminho;
        EXPECT_EQ(faturada(), p.faturada) << p.caminho;
        EXPECT_EQ(aberto(), p.aberto) << p.caminho;
    }
    // What remains is the read unit, on its own line 1, tied to no order.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI WHERE \"Item da OF\" = 1 AND \"Quantidade\" = 1 "
                    u"AND COALESCE(\"Numero Pedido_Orcamento\", '') = ''"_s),
              1);
    // F9 ends the changes once the confirmation is answered Sim, going back to the located sale.
    m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F9);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
}

// A failure after the order was billed, here the refused city choice at F1, must roll back every
// table the sale touched, along with the stock and the order.
TEST_F(TFCupomTest, FalhaDaNovaVendaDepoisDoFaturamentoDesfazTudo)
{
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    Param.Utiliza_Entr_Futura = u"S"_s;
    // A city that the city check complains about, as the message queued below shows. The client
    // table is closed so it is read again with the new city.
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Cidade\" = 'LUGAR NENHUM' WHERE \"Codigo\" = '0004'"_s);
    m_dm->Destinat->close();
    // Refusing the city choice is the failure that ends F1 after the order was taken.
    chamadasCupom().escolheCidade = [](TFCupom&, QString&, QString&) { return false; };
    m_script.expect(u"Mensagens"_s, u"Existem pedidos abertos para essa pessoa !"_s).press(u"&Ok"_s);
    m_script.expect(u"frmPedidosAbertos"_s).press(u"&OK"_s);
    // The third dialog, after the order warning and the order list, is the city message.
    m_script.expect(u"Mensagens"_s, u"A Cidade do cliente - LUGAR NENHUM"_s).press(u"&Ok"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial);
    // The header, line and related tables of the sale must all be empty afterwards.
    for (const char* tabela : {"FATURAC", "FATURAI", "FATURAV", "FATURACC", "FATURAIC", "FATURAID"}) {
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS."_s + QString::fromLatin1(tabela)), 0) << tabela;
    }
    // The 6 units taken for the order are back: 50, with 4 billed and 009001 ABERTO again.
    EXPECT_DOUBLE_EQ(saldo(), 50);
    EXPECT_EQ(conta(u"SELECT \"Quantidade Faturada\" FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\"='009001' "
                    u"AND \"Item do Pedido\"=1"_s), 4);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.PEDIDOC WHERE \"Situacao do Pedido\"='ABERTO' "
                    u"AND \"Numero do Pedido\"='009001'"_s), 1);
}

// TOLM_SNAPSHOT_DIR names a folder: the screen with a sale of two lines is written there as
// TFCupom.png.
TEST_F(TFCupomTest, SnapshotComVenda)
{
    // Without the variable the test is skipped rather than failed.
    const QString pasta = qEnvironmentVariable("TOLM_SNAPSHOT_DIR");
    if (pasta.isEmpty()) {
        GTEST_SKIP() << "TOLM_SNAPSHOT_DIR not set";
    }
    QTest::keyClick(m_tela, Qt::Key_F1);
    le(u"3*7890000000066"_s);
    le(u"7890000000066"_s);
    // A fixed size for the picture written below.
    m_tela->resize(1100, 600);
    EXPECT_TRUE(ui::gravaSnapshot(*m_tela, pasta + u"/TFCupom.png"_s));
}

namespace {

// Chooses the row of the key in a lookup combo, as a click in its list does.
void escolhe(ui::DBLookupComboBox& combo, const QString& chave)
{
    // The key of each row is read from column 0 under Qt::UserRole + 1.
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.model()->index(i, 0).data(Qt::UserRole + 1).toString() == chave) {
            combo.setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated, the signal a user's click gives, so
            // it is emitted by hand to run the combo's handler.
            emit combo.activated(i);
            return;
        }
    }
    // Records the failure and goes on, so that the rest of the test still reports.
    ADD_FAILURE() << "sem a chave " << chave.toStdString();
}

} // namespace

// The price dialog applies a table and a payment condition at once and undoes both on Cancel or
// Esc; only OK keeps the new table and its prices.
TEST_F(TFCupomTest, AlteraPrecoRepreceEOCancelarRestaura)
{
    // A second table that prices the item at 6.30.
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00002', '9000000006', 6.30, 'N')"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    le(u"2*7890000000066"_s);
    db::Table& c = *m_dm->FaturaC;
    // The table and, through "...", a credit condition (client 0004 passes the check); Cancel
    // puts both back.
    {
        // The dialog works on the screen's rules.
        TfrmAlteraPreco dialogo(m_tela->regras());
        escolhe(*dialogo.cxDBcbTabPreco, u"00002"_s);
        // Choosing the table writes it to the header at once, before OK.
        EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00002"_s);
        // Inside the condition query the step moves the condition list to "03" and presses Ok.
        m_script.expect(u"frmConsultaCondPgto"_s)
            .run([](QDialog&) { ASSERT_TRUE(DM_Cupom->CondPgto->locate(u"Condicao de Pagamento"_s, u"03"_s)); })
            .press(u"&Ok"_s);
        dialogo.btn_CondPgto->click();
        // The dialog's fields show the chosen condition: 2 instalments, type P, "30/60" and a rate
        // of 2,50.
        EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"03"_s);
        EXPECT_EQ(dialogo.cxDBLCPagto->text(), u"03"_s);
        EXPECT_EQ(dialogo.cxDBLDescCPagto->text(), u"30/60 DIAS"_s);
        EXPECT_EQ(dialogo.edtParcelas->text(), u"2"_s);
        EXPECT_EQ(dialogo.edtTipoPagto->text(), u"P"_s);
        EXPECT_EQ(dialogo.edtComposicao->text(), u"30/60"_s);
        EXPECT_EQ(dialogo.edtTaxaFinanceira->text(), u"2,50"_s);
        dialogo.findChild<QPushButton*>(u"Btn_Cancel"_s)->click();
    }
    // Cancel restored the table, the condition, the payment type V and the price of 7.00 on the
    // line.
    EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00001"_s);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    EXPECT_EQ(c.fieldByName(u"Tipo de Pagamento"_s).asString(), u"V"_s);
    m_dm->FaturaI->first();
    EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Preco Unitario"_s).asFloat(), 7.00);
    // Esc closes as Cancel does.
    {
        TfrmAlteraPreco dialogo(m_tela->regras());
        dialogo.show();
        escolhe(*dialogo.cxDBcbTabPreco, u"00002"_s);
        // Esc gives Rejected and, as the check after the block shows, the table goes back to
        // 00001.
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    }
    EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00001"_s);
    {
        TfrmAlteraPreco dialogo(m_tela->regras());
        escolhe(*dialogo.cxDBcbTabPreco, u"00002"_s);
        // OK called directly keeps table 00002 and re-prices the line: 2 × 6.30 = 12.60 of
        // merchandise.
        dialogo.Btn_OkClick();
    }
    EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00002"_s);
    m_dm->FaturaI->first();
    EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Preco Unitario"_s).asFloat(), 6.30);
    EXPECT_DOUBLE_EQ(c.fieldByName(u"Valor Mercadoria"_s).asFloat(), 12.60);
}

// A credit condition picked through "..." passes the client check: blocked client 0031 is asked
// about, and cancelling the release, or a cash release, keeps the cash condition.
TEST_P(TFCupomTest, AlteraPrecoCondicaoAPrazoPassaPeloCliente)
{
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = *m_dm->FaturaC;
    // Client 0031 is set directly on the header, so that the condition check meets it.
    c.fieldByName(u"Codigo"_s).setAsString(u"0031"_s);
    struct Caso
    {
        const char* opcao; // of the release list
        bool repete;       // a cash release re-runs the check, which warns of the client's notes
    };
    // Two choices in the release message. For example, "opcao1" brings a second message that must
    // also be answered.
    const Caso casos[] = {{"opcao2", false}, {"opcao1", true}};
    for (const Caso& k : casos) {
        TfrmAlteraPreco dialogo(m_tela->regras());
        dialogo.show();
        m_script.expect(u"frmConsultaCondPgto"_s)
            .run([](QDialog&) { ASSERT_TRUE(DM_Cupom->CondPgto->locate(u"Condicao de Pagamento"_s, u"02"_s)); })
            .press(u"&Ok"_s);
        // One expectation, two presses: the option in the release list, then Ok.
        m_script.expect(u"Mensagens"_s, u"Está bloqueado p/ novas vendas !"_s)
            .press(QString::fromLatin1(k.opcao))
            .press(u"&Ok"_s);
        if (k.repete) {
            m_script.expect(u"Mensagens"_s).press(u"&Ok"_s);
        }
        // By keys: Tab from the table list to "...", Enter presses it.
        dialogo.activateWindow();
        // The window has to be active for Tab and Enter to move focus as a user's keys do.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        dialogo.cxDBcbTabPreco->setFocus();
        // Tab from the table list has to land on the "..." button.
        QTest::keyClick(dialogo.cxDBcbTabPreco, Qt::Key_Tab);
        ASSERT_EQ(dialogo.focusWidget(), dialogo.btn_CondPgto);
        QTest::keyClick(dialogo.btn_CondPgto, Qt::Key_Return);
        EXPECT_FALSE(m_script.hasSteps()) << k.opcao << " " << mostradas().join(u'|').toStdString();
        // Either way the sale keeps condition 01, type V and a rate of 0,00.
        EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s) << k.opcao;
        EXPECT_EQ(dialogo.edtTipoPagto->text(), u"V"_s) << k.opcao;
        EXPECT_EQ(dialogo.edtTaxaFinanceira->text(), u"0,00"_s) << k.opcao;
        // Closes the dialog so the next case opens a fresh one.
        dialogo.reject();
    }
}


// Changing the destination through the combo asks first. Sim moves the lines to the new
// destination and stores it; a destination this operation does not allow is refused.
TEST_F(TFCupomTest, TrocaDeDestinacaoPeloComboPerguntaERecusa)
{
    Param.Utiliza_Entr_Futura = u"S"_s;
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    // 2 units sold: 50 - 2 = 48.
    le(u"2*7890000000066"_s);
    EXPECT_DOUBLE_EQ(saldo(), 48);
    db::Table& c = *m_dm->FaturaC;
    const QString numero = c.fieldByName(u"Numero da OF"_s).asString();
    // Reads the destination stored in the database, as opposed to the one in the open header.
    auto gravada = [&] {
        db::Query q(m_dm->sessao(), u"SELECT \"Codigo da Destinacao\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '"_s
                                        + numero + u"'"_s);
        q.open();
        return q.field(0).asString();
    };
    ui::DBLookupComboBox& combo = *m_tela->comboDestinacao();

    // No: nothing changes, the combo shows the old destination again.
    m_script.expect(u"Mensagens"_s, u"Deseja realmente alterar a destinação ?"_s).press(u"&Não"_s);
    // Não leaves both the header and the combo on 001, and the stock on 48.
    escolhe(combo, u"004"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"001"_s);
    EXPECT_EQ(combo.keyValue().toString(), u"001"_s);
    EXPECT_DOUBLE_EQ(saldo(), 48);

    // Yes: the lines move under the return's entry, and the change is stored.
    m_script.expect(u"Mensagens"_s, u"Deseja realmente alterar a destinação ?"_s).press(u"&Sim"_s);
    // Sim stores 004 right away while the header stays in editing. The 2 units turn from an
    // outgoing into an incoming movement: 48 + 2 + 2 = 52.
    escolhe(combo, u"004"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"004"_s);
    EXPECT_EQ(gravada(), u"004"_s);
    EXPECT_TRUE(c.isEditing());
    EXPECT_EQ(m_tela->regras().TipoDestinacao(), TTipoDestinacao::tdDevolucao);
    EXPECT_DOUBLE_EQ(saldo(), 52);

    // Future delivery is billed only from its order.
    m_script.expect(u"Mensagens"_s, u"Deseja realmente alterar a destinação ?"_s).press(u"&Sim"_s);
    m_script.expect(u"Mensagens"_s, u"Destinação não permitida para essa operação!"_s).press(u"&Ok"_s);
    escolhe(combo, u"006"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"004"_s);
    EXPECT_EQ(combo.keyValue().toString(), u"004"_s);
    EXPECT_DOUBLE_EQ(saldo(), 52);
    EXPECT_FALSE(m_script.hasSteps());

    m_script.expect(u"Mensagens"_s, u"Deseja realmente abortar a venda?"_s).press(u"&Sim"_s);
    // Aborting undoes the incoming movement as well: 52 - 2 = 50.
    QTest::keyClick(m_tela, Qt::Key_F3);
    EXPECT_DOUBLE_EQ(saldo(), 50);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURACC"_s), 0);
}

// The screen's own "..." button sets the condition from the query dialog; Cancelar leaves it as it
// was.
TEST_F(TFCupomTest, CondicaoDePagamentoAVistaECreditoPassandoPeloCliente)
{
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = *m_dm->FaturaC;
    // Builds a script step that places the condition list on the given code.
    auto escolheCondicao = [](const QString& codigo) {
        return [codigo](QDialog&) { ASSERT_TRUE(DM_Cupom->CondPgto->locate(u"Condicao de Pagamento"_s, codigo)); };
    };
    m_script.expect(u"frmConsultaCondPgto"_s).run(escolheCondicao(u"02"_s)).press(u"&Ok"_s);
    QTest::mouseClick(m_tela->findChild<QPushButton*>(u"btn_CondPgto"_s), Qt::LeftButton);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"02"_s) << mostradas().join(u'|').toStdString();
    m_script.expect(u"frmConsultaCondPgto"_s).run(escolheCondicao(u"01"_s)).press(u"&Ok"_s);
    QTest::mouseClick(m_tela->findChild<QPushButton*>(u"btn_CondPgto"_s), Qt::LeftButton);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    // Cancel changes nothing.
    m_script.expect(u"frmConsultaCondPgto"_s).run(escolheCondicao(u"02"_s)).press(u"&Cancelar"_s);
    QTest::mouseClick(m_tela->findChild<QPushButton*>(u"btn_CondPgto"_s), Qt::LeftButton);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    // All three dialog steps have been used.
    EXPECT_FALSE(m_script.hasSteps());
}

// The description column is editable only for items marked to allow it, and the "Tamanho" column
// stands out once it holds "S".
TEST_F(TFCupomTest, GradeDescricaoEditavelPorItemEEPEmDestaque)
{
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    ui::DBGrid& grade = *m_tela->gradeSaida();
    const QAbstractItemModel& modelo = *grade.view()->model();
    // Columns are looked up by field name, so their place on screen does not matter.
    const int descricao = grade.columnOf(u"Descricao do Item"_s);
    const int ep = grade.columnOf(u"Tamanho"_s);
    le(u"7890000000066"_s);
    ASSERT_EQ(m_dm->FaturaI->recordCount(), 1);
    // Without an ITEN_COM row neither column can be edited.
    EXPECT_FALSE(modelo.flags(modelo.index(0, descricao)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo.flags(modelo.index(0, ep)) & Qt::ItemIsEditable);

    // Marks the item as having an editable description. Closing Iten_Com makes it be read again.
    executa(u"INSERT INTO N_ESTOQUE.ITEN_COM (\"Codigo do Item\", \"Edita Descricao do Item\") VALUES ('9000000006', 'S')"_s);
    m_dm->Iten_Com->close();
    // Moving the cursor off the line and back makes the grid check the line's flags again.
    m_dm->FaturaI->first();
    m_dm->FaturaI->last();
    EXPECT_TRUE(modelo.flags(modelo.index(0, descricao)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo.flags(modelo.index(0, ep)) & Qt::ItemIsEditable);

    db::Table& linhas = *m_dm->FaturaI;
    linhas.edit();
    linhas.fieldByName(u"Tamanho"_s).setAsString(u"S"_s);
    linhas.post();
    // With "Tamanho" at "S" the cell is drawn in the colour (255, 89, 89) and in bold; the
    // description keeps a normal font.
    EXPECT_EQ(modelo.data(modelo.index(0, ep), Qt::ForegroundRole).value<QColor>(), QColor(255, 89, 89));
    EXPECT_TRUE(modelo.data(modelo.index(0, ep), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(modelo.data(modelo.index(0, descricao), Qt::FontRole).value<QFont>().bold());
}

// "EP" once sat before "Qtd": the grids followed the table's column order.
TEST_F(TFCupomTest, ColunasDasGradesNaOrdemDaTela)
{
    // The visible captions in the header's visual order, taken through logicalIndex with hidden
    // sections skipped.
    const auto titulos = [](ui::DBGrid& grade) {
        const QHeaderView& cabecalho = *grade.view()->horizontalHeader();
        const QAbstractItemModel& modelo = *grade.view()->model();
        QStringList vistos;
        for (int v = 0; v < cabecalho.count(); ++v) {
            const int coluna = cabecalho.logicalIndex(v);
            if (!cabecalho.isSectionHidden(coluna)) {
                vistos << modelo.headerData(coluna, Qt::Horizontal).toString();
            }
        }
        return vistos;
    };
    // The outgoing grid has 11 captions, ending in "EP".
    const QStringList saida = {u"Item"_s, u"Codigo"_s, u"Descrição"_s, u"Qtd"_s, u"Peso/Un"_s, u"Un"_s,
                               u"Vr. Unitário"_s, u"Vr. Total"_s, u"T"_s, u"%"_s, u"EP"_s};
    // The incoming grid has 9 captions, without "Peso/Un" and "EP".
    const QStringList entrada = {u"Item"_s, u"Codigo"_s, u"Descrição"_s, u"Qtd"_s, u"Un"_s,
                                 u"Vr. Unitário"_s, u"Vr. Total"_s, u"T"_s, u"%"_s};
    EXPECT_EQ(titulos(*m_tela->gradeSaida()), saida);
    EXPECT_EQ(titulos(*m_tela->gradeEntrada()), entrada);
    // A new sale reopens the line tables; the order holds.
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    le(u"7890000000066"_s);
    EXPECT_EQ(titulos(*m_tela->gradeSaida()), saida);
    EXPECT_EQ(titulos(*m_tela->gradeEntrada()), entrada);
}

// Enter of a reading once went on to the form, whose Enter-moves-on took the keyboard away.
TEST_F(TFCupomTest, LeituraDeixaOFocoNaCaixaDeBarras)
{
    // Focus is checked through QApplication, which needs the screen to be the active window.
    m_tela->activateWindow();
    QApplication::setActiveWindow(m_tela);
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    for (const QString& leitura : {u"2*7890000000066"_s, u"7890000000066"_s}) {
        m_tela->edtCodBarras()->setFocus();
        QTest::keyClicks(m_tela->edtCodBarras(), leitura);
        QTest::keyClick(m_tela->edtCodBarras(), Qt::Key_Return);
        // Two passes of the event loop let the focus changes posted by the reading take effect.
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), m_tela->edtCodBarras())
            << [] {
                   std::string cadeia;
                   for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
                       cadeia += std::string(w->metaObject()->className()) + "/" + w->objectName().toStdString() + " < ";
                   }
                   return cadeia;
               }();
    }
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 2);
}

namespace {

// Sale 900001 of client 0004, stored and closed: one line of 2 units of item 9000000006.
void vendaGravada(db::Connection& sessao, const QString& notaGerada = {})
{
    // Sale 900001, both dates 2021-03-15 and a merchandise value of 14.00 = 2 × 7.00. :n sets
    // "Numero Nota Gerada". No stock row is written, so saldo() stays at 50.
    sessao.execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Data de Emissao\", "
                   u"\"Data de Saida\", \"Hora de Saida\", \"Codigo\", \"Razao Social\", \"Nome Fantasia EmitDest\", "
                   u"\"Cidade\", \"UF\", \"Codigo do Representante\", \"Codigo da Destinacao\", "
                   u"\"Descricao da Destinacao\", \"Condicao de Pagamento\", \"Forma de Pagamento\", "
                   u"\"Codigo da Tabela\", \"Valor Mercadoria\", \"Valor Nota Fiscal\", \"Numero Nota Gerada\") "
                   u"VALUES ('900001', '0001', :d, :d, '10:15', '0004', 'CLIENTE DA VENDA', 'CLIENTE', 'VALINHOS', "
                   u"'SP', '0003', '001', 'VENDA', '01', 'DN', '00001', 14.00, 14.00, :n)"_s,
                   {{u"d"_s, QDate(2021, 3, 15)}, {u"n"_s, notaGerada}});
    sessao.execute(u"INSERT INTO N_VENDAS.FATURAI (\"Numero da OF\", \"Item da OF\", \"Codigo do Item\", \"Tipo do Item\", "
                   u"\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\") "
                   u"VALUES ('900001', 1, '9000000006', 'P', 'ITEM 6', 2, 7.00, 14.00)"_s);
}

} // namespace

// F8 on a located sale whose header another station holds: the refusal, and nothing changes.
TEST_P(TFCupomTest, AlterarComCabecalhoPresoPorOutraEstacao)
{
    // The stored sale is found with F6 through the consultaVenda hook.
    vendaGravada(m_dm->sessao());
    chamadasCupom().consultaVenda = [](TFCupom&) { return u"900001"_s; };
    QTest::keyClick(m_tela, Qt::Key_F6);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada) << mostradas().join(u'|').toStdString();
    ASSERT_TRUE(ligada("actAlterar"));

    // A second connection plays the other station.
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Table presa(*outraEstacao_, u":N_VENDAS:FATURAC"_s);
    presa.open();
    ASSERT_TRUE(presa.locate(u"Numero da OF"_s, u"900001"_s));
    // Editing the row holds it for the other station.
    presa.edit();

    esperaMensagem(u"Impossível alterar venda! O registro está sendo utilizado por outro usuário."_s);
    // The refused F8 leaves the sale located and not in editing, with the barcode box read-only
    // and the rows as they were.
    QTest::keyClick(m_tela, Qt::Key_F8);
    db::Table& c = *m_dm->FaturaC;
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    EXPECT_FALSE(c.isEditing());
    EXPECT_TRUE(ligada("actAlterar"));
    EXPECT_FALSE(ligada("actVoltar"));
    EXPECT_TRUE(m_tela->edtCodBarras()->isReadOnly());
    EXPECT_EQ(c.fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 1);
    EXPECT_FALSE(m_script.hasSteps());

    // Once the other station lets go, the same key alters the sale.
    presa.cancel();
    QTest::keyClick(m_tela, Qt::Key_F8);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tAlterar) << mostradas().join(u'|').toStdString();
    EXPECT_TRUE(c.isEditing());
    m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F9);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
}

// F4 on an altered quote: OK re-prices every line from the chosen table (a hand-typed price
// included); Cancel puts the table back.
TEST_P(TFCupomTest, F4ReprecaOrcamentoAlterado)
{
    // F4 on a quote under alteration re-prices every line from the chosen table and writes the
    // result at F9.
    vendaGravada(m_dm->sessao());
    // Destination 003 with a hand-typed price of 9.99 on the line, which the re-pricing has to
    // replace.
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Codigo da Destinacao\" = '003', \"Descricao da Destinacao\" = 'ORCAMENTO'"_s);
    executa(u"UPDATE N_VENDAS.FATURAI SET \"Preco Unitario\" = 9.99, \"Preco Total\" = 19.98"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00002', '9000000006', 6.30, 'N')"_s);
    chamadasCupom().consultaVenda = [](TFCupom&) { return u"900001"_s; };
    QTest::keyClick(m_tela, Qt::Key_F6);
    QTest::keyClick(m_tela, Qt::Key_F8);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tAlterar) << mostradas().join(u'|').toStdString();
    ASSERT_TRUE(ligada("actAlteraPreco"));
    db::Table& c = *m_dm->FaturaC;
    // Builds a script step that chooses the table in the price dialog. The script hands over a
    // QDialog&, which is cast to TfrmAlteraPreco.
    auto tabela = [](const char* codigo) {
        return [codigo](QDialog& d) {
            escolhe(*static_cast<TfrmAlteraPreco&>(d).cxDBcbTabPreco, QString::fromLatin1(codigo));
        };
    };
    m_script.expect(u"frmAlteraPreco"_s).run(tabela("00002")).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_F4);
    // 6.30 replaces 9.99: 2 × 6.30 = 12.60.
    EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00002"_s);
    m_dm->FaturaI->first();
    EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Preco Unitario"_s).asFloat(), 6.30);
    EXPECT_DOUBLE_EQ(c.fieldByName(u"Valor Mercadoria"_s).asFloat(), 12.60);

    // Choosing 00001 and pressing Cancelar keeps 00002, the table in force before F4.
    m_script.expect(u"frmAlteraPreco"_s).run(tabela("00001")).press(u"Cancelar"_s);
    QTest::keyClick(m_tela, Qt::Key_F4);
    EXPECT_EQ(c.fieldByName(u"Codigo da Tabela"_s).asString(), u"00002"_s);
    EXPECT_FALSE(m_script.hasSteps());

    m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F9);
    // After F9 the stored line carries the new price.
    db::Query q(m_dm->sessao(), u"SELECT \"Preco Unitario\" FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = '900001'"_s);
    q.open();
    EXPECT_DOUBLE_EQ(q.field(0).asFloat(), 6.30);
}

// The header of a sale being entered is held by its station: another station cannot edit it,
// and the sale goes on.
TEST_P(TFCupomTest, CabecalhoPresoPorOutraEstacaoRecusaAlterar)
{
    // While a station is entering a sale, a second connection cannot edit its header, and the
    // entry goes on untouched.
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    const QString numero = m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString();
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Table cab(*outraEstacao_, u":N_VENDAS:FATURAC"_s);
    cab.open();
    ASSERT_TRUE(cab.locate(u"Numero da OF"_s, numero));
    // The edit has to throw a DbError of kind RecordLocked; reaching ADD_FAILURE means the second
    // station got the row.
    try {
        cab.edit();
        ADD_FAILURE() << "a outra estação editou o cabeçalho";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked) << e.what();
    }
    EXPECT_FALSE(cab.isEditing());
    // The first station goes on: one line, 50 - 2 = 48.
    le(u"2*7890000000066"_s);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);
    EXPECT_DOUBLE_EQ(saldo(), 48);
    m_script.expect(u"Mensagens"_s, u"Deseja realmente abortar a venda?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F3);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
    EXPECT_DOUBLE_EQ(saldo(), 50);
}

// A reading whose month row of stock another station holds: the ledger's refusal, no line and
// no movement; the same reading goes through once the row is free.
TEST_P(TFCupomTest, LeituraComFichaPresaPorOutraEstacao)
{
    // A reading whose stock row another station holds is refused with the ledger's message,
    // leaving no line, no stock or cost change, and no merchandise value.
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    const std::unique_ptr<db::Connection> outraEstacao_ = outraEstacao();
    db::Table presa(*outraEstacao_, u":N_ESTOQUE:SDESTQ"_s);
    presa.open();
    // The four key fields are given as one ";"-separated list, with the values in the same order.
    ASSERT_TRUE(presa.locate(u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s,
                             {u"0001"_s, u"9000000006"_s, u"2021"_s, u"03"_s}));
    presa.edit();
    // The ledger's text, as the rules give it.
    esperaMensagem(u"Estoque do Item 9000000006"_s);
    le(u"3*7890000000066"_s);
    EXPECT_FALSE(m_script.hasSteps());
    ASSERT_FALSE(mostradas().isEmpty());
    // The last message shown carries the ledger's text.
    EXPECT_TRUE(mostradas().last().contains(u"em uso por outra estação."_s)) << mostradas().last().toStdString();
    EXPECT_TRUE(mostradas().last().contains(u"Operação não realizada, tente novamente !"_s));
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAI"_s), 0);
    EXPECT_DOUBLE_EQ(saldo(), 50);
    // The total cost stays at its seeded 150.
    EXPECT_EQ(conta(u"SELECT \"Custo Total Atual\" FROM N_ESTOQUE.SDESTQ WHERE \"Codigo do Item\"='9000000006' "
                    u"AND \"Ano Referencia\"='2021' AND \"Mes Referencia\"='03'"_s),
              150);
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat(), 0);
    EXPECT_TRUE(m_tela->edtCodBarras()->text().isEmpty());

    // With the row released, the same reading goes through: 50 - 3 = 47.
    presa.cancel();
    le(u"3*7890000000066"_s);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);
    EXPECT_DOUBLE_EQ(saldo(), 47);
    m_script.expect(u"Mensagens"_s, u"Deseja realmente abortar a venda?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F3);
    EXPECT_DOUBLE_EQ(saldo(), 50);
}

// Ctrl+P on a located sale prints its romaneio through the print options, as the firm's rule on
// suspended documents allows.
TEST_F(TFCupomTest, ImprimirRomaneioDaVendaLocalizada)
{
    // Copies the report files into the test's own program folder.
    sarveltest::copiaPasta(qEnvironmentVariable("TOLM_SOURCE_DIR") + u"/resources/sarvel/Relatorios"_s,
                           m_dir.path() + u"/programa/Relatorios"_s);
    // With the client's e-mail cleared, each print shows the missing-address message that opcoes()
    // expects.
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Endereco_Eletronico\" = '' WHERE \"Codigo\" = '0004'"_s);
    executa(u"DELETE FROM N_CADASTRO.DESTMAIL WHERE \"Codigo\" = '0004'"_s);
    vendaGravada(m_dm->sessao());
    // Registers the report module for the screen to use during the test.
    TDmReport modulo(*m_dm);
    defineDmReport(&modulo);
    // The module and the user level go back on every way out of the test.
    struct Desfaz
    {
        ~Desfaz()
        {
            defineDmReport(nullptr);
            Sys = TSys();
        }
    } desfaz;
    std::vector<QString> impressos;
    // Screen output is captured instead of displayed. It checks P_FATURA while the report is
    // printing and keeps each print's text, all pages joined.
    modulo.saidas().video = [&](report::PreparedReport r) {
        EXPECT_EQ(modulo.MyReportVariables().value(u"P_FATURA"_s).toString(), u"900001"_s);
        QStringList textos;
        for (int i = 0; i < r.pageCount(); ++i) {
            textos << r.pageTexts(i);
        }
        impressos.push_back(textos.join(u'\n'));
    };
    chamadasCupom().consultaVenda = [](TFCupom&) { return u"900001"_s; };
    // Queues the print options, choosing rgModo0 and rgVisualizacao1 and pressing btnOk, and then
    // the missing e-mail message.
    auto opcoes = [&] {
        m_script.expect(u"frmOpcoesImpressao"_s)
            .run([](QDialog& d) {
                d.findChild<QRadioButton*>(u"rgModo0"_s)->setChecked(true);
                d.findChild<QRadioButton*>(u"rgVisualizacao1"_s)->setChecked(true);
            })
            .press(u"btnOk"_s);
        esperaMensagem(u"Cliente sem endereço de e-mail cadastrado, verificar !"_s);
    };
    struct Caso
    {
        const char* bloqueia;
        const char* nivel;
        const char* nota;
        bool visivel;
        bool supervisor; // the supervisor dialog comes up and is left with Esc
        bool imprime;
    };
    // Per case: Bloqueia_Imp_Suspende, user level and document number. "N" prints; "P" with level
    // V asks a supervisor, and Esc prints nothing; "P" with S prints; "S" without a number hides
    // the action and prints nothing; "S" with 000123 prints.
    const Caso casos[] = {
        {"N", "V", "", true, false, true},       {"P", "V", "", true, true, false},
        {"P", "S", "", true, false, true},       {"S", "V", "", false, false, false},
        {"S", "V", "000123", true, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.bloqueia) + "/" + caso.nivel + "/" + caso.nota);
        Param.Bloqueia_Imp_Suspende = QString::fromLatin1(caso.bloqueia);
        Sys.Nivel_Usuario = QString::fromLatin1(caso.nivel);
        executa(u"UPDATE N_VENDAS.FATURAC SET \"Numero Nota Gerada\" = :n WHERE \"Numero da OF\" = '900001'"_s,
                {{u"n"_s, QString::fromLatin1(caso.nota)}});
        // The header is refreshed so that it reads the number just stored.
        m_dm->FaturaC->refresh();
        // Each case finds the sale again with F6.
        QTest::keyClick(m_tela, Qt::Key_F6);
        ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
        EXPECT_EQ(ligada("actImprimir"), caso.visivel);
        if (caso.supervisor) {
            m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
        }
        if (caso.imprime) {
            opcoes();
        }
        impressos.clear();
        QTest::keyClick(m_tela, Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(m_script.hasSteps()) << mostradas().join(u'|').toStdString();
        // Exactly one report when the case prints, none otherwise.
        ASSERT_EQ(impressos.size(), caso.imprime ? 1u : 0u);
        if (caso.imprime) {
            // The document's number when it has one, else the sale's.
            const QString numero = *caso.nota ? QString::fromLatin1(caso.nota) : u"900001"_s;
            EXPECT_TRUE(impressos[0].contains(u"Nº "_s + numero)) << impressos[0].toStdString();
            EXPECT_TRUE(impressos[0].contains(u"CLIENTE DA VENDA"_s));
        }
        // P_FATURA is set only while the report prints and is gone afterwards.
        EXPECT_FALSE(modulo.MyReportVariables().contains(u"P_FATURA"_s));
        EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
        EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    }
}

namespace {

// A stored sale of client 0004 under destination 001 with one line of 2 units of item 9000000006
// (its stock already moved by whoever stored it), and the sales query answering its number.
void vendaGravada(db::Connection& t, const QString& nota, const QString& docto)
{
    // Sale 000900 with "Atualiza Estoque" at S and a line of 2 × 7 = 14. No stock row is changed
    // here, so saldo() stays at 50.
    t.execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Codigo\", \"Razao Social\", "
              u"\"Codigo da Destinacao\", \"Descricao da Destinacao\", \"Atualiza Estoque\", \"Tipo Movimento Estoque\", "
              u"\"Numero Nota Gerada\", \"Docto Nota Gerada\", \"Codigo do Representante\", \"Sistema Gerador\") "
              u"VALUES ('000900', '0001', '0004', 'CLIENTE', '001', 'VENDA', 'S', 'S', :n, :d, '0001', 'BA')"_s,
              {{u"n"_s, nota}, {u"d"_s, docto}});
    t.execute(u"INSERT INTO N_VENDAS.FATURAI (\"Numero da OF\", \"Item da OF\", \"Codigo do Item\", \"Tipo do Item\", "
              u"\"Quantidade\", \"Preco Unitario\", \"Preco Total\") VALUES ('000900', 1, '9000000006', 'P', 2, 7, 14)"_s);
    // F6 in the tests below finds this sale through the hook.
    chamadasCupom().consultaVenda = [](TFCupom&) { return u"000900"_s; };
}

} // namespace

// A sale whose romaneio or note was generated keeps its destination (and its stock) at F8.
TEST_P(TFCupomTest, DestinacaoTravadaComDocumentoGerado)
{
    // Note 000123 with document RO, re-issue not blocked: F8 warns once and alters, but the
    // destination stays locked.
    vendaGravada(m_dm->sessao(), u"000123"_s, u"RO"_s);
    Param.Bloqueia_Reemissao_NF = u"N"_s;
    QTest::keyClick(m_tela, Qt::Key_F6);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    esperaMensagem(u"Esta Ordem de Faturamento já foi Emitida !"_s);
    QTest::keyClick(m_tela, Qt::Key_F8);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tAlterar) << mostradas().join(u'|').toStdString();
    // The destination combo's editor is read-only.
    EXPECT_TRUE(m_tela->comboDestinacao()->isEditorReadOnly());
    // A direct click on 004 is ignored: the header keeps 001.
    m_tela->cxDBcbDestinacaoClick(u"004"_s);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Codigo da Destinacao"_s).asString(), u"001"_s);
    m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F9);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC WHERE \"Codigo da Destinacao\" = '001'"_s), 1);
    // Stock stays at 50, since the destination never moved.
    EXPECT_DOUBLE_EQ(saldo(), 50);
}

// F8 on a sale whose document was already issued: with re-issue blocked a supervisor-level user
// goes on after the message, anyone else only with a supervisor's login; unblocked, the warning
// alone.
TEST_P(TFCupomTest, ReemissaoBloqueadaLiberaPeloSupervisor)
{
    // Each case sets the re-issue block and the user level, finds the sale and presses F8.
    vendaGravada(m_dm->sessao(), u"000123"_s, u"RO"_s);
    struct Caso
    {
        const char* bloqueia;
        const char* nivel;
        const char* texto;
        bool pedeSupervisor; // the supervisor dialog comes up and is left with Esc
        bool altera;
    };
    const Caso casos[] = {
        {"S", "S", "Reemissäo da Nota Fiscal Bloqueada !", false, true},
        {"S", "V", "Reemissäo da Nota Fiscal Bloqueada !", true, false},
        {"N", "V", "Utiliza-la apenas p/ reemitir a mesma Nota Fiscal Ok !", false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.bloqueia) + "/" + caso.nivel);
        Param.Bloqueia_Reemissao_NF = QString::fromLatin1(caso.bloqueia);
        Sys.Nivel_Usuario = QString::fromLatin1(caso.nivel);
        QTest::keyClick(m_tela, Qt::Key_F6);
        ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
        // The blocked text ends with a line break of its own.
        esperaMensagem(u"Esta Ordem de Faturamento já foi Emitida !\nNota Fiscal Nº 000123\n"_s
                       + QString::fromUtf8(caso.texto) + (caso.bloqueia[0] == 'S' ? u"\n"_s : QString()));
        if (caso.pedeSupervisor) {
            m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
        }
        QTest::keyClick(m_tela, Qt::Key_F8);
        EXPECT_FALSE(m_script.hasSteps()) << mostradas().join(u'|').toStdString();
        EXPECT_EQ(m_tela->StatusVenda(), caso.altera ? TStatusBotoes::tAlterar : TStatusBotoes::tVendaLocalizada)
            << mostradas().join(u'|').toStdString();
        // An altered sale is closed with F9, so the next case starts from a located sale.
        if (m_tela->StatusVenda() == TStatusBotoes::tAlterar) {
            m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
            QTest::keyClick(m_tela, Qt::Key_F9);
        }
        // The note number stays on the sale in every case.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC WHERE \"Numero Nota Gerada\" = '000123'"_s), 1);
    }
}

// F8 on a sale that another station aborted after it was found.
TEST_P(TFCupomTest, AlterarVendaAbortadaEmOutraEstacao)
{
    // No note and no document, so F8 meets no re-issue message.
    vendaGravada(m_dm->sessao(), {}, {});
    QTest::keyClick(m_tela, Qt::Key_F6);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    // Lines are deleted before the header, behind the screen's back, after F6 has found the sale.
    executa(u"DELETE FROM N_VENDAS.FATURAI WHERE \"Numero da OF\" = '000900'"_s);
    executa(u"DELETE FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000900'"_s);
    esperaMensagem(u"A venda 000900 não existe mais"_s);
    // F8 reports the missing sale and goes back to the initial state, with the box read-only.
    QTest::keyClick(m_tela, Qt::Key_F8);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 0);
    EXPECT_TRUE(m_tela->edtCodBarras()->isReadOnly());
}

// Exchange: F7 pressed while the incoming page is shown hands the closing the outgoing total.
TEST_P(TFCupomTest, TotalizarDaPaginaDeEntradaDaTroca)
{
    // -1 shows whether the closing hook ever ran.
    double mercadoria = -1;
    // Records the merchandise value seen by the closing and returns false, leaving the sale open.
    chamadasCupom().fechamento = [&](TFCupom&) {
        mercadoria = m_dm->FaturaC->fieldByName(u"Valor Mercadoria"_s).asFloat();
        return false;
    };
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    // Destination 002 makes the sale an exchange, as the assertion below checks.
    m_tela->cxDBcbDestinacaoClick(u"002"_s);
    ASSERT_EQ(m_tela->regras().TipoDestinacao(), TTipoDestinacao::tdTroca);
    // The exchange opens on its incoming page; F4 shows the outgoing one.
    if (m_tela->regras().PaginaEntrada) {
        QTest::keyClick(m_tela, Qt::Key_F4);
    }
    // 2 units outgoing: 48.
    le(u"2*7890000000066"_s);
    QTest::keyClick(m_tela, Qt::Key_F4);
    ASSERT_TRUE(m_tela->regras().PaginaEntrada);
    // 1 unit incoming, in Faturaid: 48 + 1 = 49.
    le(u"7890000000066"_s);
    EXPECT_EQ(m_dm->Faturaid->recordCount(), 1);
    EXPECT_DOUBLE_EQ(saldo(), 49);
    QTest::keyClick(m_tela, Qt::Key_F7);
    // The closing sees the outgoing total of 2 × 7.00 = 14.00, and the outgoing page is shown
    // again.
    EXPECT_DOUBLE_EQ(mercadoria, 14.00);
    EXPECT_FALSE(m_tela->regras().PaginaEntrada);
}

// A client whose city is missing from the register: the city chosen is stored on the client and
// the sale goes on.
TEST_P(TFCupomTest, CidadeCorrigidaNoClienteEVendaSegue)
{
    // The client's city is changed, and the client table is closed and reopened to read it again.
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Cidade\" = 'LUGAR NENHUM' WHERE \"Codigo\" = '0004'"_s);
    m_dm->Destinat->close();
    m_dm->Destinat->open();
    int escolhas = 0;
    // The hook counts its calls and chooses VALINHOS/SP.
    chamadasCupom().escolheCidade = [&](TFCupom&, QString& cidade, QString& uf) {
        ++escolhas;
        cidade = u"VALINHOS"_s;
        uf = u"SP"_s;
        return true;
    };
    esperaMensagem(u"A Cidade do cliente - LUGAR NENHUM"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    // The city is chosen once, written to the sale header and to the client's row, and the sale
    // goes on.
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Cidade"_s).asString(), u"VALINHOS"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_CADASTRO.DESTINAT WHERE \"Codigo\" = '0004' AND \"Cidade\" = 'VALINHOS' "
                    u"AND \"UF\" = 'SP'"_s), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM N_VENDAS.FATURAC"_s), 1);
    le(u"7890000000066"_s);
    EXPECT_EQ(m_dm->FaturaI->recordCount(), 1);
}

// Installations 7328 and 7315: the seller's password at F8, and again when the seller was changed
// before the first line or the closing; 7320 refuses F8 for an incomplete client; 7332 refuses F7
// without the client's address and phone.
TEST_F(TFCupomTest, RegrasDasInstalacoes)
{
    QStringList senhas;
    bool aceita = false;
    // Records each seller whose password is asked; aceita decides the answer.
    chamadasCupom().confirmaVendedor = [&](TFCupom&, const QString& representante) {
        senhas << representante;
        return aceita;
    };
    int fechamentos = 0;
    chamadasCupom().fechamento = [&](TFCupom&) {
        ++fechamentos;
        return false;
    };
    // Installation 7328: F8 asks for the password of the sale's seller, 0001.
    Sys.Codigo_Cliente = u"7328"_s;
    vendaGravada(m_dm->sessao(), {}, {});
    QTest::keyClick(m_tela, Qt::Key_F6);
    // The first F8 is refused and the sale stays located; the second, accepted, alters it.
    QTest::keyClick(m_tela, Qt::Key_F8);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    aceita = true;
    QTest::keyClick(m_tela, Qt::Key_F8);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tAlterar);
    EXPECT_EQ(senhas, QStringList({u"0001"_s, u"0001"_s}));

    // Seller changed, password refused: the seller of the sale comes back and nothing is closed.
    db::Table& c = *m_dm->FaturaC;
    // A new seller, 0002, and a refused password at F7 bring 0001 back without closing.
    c.fieldByName(u"Codigo do Representante"_s).setAsString(u"0002"_s);
    aceita = false;
    QTest::keyClick(m_tela, Qt::Key_F7);
    EXPECT_EQ(c.fieldByName(u"Codigo do Representante"_s).asString(), u"0001"_s);
    EXPECT_EQ(fechamentos, 0);
    c.fieldByName(u"Codigo do Representante"_s).setAsString(u"0002"_s);
    aceita = true;
    // Accepted, the new seller stays, Represen follows it, and the closing runs once.
    QTest::keyClick(m_tela, Qt::Key_F7);
    EXPECT_EQ(c.fieldByName(u"Codigo do Representante"_s).asString(), u"0002"_s);
    EXPECT_EQ(m_tela->Represen, u"0002"_s);
    EXPECT_EQ(fechamentos, 1);
    // Passwords asked: 0001 twice at F8, then 0002 at each F7.
    EXPECT_EQ(senhas, QStringList({u"0001"_s, u"0001"_s, u"0002"_s, u"0002"_s}));

    // 7332: no address.
    Sys.Codigo_Cliente = u"7332"_s;
    c.fieldByName(u"Endereco"_s).setAsString(QString());
    esperaMensagem(u"Endereço e/ou Telefone do cliente incompletos no Cadastro "_s);
    QTest::keyClick(m_tela, Qt::Key_F7);
    EXPECT_EQ(fechamentos, 1);
    // The alteration is ended so the next F8 starts from a located sale.
    m_script.expect(u"Mensagens"_s, u"Finalizar Alterações ?"_s).press(u"&Sim"_s);
    QTest::keyClick(m_tela, Qt::Key_F9);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);

    // 7320: client without its registration data.
    Sys.Codigo_Cliente = u"7320"_s;
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"CGC\" = '' WHERE \"Codigo\" = '0004'"_s);
    esperaMensagem(u"Existem informações pendentes no cadastro desse Cliente "_s);
    QTest::keyClick(m_tela, Qt::Key_F8);
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tVendaLocalizada);
    EXPECT_FALSE(c.isEditing());
    // Sys is reset here as well as in TearDown.
    Sys = TSys();
}

// The seller list holds the company's active sellers only.
TEST_F(TFCupomTest, ListaDeVendedoresDaEmpresa)
{
    // The seller list appears after F1; its codes are sorted before comparing.
    Sys.Cod_Empresa = u"0001"_s;
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_NE(m_tela->qryRepresen(), nullptr);
    QStringList codigos;
    db::Query& q = *m_tela->qryRepresen();
    for (q.first(); !q.eof(); q.next()) {
        codigos << q.fieldByName(u"Codigo do Representante"_s).asString();
    }
    codigos.sort();
    // Company 0001's active sellers are 0001, 0002 and 0003.
    EXPECT_EQ(codigos, QStringList({u"0001"_s, u"0002"_s, u"0003"_s}));
    EXPECT_EQ(m_tela->StatusVendaAval, TStatusVendaAval::tsvNova);
    Sys = TSys();
}

// A client released for a cash-only sale keeps the cash condition: neither its own credit
// condition nor Alt+C writes a credit one over it.
TEST_F(TFCupomTest, ClienteLiberadoAVistaMantemCondicaoAVista)
{
    // With this parameter at "S" the client's own condition, 03, would normally be written to the
    // sale.
    Param.Utiliza_CP_e_FP_Cliente = u"S"_s;
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"CondPagto Cliente\" = '03' WHERE \"Codigo\" = '0004'"_s);
    m_dm->Destinat->close();
    m_dm->Destinat->open();
    // The client check fills the header with condition 01 and marks a cash-only release.
    chamadasCupom().checaCliente = [&](TFCupom& tela) {
        db::Table& c = *m_dm->FaturaC;
        c.fieldByName(u"Codigo"_s).setAsString(u"0004"_s);
        c.fieldByName(u"Razao Social"_s).setAsString(u"CLIENTE"_s);
        c.fieldByName(u"Cidade"_s).setAsString(u"VALINHOS"_s);
        c.fieldByName(u"UF"_s).setAsString(u"SP"_s);
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(u"01"_s);
        tela.LiberacaoCliente = TTipoLiberacao::tlAVista;
        return true;
    };
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    db::Table& c = *m_dm->FaturaC;
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    // With the cash release, RegraPagamentoCliente stays false and Alt+C keeps 01.
    EXPECT_FALSE(RegraPagamentoCliente);
    QTest::keyClick(m_tela, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    // The same client without the release gets its own condition.
    chamadasCupom().checaCliente = [&](TFCupom& tela) {
        tela.LiberacaoCliente = TTipoLiberacao::tlNenhum;
        return true;
    };
    QTest::keyClick(m_tela, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"03"_s);
}

// The line to cancel: Enter moves on (and presses a button), Esc in the number goes to Cancelar
// and never closes the dialog.
TEST_F(TFCupomTest, CancelarItemTeclas)
{
    QTest::keyClick(m_tela, Qt::Key_F1);
    le(u"7890000000066"_s);
    // The cancel dialog on the sale's lines, with the screen as parent.
    TFCancelarItem dialogo(1, *m_dm->FaturaI, m_tela);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_EQ(dialogo.focusWidget(), dialogo.edtCodigoItem);
    // Esc moves focus in a cycle, from the number to Cancelar, to OK and back to the number, and
    // the dialog stays open.
    QTest::keyClick(dialogo.edtCodigoItem, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.focusWidget(), dialogo.btnCancelar);
    QTest::keyClick(dialogo.btnCancelar, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.focusWidget(), dialogo.btnOK);
    QTest::keyClick(dialogo.btnOK, Qt::Key_Escape);
    EXPECT_EQ(dialogo.focusWidget(), dialogo.edtCodigoItem);
    // Enter in the number moves to OK; Enter on OK accepts and closes.
    QTest::keyClick(dialogo.edtCodigoItem, Qt::Key_Return);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.focusWidget(), dialogo.btnOK);
    QTest::keyClick(dialogo.btnOK, Qt::Key_Return);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_FALSE(dialogo.isVisible());
}

// Runs each TEST_P once per engine listed by motores(), naming each run with nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, TFCupomTest, sarveltest::motores(), sarveltest::nomeMotor);

// A client released for a cash-only sale who has an open order: the order's terms are copied but
// the cash condition stays, the billed line carries its own total (6 × 7,00) and the order's
// destination cannot be changed.
TEST_F(TFCupomTest, PedidoAbertoDeClienteLiberadoAVista)
{
    // The open order is given condition 03, and the client check grants a cash-only release.
    pedidoAberto(m_dm->sessao());
    faturadoFora(u"009001"_s, 1, 4);
    faturadoFora(u"009001"_s, 2, 3);
    executa(u"UPDATE N_VENDAS.PEDIDOC SET \"Condicao de Pagamento\" = '03' WHERE \"Numero do Pedido\" = '009001'"_s);
    Param.Utiliza_Entr_Futura = u"S"_s;
    chamadasCupom().checaCliente = [&](TFCupom& tela) {
        db::Table& c = *m_dm->FaturaC;
        c.fieldByName(u"Codigo"_s).setAsString(u"0004"_s);
        c.fieldByName(u"Razao Social"_s).setAsString(u"CLIENTE"_s);
        c.fieldByName(u"Cidade"_s).setAsString(u"VALINHOS"_s);
        c.fieldByName(u"UF"_s).setAsString(u"SP"_s);
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(u"01"_s);
        tela.LiberacaoCliente = TTipoLiberacao::tlAVista;
        return true;
    };
    m_script.expect(u"Mensagens"_s, u"Existem pedidos abertos para essa pessoa !"_s).press(u"&Ok"_s);
    m_script.expect(u"frmPedidosAbertos"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tPedidoLocalizado) << mostradas().join(u'|').toStdString();
    db::Table& c = *m_dm->FaturaC;
    // The sale keeps the cash condition 01 and the order's destination 006, and
    // RegraPagamentoCliente stays false.
    EXPECT_EQ(c.fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"006"_s);
    EXPECT_FALSE(RegraPagamentoCliente);
    ASSERT_EQ(m_dm->FaturaI->recordCount(), 1);
    // The billed line's total is 6 × 7.00 = 42.00, which is also the merchandise value.
    EXPECT_DOUBLE_EQ(m_dm->FaturaI->fieldByName(u"Preco Total"_s).asFloat(), 42.00);
    EXPECT_DOUBLE_EQ(c.fieldByName(u"Valor Mercadoria"_s).asFloat(), 42.00);
    // The destination is locked: a click on 001 leaves 006, and the stock stays at 50 - 6 = 44.
    EXPECT_TRUE(m_tela->comboDestinacao()->isEditorReadOnly());
    m_tela->cxDBcbDestinacaoClick(u"001"_s);
    EXPECT_EQ(c.fieldByName(u"Codigo da Destinacao"_s).asString(), u"006"_s);
    EXPECT_DOUBLE_EQ(saldo(), 44);
}
