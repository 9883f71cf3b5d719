// The countdown timer and the skylight exit: the panel starts at 00:50, a
// second lasts 61 steps, a zero second with minutes left borrows a minute
// but the panel already slides out and the tremor loop stops (with or
// without a tremor controller); the panel is first drawn at y -19 and stands
// at 4 from the 24th frame; the players become dead bodies only once both
// white-out values equal 1; the skylight exit walks only the first player
// out, freezes the countdown, requests the transition only when none runs
// and works without a countdown.
#include <vector>

#include "tests/support/ControllerRoom.h"
#include "Software/Code/world/static_props/CountdownTimer.h"
#include "runekiln/lib/resources/SoundBuiltins.h"

namespace countdown_timer_test {

using namespace controllertest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

// Calls the countdown's create, step and draw functions, and the skylight exit's, directly on
// instances in a controller room. The step counts the time down and turns the players into dead
// bodies; the draw slides the panel and, at zero seconds, stops the tremors. The two read the same
// variables but are called separately, so a test can hold one still while the other runs. The
// skylight tests add the exit, which freezes the countdown through its tick.
class Countdown : public ControllerRoom {
protected:
    Countdown() : ControllerRoom(kBaseSubsystems) {}
    gml::GMLInstance* MakeTimer()
    {
        gml::GMLInstance* timer = Create(ObjectId::objCountdownTimer);
        objCountdownTimer_Create(timer, timer);
        return timer;
    }
    static void Steps(gml::GMLInstance* timer, int n)
    {
        for (int i = 0; i < n; ++i) objCountdownTimer_Step(timer, timer);
    }
    // The panel moves one pixel with each draw and not with the steps, so n here is the number of
    // frames drawn.
    static void Draws(gml::GMLInstance* timer, int n)
    {
        for (int i = 0; i < n; ++i) objCountdownTimer_Draw(timer, timer);
    }
    static double Seconds(gml::GMLInstance* t) { return get(t, VariableId::seconds); }
    static double Minutes(gml::GMLInstance* t) { return get(t, VariableId::minutes); }
};

// A new second sets the tick to 60. Sixty steps bring it to 0, and the next one finds 0 and
// changes the second, which makes 61. The second pair of checks shows that later seconds last as
// long as the first.
TEST_F(Countdown, ThePanelReadsFiftySecondsAndASecondLastsSixtyOneSteps)
{
    gml::GMLInstance* timer = MakeTimer();
    EXPECT_EQ(qwv2::static_props::panel_digits(Minutes(timer)), "00");
    EXPECT_EQ(qwv2::static_props::panel_digits(Seconds(timer)), "50");
    EXPECT_EQ(qwv2::static_props::panel_digits(123), "123") << "three digits are drawn in full";
    Steps(timer, 60);
    EXPECT_EQ(Seconds(timer), 50);
    Steps(timer, 1);
    EXPECT_EQ(Seconds(timer), 49) << "the 61st step changes the second";
    Steps(timer, 60);
    EXPECT_EQ(Seconds(timer), 49);
    Steps(timer, 1);
    EXPECT_EQ(Seconds(timer), 48);
}

// The draw tests the seconds alone, so at 1 minute and 0 seconds it already behaves as if time
// were up: the panel goes from 4 to 3 and the tremor loop stops. The step then borrows the minute,
// and with 59 seconds the next draw brings the panel back to 4.
TEST_F(Countdown, AZeroSecondWithMinutesLeftBorrowsAMinuteYetSlidesThePanelOut)
{
    struct Case {
        bool tremorController;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.tremorController ? "with a tremor controller" : "without one");
        Value ignored;
        // The loop has to be playing beforehand, or finding it silent after the draw would prove
        // nothing.
        gml::sound_loop(ignored.out(), Value(ToIndex(SoundId::sound_115)));
        gml::GMLInstance* tremors = c.tremorController ? Create(ObjectId::objTremorController) : nullptr;
        if (tremors != nullptr) set(tremors, VariableId::tremors_on, 1);
        gml::GMLInstance* timer = MakeTimer();
        set(timer, VariableId::panel_y, 4);
        set(timer, VariableId::seconds, 0);
        set(timer, VariableId::minutes, 1);
        // Drawn before any step, while the seconds are still 0; a step at tick 0 would borrow the
        // minute first and hide this state.
        Draws(timer, 1);
        EXPECT_EQ(get(timer, VariableId::panel_y), 3) << "the slide reads the seconds alone";
        EXPECT_EQ(Playing(SoundId::sound_115), 0);
        if (tremors != nullptr) {
            EXPECT_EQ(get(tremors, VariableId::tremors_on), 0);
        }
        set(timer, VariableId::tick, 0);
        // The tick was set to 0, so this single step is the one that changes the second: 1 minute
        // and 0 seconds become 0 minutes and 59 seconds.
        Steps(timer, 1);
        EXPECT_EQ(Seconds(timer), 59);
        EXPECT_EQ(Minutes(timer), 0);
        EXPECT_EQ(get(timer, VariableId::tick), 60);
        Draws(timer, 1);
        EXPECT_EQ(get(timer, VariableId::panel_y), 4) << "back in once seconds are left";
        DestroyAll(ObjectId::objCountdownTimer);
        DestroyAll(ObjectId::objTremorController);
        // The second case must find no tremor controller, so the first one's has to be gone for
        // good by then.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// After n draws the panel is at -20 + n until it reaches 4: -19 after 1, 3 after 23 and 4 after
// 24.
TEST_F(Countdown, ThePanelIsFirstDrawnAtMinusNineteenAndStandsAtFourFromTheTwentyFourthFrame)
{
    gml::GMLInstance* timer = MakeTimer();
    Draws(timer, 1);
    EXPECT_EQ(get(timer, VariableId::panel_y), -19);
    Draws(timer, 22);
    EXPECT_EQ(get(timer, VariableId::panel_y), 3) << "23 frames";
    Draws(timer, 1);
    EXPECT_EQ(get(timer, VariableId::panel_y), 4);
    Draws(timer, 30);
    EXPECT_EQ(get(timer, VariableId::panel_y), 4);
    set(timer, VariableId::seconds, 0);
    // The way from 4 to -100 takes 104 draws, so 200 run well past it and would show a panel that
    // does not stop.
    Draws(timer, 200);
    EXPECT_EQ(get(timer, VariableId::panel_y), -100) << "out to -100 and no further";
}

TEST_F(Countdown, ThePlayersBecomeDeadBodiesOnlyWhenBothWhiteOutValuesAreOne)
{
    struct Case {
        double bottom, top;
        bool replaced;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {0.99, 1, false}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bottom << ", " << c.top);
        gml::GMLInstance* timer = MakeTimer();
        EXPECT_EQ(get(timer, VariableId::whiteout_bottom), 0);
        EXPECT_EQ(get(timer, VariableId::whiteout_top), 0);
        Create(ObjectId::objPlayerWalker, 210, 130);
        Create(ObjectId::objPlayerWalker, 300, 40);
        set(timer, VariableId::whiteout_bottom, c.bottom);
        set(timer, VariableId::whiteout_top, c.top);
        Steps(timer, 1);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Instances(ObjectId::objPlayerWalker).size(), c.replaced ? 0u : 2u);
        const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
        ASSERT_EQ(bodies.size(), c.replaced ? 2u : 0u);
        if (c.replaced) {
            EXPECT_EQ(get(bodies[0], Builtin::x), 210);
            EXPECT_EQ(get(bodies[0], Builtin::y), 130);
            EXPECT_EQ(get(bodies[1], Builtin::x), 300);
        }
        // Destroys by the parent kind, so that walkers and dead bodies go alike; a leftover of
        // either would spoil the next case's counts.
        for (ObjectId o : {ObjectId::objCountdownTimer, ObjectId::objPlayerParent}) DestroyAll(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// Reuses the countdown's helpers, since the exit and the timer have to be stepped together.
class Skylight : public Countdown {
protected:
    gml::GMLInstance* MakeExit()
    {
        gml::GMLInstance* exit = Create(ObjectId::objSkylightExit, 320, 16);
        skylight_exit_create(exit, exit);
        return exit;
    }
};

TEST_F(Skylight, ThePlayerAboveTheTopIsWalkedOutAndTheCountdownFreezesWithTheColonLit)
{
    gml::GMLInstance* exit = MakeExit();
    gml::GMLInstance* timer = MakeTimer();
    gml::GMLInstance* player = Create(ObjectId::objPlayerWalker, 320, 0);
    // Already above the top, yet it must stay where it is: the exit looks at the first player and
    // no further.
    gml::GMLInstance* second = Create(ObjectId::objPlayerWalker, 200, -10);
    Set(VariableId::transition_active, 0);
    Set(VariableId::screen_fade, 180);
    skylight_exit_step(exit, exit);
    EXPECT_EQ(get(player, Builtin::y), 0) << "y 0 is still inside";
    EXPECT_EQ(Get(VariableId::transition_active), 0);

    set(player, Builtin::y, -0.5);
    // The exit steps first and sets the tick to 100, then the timer lowers it to 99, so it never
    // gets near 0. Left alone, 200 steps would have taken three seconds off the panel.
    for (int i = 0; i < 200; ++i) {
        skylight_exit_step(exit, exit);
        objCountdownTimer_Step(timer, timer);
    }
    EXPECT_EQ(Seconds(timer), 50) << "tick held at 100";
    EXPECT_EQ(get(timer, VariableId::tick), 99);
    // The player rises 1.5 pixels a step, to -0.5 - 300 = -300.5.
    EXPECT_EQ(get(player, Builtin::y), -0.5 - 1.5 * 200);
    EXPECT_EQ(get(player, VariableId::has_control), 0);
    EXPECT_EQ(get(player, VariableId::aim_direction), 90);
    EXPECT_EQ(get(second, Builtin::y), -10) << "only the first player is taken";
    EXPECT_EQ(get(exit, VariableId::exit_started), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_201));
    EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::transition_music)), "\\Orbit.mp3");
    // The step that requests the transition adds nothing to the fade, so 200 steps make 199
    // additions of 13.5: 180 + 2686.5 = 2866.5.
    EXPECT_EQ(Get(VariableId::screen_fade), 180 + 13.5 * 199);
}

// With a transition already active the exit must leave its target room alone and not mark itself
// as started, but it still adds 13.5 to the fade, 30 to 43.5. No timer is created, so the freeze
// has to cope with finding none.
TEST_F(Skylight, ATransitionAlreadyRunningIsOnlySlowedAndNoCountdownIsNeeded)
{
    gml::GMLInstance* exit = MakeExit();
    Create(ObjectId::objPlayerWalker, 320, -4);
    Set(VariableId::transition_active, 1);
    Set(VariableId::transition_room, ToIndex(RoomId::room_67));
    Set(VariableId::screen_fade, 30);
    skylight_exit_step(exit, exit);
    EXPECT_EQ(get(exit, VariableId::exit_started), 0);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(VariableId::screen_fade), 43.5);
}

}  // namespace countdown_timer_test
