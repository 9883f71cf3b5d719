// The idle pose kinds through the real update phases: every kind's
// conversion row by row (what it becomes, what it hands over, what it
// leaves, the lock-on), the sight results that wake each kind (a sight
// blocker, 261 pixels, a room without a player), the first test's step,
// the pausing, toggling and smoking animations, and a kind killed at rest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/Globals.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace idle_pose_test {

using namespace enemies_test;
using qwv2::catalogue::GlobalSlot;

// Marks a table column that a row does not check, which means that -1 itself cannot be an expected
// value there.
constexpr double kAny = -1;
// Written over the lock at the end of the test that locks on a foreign enemy, so the global does
// not keep that enemy's id.
constexpr double kNoLock = -1234;

class IdlePoseKinds : public EnemyWorld {
protected:
    void SetUp() override
    {
        // The base builds its world first; the choice of collision lists is then made on top of it
        // for each test of this fixture.
        EnemyWorld::SetUp();
        worldsupport::use_content_collision_lists();
    }
    // A pose kind at (100, 100) facing 30 with its image turned to 50, its
    // next test in this step.
    GMLInstance* Figure(ObjectId kind)
    {
        GMLInstance* figure = Put(kind, 100, 100);
        // Direction and image angle differ on purpose: in the conversion table a direction of 30
        // was taken from the movement and 50 from the drawn image.
        Set(figure, Builtin::direction, 30);
        Set(figure, Builtin::image_angle, 50);
        // The kinds count on different variables, some on wake_timer and some on sight_timer.
        // Setting both to 0 makes the test due in the next step for either sort.
        Set(figure, VariableId::wake_timer, 0);
        Set(figure, VariableId::sight_timer, 0);
        return figure;
    }
    static double Lock() { return script::global_number(GlobalSlot::lock_target); }
    static void SetLock(double id) { script::set_global(GlobalSlot::lock_target, id); }
    // This looks at the whole room, so a test may have just one figure of a kind standing when it
    // asks.
    static bool Gone(ObjectId kind) { return All(kind).empty(); }
};

constexpr ObjectId kWakeOnBlocker[] = {
    ObjectId::objGangMeleeIdle,        ObjectId::objGangGunIdleCarrier, ObjectId::objGangMeleeIdlePausing,
    ObjectId::objCartelMeleeIdle,      ObjectId::objGangGunIdleSmoker,  ObjectId::objMafiaGunIdle,
    ObjectId::objTrooperGunIdleSmoker, ObjectId::objTrooperGunIdle,
};
// These two need a clear line. A sight blocker in between gives them a result of 2 and leaves them
// in their pose, while the kinds above wake on it.
constexpr ObjectId kClearOnly[] = {ObjectId::objUnlistedGunIdleOverBody, ObjectId::objGuardMeleeIdle};

