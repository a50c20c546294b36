/*
 * Clock gives the time and pauses through an installed Source when one is set, and through the
 * real clock otherwise. install swaps the Source pointer and returns the previous one so that a
 * caller can restore it. today() derives from now(), so one Source controls both.
 */
#include "platform/os/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace os {

namespace {

Clock::Source*& installedSource()
{
    static Clock::Source* source = nullptr;
    return source;
}

void realWait(int ms, bool processEvents)
{
    if (ms <= 0) {
        return;
    }
    // When no event processing is asked for, or there is no application object, the thread simply
    // sleeps. A wait of 0 ms or less returns at once.
    if (!processEvents || !QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // User input stays queued: during the pause the program must not react to clicks or keys.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    if (Source* source = installedSource()) {
        return source->now();
    }
    return QDateTime::currentDateTime();
}

void Clock::wait(int ms)
{
    if (Source* source = installedSource()) {
        source->wait(ms, false);
        return;
    }
    realWait(ms, false);
}

void Clock::waitProcessingEvents(int ms)
{
    if (Source* source = installedSource()) {
        source->wait(ms, true);
        return;
    }
    realWait(ms, true);
}

Clock::Source* Clock::install(Source* source)
{
    Source* previous = installedSource();
    installedSource() = source;
    return previous;
}

} // namespace os
