// The scrolling scenery controller stepped and drawn: the 60-step wait, the
// speed built up while a pacer exists and run down (with the second
// background) once none does, the fast phase's streaks, fading, sweep and
// shake, the sweep that only goes on while slow, and the scroll offset that
// the draw moves and wraps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/menus/main_menu/ScrollingScenery.h"
#include "tests/support/MenuRoom.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace scrollingscenerytest {
namespace {

using namespace choicetest;

class ScrollingScenery : public MenuRoom {
protected:
    static constexpr double kWidth = 640;

    qwv2::SubsystemTables Tables() override { return qwv2::main_menu_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    double Width() override { return kWidth; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        scenery_ = Create(ObjectId::objScrollingScenery, 0, 0);
        ASSERT_NE(scenery_, nullptr);
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objScrollingScenery, ObjectId::objSceneryPacer, ObjectId::objSceneryStreak})
            Clear(object);
        MenuRoom::TearDown();
    }

    void Step() { Perform(scenery_, gml::kEventStep, gml::kStepNormal); }
    void Draw() { Perform(scenery_, gml::kEventDraw, 0); }
    double Var(VariableId variable) { return Own(scenery_, variable); }
    void Set(VariableId variable, double value) { gml::script::set(scenery_, variable, value); }
    size_t Streaks() { return Instances(ObjectId::objSceneryStreak).size(); }
    static double Sweep() { return GlobalNumber(GlobalSlot::sweep_x); }

    gml::GMLInstance* scenery_ = nullptr;
};

TEST_F(ScrollingScenery, StartsStillAndWaitsSixtyStepsWithOrWithoutAPacer)
{
    EXPECT_EQ(Sweep(), -320);
    EXPECT_EQ(Var(VariableId::scenery_alpha), 1);
    EXPECT_EQ(Var(VariableId::scenery_background), ToIndex(BackgroundId::bgSceneryA));
    for (bool pacer : {true, false}) {
        SCOPED_TRACE(pacer);
        Clear(ObjectId::objScrollingScenery);
        Clear(ObjectId::objSceneryPacer);
        scenery_ = Create(ObjectId::objScrollingScenery, 0, 0);
        if (pacer) Create(ObjectId::objSceneryPacer, 700, 100);
        for (int step = 1; step <= 60; ++step) Step();
        EXPECT_EQ(Var(VariableId::scroll_speed), 0);
        EXPECT_EQ(Var(VariableId::scenery_background), ToIndex(BackgroundId::bgSceneryA));
        Step();
        EXPECT_EQ(Var(VariableId::scroll_speed), pacer ? 0.025 : 0);
        EXPECT_EQ(Var(VariableId::scenery_background),
                  ToIndex(pacer ? BackgroundId::bgSceneryA : BackgroundId::bgSceneryB));
    }
}

// With a pacer the speed passes 12 after 480 steps of 0.025 and stops at
// 24 (a float sum may end a hair past it); the streaks come from the first
// fast step on, two a step, one in each band.
TEST_F(ScrollingScenery, APacerBuildsTheSpeedUpAndTheFastPhaseThrowsStreaks)
{
    Create(ObjectId::objSceneryPacer, 700, 100);
    for (int step = 0; step < 60; ++step) Step();
    int steps = 0;
    while (Var(VariableId::scroll_speed) <= 12) {
        ASSERT_EQ(Streaks(), 0u) << "slow: no streaks";
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 480, 1);
    Step();
    ASSERT_EQ(Streaks(), 2u);
    const std::vector<gml::GMLInstance*> streaks = Instances(ObjectId::objSceneryStreak);
    std::vector<double> ys;
    for (gml::GMLInstance* streak : streaks) {
        EXPECT_EQ(Builtin(streak, gml::kVarX), 0);
        ys.push_back(Builtin(streak, gml::kVarY));
    }
    EXPECT_TRUE((ys[0] < 64 && ys[1] >= 192 && ys[1] < 256) || (ys[1] < 64 && ys[0] >= 192 && ys[0] < 256));
    for (int step = 0; step < 600; ++step) Step();
    EXPECT_GE(Var(VariableId::scroll_speed), 24);
    EXPECT_LT(Var(VariableId::scroll_speed), 24.025);
    EXPECT_EQ(Streaks(), 2u + 1200u);
}

