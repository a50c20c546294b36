#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;

namespace ui {

// The actions of one form (the action list of the original) with their captions, hints and
// shortcuts.
//
// Keys are previewed: while the focus is on the form or on any control inside it (same window),
// a key bound to one of these actions runs the action before the focused control sees the key,
// so Ctrl+Z, Ctrl+Del or Alt+F4 reach the form even from an editor that has its own meaning for
// them. An action that is disabled or hidden does not run from its key, and the key then goes to
// the control as usual.
//
// Ownership: the list is a child of the form; actions are children of the list.
// Notes:
// - Lists of nested forms (an MDI child inside the main window) both see a key; the list
//   created last is asked first, so a child's action wins over the main window's. A key the
//   nested form binds stays with it also while its action is off (the state of the sale screen
//   hides "Alterar (F8)"): the outer form's action of that key ("Caixa F8") does not run from
//   inside the nested form.
// - A handler that throws lets the exception out of the key event: handlers catch their own
//   failures and show them (TMensagens).
class ActionList : public QObject
{
    Q_OBJECT
public:
    explicit ActionList(QWidget* form, const QString& category = QString());
    ~ActionList() override;

    // Adds an action. The shortcut may be empty.
    QAction* add(const QString& name, const QString& caption, const QString& hint,
                 const QKeySequence& shortcut, std::function<void()> handler);
    QAction* action(const QString& name) const;
    QList<QAction*> actions() const { return m_actions; }
    QString category() const { return m_category; }

    // Runs the enabled and visible action bound to the key; answers whether one ran.
    bool dispatch(const QKeyEvent& event);
    // The enabled and visible action bound to the key, or null.
    QAction* actionForKey(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool concernsForm(QObject* watched) const;
    // Whether one of the actions, in whatever state, has the key.
    bool bindsKey(const QKeyEvent& event) const;
    // Whether the list of a form nested in this one, that `watched` belongs to, has the key.
    bool keyOfNestedForm(QObject* watched, const QKeyEvent& event) const;

    QPointer<QWidget> m_form;
    QString m_category;
    QList<QAction*> m_actions;
};

} // namespace ui