TEST_F(IdlePoseKinds, EachKindBecomesItsStandardKindWithWhatItHandsOver)
{
    // What stays behind at the figure's place, apart from the enemy itself; each row expects at
    // most one of them.
    enum class Leaves { Nothing, Collectible, Prop, Body };
    struct Case {
        ObjectId kind, becomes;
        double sprite, direction, facing, speed, alert, ammo;
        Leaves leaves;
    } cases[] = {
        {ObjectId::objGangMeleeIdle, ObjectId::objGangMeleeRandom, 205, 30, kAny, kAny, 1, kAny, Leaves::Nothing},
        {ObjectId::objGangGunIdleCarrier, ObjectId::objGangGunRandom, kAny, 30, kAny, kAny, 1, kAny,
         Leaves::Collectible},
        {ObjectId::objGangMeleeIdlePausing, ObjectId::objGangMeleeRandom, 204, 30, kAny, kAny, 1, kAny,
         Leaves::Nothing},
        {ObjectId::objCartelMeleeIdle, ObjectId::objCartelMeleeRandom, 2292, 30, kAny, kAny, 1, kAny, Leaves::Nothing},
        {ObjectId::objGangGunIdleSmoker, ObjectId::objGangGunRandom, kAny, 30, kAny, kAny, 1, kAny, Leaves::Nothing},
        {ObjectId::objMafiaGunIdle, ObjectId::objMafiaGunStatic, 75, 30, 30, 2, 1, 12, Leaves::Nothing},
        {ObjectId::objTrooperGunIdleSmoker, ObjectId::objTrooperGunRandom, 1117, 30, 30, 2, 1, kAny, Leaves::Prop},
        {ObjectId::objTrooperGunIdle, ObjectId::objTrooperGunRandom, 1117, 30, 30, 2, 1, kAny, Leaves::Prop},
        {ObjectId::objUnlistedGunIdleOverBody, ObjectId::objUnlistedGunRandom, kAny, 50, kAny, kAny, kAny, kAny,
         Leaves::Body},
        {ObjectId::objGuardMeleeIdle, ObjectId::objGuardMeleeRandom, 2681, 50, kAny, kAny, kAny, kAny, Leaves::Nothing},
    };
    // The player stands 100 pixels to the right in open floor and stays there for the whole table,
    // so each figure wakes at its first test.
    Put(ObjectId::objPlayerParent, 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        GMLInstance* figure = Figure(c.kind);
        // The lock is put on the figure before it is replaced; otherwise its id would point at an
        // instance that is gone.
        SetLock(Get(figure, Builtin::id));
        Step();
        ASSERT_TRUE(Gone(c.kind)) << "replaced in the step of the test";
        const std::vector<GMLInstance*> made = All(c.becomes);
        // Exactly one enemy must exist, which holds only because the end of each row clears the
        // kind that was made.
        ASSERT_EQ(made.size(), 1u);
        GMLInstance* next = made[0];
        EXPECT_EQ(Lock(), Get(next, Builtin::id)) << "the lock goes to the enemy";
        // The new enemy may already have moved within the step that made it, so its place is
        // checked with some room.
        EXPECT_NEAR(Get(next, Builtin::x), 100, 4.0);
        EXPECT_NEAR(Get(next, Builtin::direction), c.direction, 1e-9);
        if (c.sprite != kAny) {
            EXPECT_EQ(Get(next, Builtin::sprite_index), c.sprite);
        }
        if (c.facing != kAny) {
            EXPECT_EQ(Get(next, VariableId::facing), c.facing);
        }
        if (c.speed != kAny) {
            EXPECT_NEAR(Get(next, Builtin::speed), c.speed, 0.5);
        }
        if (c.alert != kAny) {
            // At least the given state is asked for, since the enemy may have gone further by the
            // end of the same step.
            EXPECT_GE(Get(next, VariableId::alert_state), c.alert);
        }
        if (c.ammo != kAny) {
            EXPECT_EQ(Get(next, VariableId::ammo), c.ammo);
        }
        const std::vector<GMLInstance*> bags = All(ObjectId::objClearRoomCollectible);
        // The counts are checked in each row, so a kind that leaves something it should not fails
        // as well.
        EXPECT_EQ(bags.size(), c.leaves == Leaves::Collectible ? 1u : 0u);
        if (!bags.empty()) {
            // The collectible lies 2 pixels right of and 8 below the figure's point at (100, 100).
            EXPECT_EQ(Get(bags[0], Builtin::x), 102);
            EXPECT_EQ(Get(bags[0], Builtin::y), 108);
        }
        const std::vector<GMLInstance*> props = All(ObjectId::objTumblingProp);
        EXPECT_EQ(props.size(), c.leaves == Leaves::Prop ? 1u : 0u);
        if (!props.empty()) {
            EXPECT_EQ(Get(props[0], Builtin::image_angle), 30);
            // The prop's image keeps the figure's 30 degrees while it flies the opposite way, 30 +
            // 180 = 210.
            EXPECT_NEAR(Get(props[0], Builtin::direction), 210, 1e-9);
            EXPECT_NEAR(Get(props[0], Builtin::speed), 1.8, 1e-9) << "2, less one step of friction 0.2";
        }
        const std::vector<GMLInstance*> bodies = All(ObjectId::objEnemyCorpse);
        EXPECT_EQ(bodies.size(), c.leaves == Leaves::Body ? 1u : 0u);
        if (!bodies.empty()) {
            EXPECT_EQ(Get(bodies[0], Builtin::sprite_index), 3734);
            // The corpse is turned like the figure's image, not like its direction of 30.
            EXPECT_EQ(Get(bodies[0], Builtin::image_angle), 50);
            EXPECT_EQ(Get(bodies[0], VariableId::bleed_delay), 1);
        }
        // The leavings go together with the enemy, because the next row counts all of these kinds
        // from zero.
        for (ObjectId left :
             {c.becomes, ObjectId::objClearRoomCollectible, ObjectId::objTumblingProp, ObjectId::objEnemyCorpse})
            Clear(left);
        Step();
    }
}

