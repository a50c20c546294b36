#include "platform/ui/FieldExitHandler.h"

#include <QApplication>
#include <QWidget>

namespace ui {

FieldExitHandler::FieldExitHandler(QWidget* form, Handler handler)
    : QObject(form), m_form(form), m_handler(std::move(handler))
{
    connect(qApp, &QApplication::focusChanged, this, &FieldExitHandler::focusChanged);
}

void FieldExitHandler::watch(QWidget* control)
{
    m_watched.emplace_back(control);
}

void FieldExitHandler::skipWhenGoingTo(QWidget* control)
{
    m_skip.emplace_back(control);
}

bool FieldExitHandler::isWatched(QWidget* control) const
{
    for (const QPointer<QWidget>& w : m_watched) {
        if (w && (w == control || w->isAncestorOf(control))) {
            return true;
        }
    }
    return false;
}

QWidget* FieldExitHandler::watchedFor(QWidget* control) const
{
    QWidget* achado = nullptr;
    for (const QPointer<QWidget>& w : m_watched) {
        if (w && (w == control || w->isAncestorOf(control)) && (achado == nullptr || w->isAncestorOf(achado))) {
            achado = w;
        }
    }
    return achado;
}

QWidget* FieldExitHandler::run(QWidget* control, QWidget* now)
{
    if (m_running || !control) {
        return nullptr;
    }
    m_running = true;
    QWidget* voltar = nullptr;
    try {
        voltar = m_handler(control, now);
        if (voltar) {
            voltar->setFocus();
        }
    } catch (...) {
        m_running = false;
        throw;
    }
    m_running = false;
    return voltar;
}

void FieldExitHandler::focusChanged(QWidget* old, QWidget* now)
{
    if (m_running || !old || !isWatched(old)) {
        return;
    }
    // Only moves inside the form count: a message box taking the focus is not a field exit.
    if (!now || !m_form->isAncestorOf(now)) {
        return;
    }
    for (const QPointer<QWidget>& w : m_skip) {
        if (w && w == now) {
            return;
        }
    }
    QWidget* deixado = old;
    for (const QPointer<QWidget>& w : m_watched) {
        if (w && w->isAncestorOf(old)) {
            deixado = w;
        }
    }
    run(deixado, now);
}

} // namespace ui
