// The report runner, the order print module, the sales report and the order PDF on stored orders.

#include "PedidosFixture.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportError.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/MemTable.h"
#include "quintor/core/PosicaoCliente.h"
#include "quintor/core/URelatorio.h"
#include "quintor/core/UVendasRepresen.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/GeraPdfPedido.h"
#include "quintor/orders/U_CPP001.h"

#include <QDateEdit>
#include <QMenu>
#include <QTest>

using namespace quintor;
using namespace exchangetest;

namespace {

class RelatoriosTest : public PedidosTest
{
protected:
    QString textoPreview(report::PreviewWindow* preview)
    {
        QStringList linhas;
        for (int i = 0; i < preview->pageCount(); ++i) {
            linhas << preview->preparedReport().pageTexts(i);
        }
        return linhas.join(QLatin1Char('\n'));
    }

    report::PreviewWindow* vendas(TfrmVendasRepresen::Tipo tipo)
    {
        TfrmVendasRepresen tela;
        tela.edtDataInicial()->setDate(QDate(2024, 3, 1));
        tela.edtDataFinal()->setDate(QDate(2024, 3, 31));
        tela.defineTipo(tipo);
        return tela.btnOkClick();
    }
};

TEST_F(RelatoriosTest, GeraPdfPedidoComGradeNomeiaPeloClienteEDataHora)
{
    QString caminho;
    ASSERT_TRUE(GeraPdfPedido(u("000010"), caminho));
    EXPECT_EQ(caminho, pasta() + u("/Enviar/0123-05032024140709.pdf"));
    const QString texto = textoPdf(caminho);
    EXPECT_TRUE(texto.contains(u("Pedido Nº 000010"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("LOJA JOÃO LTDA")));
    EXPECT_TRUE(texto.contains(u("Tamanhos")));   // UTILIZA_GRADE = "S": the template with sizes
    EXPECT_TRUE(texto.contains(u("P:2"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("159,60")));
    EXPECT_EQ(QDir(pasta() + u("/Enviar")).entryList(QDir::Files | QDir::Hidden), QStringList{u("0123-05032024140709.pdf")});
}

TEST_F(RelatoriosTest, GeraPdfPedidoSemGradeUsaOModeloSimples)
{
    Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    QString caminho;
    ASSERT_TRUE(GeraPdfPedido(u("000010"), caminho));
    const QString texto = textoPdf(caminho);
    EXPECT_TRUE(texto.contains(u("CALCA JEANS")));
    EXPECT_FALSE(texto.contains(u("Tamanhos")));
}

TEST_F(RelatoriosTest, GeraPdfPedidoFechaOQueAbriuEDeixaOFiltroEAPosicaoDoChamador)
{
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    ASSERT_FALSE(c.isActive());
    QString caminho;
    ASSERT_TRUE(GeraPdfPedido(u("000010"), caminho));
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(m_dm->ibctbVEN_PedidoG().isActive());
    EXPECT_FALSE(m_dmReport->variaveis().contains(u("P_PEDIDO")));
    EXPECT_FALSE(m_dmReport->ibcQryEST_TpGrade().isActive());

    // Open, filtered by the caller and standing on another order.
    c.open();
    m_dm->ibctbVEN_PedidoG().open();
    m_dm->ibctbVEN_PedidoV().open();
    c.setFilter(u("SITUACAO_DO_PEDIDO='ABERTO'"));
    c.setFiltered(true);
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000011")));
    m_clock->advance(1000);
    ASSERT_TRUE(GeraPdfPedido(u("000010"), caminho));
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.filter(), u("SITUACAO_DO_PEDIDO='ABERTO'"));
    EXPECT_TRUE(c.isFiltered());
    EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000010"));
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().indexFieldNames(), u("ITEM_DO_PEDIDO"));
}

TEST_F(RelatoriosTest, GeraPdfPedidoComModeloAusenteRestauraTudo)
{
    QFile::remove(pasta() + u("/Relatorios/PEDIDOG.fr3"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    c.setFilter(u("SITUACAO_DO_PEDIDO='ABERTO'"));
    c.setFiltered(true);
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000011")));
    QString caminho = u("x");
    EXPECT_THROW(GeraPdfPedido(u("000010"), caminho), report::ReportError);
    EXPECT_TRUE(caminho.isEmpty());
    EXPECT_EQ(c.filter(), u("SITUACAO_DO_PEDIDO='ABERTO'"));
    EXPECT_TRUE(c.isFiltered());
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(m_dmReport->variaveis().contains(u("P_PEDIDO")));
    EXPECT_FALSE(m_dmReport->ibcQryEST_TpGrade().isActive());
    EXPECT_TRUE(QDir(pasta() + u("/Enviar")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(RelatoriosTest, NomesDeModeloECodigosQueNaoSaoSimplesNaoImprimem)
{
    const struct
    {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAOG = '../PEDIDO'", "Relatório de impressão inválido em P_QuiWin: \"../PEDIDO\""},
        {"UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAOG = 'a\\b'", "Relatório de impressão inválido em P_QuiWin"},
        {"UPDATE VEN_PEDIDOC SET CODIGO = '../1' WHERE NUMERO_DO_PEDIDO = '000010'", "Código de cliente inválido"},
        {"DELETE FROM VEN_P_QUIWIN", "Empresa não cadastrada em P_QuiWin !"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sql);
        exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAO = 'PEDIDO', SCRIPT_IMPRESSAOG = 'PEDIDOG'"));
        exec(u("UPDATE VEN_PEDIDOC SET CODIGO = '0123' WHERE NUMERO_DO_PEDIDO = '000010'"));
        exec(u(caso.sql));
        ui::ModalScript script;
        script.expect(u("Mensagens"), u(caso.mensagem)).press(u("&Ok"));
        {
            ui::ScriptScope scope(script);
            QString caminho;
            EXPECT_FALSE(GeraPdfPedido(u("000010"), caminho));
            EXPECT_TRUE(caminho.isEmpty());
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        EXPECT_FALSE(m_dm->ibctbVEN_PedidoC().isActive());
    }
}

TEST_F(RelatoriosTest, ImprimirComPD_7323GDepoisLinhasVoltamAOrdemDoItem)
{
    exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAOG = 'PD_7323G'"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    m_dm->ibctbVEN_PedidoG().open();
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000010")));
    ui::ModalScript script;
    QStringList itensNaOrdem;
    script.expect(u("Mensagens")).press(u("opcao1")).press(u("&Ok"));   // Video
    {
        ui::ScriptScope scope(script);
        EXPECT_TRUE(m_dmReport->ImprimirRomaneio());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().indexFieldNames(), u("ITEM_DO_PEDIDO"));
    EXPECT_FALSE(c.isFiltered());
    EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000010"));
    // The preview listed the lines by grade: grade A (item 1) before grade B (item 2).
    report::PreviewWindow* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<report::PreviewWindow*>(w)) {
            preview = p;
        }
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->objectName().left(3), u("frx"));
    const QString texto = textoPreview(preview);
    EXPECT_LT(texto.indexOf(u("CALCA JEANS")), texto.indexOf(u("CAMISA POLO")));
}

TEST_F(RelatoriosTest, CancelaNaoImprimeNemMostraEOPedidoContinuaCorrente)
{
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000011")));
    ui::ModalScript script;
    script.expect(u("Mensagens")).press(u("opcao2")).press(u("&Ok"));   // Cancela
    {
        ui::ScriptScope scope(script);
        EXPECT_TRUE(m_dmReport->ImprimirRomaneio());
    }
    EXPECT_TRUE(script.errors().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<report::PreviewWindow*>(w)) << w->objectName().toStdString();
    }
    EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000011"));
    EXPECT_FALSE(c.isFiltered());
}

// Ctrl+P on the order screen: the order found is offered to print; cancelled, the screen keeps it
// and the order's variable is gone.
TEST_F(RelatoriosTest, CtrlPDaTelaDePedidoOfereceOPedidoLocalizado)
{
    quintor::TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000011"));
    ASSERT_EQ(tela.StatusVenda(), quintor::TStatusBotoes::tPedidoLocalizado);
    ui::ModalScript script;
    script.expect(u("Mensagens")).press(u("opcao2")).press(u("&Ok"));   // Cancela
    {
        ui::ScriptScope scope(script);
        QTest::keyClick(&tela, Qt::Key_P, Qt::ControlModifier);
    }
    EXPECT_FALSE(script.hasSteps());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("; ")).toStdString();
    EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000011"));
    EXPECT_FALSE(m_dmReport->variaveis().contains(u("P_PEDIDO")));
}

TEST_F(RelatoriosTest, ImprimirComModeloQueFalhaRestauraEMostraOErro)
{
    exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAOG = 'NAO_EXISTE'"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    m_dm->ibctbVEN_PedidoG().open();
    c.setFilter(u("SITUACAO_DO_PEDIDO='ABERTO'"));
    c.setFiltered(true);
    ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000011")));
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("NAO_EXISTE")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        EXPECT_FALSE(m_dmReport->ImprimirRomaneio());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_EQ(c.filter(), u("SITUACAO_DO_PEDIDO='ABERTO'"));
    EXPECT_TRUE(c.isFiltered());
    EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000011"));
}

// The readers that show or count orders on an order under alteration (left by a program that died,
// its mark held by nobody) and on a new order still being typed: the credit query counts the first
// as it was before the alteration and leaves the second out, naming both; the sales report leaves
// both out, naming them; the print refuses both. An order this station has just stored (its mark
// says so) and one whose header another connection holds without an entry are finished orders.
TEST_F(RelatoriosTest, LeitoresMostramSoPedidosFinalizados)
{
    // 000010 (2 x 39,90 + 2 x 39,90 = 159,60) altered: line 2 gone, 1 x 50,00 in its place
    // (79,80 + 50,00 = 129,80 stored under the old 159,60).
    {
        auto marca = EdicaoPedido::inicia(u("000010"), EdicaoPedido::Tipo::Alteracao);
        exec(u("DELETE FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000010' AND ITEM_DO_PEDIDO = 2"));
        linha("000010", 3, "0000030000", "CAMISA XADREZ", "B", 1, 0, 0, 50.0);
    }
    // 000012, same customer, being typed: 1 x 20,00 so far.
    pedido("000012", "0123", "0001", "REPRES 1", "2024-03-07", 0);
    linha("000012", 1, "0000040000", "BERMUDA", "A", 1, 0, 0, 20.0);
    {
        auto marca = EdicaoPedido::inicia(u("000012"), EdicaoPedido::Tipo::Nova);
    }
    ASSERT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO")).toInt(), 2);

    // Credit query of 0123: 000010 at 159,60 as before; 000012 out.
    {
        PosicaoCliente p;
        p.Carrega(u("0123"), QDate(2024, 3, 5));
        ASSERT_EQ(p.FCDS_PedidoC->recordCount(), 1);
        p.FCDS_PedidoC->first();
        EXPECT_EQ(p.FCDS_PedidoC->fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000010"));
        EXPECT_DOUBLE_EQ(p.FCDS_PedidoC->fieldByName(u("PRECO_TOTAL")).asFloat(), 159.6);
        EXPECT_DOUBLE_EQ(p.FPedidosEmAberto, 159.6);
        QStringList avisos = p.FAvisosPedidos;
        avisos.sort();
        EXPECT_EQ(avisos, (QStringList{u("Pedido 000010 em alteração: contado como estava antes dela."),
                                       u("Pedido 000012 em digitação: fora da posição até ser finalizado.")}));
    }

    // Sales report of March: both out, named; 000011 (OUTRA, rep 0002) alone.
    {
        ui::ModalScript script;
        script.expect(u("Mensagens"), u("Pedido(s) em digitação ou alteração fora do relatório: 000010, 000012 !")).press(u("&Ok"));
        report::PreviewWindow* preview = nullptr;
        {
            ui::ScriptScope scope(script);
            preview = vendas(TfrmVendasRepresen::Tipo::Sintetico);
        }
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("; ")).toStdString();
        ASSERT_NE(preview, nullptr);
        const QString texto = textoPreview(preview);
        EXPECT_TRUE(texto.contains(u("OUTRA"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u("LOJA JOAO"))) << texto.toStdString();
        delete preview;
    }

    // The print: both refused, nothing offered.
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    c.open();
    m_dm->ibctbVEN_PedidoG().open();
    for (const char* numero : {"000010", "000012"}) {
        SCOPED_TRACE(numero);
        ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u(numero)));
        ui::ModalScript script;
        script.expect(u("Mensagens"), u("O pedido %1 está em digitação ou alteração !").arg(u(numero))).press(u("&Ok"));
        {
            ui::ScriptScope scope(script);
            EXPECT_FALSE(m_dmReport->ImprimirRomaneio());
        }
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("; ")).toStdString();
        EXPECT_EQ(c.fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u(numero));
    }

