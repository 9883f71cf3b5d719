// The level's other exits through their own handlers: the exit marker's
// side and its arrow held back while anyone is left to fight; the enterable
// vehicle's wait for the scene, its door, the seat and the transition it
// starts (none toward a room that does not exist); the drop-off point's
// room gate and texture window; the room exit point that only the cop uses.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_effects/DropOffPoint.h"
#include "Software/Code/world/level_props/ExitMarker.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables level_props_pieces_registrations();
SubsystemTables static_props_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace level_exits_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kExitSubsystems[] = {
    &qwv2::level_props_pieces_registrations, &qwv2::static_props_registrations, &qwv2::scene_effects_registrations};

class LevelExits : public SceneRoom {
protected:
    LevelExits() : SceneRoom(kExitSubsystems) {}
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }
    void SetUp() override
    {
        SceneRoom::SetUp();
        worldsupport::use_content_collision_lists();
    }
    static void ClearAll()
    {
        for (ObjectId kind : {ObjectId::objExitMarker, ObjectId::objEnemyDowned, ObjectId::objEnemyParent,
                              ObjectId::objPlayerParent, ObjectId::objEnterableVehicle, ObjectId::objVehiclePart,
                              ObjectId::objDropOffPoint, ObjectId::objRoomExitPoint})
            DestroyAll(kind);
    }
};

TEST_F(LevelExits, TheExitMarkerPointsToItsSideOnceNoOneIsLeftToFight)
{
    struct Case {
        double x, y;
        int side;
    } cases[] = {
        {10, 300, 2},   // the left edge
        {10, 10, 2},    // the left test wins over the top one
        {300, 10, 1},   // the top edge
        {300, 470, 3},  // the bottom edge
        {630, 10, 0},   // the right test wins over the top one
        {300, 200, 0},  // far from every edge: the right-hand arrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(qwv2::level_objects::exit_marker_side(c.x, c.y, 640, 480), c.side);
    }

    gml::GMLInstance* marker = Put(ObjectId::objExitMarker, 10, 300);
    Put(ObjectId::objEnemyDowned, 300, 200);
    Draw(marker);
    EXPECT_EQ(Var(marker, VariableId::dir), 0) << "one knocked-down enemy holds the arrow back";
    DestroyAll(ObjectId::objEnemyDowned);
    Draw(marker);
    EXPECT_EQ(Var(marker, VariableId::dir), 8);
    EXPECT_EQ(Var(marker, VariableId::second_sprite), 285);
    Set(GlobalSlot::view_turn_mode, 1);
    Draw(marker);
    EXPECT_EQ(Var(marker, VariableId::second_sprite), 3968);
    SetVar(marker, VariableId::active, 0);
    Draw(marker);
    EXPECT_EQ(Var(marker, VariableId::second_sprite), 1342) << "a spent marker in either mode";
    Set(GlobalSlot::view_turn_mode, 0);
    ClearAll();
}

TEST_F(LevelExits, TheVehicleWaitsForTheSceneThenSeatsThePlayerAndStartsTheLevelEnd)
{
    Enter(20);
    Set(GlobalSlot::sequence_done, 0);
    Set(GlobalSlot::hard_mode, 0);
    gml::GMLInstance* vehicle = Put(ObjectId::objEnterableVehicle, 300, 200);
    gml::script::set(vehicle, Builtin::sprite_index, 1731.0);
    EXPECT_EQ(Instances(ObjectId::objVehiclePart).size(), 1u);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 300, 200, 12);
    UpdateStep();
    EXPECT_EQ(Var(vehicle, VariableId::entered), 0) << "nothing before the scene is done";
    EXPECT_EQ(Var(vehicle, VariableId::door_open), 0);

    Set(GlobalSlot::sequence_done, 1);
    int steps = 0;
    for (; steps < 200 && Get(VariableId::transition_on) == 0; ++steps) UpdateStep();
    EXPECT_EQ(Var(vehicle, VariableId::entered), 1);
    EXPECT_EQ(gml::script::get(player, Builtin::visible), 0);
    EXPECT_EQ(Var(player, VariableId::active), 0);
    // Room 20 leads on to room 76 in the room tables: the level end starts.
    EXPECT_EQ(Get(VariableId::transition_on), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), 76);
    ClearAll();
}

TEST_F(LevelExits, AVehicleWhoseNextRoomDoesNotExistKeepsThePlayerSeated)
{
    // Room 1 (a level-editor test play) has no row in the room tables.
    Enter(1);
    Set(GlobalSlot::hard_mode, 0);
    Set(GlobalSlot::sequence_done, 1);
    gml::GMLInstance* vehicle = Put(ObjectId::objEnterableVehicle, 300, 200);
    gml::script::set(vehicle, Builtin::sprite_index, 1731.0);
    PutPlayer(ObjectId::objPlayerWithUseKey, 300, 200, 12);
    for (int step = 0; step < 100; ++step) UpdateStep();
    EXPECT_EQ(Var(vehicle, VariableId::entered), 1);
    EXPECT_EQ(Get(VariableId::transition_on), 0);
    ClearAll();
}

TEST_F(LevelExits, TheDropOffPointActsOnlyInRoom100AndItsWindowWraps)
{
    EXPECT_EQ(qwv2::effects::drop_off_window_top(520), 1);
    EXPECT_EQ(qwv2::effects::drop_off_window_top(300), 30);
    for (RoomId room : {RoomId::room_100, RoomId::room_12}) {
        SCOPED_TRACE(ToIndex(room));
        Enter(ToIndex(room));
        Put(ObjectId::objDropOffPoint, 300, 200);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 300, 188, 1929);
        UpdateStep();
        const bool acts = room == RoomId::room_100;
        EXPECT_EQ(Var(player, VariableId::has_control), acts ? 0 : 1);
        EXPECT_EQ(Instances(ObjectId::objClearRoomCollectible).size(), acts ? 1u : 0u);
        for (gml::GMLInstance* item : Instances(ObjectId::objClearRoomCollectible))
            EXPECT_EQ(Var(item, VariableId::state), 0) << "the thrown item cannot be taken again";
        DestroyAll(ObjectId::objClearRoomCollectible);
        ClearAll();
    }
}

TEST_F(LevelExits, OnlyTheCopLeavesRoom234ByTheRoomExitPoint)
{
    Enter(ToIndex(RoomId::room_234));
    for (ObjectId character : {ObjectId::objPlayerWithUseKey, ObjectId::objPlayableCop}) {
        SCOPED_TRACE(static_cast<int>(character));
        Set(VariableId::transition_active, 0);
        Put(ObjectId::objRoomExitPoint, 300, 200);
        gml::GMLInstance* player = PutPlayer(character, 312, 200, 12);
        SetVar(player, VariableId::has_control, 1);
        UpdateStep();
        const bool leaves = character == ObjectId::objPlayableCop;
        EXPECT_EQ(Get(VariableId::transition_active), leaves ? 1 : 0);
        EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), leaves ? 3383 : 12);
        ClearAll();
    }
}

}  // namespace level_exits_test
