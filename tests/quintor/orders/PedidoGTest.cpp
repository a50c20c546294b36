// The order screen on a real Firebird database, driven through its actions and the modal seam.

#include "../core/QuintorFixture.h"
#include "platform/ui/DBDateEdit.h"
#include "kit/uResorceStringsPortugues.h"
#include "platform/ui/ErrorReporter.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/text/Currency.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/Confirmacoes.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/UConsultaVenda.h"
#include "quintor/orders/UDialogosPedido.h"
#include "quintor/orders/U_AlteraPreco.h"

#include <QCoreApplication>
#include <cstdio>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QTabWidget>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QThread>
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include <QDate>
#include <QDir>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>

using namespace quintor;
using quintortest::QuintorTest;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class PedidoGTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES (1, '001', 'VENDA', '5101', 'S')"));
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (2, '00002', 'TABELA 2', 'S', 'S')"));
        exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0001', 'RAPIDO')"));
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
               "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', 'N', '0001')"));
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
               "VALUES (2, 'Z998', 'LOJA PARANA', 'PARANA', 'CURITIBA', 'PR', 'N', '0001')"));
        exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (1, 'JOINVILLE', 'SC')"));
        exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (2, 'CURITIBA', 'PR')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
               "VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, UNIDADE_FISCAL) "
               "VALUES (2, '0000020000', 'TECIDO', 'P', '7891234567901', 'KG')"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000010000', 39.90)"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (2, '00001', '0000020000', 12.99)"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (3, '00002', '0000010000', 45.00)"));
        for (const char* t : {"ibctbDestin", "ibctbTbPrCab", "ibctbTranspor"})
        {
            m_dm->tabela(u(t)).close();
            m_dm->tabela(u(t)).open();
        }
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        Sys().Nivel_Usuario = u("N");
        m_dm->CarregaParametros();
        GravaIni(u("PARAMETROS"), u("TABELA_DE_PRECO"), u("00001"));
    }

    void codigoBarras(TfrmPedidoG& tela, const QString& texto)
    {
        tela.cxedtCodBarras()->setText(texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    }

    // F1 for a customer, answered through the customer dialog.
    void novaVenda(TfrmPedidoG& tela, const QString& cliente)
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), cliente).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }

    int linhas(const QString& numero)
    {
        int total = 0;
        for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"})
            total += escalar(u("SELECT COUNT(*) FROM %1 WHERE NUMERO_DO_PEDIDO = :n").arg(u(t)), {{u("n"), numero}}).toInt();
        return total;
    }

    void pressiona(TfrmPedidoG& tela, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, mod);
        tela.acoes()->dispatch(ev);
    }
};

TEST_F(PedidoGTest, NovaVendaCodigoBarrasCancelaItemEAborta)
{
    TfrmPedidoG tela;
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000001"));
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_TABELA")).asString(), u("00001"));
    EXPECT_EQ(c.fieldByName(u("SITUACAO_DO_PEDIDO")).asString(), u("ABERTO"));
    EXPECT_EQ(c.fieldByName(u("CODIGO_DO_REPRESENTANTE")).asString(), u("0001"));
    EXPECT_EQ(c.fieldByName(u("SISTEMA_GERADOR")).asString(), u("BA"));
    EXPECT_TRUE(c.isEditing());

    codigoBarras(tela, u("3*7891234567895"));
    codigoBarras(tela, u("1,5*7891234567901"));
    codigoBarras(tela, u("1,3*7891234567901"));
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 3);
    // 119,70 + 19,48 + 16,88
    EXPECT_EQ(c.fieldByName(u("VALOR_MERCADORIA")).asCurrency().units(), 1560600);

    // Bad input: a message and nothing added.
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Quantidade informada com erros.")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("Item não Encontrado")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        codigoBarras(tela, u("ab*7891234567895"));
        codigoBarras(tela, u("2*0000"));
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 3);
    EXPECT_TRUE(tela.cxedtCodBarras()->text().isEmpty());

    // Ctrl+Del while entering cancels a line (line 2), not the order.
    {
        ui::ModalScript s;
        s.expect(u("FCancelarItem")).fill(u("edtCodigoItem"), u("2")).run([](QDialog& d) {
            static_cast<TFCancelarItem&>(d).btnOKClick();
        });
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 2);
    EXPECT_EQ(c.fieldByName(u("VALOR_MERCADORIA")).asCurrency().units(), 1365800);  // 119,70 + 16,88

    // F7's gates: delivery date first.
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Informe a data de Entrega !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        tela.actTotalizarExecute();
        EXPECT_FALSE(s.hasSteps());
    }

    // F3 leaves no row in any order table.
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F3);
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(linhas(u("000001")), 0);
}

// Ins opens the item dialog again after each stored line: the second showing starts in the code
// box, untouched, with no lookup of an empty code.
TEST_F(PedidoGTest, SegundoItemPeloInsComecaNoCodigoSemMensagem)
{
    exec(u("UPDATE VEN_P_QUIWIN SET UTILIZA_GRADE = 'N', DESCONTO_UNITARIO = 'S'"));
    m_dm->CarregaParametros();
    TfrmPedidoG tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);

    QStringList focoAoAbrir;
    auto anotaFoco = [&focoAoAbrir](QDialog& d) {
        QCoreApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        focoAoAbrir << (f && f->window() == &d ? f->objectName() : u("(fora)"));
    };
    ui::ModalScript s;
    for (const char* quantidade : {"2", "3"}) {
        s.expect(u("frmItemG"))
            .run(anotaFoco)
            .type(u("0000010000"))
            .key(Qt::Key_Return)
            .fill(u("cxEdt"), u(quantidade))
            .fill(u("cxDBCalcTxDescto"), u("10"))
            .key(Qt::Key_Return)
            .key(Qt::Key_Return);
    }
    s.expect(u("frmItemG")).run(anotaFoco).key(Qt::Key_Escape);
    ui::ModalRunner::clearRecords();
    {
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_Insert);
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    EXPECT_EQ(focoAoAbrir, (QStringList{u("Edt_Referencia"), u("Edt_Referencia"), u("Edt_Referencia")}));
    for (const ui::ModalRecord& r : ui::ModalRunner::records()) {
        EXPECT_NE(r.name, u("Mensagens")) << r.text.toStdString();
    }
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    EXPECT_EQ(g.recordCount(), 2);
    // 10% off 39,90 = 3,99: 2 x 35,91 + 3 x 35,91
    EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("VALOR_MERCADORIA")).asCurrency().units(), 1795500);
}

