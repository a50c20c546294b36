// The order screen on a real Firebird database, driven through its actions and the modal seam.

#include "../core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/text/Currency.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/UConsultaVenda.h"
#include "quintor/orders/UDialogosPedido.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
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
           "CODIGO_DO_REPRESENTANTE) VALUES (1, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '0001')"));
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
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(linhas(u("000002")), 1);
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

} // namespace
