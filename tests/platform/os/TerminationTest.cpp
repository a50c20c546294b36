/*
 * Checks that once installTerminationHandler has run, a SIGTERM ends both a nested event loop and
 * the outer loop that runs it, instead of ending the process or leaving a loop waiting. Installing
 * twice shows a repeat install is accepted.
 */
#include "platform/os/Termination.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

namespace {

TEST(Termination, ASignalEndsEveryRunningEventLoop)
{
    os::installTerminationHandler();
    os::installTerminationHandler();

    QEventLoop outer;
    bool innerEnded = false;
    QTimer::singleShot(0, [&] {
        // A modal dialog's loop inside the main loop: both must end.
        QEventLoop inner;
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        inner.exec();
        innerEnded = true;
    });
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        outer.exit(1);
    });
    // The guard ends the outer loop with code 1, so a handler that fails shows up as timedOut
    // rather than as a hung test.
    guard.start(10000);
    outer.exec();
    EXPECT_TRUE(innerEnded);
    EXPECT_FALSE(timedOut);
}

} // namespace
