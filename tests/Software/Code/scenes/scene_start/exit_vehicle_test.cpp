// The level exit vehicle, run through the event tables: its body frame by
// room; while enemies remain the door follows the player; the latch set
// while the exit could not fire holds until the player steps off; a clear
// room's vehicle closes its door and pulls the player 2 pixels a step to
// the door point, then writes the exit request and hands the player its
// arrival every step; the room start, alarm 0 and room end latches; the
// room gates of rooms 180, 350, 198 and 197; and the pointer arrow. (The
// request carried out by the level controller's end step is a case of the
// game root's tests, scene_start_exits_test.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/worlds/CarWorld.h"

namespace cartest {
namespace {

using ExitVehicle = ExitVehicleRoom;

// The frame is read straight after Put with no step fired, so it has to be set while the instance
// is created. Fresh therefore comes first: the room must already be the current one by then.
TEST_F(ExitVehicle, TheBodyFrameByRoom)
{
    struct Case {
        RoomId room;
        double frame;
    } cases[] = {{RoomId::room_65, 2}, {RoomId::room_68, 2},  {RoomId::room_69, 6}, {RoomId::room_70, 6},
                 {RoomId::room_71, 6}, {RoomId::room_173, 4}, {RoomId::room_58, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.room));
        Fresh(c.room);
        gml::GMLInstance* vehicle = Put(ObjectId::objExitVehicle, kVehicleX, kVehicleY);
        EXPECT_EQ(Var(vehicle, VariableId::body_frame), c.frame);
        EXPECT_EQ(Var(vehicle, VariableId::portrait), ToIndex(SpriteId::sprInteractPreviewMarker));
        EXPECT_EQ(B(vehicle, Builtin::image_speed), 0);
        EXPECT_EQ(B(vehicle, Builtin::mask_index), B(vehicle, Builtin::sprite_index));
    }
}

TEST_F(ExitVehicle, WhileEnemiesRemainTheDoorFollowsThePlayer)
{
    // Both object types have to count as remaining enemies, so the whole sequence is repeated with
    // each of them alone in the room.
    for (ObjectId enemy : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned}) {
        SCOPED_TRACE(ToIndex(enemy));
        Fresh(RoomId::room_58);
        Put(enemy, 600, 300);
        gml::GMLInstance* vehicle = VehicleWithPlayer(8, 0);
        // The door's full travel of 14 at 0.25 a step takes 56 steps; running 100 also shows that
        // it stops at 14.
        for (int i = 0; i < 100; ++i) StepOf(vehicle);
        EXPECT_EQ(Door(vehicle), 14) << "open while the player is at it, 0.25 a step";
        EXPECT_EQ(Var(vehicle, VariableId::delay), 1);
        EXPECT_FALSE(Taking(player_));
        // StepOff already includes one vehicle step: the door reads 13.75, one quarter below 14,
        // without another StepOf here.
        StepOff(vehicle);
        EXPECT_EQ(Door(vehicle), 13.75);
        EXPECT_EQ(Var(vehicle, VariableId::delay), 0);
        for (int i = 0; i < 100; ++i) StepOf(vehicle);
        EXPECT_EQ(Door(vehicle), 0);
    }
}

TEST_F(ExitVehicle, ClearingTheRoomAtTheVehicleDoesNotTakeThePlayerUntilTheyStepOffAndBack)
{
    Fresh(RoomId::room_58);
    Put(ObjectId::objEnemyParent, 600, 300);
    gml::GMLInstance* vehicle = VehicleWithPlayer(8, 0);
    // This one step has to run while the enemy still exists. It sets the latch that the rest of
    // the test depends on; in a room already clear the player would be taken instead.
    StepOf(vehicle);
    EXPECT_EQ(Var(vehicle, VariableId::delay), 1);
    DestroyAll(ObjectId::objEnemyParent);
    for (int i = 0; i < 60; ++i) StepOf(vehicle);
    EXPECT_FALSE(Taking(player_)) << "latched";
    EXPECT_EQ(Door(vehicle), 14) << "the door still opens";
    StepOff(vehicle);
    EXPECT_EQ(Var(vehicle, VariableId::delay), 0);
    EXPECT_FALSE(Taking(player_));
    // The latch was cleared by stepping off, so the same position that was refused for 60 steps
    // now takes the player.
    StepOn(vehicle);
    EXPECT_TRUE(Taking(player_)) << "came back: taken";
}

