// The folding-gate exit through the real update phases, one drawn frame a
// step (the gate moves in its draw), with a controller that only holds
// values: the gate shut while enemies remain and folding open once the room
// is clear, the latch of a player who starts the room in the zone, and the
// exit firing only once the gate is back at 35 and the player within 2
// pixels of its point. (A player taken at once when the last enemy falls,
// the arrival handed to the player and both twins and the controller's
// change to the target room are a case of the game root's tests,
// scene_start_exits_test.cpp.)
#include <gtest/gtest.h>

#include "Software/Code/scenes/scene_start/FoldingGateExit.h"
#include "tests/support/SceneLevelRoom.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace folding_gate_exit_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kGateSubsystems[] = {&qwv2::scene_start_registrations};

constexpr double kGateX = 200;
constexpr double kGateY = 150;
constexpr double kTargetRoom = 7;

class FoldingGateExit : public SceneLevelRoom {
protected:
    FoldingGateExit() : SceneLevelRoom(kBaseSubsystems, kGateSubsystems) {}

    void SetUp() override
    {
        SceneLevelRoom::SetUp();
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
