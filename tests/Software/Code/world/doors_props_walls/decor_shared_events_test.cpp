// The decor's events that other subsystems hold: the slow pausing prop's
// play after its pause, the staged thrower's throw, the spark burst prop's
// bursts and the enemy alert trigger's contact.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/world/animated_props/RandomStartIdlers.h"
#include "Software/Code/world/animated_props/StagedThrower.h"
#include "Software/Code/world/doors_props_walls/EnemyAlertTrigger.h"
#include "Software/Code/world/emitters/SparkBurstProp.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Declared by hand here; SetUp passes the tables from all four to with_doors_props_walls.
SubsystemTables animated_props_registrations();
SubsystemTables animated_props_shared_users_registrations();
SubsystemTables emitters_shared_users_registrations();
SubsystemTables executions_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class DecorSharedEvents : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(Start(with_doors_props_walls(
            {qwv2::animated_props_shared_users_registrations(), qwv2::emitters_shared_users_registrations(),
             qwv2::executions_shared_users_registrations(), qwv2::animated_props_registrations()})));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
    // Reads alarm 0, the slot that holds both the pausing prop's wait and the spark prop's idle
    // time.
    static int32_t Alarm(GMLInstance* self) { return gml::instance_alarm_steps(self->alarms, 0); }
};

// Placed, the slow pausing prop waits 1 to 300 steps, then plays at 0.1.
TEST_F(DecorSharedEvents, TheSlowPausingPropPlaysAfterItsPause)
{
    // The wait differs from prop to prop, so twenty fresh ones are checked against the same
    // bounds.
    for (int32_t n = 0; n < 20; ++n) {
        GMLInstance* prop = Put(ObjectId::object_1650, 100, 100);
        ASSERT_NE(prop, nullptr);
        const int32_t wait = Alarm(prop);
        ASSERT_GE(wait, 1);
        ASSERT_LE(wait, 300);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
        // Stops one step short of the alarm. With a wait of 120, the prop is still paused after
        // 119 steps and plays after the 120th; with a wait of 1, this runs no steps at all.
        Step(wait - 1);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0) << "still pausing";
        Step();
        EXPECT_DOUBLE_EQ(Get(prop, Builtin::image_speed), 0.1);
        gml::instance_destroy(prop);
        Step();
    }
}

