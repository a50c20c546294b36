#include "platform/ui/MainWindowShell.h"

#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>

#include <algorithm>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace ui {

MainWindowShell::MainWindowShell(QWidget* parent)
    : QMainWindow(parent)
{
    m_ribbon = new RibbonBar(this);
    setMenuWidget(m_ribbon);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setBackground(QBrush(QColor(0xAB, 0xC4, 0xE4)));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child window that closes gives the front back to the one used before it (a preview to the
    // screen it was printed from), not to the first one opened.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);

    m_taskBar = new QToolBar(QStringLiteral("Janelas"), this);
    m_taskBar->setObjectName(QStringLiteral("barraJanelas"));
    m_taskBar->setMovable(false);
    m_taskBar->setFloatable(false);
    m_taskBar->setIconSize(QSize(16, 16));
    m_taskBar->setStyleSheet(QStringLiteral(
        "QToolBar#barraJanelas { background: #d6e3f3; border-top: 1px solid #9ab6dc; spacing: 3px; padding: 1px; }"));
    addToolBar(Qt::BottomToolBarArea, m_taskBar);

    m_status = new StatusPanelBar(this);
    setStatusBar(m_status);
}

bool MainWindowShell::eventFilter(QObject* watched, QEvent* event)
{
    auto* janela = qobject_cast<QMdiSubWindow*>(watched);
    if (janela == nullptr || event->type() != QEvent::FocusIn) {
        return QMainWindow::eventFilter(watched, event);
    }
    const Qt::FocusReason razao = static_cast<QFocusEvent*>(event)->reason();
    if (razao != Qt::TabFocusReason && razao != Qt::BacktabFocusReason) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Tab or Shift+Tab gave the keyboard to a child window's frame: it goes back among the
    // controls of the form it came from. The area makes the frame's window current only after this
    // event, so the current one is still the window the key was pressed in; its form keeps the
    // control that had the keyboard.
    QMdiSubWindow* origem = m_mdiArea->currentSubWindow() != nullptr ? m_mdiArea->currentSubWindow() : janela;
    QWidget* form = origem->widget();
    if (form == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    QWidget* de = form->focusWidget();
    if (de == nullptr || de == form || !de->isVisible()) {
        focusInto(form);
        return true;
    }
    if (moveFocus(de, razao == Qt::TabFocusReason) == nullptr) {
        de->setFocus(razao);
    }
    return true;
}

bool MainWindowShell::event(QEvent* event)
{
    if (event->type() == QEvent::Close && event->spontaneous() && janelaFilhaAtual() != nullptr) {
        // The window manager's close (its Alt+F4): the key the child window would have had.
        event->ignore();
        fechaJanelaFilhaAtual();
        return true;
    }
    return QMainWindow::event(event);
}

QMdiSubWindow* MainWindowShell::janelaFilhaAtual() const
{
    if (QMdiSubWindow* atual = m_mdiArea->currentSubWindow(); atual != nullptr && atual->isVisible()) {
        return atual;
    }
    // The area keeps no current window while none has had the keyboard yet: the one on top.
    const QList<QMdiSubWindow*> janelas = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = janelas.crbegin(); it != janelas.crend(); ++it) {
        if ((*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

bool MainWindowShell::fechaJanelaFilhaAtual()
{
    QMdiSubWindow* atual = janelaFilhaAtual();
    if (atual == nullptr) {
        return false;
    }
    atual->close();
    return true;
}

namespace {
constexpr const char* kMaximized = "tolmAbreMaximizado";
}

void MainWindowShell::openMaximized(QWidget* form)
{
    form->setProperty(kMaximized, true);
}

QMdiSubWindow* MainWindowShell::addChild(QWidget* form, bool centre)
{
    form->setAttribute(Qt::WA_DeleteOnClose, true);
    QMdiSubWindow* window = m_mdiArea->addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->setWindowTitle(form->windowTitle());
    window->setWindowIcon(form->windowIcon().isNull() ? windowIcon() : form->windowIcon());
    connect(form, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    // A form that closes itself (its "Fechar", Alt+F4) takes its frame along: the frame would
    // otherwise stay behind, empty. Queued, so that a frame being deleted is not closed again.
    connect(form, &QObject::destroyed, window, &QWidget::close, Qt::QueuedConnection);
    window->adjustSize();
    if (form->property(kMaximized).toBool()) {
        window->showMaximized();
    } else {
        window->show();
    }
    if (centre && !window->isMaximized()) {
        centreChild(window);
    } else if (!window->isMaximized()) {
        keepInside(window);
    }
    window->installEventFilter(this);
    m_mdiArea->setActiveSubWindow(window);
    focusInto(form);
    return window;
}

void MainWindowShell::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        activateWindow();
    }
}

void MainWindowShell::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && m_ribbon->entraPeloTeclado()) {
        event->accept();
        return;
    }
    // Ctrl+F4, the child window's close of the system menu under Windows (Qt's own, Ctrl+W here,
    // stays); and Alt+F4 that the child window's state leaves to nobody (where no window manager
    // takes it first): the child's close path, as the window manager's close.
    const Qt::KeyboardModifiers modificadores = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F4 && (modificadores == Qt::AltModifier || modificadores == Qt::ControlModifier)
        && fechaJanelaFilhaAtual()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindowShell::focusInto(QWidget* form)
{
    // The keys must reach the child's actions at once: the subwindow frame itself takes the focus
    // when the form has chosen no control, so the form's first control in tab order gets it.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == form || form->isAncestorOf(focus))) {
        return;
    }
    // A chosen control on a page not shown (the card page behind the list) cannot take it.
    if (QWidget* escolhido = form->focusWidget(); escolhido != nullptr && escolhido->isVisible() && escolhido->isEnabled()) {
        escolhido->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* w = form->nextInFocusChain(); w != nullptr && w != form; w = w->nextInFocusChain()) {
        // A control whose focus goes to a hidden proxy (a page control with its tabs hidden)
        // would take nothing.
        QWidget* alvo = w;
        while (alvo->focusProxy() != nullptr) {
            alvo = alvo->focusProxy();
        }
        if (form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && alvo->isVisibleTo(form) && alvo->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    form->setFocus(Qt::OtherFocusReason);
}

QMdiSubWindow* MainWindowShell::subWindowOf(const QWidget* form) const
{
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (window->widget() == form) {
            return window;
        }
    }
    return nullptr;
}

void MainWindowShell::showChild(QWidget* form)
{
    QMdiSubWindow* window = subWindowOf(form);
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->show();
    m_mdiArea->setActiveSubWindow(window);
    focusInto(form);
}

void MainWindowShell::keepInside(QMdiSubWindow* window)
{
    // The area places a new window beside or below the others, also past its own edge.
    const QRect area = m_mdiArea->viewport()->rect();
    if (area.isEmpty()) {
        return;
    }
    const QSize tamanho = window->size().boundedTo(area.size());
    if (tamanho != window->size()) {
        window->resize(tamanho);
    }
    const int left = std::clamp(window->x(), 0, area.width() - window->width());
    const int top = std::clamp(window->y(), 0, area.height() - window->height());
    if (left != window->x() || top != window->y()) {
        window->move(left, top);
    }
}

void MainWindowShell::centreChild(QMdiSubWindow* window)
{
    const QRect area = m_mdiArea->viewport()->rect();
    const int left = std::max(0, (area.width() - window->width()) / 2);
    const int top = std::max(0, (area.height() - window->height()) / 2);
    window->move(left, top);
}

} // namespace ui
