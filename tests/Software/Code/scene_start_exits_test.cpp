// The level exits of scenes/scene_start carried out by the level
// controller: the exit vehicle's, the first car's, the room-edge
// controller's and the folding gate's requests, each made by the object
// through the event tables and then played through the controller's end
// step to the room change and the track it leaves. (The objects' own tests,
// in scenes/scene_start/, play them with a controller that only holds
// values.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/PlayedControllerRoom.h"
#include "tests/support/SceneRoom.h"
#include "tests/support/worlds/CarWorld.h"
#include "tests/support/worlds/SceneStartWorld.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace cartest {
namespace {

class ExitVehicleWithTheController : public ExitVehicleRoom {
protected:
    ExitVehicleWithTheController() : ExitVehicleRoom(controllertest::kPlayedControllerSubsystems) {}
};

class SceneStartCarsWithTheController : public SceneStartCarsRoom {
protected:
    SceneStartCarsWithTheController() : SceneStartCarsRoom(controllertest::kPlayedControllerSubsystems) {}
};

// The request reaches the level controller's end step: the fade-out, then
// the vehicle's room, the music left as it was.
TEST_F(ExitVehicleWithTheController, TheRequestReachesTheControllersEndStep)
{
    Fresh(RoomId::room_58);
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Sensor.mp3"));
    Set(VariableId::fade_level, 180);
    gml::GMLInstance* vehicle = VehicleWithPlayer(kDoorDx, kDoorDx);
    StepOff(vehicle);
    StepOn(vehicle, kDoorDx);
    Place(player_, kVehicleX + kDoorDx, kVehicleY + kDoorDx);
    for (int i = 0; i < 100 && Get(VariableId::fading_out) == 0; ++i) StepOf(vehicle);
    ASSERT_EQ(Get(VariableId::fading_out), 1);
    EXPECT_EQ(RunControllerUntilRoomChange(20), kTargetRoom);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Sensor.mp3");
}

// The request reaches the level controller's end step: the fade-out, then
// the next scene's room with its track.
TEST_F(SceneStartCarsWithTheController, TheRequestReachesTheControllersEndStep)
{
    Fresh(RoomId::room_58);
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Sensor.mp3"));
    Set(VariableId::fade_level, 180);
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* car = ClearedCarWithPlayerAt(ObjectId::objSceneStart, kCarX, kCarY, &player);
    for (int i = 0; i < 60 && Get(VariableId::fading_out) == 0; ++i) StepOf(car);
    ASSERT_EQ(Get(VariableId::fading_out), 1);
    EXPECT_EQ(RunControllerUntilRoomChange(20), 67);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
}

}  // namespace
}  // namespace cartest

namespace scenestarttest {
namespace {

class RoomEdgeStepWithTheController : public RoomEdgeRoom {
protected:
    RoomEdgeStepWithTheController() : RoomEdgeRoom(controllertest::kPlayedControllerSubsystems) {}
};

// Without a marker the top of rooms 50 and 337 (whose upper neighbour is
// room 67) ends the level all the same, with "Ashfall" and scene room 60;
// the level controller's end step then fades out, starts the track and
// changes to room 67.
TEST_F(RoomEdgeStepWithTheController, TheTopOfRooms50And337EndsTheLevelWithAshfallThroughTheEndStep)
{
    for (int32_t room : {50, 337}) {
        SCOPED_TRACE(room);
        Reset(400, -1);
        Enter(room);
        Set(GlobalSlot::scene_room, -5);
        gml::GMLInstance* check = Put(ObjectId::objLevelMusicPlayerCheck, 0, 0);
        RoomStartOf(check);
        ASSERT_EQ(Get(GlobalSlot::room_up), 67) << "the neighbour table";
        qwv2::player::set_persistent(player_, 1);
        Set(VariableId::fade_level, 180);
        UpdateStep();
        EXPECT_TRUE(ExitRequested());
        EXPECT_EQ(Get(VariableId::target_room), 67);
        EXPECT_EQ(Track(), "\\Ashfall.mp3");
        EXPECT_EQ(Get(GlobalSlot::scene_room), 60);
        EXPECT_EQ(Persistent(player_), 0);
        EXPECT_EQ(PendingRoom(), -1);
        int steps = 1;
        while (gml::room_global() != 67 && steps < 40) {
            UpdateStep();
            ++steps;
        }
        EXPECT_EQ(gml::room_global(), 67) << "the end step changed the room";
        EXPECT_EQ(steps, 13) << "twelve fade steps of 15 from full light";
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
    }
    Enter(kRoom);
}

}  // namespace
}  // namespace scenestarttest

