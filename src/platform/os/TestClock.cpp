/*
 * Replaces the Clock source for its lifetime: the constructor installs this object and keeps the
 * previous source, and the destructor reinstalls it, so nested clocks must end in reverse order.
 */
#include "platform/os/TestClock.h"

#include <QCoreApplication>

#include <numeric>

namespace os {

TestClock::TestClock(const QDateTime& start)
    : m_now(start)
{
    m_previous = Clock::install(this);
}

TestClock::~TestClock()
{
    Clock::install(m_previous);
}

qint64 TestClock::totalWaitedMs() const
{
    return std::accumulate(m_waits.cbegin(), m_waits.cend(), qint64{0});
}

void TestClock::wait(int ms, bool processEvents)
{
    m_waits.append(ms);
    // A pause of zero or less is still recorded but never moves the time.
    if (ms > 0) {
        advance(ms);
    }
    if (m_onWait) {
        m_onWait(ms);
    }
    if (processEvents && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace os
