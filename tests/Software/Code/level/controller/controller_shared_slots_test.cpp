// The level controller's room-change request is one set of variables that
// level exits, scenes, scene directors and the restart path each write under
// their own names. Every vocabulary must reach the controller's end step:
// a request written under any of them is carried out exactly like the
// controller's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/PlayedControllerRoom.h"

namespace controllertest {
namespace {

constexpr double kExitRoom = 7;

class ControllerSharedSlots : public PlayedControllerRoom {
protected:
    static double Room() { return gml::room_global(); }
};

// One vocabulary of the request: the flag that starts the fade-out, the flag
// that makes its end a room change, the room, and the fade counter.
struct Vocabulary {
    const char* who;
    VariableId pending;
    VariableId toRoom;
    VariableId room;
    VariableId fade;
};

constexpr Vocabulary kVocabularies[] = {
    {"the controller's own names", VariableId::transition_pending, VariableId::transition_to_room,
     VariableId::transition_room, VariableId::fade_level},
    {"a scene's faded room change", VariableId::fade_mode, VariableId::room_change_direct,
     VariableId::room_change_target, VariableId::fade_angle},
    {"a level exit", VariableId::closing, VariableId::exit_to_room, VariableId::exit_room, VariableId::colour_mix},
    {"a scene director", VariableId::transition_state, VariableId::keep_temp_save, VariableId::next_room,
     VariableId::fade_level},
    {"a dialogue scene", VariableId::transition_closing, VariableId::transition_to_room, VariableId::target_room,
     VariableId::transition_angle},
    {"a scene-room exit", VariableId::fading_out, VariableId::goto_room, VariableId::room_change_target,
     VariableId::fade_angle},
};

TEST_F(ControllerSharedSlots, ARoomChangeRequestedUnderAnyNameIsCarriedOut)
{
    for (const Vocabulary& v : kVocabularies) {
        SCOPED_TRACE(v.who);
        EnterRoom(kPlainRoom);
        Set(v.fade, 15.0);
        Set(v.toRoom, 1.0);
        Set(v.room, kExitRoom);
        Set(v.pending, 1.0);
        EndStep();
        EXPECT_EQ(Room(), kPlainRoom) << "not before the fade-out ends";
        EXPECT_EQ(Get(v.fade), 0.0);
        EndStep();
        EXPECT_EQ(Room(), kExitRoom);
        EXPECT_EQ(Get(v.pending), 0.0) << "the request is cleared under every name";
        EXPECT_EQ(Get(v.fade), 180.0) << "the next room starts from full light";
    }
}

// The music of the change: the flag that switches the track, the track, and
// the flag that stops the music.
TEST_F(ControllerSharedSlots, TheMusicOfAnExitIsTheMusicOfTheChange)
{
    struct Case {
        const char* who;
        VariableId change;
        VariableId track;
    } cases[] = {
        {"the controller's own names", VariableId::transition_track_flag, VariableId::transition_track},
        {"a scene", VariableId::music_fade_on_exit, VariableId::room_change_track},
        {"a level exit", VariableId::exit_change_music, VariableId::exit_music},
        {"a scene-room exit", VariableId::change_track, VariableId::next_track},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        EnterRoom(kPlainRoom);
        Set(VariableId::exit_stop_music, 0.0);
        Set(VariableId::fade_level, 0.0);
        Set(VariableId::exit_to_room, 1.0);
        Set(VariableId::exit_room, kExitRoom);
        Set(c.change, 1.0);
        gml::value_set(gml::script::slot(controller_, c.track), Value(std::string("\\Ashfall.mp3")).get());
        Set(VariableId::closing, 1.0);
        EndStep();
        EXPECT_EQ(Room(), kExitRoom);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::current_music_track)), "\\Ashfall.mp3")
            << "the track the HUD's music scripts know as the current one";
    }
}

// The restart flag that the end of the fade-out obeys, written as the scene
// directors and the HUD name it.
TEST_F(ControllerSharedSlots, TheRestartFlagRestartsUnderEveryName)
{
    for (const VariableId restart : {VariableId::transition_restart_game, VariableId::music_fade_on_restart}) {
        EnterRoom(kPlainRoom);
        Set(VariableId::fade_level, 0.0);
        Set(restart, 1.0);
        Set(VariableId::fade_mode, 1.0);
        EndStep();
        EXPECT_TRUE(RestartRequested());
        Set(restart, 0.0);
    }
}

// Room 2's reward is kept once the arena's cleared flag is set, whichever
// subsystem's name set it.
TEST_F(ControllerSharedSlots, TheClearedFlagKeepsTheRewardUnderEveryName)
{
    for (const VariableId cleared : {VariableId::arena_done, VariableId::enemies_cleared}) {
        EnterRoom(RoomId::room_2);
        DestroyAll(ObjectId::objClearBanner);
        Set(cleared, 1.0);
        EndStep();
        EXPECT_EQ(Instances(ObjectId::objClearBanner).size(), 0u);
    }
}

}  // namespace
}  // namespace controllertest