    // 000011 just stored by this station (its mark says "stored"), then with its header held by
    // another connection and no entry under way: finished, printed (the output asked, then
    // cancelled) and counted.
    auto imprime011 = [&] {
        ASSERT_TRUE(c.locate(u("NUMERO_DO_PEDIDO"), u("000011")));
        ui::ModalScript script;
        script.expect(u("Mensagens")).press(u("opcao2")).press(u("&Ok"));   // Cancela
        {
            ui::ScriptScope scope(script);
            EXPECT_TRUE(m_dmReport->ImprimirRomaneio());
        }
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("; ")).toStdString();
    };
    auto conta011 = [&] {
        PosicaoCliente p;
        p.Carrega(u("Z998"), QDate(2024, 3, 5));
        EXPECT_DOUBLE_EQ(p.FPedidosEmAberto, 79.8);
        EXPECT_TRUE(p.FAvisosPedidos.isEmpty()) << p.FAvisosPedidos.join(u("; ")).toStdString();
    };
    {
        auto marca = EdicaoPedido::inicia(u("000011"), EdicaoPedido::Tipo::Alteracao);
        {
            db::TransactionGuard guarda(m_dm->IBCConnection());
            ASSERT_TRUE(MarcaPedidoGravado(u("000011")));
            guarda.commit();
        }
        SCOPED_TRACE("stored by this station");
        imprime011();
        conta011();
        marca->encerra();
    }
    db::FbConnection outra(m_dm->IBCConnection().settings());
    outra.beginTransaction();
    {
        auto r = outra.select(u("SELECT ID FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000011' WITH LOCK"));
        while (r->next()) {
        }
    }
    {
        SCOPED_TRACE("header held by another connection");
        imprime011();
        conta011();
    }
    outra.rollback();
}