namespace folding_gate_exit_test {
namespace {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kGateSubsystems[] = {&qwv2::scene_start_registrations};

constexpr double kGateX = 200;
constexpr double kGateY = 150;
constexpr double kTargetRoom = 7;

// The gate at (200, 150) naming room 7 and the arrival (40, -24), in the
// scene room with the controller's own events.
class FoldingGateExitWithTheController : public SceneRoom {
protected:
    FoldingGateExitWithTheController() : SceneRoom(kGateSubsystems) {}

    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        gate_ = Put(ObjectId::objFoldingGateExit, kGateX, kGateY);
        SetVar(gate_, VariableId::target_room, kTargetRoom);
        SetVar(gate_, VariableId::arrival_x, 40);
        SetVar(gate_, VariableId::arrival_y, -24);
    }
    // One step and one drawn frame.
    void Tick()
    {
        UpdateStep();
        Draw(gate_);
    }
    double Angle() { return Var(gate_, VariableId::dir); }

    gml::GMLInstance* gate_ = nullptr;
};

// In the zone when the last enemy falls: taken at once (no latch while
// enemies remain), turned at most 10 degrees a step toward the point and
// pulled 2 pixels a step; the gate closes from 35 at once, so the exit
// fires when the player is in place; the request then repeats every step
// until the controller changes to the target room.
TEST_F(FoldingGateExitWithTheController, APlayerInTheZoneWhenTheLastEnemyFallsIsTakenAtOnce)
{
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, 600, 300);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kGateX + 4, kGateY + 2, 12);
    SetVar(player, VariableId::dir, 200);
    gml::GMLInstance* twinA = Put(ObjectId::objTwinColliderA, 10, 10);
    gml::GMLInstance* twinB = Put(ObjectId::objTwinColliderB, 20, 10);
    Tick();
    gml::instance_destroy(enemy);
    Tick();
    EXPECT_EQ(Var(player, VariableId::can_move), 0.0);
    EXPECT_EQ(Var(player, VariableId::can_aim), 0.0);
    EXPECT_EQ(Var(player, VariableId::dir), 210.0) << "10 degrees toward the point, at 326";
    EXPECT_EQ(X(player), kGateX + 6);
    EXPECT_EQ(Y(player), kGateY + 4);
    EXPECT_EQ(Var(gate_, VariableId::pull_state), 1.0);
    int steps = 1;
    while (Get(VariableId::fading_out) == 0.0 && steps < 100) {
        Tick();
        ++steps;
    }
    // (204, 152) to within 2 of (248, 182): 21 steps across, 14 down.
    EXPECT_EQ(steps, 22);
    EXPECT_NEAR(X(player), kGateX + 48, 2.0);
    EXPECT_NEAR(Y(player), kGateY + 32, 2.0);
    EXPECT_EQ(Angle(), 35.0);
    EXPECT_EQ(Get(VariableId::leave_room), 1.0);
    EXPECT_EQ(Get(VariableId::target_room), kTargetRoom);
    EXPECT_EQ(Var(player, VariableId::arrival_x), 40.0);
    EXPECT_EQ(Var(player, VariableId::arrival_y), -24.0);
    EXPECT_EQ(gml::value_number(player->Slot(gml::kVarPersistent)), 1.0);
    for (gml::GMLInstance* twin : {twinA, twinB}) {
        EXPECT_EQ(Var(twin, VariableId::arrival_x), 40.0);
        EXPECT_EQ(Var(twin, VariableId::arrival_y), -24.0);
    }
    const double track = Get(VariableId::change_track);
    int change = 0;
    for (int step = 1; step <= 30 && change == 0; ++step) {
        Tick();
        if (Room() == kTargetRoom) change = step;
    }
    EXPECT_EQ(change, 12) << "the request's own step lowered the fade first";
    EXPECT_EQ(Get(VariableId::change_track), track) << "the music is left alone";
}

}  // namespace
}  // namespace folding_gate_exit_test
