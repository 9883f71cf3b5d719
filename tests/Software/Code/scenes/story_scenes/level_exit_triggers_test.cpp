// The top-edge exit and the exit zone through the real update phases with
// the level controller's end step: strict bounds, the request made once
// (while fade_mode is 0) with its scene and track until the controller
// enters the results room, the player moved meanwhile, the top-edge arrow
// held 24 pixels below the view's top, and no player being no fault.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "tests/support/SceneRoom.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace level_exit_triggers_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTriggerSubsystems[] = {&qwv2::story_scenes_registrations};

class LevelExitTriggers : public SceneRoom {
protected:
    LevelExitTriggers() : SceneRoom(kTriggerSubsystems) {}
};

TEST_F(LevelExitTriggers, TheTopEdgeTakesAPlayerAboveTheTopEdgeOfAClearLevel)
{
    struct Case {
        const char* what;
        double y;
        ObjectId enemy;  // objTopEdgeExit itself: none
        double route;
        bool taken;
        int32_t nextScene;
    } cases[] = {
        {"exactly on the edge", 0, ObjectId::objTopEdgeExit, 0, false, 0},
        {"half a pixel above", -0.5, ObjectId::objTopEdgeExit, 0, true, 287},
        {"the other route", -0.5, ObjectId::objTopEdgeExit, 1, true, 172},
        {"an enemy left", -0.5, ObjectId::objEnemyParent, 0, false, 0},
        {"a downed enemy left", -0.5, ObjectId::objEnemyDowned, 0, false, 0},
        {"a hostile group left", -0.5, ObjectId::objHostileGroup, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(kPlainRoom);
        Set(VariableId::fade_mode, 0.0);
        Set(VariableId::fade_level, 180.0);
        Set(GlobalSlot::next_scene_room, 0.0);
        Set(GlobalSlot::story_route, c.route);
        gml::GMLInstance* exit = Put(ObjectId::objTopEdgeExit, 320, 40);
        EXPECT_EQ(Var(exit, VariableId::wave), 0.0) << "its create starts the bob";
        if (c.enemy != ObjectId::objTopEdgeExit) Put(c.enemy, 600, 300);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 320, c.y, 12);
        UpdateStep();
        EXPECT_EQ(Y(player), c.taken ? c.y - 2 : c.y);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.taken ? 0.0 : 1.0);
        EXPECT_EQ(Var(player, VariableId::wave), c.taken ? 90.0 : 0.0);
        EXPECT_EQ(Get(VariableId::fade_mode), c.taken ? 1.0 : 0.0);
        EXPECT_EQ(Get(GlobalSlot::next_scene_room), c.nextScene);
        if (c.taken) {
            EXPECT_EQ(Get(VariableId::room_change_direct), 1.0);
            EXPECT_EQ(Get(VariableId::room_change_target), 67);
            EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1.0);
            EXPECT_EQ(Track(), "\\Ashfall.mp3");
            // 180 less 15 a step: the twelfth step after the request finds 0.
            EXPECT_EQ(StepsUntilRoom(67, 30), 12);
            EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
            EXPECT_EQ(Y(player), c.y - 26) << "walked up on every step";
        }
        for (ObjectId kind : {ObjectId::objTopEdgeExit, ObjectId::objEnemyParent, ObjectId::objEnemyDowned,
                              ObjectId::objHostileGroup, ObjectId::objPlayerWithUseKey})
            DestroyAll(kind);
    }
}