// An alteration stored once and then taken up again (the totals left without finishing) has its
// new header stored while what it goes back to is still the order before it: 000010 of 0123 moved
// to customer Z998 with line 1 cut to 1 x 39,90. The credit query takes the order before the
// alteration whole: 0123 still has 000010 at 2 x 39,90 + 2 x 39,90 = 159,60; Z998 only its own
// 000011 at 2 x 39,90 = 79,80.
TEST_F(RelatoriosTest, PosicaoContaPedidoEmAlteracaoPeloCabecalhoDeAntes)
{
    {
        auto marca = EdicaoPedido::inicia(u("000010"), EdicaoPedido::Tipo::Alteracao);
    }
    exec(u("UPDATE VEN_PEDIDOC SET CODIGO = 'Z998', VALOR_MERCADORIA = 119.7, VALOR_NOTA_FISCAL = 119.7 "
           "WHERE NUMERO_DO_PEDIDO = '000010'"));
    exec(u("UPDATE VEN_PEDIDOG SET QUANTIDADE = 1, QTD1 = 1, PRECO_TOTAL = 39.9 WHERE NUMERO_DO_PEDIDO = '000010' "
           "AND ITEM_DO_PEDIDO = 1"));
    const struct
    {
        const char* cliente;
        const char* pedido;
        double valor;
        QStringList avisos;
    } casos[] = {
        {"0123", "000010", 159.6, {u("Pedido 000010 em alteração: contado como estava antes dela.")}},
        {"Z998", "000011", 79.8, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cliente);
        PosicaoCliente p;
        p.Carrega(u(caso.cliente), QDate(2024, 3, 5));
        ASSERT_EQ(p.FCDS_PedidoC->recordCount(), 1);
        p.FCDS_PedidoC->first();
        EXPECT_EQ(p.FCDS_PedidoC->fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u(caso.pedido));
        EXPECT_NEAR(p.FCDS_PedidoC->fieldByName(u("PRECO_TOTAL")).asFloat(), caso.valor, 1e-9);
        EXPECT_NEAR(p.FPedidosEmAberto, caso.valor, 1e-9);
        EXPECT_EQ(p.FAvisosPedidos, caso.avisos);
    }
    EXPECT_EQ(RecuperaPedidosInterrompidos(), QStringList());
    EXPECT_EQ(escalar(u("SELECT CODIGO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000010'")).toString(), u("0123"));
}

