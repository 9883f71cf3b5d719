// The swinging doors' step through the update phases and the collision pass:
// the damped swing, enemies and hostile characters pushing a slow door,
// bounces off sight blockers and the blockers doors pass, the limits and the
// door falling shut.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/Software/Code/world/doors_props_walls/DoorWorld.h"

namespace {

using namespace doors_test;

// Places a door with enemies, a player or blockers around it, runs whole steps and compares the
// door's angle, speed and pushed flag with exact numbers. Within a step an enemy's push comes
// first, then the angle moves by the speed, then the speed loses 0.25 toward zero; a player's
// touch takes effect after that turn. The expected pairs follow from this order: angle -7 with
// speed -6.75 is a push that has already turned the door, angle 0 with speed -7 one that has not.
// The pushed flag reads 1 after a player, 2 after an enemy and -1 on a slow door that nobody
// pushed.
constexpr ObjectId kSwingKinds[] = {ObjectId::objSwingDoorA, ObjectId::objSwingDoorAMirrored, ObjectId::objSwingDoorB,
                                    ObjectId::objSwingDoorBMirrored};

class SwingDoorStep : public DoorWorld {
protected:
    // An enemy of a kind that pushes doors, at (x, y), at the given scale.
    static GMLInstance* Enemy(double x, double y, ObjectId kind = ObjectId::objGangGunStatic, double scale = 1.0)
    {
        GMLInstance* enemy = Put(kind, x, y);
        script::set(enemy, Builtin::image_xscale, scale);
        script::set(enemy, Builtin::image_yscale, scale);
        return enemy;
    }
    // A sight blocker (or another object) filling the cell from (x, y).
    static GMLInstance* Blocker(double x, double y, ObjectId kind = ObjectId::objSightBlocker)
    {
        return Put(kind, x, y);
    }
};

// The speed is added to the angle before it is damped, so a push of 7 turns the door 7 + 6.75 +
// ... + 0.25 = 101.5 degrees in 28 steps, and a push of 8 turns it 132 degrees in 32.
TEST_F(SwingDoorStep, AFreeSwingDampsAQuarterDegreeAStepAndRests)
{
    struct Case {
        double push;
        double rest;
        double pushedAtRest;
    } cases[] = {{7, 101.5, 0}, {-7, -101.5, -1}, {8, 132, 0}, {-8, -132, -1}};
    for (ObjectId kind : kSwingKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << ToIndex(kind) << " pushed to " << c.push);
            GMLInstance* door = Door(kind, 300, 240);
            Swing(door, c.push);
            // Starts the flag at 1 so that the loop can tell a fast door, which keeps it, from a
            // slow one, which loses it.
            SetVar(door, VariableId::pushed, 1);
            const int32_t steps = static_cast<int32_t>(std::fabs(c.push) / 0.25);
            // Quarters add up without rounding in a double, so the angle can be compared for exact
            // equality at each step.
            double expected = 0;
            for (int32_t i = 0; i < steps; ++i) {
                expected += c.push - std::copysign(0.25 * i, c.push);
                Step();
                ASSERT_EQ(Angle(door), expected) << "step " << i + 1;
                // The speed at the start of step i is the push less 0.25 * i. The flag is checked
                // only while that is above 3.5: for a push of 7, up to i = 13, where the speed is
                // 3.75.
                if (i < steps - 1 && std::fabs(c.push) - 0.25 * i > 3.5) {
                    EXPECT_EQ(Pushed(door), 1);
                }
            }
            EXPECT_EQ(Angle(door), c.rest);
            EXPECT_EQ(Speed(door), 0);
            // The last moving step leaves 0 after a positive push and -1 after a negative one; the
            // extra step below brings both to -1.
            EXPECT_EQ(Pushed(door), c.pushedAtRest);
            Step();
            EXPECT_EQ(Angle(door), c.rest);
            EXPECT_EQ(Pushed(door), -1) << "a door at rest is slow";
            gml::instance_destroy(door);
        }
    }
}

TEST_F(SwingDoorStep, AnEnemyInASlowDoorPushesIt)
{
    // Hinge at (100, 100), leaf east, closed: y 98 to 101.
    GMLInstance* door = Door(ObjectId::objSwingDoorA);
    // Stands in the closed leaf, 20 pixels from the hinge. The push sets -7, the same step turns
    // the door by it, and damping leaves -6.75.
    GMLInstance* enemy = Enemy(120, 98);
    Step();
    EXPECT_EQ(Pushed(door), 2);
    EXPECT_TRUE(Sounded());
    EXPECT_EQ(Angle(door), -7) << "a push by the probe test turns the door in the same step";
    EXPECT_EQ(Speed(door), -6.75);
    EXPECT_EQ(Var(door, VariableId::contact_id), script::get(enemy, Builtin::id));
    gml::instance_destroy(enemy);

    // West of the hinge and above it: line 1 ends the step.
    GMLInstance* closed = Door(ObjectId::objSwingDoorA, 300, 100);
    gml::instance_destroy(door);
    // At double scale the enemy reaches the door from beyond the hinge. The push is stored but the
    // step ends there, so the speed is still an undamped -7 and the angle 0.
    Enemy(298, 97, ObjectId::objGangGunStatic, 2.0);
    Step();
    EXPECT_EQ(Speed(closed), -7);
    EXPECT_EQ(Angle(closed), 0);
    Step();
    EXPECT_EQ(Angle(closed), -7) << "it turns from the next step on";
}

