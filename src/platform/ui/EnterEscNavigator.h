#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace ui {

// Enter moves the focus from an editor to the next control of the form and Esc to the previous
// one, the key being swallowed, unless the focused control is a drop-down editor whose list is
// open (then the editor keeps the key for its list). Enter on a focused button presses it.
// Installed on a form, it sees the keys before the focused control (the form's key preview).
// It also installs the application's select-on-entry rule (SelecaoAoEntrar.h): the editor that
// Enter or Esc moves to has its whole text selected.
//
// Notes:
// - Only Enter/Return and Esc without modifiers are concerned.
// - Controls that cannot take the focus (hidden, disabled, NoFocus) are skipped; the chain wraps
//   around within the form's window.
class EnterEscNavigator : public QObject
{
    Q_OBJECT
public:
    explicit EnterEscNavigator(QWidget* form);
    ~EnterEscNavigator() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_form;
};

// The routine behind the navigator: handles a key of `form`; answers true when the key was
// Enter or Esc (swallowed), false for any other key. Enter on a push or tool button clicks it.
bool navegaEnterEsc(QWidget* form, const QKeyEvent& key);

// True when the control (or the editor around it) is a drop-down editor with its list open.
bool listaAberta(QWidget* control);

// Moves the focus from `from` to the next (or previous) control that takes the Tab focus within
// its window (a child window of an MDI area counts as one: the focus never leaves it for the
// main window's controls); a grid's cell editor moves on from its grid. Answers the control that
// got it, or null.
QWidget* moveFocus(QWidget* from, bool forward);

} // namespace ui
