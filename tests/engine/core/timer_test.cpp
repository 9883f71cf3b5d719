#include "engine/core/TxTimer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// A clock that reads whatever the test set. The steps below are binary
// fractions, so that the sums are exact.
class SetClock : public TxClock {
public:
    double now = 64.0;
    double Now() override { return now; }
};

TEST(TxTimer, FirstTickOfANewTimerGivesZero)
{
    SetClock clock;
    TxTimer timer(0.5, &clock);
    EXPECT_EQ(timer.GetDelta(), 0.0);
    clock.now += 0.25;
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.0);
    EXPECT_EQ(timer.GetTotal(), 0.0);
}

TEST(TxTimer, StepIsClampedOnlyByAPositiveMaximum)
{
    struct Case {
        double maxDelta;
        double step;
    };
    const Case cases[] = {{0.0625, 0.0625}, {0.0, 0.25}, {-1.0, 0.25}, {10.0, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxDelta " << c.maxDelta);
        SetClock clock;
        TxTimer timer(c.maxDelta, &clock);
        timer.Tick();
        clock.now += 0.25;
        timer.Tick();
        EXPECT_EQ(timer.GetDelta(), c.step);
        EXPECT_EQ(timer.GetTotal(), timer.GetDelta());
    }
}

TEST(TxTimer, TotalSumsStepsAndResetRestartsFromNow)
{
    SetClock clock;
    TxTimer timer(-1.0, &clock);
    timer.Tick();
    clock.now += 0.25;
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.25);
    clock.now += 0.125;
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.125);
    EXPECT_EQ(timer.GetTotal(), 0.375);

    clock.now += 3.0;
    timer.Reset();
    EXPECT_EQ(timer.GetDelta(), 0.0);
    EXPECT_EQ(timer.GetTotal(), 0.0);

    // After a reset the next step is measured from the reset, and a maximum
    // set later applies to it.
    timer.SetMaxDelta(0.0625);
    clock.now += 0.25;
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 0.0625);
    EXPECT_EQ(timer.GetTotal(), 0.0625);
}

TEST(TxTimer, ClockCanBeChangedAndDefaultsToTheCounter)
{
    SetClock first;
    SetClock second;
    second.now = first.now + 1.0;
    TxTimer timer(0.0, &first);
    timer.Tick();
    timer.SetClock(second);
    timer.Tick();
    EXPECT_EQ(timer.GetDelta(), 1.0) << "the step is read on the new clock";

    TxTimer counter;
    counter.Tick();
    counter.Tick();
    EXPECT_GE(counter.GetDelta(), 0.0) << "the counter never runs backwards";
}

TEST(TxGetTimeSeconds, AdvancesWithRealTime)
{
    constexpr uint32_t kPauseMs = 5;
    constexpr double kPauseSeconds = 0.004;  // a little under the pause, for coarse clocks
    double before = TxGetTimeSeconds();
    platform::Sleep(kPauseMs);
    double after = TxGetTimeSeconds();
    EXPECT_GE(after - before, kPauseSeconds);
    EXPECT_GE(TxSystemClock().Now(), after);
}

}  // namespace
