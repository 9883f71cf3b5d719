// The level controller's restart key, room start and alarm 0, fired through
// the event tables: when R may act, checkpoint or full restart, the music
// each room keeps across the restart, the fade and floor decals of a room
// start, and the pause ending one step after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PlayedControllerRoom.h"
#include "runekiln/lib/resources/SoundBuiltins.h"

namespace controllertest {
namespace {

class ControllerEvents : public PlayedControllerRoom {
protected:
    // Back to a level in play: no body, no choice screen, no requests, no
    // flag file, no sound.
    void Reset()
    {
        DestroyAll(ObjectId::objDeadBody);
        DestroyAll(ObjectId::objCharacterSelect);
        DestroyAll(ObjectId::objArmedGuardTalker);
        Set(VariableId::restart_ready, 0.0);
        gml::value_set_real(&gml::restart_request_global(), 0.0);
        gml::value_set_real(&gml::load_request_global(), 0.0);
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 0;
        Value name("restartmusic"), ignored;
        gml::file_delete(ignored.get(), name.get());
        sounds_.StopAll();
        EnterRoom(kPlainRoom);
    }
    static void PlaySound(SoundId sound)
    {
        Value index(ToIndex(sound)), ignored;
        gml::sound_play(ignored.get(), index.get());
    }
};

TEST_F(ControllerEvents, TheRestartKeyActsOnlyOnTheDeathScreenOfARestartableDeath)
{
    struct Case {
        const char* what;
        bool dead;
        double ready;
        double sprite;
        int32_t room;
        bool choosing;
        bool restarts;
    } cases[] = {
        {"alive", false, 1, 0, kPlainRoom, false, false},
        {"dead before the prompt", true, 0, 0, kPlainRoom, false, false},
        {"dead with the prompt up", true, 1, 0, kPlainRoom, false, true},
        {"dead body of sprite 1640", true, 1, ToIndex(SpriteId::sprite_1640), kPlainRoom, false, false},
        {"dead body of sprite 2590", true, 1, ToIndex(SpriteId::sprite_2590), kPlainRoom, false, false},
        {"dead body of sprite 2592", true, 1, ToIndex(SpriteId::sprite_2592), kPlainRoom, false, false},
        {"dead body of a neighbouring sprite", true, 1, ToIndex(SpriteId::sprite_2592) - 1, kPlainRoom, false, true},
        {"room 179", true, 1, 0, ToIndex(RoomId::room_179), false, false},
        {"a character choice on screen", true, 1, 0, kPlainRoom, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        EnterRoom(c.room);
        if (c.dead) Die(c.sprite);
        Set(VariableId::restart_ready, c.ready);
        if (c.choosing) Create(ObjectId::objCharacterSelect);
        PressR();
        EXPECT_EQ(RestartRequested(), c.restarts);
        EXPECT_EQ(LoadRequested(), "");
    }
}

// Only the first body counts: a second body with a final sprite changes
// nothing.
TEST_F(ControllerEvents, TheFirstDeadBodyDecides)
{
    Die(0);
    Create(ObjectId::objDeadBody);
    gml::script::set(Instances(ObjectId::objDeadBody).back(), gml::script::Builtin::sprite_index,
                     ToIndex(SpriteId::sprite_1640));
    PressR();
    EXPECT_TRUE(RestartRequested());
}

TEST_F(ControllerEvents, TheRestartKeyLoadsTheCheckpointElseRestartsTheGame)
{
    for (const bool checkpoint : {true, false}) {
        SCOPED_TRACE(checkpoint ? "with a checkpoint" : "without one");
        Reset();
        if (checkpoint) MakeCheckpoint();
        Die();
        PressR();
        EXPECT_EQ(LoadRequested(), checkpoint ? "tempsave" : "");
        EXPECT_EQ(RestartRequested(), !checkpoint);
    }
}

// The music after the restart: the alarm of rooms 131-133 and 358-360
// stops and the level's music comes back to its level; room 133 after its
// scene keeps the music off, rooms 91 and 325 during the guard's chase
// resume the chase track, and rooms 198 and 199 keep their ambient loop.
TEST_F(ControllerEvents, TheRestartKeyLeavesEachRoomItsMusic)
{
    const std::optional<std::string> none;
    const std::optional<std::string> silent = std::string();
    const std::optional<std::string> malice = std::string("\\malice.mp3");
    struct Case {
        int32_t room;
        double sceneFlag;
        int guard;  // -1: no guard; else its transition_restart_game
        bool alarmStops;
        bool ambientLoops;
        std::optional<std::string> flagFile;
    };
    std::vector<Case> cases;
    for (int32_t room : {131, 132, 358, 359, 360}) cases.push_back({room, 1, -1, true, false, none});
    cases.push_back({133, 0, -1, true, false, none});
    cases.push_back({133, 1, -1, true, false, silent});
    for (int32_t room : {91, 325}) {
        cases.push_back({room, 0, 1, false, false, malice});
        cases.push_back({room, 0, 0, false, false, none});
        cases.push_back({room, 0, -1, false, false, none});
    }
    for (int32_t room : {198, 199}) cases.push_back({room, 0, -1, false, true, none});
    cases.push_back({kPlainRoom, 1, 1, false, false, none});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "room " << c.room << ", scene flag " << c.sceneFlag << ", guard " << c.guard);
        Reset();
        EnterRoom(c.room);
        Set(GlobalSlot::scene_flag, c.sceneFlag);
        if (c.guard >= 0)
            gml::script::set(Create(ObjectId::objArmedGuardTalker), VariableId::transition_restart_game, c.guard);
        PlaySound(SoundId::sound_107);
        Die();
        PressR();
        EXPECT_EQ(Playing(SoundId::sound_107), c.alarmStops ? 0.0 : 1.0);
        EXPECT_EQ(Playing(SoundId::sound_115), c.ambientLoops ? 1.0 : 0.0);
        EXPECT_EQ(Read("restartmusic"), c.flagFile);
        EXPECT_TRUE(RestartRequested());
    }
}

TEST_F(ControllerEvents, TheRoomStartFadesInUnlessBackFromThePause)
{
    for (const double paused : {0.0, 1.0}) {
        SCOPED_TRACE(::testing::Message() << "paused " << paused);
        Set(GlobalSlot::paused, paused);
        Set(VariableId::fade_level, 90.0);
        RoomStart();
        EXPECT_EQ(Get(VariableId::fade_level), paused == 1.0 ? 90.0 : 0.0);
        EXPECT_EQ(Get(GlobalSlot::paused), paused) << "the pause lasts until the next step";
        UpdateStep();
        EXPECT_EQ(Get(GlobalSlot::paused), 0.0) << "alarm 0 ends it one step after the room start";
    }
}

TEST_F(ControllerEvents, TheRoomStartMakesOneFloorDecalControllerAtTheController)
{
    ASSERT_TRUE(Instances(ObjectId::objFloorDecals).empty());
    RoomStart();
    const std::vector<gml::GMLInstance*> decals = Instances(ObjectId::objFloorDecals);
    ASSERT_EQ(decals.size(), 1u);
    EXPECT_EQ(gml::script::get(decals[0], gml::script::Builtin::x), kControllerX);
    EXPECT_EQ(gml::script::get(decals[0], gml::script::Builtin::y), kControllerY);
    RoomStart();
    EXPECT_EQ(Instances(ObjectId::objFloorDecals).size(), 1u) << "a room start that finds one makes none";
}

}  // namespace
}  // namespace controllertest
