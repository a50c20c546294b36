// Ctrl+E of the order screen: the NF-e export of invoiced orders, offered by Quintor.ini
// [PARAMETROS] EXPORTA_NFE.

#include "../core/QuintorFixture.h"

#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uExportaNFE.h"
#include "quintor/orders/U_CPP001.h"

#include <QAction>
#include <QKeyEvent>

using namespace quintor;
using quintortest::QuintorTest;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class ExportaNFEAtalhoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        m_dm->CarregaParametros();
        // As the program plugs it in: the export window, modally.
        TfrmPedidoG::AbreExportaNFE = [this](QWidget* pai) {
            // Counts how many times the export window is opened, independent of the modal script,
            // so a test can see whether the shortcut reached the hook at all.
            ++m_aberturas;
            TfrmExportaNFE janela(pai);
            ui::ModalRunner::exec(janela);
        };
    }
    void TearDown() override
    {
        // A static hook that captures this fixture must not outlive it, or a later test would call
        // into a destroyed object.
        TfrmPedidoG::AbreExportaNFE = nullptr;
        QuintorTest::TearDown();
    }

    // Ctrl+E on the screen, through its action list.
    static void ctrlE(TfrmPedidoG& tela)
    {
        // The key press goes through the action list's dispatch, so the test exercises the
        // shortcut binding and the action's visible and enabled state rather than a widget's own
        // key handling.
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
        tela.acoes()->dispatch(ev);
    }

    int m_aberturas = 0;
};

TEST_F(ExportaNFEAtalhoTest, OferecidoComSEAbreAJanelaDeExportacao)
{
    // The INI value is written before TfrmPedidoG is constructed.
    GravaIni(u("PARAMETROS"), u("EXPORTA_NFE"), u("S"));
    TfrmPedidoG tela;
    QAction* acao = tela.acoes()->action(u("actExportaNFE"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(acao->isVisible());
    EXPECT_TRUE(acao->isEnabled());
    ui::ModalScript s;
    // The script expects one window named frmExportaNFE and closes it with reject, so the modal
    // exec returns and ctrlE can finish.
    s.expect(u("frmExportaNFE")).run([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u("Exporta NFE"));
        d.reject();
    });
    {
        ui::ScriptScope scope(s);
        ctrlE(tela);
    }
    EXPECT_EQ(m_aberturas, 1);
    // A step still left in the script means the window never appeared.
    EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

TEST_F(ExportaNFEAtalhoTest, NaoOferecidoSemS)
{
    // Both "N" and an empty value must leave the action hidden and disabled.
    for (const char* valor : {"N", ""}) {
        SCOPED_TRACE(valor);
        GravaIni(u("PARAMETROS"), u("EXPORTA_NFE"), u(valor));
        TfrmPedidoG tela;
        QAction* acao = tela.acoes()->action(u("actExportaNFE"));
        ASSERT_NE(acao, nullptr);
        EXPECT_FALSE(acao->isVisible());
        EXPECT_FALSE(acao->isEnabled());
        ui::ModalScript s;   // no window may open
        {
            ui::ScriptScope scope(s);
            ctrlE(tela);
        }
        // m_aberturas is not reset between the two values, so a check of 0 on the second pass also
        // covers the first.
        EXPECT_EQ(m_aberturas, 0);
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
}

} // namespace
