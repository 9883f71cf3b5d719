// The transition room 182 of the demo content, run in this process with the
// game's own handlers and frame loop: the screen fades in over its first 36
// frames, holds until its alarm 240 steps after it was made, fades out over
// 100 frames with the music volume following, asks for scene_room on the
// frame after the fade reached 0, and the room change a tick later starts
// the scene's track; a scene_room naming no room leads to the menu home
// room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kTransitionRoom = 182;
constexpr int32_t kSceneRoom = 179;

class TransitionRoom : public demoapp::DemoTest {
protected:
    // The room entered with the scene it leads to set as an exit sets it.
    void Enter(double sceneRoom)
    {
        ASSERT_TRUE(StartInRoom(kTransitionRoom)) << "every loader stage ran and room 182 was entered";
        script::set_global(GlobalSlot::scene_room, sceneRoom);
        gml::value_set_string(script::global(GlobalSlot::scene_track), TxString("\\Ashfall.mp3"));
        script::set_global(GlobalSlot::music_volume, 1);
        ASSERT_EQ(Instances(ObjectId::objTitleTransitionScreen).size(), 1u);
        screen_ = Instances(ObjectId::objTitleTransitionScreen)[0];
    }
    double Screen(VariableId id) const { return script::get(screen_, id); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    static std::string LastTrack()
    {
        const std::vector<gml::MusicTrack>& tracks = gml::AudioManager::Instance()->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }

    gml::GMLInstance* screen_ = nullptr;
};

TEST_F(TransitionRoom, TheScreenFadesInHoldsFadesOutAndEntersTheSceneWithItsTrack)
{
    ASSERT_NO_FATAL_FAILURE(Enter(kSceneRoom));
    // The tick that entered the room drew the screen's first frame.
    EXPECT_EQ(Screen(VariableId::fade_level), 5);
    int ticks = 1;
    while (Screen(VariableId::fade_level) < 180 && ticks < 100) {
        Tick();
        ++ticks;
        EXPECT_EQ(Screen(VariableId::fade_level), 5.0 * ticks) << "tick " << ticks;
    }
    EXPECT_EQ(ticks, 36) << "36 drawn frames";
    while (Screen(VariableId::fading_out) == 0 && ticks < 400) {
        Tick();
        ++ticks;
        EXPECT_EQ(Screen(VariableId::fade_level), 180);
    }
    EXPECT_EQ(ticks, 240) << "the alarm fired in the 240th step";
    EXPECT_EQ(Screen(VariableId::fade_level), 180) << "the fade-out starts with the next frame";

    std::vector<double> volumes;
    while (Screen(VariableId::fade_level) > 0 && ticks < 400) {
        Tick();
        ++ticks;
        volumes.push_back(qwv2::progress::native_state().musicRelativeLevel);
        EXPECT_EQ(RoomRequest(), -1);
    }
    EXPECT_EQ(volumes.size(), 100u) << "exactly 100 frames";
    ASSERT_FALSE(volumes.empty());
    EXPECT_NEAR(volumes.front(), 0.99, 1e-6) << "the music level is kept in single precision";
    EXPECT_EQ(volumes.back(), 0);
    EXPECT_EQ(Current(), kTransitionRoom);

    // The frame after the level reached 0 asks for the room; the screen
    // steps no more in that tick.
    const size_t sparks = Instances(ObjectId::objTransitionSpark).size();
    Tick();
    EXPECT_EQ(Current(), kTransitionRoom);
    EXPECT_EQ(Instances(ObjectId::objTransitionSpark).size(), sparks) << "no step after the request";
    Tick();
    EXPECT_EQ(Current(), kSceneRoom) << "the change is carried out at the start of the next tick";
    EXPECT_EQ(LastTrack(), "archive:Music/Ashfall.ogg") << "the room end started the scene's track";
}

TEST_F(TransitionRoom, ASceneRoomThatNamesNoRoomLeadsToTheMenuHomeRoom)
{
    ASSERT_NO_FATAL_FAILURE(Enter(-1));
    script::set(screen_, VariableId::fading_out, 1);
    script::set(screen_, VariableId::fade_level, 1.8);
    Tick();
    EXPECT_EQ(Screen(VariableId::fade_level), 0);
    Tick();
    Tick();
    EXPECT_EQ(Current(), 0) << "the menu home room, not a black screen asking again";
}

}  // namespace