// Kind A gives up its step at the second enemy, which leaves -7 neither turned nor damped. Kind B
// lets each enemy overwrite the speed, 8 and then -8, and then goes on to turn by -8 and damp to
// -7.75.
TEST_F(SwingDoorStep, TwoEnemiesInOneDoorStopKindAAndTakeTurnsOnKindB)
{
    GMLInstance* a = Door(ObjectId::objSwingDoorA);
    Enemy(115, 98);
    Enemy(125, 98);
    GMLInstance* b = Door(ObjectId::objSwingDoorB, 300, 100);
    Enemy(299, 110);  // left of the probe point: 8
    Enemy(301, 120);  // right of it: -8, the last word
    Step();
    EXPECT_EQ(Speed(a), -7) << "the second enemy ends kind A's step";
    EXPECT_EQ(Angle(a), 0);
    EXPECT_EQ(Speed(b), -7.75);
    EXPECT_EQ(Angle(b), -8);
}

// These two kinds set bumped and are recorded in contact_id, but they leave speed, angle and sound
// alone.
TEST_F(SwingDoorStep, EnemiesOfTheCommonKindParentAndTheWeaponCollectorOnlyBump)
{
    for (ObjectId kind : {ObjectId::objEnemyCommonKindParent, ObjectId::objWeaponCollectingEnemy}) {
        SCOPED_TRACE(ToIndex(kind));
        GMLInstance* door = Door(ObjectId::objSwingDoorB);
        GMLInstance* enemy = Enemy(101, 115, kind);
        for (int32_t i = 0; i < 3; ++i) {
            // Cleared before each step, so that a 1 afterwards proves this step set it and is not
            // left over from the one before.
            SetVar(door, VariableId::bumped, 0);
            Step();
            EXPECT_EQ(Var(door, VariableId::bumped), 1);
        }
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Angle(door), 0);
        EXPECT_EQ(Pushed(door), -1);
        EXPECT_EQ(Var(door, VariableId::contact_id), script::get(enemy, Builtin::id));
        EXPECT_FALSE(Sounded());
        gml::instance_destroy(door);
        gml::instance_destroy(enemy);
    }
    // A kind below the common kind parent pushes.
    GMLInstance* door = Door(ObjectId::objSwingDoorB);
    Enemy(101, 115, ObjectId::objEnemyCommonKind);
    Step();
    EXPECT_EQ(Pushed(door), 2);
}

TEST_F(SwingDoorStep, AHostileCharacterPushesLikeAnEnemy)
{
    GMLInstance* door = Door(ObjectId::objSwingDoorBMirrored);
    Put(ObjectId::objHostileParent, 99, 90);  // below the hinge's north leaf? above: line 1
    Step();
    EXPECT_EQ(Pushed(door), 2);
    EXPECT_EQ(Speed(door), -8) << "line 1 ends the step before the turn";
    EXPECT_EQ(Angle(door), 0);
}

// Being solid blocks new pushes, not motion: the enemy in the leaf gives no speed, yet a swing of
// 5 set from outside still turns the door 5 degrees and damps to 4.75.
TEST_F(SwingDoorStep, ASolidOrFastDoorOnlyBumps)
{
    GMLInstance* solid = Door(ObjectId::objSwingDoorA);
    script::set(solid, Builtin::solid, 1.0);
    Enemy(120, 98);
    Step();
    EXPECT_EQ(Var(solid, VariableId::bumped), 1);
    EXPECT_EQ(Speed(solid), 0);
    EXPECT_EQ(Angle(solid), 0);
    // Made solid while swinging, it keeps turning and slowing.
    Swing(solid, 5);
    Step();
    EXPECT_EQ(Angle(solid), 5);
    EXPECT_EQ(Speed(solid), 4.75);
}

// The enemy's push runs first and leaves -6.75. The player's touch then finds the door faster than
// 3.5, so it changes the flag from 2 to 1 and keeps the speed.
TEST_F(SwingDoorStep, APlayersTouchMakesAnEnemysPushThePlayers)
{
    GMLInstance* door = Door(ObjectId::objSwingDoorA);
    Enemy(120, 98);
    Player(124, 100);
    Step();
    EXPECT_EQ(Speed(door), -6.75) << "the player's push is refused above 3.5";
    EXPECT_EQ(Pushed(door), 1);
}

