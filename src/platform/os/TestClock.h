#pragma once

#include <functional>

#include "platform/os/Clock.h"

#include <QList>

namespace os {

// Test helper: while it lives, Clock::now()/today() return a fixed date and time, and
// Clock::wait()/waitProcessingEvents() return at once, record the pause and move "now" forward by it.
// waitProcessingEvents() still delivers the events already posted (once, without waiting), so that
// code relying on a repaint during the pause behaves as with the real clock.
//
// Restores the source it replaced when destroyed, so test clocks nest.
class TestClock : private Clock::Source
{
public:
    explicit TestClock(const QDateTime& start);
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void setNow(const QDateTime& now) { m_now = now; }
    void advance(qint64 ms) { m_now = m_now.addMSecs(ms); }

    // Every pause in the order asked, in milliseconds.
    const QList<int>& waits() const { return m_waits; }
    qsizetype waitCount() const { return m_waits.size(); }
    qint64 totalWaitedMs() const;
    void clearWaits() { m_waits.clear(); }
    // Runs at each pause, after it is counted (another station acting while this one waits).
    void setOnWait(std::function<void(int ms)> onWait) { m_onWait = std::move(onWait); }

private:
    QDateTime now() override { return m_now; }
    void wait(int ms, bool processEvents) override;

    QDateTime m_now;
    QList<int> m_waits;
    std::function<void(int ms)> m_onWait;
    Clock::Source* m_previous = nullptr;
};

} // namespace os
