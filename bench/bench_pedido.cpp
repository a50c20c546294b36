// Time of the 500th bar-code line of one order, on the engine of the run (embedded, or the
// server of TOLM_FB_SERVER). Prints the figures; asserts nothing about speed.
//     TOLM_SOURCE_DIR=<source> QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_pedido

#include "../tests/quintor/core/QuintorFixture.h"

#include "platform/db/Table.h"
#include "quintor/core/TSys.h"
#include "quintor/orders/RegrasPedido.h"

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
        quintor::GravaLinha(g, u("000001"), quintor::ProximoItem(g), *colunas);
        c.fieldByName(u("VALOR_MERCADORIA")).setAsCurrency(quintor::SomaValorMercadoria(g));
    };
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i < 500; ++i)
        linha();
    const qint64 ate499 = relogio.elapsed();
    relogio.restart();
    linha();
    const qint64 ultima = relogio.elapsed();
    c.post();
    std::printf("motor: %s; linhas 1-499: %lld ms; linha 500: %lld ms\n", quintortest::servidor() ? "servidor" : "embutido",
                static_cast<long long>(ate499), static_cast<long long>(ultima));
    EXPECT_EQ(g.recordCount(), 500);
}

} // namespace
