// The plain swinging doors 1202, 1203 and 129: pushed by the player and the
// door pusher only, swung through the update phases, held at 135, sent back
// by sight blockers and falling shut near the closed position.
#include <gtest/gtest.h>

#include "tests/Software/Code/world/doors_props_walls/DoorWorld.h"

namespace {

using namespace doors_test;

// Drives the three plain doors by hand and checks the speed, angle and pushed mark that result.
// Touch delivers a single contact and Step advances the world, so push rules are read without any
// damping and motion is read after a known number of steps. Speed's sign is the sense of the
// swing, and pushed tells who moved the door: 1 for the player, 2 for the door pusher. Doors are
// destroyed after each case because a moving door refuses further pushes.
constexpr ObjectId kPlainDoors[] = {ObjectId::objPlainSwingDoorA, ObjectId::objPlainSwingDoorB,
                                    ObjectId::objPlainSwingDoorC};

class PlainSwingDoors : public DoorWorld {};

// 1203 mirrors 1202 on both sides of the hinge: a player at (150, 90) sends 1202 off at -7 and
// 1203 at 7, and one at (90, 95) does the same. Door 129 starts at 8 instead of 7.
TEST_F(PlainSwingDoors, ThePlayersPushTakesEachDoorsSense)
{
    struct Case {
        const char* name;
        ObjectId door;
        double px, py, speed;
    } cases[] = {
        {"1202: east, above the probe point", ObjectId::objPlainSwingDoorA, 150, 90, -7},
        {"1202: east, below", ObjectId::objPlainSwingDoorA, 150, 110, 7},
        {"1202: west and above", ObjectId::objPlainSwingDoorA, 90, 95, -7},
        {"1203: west and above", ObjectId::objPlainSwingDoorB, 90, 95, 7},
        {"1203: west and below", ObjectId::objPlainSwingDoorB, 90, 105, -7},
        {"1203: east, below the probe point", ObjectId::objPlainSwingDoorB, 150, 110, -7},
        {"1203: east, above", ObjectId::objPlainSwingDoorB, 150, 90, 7},
        {"129: south, left of the probe point", ObjectId::objPlainSwingDoorC, 90, 140, 8},
    };
    // Each case needs a door at rest. One left at 7 from the case before is over the 3.5 threshold
    // and would keep its old speed whatever the new position.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* door = Door(c.door);
        GMLInstance* player = Player(c.px, c.py);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), c.speed);
        EXPECT_EQ(Pushed(door), 1);
        gml::instance_destroy(door);
        gml::instance_destroy(player);
    }
}

// The refused touch changes neither speed nor pushed, so the door is still at rest when the pusher
// meets it. The pusher gives both doors -8 from this place, without the mirroring that the
// player's push shows.
TEST_F(PlainSwingDoors, APlayerWithoutControlLeavesDoors1202And1203ButNotTheDoorPusher)
{
    GMLInstance* player = Player(150, 90);
    SetVar(player, VariableId::active, 0);
    for (ObjectId kind : {ObjectId::objPlainSwingDoorA, ObjectId::objPlainSwingDoorB}) {
        SCOPED_TRACE(ToIndex(kind));
        GMLInstance* door = Door(kind);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Pushed(door), 0);
        GMLInstance* pusher = Put(ObjectId::objDoorPusher, 110, 140);
        Touch(door, pusher, ObjectId::objDoorPusher);
        EXPECT_EQ(Speed(door), -8);
        EXPECT_EQ(Pushed(door), 2);
        gml::instance_destroy(door);
        gml::instance_destroy(pusher);
    }
    // The same player at the same place now moves the door, which shows that the refusals above
    // came from active and not from the position.
    SetVar(player, VariableId::active, 1);
    GMLInstance* door = Door(ObjectId::objPlainSwingDoorA);
    Touch(door, player, ObjectId::objPlayerParent);
    EXPECT_EQ(Speed(door), -7);
}