// Regression: "Alterar Item" stayed hidden in a new order, so Ctrl+Ins did nothing on a line
// typed through the item dialog. A change of the lines while one is being typed offers it as
// soon as the order has a line.
TEST_F(PedidoGTest, CtrlInsAlteraALinhaDigitadaNumPedidoNovo)
{
    exec(u("UPDATE VEN_P_QUIWIN SET UTILIZA_GRADE = 'N', DESCONTO_UNITARIO = 'S'"));
    m_dm->CarregaParametros();
    TfrmPedidoG tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    QAction* alterar = tela.findChild<QAction*>(u("actAlterarItem"));
    ASSERT_NE(alterar, nullptr);
    EXPECT_FALSE(alterar->isVisible());
    {
        ui::ModalScript s;
        s.expect(u("frmItemG"))
            .type(u("0000010000"))
            .key(Qt::Key_Return)
            .fill(u("cxEdt"), u("2"))
            .fill(u("cxDBCalcTxDescto"), u("10"))
            .key(Qt::Key_Return)
            .key(Qt::Key_Return);
        s.expect(u("frmItemG")).key(Qt::Key_Escape);
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_Insert);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    ASSERT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
    EXPECT_TRUE(alterar->isVisible());
    EXPECT_TRUE(alterar->isEnabled());
    // Ctrl+Ins opens the item dialog on that line; Esc leaves it as it was.
    ui::ModalScript s;
    s.expect(u("frmItemG")).key(Qt::Key_Escape);
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_FALSE(s.hasSteps());
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
}

TEST_F(PedidoGTest, EstadoDoClienteDiferenteRecusaPrimeiroItem)
{
    TfrmPedidoG tela;
    novaVenda(tela, u("Z998"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("O Estado \"PR\" de destino usado para o CFOP \"5101\" é diferente da sua Empresa \"SC\" !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        codigoBarras(tela, u("7891234567895"));
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 0);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("fechar a venda sem finalizá-la")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    EXPECT_TRUE(tela.FormCloseQuery());
    EXPECT_EQ(linhas(u("000001")), 0);
}

TEST_F(PedidoGTest, SemRepresentanteOuClienteCanceladoNaoCriaPedido)
{
    TfrmPedidoG tela;
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).press(u("&Cancelar"));
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    Sys().Cod_Representante.clear();
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Código do representante não informado")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 0);
}

// A second connection holding the order: F8 says so at once and the screen stays on the shown order.
TEST_F(PedidoGTest, AlterarPedidoPresoEmOutraConexao)
{
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
           "CODIGO_DO_REPRESENTANTE, DATA_DE_ENTREGA, CODIGO_DA_DESTINACAO, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO) "
           "VALUES (1, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '0001', CURRENT_DATE, '001', '01', 'V')"));
    TfrmPedidoG tela;
    {
        ui::ModalScript s;
        s.expect(u("FConsultaVenda")).run([](QDialog& d) {
            auto& f = static_cast<TFConsultaVenda&>(d);
            EXPECT_EQ(f.consulta().recordCount(), 1);
            f.act_OkExecute();
        });
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F6);
        EXPECT_FALSE(s.hasSteps());
    }
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    db::FbConnection outra(m_dm->IBCConnection().settings());
    {
        db::TransactionGuard guarda(outra);
        outra.execute(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_DO_PEDIDO = 'OUTRA' WHERE NUMERO_DO_PEDIDO = '000002'"));
        ui::ModalScript s;
        s.expect(u("Mensagens")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("O registro está sendo utilizado por outro usuário.")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F8);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        guarda.commit();
    }
    pressiona(tela, Qt::Key_F8);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("OBSERVACAO_DO_PEDIDO")).asString(), u("OUTRA"));
    // Ctrl+Del while altering an order without lines cancels items, not the order.
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Não existem itens a ser cancelados !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_FALSE(s.hasSteps());
    }
    // F9 checks the order as F7 and F12 do: an order without lines is not stored.
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    s.expect(u("Mensagens"), u("Não foram inseridos itens de Entrada ou de Saída !")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_FALSE(s.hasSteps());
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    EXPECT_EQ(linhas(u("000002")), 1);
}