TEST_F(ExitVehicle, TheVehicleClosesItsDoorAndPullsThePlayerToTheDoorPointThenRequestsTheExitEveryStep)
{
    Fresh(RoomId::room_58);
    gml::GMLInstance* vehicle = VehicleWithPlayer(200, 0);
    for (int i = 0; i < 60; ++i) StepOf(vehicle);
    ASSERT_EQ(Door(vehicle), 14) << "a clear room's door opens by itself";
    // A companion far from the vehicle, present only so that the exit can be seen to make it
    // persistent along with the player.
    gml::GMLInstance* fighter = Put(ObjectId::objCompanionGunner, 50, 50);
    Place(player_, kVehicleX + 8, kVehicleY - 10);
    int steps = 0;
    double lastX = X(player_), lastY = Y(player_);
    // The limit of 200 ends the loop if the exit never fires; the step count below then fails
    // instead of the test hanging.
    while (Get(VariableId::fading_out) == 0 && steps < 200) {
        StepOf(vehicle);
        ++steps;
        // 2 pixels a step on each axis, never beyond the dead zone.
        EXPECT_LE(std::abs(X(player_) - lastX), 2);
        EXPECT_LE(std::abs(Y(player_) - lastY), 2);
        lastX = X(player_);
        lastY = Y(player_);
        if (Get(VariableId::fading_out) == 0) {
            EXPECT_NE(Var(vehicle, VariableId::pull_state), 0) << "step " << steps;
        }
    }
    // 14 / 0.25 = 56 steps bring the door to 0. The player needs far fewer to reach the door
    // point, so the door decides when the exit fires.
    EXPECT_EQ(steps, 57) << "56 steps of closing from 14, the exit in the next";
    EXPECT_EQ(Door(vehicle), 0);
    // The pull stops inside its dead zone, so the player ends within 2 pixels of the door point
    // and not exactly on it. kDoorDx serves as the offset on both axes.
    EXPECT_LE(std::abs(X(player_) - (kVehicleX + kDoorDx)), 2);
    EXPECT_LE(std::abs(Y(player_) - (kVehicleY + kDoorDx)), 2);
    EXPECT_EQ(Var(vehicle, VariableId::pull_state), 0);
    EXPECT_EQ(Var(player_, VariableId::legs_index), 0) << "standing once in place";
    EXPECT_EQ(Get(VariableId::leave_room), 1);
    EXPECT_EQ(Get(VariableId::target_room), kTargetRoom);
    EXPECT_EQ(Get(VariableId::change_track), 0) << "the vehicle keeps the music";
    EXPECT_EQ(gml::value_number(player_->Slot(gml::kVarPersistent)), 1);
    EXPECT_EQ(gml::value_number(fighter->Slot(gml::kVarPersistent)), 1);
    EXPECT_EQ(gml::instance_alarm_steps(player_->alarms, 0), 25);
    EXPECT_EQ(Var(player_, VariableId::arrival_x), 111);
    EXPECT_EQ(Var(player_, VariableId::arrival_y), 222);
    EXPECT_EQ(Var(player_, VariableId::offset_x), 0);
    // Fired again in every later step.
    Set(VariableId::fading_out, 0);
    // With fading_out put back to 0 by hand, finding it 1 again proves that this step wrote it
    // anew.
    StepOf(vehicle);
    EXPECT_EQ(Get(VariableId::fading_out), 1);
}