TEST_F(PlainSwingDoors, PushesAreTakenUpTo3Point5)
{
    // The threshold works on magnitude and includes 3.5, so -3.5 is still overridden while 3.75 is
    // kept. At 3.75 the two contacts differ: the player still marks the door with 1, the pusher
    // leaves pushed at 0. A door already moving at 2 takes the push silently.
    struct Case {
        double speed;
        double afterPlayer, pushedPlayer;
        double afterPusher, pushedPusher;
        bool sound;
    } cases[] = {
        {0, -7, 1, -8, 2, true},     {2, -7, 1, -8, 2, false},        {3.5, -7, 1, -8, 2, false},
        {-3.5, -7, 1, -8, 2, false}, {3.75, 3.75, 1, 3.75, 0, false},
    };
    GMLInstance* player = Player(150, 90);
    GMLInstance* pusher = Put(ObjectId::objDoorPusher, 110, 140);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GMLInstance* door = Door(ObjectId::objPlainSwingDoorA);
        Swing(door, c.speed);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), c.afterPlayer);
        EXPECT_EQ(Pushed(door), c.pushedPlayer);
        EXPECT_EQ(Sounded(), c.sound);
        gml::instance_destroy(door);
        // The pusher needs its own door: the player's touch has left the first one at -7, too fast
        // to take a second push.
        door = Door(ObjectId::objPlainSwingDoorA);
        Swing(door, c.speed);
        Touch(door, pusher, ObjectId::objDoorPusher);
        EXPECT_EQ(Speed(door), c.afterPusher);
        EXPECT_EQ(Pushed(door), c.pushedPusher);
        EXPECT_EQ(Sounded(), c.sound);
        gml::instance_destroy(door);
    }
}

TEST_F(PlainSwingDoors, ASwingDampsToRestAndTheStepIgnoresEnemies)
{
    // A step turns the door by its speed and then takes 0.25 off, so a push of 7 lasts 7 / 0.25 =
    // 28 steps and covers 7 + 6.75 + ... + 0.25 = 101.5 degrees, short of the 135 limit. Coming to
    // rest clears pushed on the positive side only; after -7 it stays 1.
    struct Case {
        double push, rest, pushedAtRest;
    } cases[] = {{7, 101.5, 0}, {-7, -101.5, 1}};
    for (ObjectId kind : kPlainDoors) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << ToIndex(kind) << " pushed to " << c.push);
            GMLInstance* door = Door(kind, 300, 240);
            Swing(door, c.push);
            SetVar(door, VariableId::pushed, 1);
            for (int32_t i = 0; i < 28; ++i) Step();
            EXPECT_EQ(Angle(door), c.rest);
            EXPECT_EQ(Speed(door), 0);
            EXPECT_EQ(Pushed(door), c.pushedAtRest);
            gml::instance_destroy(door);
        }
    }
    // An enemy near a resting door must not set it off through the step; neither speed nor pushed
    // may change.
    GMLInstance* door = Door(ObjectId::objPlainSwingDoorA);
    Put(ObjectId::objGangGunStatic, 120, 98);
    Step();
    EXPECT_EQ(Speed(door), 0);
    EXPECT_EQ(Pushed(door), 0);
}

TEST_F(PlainSwingDoors, LimitsBouncesAndClosing)
{
    // Worked through one step: 130 + 7 passes 135, so the angle is held there and 7 comes back as
    // -7, damped to -6.75. The blocker puts the angle back to 0 and returns half the speed, -3.5
    // damped to -3.25. At 7 degrees a closing speed of -3 snaps the door to 0 at rest, while from
    // 9 it just moves on to 6.
    struct Case {
        const char* name;
        double angle, speed;
        bool blocker;
        double angleAfter, speedAfter;
    } cases[] = {
        {"past 135", 130, 7, false, 135, -6.75},
        {"into a sight blocker", 0, 7, true, 0, -3.25},
        {"slow near the closed position", 7, -3, false, 0, 0},
        {"slow, outside the window", 9, -3, false, 6, -2.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* door = Door(ObjectId::objPlainSwingDoorA, 100, 100, c.angle);
        Swing(door, c.speed);
        SetVar(door, VariableId::pushed, 1);
        GMLInstance* blocker = c.blocker ? Put(ObjectId::objSightBlocker, 116, 81) : nullptr;
        Step();
        EXPECT_EQ(Angle(door), c.angleAfter);
        EXPECT_EQ(Speed(door), c.speedAfter);
        // Holds for all four cases, in contrast to a swing that damps out at a positive angle,
        // which clears the mark.
        EXPECT_EQ(Pushed(door), 1) << "falling shut keeps pushed";
        gml::instance_destroy(door);
        // A blocker left standing would also turn back the doors of the later cases.
        if (blocker != nullptr) gml::instance_destroy(blocker);
    }
}

// Solid is tested ahead of everything else a push does: even the pushed mark, which a player
// leaves on a door too fast to take the push, stays 0 here.
TEST_F(PlainSwingDoors, ASolidDoorIgnoresEveryPush)
{
    GMLInstance* player = Player(150, 90);
    GMLInstance* pusher = Put(ObjectId::objDoorPusher, 110, 140);
    for (ObjectId kind : kPlainDoors) {
        SCOPED_TRACE(ToIndex(kind));
        GMLInstance* door = Door(kind);
        script::set(door, Builtin::solid, 1.0);
        Touch(door, player, ObjectId::objPlayerParent);
        Touch(door, pusher, ObjectId::objDoorPusher);
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Pushed(door), 0);
        gml::instance_destroy(door);
    }
}

}  // namespace