// Run by the test below in a child process: holds the row of order 000002 on the server in an
// open transaction until it is killed.
TEST(PedidoPresoPorOutroProcesso, Filho)
{
    const QString base = qEnvironmentVariable("TOLM_PEDIDO_FILHO_BASE");
    if (base.isEmpty())
        GTEST_SKIP() << "run only as the child of PedidoGTest.ProcessoQueSeguraPedidoMorreEF8Funciona";
    db::FbConnection::Settings s;
    s.database = base;
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    db::FbConnection conexao(s);
    conexao.beginTransaction();
    conexao.execute(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_DO_PEDIDO = 'FILHO' WHERE NUMERO_DO_PEDIDO = '000002'"));
    std::printf("pronto\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

// A station that dies while holding an order (its process killed) does not keep the order: once
// the server has dropped its attachment, F8 takes the order.
TEST_F(PedidoGTest, ProcessoQueSeguraPedidoMorreEF8Funciona)
{
    if (!quintortest::servidor())
        GTEST_SKIP() << "a process of its own holds the row only on the Firebird server";
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
           "CODIGO_DO_REPRESENTANTE, DATA_DE_ENTREGA, CODIGO_DA_DESTINACAO, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO) "
           "VALUES (1, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '0001', CURRENT_DATE, '001', '01', 'V')"));
    // A line, so that F9 has a total to store at the end.
    exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
           "PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (1, '000002', 1, '0000010000', 1, 39.90, 39.90, 39.90)"));
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u("TOLM_PEDIDO_FILHO_BASE"), m_dm->IBCConnection().settings().database);
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {u("--gtest_filter=PedidoPresoPorOutroProcesso.Filho")});
    ASSERT_TRUE(filho.waitForStarted());
    bool pronto = false;
    while (!pronto && filho.waitForReadyRead(30000))
        pronto = filho.readAllStandardOutput().contains("pronto");
    ASSERT_TRUE(pronto) << filho.readAllStandardError().toStdString();
    const qint64 pid = filho.processId();

    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000002"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    {
        ui::ModalScript s;
        s.expect(u("Mensagens")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("O registro está sendo utilizado por outro usuário.")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F8);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    }

    filho.kill();
    ASSERT_TRUE(filho.waitForFinished(30000));
    // The server notices the closed socket and drops the attachment with its transaction: a
    // connection of its own (a fresh view of the monitoring tables each time) waits for that.
    bool caiu = false;
    for (int i = 0; i < 600 && !caiu; ++i) {
        db::FbConnection olhar(m_dm->IBCConnection().settings());
        auto r = olhar.select(u("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_PID = :pid"), {{u("pid"), pid}});
        caiu = r->next() && r->value(0).toInt() == 0;
        if (!caiu)
            QThread::msleep(100);
    }
    ASSERT_TRUE(caiu);
    pressiona(tela, Qt::Key_F8);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    EXPECT_TRUE(m_dm->ibctbVEN_PedidoC().fieldByName(u("OBSERVACAO_DO_PEDIDO")).isNull());
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
}

// F7's gates in their order; equal emission and delivery dates ask first, and "no" stops there.
// (Installation 7323 starts an order without a destination when the settings name none.)
TEST_F(PedidoGTest, TotalizarPassaPelasPortasNaOrdem)
{
    Sys().Sys_Cod_Cliente = u("7323");
    TfrmPedidoG tela;
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    ASSERT_TRUE(c.fieldByName(u("CODIGO_DA_DESTINACAO")).asString().isEmpty());
    auto f7 = [&](const char* mensagem, const char* botao) {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u(mensagem)).press(u(botao));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F7);
        EXPECT_FALSE(s.hasSteps()) << mensagem;
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda) << mensagem;
    };
    f7("Não foram inseridos itens de Entrada ou de Saída !", "&Ok");
    codigoBarras(tela, u("7891234567895"));
    ASSERT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
    f7("Informe a data de Entrega !", "&Ok");
    // The date typed into its editor counts at F7 even while the editor still has the keyboard.
    auto* entrega = tela.findChild<ui::DBDateEdit*>(u("cxDBDATA_DE_ENTREGA"));
    ASSERT_NE(entrega, nullptr);
    QTest::keyClicks(entrega->lineEdit(), c.fieldByName(u("DATA_DE_EMISSAO")).asDate().toString(u("ddMMyyyy")));
    f7("Informe a Destinação !", "&Ok");
    EXPECT_EQ(c.fieldByName(u("DATA_DE_ENTREGA")).asDate(), c.fieldByName(u("DATA_DE_EMISSAO")).asDate());
    c.fieldByName(u("CODIGO_DA_DESTINACAO")).setAsString(u("001"));
    f7("Data de Entrega igual a data de emissão", "&Não");
    // Nothing was stored or closed by the refused F7: the header is still under entry.
    EXPECT_TRUE(c.isEditing());
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
}