// A fade-out already under way (a restart's) is left alone: the player is
// still walked, but nothing of the request is written.
TEST_F(LevelExitTriggers, ARequestUnderWayIsLeftAlone)
{
    Set(VariableId::fade_mode, 1.0);
    Set(VariableId::room_change_target, 5.0);
    Set(GlobalSlot::next_scene_room, 3.0);
    Put(ObjectId::objTopEdgeExit, 320, 40);
    gml::GMLInstance* zone = Put(ObjectId::objExitZone, 100, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 320, -4, 12);
    Fire(gml::script::first_instance(ObjectId::objTopEdgeExit), gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Y(player), -6);
    MoveTo(player, 110, 200);
    Set(VariableId::fade_level, 100.0);
    Fire(zone, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(X(player), 108);
    EXPECT_EQ(Get(VariableId::room_change_target), 5.0);
    EXPECT_EQ(Get(GlobalSlot::next_scene_room), 3.0);
    EXPECT_EQ(Get(VariableId::fade_level), 113.0) << "the zone still holds the fade";
}

TEST_F(LevelExitTriggers, TheTopEdgeArrowStaysTwentyFourPixelsBelowTheViewTop)
{
    struct Case {
        const char* what;
        double viewY, exitY, drawnY;
    } cases[] = {
        {"well below the top", 0, 40, 40},
        {"exactly 24 below", 16, 40, 40},
        {"above the limit", 100, 40, 124},
    };
    gml::GMLInstance* exit = Put(ObjectId::objTopEdgeExit, 320, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::room_array_set(gml::kViewYView, 0, c.viewY);
        gml::script::set(exit, Builtin::y, c.exitY);
        const double wave = Var(exit, VariableId::wave);
        Draw(exit);
        EXPECT_EQ(Var(exit, VariableId::grain_shift_y), c.drawnY);
        EXPECT_EQ(Var(exit, VariableId::wave), wave + 4);
    }
    Put(ObjectId::objEnemyParent, 600, 300);
    gml::script::set(exit, Builtin::y, 500);
    Draw(exit);
    EXPECT_EQ(Var(exit, VariableId::grain_shift_y), 124) << "no arrow while an enemy is left";
    EXPECT_EQ(Var(exit, VariableId::wave), 12);
}

// The zone pulls a touching player 2 pixels a step toward its origin, also
// while enemies remain, asks once and holds the fade by 13 on every step of
// contact: the fade then falls by 2 a step.
TEST_F(LevelExitTriggers, TheExitZonePullsATouchingPlayerAndAsksForTheResultsRoom)
{
    Put(ObjectId::objEnemyParent, 600, 300);
    gml::GMLInstance* zone = Put(ObjectId::objExitZone, 200, 200);
    struct Case {
        const char* what;
        double x, y;
        bool touching;
        double dx, dy;
    } cases[] = {
        {"outside the contact mask", 200 + 33, 200, false, 0, 0},
        {"inside the contact mask only", 200 + 31, 200, true, -2, 0},
        {"below the origin", 200, 220, true, 0, -2},
        {"on the origin: direction 0", 200, 200, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(VariableId::fade_mode, 0.0);
        Set(VariableId::fade_level, 180.0);
        Set(GlobalSlot::next_scene_room, 0.0);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, c.x, c.y, 12);
        Fire(zone, gml::kEventStep, gml::kStepNormal);
        EXPECT_EQ(gml::script::get(zone, Builtin::mask_index), 3738) << "the smaller mask between steps";
        EXPECT_NEAR(X(player), c.x + c.dx, 1e-9);
        EXPECT_NEAR(Y(player), c.y + c.dy, 1e-9);
        EXPECT_EQ(Get(VariableId::fade_mode), c.touching ? 1.0 : 0.0);
        EXPECT_EQ(Get(GlobalSlot::next_scene_room), c.touching ? 249 : 0);
        EXPECT_EQ(Get(VariableId::fade_level), c.touching ? 193.0 : 180.0);
        if (c.touching) {
            EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0);
            EXPECT_EQ(Get(VariableId::room_change_target), 67);
            EXPECT_EQ(Track(), "\\Ashfall.mp3");
        }
        DestroyAll(ObjectId::objPlayerWithUseKey);
    }
}

