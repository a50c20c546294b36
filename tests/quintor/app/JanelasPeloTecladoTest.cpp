#include "quintor/core/QuintorFixture.h"

#include "quintor/app/Uprincipal.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/uConsultaCliente.h"

#include "kit/UBarraBotoes.h"
#include "support/FechoDoGerenciador.h"
#include "platform/ui/ActionList.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string_view>

using namespace quintortest;
using namespace quintor;

namespace {

// Quintor's main window on the demo-like rows, every child window opened through its ribbon.
class JanelasQuintorTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        Sys().Cod_Empresa = QStringLiteral("0002");
        Sys().Cod_Representante = QStringLiteral("0001");
        m_dm->CarregaParametros();
        Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
        m_principal = std::make_unique<TfrmPrincipal>();
        m_principal->resize(1200, 760);
        m_principal->show();
        QApplication::setActiveWindow(m_principal.get());
    }

    void TearDown() override
    {
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            j->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_principal.reset();
        QuintorTest::TearDown();
    }

    QWidget* abre(const char* acao)
    {
        const QList<QMdiSubWindow*> antes = m_principal->mdiArea()->subWindowList();
        m_principal->acoes()->action(QString::fromLatin1(acao))->trigger();
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            if (!antes.contains(j)) {
                return j->widget();
            }
        }
        return nullptr;
    }

    void fechoDoGerenciador()
    {
        testsupport::fechoDoGerenciador(*m_principal);
    }

    // Tab and Shift+Tab, `vezes` each, from the control that has the keyboard: the focus never
    // leaves `form`.
    void andaTab(QWidget* form, int vezes)
    {
        m_principal->showChild(form);
        for (bool volta : {false, true}) {
            for (int i = 0; i < vezes; ++i) {
                QWidget* foco = QApplication::focusWidget();
                ASSERT_TRUE(foco != nullptr && (foco == form || form->isAncestorOf(foco)))
                    << form->objectName().toStdString() << ": the keyboard is not in the window";
                QTest::keyClick(foco, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
                foco = QApplication::focusWidget();
                ASSERT_TRUE(foco != nullptr && (foco == form || form->isAncestorOf(foco)))
                    << form->objectName().toStdString() << ": Tab " << i + 1 << " left for "
                    << (foco ? (foco->objectName() + QStringLiteral(" of ") + foco->window()->objectName()).toStdString()
                             : std::string("nothing"));
            }
        }
    }

    std::unique_ptr<TfrmPrincipal> m_principal;
};

} // namespace

// Every child window, with others open: its Tab chain stays inside it, and the window manager's
// close with it current closes it alone (the program stays); with none left the program ends.
TEST_F(JanelasQuintorTest, CadaJanelaFilhaGuardaOTabEFechaPeloGerenciador)
{
    Sys().Nivel_Usuario = QStringLiteral("S");
    Sys().IsSupervisor = true;
    QList<QPointer<QWidget>> janelas;
    for (const char* acao : {"actConsCredito", "actClientes", "actCidades", "actConsProduto", "actVendaRepresent",
                             "actParametros"}) {
        ui::ModalScript s;
        if (std::string_view(acao) == "actConsProduto") {
            // The product query runs its last search when it opens: none was chosen yet.
            s.expect(QStringLiteral("Mensagens"), QStringLiteral("Informe a Tabela de Preços!")).press(QStringLiteral("&Ok"));
        }
        ui::ScriptScope scope(s);
        QWidget* w = abre(acao);
        ASSERT_NE(w, nullptr) << acao;
        EXPECT_FALSE(s.hasSteps()) << acao;
        janelas << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(janelas)) {
        SCOPED_TRACE(w->objectName().toStdString());
        andaTab(w, 40);
    }
    for (const QPointer<QWidget>& w : std::as_const(janelas)) {
        const std::string nome = w->objectName().toStdString();
        m_principal->showChild(w);
        fechoDoGerenciador();
        EXPECT_FALSE(w) << nome << " closed by the window manager's close";
        EXPECT_TRUE(m_principal->isVisible()) << nome;
    }

    // The order screen beside the credit query.
    QPointer<QWidget> credito = abre("actConsCredito");
    QPointer<QWidget> pedido = abre("actVenda");
    ASSERT_TRUE(credito && pedido);
    andaTab(pedido, 40);
    andaTab(credito, 40);
    m_principal->showChild(pedido);
    fechoDoGerenciador();
    EXPECT_FALSE(pedido);
    EXPECT_TRUE(credito);
    fechoDoGerenciador();
    EXPECT_FALSE(credito);
    EXPECT_TRUE(m_principal->isVisible());
    fechoDoGerenciador();
    EXPECT_FALSE(m_principal->isVisible());
}