TEST_F(IdlePoseKinds, ALockOnAnotherEnemyStaysWhereItIs)
{
    Put(ObjectId::objPlayerParent, 200, 100);
    GMLInstance* other = Put(ObjectId::objGangMeleeRandom, 300, 300);
    // The lock names an enemy that is not being replaced; a conversion that moved the lock without
    // comparing ids would show here.
    SetLock(Get(other, Builtin::id));
    Figure(ObjectId::objGangMeleeIdle);
    Step();
    EXPECT_TRUE(Gone(ObjectId::objGangMeleeIdle));
    EXPECT_EQ(Lock(), Get(other, Builtin::id));
    SetLock(kNoLock);
}

TEST_F(IdlePoseKinds, WhatWakesWhichKind)
{
    struct Case {
        const char* name;
        bool blocker;
        double playerX;  // 0: no player in the room
        // The two groups differ in one row alone: behind the blocker the first group wakes and the
        // second does not.
        bool wakesBlockerKinds, wakesClearOnlyKinds;
    } cases[] = {
        {"clear sight", false, 250, true, true},
        {"behind a sight blocker", true, 250, true, false},
        {"261 pixels away in open floor", false, 361, false, false},
        {"no player in the room", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At x 250 the player is 150 pixels away and in range; at 361 the distance from x 100 is
        // 261 and the sight test finds nothing.
        if (c.playerX > 0) Put(ObjectId::objPlayerParent, c.playerX, 100);
        // The blocker sits at x 180, between the figure at 100 and the player at 250.
        if (c.blocker) Put(ObjectId::objSightBlocker, 180, 100);
        std::vector<std::pair<ObjectId, bool>> figures;
        for (ObjectId kind : kWakeOnBlocker) figures.emplace_back(kind, c.wakesBlockerKinds);
        for (ObjectId kind : kClearOnly) figures.emplace_back(kind, c.wakesClearOnlyKinds);
        for (const auto& [kind, wakes] : figures) {
            SCOPED_TRACE(ToIndex(kind));
            GMLInstance* figure = Figure(kind);
            Step();
            EXPECT_EQ(Gone(kind), wakes);
            // The figure is read and destroyed only when it did not wake; after a conversion the
            // pointer would refer to a replaced instance.
            if (!wakes) {
                // A room without a player gives the same result as one too far away, 1, and the
                // blocker gives 2.
                EXPECT_EQ(Get(figure, VariableId::sight_result), c.playerX > 0 ? (c.blocker ? 2 : 1) : 1);
                gml::instance_destroy(figure);
            }
            Step();
            // What each kind turned into is not of interest here, so everything the kinds can make
            // or leave is cleared in one go.
            for (ObjectId made :
                 {ObjectId::objGangMeleeRandom, ObjectId::objGangGunRandom, ObjectId::objCartelMeleeRandom,
                  ObjectId::objMafiaGunStatic, ObjectId::objTrooperGunRandom, ObjectId::objUnlistedGunRandom,
                  ObjectId::objGuardMeleeRandom, ObjectId::objClearRoomCollectible, ObjectId::objTumblingProp,
                  ObjectId::objEnemyCorpse})
                Clear(made);
            Step();
        }
        // The player has to go as well, or the row without a player would still find the one of
        // the row before.
        Clear(ObjectId::objPlayerParent);
        Clear(ObjectId::objSightBlocker);
        Step();
    }
}

TEST_F(IdlePoseKinds, TheFirstTestComesAfterTheStartingTimerAndThenEvery16Steps)
{
    Put(ObjectId::objPlayerParent, 600, 400);  // far: the tests see nothing
    struct Case {
        ObjectId kind;
        VariableId timer;
        double start;
        // A start of 3.7 is above 0 at 3.7, 2.7, 1.7 and 0.7, so four steps pass and the fifth one
        // tests. A start of 1 reaches exactly 0 and tests on step 2.
        int32_t firstTestStep;
    } cases[] = {
        {ObjectId::objGangMeleeIdle, VariableId::wake_timer, 0, 1},
        {ObjectId::objGangMeleeIdle, VariableId::wake_timer, 0.5, 2},
        {ObjectId::objTrooperGunIdle, VariableId::wake_timer, 3.7, 5},
        {ObjectId::objGuardMeleeIdle, VariableId::sight_timer, 0, 1},
        {ObjectId::objUnlistedGunIdleOverBody, VariableId::sight_timer, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.kind) << " from " << c.start);
        GMLInstance* figure = Put(c.kind, 100, 100);
        Set(figure, c.timer, c.start);
        // 7 is a mark that differs from the results of these tests. When it has been overwritten
        // after a step, the test ran in that step.
        Set(figure, VariableId::sight_result, 7);
        std::vector<int32_t> tests;
        for (int32_t step = 1; step <= 40; ++step) {
            Step();
            if (Get(figure, VariableId::sight_result) != 7) {
                tests.push_back(step);
                Set(figure, VariableId::sight_result, 7);
            }
        }
        // The latest first test is on step 5, so its third falls on 37 and still fits into 40
        // steps, while a fourth would need first + 48. Comparing whole lists also rules out extra
        // tests.
        EXPECT_EQ(tests, (std::vector<int32_t>{c.firstTestStep, c.firstTestStep + 16, c.firstTestStep + 32}));
        gml::instance_destroy(figure);
        Step();
    }
}

