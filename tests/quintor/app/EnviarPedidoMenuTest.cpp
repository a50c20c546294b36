// The main window's entries of the exchange and of the sales report.

#include "quintor/core/QuintorFixture.h"

#include "quintor/app/Uprincipal.h"
#include "quintor/core/uConsultaCliente.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"

#include "kit/UBarraBotoes.h"
#include "platform/ui/ActionList.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace quintortest;
using namespace quintor;

namespace {

// Counts the MDI subwindows whose inner widget has the given objectName. Each match adds true as
// 1, and a subwindow without a widget adds nothing.
int janelas(TfrmPrincipal& principal, const char* nome)
{
    int n = 0;
    for (QMdiSubWindow* w : principal.mdiArea()->subWindowList()) {
        n += w->widget() && w->widget()->objectName() == QLatin1String(nome);
    }
    return n;
}

TEST_F(QuintorTest, EnviarPedidoEVendaSeRecusamMutuamente)
{
    inicia();
    dadosBasicos();
    // The company and representative codes are set before the parameters are loaded again, so the
    // loaded parameters are those of that pair.
    Sys().Cod_Empresa = QStringLiteral("0002");
    Sys().Cod_Representante = QStringLiteral("0001");
    m_dm->CarregaParametros();
    TfrmPrincipal principal;
    principal.show();
    principal.acoes()->action(QStringLiteral("actEnviarPedido"))->trigger();
    // The second trigger must not open another window. Both the window count and the button bar
    // stay at one.
    principal.acoes()->action(QStringLiteral("actEnviarPedido"))->trigger();
    EXPECT_EQ(janelas(principal, "frmEnviaPedido"), 1);
    EXPECT_EQ(principal.barraBotoes()->formularios().size(), 1);
    {
        ui::ModalScript s;
        // The script answers the refusal message with Ok. If the message never appears, its step
        // stays unused and hasSteps reports it.
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche a janela de Enviar Pedido antes abrir Venda !")).press(QStringLiteral("&Ok"));
        ui::ScriptScope scope(s);
        principal.acoes()->action(QStringLiteral("actVenda"))->trigger();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty());
    }
    // The refusal left the order screen closed.
    EXPECT_EQ(janelas(principal, "frmPedidoG"), 0);
    principal.mdiArea()->closeAllSubWindows();
    // Closing only schedules the deletions, so the deferred deletes are delivered here. After that
    // the button bar must have no form left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.barraBotoes()->formularios().isEmpty());

    principal.acoes()->action(QStringLiteral("actVenda"))->trigger();
    // With Enviar Pedido closed, Venda now opens its window, and the reverse refusal is checked
    // next.
    ASSERT_EQ(janelas(principal, "frmPedidoG"), 1);
    {
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche a janela de Venda antes abrir o EnviarPedido !")).press(QStringLiteral("&Ok"));
        ui::ScriptScope scope(s);
        principal.acoes()->action(QStringLiteral("actEnviarPedido"))->trigger();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty());
    }
    EXPECT_EQ(janelas(principal, "frmEnviaPedido"), 0);
}

// Regression: "Histórico" -> "Venda" opened the order screen beside "Enviar Pedido", whose "Venda"
// of the menu is refused; an order altered there went into the file from the stale list. Every
// way to the order screen now meets the same refusal.
TEST_F(QuintorTest, VendaDoHistoricoTambemRecusadaComEnviarPedidoAberto)
{
    inicia();
    dadosBasicos();
    Sys().Cod_Empresa = QStringLiteral("0002");
    Sys().Cod_Representante = QStringLiteral("0001");
    m_dm->CarregaParametros();
    TfrmPrincipal principal;
    principal.show();
    principal.acoes()->action(QStringLiteral("actEnviarPedido"))->trigger();
    ASSERT_EQ(janelas(principal, "frmEnviaPedido"), 1);
    // AbreVenda is a function pointer that must be set before it can be called below.
    ASSERT_TRUE(TfrmConsultaClientes::AbreVenda);
    // Both a client code and an empty code must meet the same refusal.
    for (const char* codigo : {"Z999", ""}) {
        SCOPED_TRACE(codigo);
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche a janela de Enviar Pedido antes abrir Venda !")).press(QStringLiteral("&Ok"));
        ui::ScriptScope scope(s);
        TfrmConsultaClientes::AbreVenda(QString::fromLatin1(codigo));
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty());
        // After each refusal, still no order screen is open.
        EXPECT_EQ(janelas(principal, "frmPedidoG"), 0);
    }
    principal.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(QuintorTest, VendasPorRepresentanteAbreUmaJanelaComBotao)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    principal.show();
    principal.acoes()->action(QStringLiteral("actVendaRepresent"))->trigger();
    // Triggering twice leaves a single report window with a single button.
    principal.acoes()->action(QStringLiteral("actVendaRepresent"))->trigger();
    EXPECT_EQ(janelas(principal, "frmVendasRepresen"), 1);
    EXPECT_EQ(principal.barraBotoes()->formularios().size(), 1);
    principal.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.barraBotoes()->formularios().isEmpty());
}

} // namespace