// The slow test is strict. A step that begins at 3.5 keeps the flag at 1 and damps to 3.25; the
// next begins below the limit, and with nobody in the door the flag drops to -1.
TEST_F(SwingDoorStep, AtExactly3Point5TheDoorKeepsItsPushedAndIsScanned)
{
    GMLInstance* door = Door(ObjectId::objSwingDoorA, 300, 240, 40);
    Swing(door, 3.5);
    SetVar(door, VariableId::pushed, 1);
    Step();
    EXPECT_EQ(Pushed(door), 1);
    EXPECT_EQ(Angle(door), 43.5);
    EXPECT_EQ(Speed(door), 3.25);
    Step();
    EXPECT_EQ(Pushed(door), -1);
}

// On a bounce the angle returns to where the step began and the speed becomes -3.25, which is 7
// reversed, halved and damped by 0.25. objSolidObstacle bounces the door but its child
// objPaneVertical does not, so descent from it is not enough.
TEST_F(SwingDoorStep, ASightBlockerSendsTheDoorBackAndPassableBlockersLetItThrough)
{
    struct Case {
        const char* name;
        ObjectId blocker;
        bool withPlainBlocker;
        bool bounces;
    } cases[] = {
        {"a sight blocker", ObjectId::objSightBlocker, false, true},
        {"objSolidObstacle itself", ObjectId::objSolidObstacle, false, true},
        {"passable blocker 1345", ObjectId::objDoorPassableBlockerA, false, false},
        {"passable blocker 2103", ObjectId::objDoorPassableBlockerB, false, false},
        {"passable blocker 2139", ObjectId::objDoorPassableBlockerC, false, false},
        {"passable blocker 2140", ObjectId::objDoorPassableBlockerD, false, false},
        {"a child of objSolidObstacle", ObjectId::objPaneVertical, false, false},
        {"1345 with a sight blocker", ObjectId::objDoorPassableBlockerA, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The closed leaf runs y 98 to 101; the blocker's cell ends at y 96,
        // where the leaf's tip is at 7 degrees.
        GMLInstance* door = Door(ObjectId::objSwingDoorA);
        Swing(door, 7);
        GMLInstance* blocker = Blocker(116, 81, c.blocker);
        // Overlaps the passable blocker, so the leaf meets both at once; the passable one wins and
        // the door swings on.
        GMLInstance* plain = c.withPlainBlocker ? Blocker(118, 81) : nullptr;
        Step();
        EXPECT_EQ(Angle(door), c.bounces ? 0 : 7);
        EXPECT_EQ(Speed(door), c.bounces ? -3.25 : 6.75);
        gml::instance_destroy(door);
        gml::instance_destroy(blocker);
        if (plain != nullptr) gml::instance_destroy(plain);
    }
}

// At the limit the angle is clamped and the speed reversed: 130 + 7 = 137 becomes 135, and 7
// becomes -7, then -6.75. The third and fourth rows follow one swing over two steps: 9 goes to 6
// at -2.75, and from there the door snaps to 0 and rests instead of reaching 3.25. The last row
// gets as near to zero, at 3, but is too fast to be caught.
TEST_F(SwingDoorStep, TheDoorStopsAt135AndFallsShutWhenSlowNearZero)
{
    struct Case {
        const char* name;
        double angle, speed;
        double angleAfter, speedAfter;
    } cases[] = {
        {"past 135", 130, 7, 135, -6.75},
        {"past -135", -130, -7, -135, 6.75},
        {"slow, outside the window", 9, -3, 6, -2.75},
        {"slow, inside it", 6, -2.75, 0, 0},
        {"fast inside the window", 7, -4, 3, -3.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* door = Door(ObjectId::objSwingDoorB, 300, 240, c.angle);
        Swing(door, c.speed);
        Step();
        EXPECT_EQ(Angle(door), c.angleAfter);
        EXPECT_EQ(Speed(door), c.speedAfter);
        gml::instance_destroy(door);
    }
}

// The touch is handled after the door's own turn, so the first step only stores -7 and the second
// one turns the leaf.
TEST_F(SwingDoorStep, APlayerWalkingIntoADoorSwingsItAwayThroughTheCollisionPass)
{
    GMLInstance* door = Door(ObjectId::objSwingDoorA);
    Player(120, 92);  // above the leaf, touching it
    Step();
    EXPECT_EQ(Speed(door), -7);
    EXPECT_EQ(Pushed(door), 1);
    Step();
    EXPECT_EQ(Angle(door), -7);
}

}  // namespace
