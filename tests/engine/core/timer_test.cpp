#include "engine/core/TxTimer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kPauseMs = 5;
constexpr double kPauseSeconds = 0.004;  // a little under the pause, for coarse clocks

TEST(TxTimer, FirstTickOfANewTimerGivesZero)
{
    TxTimer timer(0.5);
    EXPECT_EQ(timer.GetDelta(), 0.0);
    platform::Sleep(kPauseMs);
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.0);
    EXPECT_EQ(timer.GetTotal(), 0.0);
}

TEST(TxTimer, StepIsClampedOnlyByAPositiveMaximum)
{
    struct Case {
        double maxDelta;
        bool clamped;
    };
    const Case cases[] = {{0.001, true}, {0.0, false}, {-1.0, false}, {10.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxDelta " << c.maxDelta);
        TxTimer timer(c.maxDelta);
        timer.Tick();
        platform::Sleep(kPauseMs);
        timer.Tick();
        if (c.clamped) {
            EXPECT_EQ(timer.GetDelta(), c.maxDelta);
        } else {
            EXPECT_GE(timer.GetDelta(), kPauseSeconds);
        }
        EXPECT_EQ(timer.GetTotal(), timer.GetDelta());
    }
}

TEST(TxTimer, TotalSumsStepsAndResetRestartsFromNow)
{
    TxTimer timer(-1.0);
    timer.Tick();
    platform::Sleep(kPauseMs);
    timer.Tick();
    double first = timer.GetDelta();
    platform::Sleep(kPauseMs);
    timer.Tick();
    EXPECT_DOUBLE_EQ(timer.GetTotal(), first + timer.GetDelta());
    EXPECT_GE(timer.GetTotal(), 2 * kPauseSeconds);

    timer.Reset();
    EXPECT_EQ(timer.GetDelta(), 0.0);
    EXPECT_EQ(timer.GetTotal(), 0.0);

    // After a reset the next step is measured from the reset, and a maximum
    // set later applies to it.
    timer.SetMaxDelta(0.002);
    platform::Sleep(kPauseMs);
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.002);
    EXPECT_EQ(timer.GetTotal(), 0.002);
}

TEST(TxGetTimeSeconds, AdvancesWithRealTime)
{
    double before = TxGetTimeSeconds();
    platform::Sleep(kPauseMs);
    double after = TxGetTimeSeconds();
    EXPECT_GE(after - before, kPauseSeconds);
}

}  // namespace