TEST_F(ExitVehicle, ThePullMovesTwoPixelsPerAxisWithADeadZoneOfTwo)
{
    // Each axis is judged by itself. An offset of exactly 2 is left alone, while 2.5 is pulled by
    // the full 2 pixels to 0.5, so the dead zone includes its edge.
    struct Case {
        const char* what;
        double dx, dy;  // the player from the door point
        double moveX, moveY;
    } cases[] = {
        {"above and left", -10, -10, 2, 2},
        {"below and right", 10, 10, -2, -2},
        {"within the dead zone", 2, -2, 0, 0},
        {"just outside it", 2.5, -2.5, -2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(RoomId::room_58);
        gml::GMLInstance* vehicle = VehicleWithPlayer(kDoorDx + c.dx, kDoorDx + c.dy);
        // Stepping off clears any latch left by the starting position. Place then returns the
        // player without running a step, so the StepOf below is the first one to pull.
        StepOff(vehicle);
        Place(player_, kVehicleX + kDoorDx + c.dx, kVehicleY + kDoorDx + c.dy);
        // Starting from 1 tells both outcomes apart: a pulled player's legs advance by 0.25 to
        // 1.25, and a player already in place is reset to 0.
        SetVar(player_, VariableId::legs_index, 1);
        StepOf(vehicle);
        EXPECT_TRUE(Taking(player_));
        EXPECT_NEAR(X(player_), kVehicleX + kDoorDx + c.dx + c.moveX, 1e-9);
        EXPECT_NEAR(Y(player_), kVehicleY + kDoorDx + c.dy + c.moveY, 1e-9);
        const bool moved = c.moveX != 0 || c.moveY != 0;
        // State 1 means the player is still being moved, 2 that they are in place and waiting for
        // the door.
        EXPECT_EQ(Var(vehicle, VariableId::pull_state), moved ? 1 : 2) << "the door is still closing";
        EXPECT_EQ(Var(player_, VariableId::legs_index), moved ? 1.25 : 0);
    }
}

TEST_F(ExitVehicle, TheRoomStartAlarmAndRoomEndLatches)
{
    // The two events set the latch in opposite ways: room start gives 1 to a player at the vehicle
    // and 0 to one away, alarm 0 the reverse.
    struct Case {
        const char* what;
        int32_t event, subtype;
        bool atVehicle;
        double delay;
        double mask;  // -1: the own sprite
    } cases[] = {
        {"room start at the vehicle", gml::kEventOther, gml::kOtherRoomStart, true, 1, -2},
        {"room start away", gml::kEventOther, gml::kOtherRoomStart, false, 0, -2},
        {"alarm 0 at the vehicle", gml::kEventAlarm, 0, true, 0, -1},
        {"alarm 0 away", gml::kEventAlarm, 0, false, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(RoomId::room_58);
        gml::GMLInstance* vehicle = VehicleWithPlayer(c.atVehicle ? 8 : 200, 0);
        // Seeds the latch with the opposite of the expected value, 0 where 1 is expected, so an
        // event that writes nothing fails the case.
        SetVar(vehicle, VariableId::delay, 1 - c.delay);
        Fire(vehicle, c.event, c.subtype);
        EXPECT_EQ(Var(vehicle, VariableId::delay), c.delay);
        // In this table -2 stands for the vehicle's current sprite_index; any other value, here
        // -1, is compared as it is.
        EXPECT_EQ(B(vehicle, Builtin::mask_index), c.mask == -2 ? B(vehicle, Builtin::sprite_index) : c.mask);
    }
    // The room end latches a player who stands at the vehicle.
    Fresh(RoomId::room_58);
    gml::GMLInstance* vehicle = VehicleWithPlayer(8, 0);
    // Cleared first, so that the 1 below can only come from the room end event.
    SetVar(vehicle, VariableId::delay, 0);
    Fire(vehicle, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(Var(vehicle, VariableId::delay), 1);
    // A room-start latch holds in a clear room until the player steps off;
    // the alarm arms it at once.
    Fresh(RoomId::room_58);
    vehicle = VehicleWithPlayer(8, 0);
    Fire(vehicle, gml::kEventOther, gml::kOtherRoomStart);
    StepOf(vehicle);
    EXPECT_FALSE(Taking(player_));
    Fire(vehicle, gml::kEventAlarm, 0);
    StepOf(vehicle);
    EXPECT_TRUE(Taking(player_));
}

TEST_F(ExitVehicle, TheRoomGates)
{
    // Room 198 refuses at 14 but acts at 13.75, one door step earlier, and room 197 depends on the
    // player's sprite. The last case repeats the refused door position in an ungated room, which
    // shows that the room makes the difference.
    struct Case {
        const char* what;
        RoomId room;
        double startDoor;
        double playerSprite;
        bool acts;
    } cases[] = {
        {"room 180, door open", RoomId::room_180, 14, 1, false},
        {"room 350, door open", RoomId::room_350, 14, 1, false},
        {"room 198, door open", RoomId::room_198, 14, 1, false},
        {"room 198, door not yet open", RoomId::room_198, 13.75, 1, true},
        {"room 197, the player's sprite another", RoomId::room_197, 0, 1, false},
        {"room 197, the player shows sprite 3083", RoomId::room_197, 0, ToIndex(SpriteId::sprite_3083), true},
        {"another room, door open", RoomId::room_58, 14, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.room);
        gml::GMLInstance* vehicle = VehicleWithPlayer(8, 0);
        SetB(player_, Builtin::sprite_index, c.playerSprite);
        // The door position is the vehicle's image_index, so it can be set directly without
        // playing the opening steps.
        SetB(vehicle, Builtin::image_index, c.startDoor);
        StepOf(vehicle);
        EXPECT_EQ(Taking(player_), c.acts);
    }
}

// The limit of 13.5 is exclusive: 13.5 hides the arrow and 13.75, the next door position, shows
// it.
TEST_F(ExitVehicle, TheArrowBobsOnlyInAClearRoomWithTheDoorOpenWhereTheRoomHasAPointer)
{
    struct Case {
        const char* what;
        RoomId room;
        bool enemy;
        double door;
        bool shown;
    } cases[] = {
        {"clear, open", RoomId::room_58, false, 14, true},
        {"clear, open beyond 13.5", RoomId::room_58, false, 13.75, true},
        {"clear, at 13.5", RoomId::room_58, false, 13.5, false},
        {"an enemy left", RoomId::room_58, true, 14, false},
        {"a room without the pointer", RoomId::room_65, false, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.room);
        if (c.enemy) Put(ObjectId::objEnemyDowned, 600, 300);
        // The player stands 200 pixels away and no step is fired, so the door stays exactly where
        // the case puts it and only drawing can change dir.
        gml::GMLInstance* vehicle = VehicleWithPlayer(200, 0);
        SetB(vehicle, Builtin::image_index, c.door);
        Draw(vehicle);
        Draw(vehicle);
        // Two draws at 4 each give 8, which shows that the bob advances with every draw; a hidden
        // arrow leaves dir at 0.
        EXPECT_EQ(Var(vehicle, VariableId::dir), c.shown ? 8 : 0) << "4 a drawn frame while shown";
    }
}

}  // namespace
}  // namespace cartest
