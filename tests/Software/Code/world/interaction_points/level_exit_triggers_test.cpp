// The level-exit triggers through the real update phases: closed while one
// enemy, one knocked-down enemy or one extra hostile is left, solid only
// toward a player on the room's side; armed once the room is clear; a
// touch hands the room change to the controller and carries the player
// (not for the twin); a dead body's touch and an arrival on the exit only
// mark the exit's group as spent.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
}  // namespace qwv2

namespace level_exit_trigger_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTriggerSubsystems[] = {&qwv2::interaction_points_registrations};
constexpr double kExitX = 600;
constexpr double kExitY = 100;
constexpr double kNextRoom = 12;
constexpr double kSpentArrow = 1342;

class LevelExitTrigger : public SceneRoom {
protected:
    LevelExitTrigger() : SceneRoom(kTriggerSubsystems) {}
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }
    // One step and its collision pass, which runs the touches.
    static void StepWithCollisions()
    {
        UpdateStep();
        gml::CollisionManager::Get().StepPass();
    }
    void SetUp() override
    {
        SceneRoom::SetUp();
        worldsupport::use_content_collision_lists();
    }

    // A trigger leading right into the next room, as its creation code
    // sets it up before its create event.
    static gml::GMLInstance* PutExit(ObjectId object, double target = kNextRoom)
    {
        gml::GMLInstance* exit = Put(object, kExitX, kExitY);
        SetVar(exit, VariableId::shift_x, 2);
        SetVar(exit, VariableId::next_room, target);
        SetVar(exit, VariableId::room_shift_x, -960);
        return exit;
    }
    void Clear()
    {
        for (ObjectId kind : {ObjectId::objLevelExitTrigger, ObjectId::objLevelExitTriggerTwin,
                              ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objExtraHostile,
                              ObjectId::objPlayerWithUseKey, ObjectId::objDeadBody})
            DestroyAll(kind);
        Set(VariableId::fade_mode, 0.0);
    }
};

TEST_F(LevelExitTrigger, ItStaysClosedWhileAnyoneIsLeftButNeverTrapsAPlayerInOrBeyondIt)
{
    struct Case {
        const char* what;
        ObjectId hostile;  // the trigger's own object: none
        double playerX;
        double armed;
        double solid;
    } cases[] = {
        {"one enemy, the player on the room's side", ObjectId::objEnemyParent, 560, 0, 1},
        {"one knocked-down enemy", ObjectId::objEnemyDowned, 560, 0, 1},
        {"one extra hostile", ObjectId::objExtraHostile, 560, 0, 1},
        {"one enemy, the player standing in it", ObjectId::objEnemyParent, kExitX, 0, 0},
        {"one enemy, the player beyond it", ObjectId::objEnemyParent, 640, 0, 0},
        {"the room clear", ObjectId::objLevelExitTrigger, 560, 1, 0},
    };
    for (ObjectId object : {ObjectId::objLevelExitTrigger, ObjectId::objLevelExitTriggerTwin})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(static_cast<int>(object));
            gml::GMLInstance* exit = PutExit(object);
            EXPECT_EQ(Var(exit, VariableId::anim_frame), 0) << "the arrow points right";
            if (c.hostile != ObjectId::objLevelExitTrigger) Put(c.hostile, 100, 300);
            PutPlayer(ObjectId::objPlayerWithUseKey, c.playerX, kExitY, 12);
            StepWithCollisions();
            EXPECT_EQ(Var(exit, VariableId::in_control), c.armed);
            EXPECT_EQ(gml::script::get(exit, Builtin::solid), c.solid);
            Clear();
        }
}

TEST_F(LevelExitTrigger, ATouchOfTheArmedExitHandsTheRoomChangeOverAndCarriesOnlyTheTriggersPlayer)
{
    for (ObjectId object : {ObjectId::objLevelExitTrigger, ObjectId::objLevelExitTriggerTwin}) {
        SCOPED_TRACE(static_cast<int>(object));
        const bool carries = object == ObjectId::objLevelExitTrigger;
        gml::GMLInstance* exit = PutExit(object);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 560, kExitY, 12);
        StepWithCollisions();
        ASSERT_EQ(Var(exit, VariableId::in_control), 1);
        MoveTo(player, kExitX, kExitY);
        StepWithCollisions();
        EXPECT_EQ(Get(VariableId::fade_mode), 1);
        EXPECT_EQ(Get(VariableId::target_room), kNextRoom);
        EXPECT_EQ(Get(VariableId::goto_room), 1);
        EXPECT_EQ(Var(player, VariableId::in_control), 0);
        EXPECT_EQ(Var(player, VariableId::shift_x), 2);
        EXPECT_EQ(Var(player, VariableId::room_shift_x), -960);
        EXPECT_EQ(gml::value_number(player->Slot(gml::kVarPersistent)), carries ? 1 : 0);
        Clear();
    }
}

