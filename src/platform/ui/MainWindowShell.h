#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace ui {

class RibbonBar;
class StatusPanelBar;

// The main window of both programs: the ribbon strip on top, the MDI client area in the middle,
// the task bar of open child windows under it and the status bar at the bottom.
//
// Child windows are MDI subwindows. addChild() wraps a form in a subwindow that deletes itself
// and the form when closed (the form's close handlers run first and may refuse the close).
//
// F10 that no control or child window takes puts the keyboard on the ribbon (RibbonBar keyboard
// mode): the arrows choose a button, Enter presses it, Esc goes back.
//
// Closing by the desktop: the window manager takes Alt+F4 (and the title bar's close button) for
// the top-level window, where the key would have reached the child window that has the keyboard.
// So the window manager's close, while a child window is current, closes that child window only,
// through its own close path (its questions, its refusal); the program and the other child windows
// stay. With no child window it closes the main window as the program's own close() does.
// Ctrl+F4 closes the current child window the same way, and so does an Alt+F4 that reaches the
// main window untaken (a child window whose state turns its "Sair" off, without a window manager).
//
// Tab and Shift+Tab stay inside the child window that has the keyboard: past the form's last
// control the focus chain would give the keyboard to the child window's frame (where no key of the
// form reaches it) or to another child window; there it goes round to the form's next control
// instead (the first after the last), and stays where it was when the form has only one.
//
// Notes:
// - Only the window system's close (a spontaneous close event) is turned to the child; close()
//   called by the program (its "Sair", the end of a run) closes the main window itself.
class MainWindowShell : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindowShell(QWidget* parent = nullptr);

    RibbonBar* ribbon() const { return m_ribbon; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* taskBar() const { return m_taskBar; }
    StatusPanelBar* statusPanels() const { return m_status; }

    // Shows `form` as a child window (ownership passes to the subwindow); `centre` places it in
    // the middle of the client area. Answers the subwindow.
    QMdiSubWindow* addChild(QWidget* form, bool centre = false);
    // Marks a form to be shown maximised in the client area whenever addChild() opens it (the
    // sale and order screens): its constructor calls this.
    static void openMaximized(QWidget* form);
    // The subwindow that holds `form`, or null.
    QMdiSubWindow* subWindowOf(const QWidget* form) const;
    // Brings the form's window forward (restoring it when minimised).
    void showChild(QWidget* form);
    // The child window that has (or last had) the keyboard, or null when none is open.
    QMdiSubWindow* janelaFilhaAtual() const;
    // Closes the current child window through its close path; answers whether one was there.
    bool fechaJanelaFilhaAtual();
    // Centres the subwindow in the client area.
    void centreChild(QMdiSubWindow* window);
    // Moves (and, when larger than the area, shrinks) the subwindow so that it lies whole inside
    // the client area.
    void keepInside(QMdiSubWindow* window);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window asks for the keyboard when it appears (after the login dialog), also where no
    // window manager would give it.
    void showEvent(QShowEvent* event) override;

public:
    // Gives the keyboard to the form's chosen control, or to its first control in tab order
    // (also used for forms shown inside a dialog).
    static void focusInto(QWidget* form);

private:

    RibbonBar* m_ribbon;
    QMdiArea* m_mdiArea;
    QToolBar* m_taskBar;
    StatusPanelBar* m_status;
};

} // namespace ui
