#include "kit/UBarraBotoes.h"
#include "platform/ui/MainWindowShell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <stdexcept>

using kit::TBarraBotoes;

namespace {

// A child window whose close handler takes its button off the bar, as the programs' forms do.
class FormFilho : public QWidget
{
public:
    FormFilho(const QString& titulo, TBarraBotoes& barra) : m_barra(barra)
    {
        setWindowTitle(titulo);
        resize(260, 160);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_barra.DelButton(this);
        event->accept();
    }

private:
    TBarraBotoes& m_barra;
};

class BarraBotoes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shell.resize(1000, 700);
        shell.show();
        popup = new QMenu(&shell);
        barra = std::make_unique<TBarraBotoes>(&shell, popup, QList<QIcon>{QIcon()}, shell.taskBar());
    }

    // Opens a child window and gives it its button, as AbreFormMDI does.
    QWidget* abre(const QString& titulo)
    {
        auto* form = new FormFilho(titulo, *barra);
        shell.addChild(form);
        barra->AddButton(form, 0);
        return form;
    }

    // The bar's invariant: list index = position of the link on the bar = button = form.
    void confereInvariante(const QList<QWidget*>& esperados)
    {
        ASSERT_EQ(barra->formularios(), esperados);
        const QList<QAction*> naBarra = shell.taskBar()->actions();
        ASSERT_EQ(naBarra, barra->links());
        for (qsizetype i = 0; i < esperados.size(); ++i) {
            EXPECT_EQ(barra->GetForm(barra->botoes()[i]), esperados[i]);
            EXPECT_EQ(barra->botoes()[i]->text(), esperados[i]->windowTitle());
        }
    }

    void clica(QWidget* form)
    {
        QPushButton* botao = barra->botoes().at(barra->formularios().indexOf(form));
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    void clicaDireito(QWidget* form)
    {
        QPushButton* botao = barra->botoes().at(barra->formularios().indexOf(form));
        QTest::mousePress(botao, Qt::RightButton);
        QTest::mouseRelease(botao, Qt::RightButton);
    }

    QMdiSubWindow* ativa() const { return shell.mdiArea()->activeSubWindow(); }

    ui::MainWindowShell shell;
    QMenu* popup = nullptr;
    std::unique_ptr<TBarraBotoes> barra;
};

TEST_F(BarraBotoes, ThreeWindowsInOpeningOrderAndClosingTheMiddleOneKeepsTheInvariant)
{
    QWidget* clientes = abre(QStringLiteral("Clientes"));
    QPointer<QWidget> produtos = abre(QStringLiteral("Produtos"));
    QWidget* vendas = abre(QStringLiteral("Vendas"));
    confereInvariante({clientes, produtos, vendas});
    EXPECT_EQ(barra->botoes()[0]->objectName(), QStringLiteral("cxButton1"));
    EXPECT_EQ(barra->botoes()[2]->objectName(), QStringLiteral("cxButton3"));
    QPointer<QPushButton> botaoDoMeio = barra->botoes()[1];

    shell.subWindowOf(produtos)->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(produtos.isNull());
    EXPECT_TRUE(botaoDoMeio.isNull());
    confereInvariante({clientes, vendas});

    // The buttons left still bring their own windows forward.
    clica(clientes);
    EXPECT_EQ(ativa(), shell.subWindowOf(clientes));
    clica(vendas);
    EXPECT_EQ(ativa(), shell.subWindowOf(vendas));
    clica(clientes);
    EXPECT_EQ(ativa(), shell.subWindowOf(clientes));

    // A new button takes the first free number of the walk over the names left.
    QWidget* credito = abre(QStringLiteral("Crédito"));
    confereInvariante({clientes, vendas, credito});
    EXPECT_EQ(barra->botoes()[2]->objectName(), QStringLiteral("cxButton2"));
}

TEST_F(BarraBotoes, RightClickChoosesTheFormOfThePopupCommands)
{
    QWidget* clientes = abre(QStringLiteral("Clientes"));
    QPointer<QWidget> produtos = abre(QStringLiteral("Produtos"));
    EXPECT_EQ(barra->FomularioSelecionadoPopup(), nullptr);
    EXPECT_FALSE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Minimizar));

    clicaDireito(clientes);
    EXPECT_EQ(barra->FomularioSelecionadoPopup(), clientes);
    clicaDireito(produtos);
    EXPECT_EQ(barra->FomularioSelecionadoPopup(), produtos);
    // A left click brings a window forward but does not change the popup's choice.
    clica(clientes);
    EXPECT_EQ(barra->FomularioSelecionadoPopup(), produtos);

    QMdiSubWindow* janela = shell.subWindowOf(produtos);
    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Minimizar));
    EXPECT_TRUE(janela->isMinimized());
    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Restaurar));
    EXPECT_FALSE(janela->isMinimized());
    EXPECT_FALSE(janela->isMaximized());
    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Maximizar));
    EXPECT_TRUE(janela->isMaximized());
    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Restaurar));
    EXPECT_FALSE(janela->isMaximized());

    // Clicking the button of a minimised window restores it.
    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Minimizar));
    clica(produtos);
    EXPECT_FALSE(janela->isMinimized());
    EXPECT_EQ(ativa(), janela);

    ASSERT_TRUE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Fechar));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(produtos.isNull());
    confereInvariante({clientes});
    // The remembered button went with its window.
    EXPECT_EQ(barra->FomularioSelecionadoPopup(), nullptr);
    EXPECT_FALSE(barra->ExecutaComando(TBarraBotoes::ComandoJanela::Fechar));
}

TEST_F(BarraBotoes, ButtonIsThirtyPixelsWiderThanItsCaption)
{
    for (const QString& titulo : {QStringLiteral("X"), QStringLiteral("Consulta de Produtos"),
                                  QStringLiteral("Relatório de Vendas por Representante - Período 01/2024 a 12/2024")}) {
        QWidget* form = abre(titulo);
        QPushButton* botao = barra->botoes().last();
        EXPECT_EQ(botao->width(), botao->fontMetrics().horizontalAdvance(titulo) + 30) << titulo.toStdString();
        EXPECT_EQ(botao->toolTip(), titulo);
        EXPECT_EQ(barra->GetForm(botao), form);
    }
}

TEST_F(BarraBotoes, RemovingAFormWithoutAButtonRaisesAndChangesNothing)
{
    QWidget* clientes = abre(QStringLiteral("Clientes"));
    QWidget avulso;
    try {
        barra->DelButton(&avulso);
        FAIL() << "DelButton of a form without a button must raise";
    } catch (const std::runtime_error& erro) {
        EXPECT_STREQ(erro.what(), "");
    }
    confereInvariante({clientes});
    EXPECT_EQ(barra->GetForm(&avulso), nullptr);
}

TEST_F(BarraBotoes, AFormFreedWithoutDelButtonLosesItsButton)
{
    QWidget* clientes = abre(QStringLiteral("Clientes"));
    auto* solto = new QWidget;
    solto->setWindowTitle(QStringLiteral("Solto"));
    shell.addChild(solto);
    barra->AddButton(solto, 0);
    confereInvariante({clientes, solto});
    delete shell.subWindowOf(solto);
    confereInvariante({clientes});
}

} // namespace
