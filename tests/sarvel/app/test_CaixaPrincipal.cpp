/*
 * Drives the main window through its actions to check till control at the sales counter: with
 * Controla_Caixa set to "S", a sale is refused until the till is open, and the till action keeps a
 * single till window. Each test sets the shared Param and Sys globals before building
 * TfrmPrincipal and resets Param at the end, so these settings do not leak into other tests. Each
 * expected message box is registered with esperaMensagem or m_script before the action that shows
 * it.
 */
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/TfrmPrincipal.h"
#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UCaixa.h"

#include "kit/UBarraBotoes.h"
#include "platform/db/Connection.h"
#include "platform/ui/ActionList.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Company under till control: F2 asks for today's till first; F8 opens the till window, once.
TEST_F(SarvelTest, VendaPedeOCaixaDoDiaECaixaF8AbreAJanela)
{
    Param = TParametrosBalcao();
    Param.Controla_Caixa = u"S"_s;
    Sys.IsSupervisor = true;
    Sys.Nome_Usuario = u"ANTONIO CARLOS FERREIRA - SARVEL"_s;
    TfrmPrincipal principal;
    principal.resize(1200, 700);
    principal.show();
    // Checked first, since every later step in this test triggers this action.
    ASSERT_TRUE(principal.actions()->action(u"act_Caixa"_s)->isVisible());

    esperaMensagem(u"Faça a abertura do Caixa antes de entrar em vendas"_s);
    principal.actions()->action(u"actVenda"_s)->trigger();
    // The refused sale must leave no window in the MDI area.
    EXPECT_TRUE(principal.mdiArea()->subWindowList().isEmpty());

    // Triggered twice to show that a second F8 reuses the window instead of adding another one.
    principal.actions()->action(u"act_Caixa"_s)->trigger();
    principal.actions()->action(u"act_Caixa"_s)->trigger();
    ASSERT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    auto* caixa = qobject_cast<TfrmCaixa*>(principal.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->windowTitle(), u"Controle do Caixa"_s);
    EXPECT_EQ(principal.barraBotoes()->formularios(), QList<QWidget*>{caixa});

    caixa->SetFundo(text::Currency(100));
    m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa com o valor de fundo igual a 100,00 ?"_s).press(u"&Sim"_s);
    caixa->act_AbrirCaixaExecute();
    EXPECT_TRUE(CaixaAberto());

    principal.subWindowOf(caixa)->close();
    // Runs pending deferred deletions so the closed subwindow is actually destroyed before the
    // button bar is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal.barraBotoes()->formularios().isEmpty());
    principal.close();
    Param = TParametrosBalcao();
}

// F8 on a till window already open brings it forward with the totals as they are now: an entry
// made meanwhile (here by another station) shows in the balance.
TEST_F(SarvelTest, CaixaF8ComAJanelaAbertaMostraOsTotaisAtuais)
{
    Param = TParametrosBalcao();
    Param.Controla_Caixa = u"S"_s;
    Sys.IsSupervisor = true;
    TfrmPrincipal principal;
    principal.resize(1200, 700);
    principal.show();
    principal.actions()->action(u"act_Caixa"_s)->trigger();
    ASSERT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    auto* caixa = qobject_cast<TfrmCaixa*>(principal.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(caixa, nullptr);
    // Opens the till with a float of 100, the starting balance that the insert below adds to.
    caixa->SetFundo(text::Currency(100));
    m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa com o valor de fundo igual a 100,00 ?"_s).press(u"&Sim"_s);
    caixa->act_AbrirCaixaExecute();
    ASSERT_EQ(caixa->textoRotulo(u"Saldo"_s), u"100,00"_s);

    // 100,00 + 25,50 in = 125,50.
    outraEstacao()->execute(u"INSERT INTO \":N_VENDAS:BalCxI\" (\"Id_BalCxI\", \"Id_BalCxC\", \"Tipo\", \"Descricao\", "
                            u"\"Valor\", \"Forma_de_Pagamento\") VALUES (900, :c, 'ENTRADA', 'SUPRIMENTO', 25.5, 'DN')"_s,
                            {{u"c"_s, caixa->caixa().id}});
    // The label does not follow the other station's insert by itself; only the F8 below refreshes
    // it.
    EXPECT_EQ(caixa->textoRotulo(u"Saldo"_s), u"100,00"_s);
    principal.actions()->action(u"act_Caixa"_s)->trigger();   // "Caixa F8"
    // Still one window: F8 brought the existing one forward.
    EXPECT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(caixa->textoRotulo(u"Saldo"_s), u"125,50"_s);
    principal.close();
    Param = TParametrosBalcao();
}

} // namespace
