// The colour-pulsing and shimmering props: the view test at the edge of its
// margin, the phase that only drawn frames advance, the approach prop's run
// up to frame 3 and back, the companions the pulsing props put down; the
// brushed prop and the glowing props.
#include <gtest/gtest.h>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/static_props/BrushedProp.h"
#include "Software/Code/world/static_props/GlowingProps.h"
#include "Software/Code/world/static_props/PulseGlowProps.h"
#include "Software/Code/kit/handlers/ShimmerProps.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Both fixtures below hand these two sets of tables to Start, the shared users' tables before the
// decor ones.
SubsystemTables static_props_decor_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace glowing_decor_props_test {

using namespace props_test;

// Every test begins with view 0 covering 100..420 by 50..290, so the positions below are plain
// numbers measured against that rectangle.
class GlowingDecorProps : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs its props on a
        // runtime that did not start.
        ASSERT_TRUE(Start({qwv2::static_props_shared_users_registrations(), qwv2::static_props_decor_registrations()}));
        SetView(100, 50, 320, 240);
    }
    // The leak check is the result of Stop, so it covers each test, including those that leave
    // props standing at their end.
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
    // Moves the view by writing slot 0 of the four view arrays. A prop takes notice only when its
    // step runs, so a test that moves the view calls Step() before it draws again.
    static void SetView(double x, double y, double w, double h)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
        gml::room_array_set(gml::kViewWView, 0, w);
        gml::room_array_set(gml::kViewHView, 0, h);
    }
};

// The limits work out as 100 - 80 = 20 and 420 + 80 = 500 across, 50 - 80 = -30 and 290 + 80 = 370
// down. A prop standing exactly on a limit is out, so both ends of each range are exclusive.
TEST_F(GlowingDecorProps, TheViewTestCutsAtEightyPixelsOutsideEachEdge)
{
    struct Case {
        const char* name;
        double x, y;
        bool inView;
    };
    // View 100..420 by 50..290.
    const Case cases[] = {
        {"left edge exactly 80 out", 20, 100, false},
        {"left, one pixel in", 21, 100, true},
        {"top edge exactly 80 out", 200, -30, false},
        {"top, one pixel in", 200, -29, true},
        {"right edge exactly 80 out", 500, 100, false},
        {"right, one pixel in", 499, 100, true},
        {"bottom edge exactly 80 out", 200, 370, false},
        {"bottom, one pixel in", 200, 369, true},
        {"inside", 200, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new prop because in_view is remembered: the create leaves it at 1 and
        // the step overwrites it. A 0 afterwards can therefore only come from the step.
        GMLInstance* prop = Put(ObjectId::objShimmerPropBlue, c.x, c.y);
        EXPECT_EQ(Get(prop, VariableId::in_view), 1) << "drawn in the first frame";
        in_view_margin_step(prop, prop);
        EXPECT_EQ(Get(prop, VariableId::in_view), c.inView ? 1 : 0);
        gml::instance_destroy(prop);
    }
}

TEST_F(GlowingDecorProps, AnOffViewPropKeepsItsPhaseUntilItIsBack)
{
    // The starting phase differs between props, even ten pixels apart, so every later expectation
    // is written relative to start and not as a fixed number.
    GMLInstance* prop = Put(ObjectId::objShimmerPropOlive, 200, 100);
    GMLInstance* twin = Put(ObjectId::objShimmerPropOlive, 210, 100);
    const double start = Get(prop, VariableId::shimmer_phase);
    EXPECT_NE(start, Get(twin, VariableId::shimmer_phase)) << "side by side, out of step";
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
    shimmer_draw_olive(prop, prop);
    // One drawn frame adds 0.78. The tolerance allows for rounding in the sum of doubles.
    EXPECT_NEAR(Get(prop, VariableId::shimmer_phase), start + 0.78, 1e-9);
    SetView(2000, 2000, 320, 240);
    // This step refreshes the prop's view state. Without it the five draws below would still count
    // and push the phase on by 5 * 0.78 = 3.9.
    Step();
    for (int i = 0; i < 5; ++i) shimmer_draw_olive(prop, prop);
    EXPECT_NEAR(Get(prop, VariableId::shimmer_phase), start + 0.78, 1e-9) << "frozen off view";
    SetView(100, 50, 320, 240);
    // The step brings the prop back into view without advancing the phase itself: the total after
    // the next draw is exactly two draws' worth, with nothing caught up for the five that were
    // skipped.
    Step();
    shimmer_draw_olive(prop, prop);
    EXPECT_NEAR(Get(prop, VariableId::shimmer_phase), start + 2 * 0.78, 1e-9);
}

TEST_F(GlowingDecorProps, ThePulsePropsPutTheirCompanionDownScaledAndTurned)
{
    struct Case {
        ObjectId prop, companion;
    };
    // The approach prop puts down the same companion object as the first pulse prop; only the Alt
    // prop has a different one.
    const Case cases[] = {{ObjectId::objPulseGlowProp, ObjectId::object_669},
                          {ObjectId::objPulseGlowPropAlt, ObjectId::object_671},
                          {ObjectId::objApproachPulseProp, ObjectId::object_669}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.prop));
        GMLInstance* prop = script::instance_of(script::create(30, 40, c.prop));
        // The create ran with the instance's own scale and angle; turn it and
        // run the create again to see them handed on.
        script::set(prop, Builtin::image_xscale, -1);
        script::set(prop, Builtin::image_angle, 30);
        gml::send_event(prop->core, gml::kEventCreate, 0);
        // Read after the second create, because the companion of the first run was made before the
        // prop was mirrored and turned.
        GMLInstance* companion = script::instance_of(Get(prop, VariableId::companion));
        // Fatal on purpose, since the lines below read through the pointer.
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(Get(companion, Builtin::object_index), ToIndex(c.companion));
        EXPECT_EQ(Get(companion, Builtin::x), 30);
        EXPECT_EQ(Get(companion, Builtin::y), 40);
        EXPECT_EQ(Get(companion, Builtin::image_xscale), -1);
        EXPECT_EQ(Get(companion, Builtin::image_angle), 30);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
        EXPECT_EQ(Get(prop, VariableId::pulse_phase), 0);
        // The phase starts at 0 and one draw makes it 3. Both are whole numbers, so they are
        // compared exactly.
        pulse_prop_two_layer_draw(prop, prop);
        EXPECT_EQ(Get(prop, VariableId::pulse_phase), 3) << "the pulse advances per drawn frame";
    }
}

