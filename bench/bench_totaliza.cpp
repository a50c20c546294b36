// Time from F7 to the shown totals of a 300-line order (the totals dialog built, shown and its
// buckets and totals computed), on the engine of the run (embedded, or the server of
// TOLM_FB_SERVER). Prints the figures; asserts nothing about speed.
//     TOLM_SOURCE_DIR=<source> QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_totaliza

#include "../tests/quintor/core/QuintorFixture.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TSys.h"
#include "quintor/orders/U_CPP010.h"

#include <QDialog>
#include <QElapsedTimer>

#include <cstdio>

using quintortest::QuintorTest;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

TEST_F(QuintorTest, TotaisDeUmPedidoDeTrezentasLinhas)
{
    // The company code is set before the parameters are loaded, then one order header and its
    // lines are written.
    inicia();
    dadosBasicos();
    quintor::Sys().Cod_Empresa = u("0001");
    m_dm->CarregaParametros();
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    db::Table& g = m_dm->ibctbVEN_PedidoG();
    c.open();
    g.open();
    c.append();
    c.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    c.fieldByName(u("CODIGO")).setAsString(u("Z999"));
    // One header with a 10 discount rate, the order the totals dialog is opened for.
    c.fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(10);
    c.post();
    // i % 5 cycles the five rates: item 1 gets 12, item 5 gets 7, item 300 gets 7.
    const double aliquotas[] = {7, 12, 17, 18, 25};
    for (int i = 1; i <= 300; ++i) {
        g.append();
        g.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
        g.fieldByName(u("ITEM_DO_PEDIDO")).setAsInteger(i);
        g.fieldByName(u("TIPO_DO_ITEM")).setAsString(u("P"));
        // Prices grow by 0.37 per line: item 1 is 10.37, item 300 is 121.00.
        g.fieldByName(u("PRECO_TOTAL")).setAsFloat(10.0 + i * 0.37);
        g.fieldByName(u("TRIBUTACAO_DE_ICMS")).setAsString(u("D"));
        g.fieldByName(u("ALIQUOTA_DE_ICMS")).setAsFloat(aliquotas[i % 5]);
        g.fieldByName(u("TRIBUTACAO_DE_IPI")).setAsString(u("D"));
        // Odd items get IPI 5, even items 10.
        g.fieldByName(u("ALIQUOTA_DE_IPI")).setAsFloat(i % 2 ? 5 : 10);
        g.post();
    }
    // The header is left in edit state while the dialog opens.
    c.edit();
    qint64 ms = -1;
    QString total;
    QElapsedTimer relogio;
    ui::ModalScript s;
    // When the dialog named FTotalizaCupom shows, the elapsed time and its shown invoice total are
    // taken, then it is rejected so exec returns.
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        ms = relogio.elapsed();
        total = static_cast<quintor::TFTotalizaCupom&>(d).valorMostrado(u("VALOR_NOTA_FISCAL"));
        d.reject();
    });
    ui::ScriptScope escopo(s);
    // Started just before the dialog is built, so the time covers building, showing and the totals
    // being computed.
    relogio.start();
    {
        // The block destroys the dialog before the figures print.
        quintor::TFTotalizaCupom dialogo(quintor::TTipoDestinacao::tdVenda);
        ui::ModalRunner::exec(dialogo);
    }
    std::printf("motor: %s; F7 ate os totais de 300 linhas: %lld ms (total %s)\n",
                quintortest::servidor() ? "servidor" : "embutido", static_cast<long long>(ms), qPrintable(total));
    // ms stays -1 unless the script ran, so this checks only that the dialog appeared, never its
    // speed.
    EXPECT_GE(ms, 0);
}

} // namespace
