/*
 * Tests the Clock facade. While a TestClock lives, now(), today(), wait() and
 * waitProcessingEvents() use its fixed time, moving it forward by each wait instead of sleeping
 * and recording every wait; once it is destroyed, the real clock returns. Nested test clocks
 * shadow outer ones, and waitProcessingEvents runs pending events with either clock.
 */
#include "platform/os/Clock.h"
#include "platform/os/TestClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One second before midnight at a month's end, so a wait of a few seconds moves both the date and
// the month.
const QDateTime Start(QDate(2021, 3, 31), QTime(23, 59, 59));

TEST(ClockTest, TestClockFixesNowAndCountsWaitsWithoutSleeping)
{
    os::TestClock clock(Start);
    EXPECT_EQ(os::Clock::now(), Start);
    EXPECT_EQ(os::Clock::today(), QDate(2021, 3, 31));

    QElapsedTimer elapsed;
    elapsed.start();
    os::Clock::wait(1000);
    os::Clock::waitProcessingEvents(4000);
    os::Clock::wait(0);
    EXPECT_LT(elapsed.elapsed(), 1000) << "a test clock never sleeps";

    EXPECT_EQ(clock.waits(), (QList<int>{1000, 4000, 0}));
    EXPECT_EQ(clock.waitCount(), 3);
    EXPECT_EQ(clock.totalWaitedMs(), 5000);
    // 1000 + 4000 + 0 ms is 5 s after Start, which crosses midnight into 1 April.
    EXPECT_EQ(os::Clock::now(), Start.addSecs(5));
    EXPECT_EQ(os::Clock::today(), QDate(2021, 4, 1)) << "waits move the date too";

    clock.setNow(QDateTime(QDate(2020, 2, 29), QTime(8, 0)));
    clock.advance(60000);
    EXPECT_EQ(os::Clock::now(), QDateTime(QDate(2020, 2, 29), QTime(8, 1)));
    clock.clearWaits();
    EXPECT_EQ(clock.waitCount(), 0);
}

TEST(ClockTest, TestClocksNestAndTheRealClockReturns)
{
    {
        os::TestClock outer(Start);
        {
            os::TestClock inner(Start.addYears(1));
            os::Clock::wait(100);
            EXPECT_EQ(os::Clock::today(), QDate(2022, 3, 31));
            // The wait went to the innermost clock only.
            EXPECT_EQ(outer.waitCount(), 0);
        }
        EXPECT_EQ(os::Clock::now(), Start);
    }
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = os::Clock::now();
    // The real clock must be within a second of the system time taken just before it.
    EXPECT_LE(before.msecsTo(now), 1000);
    EXPECT_GE(before.msecsTo(now), 0);
}

TEST(ClockTest, WaitProcessingEventsDeliversPendingEvents)
{
    for (bool real : {false, true}) {
        std::optional<os::TestClock> clock;
        if (!real) {
            clock.emplace(Start);
        }
        bool delivered = false;
        QTimer::singleShot(0, [&delivered] { delivered = true; });
        // The test clock takes 2000 ms without sleeping; the real one waits only 10 ms, enough to
        // run the zero-delay timer.
        os::Clock::waitProcessingEvents(real ? 10 : 2000);
        EXPECT_TRUE(delivered) << (real ? "real clock" : "test clock");
    }
}

TEST(ClockTest, RealWaitBlocksForTheTimeAsked)
{
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    os::Clock::wait(10);
    EXPECT_GE(elapsed.elapsed(), 10);
    EXPECT_FALSE(delivered) << "a plain wait processes no events";
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}

} // namespace
