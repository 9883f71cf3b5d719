// The folding-gate exit through the real update phases, one drawn frame a
// step (the gate moves in its draw), with the level controller's end step:
// the gate shut while enemies remain and folding open once the room is
// clear, a player in the zone when the last enemy falls taken at once, the
// latch of a player who starts the room in the zone, the exit firing only
// once the gate is back at 35 and the player within 2 pixels of its point,
// the arrival position handed to the player and both twins, and the
// controller's change to the target room.
#include <gtest/gtest.h>

#include "Software/Code/scenes/scene_start/FoldingGateExit.h"
#include "tests/support/SceneRoom.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace folding_gate_exit_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kGateSubsystems[] = {&qwv2::scene_start_registrations};

constexpr double kGateX = 200;
constexpr double kGateY = 150;
constexpr double kTargetRoom = 7;

class FoldingGateExit : public SceneRoom {
protected:
    FoldingGateExit() : SceneRoom(kGateSubsystems) {}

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
    gml::GMLInstance* Zone() { return gml::script::instance_of(Var(gate_, VariableId::zone)); }

    gml::GMLInstance* gate_ = nullptr;
};

TEST_F(FoldingGateExit, ItsCreateMakesTheBaseAndTheZoneWithTheGateShut)
{
    EXPECT_EQ(Angle(), 35.0);
    EXPECT_EQ(Var(gate_, VariableId::gate_open), 0.0);
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(gml::script::get(Zone(), Builtin::object_index), ToIndex(ObjectId::objFoldingGateZone));
    EXPECT_EQ(X(Zone()), kGateX);
    EXPECT_EQ(Instances(ObjectId::objFoldingGateBase).size(), 1u);
}

// While enemies remain the gate stays shut whatever the player does; once
// the room is clear it folds open by a degree a frame to 90, nobody near.
TEST_F(FoldingGateExit, TheGateOpensOnlyInAClearRoom)
{
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, 600, 300);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kGateX, kGateY, 12);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(Angle(), 35.0);
    EXPECT_EQ(Var(player, VariableId::can_move), 1.0) << "not taken while an enemy is left";
    MoveTo(player, 500, 300);
    gml::instance_destroy(enemy);
    Tick();
    EXPECT_EQ(Angle(), 36.0);
    for (int i = 0; i < 80; ++i) Tick();
    EXPECT_EQ(Angle(), 90.0);
    EXPECT_EQ(Var(gate_, VariableId::gate_open), 1.0);
}

// In the zone when the last enemy falls: taken at once (no latch while
// enemies remain), turned at most 10 degrees a step toward the point and
// pulled 2 pixels a step; the gate closes from 35 at once, so the exit
// fires when the player is in place; the request then repeats every step
// until the controller changes to the target room.
TEST_F(FoldingGateExit, APlayerInTheZoneWhenTheLastEnemyFallsIsTakenAtOnce)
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

// The gate was open when the player stepped in: it closes by a degree a
// frame, and the exit waits for 35 although the player is in place.
TEST_F(FoldingGateExit, TheExitFiresOnlyOnceTheGateIsBackAtThirtyFive)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 500, 300, 12);
    for (int i = 0; i < 60; ++i) Tick();
    ASSERT_EQ(Angle(), 90.0);
    SetVar(player, VariableId::dir, 0);
    MoveTo(player, kGateX + 6, kGateY + 4);
    int steps = 0;
    while (Get(VariableId::fading_out) == 0.0 && steps < 200) {
        Tick();
        ++steps;
        if (Get(VariableId::fading_out) == 0.0 && steps > 30) {
            EXPECT_EQ(Var(gate_, VariableId::pull_state), 2.0) << "step " << steps;
        }
    }
    EXPECT_EQ(steps, 56) << "55 frames from 90 back to 35, then the exit";
    EXPECT_EQ(Angle(), 35.0);
}

// A player who starts the room in the zone keeps control there and is
// taken only after stepping out and back in.
TEST_F(FoldingGateExit, APlayerWhoStartsInTheZoneIsTakenOnlyAfterSteppingOut)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kGateX + 4, kGateY + 2, 12);
    SetVar(player, VariableId::can_move, 0);
    gml::script::set(player, Builtin::x, kGateX + 4);
    Fire(gate_, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(gate_, VariableId::delay), 1.0);
    EXPECT_EQ(Get(GlobalSlot::pull_state), 1.0);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(X(player), kGateX + 4) << "latched: not pulled";
    EXPECT_EQ(Var(player, VariableId::can_move), 1.0);
    EXPECT_EQ(Var(player, VariableId::can_aim), 1.0);
    EXPECT_EQ(Var(gate_, VariableId::gate_open), 1.0);
    MoveTo(player, 500, 300);
    Tick();
    EXPECT_EQ(Var(gate_, VariableId::delay), 0.0);
    MoveTo(player, kGateX + 4, kGateY + 2);
    Tick();
    EXPECT_EQ(Var(player, VariableId::can_move), 0.0) << "taken after stepping out once";
    EXPECT_EQ(X(player), kGateX + 6);
}

TEST_F(FoldingGateExit, NoPlayerIsNoFault)
{
    Fire(gate_, gml::kEventOther, gml::kOtherRoomStart);
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(Angle(), 35.0) << "nothing happens without a player";
    EXPECT_EQ(Get(VariableId::fading_out), 0.0);
}

}  // namespace folding_gate_exit_test
