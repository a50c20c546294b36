#include "platform/ui/ActionList.h"

#include "platform/ui/AltSemLetra.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

namespace {

// Every list alive, to find the lists of the forms nested in another's form.
QList<ActionList*>& listas()
{
    static QList<ActionList*> todas;
    return todas;
}

} // namespace

ActionList::ActionList(QWidget* form, const QString& category)
    : QObject(form)
    , m_form(form)
    , m_category(category)
{
    qApp->installEventFilter(this);
    instalaAltSemLetra();
    listas().append(this);
}

ActionList::~ActionList()
{
    listas().removeAll(this);
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

QAction* ActionList::add(const QString& name, const QString& caption, const QString& hint,
                         const QKeySequence& shortcut, std::function<void()> handler)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    // The key preview below runs the action; Qt's own shortcut map must not run it a second time.
    action->setShortcutContext(Qt::WidgetShortcut);
    if (handler) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
    }
    m_actions.append(action);
    return action;
}

QAction* ActionList::action(const QString& name) const
{
    for (QAction* action : m_actions) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

bool ActionList::bindsKey(const QKeyEvent& event) const
{
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown) {
        return false;
    }
    const QKeySequence pressed(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(key)));
    for (const QAction* action : m_actions) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (!shortcut.isEmpty() && shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                return true;
            }
        }
    }
    return false;
}

bool ActionList::keyOfNestedForm(QObject* watched, const QKeyEvent& event) const
{
    // The key belongs where it was typed: while it climbs from the control to the main window it
    // passes the child window's frame, outside the nested form.
    QObject* origem = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : watched;
    for (const ActionList* outra : std::as_const(listas())) {
        if (outra != this && outra->m_form && m_form->isAncestorOf(outra->m_form) && outra->concernsForm(origem)
            && outra->bindsKey(event)) {
            return true;
        }
    }
    return false;
}

QAction* ActionList::actionForKey(const QKeyEvent& event) const
{
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control
        || key == Qt::Key_Alt || key == Qt::Key_Meta) {
        return nullptr;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
    for (QAction* action : m_actions) {
        if (!action->isEnabled() || !action->isVisible()) {
            continue;
        }
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (!shortcut.isEmpty() && shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                return action;
            }
        }
    }
    return nullptr;
}

bool ActionList::dispatch(const QKeyEvent& event)
{
    QAction* action = actionForKey(event);
    if (action == nullptr) {
        return false;
    }
    action->trigger();
    return true;
}

bool ActionList::concernsForm(QObject* watched) const
{
    if (!m_form || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    return widget == m_form || m_form->isAncestorOf(widget);
}

bool ActionList::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    if (!concernsForm(watched)) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // A key that a form nested in this one binds is that form's, also while its state turns the
    // action off: refused there, it never runs this form's action of the same key.
    if (keyOfNestedForm(watched, *keyEvent)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Accepting the override keeps the editor's own shortcut (and Qt's shortcut map) out of
        // the way; the key press that follows comes back here.
        if (actionForKey(*keyEvent) != nullptr) {
            event->accept();
            return true;
        }
        return false;
    }
    return dispatch(*keyEvent);
}

} // namespace ui
