// The game's start in this process, with the game's own handlers, on the
// start-up rooms of a small description (startup_rooms.json): the progress
// loader's room, the start-up choice screen's room, room 7 with its
// controller, room 0 and room 384, in that order. Every tick runs as the
// main loop runs it, and keys come through the PC input manager as a user
// presses them. The save data lives in a fresh HOME; a second application
// on the same save data, as a new process, starts again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "Software/Code/DemoApp.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace startup_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLoaderRoom = 4;
constexpr int32_t kChoiceRoom = 6;
constexpr int32_t kRoom7 = 7;
constexpr int32_t kRoom0 = 0;
constexpr int32_t kRoom384 = 384;
// Ticks until a room change that must come soon; far more than needed.
constexpr int kSoon = 120;

class StartupAcceptance : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            demoapp::write_content(folder_, std::string(RK_SOURCE_DIR) + "/tests/Software/Code/startup_rooms.json",
                                   demoapp::RoomsTable::Whole));
    }
    void TearDown() override
    {
        if (app_) Close();
    }

    // A start of the program: the native state as a new process has it.
    void Start()
    {
        qwv2::progress::reset_native_state();
        // The end of a program takes the game's registrations back.
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        ticks_ = 0;
    }
    void Stop() { Close(); }

    // One tick of the main loop.
    void Tick()
    {
        app_->UpdateServices();
        app_->Frame();
        app_->Step();
        app_->EndFrame();
        ++ticks_;
    }
    // Ticks until the current room is the one asked for; false when it is
    // not reached within the limit.
    bool TickUntilIn(int32_t room, int limit)
    {
        for (int i = 0; i < limit && Current() != room; ++i) Tick();
        return Current() == room;
    }

    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    // A key pressed for one tick and released in the next.
    void TypeKey(SDL_Scancode key)
    {
        Input()->OnSdlKeyDown(key, 0);
        Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }
    void ClickLeft()
    {
        Input()->SetMouseButton(0);
        Tick();
        Input()->ClearMouseButton(0);
        Tick();
    }

    static gml::GMLInstance* Screen() { return script::first_instance(ObjectId::objStartupChoiceScreen); }
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
    static std::string LastTrack()
    {
        const std::vector<gml::MusicTrack>& tracks = gml::AudioManager::Instance()->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }

    // The splash of a start: the loader's room is entered by the first
    // tick, the next room is asked for in the frame 490 frames later and
    // entered in the tick after. Returns the tick that asked.
    int PlaySplash()
    {
        Tick();
        EXPECT_EQ(Current(), kLoaderRoom);
        int asked = 0;
        for (int i = 0; i < 600 && Current() == kLoaderRoom; ++i) {
            Tick();
            if (asked == 0 && gml::RoomManager::Instance()->RoomRequest() >= 0) asked = ticks_;
        }
        return asked;
    }

    // A first start up to the choice: the splash, then the start-up room
    // with the choice on screen.
    void ReachTheChoice()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NE(Input(), nullptr);
        const int asked = PlaySplash();
        std::printf("the loader's room asked for the next room in tick %d\n", asked);
        EXPECT_EQ(asked, 491) << "490 frames after the frame that entered the room";
        ASSERT_EQ(Current(), kChoiceRoom);
        EXPECT_EQ(ticks_, asked + 1);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(script::get(Screen(), VariableId::choice), 1);
    }

    filetest::TempFolder folder_;
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    int ticks_ = 0;
};

TEST_F(StartupAcceptance, TheFirstStartAsksOnceAndTheNextStartSkipsTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());

    // The choice is shown with the second option selected; the arrows
    // toggle it once each (they reach the screen as its A and D).
    gml::GMLInstance* screen = Screen();
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(Current(), kChoiceRoom) << "the screen waits for the player";
    TypeKey(SDL_SCANCODE_LEFT);
    EXPECT_EQ(script::get(screen, VariableId::choice), 0);
    TypeKey(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(script::get(screen, VariableId::choice), 1);
    EXPECT_FALSE(SaveFile("censorship").has_value());

    TypeKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(SaveFile("censorship"), std::string("0"));
    EXPECT_EQ(script::get(screen, VariableId::transition_pending), 1);

    // The fade-out, then "Sensor" and room 7 with the hand-over flag set;
    // room 7's controller puts the flag back and goes on to room 0.
    for (int i = 0; i < kSoon && gml::RoomManager::Instance()->RoomRequest() != kRoom7; ++i) Tick();
    ASSERT_EQ(gml::RoomManager::Instance()->RoomRequest(), kRoom7);
    EXPECT_EQ(script::global_number(GlobalSlot::startup_screen_done), 1);
    ASSERT_TRUE(TickUntilIn(kRoom7, 3));
    EXPECT_EQ(Text(script::global(GlobalSlot::music_track)), "\\Sensor.mp3");
    EXPECT_EQ(LastTrack(), "archive:Music/Sensor.ogg");
    EXPECT_EQ(script::global_number(GlobalSlot::startup_screen_done), 0) << "room 7 plays its scene next time";
    ASSERT_TRUE(TickUntilIn(kRoom0, 3));

    // A restart of the game enters the loader's room again, which sends the
    // game straight on to room 384 without the splash.
    gml::GMLValue ignored;
    gml::game_restart(&ignored);
    ASSERT_TRUE(TickUntilIn(kLoaderRoom, 3));
    EXPECT_EQ(script::global_number(GlobalSlot::startup_screen_done), 0) << "the start globals are back";
    Tick();
    EXPECT_EQ(Current(), kRoom384);
    Stop();

    // The next start, on the same save data: the splash again (a new
    // process), then the start-up room only asks for the next room.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(PlaySplash(), 491);
    ASSERT_EQ(Current(), kChoiceRoom);
    EXPECT_EQ(gml::RoomManager::Instance()->RoomRequest(), kRoom7) << "asked at once, in the creation";
    EXPECT_EQ(script::global_number(GlobalSlot::censorship), 0);
    Tick();
    EXPECT_EQ(Current(), kRoom7);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(Current(), kRoom7) << "without the hand-over room 7 plays its opening scene";
    EXPECT_TRUE(TickUntilIn(kRoom0, 400)) << "and goes on to room 0 once it is over";
}

// A left click anywhere confirms as Enter does: the screen's filter
// answers its Enter for the click.
TEST_F(StartupAcceptance, ALeftClickConfirmsTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(ReachTheChoice());
    ClickLeft();
    EXPECT_EQ(SaveFile("censorship"), std::string("0"));
    EXPECT_EQ(script::get(Screen(), VariableId::transition_pending), 1);
    EXPECT_TRUE(TickUntilIn(kRoom7, kSoon));
}

}  // namespace startup_acceptance_test