// A delivery date that does not exist, typed while the cursor is still in "Entrega": F7 shows the
// date message in Portuguese (the texts the program loads at start), keeps the date stored before
// and goes no further (no totals window).
TEST_F(PedidoGTest, EntregaInexistenteRecusadaEmPortugues)
{
    kit::TraduzDevExpress();
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&mensagens](const QString& t) { mensagens << t; });
    TfrmPedidoG tela;
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    codigoBarras(tela, u("7891234567895"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.fieldByName(u("CODIGO_DA_DESTINACAO")).setAsString(u("001"));
    auto* entrega = tela.findChild<ui::DBDateEdit*>(u("cxDBDATA_DE_ENTREGA"));
    ASSERT_NE(entrega, nullptr);
    const QDate data = c.fieldByName(u("DATA_DE_EMISSAO")).asDate().addDays(10);
    entrega->lineEdit()->selectAll();
    entrega->lineEdit()->setCursorPosition(0);
    QTest::keyClicks(entrega->lineEdit(), data.toString(u("ddMMyyyy")));
    ASSERT_TRUE(entrega->updateRecord());
    ASSERT_EQ(c.fieldByName(u("DATA_DE_ENTREGA")).asDate(), data);
    for (const char* digitado : {"31022026", "3102", "00002026", "29132026"}) {
        SCOPED_TRACE(digitado);
        mensagens.clear();
        entrega->lineEdit()->selectAll();
        entrega->lineEdit()->setCursorPosition(0);
        QTest::keyClicks(entrega->lineEdit(), u(digitado));
        ui::ModalScript s;   // no window may open
        {
            ui::ScriptScope scope(s);
            pressiona(tela, Qt::Key_F7);
        }
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        EXPECT_EQ(mensagens, QStringList{u("Data Invalida")});
        EXPECT_EQ(c.fieldByName(u("DATA_DE_ENTREGA")).asDate(), data);
        EXPECT_EQ(entrega->lineEdit()->text(), data.toString(u("dd/MM/yyyy")));
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
        EXPECT_TRUE(c.isEditing());
    }
    ui::defineMostraErro(anterior);
}

// City check: a customer whose city and state are not registered gets no order (the search that
// would correct it is not in this version); "DIVERSOS" skips the check.
TEST_F(PedidoGTest, CidadeForaDoCadastroENaoDiversos)
{
    exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
           "VALUES (3, 'Z997', 'LOJA VERDE', 'VERDE', 'BLUMENAU', 'SC', 'N', '0001')"));
    exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
           "VALUES (4, 'Z996', 'DIVERSOS', 'DIVERSOS', 'NENHUMA', 'SC', 'N', '0001')"));
    TfrmPedidoG tela;
    // A new order for Z997: its city is refused, the city search answered (a city chosen or not).
    auto novaVendaCidadeDesconhecida = [&tela](bool escolhe) {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z997")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        s.expect(u("Mensagens"), u("A Cidade do cliente - BLUMENAU")).press(u("&Ok"));
        s.expect(u("frmPesquisaCidades")).run([escolhe](QDialog& d) { escolhe ? d.accept() : d.reject(); });
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    };
    novaVendaCidadeDesconhecida(false);
    // The search cancelled: no order.
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 0);
    // A city chosen in the search: the order takes it, the customer's register keeps its own.
    exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF, PAIS) VALUES (900, 'POMERODE', 'SC', 'BRASIL')"));
    novaVendaCidadeDesconhecida(true);
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    EXPECT_NE(c.fieldByName(u("CIDADE")).asString(), u("BLUMENAU"));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CAD_CIDADES WHERE CIDADE = :c AND UF = :u"),
                      {{u("c"), c.fieldByName(u("CIDADE")).asString()}, {u("u"), c.fieldByName(u("UF")).asString()}}).toInt(), 1);
    EXPECT_EQ(escalar(u("SELECT CIDADE FROM CAD_DESTINAT WHERE CODIGO = 'Z997'")).toString(), u("BLUMENAU"));
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F3);
    }
    novaVenda(tela, u("Z996"));
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE CODIGO = 'Z996'")).toInt(), 1);
}

// With sizes, each size column lists its title in every grade, one line per grade type.
TEST_F(PedidoGTest, TitulosDaGradePorTipoDeGrade)
{
    exec(u("INSERT INTO EST_TPGRADE (ID, CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2, TITULO_GRADE12) VALUES (1, 'A', 'PP', 'P', 'XG')"));
    exec(u("INSERT INTO EST_TPGRADE (ID, CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2) VALUES (2, 'B', '36', '38')"));
    m_dm->ibctbEST_TpGrade().close();
    m_dm->ibctbEST_TpGrade().open();
    const QList<ColunaItens> semGrade = ColunasGradeItens(false, &m_dm->ibctbEST_TpGrade());
    ASSERT_EQ(semGrade.size(), 9);
    EXPECT_EQ(semGrade.at(0).titulo, u("Seq"));
    EXPECT_EQ(semGrade.at(8).campo, u("PRECO_TOTAL"));
    const QList<ColunaItens> comGrade = ColunasGradeItens(true, &m_dm->ibctbEST_TpGrade());
    ASSERT_EQ(comGrade.size(), 18);
    EXPECT_EQ(comGrade.at(3).campo, u("CODIGO_DA_GRADE"));
    EXPECT_EQ(comGrade.at(3).titulo, u("\nA\nB"));
    EXPECT_EQ(comGrade.at(4).campo, u("QTD1"));
    EXPECT_EQ(comGrade.at(4).titulo, u("\nPP\n36"));
    EXPECT_EQ(comGrade.at(5).titulo, u("\nP\n38"));
    EXPECT_EQ(comGrade.at(15).titulo, u("\nXG\n"));
    EXPECT_EQ(comGrade.at(17).titulo, u("Preço Total"));

    exec(u("UPDATE VEN_P_QUIWIN SET UTILIZA_GRADE = 'S'"));
    m_dm->CarregaParametros();
    TfrmPedidoG tela;
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    ui::DBGrid* grade = tela.grade();
    QAbstractItemModel* modelo = grade->view()->model();
    EXPECT_EQ(modelo->headerData(grade->columnOf(u("QTD1")), Qt::Horizontal).toString(), u("\nPP\n36"));
    EXPECT_FALSE(grade->view()->isColumnHidden(grade->columnOf(u("QTD12"))));
    EXPECT_TRUE(grade->view()->isColumnHidden(grade->columnOf(u("PRECO_UNITARIO"))));
    EXPECT_TRUE(tela.findChild<QWidget*>(u("lvPedidoGI"))->isVisibleTo(&tela));
    // "Ocultar Grade" hides the headers; "Ocultar Qtd e Preço Total" the quantity and the total.
    tela.findChild<QCheckBox*>(u("ckbOcultarGrade"))->click();
    EXPECT_TRUE(grade->view()->horizontalHeader()->isHidden());
    tela.findChild<QCheckBox*>(u("cxOcultarPreco"))->click();
    EXPECT_TRUE(grade->view()->isColumnHidden(grade->columnOf(u("PRECO_TOTAL"))));
    EXPECT_TRUE(grade->view()->isColumnHidden(grade->columnOf(u("QUANTIDADE"))));
    EXPECT_EQ(LeIni(u("CONSULTA_ITENS"), u("OCULTA_PRECO")), u("Ativo"));
}