// The fast phase by the pacer and the speed: the scenery fades out with the
// pacer, back in without it only at 17 or less, and not at all at 12.
TEST_F(ScrollingScenery, TheScenerysAlphaFollowsThePacerWhileFast)
{
    struct Case {
        const char* name;
        bool pacer;
        double speed;
        double alpha;
        double alphaAfter;
    } const cases[] = {
        {"fades out with the pacer", true, 20, 0.5, 0.495},
        {"stays out at 0", true, 20, 0, 0},
        {"back in at 17 without it", false, 17, 0.5, 0.505},
        {"not yet back in above 17", false, 18, 0.5, 0.5},
        {"stays in at 1", false, 15, 1, 1},
        {"12 counts as slow", true, 12, 0.5, 0.5},
    };
    for (int step = 0; step < 60; ++step) Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(ObjectId::objSceneryPacer);
        Clear(ObjectId::objSceneryStreak);
        if (c.pacer) Create(ObjectId::objSceneryPacer, 700, 100);
        Set(VariableId::scroll_speed, c.speed);
        Set(VariableId::scenery_alpha, c.alpha);
        Step();
        EXPECT_NEAR(Var(VariableId::scenery_alpha), c.alphaAfter, 1e-12);
        EXPECT_EQ(Streaks(), c.speed > 12 ? 2u : 0u);
        EXPECT_NEAR(Var(VariableId::scroll_speed), c.speed + (c.pacer ? 0.025 : -0.025), 1e-12);
        if (!c.pacer) {
            EXPECT_EQ(Var(VariableId::scenery_background), ToIndex(BackgroundId::bgSceneryB));
        }
    }
}

// The sweep crosses the room by the speed while fast; while slow it goes on
// only once under way (beyond -300), and a sweep at its start waits.
TEST_F(ScrollingScenery, TheSweepMovesWhileFastAndOnlyContinuesWhileSlow)
{
    struct Case {
        const char* name;
        double speed;
        double sweep;
        double after;
    } const cases[] = {
        {"fast from the start", 20, -320, -300},
        {"fast under way", 13, 100, 113},
        {"slow under way", 5, 100, 105},
        {"slow at the start", 5, -320, -320},
        {"slow just short of under way", 5, -300, -300},
    };
    Create(ObjectId::objSceneryPacer, 700, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(VariableId::scroll_speed, c.speed);
        SetGlobal(GlobalSlot::sweep_x, c.sweep);
        Step();
        EXPECT_EQ(Sweep(), c.after);
    }
    // Past the room's right margin it waits for a new start at -320.
    Set(VariableId::scroll_speed, 20);
    SetGlobal(GlobalSlot::sweep_x, kWidth + 320);
    int steps = 0;
    while (Sweep() != -320 && steps < 100000) {
        EXPECT_EQ(Sweep(), kWidth + 320);
        Step();
        ++steps;
    }
    EXPECT_EQ(Sweep(), -320);
}

// The shake goes to global.screen_shake before it decays; the fast phase
// rolls a new one now and then, never below the current shake.
TEST_F(ScrollingScenery, TheShakeIsPassedOnThenDecays)
{
    Set(VariableId::shake, 1);
    Step();
    EXPECT_EQ(GlobalNumber(GlobalSlot::screen_shake), 1);
    EXPECT_EQ(Var(VariableId::shake), 0.975);
    Set(VariableId::shake, 0);
    Step();
    EXPECT_EQ(GlobalNumber(GlobalSlot::screen_shake), 0);
    EXPECT_EQ(Var(VariableId::shake), 0) << "no decay below 0";

    Create(ObjectId::objSceneryPacer, 700, 100);
    Set(VariableId::scroll_speed, 20);
    double highest = 0;
    for (int step = 0; step < 3000; ++step) {
        const double before = Var(VariableId::shake);
        Step();
        const double after = Var(VariableId::shake);
        EXPECT_GE(after, before - 0.025 - 1e-12) << step;
        EXPECT_LT(after, 4);
        if (after > highest) highest = after;
    }
    EXPECT_GT(highest, 0) << "a shake was rolled";
}

// The draw moves the offset after drawing and wraps it at once, so it is
// at most 480 whenever it is drawn.
TEST_F(ScrollingScenery, TheDrawMovesAndWrapsTheOffset)
{
    struct Case {
        double x;
        double speed;
        double after;
    } const cases[] = {{0, 0, 0}, {470, 24, 14}, {456, 24, 480}, {479.5, 0.5, 480}, {480, 0.025, 0.025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Set(VariableId::scroll_x, c.x);
        Set(VariableId::scroll_speed, c.speed);
        Draw();
        EXPECT_NEAR(Var(VariableId::scroll_x), c.after, 1e-9);
    }
    Set(VariableId::scroll_x, 0);
    Set(VariableId::scroll_speed, 23.7);
    for (int frame = 0; frame < 500; ++frame) {
        Draw();
        EXPECT_LE(Var(VariableId::scroll_x), 480);
        EXPECT_GE(Var(VariableId::scroll_x), 0);
    }
}

}  // namespace
}  // namespace scrollingscenerytest
