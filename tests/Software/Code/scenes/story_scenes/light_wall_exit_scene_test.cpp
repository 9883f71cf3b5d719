// The light wall exit through the real update phases: its zone's strict
// bounds, the doors opening a degree a step (90 steps, the old music fading
// with the 1835 door's angle), a door on the player never solid, the
// walk-out only once both are open with "\Ashfall.mp3" started once and
// faded in, objects 1059 and 1186 set going once the player is above the
// room, the random flicker about once in 80 steps, and the draw's seven
// bars whatever loop_index held; no player is no fault.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace light_wall_exit_scene_test {

using namespace sceneworld;

class LightWallExit : public SceneWorld {
protected:
    gml::GMLInstance* PutWall()
    {
        gml::GMLInstance* wall = Put(ObjectId::objLightWallExitScene, 264, 0);
        SetVar(wall, VariableId::x1, 264);
        SetVar(wall, VariableId::y1, 0);
        SetVar(wall, VariableId::y2, 160);
        return wall;
    }
};

TEST_F(LightWallExit, TheZoneHasStrictBounds)
{
    struct Case {
        const char* what;
        double x, y;
        bool taken;
    } cases[] = {
        {"the left bound", 288, 190, false},  {"just inside the left", 288.5, 190, true},
        {"the right bound", 352, 190, false}, {"just inside the right", 351.5, 190, true},
        {"the bottom line", 320, 200, false}, {"just above the bottom", 320, 199.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* wall = PutWall();
        gml::GMLInstance* door = Put(ObjectId::object_1835, 200, 100);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, c.x, c.y, 12);
        Step();
        ExpectFrozen(player, c.taken ? 0.0 : 1.0);
        EXPECT_EQ(Angle(door), c.taken ? 1.0 : 0.0);
        EXPECT_EQ(Var(player, VariableId::dir), c.taken ? 90.0 : 0.0);
        EXPECT_EQ(Var(wall, VariableId::ready), 0.0);
        for (ObjectId kind : {ObjectId::objLightWallExitScene, ObjectId::object_1835, ObjectId::objPlayerWithUseKey})
            DestroyAll(kind);
    }
}

TEST_F(LightWallExit, TheDoorsOpenInNinetyStepsThenThePlayerWalksOut)
{
    gml::GMLInstance* wall = PutWall();
    gml::GMLInstance* left = Put(ObjectId::object_1835, 304, 150);
    gml::GMLInstance* right = Put(ObjectId::object_1836, 336, 150);
    EXPECT_EQ(Var(left, Builtin::solid), 1.0) << "the doors are made solid";
    EXPECT_EQ(Var(right, Builtin::solid), 1.0);
    gml::GMLInstance* restart = Put(ObjectId::objCreditsRoll, 0, 0);
    gml::GMLInstance* effect = Put(ObjectId::objRoomTrailEffect, 0, 0);
    SetVar(restart, VariableId::ready, 0);
    SetVar(effect, VariableId::ready, 0);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 320, 190, 12);
    Steps(89);
    EXPECT_EQ(Angle(left), 89.0);
    EXPECT_EQ(Angle(right), 271.0);
    EXPECT_DOUBLE_EQ(Var(wall, VariableId::music_volume), 1.0 - 89.0 / 90.0);
    EXPECT_EQ(Var(wall, VariableId::ready), 0.0) << "one door short keeps the walk-out back";
    EXPECT_EQ(Y(player), 190.0);
    EXPECT_NE(MusicTrack(), "\\Ashfall.mp3");
    Step();
    EXPECT_EQ(Angle(left), 90.0);
    EXPECT_EQ(Angle(right), 270.0);
    EXPECT_EQ(Var(wall, VariableId::music_volume), 0.0);
    EXPECT_EQ(Var(left, VariableId::started), 1.0);
    EXPECT_EQ(Var(right, VariableId::started), 1.0);
    EXPECT_EQ(Var(wall, VariableId::ready), 1.0) << "both open in the 90th step";
    Step();
    EXPECT_EQ(MusicTrack(), "\\Ashfall.mp3");
    EXPECT_EQ(Var(wall, VariableId::scene_track), 1.0);
    EXPECT_DOUBLE_EQ(Var(wall, VariableId::music_volume), 0.005) << "the new track drops to the doors' level";
    EXPECT_EQ(Y(player), 188.5);
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Other.mp3"));
    // From 188.5 the walk reaches -32 exactly after 147 more steps; it goes
    // on from the line, so the player is above the room in the next one.
    const int out = StepsUntil([&] { return Y(player) < -32.0; }, 400);
    EXPECT_EQ(out, 148);
    EXPECT_EQ(MusicTrack(), "\\Other.mp3") << "the track is started once";
    EXPECT_EQ(Var(restart, VariableId::ready), 1.0);
    EXPECT_EQ(Var(effect, VariableId::ready), 1.0);
    ExpectFrozen(player, 0.0);
    Steps(3);
    EXPECT_EQ(Y(player), -33.5) << "no further up once above -32";
    EXPECT_EQ(Var(wall, VariableId::ready), 1.0);
}

TEST_F(LightWallExit, ADoorOnThePlayerIsNeverSolid)
{
    PutWall();
    gml::GMLInstance* onPlayer = Put(ObjectId::object_1835, 320, 190);
    gml::GMLInstance* apart = Put(ObjectId::object_1836, 200, 100);
    PutPlayer(ObjectId::objPlayerWithUseKey, 320, 190, 12);
    Step();
    EXPECT_EQ(Var(onPlayer, Builtin::solid), 0.0);
    EXPECT_EQ(Var(apart, Builtin::solid), 1.0);
}

TEST_F(LightWallExit, TheFlickerComesAboutOnceInEightySteps)
{
    PutWall();
    gml::GMLInstance* flicker = Put(ObjectId::objDarkBackdrop, 0, 0);
    int triggers = 0;
    for (int step = 0; step < 8000; ++step) {
        SetVar(flicker, VariableId::flicker_trigger, 0);
        Step();
        triggers += Var(flicker, VariableId::flicker_trigger) == 1.0 ? 1 : 0;
    }
    // A chance of 1 in 80 a step, with no player in the room.
    EXPECT_GT(triggers, 60);
    EXPECT_LT(triggers, 140);
}

TEST_F(LightWallExit, TheDrawDrawsSevenBarsWhateverItsCounterHeld)
{
    gml::GMLInstance* wall = PutWall();
    SetVar(wall, VariableId::loop_index, 42);
    for (double dir : {4.0, 8.0}) {
        Draw(wall);
        EXPECT_EQ(Var(wall, VariableId::loop_index), 7.0);
        EXPECT_EQ(Var(wall, VariableId::dir), dir);
        EXPECT_EQ(Var(wall, VariableId::tint), 16711935.0) << "the last bar is fuchsia";
        EXPECT_GE(Var(wall, VariableId::offset_x), 0.0);
        EXPECT_LT(Var(wall, VariableId::offset_x), 16.0);
    }
}

}  // namespace light_wall_exit_scene_test