// The sales rule of an order with lines stays; the price-table list keeps the active tables.
TEST_F(PedidoGTest, RegraDeVendaETabelaDePreco)
{
    exec(u("INSERT INTO VEN_VEN_REGC (ID, CODIGO_DA_REGRA, INATIVO) VALUES (1, 'R1', 'N')"));
    exec(u("INSERT INTO VEN_VEN_REGC (ID, CODIGO_DA_REGRA, INATIVO) VALUES (2, 'R2', 'N')"));
    exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (3, '00003', 'VELHA', 'N', 'S')"));
    exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (4, '00004', 'BALCAO', 'S', 'N')"));
    for (const char* t : {"ibctbVEN_VEN_REGC", "ibctbTbPrCab"}) {
        m_dm->tabela(u(t)).close();
        m_dm->tabela(u(t)).open();
    }
    Sys().Sys_Cod_Cliente = u("7323");
    TfrmPedidoG tela;
    auto* regra = tela.findChild<ui::DBLookupComboBox*>(u("cxDBcbVEN_VEN_REGC"));
    auto* tabela = tela.findChild<ui::DBLookupComboBox*>(u("cxDBcbTbPrCab"));
    ASSERT_TRUE(regra && tabela);
    EXPECT_TRUE(regra->isEnabled());
    novaVenda(tela, u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    // Without lines the rule is free.
    regra->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(regra, &baixo);
    const QString escolhida = c.fieldByName(u("CODIGO_DA_REGRA")).asString();
    EXPECT_FALSE(escolhida.isEmpty());
    codigoBarras(tela, u("7891234567895"));
    ASSERT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Alteração da regra não permitida, já existem referências no pedido !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        QKeyEvent outra(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(regra, &outra);
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_REGRA")).asString(), escolhida);

    // Changing the table: the list offers the active tables, also those not used by telemarketing.
    tabela->setFocus();
    QKeyEvent baixo2(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(tabela, &baixo2);
    QStringList codigos;
    for (int i = 0; i < tabela->count(); ++i)
        codigos << tabela->itemData(i, Qt::UserRole + 1).toString();
    EXPECT_TRUE(codigos.contains(u("00004"))) << codigos.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(codigos.contains(u("00003"))) << codigos.join(QLatin1Char(',')).toStdString();
}

TEST_F(PedidoGTest, ConsultaPorNivelERepresentante)
{
    const QDate hoje = QDate::currentDate();
    const ConsultaVendas normal = SqlConsultaVendas(hoje, hoje, u("0001"), u("N"), false, u("0001"));
    EXPECT_TRUE(normal.sql.contains(u("NUMERO_NOTA_GERADA_ULTIMA IS NULL")));
    EXPECT_EQ(normal.params.value(u("pRepresentante")).toString(), u("0001"));
    const ConsultaVendas varios = SqlConsultaVendas(hoje, hoje, u("0001"), u("N"), true, u("0001"));
    EXPECT_FALSE(varios.params.contains(u("pRepresentante")));
    const ConsultaVendas supervisor = SqlConsultaVendas(hoje, hoje, u("0001"), u("S"), false, u("0001"));
    EXPECT_FALSE(supervisor.sql.contains(u("NUMERO_NOTA_GERADA_ULTIMA IS NULL")));

    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE, "
           "NUMERO_NOTA_GERADA_ULTIMA) VALUES (1, '000001', '0001', CURRENT_DATE, '0001', '001234')"));
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE) "
           "VALUES (2, '000002', '0001', CURRENT_DATE, '0001')"));
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE) "
           "VALUES (3, '000003', '0001', CURRENT_DATE, '0002')"));
    {
        TFConsultaVenda f;
        EXPECT_EQ(f.consulta().recordCount(), 1);  // own order without a note
    }
    Sys().Nivel_Usuario = u("S");
    TFConsultaVenda f;
    EXPECT_EQ(f.consulta().recordCount(), 3);
}

// Regression: switching the editors off greyed out every push button of the screen, the action
// bar's too, so F1/F6 looked unavailable in the initial state and F8 in a shown order.
TEST_F(PedidoGTest, BotoesDaBarraSeguemAsAcoes)
{
    TfrmPedidoG tela;
    auto botao = [&](const char* acao) { return tela.findChild<QPushButton*>(u("btn_") + u(acao)); };
    ASSERT_NE(botao("actNovaVenda"), nullptr);
    for (const char* acao : {"actNovaVenda", "actLocalizarVenda", "actConsultarTabela"}) {
        EXPECT_TRUE(botao(acao)->isEnabled()) << acao;
        EXPECT_FALSE(botao(acao)->isHidden()) << acao;
    }
    EXPECT_TRUE(botao("actAbortaVenda")->isHidden());
    // No stray column titles before an order's lines are open.
    EXPECT_TRUE(tela.grade()->view()->horizontalHeader()->isHidden());
    novaVenda(tela, u("Z999"));
    EXPECT_FALSE(tela.grade()->view()->horizontalHeader()->isHidden());
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    for (const char* acao : {"actAbortaVenda", "actIncluiItem", "actTotalizar", "actObsPedido"}) {
        EXPECT_TRUE(botao(acao)->isEnabled()) << acao;
        EXPECT_FALSE(botao(acao)->isHidden()) << acao;
    }
    for (const char* acao : {"actNovaVenda", "actLocalizarVenda", "actAlterar"}) {
        EXPECT_FALSE(botao(acao)->isEnabled()) << acao;
        EXPECT_TRUE(botao(acao)->isHidden()) << acao;
    }
    // The item view in the list's order, whatever the table's column order.
    QHeaderView* cabecalho = tela.grade()->view()->horizontalHeader();
    int anterior = -1;
    const bool utilizaGrade = Parametros().UTILIZA_GRADE == u("S");
    for (const ColunaItens& c : ColunasGradeItens(utilizaGrade, &m_dm->ibctbEST_TpGrade())) {
        const int visual = cabecalho->visualIndex(tela.grade()->columnOf(c.campo));
        EXPECT_GT(visual, anterior) << c.campo.toStdString();
        anterior = visual;
    }
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        tela.actAbortaVendaExecute();
    }
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_TRUE(botao("actNovaVenda")->isEnabled());
    EXPECT_FALSE(botao("actNovaVenda")->isHidden());
    EXPECT_TRUE(botao("actAbortaVenda")->isHidden());
}

