// A level's whole road in room 95 of the demo content, in this process with
// the game's own handlers: the room starts without a player, so the car
// stands in for one, opens its door and lets the character step out and
// take control; killing both enemies shows the "LEVEL CLEAR" banner and
// switches the music; walking onto the car boards it, and the level
// controller fades out to room 5, whose level-name card fades its
// panorama in, holds it, fades it out and goes on to the next room with the
// track room 95 is left with.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace level_flow_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kFlowRoom = 95;
constexpr int32_t kCardRoom = 5;
constexpr int32_t kNextRoom = 179;
constexpr double kCarX = 160;
constexpr double kCarY = 320;

class LevelFlowRoom : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Car() { return script::first_instance(ObjectId::objSceneStart); }
    static gml::GMLInstance* Character() { return script::first_instance(ObjectId::objRushPlayer); }
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }
    static std::vector<std::string> Tracks()
    {
        std::vector<std::string> names;
        for (const gml::MusicTrack& track : gml::AudioManager::Instance()->GetTracks())
            names.emplace_back(track.name.CStr());
        return names;
    }
    static std::string LastTrack()
    {
        const std::vector<std::string> names = Tracks();
        return names.empty() ? std::string() : names.back();
    }
    // Ticks until done, counting them; -1 when the limit ran out first.
    int CountTicksUntil(const std::function<bool()>& done, int limit)
    {
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (done()) return ticks;
            Tick();
        }
        return -1;
    }
};

