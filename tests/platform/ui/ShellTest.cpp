#include "platform/db/MemTable.h"
#include "support/FechoDoGerenciador.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/PackTexts.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/RibbonGroup.h"
#include "platform/ui/Translations.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QWindow>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(Shell, ChildWindowsCentreAndFreeThemselvesOnClose)
{
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("Clientes"));
    form->resize(300, 200);
    QPointer<QWidget> guard(form);
    QMdiSubWindow* window = shell.addChild(form, true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clientes"));
    const QRect area = shell.mdiArea()->viewport()->rect();
    EXPECT_NEAR(window->x() + window->width() / 2, area.width() / 2, 1);
    EXPECT_NEAR(window->y() + window->height() / 2, area.height() / 2, 1);
    EXPECT_EQ(shell.subWindowOf(form), window);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(shell.mdiArea()->subWindowList().isEmpty());
}

// A second window opened while a large one is up (the credit query beside the client card) is
// placed by the area beside or below the first: it must still lie whole inside the area.
TEST(Shell, ChildOpenedBesideAnotherLiesInsideTheArea)
{
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    // A form whose layout asks for `tamanho`.
    const auto forma = [](QSize tamanho) {
        auto* form = new QWidget;
        auto* conteudo = new QWidget(form);
        conteudo->setMinimumSize(tamanho);
        (new QVBoxLayout(form))->addWidget(conteudo);
        return form;
    };
    shell.addChild(forma(QSize(700, 500)));
    const QRect area = shell.mdiArea()->viewport()->rect();
    for (const QSize tamanho : {QSize(700, 450), QSize(900, 560)}) {
        QMdiSubWindow* window = shell.addChild(forma(tamanho));
        EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y()
                                                       << " " << window->width() << "x" << window->height();
    }
}

TEST(Shell, ChildTakesTheKeyboardPastAPageControlWithItsTabsHidden)
{
    // A registration window: its pages without tabs come first in the tab order, the list after.
    // The page control hands its focus to the hidden tab bar, so the list must take it.
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    shell.activateWindow();
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* paginas = new QTabWidget(form);
    paginas->tabBar()->hide();
    auto* lista = new QTableView;
    paginas->addTab(lista, QStringLiteral("Lista"));
    layout->addWidget(paginas);
    shell.addChild(form, true);
    // The control that has (or, in a window not yet active, will have) the keyboard.
    QWidget* foco = form->focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco, lista) << foco->metaObject()->className();
}

