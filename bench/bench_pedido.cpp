// Time of the 500th bar-code line of one order, on the engine of the run (embedded, or the
// server of TOLM_FB_SERVER): the rules alone (with the time of each step of one more line), and
// the order screen with its grid. Prints the figures; asserts nothing about speed.
//     TOLM_SOURCE_DIR=<source> QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_pedido

#include "../tests/quintor/core/QuintorFixture.h"

#include "platform/db/Table.h"
#include "platform/db/FbConnection.h"
#include "platform/db/TransactionGuard.h"
#include "quintor/core/TSys.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "platform/ui/DBGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <QElapsedTimer>

#include <cstdio>

using quintortest::QuintorTest;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

TEST_F(QuintorTest, QuingentesimaLinhaDeCodigoBarras)
{
    inicia();
    dadosBasicos();
    exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
           "VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895')"));
    exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000010000', 39.90)"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    c.open();
    g.open();
    c.append();
    c.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    c.post();
    c.edit();
    // One bar-code line as the screen enters it: read the text, build the line, post it, recompute
    // the merchandise value into the header under edit.
    auto linha = [&] {
        const auto entrada = quintor::LeEntradaCodigoBarras(u("2*7891234567895"));
        const auto colunas = quintor::MontaLinhaCodigoBarras(*entrada, u("00001"), u("0001"), nullptr);
        quintor::GravaLinha(g, u("000001"), quintor::ProximoItem(u("000001")), *colunas);
        c.fieldByName(u("VALOR_MERCADORIA")).setAsCurrency(quintor::SomaValorMercadoria(u("000001")));
    };
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i < 500; ++i)
        linha();
    const qint64 ate499 = relogio.elapsed();
    relogio.restart();
    linha();
    const qint64 ultima = relogio.elapsed();
    // The same steps once more, one by one (line 501), to see where the time goes.
    QElapsedTimer passo;
    passo.start();
    const auto entrada = quintor::LeEntradaCodigoBarras(u("2*7891234567895"));
    const auto colunas = quintor::MontaLinhaCodigoBarras(*entrada, u("00001"), u("0001"), nullptr);
    const qint64 tMonta = passo.restart();
    const int proximo = quintor::ProximoItem(u("000001"));
    const qint64 tProximo = passo.restart();
    const qint64 instrucoes = g.statementsRun();
    const qint64 lidas = g.rowsFetched();
    quintor::GravaLinha(g, u("000001"), proximo, *colunas);
    const qint64 tGrava = passo.restart();
    std::printf("gravar a linha: %lld instrucoes, %lld linhas lidas\n", static_cast<long long>(g.statementsRun() - instrucoes),
                static_cast<long long>(g.rowsFetched() - lidas));
    const text::Currency soma = quintor::SomaValorMercadoria(u("000001"));
    const qint64 tSoma = passo.restart();
    c.fieldByName(u("VALOR_MERCADORIA")).setAsCurrency(soma);
    const qint64 tCab = passo.restart();
    std::printf("linha 501 por passo: monta %lld ms, proximo item %lld ms, grava %lld ms, soma %lld ms, cabecalho %lld ms\n",
                static_cast<long long>(tMonta), static_cast<long long>(tProximo), static_cast<long long>(tGrava),
                static_cast<long long>(tSoma), static_cast<long long>(tCab));
    c.post();
    std::printf("motor: %s; linhas 1-499: %lld ms; linha 500: %lld ms\n", quintortest::servidor() ? "servidor" : "embutido",
                static_cast<long long>(ate499), static_cast<long long>(ultima));
    EXPECT_EQ(g.recordCount(), 501);
}

} // namespace

namespace {

// The same on the order screen: an order of 498 stored lines altered (F8), the 499th and the
// 500th typed into the bar-code box. The time includes the grid, which shows the new last line:
// F8 reads the order's lines into the grid, so the 499th line, the first after F8, finds them read
// as the 500th does.
TEST_F(QuintorTest, QuingentesimaLinhaNaTelaDePedido)
{
    inicia();
    dadosBasicos();
    exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
           "VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895')"));
    exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000010000', 39.90)"));
    exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, CODIGO_DA_TABELA) "
           "VALUES (1, '000001', '0001', 'ABERTO', '00001')"));
    {
        db::TransactionGuard guarda(m_dm->IBCConnection());
        for (int i = 1; i < 499; ++i)
            m_dm->IBCConnection().execute(
                u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                  "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES ('000001', :pItem, '0000010000', 'P', 2, 39.90, 39.90, 79.80)"),
                {{u("pItem"), i}});
        guarda.commit();
    }
    quintor::TfrmPedidoG tela;
    tela.setAgend_Numero_da_Of(u("000001"));
    QElapsedTimer f8;
    f8.start();
    tela.actAlterarExecute();
    std::printf("tela, F8 com 498 linhas: %lld ms\n", static_cast<long long>(f8.elapsed()));
    ASSERT_EQ(tela.StatusVenda(), quintor::TStatusBotoes::tAlterar);
    tela.cxedtCodBarras()->setText(u("2*7891234567895"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    const qint64 instrucoesAntes = g.statementsRun() + c.statementsRun();
    const qint64 lidasAntes = g.rowsFetched() + c.rowsFetched();
    QElapsedTimer primeira;
    primeira.start();
    QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    std::printf("tela, linha 499 (a primeira depois de F8): %lld ms; %lld instrucoes das tabelas do pedido, %lld linhas lidas\n",
                static_cast<long long>(primeira.elapsed()),
                static_cast<long long>(g.statementsRun() + c.statementsRun() - instrucoesAntes),
                static_cast<long long>(g.rowsFetched() + c.rowsFetched() - lidasAntes));
    tela.cxedtCodBarras()->setText(u("2*7891234567895"));
    const qint64 instrucoes = g.statementsRun() + c.statementsRun();
    const qint64 lidas = g.rowsFetched() + c.rowsFetched();
    QElapsedTimer relogio;
    relogio.start();
    QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    const qint64 ms = relogio.elapsed();
    std::printf("tela: %lld instrucoes das tabelas do pedido, %lld linhas lidas\n",
                static_cast<long long>(g.statementsRun() + c.statementsRun() - instrucoes),
                static_cast<long long>(g.rowsFetched() + c.rowsFetched() - lidas));
    std::printf("motor: %s; tela, linha 500: %lld ms\n", quintortest::servidor() ? "servidor" : "embutido", static_cast<long long>(ms));
    // The grid's share: the 501st line with the grid detached.
    tela.grade()->setDataSet(nullptr);
    tela.cxedtCodBarras()->setText(u("2*7891234567895"));
    relogio.restart();
    QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    std::printf("tela sem a grade, linha 501: %lld ms\n", static_cast<long long>(relogio.elapsed()));
    EXPECT_EQ(m_dm->ibctbVEN_PedidoG().recordCount(), 501);
    EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("VALOR_MERCADORIA")).asCurrency().units(), 501 * 798000LL);
    m_dm->ibctbVEN_PedidoC().cancel();
}

} // namespace