TEST_F(RelatoriosTest, VendasPorRepresentanteComDoisRepresentantes)
{
    const struct
    {
        TfrmVendasRepresen::Tipo tipo;
        const char* titulo;
        const char* detalhe;
    } casos[] = {
        {TfrmVendasRepresen::Tipo::Analitico, "Analítico", "CALCA JEANS"},
        {TfrmVendasRepresen::Tipo::Sintetico, "Sintético", "LOJA JOAO"},
        {TfrmVendasRepresen::Tipo::Destinacao, "Destinação", "Operação: 001 - VENDA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        report::PreviewWindow* preview = vendas(caso.tipo);
        ASSERT_NE(preview, nullptr);
        const QString texto = textoPreview(preview);
        EXPECT_TRUE(texto.contains(u(caso.titulo))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u(caso.detalhe))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u("Período: 01.03.2024 a 31.03.2024"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u("Representante: 0001 - REPRES 1")));
        EXPECT_TRUE(texto.contains(u("Representante: 0002 - REPRES 2")));
        delete preview;
    }
}

TEST_F(RelatoriosTest, VendasPorRepresentanteComUmSoRepresentanteMostraSoOLogado)
{
    exec(u("DELETE FROM CAD_REPRESEN WHERE CODIGO_DO_REPRESENTANTE = '0002'"));
    m_dm->CarregaParametros();
    ASSERT_FALSE(Parametros().VariosRepresentantes);
    report::PreviewWindow* preview = vendas(TfrmVendasRepresen::Tipo::Sintetico);
    ASSERT_NE(preview, nullptr);
    const QString texto = textoPreview(preview);
    EXPECT_TRUE(texto.contains(u("Representante: 0001 - REPRES 1")));
    EXPECT_FALSE(texto.contains(u("REPRES 2")));
    EXPECT_TRUE(texto.contains(u("159,60")));
    delete preview;
}