// Enter and Esc move the keyboard only among the controls of a child window: its focus chain
// runs on into the main window's own controls, which are not the form's, and a grid's cell editor
// (made last, at the end of the chain) moves on from its grid. So the form's keys (Ctrl+Z) still
// reach it after a person's name was typed in a grid and Enter pressed.
TEST(Shell, EnterAndEscKeepTheKeyboardInTheChildWindowAlsoFromAGridCell)
{
    db::MemTable pessoas;
    pessoas.addField(QStringLiteral("NOME"), db::FieldType::String, 40);
    pessoas.createDataSet();
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    auto* deFora = new QLineEdit;
    deFora->setObjectName(QStringLiteral("deFora"));
    shell.statusBar()->addWidget(deFora);
    shell.show();
    shell.activateWindow();
    QApplication::setActiveWindow(&shell);

    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* primeiro = new QLineEdit(form);
    auto* ultimo = new QLineEdit(form);
    auto* grade = new ui::DBGrid(form);
    layout->addWidget(primeiro);
    layout->addWidget(ultimo);
    layout->addWidget(grade);
    grade->setDataSet(&pessoas);
    grade->setEditable(true);
    new ui::EnterEscNavigator(form);
    auto* acoes = new ui::ActionList(form);
    int desfeito = 0;
    acoes->add(QStringLiteral("actDesfazer"), QStringLiteral("Desfazer"), QStringLiteral("Desfaz alterações"),
               QKeySequence(Qt::CTRL | Qt::Key_Z), [&desfeito] { ++desfeito; });
    QMdiSubWindow* janela = shell.addChild(form, true);
    QApplication::processEvents();
    // The control the focus moves to is the form's own, not the child window's frame (which,
    // once the editor that had the focus is gone, would keep it).
    EXPECT_EQ(ui::moveFocus(grade->view(), true), primeiro);
    EXPECT_EQ(ui::moveFocus(primeiro, false), grade->view());
    EXPECT_NE(QApplication::focusWidget(), janela);

    // Enter from the form's last control goes round to its first one, and Esc back.
    ultimo->setFocus();
    QTest::keyClick(ultimo, Qt::Key_Return);
    EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget()));
    grade->view()->setFocus();
    QTest::keyClick(grade->view(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    QTest::keyClick(primeiro, Qt::Key_Escape);
    EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget()));
    EXPECT_NE(QApplication::focusWidget(), primeiro);

    // Round the whole chain both ways: never the child window's frame, never the main window's.
    for (const bool avanca : {true, false}) {
        for (int i = 0; i < 8; ++i) {
            QWidget* de = QApplication::focusWidget();
            ASSERT_NE(de, nullptr);
            QTest::keyClick(de, avanca ? Qt::Key_Return : Qt::Key_Escape);
            QWidget* para = QApplication::focusWidget();
            ASSERT_NE(para, nullptr);
            EXPECT_TRUE(form->isAncestorOf(para) && para != form)
                << (avanca ? "Enter " : "Esc ") << i << ": " << para->metaObject()->className();
        }
    }

    // A name typed in a new row of the grid, Enter, Ctrl+Z.
    grade->view()->setFocus();
    pessoas.append();
    QApplication::processEvents();
    QTest::keyClick(grade->view(), 'P');
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, grade->view());
    QTest::keyClicks(editor, QStringLiteral("AULO"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(form->isAncestorOf(foco)) << foco->metaObject()->className() << " " << foco->objectName().toStdString();
    EXPECT_EQ(foco, primeiro);
    EXPECT_EQ(pessoas.fieldValue(QStringLiteral("NOME")).toString(), QStringLiteral("PAULO"));
    QTest::keyClick(foco, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(desfeito, 1);
    grade->setDataSet(nullptr);
}

TEST(Shell, F10PutsTheKeyboardOnTheRibbonArrowsChooseEnterPressesEscReturns)
{
    ui::MainWindowShell shell;
    const int page = shell.ribbon()->addPage(QStringLiteral("Menu"));
    ui::RibbonGroup* group = shell.ribbon()->addGroup(page, QStringLiteral("Cadastros"));
    QAction clientes(QStringLiteral("Clientes"), &shell);
    QAction oculto(QStringLiteral("Oculto"), &shell);
    QAction venda(QStringLiteral("Venda"), &shell);
    group->addLargeButton(&clientes);
    group->addLargeButton(&oculto);
    group->addLargeButton(&venda);
    oculto.setVisible(false);
    int vendas = 0;
    QObject::connect(&venda, &QAction::triggered, [&] { ++vendas; });
    auto* form = new QWidget;
    auto* editor = new QLineEdit(form);
    (new QVBoxLayout(form))->addWidget(editor);
    shell.resize(900, 600);
    shell.show();
    shell.addChild(form);
    QApplication::setActiveWindow(&shell);
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());

    QTest::keyClick(editor, Qt::Key_F10);   // the editor does not take it: the window does
    auto* foco = qobject_cast<QToolButton*>(QApplication::focusWidget());
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->defaultAction(), &clientes);
    QTest::keyClick(foco, Qt::Key_Right);   // the hidden button is skipped
    foco = qobject_cast<QToolButton*>(QApplication::focusWidget());
    ASSERT_NE(foco, nullptr);
    EXPECT_EQ(foco->defaultAction(), &venda);
    QTest::keyClick(foco, Qt::Key_Escape);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(vendas, 0);

    QTest::keyClick(editor, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);   // wraps to the last
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(vendas, 1);
}

TEST(Shell, RibbonButtonsFollowTheirActions)
{
    ui::RibbonBar ribbon;
    const int page = ribbon.addPage(QStringLiteral("Menu"));
    ui::RibbonGroup* group = ribbon.addGroup(page, QStringLiteral("Registro"));
    QAction novo(QStringLiteral("Novo"));
    int runs = 0;
    QObject::connect(&novo, &QAction::triggered, [&] { ++runs; });
    QToolButton* button = group->addLargeButton(&novo);
    button->click();
    EXPECT_EQ(runs, 1);
    novo.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(ribbon.pageTitle(page), QStringLiteral("Menu"));
    EXPECT_EQ(ribbon.groups(page).size(), 1);
}