TEST_F(LevelExitTrigger, ADeadBodyOrAnExitLeadingNowhereStartsNoRoomChange)
{
    // A dead body of the player family touching an armed exit marks the
    // exits to the same room as spent.
    gml::GMLInstance* exit = PutExit(ObjectId::objLevelExitTrigger);
    gml::GMLInstance* sameRoom = PutExit(ObjectId::objLevelExitTrigger);
    MoveTo(sameRoom, kExitX, 300);
    gml::GMLInstance* other = PutExit(ObjectId::objLevelExitTrigger, kNextRoom + 1);
    MoveTo(other, kExitX, 200);
    StepWithCollisions();
    ASSERT_EQ(Var(exit, VariableId::in_control), 1);
    Put(ObjectId::objDeadBody, kExitX, kExitY);
    StepWithCollisions();
    EXPECT_EQ(Get(VariableId::fade_mode), 0);
    EXPECT_EQ(Var(exit, VariableId::shown_sprite), kSpentArrow);
    EXPECT_EQ(Var(sameRoom, VariableId::shown_sprite), kSpentArrow);
    EXPECT_NE(Var(other, VariableId::shown_sprite), kSpentArrow);
    Clear();

    // An exit whose room is missing (-1, a room left out of the play
    // order) never opens, so no touch takes the player out into nothing.
    gml::GMLInstance* nowhere = PutExit(ObjectId::objLevelExitTrigger, -1);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 560, kExitY, 12);
    StepWithCollisions();
    EXPECT_EQ(Var(nowhere, VariableId::in_control), 0);
    MoveTo(player, kExitX, kExitY);
    StepWithCollisions();
    EXPECT_EQ(Get(VariableId::fade_mode), 0);
    EXPECT_EQ(Var(player, VariableId::in_control), 1);
    Clear();
}

TEST_F(LevelExitTrigger, APlayerArrivingOnAnExitFindsItsGroupDisarmedAndSpent)
{
    gml::GMLInstance* arrival = PutExit(ObjectId::objLevelExitTrigger);
    gml::GMLInstance* sameRoom = PutExit(ObjectId::objLevelExitTrigger);
    MoveTo(sameRoom, kExitX, 300);
    gml::GMLInstance* onward = PutExit(ObjectId::objLevelExitTrigger, kNextRoom + 1);
    MoveTo(onward, 100, 200);
    PutPlayer(ObjectId::objPlayerWithUseKey, kExitX, kExitY, 12);
    // An enemy holds the exits closed while the collision grid takes the
    // arrival in; then the room starts.
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, 100, 300);
    StepWithCollisions();
    gml::instance_destroy(enemy);
    for (gml::GMLInstance* exit : {arrival, sameRoom, onward}) Fire(exit, gml::kEventOther, gml::kOtherRoomStart);
    // The whole group shows the spent arrow; the one arrived on is closed
    // (the others' own room start came later and armed them again).
    EXPECT_EQ(Var(arrival, VariableId::in_control), 0);
    for (gml::GMLInstance* exit : {arrival, sameRoom}) EXPECT_EQ(Var(exit, VariableId::shown_sprite), kSpentArrow);
    EXPECT_NE(Var(onward, VariableId::shown_sprite), kSpentArrow);
    EXPECT_EQ(Var(onward, VariableId::in_control), 1);
    // Standing on it, the arrival exit keeps closed; the player is not sent
    // back.
    StepWithCollisions();
    EXPECT_EQ(Var(arrival, VariableId::in_control), 0);
    EXPECT_EQ(Get(VariableId::fade_mode), 0);
    Clear();
}

// The arrow of an armed exit is held 32 pixels inside the view (640 x 360
// at the origin) along the exit's own axis only, and bobs by 8 degrees a
// drawn frame; a closed exit draws nothing and keeps its phase.
TEST_F(LevelExitTrigger, TheArrowIsHeldAtTheViewsEdgeAlongItsAxis)
{
    struct Case {
        const char* what;
        double x, y, shiftX, shiftY;
        double frame, pointX, pointY;
    } cases[] = {
        {"right, beyond the right edge", 900, 100, 2, 0, 0, 608, 100},
        {"right, on screen", 300, 100, 2, 0, 0, 300, 100},
        {"left, beyond the left edge", -50, 100, -2, 0, 2, 32, 100},
        {"down, beyond the bottom edge", 300, 500, 0, 2, 3, 300, 328},
        {"up, above the top edge", 300, -40, 0, -2, 1, 300, 32},
        {"no step: right, held only at the right edge", -50, 500, 0, 0, 0, -50, 500},
        {"both steps: the vertical one wins", 900, 500, 2, 2, 3, 900, 328},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* exit = Put(ObjectId::objLevelExitTriggerTwin, c.x, c.y);
        SetVar(exit, VariableId::shift_x, c.shiftX);
        SetVar(exit, VariableId::shift_y, c.shiftY);
        SetVar(exit, VariableId::next_room, kNextRoom);
        Fire(exit, gml::kEventCreate, 0);
        EXPECT_EQ(Var(exit, VariableId::anim_frame), c.frame);
        Draw(exit);
        EXPECT_EQ(Var(exit, VariableId::dir), 0) << "closed: nothing drawn";
        SetVar(exit, VariableId::in_control, 1);
        Draw(exit);
        Draw(exit);
        EXPECT_EQ(Var(exit, VariableId::point_x), c.pointX);
        EXPECT_EQ(Var(exit, VariableId::point_y), c.pointY);
        EXPECT_EQ(Var(exit, VariableId::dir), 16);
        Clear();
    }
}

}  // namespace level_exit_trigger_test