TEST_F(IdlePoseKinds, PosesPauseToggleAndSmokeAtTheirAnimationEnd)
{
    struct Case {
        ObjectId kind;
        // The pausing kind is the one that comes back at another speed, 0.15 at creation and 0.3
        // after its pause; the others return to the speed they had.
        double createSpeed, restartSpeed;
        double lowestPause, highestPause;
        double puffReach;  // 0: no puff
    } cases[] = {
        {ObjectId::objGangMeleeIdlePausing, 0.15, 0.3, 0, 240, 0},
        {ObjectId::objTrooperGunIdle, 0.15, 0.15, 0, 240, 0},
        {ObjectId::objMafiaGunIdle, 0.15, 0.15, 0, 240, 0},
        {ObjectId::objGangGunIdleSmoker, 0.1, 0.1, 120, 220, 4},
        {ObjectId::objIdleSmokerProp, 0.1, 0.1, 120, 220, 4},
        {ObjectId::objTrooperGunIdleSmoker, 0.15, 0.15, 0, 240, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        GMLInstance* figure = Put(c.kind, 100, 100);
        EXPECT_EQ(Get(figure, Builtin::image_speed), c.createSpeed);
        // Facing up makes the puff's distance show in y alone.
        Set(figure, Builtin::direction, 90);
        Set(figure, VariableId::wake_timer, 1000);
        // A pose of six frames near its end.
        Set(figure, Builtin::sprite_index, 3288);
        // Index 5 is the last of six frames: at 0.15 a step the end is reached in 7 steps, at 0.1
        // in about 10. The limit of 100 only keeps a pose that does not stop from looping forever.
        Set(figure, Builtin::image_index, 5);
        int32_t steps = 0;
        while (Get(figure, Builtin::image_speed) != 0 && steps < 100) {
            Step();
            ++steps;
        }
        ASSERT_LT(steps, 100) << "the pose animation ends";
        // Alarm 0 now holds the length of the pause, drawn at random, so a range with its upper
        // end excluded is checked.
        const int32_t pause = Alarm(figure, 0);
        EXPECT_GE(pause, c.lowestPause);
        EXPECT_LT(pause, c.highestPause);
        const std::vector<GMLInstance*> puffs = All(ObjectId::objDriftingPuff);
        ASSERT_EQ(puffs.size(), c.puffReach > 0 ? 1u : 0u);
        if (!puffs.empty()) {
            EXPECT_NEAR(Get(puffs[0], Builtin::direction), 90, 1e-9);
            EXPECT_NEAR(Get(puffs[0], Builtin::image_angle), 90, 1e-9);
            // Made at the figure's point plus the reach up the screen, then
            // one step at 0.25.
            EXPECT_NEAR(Get(puffs[0], Builtin::y), 100 - c.puffReach, 0.26);
        }
        // The alarm restarts the animation (the mafia figure toggles it on).
        gml::instance_alarm_set_steps(figure->alarms, 0, 1);
        Step();
        EXPECT_EQ(Get(figure, Builtin::image_speed), c.restartSpeed);
        Clear(ObjectId::objDriftingPuff);
        gml::instance_destroy(figure);
        Step();
    }
}

TEST_F(IdlePoseKinds, TheMafiaFigureStopsARunningAnimationAtItsCreationAlarm)
{
    GMLInstance* figure = Put(ObjectId::objMafiaGunIdle, 100, 100);
    // The alarm is already set at creation, between 100 and 200 steps, while the animation is
    // running.
    const int32_t alarm = Alarm(figure, 0);
    EXPECT_GE(alarm, 100);
    EXPECT_LT(alarm, 200);
    EXPECT_EQ(Get(figure, VariableId::ammo), 12);
    Set(figure, VariableId::wake_timer, 1000);
    // From frame 0 one step cannot reach the end of the animation, so a stop in that step must
    // come from the alarm.
    Set(figure, Builtin::image_index, 0);
    gml::instance_alarm_set_steps(figure->alarms, 0, 1);
    Step();
    EXPECT_EQ(Get(figure, Builtin::image_speed), 0) << "toggled off";
}

TEST_F(IdlePoseKinds, AFigureKilledAtRestIsNotReplaced)
{
    Put(ObjectId::objPlayerParent, 600, 400);
    GMLInstance* figure = Put(ObjectId::objGangGunIdleSmoker, 100, 100);
    // With the wake timer at 1000 and the player far off, the figure cannot convert in this step,
    // so its vanishing is the bullet's doing.
    Set(figure, VariableId::wake_timer, 1000);
    // The bullet is put on the figure's own point, so they overlap in the very first step.
    Put(ObjectId::objPlayerBullet, 100, 100);
    Step();
    EXPECT_TRUE(Gone(ObjectId::objGangGunIdleSmoker));
    // No standard enemy may appear: being destroyed by a bullet must not run the replacement that
    // waking does.
    EXPECT_TRUE(All(ObjectId::objGangGunRandom).empty());
    EXPECT_EQ(All(ObjectId::objEnemyCorpse).size(), 1u) << "the family's bullet kill";
}

}  // namespace idle_pose_test