TEST(Shell, QtStandardTextsInPortuguese)
{
    ASSERT_TRUE(ui::instalaTraducoesPortugues());
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Cancelar"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(Shell, WaitCursorIsScoped)
{
    {
        ui::WaitCursor outer;
        {
            ui::WaitCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Shell, PackTextsFallBackToTheEnglishDefault)
{
    ui::PackTexts::reset();
    EXPECT_EQ(ui::PackTexts::text(ui::packkey::DateToday), QStringLiteral("Today"));
    ui::PackTexts::set(ui::packkey::DateToday, QStringLiteral("hoje"));
    EXPECT_EQ(ui::PackTexts::text(ui::packkey::DateToday), QStringLiteral("hoje"));
    ui::PackTexts::reset();
}

} // namespace

namespace {

TEST(Shell, ChildOpenedMaximisedWhenItAsksAndItsAltShortcutReachesIt)
{
    // The order screen: maximised in the client area, Alt+B takes the keyboard to its bar-code box
    // from any of its editors (the letter is not typed into the editor that had it).
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    QApplication::setActiveWindow(&shell);
    auto* outro = new QWidget;
    outro->resize(300, 200);
    EXPECT_FALSE(shell.addChild(outro)->isMaximized());
    auto* form = new QWidget;
    auto* primeiro = new QLineEdit(form);
    auto* barras = new QLineEdit(form);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(primeiro);
    layout->addWidget(barras);
    auto* altB = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_B), form);
    QObject::connect(altB, &QShortcut::activated, barras, [barras] { barras->setFocus(); });
    ui::MainWindowShell::openMaximized(form);
    QMdiSubWindow* janela = shell.addChild(form);
    EXPECT_TRUE(janela->isMaximized());
    primeiro->setFocus();
    ASSERT_TRUE(primeiro->hasFocus());
    QTest::keyClick(primeiro, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(barras->hasFocus());
    EXPECT_EQ(primeiro->text(), QString());
}

// A child window whose close asks first (a close query): it refuses while `recusa` says so.
class FilhaQuePergunta : public QWidget
{
public:
    bool recusa = false;
    int perguntas = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++perguntas;
        if (recusa) {
            event->ignore();
        } else {
            event->accept();
        }
    }
};

// The window manager's close of the top-level window (its Alt+F4, its close button) and Ctrl+F4
// close the current child window through its own close path; the program and the other child
// windows stay. With no child window the window manager's close ends the main window.
TEST(Shell, WindowManagersCloseAndCtrlF4CloseTheCurrentChildOnly)
{
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    QApplication::setActiveWindow(&shell);
    QPointer<FilhaQuePergunta> a = new FilhaQuePergunta;
    QPointer<FilhaQuePergunta> b = new FilhaQuePergunta;
    auto* campoB = new QLineEdit(b);
    shell.addChild(a);
    shell.addChild(b);
    ASSERT_EQ(shell.mdiArea()->currentSubWindow(), shell.subWindowOf(b));
    const auto fechoDoGerenciador = [&shell] { testsupport::fechoDoGerenciador(shell); };

    b->recusa = true;
    fechoDoGerenciador();
    EXPECT_EQ(b->perguntas, 1) << "the child's close query ran";
    EXPECT_TRUE(b && a);
    EXPECT_TRUE(shell.isVisible());
    b->recusa = false;
    campoB->setFocus();
    QTest::keyClick(campoB, Qt::Key_F4, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(b) << "Ctrl+F4 closes the child that has the keyboard";
    ASSERT_TRUE(a);
    EXPECT_EQ(a->perguntas, 0);
    EXPECT_TRUE(shell.isVisible());

    shell.showChild(a);
    fechoDoGerenciador();
    EXPECT_FALSE(a);
    EXPECT_TRUE(shell.isVisible());
    fechoDoGerenciador();
    EXPECT_FALSE(shell.isVisible()) << "no child window: the main window closes";
}

// Tab and Shift+Tab never take the keyboard out of the child window that has it, also with other
// child windows open: past the form's last control it goes round to its first one, and a form
// with one control keeps it. The forms are as the registrations lay theirs out: a page control
// with its tabs hidden, the list on the page shown, the card's fields on the page behind.
TEST(Shell, TabAndShiftTabStayInsideTheChildWindowThatHasTheKeyboard)
{
    db::MemTable linhas;
    linhas.addField(QStringLiteral("NOME"), db::FieldType::String, 40);
    linhas.createDataSet();
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    QApplication::setActiveWindow(&shell);
    // A registration: `campos` line edits above its pages (none for a form whose only control is
    // its list).
    const auto cadastro = [&linhas](const char* nome, int campos) {
        auto* form = new QWidget;
        form->setObjectName(QString::fromLatin1(nome));
        auto* layout = new QVBoxLayout(form);
        for (int i = 0; i < campos; ++i) {
            layout->addWidget(new QLineEdit(form));
        }
        auto* paginas = new QTabWidget(form);
        paginas->tabBar()->hide();
        // Hidden tabs take no keyboard (a page control hands Tab to its tab bar).
        paginas->tabBar()->setFocusPolicy(Qt::NoFocus);
        auto* grade = new ui::DBGrid;
        grade->setDataSet(&linhas);
        paginas->addTab(grade, QStringLiteral("Lista"));
        auto* ficha = new QWidget;
        auto* camposFicha = new QVBoxLayout(ficha);
        camposFicha->addWidget(new QLineEdit(ficha));
        auto* lista = new QComboBox(ficha);
        lista->addItems({QStringLiteral("SP"), QStringLiteral("MG")});
        camposFicha->addWidget(lista);
        paginas->addTab(ficha, QStringLiteral("Dados"));
        layout->addWidget(paginas);
        return form;
    };
    struct Caso
    {
        const char* nome;
        int campos;
        int controles; // what Tab goes round: the line edits and the list
    };
    const Caso casos[] = {{"soLista", 0, 1}, {"camposELista", 2, 3}};
    QList<QPointer<QWidget>> forms;
    for (const Caso& c : casos) {
        forms << cadastro(c.nome, c.campos);
        shell.addChild(forms.last());
    }
    shell.addChild(cadastro("outra", 1));
    for (qsizetype i = 0; i < forms.size(); ++i) {
        QWidget* form = forms[i];
        SCOPED_TRACE(casos[i].nome);
        shell.showChild(form);
        QWidget* inicio = QApplication::focusWidget();
        ASSERT_TRUE(inicio != nullptr && form->isAncestorOf(inicio));
        for (const bool volta : {false, true}) {
            QSet<QWidget*> vistos;
            for (int n = 0; n < 2 * casos[i].controles; ++n) {
                QWidget* foco = QApplication::focusWidget();
                QTest::keyClick(foco, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
                foco = QApplication::focusWidget();
                ASSERT_TRUE(foco != nullptr && form->isAncestorOf(foco))
                    << (volta ? "Shift+Tab " : "Tab ") << n + 1 << " gave the keyboard to "
                    << (foco ? foco->metaObject()->className() : "nothing");
                EXPECT_TRUE(foco->isVisible());
                vistos << foco;
            }
            EXPECT_EQ(vistos.size(), casos[i].controles) << (volta ? "Shift+Tab" : "Tab") << " goes round every control";
            EXPECT_EQ(QApplication::focusWidget(), inicio) << "twice round ends where it started";
        }
    }
    for (QMdiSubWindow* j : shell.mdiArea()->subWindowList()) {
        if (auto* g = j->findChild<ui::DBGrid*>()) {
            g->setDataSet(nullptr);
        }
    }
}

// A key the child window binds stays with it also while its state turns the action off: the main
// window's action of the same key does not run from inside the child; a key the child does not
// bind reaches the main window's action; an Alt+F4 that nobody takes closes the child window.
TEST(Shell, KeyOfAChildsActionThatIsOffIsRefusedThereNotPassedToTheMainWindow)
{
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    QApplication::setActiveWindow(&shell);
    ui::ActionList principal(&shell);
    int caixa = 0;
    int clientes = 0;
    int sair = 0;
    principal.add(QStringLiteral("act_Caixa"), QStringLiteral("Caixa F8"), {}, QKeySequence(Qt::Key_F8), [&] { ++caixa; });
    principal.add(QStringLiteral("actClientes"), QStringLiteral("Clientes F3"), {}, QKeySequence(Qt::Key_F3), [&] { ++clientes; });
    principal.add(QStringLiteral("actSair"), QStringLiteral("Sair Alt+F4"), {}, QKeySequence(Qt::ALT | Qt::Key_F4), [&] { ++sair; });
    QPointer<FilhaQuePergunta> venda = new FilhaQuePergunta;
    auto* campo = new QLineEdit(venda);
    auto* acoes = new ui::ActionList(venda);
    QAction* alterar = acoes->add(QStringLiteral("actAlterar"), QStringLiteral("Alterar (F8)"), {}, QKeySequence(Qt::Key_F8), [] {});
    QAction* sairVenda = acoes->add(QStringLiteral("actSair"), QStringLiteral("Sair (Alt+F4)"), {}, QKeySequence(Qt::ALT | Qt::Key_F4), [] {});
    alterar->setVisible(false);
    sairVenda->setVisible(false);
    shell.addChild(venda);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_F8);
    EXPECT_EQ(caixa, 0) << "F8 of the child, off in its state, is refused there";
    QTest::keyClick(campo, Qt::Key_F3);
    EXPECT_EQ(clientes, 1) << "F3, which the child does not bind, is the main window's";
    QTest::keyClick(campo, Qt::Key_F4, Qt::AltModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sair, 0);
    EXPECT_FALSE(venda) << "Alt+F4 left to nobody closes the child window through its close path";
    EXPECT_TRUE(shell.isVisible());
}

} // namespace