TEST_F(RelatoriosTest, PeriodoSemPedidosDizSemRegistros)
{
    TfrmVendasRepresen tela;
    tela.edtDataInicial()->setDate(QDate(2023, 1, 1));
    tela.edtDataFinal()->setDate(QDate(2023, 1, 31));
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("Sem registros !")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        EXPECT_EQ(tela.btnOkClick(), nullptr);
    }
    EXPECT_TRUE(script.errors().isEmpty());
}

TEST_F(RelatoriosTest, DuasPreviasDoisBotoesFecharUmaTiraSoOSeu)
{
    ui::MainWindowShell shell;
    QMenu menu;
    kit::TBarraBotoes barra(&shell, &menu, {}, shell.taskBar());
    kit::defineBarraBotoes(&barra);
    report::PreviewWindow* a = vendas(TfrmVendasRepresen::Tipo::Sintetico);
    report::PreviewWindow* b = vendas(TfrmVendasRepresen::Tipo::Analitico);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(barra.formularios().size(), 2);
    EXPECT_TRUE(barra.formularios().contains(a));
    EXPECT_TRUE(a->objectName().startsWith(u("frxPreviewForm")));
    EXPECT_NE(a->objectName(), b->objectName());
    a->closePreview();
    QCoreApplication::processEvents();
    EXPECT_EQ(barra.formularios().size(), 1);
    EXPECT_TRUE(barra.formularios().contains(b));
    b->closePreview();
    QCoreApplication::processEvents();
    EXPECT_TRUE(barra.formularios().isEmpty());
    kit::defineBarraBotoes(nullptr);
}

TEST_F(RelatoriosTest, RunnerGeraPdfSemDialogoESubstituiArquivo)
{
    TDM_Cupom& dm = *m_dm;
    db::Query q(dm.IBCConnection(), TfrmVendasRepresen::Sql(TfrmVendasRepresen::Tipo::Sintetico, true));
    q.setParam(u("pDATA_INICIO"), QDate(2024, 3, 1));
    q.setParam(u("pDATA_FIM"), QDate(2024, 3, 31));
    q.open();
    TRelatorio r;
    r.DataSets().append(&q);
    r.SetFRVariable(u("pDATA_INICIO"), TRelatorio::QuotedToFR(u("01.03.2024")), u("Parametros"));
    r.SetFRVariable(u("pDATA_FIM"), TRelatorio::QuotedToFR(u("31.03.2024")), u("Parametros"));
    r.GetInPDF(u("RM_0032"), u("resumo.pdf"), pasta());
    EXPECT_TRUE(r.DataSets().isEmpty());
    const QString texto = textoPdf(pasta() + u("/resumo.pdf"));
    EXPECT_TRUE(texto.contains(u("000010")));
    EXPECT_TRUE(texto.contains(u("000011")));
    EXPECT_FALSE(QFile::exists(pasta() + u("/~resumo.pdf.tmp")));
    TRelatorio r2;
    EXPECT_THROW(r2.GetInPDF(u("../RM_0032"), u("x.pdf"), pasta()), report::ReportError);
}

} // namespace
