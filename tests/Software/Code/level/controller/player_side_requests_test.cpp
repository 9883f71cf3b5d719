// The level controller's fields as the player-side objects write them, under
// their names (room_change_pending, room_change_to_room, target_room,
// change_music_on_exit, exit_track, transition_timer, noise_timer): each
// write lands in the slot the controller's own events read, so a request
// made by those names is carried out by the controller's end step (the
// static noise by the noise overlay its draw runs).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/PlayedControllerRoom.h"
#include "Software/Code/kit/draw/StaticOverlay.h"

namespace controllertest {
namespace {

constexpr double kRequestedRoom = 7;

class PlayerSideRequests : public PlayedControllerRoom {
protected:
    static double Room() { return gml::room_global(); }
    void SetTrack(VariableId variable, const char* track)
    {
        gml::value_set_string(gml::script::slot(controller_, variable), TxString(track));
    }
};

TEST_F(PlayerSideRequests, AnExitRequestByThePlayerSideNamesIsCarriedOutByTheEndStep)
{
    struct Case {
        const char* what;
        double changeMusic;
        std::string track;
    } cases[] = {
        {"keeping the music", 0, "\\Sensor.mp3"},
        {"with a new track", 1, "\\Ashfall.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(kPlainRoom);
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Sensor.mp3"));
        Set(VariableId::room_change_pending, 1.0);
        Set(VariableId::room_change_to_room, 1.0);
        Set(VariableId::target_room, kRequestedRoom);
        Set(VariableId::change_music_on_exit, c.changeMusic);
        SetTrack(VariableId::exit_track, "\\Ashfall.mp3");
        Set(VariableId::transition_timer, 30.0);

        EndStep();
        EXPECT_EQ(Get(VariableId::transition_timer), 15.0) << "the fade-out takes 15 a step";
        EXPECT_EQ(Get(VariableId::room_change_pending), 1.0);
        EXPECT_NE(Room(), kRequestedRoom);
        EndStep();
        EndStep();
        EXPECT_EQ(Room(), kRequestedRoom);
        EXPECT_EQ(Get(VariableId::room_change_pending), 0.0);
        EXPECT_EQ(Get(VariableId::transition_timer), 180.0) << "the next room starts from full light";
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), c.track);
    }
}

TEST_F(PlayerSideRequests, ARequestNotToARoomGoesBackToTheCheckpoint)
{
    EnterRoom(kPlainRoom);
    MakeCheckpoint();
    Set(VariableId::room_change_pending, 1.0);
    Set(VariableId::room_change_to_room, 0.0);
    Set(VariableId::target_room, kRequestedRoom);
    Set(VariableId::transition_timer, 0.0);
    EndStep();
    EXPECT_EQ(Get(VariableId::room_change_pending), 0.0);
    EXPECT_NE(Room(), kRequestedRoom);
    EXPECT_EQ(LoadRequested(), "tempsave");
}

TEST_F(PlayerSideRequests, TheNoiseTimerIsWhatTheControllersStaticNoiseCountsDown)
{
    EnterRoom(kPlainRoom);
    Set(VariableId::noise_timer, 60.0);
    Value ignored;
    static_overlay_draw(ignored.out(), controller_, controller_);
    EXPECT_EQ(Get(VariableId::noise_timer), 59.0);
}

}  // namespace
}  // namespace controllertest
