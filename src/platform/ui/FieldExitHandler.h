#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

// Runs a form's exit handler when the focus leaves one of the watched controls, knowing where the
// focus went.
//
// The handler gets the control left and the control that now has the focus, and answers the
// control that must take the focus back (a refusal) or null. Nothing runs when the focus goes to
// one of the skip targets (the form's Cancel button), to a widget outside the form (a message box
// shown by the handler itself) or while a handler is already running: a refusal refocuses without
// running the handler again.
//
// Notes:
// - run() lets a form settle a control by hand (OK pressed by its shortcut while the focus still
//   sits in an editor); it obeys the same re-entry guard.
// - The watcher follows QApplication::focusChanged; it lives as a child of the form.
class FieldExitHandler : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QWidget*(QWidget* left, QWidget* now)>;

    FieldExitHandler(QWidget* form, Handler handler);

    void watch(QWidget* control);
    void skipWhenGoingTo(QWidget* control);
    bool isWatched(QWidget* control) const;
    // The watched control that is or holds `control` (the outermost one); null when none.
    QWidget* watchedFor(QWidget* control) const;
    // Settles `control` now (as if it had been left towards `now`); the control to refocus or null.
    QWidget* run(QWidget* control, QWidget* now = nullptr);
    bool running() const { return m_running; }

private:
    void focusChanged(QWidget* old, QWidget* now);

    QWidget* m_form;
    Handler m_handler;
    std::vector<QPointer<QWidget>> m_watched;
    std::vector<QPointer<QWidget>> m_skip;
    bool m_running = false;
};

} // namespace ui