TEST_F(LevelFlowRoom, ArrivalClearBoardingAndTheCardIntoTheNextRoomWithItsTrack)
{
    ASSERT_TRUE(StartInRoom(kFlowRoom)) << "every loader stage ran and room 95 was entered";
    script::set_global(GlobalSlot::hard_mode, 0.0);

    // Arrival: the car and a hidden placeholder in the player's place.
    ASSERT_NE(Car(), nullptr);
    ASSERT_EQ(Character(), nullptr) << "the room starts without a playable character";
    const std::vector<gml::GMLInstance*> stand_ins = Instances(ObjectId::objPlayerParent);
    ASSERT_EQ(stand_ins.size(), 1u);
    EXPECT_EQ(script::get(stand_ins[0], Builtin::object_index), ToIndex(ObjectId::objDeadBody));
    EXPECT_EQ(script::get(stand_ins[0], Builtin::visible), 0);
    EXPECT_EQ(script::get(Car(), VariableId::ready), 1) << "the arrival runs";
    EXPECT_EQ(Instances(ObjectId::objEnemyParent).size(), 2u);

    // The door opens by 0.2 a step to 6: the character is made in the
    // step the door is found open, about 30 steps in.
    const int opened = CountTicksUntil([] { return Character() != nullptr; }, 60);
    EXPECT_GE(opened, 30);
    EXPECT_LE(opened, 32);
    EXPECT_GE(script::get(Car(), VariableId::door_open), 6 - 1e-9);
    EXPECT_EQ(script::get(Character(), VariableId::can_move), 0) << "walking out under the car's control";
    EXPECT_EQ(Instances(ObjectId::objDeadBody).size(), 0u) << "the placeholder is gone";
    // 18 moves of 2 pixels to the car's left (up, the car facing right).
    const int walked = CountTicksUntil([] { return script::get(Character(), VariableId::can_move) == 1; }, 40);
    EXPECT_EQ(walked, 18) << "the character gets control in the step after its 18th move";
    EXPECT_DOUBLE_EQ(X(Character()), kCarX);
    EXPECT_NEAR(Y(Character()), kCarY - 36, 1e-9);
    EXPECT_EQ(script::get(Car(), VariableId::ready), 2);

    // The clear: both enemies killed.
    for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) gml::instance_destroy(enemy);
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objLevelClearBanner).empty(); }, 120));
    gml::GMLInstance* banner = Instances(ObjectId::objLevelClearBanner)[0];
    EXPECT_EQ(script::global_number(GlobalSlot::level_cleared), 1);
    const TxString* text = gml::value_text(script::slot(banner, VariableId::banner_text));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->CStr(), "LEVEL CLEAR");
    EXPECT_EQ(LastTrack(), "archive:Music/Screenglow.ogg");
    Tick();
    Tick();
    EXPECT_GT(gml::value_number(gml::value_element_get(script::slot(banner, VariableId::ready), 0)), 0)
        << "the first letter is shown";

    // Boarding: walking down onto the car.
    Input()->OnSdlKeyDown(SDL_SCANCODE_S, 0);
    const int reached = CountTicksUntil([] { return script::get(Car(), VariableId::boarding) == 1; }, 120);
    Input()->OnSdlKeyUp(SDL_SCANCODE_S, 0);
    ASSERT_GE(reached, 0) << "the character walked onto the car";
    EXPECT_GT(script::get(Car(), VariableId::door_open), 0) << "the door opened as the character came near";
    EXPECT_EQ(script::get(Character(), VariableId::can_move), 0);
    ASSERT_TRUE(TickUntil([] { return script::get(Character(), Builtin::visible) == 0; }, 60)) << "pulled in";
    EXPECT_LE(std::hypot(X(Character()) - kCarX, Y(Character()) - kCarY), 12);
    const int requested = CountTicksUntil([] { return script::get(Controller(), VariableId::fading_out) == 1; }, 60);
    EXPECT_EQ(requested, 30) << "the step that hides the player counts end_delay down from 30 too";
    EXPECT_EQ(script::get(Controller(), VariableId::target_room), kCardRoom);
    EXPECT_EQ(script::get(Controller(), VariableId::change_track), 1);
    const TxString* track = gml::value_text(script::slot(Controller(), VariableId::scene_track));
    ASSERT_NE(track, nullptr);
    EXPECT_STREQ(track->CStr(), "\\Downpour.mp3");
    EXPECT_EQ(script::global_number(GlobalSlot::level_room), kNextRoom) << "the chapter tables' next room";

    // The controller's fade-out, then room 5 with the track started.
    const int faded = CountTicksUntil([] { return Current() == kCardRoom; }, 60);
    EXPECT_GE(faded, 12);
    EXPECT_LE(faded, 14);
    EXPECT_EQ(LastTrack(), "archive:Music/Downpour.ogg");
    gml::GMLInstance* card = script::first_instance(ObjectId::objLevelTitleCard);
    ASSERT_NE(card, nullptr);
    const TxString* title = gml::value_text(script::global(GlobalSlot::scene_title));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->CStr(), "TEST DRIVE");
    // Fade in: fade_angle to 180 by 5 a drawn frame, the first drawn in the
    // tick that entered the room; the hold ends with the alarm 240 steps
    // after the card's create; the fade-out back to 0, then the change.
    EXPECT_EQ(script::get(card, VariableId::fade_angle), 5);
    const int fadeIn = CountTicksUntil([card] { return script::get(card, VariableId::fade_angle) >= 180; }, 60);
    EXPECT_EQ(fadeIn + 1, 36) << "drawn frames of the fade-in";
    const int held = CountTicksUntil([card] { return script::get(card, VariableId::leaving) == 1; }, 300);
    EXPECT_EQ(fadeIn + held + 1, 240) << "steps from the card's create to the end of the hold";
    const int fadeOut = CountTicksUntil([] { return Current() != kCardRoom; }, 60);
    EXPECT_EQ(fadeOut, 38) << "36 frames of fade-out, the next drawn frame asks for the room and the one after "
                              "enters it";
    EXPECT_EQ(Current(), kNextRoom);
    EXPECT_NE(Controller(), nullptr);
    EXPECT_EQ(LastTrack(), "archive:Music/Downpour.ogg") << "the next room is entered with the track";
}

}  // namespace level_flow_room_test
