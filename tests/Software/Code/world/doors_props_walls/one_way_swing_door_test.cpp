// The one-way door 1555: gentle pushes of one degree from the player and the
// enemies standing in it, a drift when released, held between 0 and 135.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/Software/Code/world/doors_props_walls/DoorWorld.h"

namespace {

using namespace doors_test;

class OneWaySwingDoor : public DoorWorld {};

// Each step adds the speed to the angle and takes 0.15 off the speed. A push of 1 opens the door
// by 1 + 0.85 + 0.7 + 0.55 + 0.4 + 0.25 + 0.1 = 3.85 in seven steps. A push of -1 is held at 0 in
// the first step and comes back as 0.85, so it ends one degree lower, at 2.85.
TEST_F(OneWaySwingDoor, ASinglePushDriftsTheDoorOpenAndItStops)
{
    struct Case {
        double push, rest;
        int32_t steps;
    } cases[] = {{1, 3.85, 7}, {-1, 2.85, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push);
        GMLInstance* door = Door(ObjectId::objOneWaySwingDoor, 300, 240);
        Swing(door, c.push);
        SetVar(door, VariableId::pushed, 1);
        for (int32_t i = 0; i < c.steps; ++i) Step();
        EXPECT_NEAR(Angle(door), c.rest, 1e-9);
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Pushed(door), 0);
        gml::instance_destroy(door);
    }
}

// The sign follows the player's x alone: 90 pushes with -1 and 110 with 1, at both heights. A lean
// makes no sound.
TEST_F(OneWaySwingDoor, ThePlayerLeansWithAPushOfOne)
{
    struct Case {
        double px, py, speed;
    } cases[] = {{90, 110, -1}, {110, 110, 1}, {90, 90, -1}, {110, 90, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.px << ", " << c.py);
        GMLInstance* door = Door(ObjectId::objOneWaySwingDoor);
        GMLInstance* player = Player(c.px, c.py);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), c.speed);
        EXPECT_EQ(Pushed(door), 1);
        EXPECT_FALSE(Sounded());
        gml::instance_destroy(door);
        gml::instance_destroy(player);
    }
}

// From 130 a speed of 8 would reach 138; the door is held at 135 and the speed turns round after
// losing 0.15, giving -7.85. The lower limit does the same from 3, which would reach -5.
TEST_F(OneWaySwingDoor, TheDoorPusherOpensItHardAndItReboundsAtItsLimits)
{
    GMLInstance* door = Door(ObjectId::objOneWaySwingDoor, 300, 240, 130);
    Swing(door, 8);
    Step();
    EXPECT_EQ(Angle(door), 135);
    EXPECT_NEAR(Speed(door), -7.85, 1e-9);
    script::set(door, Builtin::image_angle, 3.0);
    Swing(door, -8);
    Step();
    EXPECT_EQ(Angle(door), 0);
    EXPECT_NEAR(Speed(door), 7.85, 1e-9);
}

TEST_F(OneWaySwingDoor, EnemiesInTheDoorPushItAndTheCommonKindParentOnlyBumps)
{
    GMLInstance* door = Door(ObjectId::objOneWaySwingDoor);
    GMLInstance* enemy = Put(ObjectId::objGangGunStatic, 101, 85);  // right of the hinge, beside the leaf
    Step();
    // Pushes are marked by who made them: 2 for an enemy, 1 for the player.
    EXPECT_EQ(Pushed(door), 2);
    EXPECT_EQ(Angle(door), 1);
    EXPECT_FALSE(Sounded());
    gml::instance_destroy(enemy);
    gml::instance_destroy(door);

    door = Door(ObjectId::objOneWaySwingDoor);
    enemy = Put(ObjectId::objEnemyCommonKindParent, 101, 85);
    Step();
    EXPECT_EQ(Var(door, VariableId::bumped), 1);
    // The bump keeps the id of what was touched but gives the door no speed.
    EXPECT_EQ(Var(door, VariableId::contact_id), script::get(enemy, Builtin::id));
    EXPECT_EQ(Speed(door), 0);
    EXPECT_EQ(Angle(door), 0);
}

TEST_F(OneWaySwingDoor, ASolidOrFastDoorBumpsAndTakesNoEnemy)
{
    GMLInstance* door = Door(ObjectId::objOneWaySwingDoor);
    script::set(door, Builtin::solid, 1.0);
    Put(ObjectId::objGangGunStatic, 101, 85);
    GMLInstance* player = Player(150, 150);
    Step();
    EXPECT_EQ(Var(door, VariableId::bumped), 1);
    EXPECT_EQ(Pushed(door), 0);
    Touch(door, player, ObjectId::objPlayerParent);
    EXPECT_EQ(Pushed(door), 0) << "a solid door ignores the player";
    // No longer solid, so from here on the speed alone has to turn the enemy away. bumped is
    // cleared to show that the next step sets it anew.
    script::set(door, Builtin::solid, 0.0);
    Swing(door, 5);
    SetVar(door, VariableId::bumped, 0);
    Step();
    EXPECT_EQ(Var(door, VariableId::bumped), 1);
    EXPECT_EQ(Pushed(door), 0);
    Touch(door, player, ObjectId::objPlayerParent);
    EXPECT_EQ(Pushed(door), 1);
    // The player marks the moving door as pushed but does not replace its speed, which is still 5
    // less one step's 0.15.
    EXPECT_NEAR(Speed(door), 4.85, 1e-9);
}

}  // namespace
