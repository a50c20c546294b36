/*
 * Checks preview windows opened inside the main window shell as MDI children, each with its own
 * button on a task bar. SetUp shows the shell, creates a kit::TBarraBotoes on the shell's task
 * bar, and sets PreviewHooks so that opening a preview adds a button for its form and closing it
 * removes that button. The tests follow those buttons through formularios() and botoes().
 * prepare() builds a prepared sample report with a given number of orders. Closed previews are
 * deleted later, so the tests call flushDeletes before checking that a QPointer has become null.
 * Modal dialogs are answered by a ui::ModalScript.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/Report.h"
#include "platform/report/SampleData.h"

#include "kit/UBarraBotoes.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"

#include "ReportTestSupport.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PreviewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_shell.resize(1000, 760);
        m_shell.show();
        // The bar is created only after the shell is shown and owns no icons. It lives in a
        // unique_ptr so the hook lambdas can reach it through this.
        m_bar = std::make_unique<kit::TBarraBotoes>(&m_shell, nullptr, QList<QIcon>{}, m_shell.taskBar());
        // Each opened form gets a button on the bar, and each closed form loses its button, so the
        // button count always matches the previews that are open.
        m_hooks.opened = [this](QWidget* form) { m_bar->AddButton(form, 14); };
        m_hooks.closed = [this](QWidget* form) { m_bar->DelButton(form); };
    }

    report::PreparedReport prepare(int orders)
    {
        // The orders value decides how many pages come out: nine orders give the two pages the
        // navigation checks rely on.
        report::SampleData data(orders);
        report::Report report;
        report.loadFromFile(reporttest::sampleTemplatePath());
        data.bind(report);
        return report.prepare();
    }

    static void flushDeletes()
    {
        // Events posted by deleteLater are not handled by a plain processEvents call, so they are
        // sent explicitly first. processEvents then handles anything those deletions posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    ui::MainWindowShell m_shell;
    std::unique_ptr<kit::TBarraBotoes> m_bar;
    report::PreviewHooks m_hooks;
};

TEST_F(PreviewWindowTest, PreviewsAreMdiChildrenWithTheirOwnTaskBarButtons)
{
    QPointer<report::PreviewWindow> first = report::PreviewWindow::open(m_shell, prepare(9), m_hooks);
    // The second preview gets a numbered object name, so every open preview keeps a distinct name.
    QPointer<report::PreviewWindow> second = report::PreviewWindow::open(m_shell, prepare(1), m_hooks);
    EXPECT_EQ(first->objectName(), u"frxPreviewForm"_s);
    EXPECT_EQ(second->objectName(), u"frxPreviewForm_2"_s);
    EXPECT_EQ(m_shell.mdiArea()->subWindowList().size(), 2);
    EXPECT_NE(m_shell.subWindowOf(first), nullptr);
    // The preview is embedded in its MDI subwindow and is not a top-level window.
    EXPECT_FALSE(first->isWindow());
    ASSERT_EQ(m_bar->formularios().size(), 2);
    EXPECT_EQ(m_bar->botoes()[0]->text(), u"Visualização - Pedidos por cliente"_s);

    // Page navigation, with the buttons following the position.
    EXPECT_EQ(first->pageCount(), 2);
    EXPECT_EQ(first->currentPage(), 1);
    auto* next = first->findChild<QAction*>(u"actProxima"_s);
    ASSERT_NE(next, nullptr);
    next->trigger();
    EXPECT_EQ(first->currentPage(), 2);
    // On the last page the Next action is disabled. setPage(99) past the end leaves the preview on
    // page 2.
    EXPECT_FALSE(next->isEnabled());
    first->setPage(99);
    EXPECT_EQ(first->currentPage(), 2);
    first->firstPage();
    EXPECT_EQ(first->currentPage(), 1);
    first->setZoom(1.0);
    const QSize actual = first->pageImage().size();
    first->setZoom(2.0);
    // Doubling the zoom doubles the image width, with 2 px of slack for rounding.
    EXPECT_NEAR(first->pageImage().width(), actual.width() * 2, 2);

    // Closing one removes only its own button and frees it.
    first->findChild<QAction*>(u"actFechar"_s)->trigger();
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    ASSERT_EQ(m_bar->formularios().size(), 1);
    EXPECT_EQ(m_bar->formularios()[0], second.data());
    EXPECT_EQ(m_shell.mdiArea()->subWindowList().size(), 1);
    // Closing through the MDI subwindow instead of the preview's own action must also remove the
    // button and delete the preview.
    m_shell.subWindowOf(second)->close();
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(m_bar->botoes().isEmpty());
}

// A preview is walked and closed by keys: Tab reaches every button of its tool bar (and never
// leaves the preview for another child window), Space or Enter presses the one that has the
// keyboard, Esc closes the preview from any of its controls.
TEST_F(PreviewWindowTest, ButtonsTakeTheKeyboardAndEscCloses)
{
    // Keyboard focus only reaches widgets in the active window, so the shell is activated before
    // any key is sent.
    QApplication::setActiveWindow(&m_shell);
    auto* outra = new QLineEdit;
    // A second MDI child that Tab must never move into and that Esc must leave open.
    m_shell.addChild(outra);
    QPointer<report::PreviewWindow> preview = report::PreviewWindow::open(m_shell, prepare(9), m_hooks);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));
    QStringList alcancados;
    // Tab is pressed 30 times. After every press the focus must still be a descendant of the
    // preview.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco != nullptr && preview->isAncestorOf(foco)) << "Tab " << i + 1 << " left the preview";
        // Tool buttons are identified by the objectName of their default action, which is the same
        // name findChild uses for the actions.
        if (auto* b = qobject_cast<QToolButton*>(foco); b && b->defaultAction()) {
            alcancados << b->defaultAction()->objectName();
        }
    }
    for (const char* nome : {"actProxima", "actUltima", "actImprimir", "actExportarPDF", "actExportarTexto", "actFechar"}) {
        EXPECT_TRUE(alcancados.contains(QString::fromLatin1(nome))) << nome << " never took the keyboard";
    }
    // "Próxima" by Space, "Primeira" by Enter.
    const auto botao = [&preview](const char* nome) {
        for (QToolButton* b : preview->findChildren<QToolButton*>()) {
            if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String(nome)) {
                return b;
            }
        }
        return static_cast<QToolButton*>(nullptr);
    };
    botao("actProxima")->setFocus();
    QTest::keyClick(botao("actProxima"), Qt::Key_Space);
    EXPECT_EQ(preview->currentPage(), 2);
    botao("actPrimeira")->setFocus();
    QTest::keyClick(botao("actPrimeira"), Qt::Key_Return);
    EXPECT_EQ(preview->currentPage(), 1);

    // Esc goes to whichever control has focus. The preview must close from there and take its
    // task-bar button with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(preview.isNull()) << "Esc closes the preview";
    EXPECT_TRUE(m_bar->botoes().isEmpty());
    EXPECT_EQ(m_shell.mdiArea()->subWindowList().size(), 1) << "the other child window stays";
}

TEST_F(PreviewWindowTest, ExportsThroughTheFileDialogAndPrintsThroughThePrinterDialog)
{
    testsupport::TempDir dir;
    QPointer<report::PreviewWindow> preview = report::PreviewWindow::open(m_shell, prepare(3), m_hooks);
    const QString path = dir.file(u"pedidos.pdf"_s);
    // Three dialogs are expected, listed in the order the three calls below open them. The first
    // export dialog is accepted with the path typed in, the second is cancelled, and the print
    // dialog is cancelled.
    ui::ModalScript script;
    script.expect(u"dlgExportar"_s).fill(u"fileNameEdit"_s, path).run([](QDialog& dialog) { dialog.accept(); });
    script.expect(u"dlgExportar"_s).run([](QDialog& dialog) { dialog.reject(); });
    script.expect(u"PrintDialog"_s).run([](QDialog& dialog) { dialog.reject(); });
    {
        // The script answers dialogs only while this scope exists. Any mismatch is collected in
        // errors() and checked after the scope closes.
        ui::ScriptScope scope(script);
        EXPECT_EQ(preview->exportPdf(), path);
        // A cancelled file dialog makes exportText return an empty string, and a cancelled print
        // dialog makes print return false.
        EXPECT_TRUE(preview->exportText().isEmpty());
        EXPECT_FALSE(preview->print());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    EXPECT_TRUE(reporttest::pdfText(path).contains(u"Total geral"_s));
    // Closing from code also removes the MDI subwindow, leaving the shell with none.
    preview->closePreview();
    flushDeletes();
    EXPECT_TRUE(preview.isNull());
    EXPECT_TRUE(m_shell.mdiArea()->subWindowList().isEmpty());
}

} // namespace
