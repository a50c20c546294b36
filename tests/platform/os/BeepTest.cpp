/*
 * Tests the process-wide beep hook. os::beep goes to whatever handler setBeepHandler installed,
 * and a BeepRecorder takes over that slot while it lives and records each call. Every test saves
 * the handler that setBeepHandler returns and puts it back, so no handler leaks into another test.
 */
#include "platform/os/Beep.h"
#include "platform/os/BeepRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(BeepTest, WithoutHandlerABeepDoesNothing)
{
    const os::BeepHandler previous = os::setBeepHandler({});
    os::beep(1000, 100);
    os::setBeepHandler(previous);
}

TEST(BeepTest, RecorderCountsBeepsAndRestoresThePreviousHandler)
{
    int outerCalls = 0;
    const os::BeepHandler previous = os::setBeepHandler([&outerCalls](int, int) { ++outerCalls; });
    {
        // Scoped so that its destruction must restore the counting lambda, which the checks after
        // this block rely on.
        os::BeepRecorder recorder;
        os::beep(1000, 100);
        os::beep(500, 50);
        EXPECT_EQ(recorder.count(), 2);
        const QList<os::BeepRecorder::Call> expected{{1000, 100}, {500, 50}};
        EXPECT_EQ(recorder.calls(), expected);
        {
            os::BeepRecorder inner;
            os::beep(200, 10);
            EXPECT_EQ(inner.count(), 1);
        }
        EXPECT_EQ(recorder.count(), 2) << "an inner recorder takes the beeps while it lives";
    }
    EXPECT_EQ(outerCalls, 0);
    os::beep(1000, 100);
    EXPECT_EQ(outerCalls, 1);
    os::setBeepHandler(previous);
}

TEST(BeepTest, OffscreenPlatformIsSilent)
{
    EXPECT_FALSE(os::beepIsAudible());
}

} // namespace
