#include "platform/ui/EnterEscNavigator.h"

#include "platform/ui/AltSemLetra.h"
#include "platform/ui/FieldEditor.h"
#include "platform/ui/SelecaoAoEntrar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace ui {

EnterEscNavigator::EnterEscNavigator(QWidget* form)
    : QObject(form)
    , m_form(form)
{
    qApp->installEventFilter(this);
    instalaSelecaoAoEntrar();
    instalaAltSemLetra();
}

EnterEscNavigator::~EnterEscNavigator()
{
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

bool EnterEscNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_form || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_form && !m_form->isAncestorOf(widget)) {
        return false;
    }
    return navegaEnterEsc(m_form, *static_cast<QKeyEvent*>(event));
}

bool listaAberta(QWidget* control)
{
    for (QWidget* widget = control; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* dropDown = dynamic_cast<DropDownEditor*>(widget)) {
            return dropDown->isListOpen();
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return combo->view() != nullptr && combo->view()->isVisible();
        }
    }
    return false;
}

namespace {

// The control that owns a focus widget: the line edit inside a combo or spin box is the focus
// proxy of its box, and the box is the stop of the focus chain.
QWidget* outerControl(QWidget* widget)
{
    QWidget* outer = widget;
    for (QWidget* parent = widget->parentWidget(); parent != nullptr && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (parent->focusProxy() == outer || parent->focusProxy() == widget) {
            outer = parent;
        }
    }
    return outer;
}

} // namespace

QWidget* moveFocus(QWidget* from, bool forward)
{
    if (from == nullptr) {
        return nullptr;
    }
    QWidget* window = from->window();
    // A child window of the main window's MDI area keeps the keyboard: its focus chain runs on
    // into the main window's own controls, which are not the form's.
    QWidget* limite = window;
    for (QWidget* w = from->parentWidget(); w != nullptr && w != window; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(w) != nullptr) {
            limite = w;
            break;
        }
    }
    QWidget* start = outerControl(from);
    // A grid's cell editor is part of its grid: the focus moves on from the grid (the editor,
    // made last, sits at the end of the window's focus chain).
    for (QWidget* w = start->parentWidget(); w != nullptr && w != limite; w = w->parentWidget()) {
        if (auto* grade = qobject_cast<QAbstractItemView*>(w); grade != nullptr && grade->viewport()->isAncestorOf(start)) {
            start = outerControl(grade);
            break;
        }
    }
    QWidget* candidate = start;
    for (int guard = 0; guard < 10000; ++guard) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == nullptr || candidate == start) {
            return nullptr;
        }
        if (candidate->window() != window || candidate->isWindow() || start->isAncestorOf(candidate)
            || (limite != window && (candidate == limite || !limite->isAncestorOf(candidate)))) {
            continue;
        }
        if (outerControl(candidate) != candidate) {
            continue;
        }
        // A control whose focus goes to a hidden proxy (a page control with its tabs hidden)
        // would take nothing.
        QWidget* alvo = candidate;
        while (alvo->focusProxy() != nullptr) {
            alvo = alvo->focusProxy();
        }
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisibleTo(window) && candidate->isEnabled()
            && alvo->isVisibleTo(window) && alvo->isEnabled() && alvo != from) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return candidate;
        }
    }
    return nullptr;
}

bool navegaEnterEsc(QWidget* form, const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool esc = key.key() == Qt::Key_Escape;
    if ((!enter && !esc) || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // While a list is dropped down the application's focus sits in the list's popup window, and
    // the form remembers the editor that opened it.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || (focused != form && !form->isAncestorOf(focused))) {
        focused = form->focusWidget();
    }
    if (focused != nullptr && listaAberta(focused)) {
        return false;
    }
    if (QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    if (focused == nullptr) {
        return true;
    }
    if (enter) {
        // Enter on a button presses it; the focus moves on only from editors.
        QWidget* control = outerControl(focused);
        if (qobject_cast<QPushButton*>(control) != nullptr || qobject_cast<QToolButton*>(control) != nullptr) {
            auto* botao = static_cast<QAbstractButton*>(control);
            if (botao->isEnabled()) {
                botao->click();
            }
            return true;
        }
    }
    moveFocus(focused, enter);
    return true;
}

} // namespace ui
