#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

// What the desktop's window manager sends a top-level window on Alt+F4 or on its close button:
// a close event from the window system (QWindow::close() is the program's own close). Accepted,
// the window goes as the window system's close would take it (hidden). Answers whether the window
// accepted.
inline bool fechoDoGerenciador(QWidget& janela)
{
    QCloseEvent evento;
    QSpontaneKeyEvent::setSpontaneous(&evento);
    // notify() delivers as the window system does; sendEvent() would mark the event as the
    // program's own.
    QApplication::instance()->notify(&janela, &evento);
    if (evento.isAccepted()) {
        janela.hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return evento.isAccepted();
}

} // namespace testsupport
