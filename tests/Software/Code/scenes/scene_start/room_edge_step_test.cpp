// The room-edge controllers' step, run in the update phases: a crossed open
// edge carries the player into the neighbour once no enemy is left, the
// level-end marker turns edges into level exits (or closes them) as each
// controller's row says. (The level controller's end step carrying the exit
// out with its track is a case of the game root's tests,
// scene_start_exits_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/SceneStartWorld.h"
#include "runekiln/lib/resources/RoomBuiltins.h"

namespace scenestarttest {
namespace {

using RoomEdgeStep = RoomEdgeRoom;

TEST_F(RoomEdgeStep, EnemiesOrDownedEnemiesKeepThePlayerInTheRoom)
{
    struct Case {
        const char* what;
        ObjectId left;  // objPlayerParent: nothing left
        bool carried;
    } cases[] = {
        {"the room is clear", ObjectId::objPlayerParent, true},
        {"an enemy is left", ObjectId::objEnemyParent, false},
        {"a downed enemy is left", ObjectId::objEnemyDowned, false},
    };
    for (ObjectId kind : kControllers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(ToIndex(kind)) + ": " + c.what);
            Reset(965, 320);
            Set(GlobalSlot::room_right, kEast);
            Put(kind, 0, 0);
            if (c.left != ObjectId::objPlayerParent) Put(c.left, 100, 100);
            UpdateStep();
            EXPECT_EQ(PendingRoom(), c.carried ? kEast : -1);
            EXPECT_EQ(X(player_), c.carried ? 5 : 965);
            EXPECT_EQ(Persistent(player_), c.carried ? 1 : 0);
            EXPECT_EQ(Alarm(player_, 0), c.carried ? 15 : -1);
        }
}

TEST_F(RoomEdgeStep, EachEdgeCarriesThePlayerOverOnlyToANeighbourAboveZero)
{
    struct Case {
        const char* what;
        double x, y;
        GlobalSlot edge;
        double neighbour;
        double endX, endY;
    } cases[] = {
        {"left", -2, 300, GlobalSlot::room_left, kEast, 958, 300},
        {"right", 960, 300, GlobalSlot::room_right, kEast, 0, 300},
        {"top", 400, 0, GlobalSlot::room_up, kEast, 400, 640},
        {"bottom", 400, 650, GlobalSlot::room_down, kEast, 400, 10},
        {"left, neighbour 0", -2, 300, GlobalSlot::room_left, 0, -2, 300},
        {"left, neighbour -1", -2, 300, GlobalSlot::room_left, -1, -2, 300},
        {"bottom, neighbour 0", 400, 650, GlobalSlot::room_down, 0, 400, 650},
        {"top, neighbour -1", 400, 0, GlobalSlot::room_up, -1, 400, 0},
        {"inside the room", 1, 1, GlobalSlot::room_left, kEast, 1, 1},
    };
    for (ObjectId kind : kControllers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(ToIndex(kind)) + ": " + c.what);
            Reset(c.x, c.y);
            Set(c.edge, c.neighbour);
            Put(kind, 0, 0);
            UpdateStep();
            const bool moved = c.endX != c.x || c.endY != c.y;
            EXPECT_EQ(X(player_), c.endX);
            EXPECT_EQ(Y(player_), c.endY);
            EXPECT_EQ(PendingRoom(), moved ? kEast : -1);
            EXPECT_FALSE(ExitRequested());
        }
}

TEST_F(RoomEdgeStep, OnlyThePlayerCheckNamesTheRoomItSendsThePlayerTo)
{
    for (ObjectId kind : kControllers) {
        SCOPED_TRACE(ToIndex(kind));
        Reset(-1, 300);
        Set(GlobalSlot::room_left, kWest);
        Put(kind, 0, 0);
        UpdateStep();
        EXPECT_EQ(PendingRoom(), kWest);
        Value room(kWest), name;
        gml::room_get_name(name.out(), room.get());
        const std::vector<std::string> expected = {"GOING TO " + name.Text()};
        EXPECT_EQ(log_.messages, kind == ObjectId::objLevelMusicPlayerCheck ? expected : std::vector<std::string>{});
    }
}