// Regression: the order list showed the columns' names, the note number and an empty row counter
// after a move, and the keys went to the grid's frame, so Enter did not open the order.
TEST_F(PedidoGTest, ListaDePedidosLegivelEComTeclado)
{
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE, "
           "VALOR_NOTA_FISCAL, SITUACAO_DO_PEDIDO) VALUES (1, '000002', '0001', CURRENT_DATE, '0001', 1234.5, 'ABERTO')"));
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE, "
           "SITUACAO_DO_PEDIDO) VALUES (2, '000003', '0001', CURRENT_DATE, '0001', 'CANCELADO')"));
    TFConsultaVenda f;
    ui::DBGrid* g = f.grade();
    QAbstractItemModel* modelo = g->view()->model();
    const struct { const char* campo; const char* titulo; } colunas[] = {
        {"CODIGO_DA_EMPRESA", "Emp."}, {"NUMERO_DO_PEDIDO", "Nº Pedido"}, {"NOME_FANTASIA_REPRESENT", "Vendedor"},
        {"RAZAO_SOCIAL", "Cliente"}, {"DESCRICAO_DA_DESTINACAO", "Destinação"}, {"DATA_INCLUSAO", "Data"},
        {"HORA_INCLUSAO", "Hora"}, {"VALOR_NOTA_FISCAL", "Valor"}, {"SITUACAO_DO_PEDIDO", "Status"}};
    QHeaderView* cabecalho = g->view()->horizontalHeader();
    int anterior = -1;
    for (const auto& c : colunas) {
        const int coluna = g->columnOf(u(c.campo));
        ASSERT_GE(coluna, 0) << c.campo;
        EXPECT_EQ(modelo->headerData(coluna, Qt::Horizontal).toString(), u(c.titulo));
        EXPECT_FALSE(cabecalho->isSectionHidden(coluna)) << c.campo;
        EXPECT_GT(cabecalho->visualIndex(coluna), anterior) << c.campo;
        anterior = cabecalho->visualIndex(coluna);
    }
    EXPECT_TRUE(cabecalho->isSectionHidden(g->columnOf(u("NUMERO_NOTA_GERADA_ULTIMA"))));
    EXPECT_EQ(modelo->index(0, g->columnOf(u("VALOR_NOTA_FISCAL"))).data().toString(), u("1.234,50"));
    EXPECT_EQ(f.focusWidget(), g->view());
    EXPECT_EQ(f.status()->text(), u("Registro 1 de 2"));
    f.consulta().next();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.status()->text(), u("Registro 2 de 2"));
    // Enter in the list takes the current order.
    QTest::keyClick(g->view(), Qt::Key_Return);
    EXPECT_EQ(f.Num_Pedido(), u("000003"));
}

// Regression: "Copiar" could be reached only with the mouse (no key, no pop-up menu, Tab stayed in
// the list). Its caption names Alt+C, the key works from the list, and the list's pop-up menu holds
// it beside "Ok".
TEST_F(PedidoGTest, CopiarDaConsultaPeloTeclado)
{
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE, "
           "SITUACAO_DO_PEDIDO) VALUES (1, '000002', '0001', CURRENT_DATE, '0001', 'ABERTO')"));
    TFConsultaVenda f;
    auto* botao = f.findChild<QPushButton*>(u("btn_act_Copiar"));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), u("&Copiar (Alt+C)"));
    EXPECT_TRUE(botao->isEnabled());
    QStringList menu;
    for (QAction* a : f.grade()->view()->actions()) {
        menu << a->text();
    }
    EXPECT_EQ(menu, (QStringList{u("&Ok (Alt+O)"), u("&Copiar (Alt+C)")}));
    EXPECT_EQ(f.grade()->view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Confirma copiar pedido 000002 ?")).press(u("&Não"));
    {
        ui::ScriptScope scope(s);
        QTest::keyClick(f.grade()->view(), Qt::Key_C, Qt::AltModifier);
    }
    EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 1);
}

} // namespace

namespace {

class PedidoAbertoTest : public PedidoGTest
{
protected:
    void SetUp() override
    {
        PedidoGTest::SetUp();
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
               "CODIGO_DO_REPRESENTANTE, CODIGO_DA_TABELA, VALOR_MERCADORIA, DATA_DE_ENTREGA, CODIGO_DA_DESTINACAO, "
               "CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO) "
               "VALUES (1, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '0001', '00001', 159.45, CURRENT_DATE, '001', '01', 'V')"));
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
               "PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (1, '000002', 1, '0000010000', 3, 39.90, 39.90, 119.70)"));
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
               "PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (2, '000002', 2, '0000020000', 3, 13.25, 13.25, 39.75)"));
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
               "CODIGO_DO_REPRESENTANTE) VALUES (2, '000003', 'Z999', '0001', 'CANCELADO', CURRENT_DATE, '0001')"));
    }
};