// The player first stands 50 pixels from the prop, near enough for the frame to rise, and is then
// moved to the limit, where it must fall.
TEST_F(GlowingDecorProps, TheApproachPropRunsUpToFrameThreeAndBack)
{
    GMLInstance* prop = Put(ObjectId::objApproachPulseProp, 100, 100);
    GMLInstance* player = Put(ObjectId::objPlayerWalker, 150, 100);
    int steps = 0;
    // The cap of 40 ends the loop if the frame never reaches 3, and the count below then fails
    // instead of the test hanging. Fifteen steps from frame 0 to 3 is 0.2 a step.
    while (Get(prop, Builtin::image_index) < 3 && steps < 40) {
        approach_pulse_prop_step(prop, prop);
        ++steps;
    }
    EXPECT_EQ(steps, 15);
    // One more step with the player still near must not carry the frame past 3. The bounds leave
    // room for rounding, since the frame is a sum of fractions.
    approach_pulse_prop_step(prop, prop);
    EXPECT_GT(Get(prop, Builtin::image_index), 3 - 1e-9) << "the rise stops";
    EXPECT_LT(Get(prop, Builtin::image_index), 3 + 1e-9);
    // 196 - 100 = 96, so this pins the limit as exclusive: at exactly 96 the player no longer
    // counts as near.
    script::set(player, Builtin::x, 196);  // exactly 96 away: back down
    steps = 0;
    while (Get(prop, Builtin::image_index) != 0 && steps < 40) {
        approach_pulse_prop_step(prop, prop);
        ++steps;
    }
    // One step more than the rise is allowed, as rounding can leave a tiny remainder after
    // fifteen.
    EXPECT_LE(steps, 16);
    // The loop above ends early only on an exact 0; a remainder such as 1e-16 would keep it
    // running to the cap.
    EXPECT_EQ(Get(prop, Builtin::image_index), 0) << "the last one sets 0 exactly";
}

}  // namespace glowing_decor_props_test