// At x = 0 the left edge carries the player to room_width, which the right
// edge of the same step sees as crossed; the last room asked for holds.
TEST_F(RoomEdgeStep, AtZeroBothOppositeEdgesFireAndTheLastRoomHolds)
{
    struct Case {
        const char* what;
        double x, y;
        GlobalSlot first, second;
        double secondNeighbour;
        double endX, endY;
        int32_t room;
    } cases[] = {
        {"x 0, both open", 0, 300, GlobalSlot::room_left, GlobalSlot::room_right, kEast, 0, 300, kEast},
        {"x 0, right closed", 0, 300, GlobalSlot::room_left, GlobalSlot::room_right, -1, 960, 300, kWest},
        {"y 0, both open", 400, 0, GlobalSlot::room_up, GlobalSlot::room_down, kEast, 400, 0, kEast},
        {"y 0, bottom closed", 400, 0, GlobalSlot::room_up, GlobalSlot::room_down, 0, 400, 640, kWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.x, c.y);
        Set(c.first, kWest);
        Set(c.second, c.secondNeighbour);
        Put(ObjectId::objLevelMusicPlayerCheck, 0, 0);
        UpdateStep();
        EXPECT_EQ(X(player_), c.endX);
        EXPECT_EQ(Y(player_), c.endY);
        EXPECT_EQ(PendingRoom(), c.room);
        EXPECT_EQ(log_.messages.size(), c.room == kEast ? 2u : 1u);
    }
}

struct MarkerCase {
    const char* what;
    ObjectId controller;
    int32_t room;
    double x, y;
    GlobalSlot edge;
    enum Outcome { Nothing, RoomChange, LevelExit } outcome;
    const char* track;  // the scene_track the exit leaves
};

TEST_F(RoomEdgeStep, TheLevelEndMarkerTurnsEdgesIntoExitsAsEachControllerSays)
{
    using O = MarkerCase;
    const MarkerCase cases[] = {
        // The warm controller leaves only through the top of room 189.
        {"warm, top of room 189", ObjectId::objLevelMusicWarm, 189, 400, -1, GlobalSlot::room_up, O::LevelExit,
         "\\RoadBack.mp3"},
        {"warm, top elsewhere", ObjectId::objLevelMusicWarm, kRoom, 400, -1, GlobalSlot::room_up, O::Nothing, ""},
        {"warm, left of room 189", ObjectId::objLevelMusicWarm, 189, -1, 300, GlobalSlot::room_left, O::Nothing, ""},
        {"warm, right of room 189", ObjectId::objLevelMusicWarm, 189, 961, 300, GlobalSlot::room_right, O::Nothing, ""},
        {"warm, bottom of room 189", ObjectId::objLevelMusicWarm, 189, 400, 641, GlobalSlot::room_down, O::Nothing, ""},
        // The dark controller leaves through the right edge; the theme only
        // in room 157; its top edge ignores the marker.
        {"dark, right of room 157", ObjectId::objLevelMusicDark, 157, 961, 300, GlobalSlot::room_right, O::LevelExit,
         "\\QuillwaveTheme.mp3"},
        {"dark, right elsewhere", ObjectId::objLevelMusicDark, kRoom, 961, 300, GlobalSlot::room_right, O::LevelExit,
         "\\Earlier.mp3"},
        {"dark, top", ObjectId::objLevelMusicDark, 157, 400, -1, GlobalSlot::room_up, O::RoomChange, ""},
        {"dark, left", ObjectId::objLevelMusicDark, 157, -1, 300, GlobalSlot::room_left, O::Nothing, ""},
        {"dark, bottom", ObjectId::objLevelMusicDark, 157, 400, 641, GlobalSlot::room_down, O::Nothing, ""},
        // The player check leaves through every edge, with "Lag" in room 54.
        {"check, left of room 54", ObjectId::objLevelMusicPlayerCheck, 54, -1, 300, GlobalSlot::room_left, O::LevelExit,
         "\\Lag.mp3"},
        {"check, right elsewhere", ObjectId::objLevelMusicPlayerCheck, kRoom, 961, 300, GlobalSlot::room_right,
         O::LevelExit, "\\Earlier.mp3"},
        {"check, top of room 54", ObjectId::objLevelMusicPlayerCheck, 54, 400, -1, GlobalSlot::room_up, O::LevelExit,
         "\\Lag.mp3"},
        {"check, bottom of room 54", ObjectId::objLevelMusicPlayerCheck, 54, 400, 641, GlobalSlot::room_down,
         O::LevelExit, "\\Lag.mp3"},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.x, c.y);
        Enter(c.room);
        Set(c.edge, kEast);
        qwv2::player::set_persistent(player_, 1);
        Put(ObjectId::objLevelEndMarker, 50, 50);
        Put(c.controller, 0, 0);
        UpdateStep();
        EXPECT_EQ(PendingRoom(), c.outcome == O::RoomChange ? kEast : -1);
        EXPECT_EQ(ExitRequested(), c.outcome == O::LevelExit);
        EXPECT_EQ(Get(VariableId::change_track), c.outcome == O::LevelExit ? 1 : 0);
        if (c.outcome == O::LevelExit) {
            EXPECT_EQ(Get(VariableId::target_room), kEast);
            EXPECT_EQ(Track(), c.track);
            EXPECT_EQ(Var(player_, VariableId::can_move), 0);
            EXPECT_EQ(X(player_), c.x) << "an exit moves nobody";
            EXPECT_EQ(Y(player_), c.y);
            // The player check's top exit drops the player's persistence.
            const bool dropped = c.controller == ObjectId::objLevelMusicPlayerCheck && c.edge == GlobalSlot::room_up;
            EXPECT_EQ(Persistent(player_), dropped ? 0 : 1);
        } else {
            EXPECT_EQ(Var(player_, VariableId::can_move), 1);
            EXPECT_EQ(Track(), "\\Earlier.mp3");
        }
    }
    Enter(kRoom);
}

