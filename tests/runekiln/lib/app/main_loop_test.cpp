#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/core/RequestGlobals.h"

namespace {

using gml::LoopClock;
using gml::RunekilnApplication;

// A clock that moves by the next frame time of its script at every reading
// and asks the program to quit once the script is used up.
class ScriptedClock : public LoopClock {
public:
    std::deque<double> frameTimes;
    std::vector<uint32_t> sleeps;  // microseconds
    RunekilnApplication* program = nullptr;
    double now = 0.0;

    double Now() override
    {
        if (program == nullptr) return now;  // the constructor's first reading
        if (!frameTimes.empty()) {
            now += frameTimes.front();
            frameTimes.pop_front();
        }
        // The pass that takes the last frame time is the last pass.
        if (frameTimes.empty()) program->RequestQuit();
        return now;
    }
    void SleepMicroseconds(uint32_t microseconds) override { sleeps.push_back(microseconds); }
};

// The loop with start-up, frame and step replaced by counters.
class CountingApplication : public RunekilnApplication {
public:
    explicit CountingApplication(ScriptedClock& clock) : RunekilnApplication(TxString("test"), 1, &clock) {}
    int32_t Init() override { return initResult; }
    int32_t Frame() override
    {
        ++frames;
        return frameResult;
    }
    int32_t Step() override
    {
        ++steps;
        stepDeltas.push_back(Timer().GetDelta());
        return 1;
    }
    int32_t Shutdown() override
    {
        ++shutdowns;
        return 1;
    }

    int32_t initResult = 1;
    int32_t frameResult = 1;
    int frames = 0;
    int steps = 0;
    int shutdowns = 0;
    std::vector<double> stepDeltas;
};

// The managers every tick reaches whatever Frame and Step do: the graphics
// object (the frame's end and the service update) and the atlas and surface
// housekeeping.
class MainLoop : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime.Start({.graphics = true, .surfaces = true, .atlases = true})); }
    void TearDown() override { EXPECT_TRUE(runtime.Stop()); }

    gml::HeadlessRuntime runtime;
};

struct LoopCase {
    const char* name;
    std::vector<double> frameTimes;
    int ticks;
    std::vector<double> sleeps;  // microseconds, to within one
    double accumulator;
};

TEST_F(MainLoop, FrameTimesGiveTicksAndSleeps)
{
    const double tick = 1.0 / 60.0;
    const LoopCase cases[] = {
        // 20 ms passes: a tick on each pass after the first, no sleep.
        {"steady", {0.02, 0.02, 0.02, 0.02}, 3, {}, 0.03},
        // A 0.11 s pass runs one tick, not six; the rest of a tick is kept.
        {"slow", {0.11, 0.11}, 1, {}, std::fmod(0.11, tick) + 0.11},
        // A 3 s stall adds only 0.5 s.
        {"stall", {3.0, 0.001}, 1, {14666.7}, std::fmod(0.5, tick) + 0.001},
        // Short passes sleep until 1 ms before the next boundary, to the
        // microsecond, and not at all when 1.5 ms or less remain.
        {"fast", {0.005, 0.005, 0.005, 0.005, 0.005}, 1, {10666.7, 5666.7, 666.7, 7333.3}, 0.02 - tick + 0.005},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedClock clock;
        CountingApplication app(clock);
        clock.program = &app;
        clock.frameTimes.assign(c.frameTimes.begin(), c.frameTimes.end());
        app.RunLoop();
        EXPECT_EQ(app.frames, c.ticks);
        EXPECT_EQ(app.steps, c.ticks);
        ASSERT_EQ(clock.sleeps.size(), c.sleeps.size());
        for (size_t i = 0; i < c.sleeps.size(); ++i) EXPECT_NEAR(clock.sleeps[i], c.sleeps[i], 1.0) << "sleep " << i;
        EXPECT_NEAR(app.Accumulator(), c.accumulator, 1e-9);
        EXPECT_EQ(app.shutdowns, 1);
    }
}

TEST_F(MainLoop, StepSeesTheRealPassLengthAndFailedStartSkipsTheLoop)
{
    ScriptedClock clock;
    CountingApplication app(clock);
    clock.program = &app;
    clock.frameTimes = {0.03, 0.05, 0.01};
    app.RunLoop();
    ASSERT_EQ(app.stepDeltas.size(), 2u);
    EXPECT_NEAR(app.stepDeltas[0], 0.03, 1e-9);  // not 1/60
    EXPECT_NEAR(app.stepDeltas[1], 0.05, 1e-9);

    ScriptedClock other;
    CountingApplication failed(other);
    other.program = &failed;
    other.frameTimes = {0.03, 0.03};
    failed.initResult = 0;
    failed.RunLoop();
    EXPECT_EQ(failed.frames, 0);
    EXPECT_EQ(failed.shutdowns, 0);
}

TEST_F(MainLoop, FrameReturningZeroEndsTheLoopAfterThatTick)
{
    ScriptedClock clock;
    CountingApplication app(clock);
    clock.program = &app;
    clock.frameTimes = {0.02, 0.02, 0.02, 0.02};
    app.frameResult = 0;
    app.RunLoop();
    EXPECT_EQ(app.frames, 1);
    EXPECT_EQ(app.steps, 0);
    EXPECT_EQ(app.shutdowns, 1);
}

// A restart request reaches the graphics object, the rooms, instances,
// sprites, sounds and surfaces.
class GameRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        ASSERT_TRUE(runtime.Start({.graphics = true,
                                   .surfaces = true,
                                   .rooms = true,
                                   .resources = true,
                                   .atlases = true,
                                   .sprites = true,
                                   .instances = true,
                                   .input = true,
                                   .collision = true,
                                   .audio = true,
                                   .handles = true}));
    }
    void TearDown() override
    {
        EXPECT_TRUE(runtime.Stop());
        Clear();
    }
    static void Clear()
    {
        gml::value_set_real(&gml::restart_request_global(), 0.0);
        gml::value_set_real(&gml::end_request_global(), 0.0);
    }

    gml::HeadlessRuntime runtime;
};

TEST_F(GameRequests, RestartIsHandledBeforeAnEndSetInTheSameStep)
{
    ScriptedClock clock;
    CountingApplication app(clock);
    gml::value_set_real(&gml::restart_request_global(), 1.0);
    gml::value_set_real(&gml::end_request_global(), 1.0);

    EXPECT_TRUE(app.HandleGameRequests());
    EXPECT_EQ(gml::value_number(&gml::restart_request_global()), 0.0);
    EXPECT_FALSE(app.IsQuitRequested());

    EXPECT_TRUE(app.HandleGameRequests());
    EXPECT_EQ(gml::value_number(&gml::end_request_global()), 0.0);
    EXPECT_TRUE(app.IsQuitRequested());

    EXPECT_FALSE(app.HandleGameRequests());
}

}  // namespace