TEST_F(LevelExitTriggers, TheZoneRequestReachesTheEndStepWhileThePlayerIsHeld)
{
    Put(ObjectId::objExitZone, 200, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 220, 200, 12);
    // Pulled in, the player stays on the origin's two sides, so every step
    // holds the fade by 13: from 180 it falls by 2 a step to 0 in 90 steps,
    // then from 13 a step below 0 until the 98th step finds it at -1.
    const int steps = StepsUntilRoom(67, 200);
    EXPECT_EQ(steps, 98);
    EXPECT_NEAR(X(player), 200, 2.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
}

TEST_F(LevelExitTriggers, NoPlayerIsNoFault)
{
    gml::GMLInstance* exit = Put(ObjectId::objTopEdgeExit, 320, 40);
    gml::GMLInstance* zone = Put(ObjectId::objExitZone, 200, 200);
    for (int i = 0; i < 3; ++i) UpdateStep();
    Draw(exit);
    Draw(zone);
    EXPECT_EQ(Get(VariableId::fade_mode), 0.0);
}

// The zone in the room that opens a level's story road takes the road the
// level select takes when the intro is skipped: the level's card (room 5)
// with the level's room as the card's target, its texts and its track; the
// results room is never entered.
class IntroExitZone : public LevelExitTriggers {
protected:
    gml::HeadlessOptions Options() override { return WithEveryRoom(LevelExitTriggers::Options()); }
};

TEST_F(IntroExitZone, TheOpeningRoomsZoneLeadsThroughTheLevelsCardToItsRoom)
{
    constexpr int32_t kTitleCardRoom = 5;
    struct Case {
        const char* what;
        int32_t room;
        double hard;
        double level;
        int32_t levelRoom;
        const char* title;
        const char* track;
    } cases[] = {
        {"BELOW DECK's prologue", 15, 0, 1, 11, "BELOW DECK", "\\wanderer.mp3"},
        {"CASEFILE's office", 63, 0, 2, 58, "CASEFILE", "\\Neonoir.mp3"},
        {"COLD PRESS's opening", 65, 0, 3, 69, "COLD PRESS", "\\Rift.mp3"},
        {"LAST TAKE's opening", 20, 0, 4, 76, "LAST TAKE", "\\Screenglow.mp3"},
        {"BELOW DECK's prologue played hard", 15, 1, 1, 311, "BELOW DECK", "\\wanderer.mp3"},
        {"LAST TAKE's opening played hard", 20, 1, 4, 318, "LAST TAKE", "\\Screenglow.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        Set(VariableId::fade_mode, 0.0);
        Set(VariableId::fade_level, 180.0);
        Set(GlobalSlot::hard_mode, c.hard);
        // What the story road's entry left: the act card first, the story track.
        Set(GlobalSlot::scene_first_room, 82.0);
        Set(GlobalSlot::level_number, 0.0);
        Put(ObjectId::objExitZone, 200, 200);
        PutPlayer(ObjectId::objPlayerWithUseKey, 210, 200, 12);
        UpdateStep();
        EXPECT_EQ(Get(VariableId::fade_mode), 1.0);
        EXPECT_EQ(Get(VariableId::room_change_target), kTitleCardRoom);
        EXPECT_EQ(Get(GlobalSlot::target_room), c.levelRoom) << "the card's way on";
        EXPECT_EQ(Get(GlobalSlot::level_number), c.level);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title_text)), c.title);
        EXPECT_EQ(Track(), c.track);
        for (int step = 0; step < 200 && Room() != kTitleCardRoom; ++step) {
            UpdateStep();
            ASSERT_NE(Room(), 67) << "the results room";
        }
        EXPECT_EQ(Room(), kTitleCardRoom);
        DestroyAll(ObjectId::objExitZone);
        DestroyAll(ObjectId::objPlayerWithUseKey);
    }
}

// Rooms that open no level's story road, the level's own rooms among them,
// keep the zone's end of the level.
TEST_F(IntroExitZone, OtherRoomsZoneStillEndsTheLevelIntoTheResults)
{
    for (int32_t room : {kPlainRoom, 11, 58, 76, 82}) {
        SCOPED_TRACE(room);
        Enter(room);
        Set(VariableId::fade_mode, 0.0);
        Set(VariableId::fade_level, 180.0);
        Set(GlobalSlot::next_scene_room, 0.0);
        Put(ObjectId::objExitZone, 200, 200);
        PutPlayer(ObjectId::objPlayerWithUseKey, 210, 200, 12);
        UpdateStep();
        EXPECT_EQ(Get(VariableId::room_change_target), 67);
        EXPECT_EQ(Get(GlobalSlot::next_scene_room), 249);
        DestroyAll(ObjectId::objExitZone);
        DestroyAll(ObjectId::objPlayerWithUseKey);
    }
}

}  // namespace level_exit_triggers_test