TEST_F(RoomEdgeStep, WithTheMarkerAndTheWeaponChooserSpriteNoControllerActs)
{
    for (ObjectId kind : kControllers)
        for (bool marker : {true, false}) {
            SCOPED_TRACE(std::to_string(ToIndex(kind)) + (marker ? " with the marker" : " without"));
            Reset(-1, 300);
            Enter(189);
            Set(GlobalSlot::room_left, kWest);
            Set(GlobalSlot::room_up, kEast);
            gml::script::set(player_, Builtin::sprite_index, ToIndex(SpriteId::sprWeaponChooser));
            if (marker) Put(ObjectId::objLevelEndMarker, 50, 50);
            Put(kind, 0, 0);
            // The top edge is crossed as well: with the marker it would end
            // the level for the warm and the check controller.
            Place(player_, -1, -1);
            UpdateStep();
            EXPECT_FALSE(ExitRequested());
            if (marker) {
                EXPECT_EQ(PendingRoom(), -1);
                EXPECT_EQ(X(player_), -1);
            } else {
                EXPECT_NE(PendingRoom(), -1) << "without the marker the sprite changes nothing";
            }
        }
    Enter(kRoom);
}

TEST_F(RoomEdgeStep, ThePlayerCountWarningComesOncePerController)
{
    Reset(480, 320);
    gml::GMLInstance* second = Put(ObjectId::objPlayerWithUseKey, 200, 200);
    gml::GMLInstance* first = Put(ObjectId::objLevelMusicPlayerCheck, 0, 0);
    for (int i = 0; i < 5; ++i) UpdateStep();
    EXPECT_EQ(log_.messages, std::vector<std::string>{"THERE ARE 2 PLAYER OBJECTS!"});
    EXPECT_EQ(Var(first, VariableId::warned), 1);
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    Put(ObjectId::objLevelMusicPlayerCheck, 0, 0);
    for (int i = 0; i < 5; ++i) UpdateStep();
    EXPECT_EQ(log_.messages, (std::vector<std::string>{"THERE ARE 2 PLAYER OBJECTS!", "THERE ARE 3 PLAYER OBJECTS!"}));
    gml::instance_destroy(second);
    for (ObjectId kind : {ObjectId::objLevelMusicWarm, ObjectId::objLevelMusicDark}) Put(kind, 0, 0);
    for (int i = 0; i < 3; ++i) UpdateStep();
    EXPECT_EQ(log_.messages.size(), 2u) << "the other controllers never warn";
}

// The player check reads the player unguarded where the other two wait for
// a playable character: without any player it skips its step (no message,
// no room, no exit); a player parent that is no playable character is
// still carried by it, and ignored by the other two.
TEST_F(RoomEdgeStep, WithoutAPlayerEveryControllerSkipsItsStep)
{
    struct Case {
        ObjectId controller;
        bool otherPlayerCarried;
    } cases[] = {
        {ObjectId::objLevelMusicWarm, false},
        {ObjectId::objLevelMusicDark, false},
        {ObjectId::objLevelMusicPlayerCheck, true},
    };
    gml::instance_destroy(player_);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    player_ = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.controller));
        DestroyAll(ObjectId::objPlayerParent);
        for (ObjectId kind : kControllers) DestroyAll(kind);
        ClearPendingRoom();
        Set(GlobalSlot::room_left, kWest);
        Set(GlobalSlot::room_up, 67);
        Put(c.controller, 0, 0);
        for (int i = 0; i < 3; ++i) UpdateStep();
        EXPECT_EQ(PendingRoom(), -1);
        EXPECT_EQ(Get(VariableId::fading_out), 0);
        EXPECT_TRUE(log_.messages.empty());
        gml::GMLInstance* other = Put(ObjectId::objPlayerParent, -1, 300);
        UpdateStep();
        EXPECT_EQ(PendingRoom(), c.otherPlayerCarried ? kWest : -1);
        EXPECT_EQ(X(other), c.otherPlayerCarried ? 959 : -1);
        log_.messages.clear();
    }
}

}  // namespace
}  // namespace scenestarttest