// F4 with table 00002: line 1 re-priced, line 2 missing from the table: "Não" ends the walk with
// that line unchanged, and the merchandise value follows the lines.
TEST_F(PedidoAbertoTest, AlteraPrecoPelaTabelaNova)
{
    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000002"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    pressiona(tela, Qt::Key_F8);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    {
        ui::ModalScript s;
        s.expect(u("FAlteraPreco")).fill(u("cxEdt_TbPreco"), u("00002")).run([](QDialog& d) {
            static_cast<TFAlteraPreco&>(d).BitBtn_OkClick();
        });
        s.expect(u("Mensagens"), u("O Item [0000020000] näo consta na Tabela de Preço [00002]!")).press(u("&Não"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F4);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_TABELA")).asString(), u("00002"));
    EXPECT_EQ(c.fieldByName(u("VALOR_MERCADORIA")).asCurrency().units(), 1747500);  // 135,00 + 39,75
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_EQ(escalar(u("SELECT PRECO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002' AND ITEM_DO_PEDIDO = 1")).toDouble(), 135.0);
    EXPECT_EQ(escalar(u("SELECT PRECO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002' AND ITEM_DO_PEDIDO = 2")).toDouble(), 39.75);
    EXPECT_EQ(escalar(u("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 174.75);
}

// Regression: Enter on the last control of "Informações" jumped past "Endereços" to the check
// box under the pages; the address page could not be reached without a mouse.
TEST_F(PedidoAbertoTest, EnterEEscPassamPelasDuasPaginas)
{
    TfrmPedidoG tela;
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.setAgend_Numero_da_Of(u("000002"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    auto* paginas = tela.findChild<QTabWidget*>(u("PageControl"));
    QWidget* situacao = tela.findChild<QWidget*>(u("cxDBSITUACAO_DO_PEDIDO"));
    QWidget* endereco = tela.findChild<QWidget*>(u("cxDBENDERECO"));
    ASSERT_TRUE(paginas && situacao && endereco);
    situacao->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_TRUE(QApplication::focusWidget() == endereco || endereco->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_TRUE(QApplication::focusWidget() == situacao || situacao->isAncestorOf(QApplication::focusWidget()));
    // Inside a page the keys move as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_NE(QApplication::focusWidget(), situacao);
}

TEST_F(PedidoAbertoTest, DialogosDoPedido)
{
    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000002"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    c.edit();
    // Price table: empty code, unknown code (header unchanged), a known code.
    {
        TFAlteraPreco f(c);
        EXPECT_EQ(f.cxEdt_TbPreco()->text(), u("00001"));
        EXPECT_EQ(f.cxLkCBTbPreco()->currentText(), u("TABELA 1"));
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Informe a tabela !")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        // Neither a code nor a table in the list.
        f.cxEdt_TbPreco()->clear();
        f.cxLkCBTbPreco()->setCurrentIndex(-1);
        f.cxLkCBTbPreco()->setEditText(QString());
        f.BitBtn_OkClick();
        EXPECT_EQ(f.cxEdt_TbPreco()->text(), u("00001"));
        f.cxEdt_TbPreco()->setText(u("99999"));
        f.BitBtn_OkClick();
        EXPECT_EQ(c.fieldByName(u("CODIGO_DA_TABELA")).asString(), u("00001"));
        EXPECT_EQ(f.result(), 0);
        EXPECT_FALSE(s.hasSteps());
    }
    // Observation: a stored text of 300 characters shows whole, with a negative counter.
    {
        c.fieldByName(u("OBSERVACAO_DO_PEDIDO")).setAsString(QString(300, QLatin1Char('x')));
        TfrmObsPedido f(c);
        EXPECT_EQ(f.memo()->toPlainText().size(), 300);
        EXPECT_EQ(f.contador()->text(), u("Restam -45 caracteres"));
        f.memo()->setPlainText(u("ENTREGAR PELA MANHA"));
        f.cxBtnOKClick();
        EXPECT_EQ(c.fieldByName(u("OBSERVACAO_DO_PEDIDO")).asString(), u("ENTREGAR PELA MANHA"));
    }
    c.cancel();
    // Cancel item: a missing line, a fraction, letters: "Item não existe !"; line 2 found.
    {
        TFCancelarItem f(g, u("000002"));
        ui::ModalScript s;
        for (int i = 0; i < 3; ++i)
            s.expect(u("Mensagens"), u("Item não existe !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        for (const char* texto : {"4", "1,5", "a"}) {
            f.edtCodigoItem()->setText(u(texto));
            f.btnOKClick();
            EXPECT_EQ(f.result(), 0) << texto;
        }
        f.edtCodigoItem()->setText(u("2"));
        f.btnOKClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(g.fieldByName(u("ITEM_DO_PEDIDO")).asInteger(), 2);
        EXPECT_FALSE(s.hasSteps());
    }
}

// A cancelled order: altering and deleting both show its status before the release.
TEST_F(PedidoAbertoTest, ExcluirPedidoCanceladoPedeLiberacao)
{
    Sys().Nivel_Usuario = u("S");  // a supervisor releases at once
    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000003"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Pedido [CANCELADO] !")).press(u("&Ok"));
    s.expect(u("Mensagens"), u("Excluir permanentemente o pedido ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(s.hasSteps());
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(linhas(u("000003")), 0);
    EXPECT_EQ(linhas(u("000002")), 3);
}

} // namespace

namespace {

// A confirmation file naming an order that another station holds keeps the file and leaves the
// order as it is; the other lines still apply.
TEST_F(PedidoAbertoTest, ConfirmacaoDePedidoPresoMantemArquivo)
{
    exec(u("UPDATE VEN_PEDIDOC SET CGC = '11.111.111/0001-11', DATA_DE_EMISSAO = '2026-03-02'"));
    QDir().mkpath(pasta() + u("/conf"));
    escreve(pasta() + u("/conf/LOG001.txt"), u("000002;11.111.111/0001-11;02/03/2026\r\n000003;11.111.111/0001-11;02/03/2026\r\n"));
    db::FbConnection outra(m_dm->IBCConnection().settings());
    db::TransactionGuard guarda(outra);
    outra.execute(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_DO_PEDIDO = 'EM ALTERACAO' WHERE NUMERO_DO_PEDIDO = '000002'"));
    const ResultadoConfirmacoes r = ProcessaConfirmacoes(m_dm->IBCConnection(), pasta() + u("/conf"));
    EXPECT_EQ(r.pedidos, QStringList{u("Pedido 000003 de 02/03/2026")});
    EXPECT_EQ(r.arquivosMantidos.size(), 1);
    guarda.rollback();
    EXPECT_EQ(escalar(u("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toString(), u("ABERTO"));
}

} // namespace

namespace {

// An order started for a given customer (the credit query): no customer dialog, "ABERTO", the
// bar-code box ready; a refused customer leaves no order.
TEST_F(PedidoGTest, NovaVendaParaClienteAgendado)
{
    TfrmPedidoG tela;
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Cliente não localizado !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        tela.setAgend_Cliente(u("Q000"));
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 0);
    tela.setAgend_Cliente(u("Z999"));
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    EXPECT_EQ(c.fieldByName(u("CODIGO")).asString(), u("Z999"));
    EXPECT_EQ(c.fieldByName(u("SITUACAO_DO_PEDIDO")).asString(), u("ABERTO"));
    EXPECT_FALSE(tela.cxedtCodBarras()->isReadOnly());
    codigoBarras(tela, u("7891234567895"));
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 1);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("fechar a venda sem finalizá-la")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    EXPECT_TRUE(tela.FormCloseQuery());
    EXPECT_EQ(linhas(u("000001")), 0);
}

// Regression: the first bar-code line after F8 on a long order read every line of the order again
// (the grid, which shows the new last line, had read only its first screenful). F8 now reads the
// lines into the grid; the line itself reads back only its own row.
TEST_F(PedidoAbertoTest, PrimeiraLinhaDepoisDoF8NaoReleAsLinhasDoPedido)
{
    {
        db::TransactionGuard guarda(m_dm->IBCConnection());
        for (int i = 3; i <= 250; ++i)
            m_dm->IBCConnection().execute(
                u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                  "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (:pItem, '000002', :pItem, '0000010000', 'P', 1, 39.90, 39.90, 39.90)"),
                {{u("pItem"), i}});
        guarda.commit();
    }
    exec(u("ALTER SEQUENCE GEN_VEN_PEDIDOG_ID RESTART WITH 1000"));
    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000002"));
    pressiona(tela, Qt::Key_F8);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    const qint64 lidas = g.rowsFetched();
    codigoBarras(tela, u("7891234567895"));
    EXPECT_LE(g.rowsFetched() - lidas, 2);
    EXPECT_EQ(g.fieldByName(u("ITEM_DO_PEDIDO")).asInteger(), 251);
    EXPECT_EQ(tela.grade()->model()->currentRow(), 250);
    EXPECT_EQ(tela.grade()->model()->rowCount(), 251);
    m_dm->ibctbVEN_PedidoC().cancel();
}

// The price-table dialog's list: the data module's tables by description; a table picked there
// puts its code in the code box, OK takes the list's table when the box is empty, and a table the
// list leaves out (inactive) is still shown by its code.
TEST_F(PedidoAbertoTest, ListaDeTabelasDoAlteraPreco)
{
    exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (3, '00003', 'ANTIGA', 'N', 'S')"));
    TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000002"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.edit();
    {
        TFAlteraPreco f(c);
        QComboBox* lista = f.cxLkCBTbPreco();
        ASSERT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->itemText(0), u("TABELA 1"));
        EXPECT_EQ(lista->model()->index(1, 1).data().toString(), u("00002"));
        EXPECT_EQ(f.valorLista(), u("00001"));
        lista->setCurrentIndex(1);
        EXPECT_EQ(f.cxEdt_TbPreco()->text(), u("00002"));
        f.cxEdt_TbPreco()->setText(u("00003"));
        f.LocalizaTabela(u("00003"));
        EXPECT_EQ(lista->currentText(), u("ANTIGA"));
        f.cxEdt_TbPreco()->clear();
        lista->setCurrentIndex(1);
        f.cxEdt_TbPreco()->clear();
        f.BitBtn_OkClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(c.fieldByName(u("CODIGO_DA_TABELA")).asString(), u("00002"));
    }
    // By keys: Enter from the code box to the list (its hint), Esc back, Esc closes with Cancel.
    {
        TFAlteraPreco f(c);
        QStringList vistos;
        ui::ModalScript s;
        s.expect(u("FAlteraPreco")).run([&](QDialog& d) {
            f.cxEdt_TbPreco()->setFocus();
            vistos << f.StatusBar->panelText(0);
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            vistos << d.focusWidget()->objectName() << f.StatusBar->panelText(0);
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            vistos << d.focusWidget()->objectName();
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        });
        ui::ScriptScope scope(s);
        EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Rejected);
        EXPECT_EQ(vistos, (QStringList{u("Informe o código da Tabela. [Enter]=Pesquisar"), u("cxLkCBTbPreco"),
                                       u("Selecione a Tabela"), u("cxEdt_TbPreco")}));
        EXPECT_FALSE(s.hasSteps());
    }
    c.cancel();
}

} // namespace
