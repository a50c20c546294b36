/*
 * Builds a ribbon as a tab bar over a stacked widget, with one HBox row per page kept in
 * m_layouts. addPage fills all three in step, so a page number indexes each of them.
 * entraPeloTeclado remembers the focus from outside the bar and installs the bar as event filter
 * on its tool buttons. eventFilter then moves focus among botoesUsaveis, and saiDoTeclado hands
 * focus back.
 */
#include "platform/ui/RibbonBar.h"

#include "platform/ui/RibbonGroup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace ui {

// The ui--RibbonBar selector is how Qt style sheets write the namespaced class ui::RibbonBar; the
// buttons are matched by the object names RibbonGroup gives them.
QString ribbonStyleSheet()
{
    return QStringLiteral(
        "ui--RibbonBar { background: #dfe9f5; }"
        "ui--RibbonBar QTabBar::tab { background: transparent; color: #15325c; padding: 3px 14px;"
        " border: 1px solid transparent; border-bottom: none; margin-right: 2px; }"
        "ui--RibbonBar QTabBar::tab:selected { background: #f5f9fe; border-color: #8db2e3;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; }"
        "ui--RibbonBar QStackedWidget { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #f5f9fe, stop:0.8 #dce8f7, stop:1 #d2e1f4); border: 1px solid #8db2e3; }"
        "ui--RibbonGroup { background: transparent; border-right: 1px solid #b5cbe8; }"
        "QLabel#ribbonGroupTitle { color: #3e6aaa; font-size: 11px; }"
        "QToolButton#ribbonLarge, QToolButton#ribbonSmall { color: #15325c; border: 1px solid transparent;"
        " border-radius: 3px; padding: 2px; }"
        "QToolButton#ribbonLarge:hover, QToolButton#ribbonSmall:hover { background: qlineargradient("
        "x1:0, y1:0, x2:0, y2:1, stop:0 #fff5cc, stop:1 #ffd966); border-color: #e3b53d; }"
        "QToolButton#ribbonLarge:pressed, QToolButton#ribbonSmall:pressed { background: #ffbd57; }"
        "QToolButton#ribbonLarge:focus, QToolButton#ribbonSmall:focus { background: #fff5cc; border-color: #e3b53d; }"
        "QToolButton#ribbonLarge:disabled, QToolButton#ribbonSmall:disabled { color: #8d9bb0; }");
}

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ribbonBar"));
    // Without WA_StyledBackground a plain QWidget subclass does not paint the style sheet's
    // background.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(ribbonStyleSheet());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    m_tabs = new QTabBar(this);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_pages = new QStackedWidget(this);
    m_pages->setFixedHeight(92);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages);
    // Tab switches choose the page shown; addPage adds tab and page together, so their indexes
    // match.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

int RibbonBar::addPage(const QString& title)
{
    auto* page = new QWidget(m_pages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    // The trailing stretch packs the groups to the left; addGroup inserts before it.
    row->addStretch(1);
    m_pages->addWidget(page);
    m_layouts.append(row);
    return m_tabs->addTab(title);
}

int RibbonBar::pageCount() const
{
    return m_tabs->count();
}

QString RibbonBar::pageTitle(int index) const
{
    return m_tabs->tabText(index);
}

int RibbonBar::currentPage() const
{
    return m_tabs->currentIndex();
}

void RibbonBar::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

RibbonGroup* RibbonBar::addGroup(int page, const QString& title)
{
    // Precondition: page is an index that addPage answered.
    QHBoxLayout* row = m_layouts.at(page);
    auto* group = new RibbonGroup(title, m_pages->widget(page));
    // count()-1 is the stretch's slot: with two groups already, count is 3 and the new group goes
    // at 2, ahead of the stretch.
    row->insertWidget(row->count() - 1, group);
    return group;
}

QList<RibbonGroup*> RibbonBar::groups(int page) const
{
    return m_pages->widget(page)->findChildren<RibbonGroup*>(Qt::FindDirectChildrenOnly);
}

void RibbonBar::setTabsVisible(bool visible)
{
    m_tabs->setVisible(visible);
}

QList<QToolButton*> RibbonBar::botoesUsaveis() const
{
    QList<QToolButton*> botoes;
    QWidget* pagina = m_pages->currentWidget();
    if (pagina == nullptr) {
        return botoes;
    }
    for (RibbonGroup* grupo : pagina->findChildren<RibbonGroup*>(Qt::FindDirectChildrenOnly)) {
        for (QToolButton* b : grupo->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // Buttons whose actions are hidden or disabled drop out; isVisibleTo(this) does not
            // depend on whether the bar itself is shown.
            if (b->isVisibleTo(this) && b->isEnabled()) {
                botoes.append(b);
            }
        }
    }
    return botoes;
}

bool RibbonBar::entraPeloTeclado()
{
    const QList<QToolButton*> botoes = botoesUsaveis();
    if (botoes.isEmpty()) {
        return false;
    }
    QWidget* atual = QApplication::focusWidget();
    // Focus already inside the bar is not recorded, so a repeated call keeps the focus from before
    // the first one.
    if (atual == nullptr || !isAncestorOf(atual)) {
        m_focoAnterior = atual;
    }
    // Removing before installing leaves one filter per button; findChildren reaches the buttons of
    // every page, so those reached by PgUp/PgDn are filtered too.
    for (QToolButton* b : findChildren<QToolButton*>()) {
        b->removeEventFilter(this);
        b->installEventFilter(this);
    }
    botoes.first()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void RibbonBar::saiDoTeclado()
{
    // m_focoAnterior is a QPointer: a widget destroyed meanwhile reads as null, and focus inside
    // the bar is then just cleared.
    if (m_focoAnterior) {
        m_focoAnterior->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* foco = QApplication::focusWidget(); foco != nullptr && isAncestorOf(foco)) {
        foco->clearFocus();
    }
    m_focoAnterior = nullptr;
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* botao = qobject_cast<QToolButton*>(watched);
    if (botao == nullptr || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    const QList<QToolButton*> botoes = botoesUsaveis();
    const int i = botoes.indexOf(botao);
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!botoes.isEmpty()) {
            const int passo = (tecla == Qt::Key_Left || tecla == Qt::Key_Up) ? -1 : 1;
            // Adding size before the modulo keeps the index non-negative: with 4 buttons, Left
            // from index 0 gives (0-1+4)%4 = 3; a button not in the list has i = -1, so Right
            // lands on 0.
            botoes.at((i + passo + botoes.size()) % botoes.size())->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_tabs->count() > 1) {
            const int passo = tecla == Qt::Key_PageUp ? -1 : 1;
            // The same wrap applies here: with 3 tabs, PgUp from tab 0 goes to tab 2. The
            // currentChanged connection swaps the page before the new buttons are listed.
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + passo + m_tabs->count()) % m_tabs->count());
            if (const QList<QToolButton*> novos = botoesUsaveis(); !novos.isEmpty()) {
                novos.first()->setFocus(Qt::ShortcutFocusReason);
            }
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keyboard goes back first: the window the button opens takes it from there.
        saiDoTeclado();
        botao->click();
        return true;
    case Qt::Key_Escape:
        saiDoTeclado();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace ui