namespace brushed_and_glowing_props_test {

using namespace props_test;

class BrushedAndGlowingProps : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::static_props_shared_users_registrations(), qwv2::static_props_decor_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// The brush handlers are called directly with the prop as self and the character as other, so no
// collision has to be found by a room step first.
TEST_F(BrushedAndGlowingProps, OnlyAMovingCharacterStirsTheProp)
{
    struct Case {
        const char* name;
        ObjectId who;
        bool player;
        double speed;
        bool stirs;
    };
    const Case cases[] = {
        {"a listed player walking", ObjectId::objPlayerWithUseKey, true, 1.5, true},
        {"a listed player standing", ObjectId::objPlayerWithUseKey, true, 0, false},
        {"another player-parent child walking", ObjectId::objCarryOverIntroPlayer, true, 1.5, false},
        {"an enemy walking", ObjectId::objEnemyParent, false, -2, true},
        {"an enemy standing", ObjectId::objEnemyParent, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* prop = Put(ObjectId::objBrushedProp, 100, 100);
        GMLInstance* who = Put(c.who, 100, 100);
        // The two handlers read different speeds: move_vspeed for a player, the built-in hspeed
        // for an enemy. The enemy's -2 shows that moving left stirs the prop as well.
        if (c.player) {
            script::set(who, VariableId::move_vspeed, c.speed);
            brushed_prop_player_brush(prop, who);
        } else {
            script::set(who, Builtin::hspeed, c.speed);
            brushed_prop_enemy_brush(prop, who);
        }
        EXPECT_EQ(Get(prop, Builtin::image_speed), c.stirs ? 0.35 : 0);
        gml::instance_destroy(prop);
        gml::instance_destroy(who);
    }
}

TEST_F(BrushedAndGlowingProps, AStirredPropSlowsStopsAndWindsBackAboveZero)
{
    GMLInstance* prop = Put(ObjectId::objBrushedProp, 100, 100);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
    // The stirred state is set by hand, with a frame well above the 0.1 at which the winding back
    // ends.
    script::set(prop, Builtin::image_speed, 0.35);
    script::set(prop, Builtin::image_index, 2.05);
    int slowing = 0;
    while (Get(prop, Builtin::image_speed) > 0 && slowing < 40) {
        brushed_prop_settle(prop, prop);
        ++slowing;
    }
    EXPECT_GE(slowing, 15);
    EXPECT_LE(slowing, 17);
    EXPECT_EQ(Get(prop, Builtin::image_index), 2.05) << "no winding while it runs";
    // The winding starts only once the speed is 0. From 2.05 the frame falls by 2.0 in all and
    // rests at 0.05, and the calls left over from the 40 must not move it any further.
    for (int i = 0; i < 40; ++i) brushed_prop_settle(prop, prop);
    EXPECT_NEAR(Get(prop, Builtin::image_index), 0.05, 1e-9) << "the first value not above 0.1, never 0 exactly";
}

TEST_F(BrushedAndGlowingProps, TheGlowAdvancesPerDrawAndLeavesTheBlendNormal)
{
    GMLInstance* prop = Put(ObjectId::objGlowingPropA, 100, 100);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0.5);
    EXPECT_EQ(Get(prop, VariableId::glow_frame), 0);
    // With alpha 0 nothing of the prop shows, yet the five draws must still count, at 0.2 each.
    qwv2::props::set_image_alpha(prop, 0);
    for (int i = 0; i < 5; ++i) glowing_prop_a_draw(prop, prop);
    EXPECT_NEAR(Get(prop, VariableId::glow_frame), 1, 1e-9) << "one overlay frame per five draws, even unseen";
}

}  // namespace brushed_and_glowing_props_test
