#include "platform/ui/ActionList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

ActionList::ActionList(QWidget* form, const QString& category)
    : QObject(form)
    , m_form(form)
    , m_category(category)
{
    qApp->installEventFilter(this);
}

ActionList::~ActionList()
{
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