// The thrower idles until the pursuer's scene state reaches 2, then plays
// its throw once and tosses one weapon, in the step that reaches frame 5.
TEST_F(DecorSharedEvents, TheStagedThrowerTossesOnceAtTheSecondStage)
{
    GMLInstance* thrower = Put(ObjectId::objStagedThrower, 200, 150);
    ASSERT_NE(thrower, nullptr);
    // The throw replaces this sprite, so it is kept to put the thrower back to idle before each
    // case.
    const double idle = Get(thrower, Builtin::sprite_index);
    // The angle sets where the toss goes. At 90 the weapon must leave upwards, and since y grows
    // downwards it appears at 150 - 16 = 134.
    script::set(thrower, Builtin::image_angle, 90);

    struct Case {
        const char* name;
        bool pursuer;
        double stage;
        bool throws;
    };
    // The order matters: one thrower serves all the cases, and the checks after the loop carry on
    // from the throw that the last case starts.
    const Case cases[] = {
        {"no pursuer", false, 0, false},
        {"first stage", true, 1, false},
        {"second stage", true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pursuer = c.pursuer ? Put(ObjectId::objPursuer, 10, 10) : nullptr;
        if (pursuer) script::set(pursuer, VariableId::scene_state, c.stage);
        script::set(thrower, Builtin::sprite_index, idle);
        script::set(thrower, Builtin::image_speed, 0.15);
        // The handlers are called directly, so no animation has to run to its end first.
        staged_thrower_animation_end(thrower, thrower);
        // Comparing with the flag also checks that the thrower keeps its idle sprite in the first
        // two cases.
        EXPECT_EQ(Get(thrower, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3636), c.throws);
        // A single step must not toss yet, even in the case that has just begun the throw.
        staged_thrower_step(thrower, thrower);
        EXPECT_EQ(Count(ObjectId::objSpinningDroppedWeapon), 0u);
        if (pursuer) gml::instance_destroy(pursuer);
    }
    // The throw runs with image_speed at 0, so the step handler itself must advance image_index
    // for the frame to reach 7 below.
    EXPECT_EQ(Get(thrower, Builtin::image_speed), 0);

    script::set(thrower, Builtin::image_index, 0);
    // Sixty steps go well past the end of the throw, so a second toss or a frame beyond 7 would
    // show.
    for (int32_t i = 0; i < 60; ++i) staged_thrower_step(thrower, thrower);
    EXPECT_DOUBLE_EQ(Get(thrower, Builtin::image_index), 7) << "the throw stops on its last frame";
    ASSERT_EQ(Count(ObjectId::objSpinningDroppedWeapon), 1u) << "one toss";
    GMLInstance* weapon = All(ObjectId::objSpinningDroppedWeapon)[0];
    EXPECT_NEAR(Get(weapon, Builtin::x), 200, 1e-6);
    EXPECT_NEAR(Get(weapon, Builtin::y), 150 - 16, 1e-6);
    EXPECT_EQ(Get(weapon, Builtin::direction), 90);
    EXPECT_EQ(Get(weapon, Builtin::speed), 6);
    EXPECT_EQ(Get(thrower, VariableId::last_thrown), Get(weapon, Builtin::id));
}

// The spark burst prop: idle until its alarm, then a burst of 30 to 89
// steps; sparks along x at 0 and 180, along y at 90 and 270, none at other
// angles; streaks fly away from its origin.
TEST_F(DecorSharedEvents, TheSparkBurstPropSparksAlongItsLength)
{
    struct Case {
        const char* name;
        double angle;
        // The axis the sparks spread along; both are false when the angle must give none.
        bool alongX, alongY;
    };
    const Case cases[] = {
        {"0", 0, true, false},     {"180", 180, true, false}, {"90", 90, false, true},
        {"270", 270, false, true}, {"45", 45, false, false},
    };
    constexpr double kX = 300, kY = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* prop = Put(ObjectId::objSparkBurstProp, kX, kY);
        script::set(prop, Builtin::image_angle, c.angle);
        spark_burst_create(prop, prop);
        EXPECT_EQ(Get(prop, VariableId::control_enabled), 0);
        EXPECT_GE(Alarm(prop), 100);
        EXPECT_LT(Alarm(prop), 300);
        // Only the step handler runs here, so the burst cannot start until spark_burst_alarm is
        // called below.
        for (int32_t i = 0; i < 50; ++i) spark_burst_step(prop, prop);
        EXPECT_EQ(Count(ObjectId::objSparkFlash) + Count(ObjectId::objBlueSparkStreak), 0u) << "idle";

        spark_burst_alarm(prop, prop);
        EXPECT_EQ(Get(prop, VariableId::control_enabled), 1);
        // The alarm is set again as the burst starts. Its minimum of 200 outlasts the longest
        // burst, 91 calls, so one burst ends before the next begins.
        EXPECT_GE(Alarm(prop), 200);
        EXPECT_LT(Alarm(prop), 400);
        const double steps = Get(prop, VariableId::spark_timer);
        ASSERT_GE(steps, 30);
        ASSERT_LT(steps, 90);
        int32_t bursting = 0;
        // The cap of 200 keeps a burst that never ends from hanging the test.
        while (Get(prop, VariableId::control_enabled) == 1 && bursting < 200) {
            spark_burst_step(prop, prop);
            ++bursting;
        }
        // One call more than the rounded-up timer is needed before control_enabled drops: a timer
        // of 30 takes 31 calls, and 30.5 takes 32.
        EXPECT_EQ(bursting, static_cast<int32_t>(std::ceil(steps)) + 1);

        // No Step has run since the burst began, so sparks and streaks are read before the engine
        // moves them.
        const std::vector<GMLInstance*> sparks = All(ObjectId::objSparkFlash);
        const std::vector<GMLInstance*> streaks = All(ObjectId::objBlueSparkStreak);
        if (!c.alongX && !c.alongY) {
            EXPECT_TRUE(sparks.empty());
            EXPECT_TRUE(streaks.empty());
        } else {
            EXPECT_FALSE(sparks.empty());
            EXPECT_FALSE(streaks.empty());
        }
        for (GMLInstance* spark : sparks) {
            const double dx = Get(spark, Builtin::x) - kX, dy = Get(spark, Builtin::y) - kY;
            // The offset across the prop must be exactly 0, while the one along it lies from -16
            // up to but not including 16. At 90, dx is 0 and dy spreads.
            EXPECT_EQ(c.alongX ? dy : dx, 0);
            EXPECT_GE(c.alongX ? dx : dy, -16);
            EXPECT_LT(c.alongX ? dx : dy, 16);
            EXPECT_LT(Get(spark, Builtin::speed), 1);
            EXPECT_EQ(Slot(spark, gml::kVarDepth), -3);
        }
        for (GMLInstance* streak : streaks) {
            // The angle from the prop's origin to the streak: one at (300, 190) gives 90, straight
            // up.
            const double away = gml::point_direction(kX, kY, Get(streak, Builtin::x), Get(streak, Builtin::y));
            EXPECT_EQ(Get(streak, Builtin::direction), away);
            EXPECT_EQ(Get(streak, Builtin::image_angle), away);
            EXPECT_GE(Get(streak, Builtin::speed), 3);
            EXPECT_LT(Get(streak, Builtin::speed), 5);
            EXPECT_EQ(Slot(streak, gml::kVarDepth), -3);
        }
        // Count and All look at every instance of an object, so leftovers would fail the next
        // case's idle check.
        for (GMLInstance* made : sparks) gml::instance_destroy(made);
        for (GMLInstance* made : streaks) gml::instance_destroy(made);
        gml::instance_destroy(prop);
        Step();
    }
}

// The alert trigger shows sprite 3656 once a player character touches it,
// and does nothing once a dead body lies in the room.
TEST_F(DecorSharedEvents, TheAlertTriggerGivesThePlayerAwayWhileNoBodyLies)
{
    GMLInstance* trigger = Put(ObjectId::objEnemyAlertTrigger, 100, 100);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    const double placed = Get(trigger, Builtin::sprite_index);
    // The body lies far from the trigger, so its presence in the room is what counts, not contact.
    GMLInstance* body = Put(ObjectId::objDeadBody, 300, 300);
    prop_player_contact(trigger, player);
    prop_player_contact(trigger, body);
    EXPECT_EQ(Get(trigger, Builtin::sprite_index), placed) << "a dead body lies: nothing";
    gml::instance_destroy(body);
    Step();
    // Repeated contact must leave the alert sprite in place.
    for (int32_t i = 0; i < 3; ++i) {
        prop_player_contact(trigger, player);
        EXPECT_EQ(Get(trigger, Builtin::sprite_index), ToIndex(SpriteId::sprite_3656));
    }
}

}  // namespace
