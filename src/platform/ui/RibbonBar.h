#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace ui {

class RibbonGroup;

// The ribbon-styled strip of the main windows and forms: tabs, each a page of groups of large and
// small buttons bound to actions (see RibbonGroup). Pages are owned by the bar.
//
// Keyboard: the buttons take no focus of their own (forms keep their Tab order); entraPeloTeclado()
// puts the keyboard on the current page's first usable button, then the arrows move between the
// buttons (wrapping), PgUp/PgDn change the page, Enter or Space presses the button and Esc gives
// the keyboard back to where it was.
class RibbonBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBar(QWidget* parent = nullptr);

    // Adds a tab; answers its index.
    int addPage(const QString& title);
    int pageCount() const;
    QString pageTitle(int index) const;
    int currentPage() const;
    void setCurrentPage(int index);
    // Adds a group to the page; owned by the page.
    RibbonGroup* addGroup(int page, const QString& title);
    QList<RibbonGroup*> groups(int page) const;
    // With a single page the tabs may be hidden (the forms' own ribbon shows one bar).
    void setTabsVisible(bool visible);

    // Keyboard mode: the current page's first visible, enabled button takes the keyboard.
    // Answers false when the page has none.
    bool entraPeloTeclado();
    // The visible, enabled buttons of the current page, in order.
    QList<QToolButton*> botoesUsaveis() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiDoTeclado();
    QPointer<QWidget> m_focoAnterior;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QList<QHBoxLayout*> m_layouts;
};

// Colours of the ribbon style, shared with the forms that draw in the same look.
QString ribbonStyleSheet();

} // namespace ui
