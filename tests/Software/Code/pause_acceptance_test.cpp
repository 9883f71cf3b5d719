// The pause in this process, with the game's own handlers, on a small
// description (pause_rooms.json): level room 11 with the game controller,
// and the pause room 96 with the pause screen and menu. Every tick runs as
// the main loop runs it; keys come through the PC input manager as a user
// presses them, a pad is an SDL virtual pad, and the window's deactivation
// is the application's pause request.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/PadTestSupport.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace pause_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLevelRoom = 11;
constexpr int32_t kPauseRoom = 96;
constexpr int32_t kAttackSlot = 4;
constexpr int32_t kAttackAction = 6;
// The ids of the level's placed instances.
constexpr int32_t kFirstPlaced = 111000;
constexpr int32_t kLastPlaced = 111999;

class PauseAcceptance : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(demoapp::write_content(
            folder_, std::string(RK_SOURCE_DIR) + "/tests/Software/Code/pause_rooms.json", demoapp::RoomsTable::Whole));
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        ASSERT_EQ(app_->Init(), 1);
        // The controls file's mount, as the program's start-up makes it.
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
        ASSERT_TRUE(TickUntil([] { return Current() == kLevelRoom; }, 10));
        // The level has faded in: the pause may open.
        ASSERT_TRUE(TickUntil([] { return script::get(Controller(), VariableId::fade_level) >= 180; }, 400));
    }
    void TearDown() override
    {
        config_.Release();
        if (app_) Close();
    }

    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }
    static gml::GMLInstance* Menu() { return script::first_instance(ObjectId::objPauseMenu); }
    static gml::GMLInstance* Controls() { return script::first_instance(ObjectId::objPauseControlsMenu); }
    static double Selected() { return script::get(Menu(), VariableId::selected_item); }
    void TapKey(SDL_Scancode key)
    {
        Input()->OnSdlKeyDown(key, 0);
        Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }
    void TapButton(padtest::VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.SetButton(button, true);
        Tick();
        pad.SetButton(button, false);
        Tick();
    }
    // In the pause room with the menu shown (its opening delay over).
    void ExpectPaused()
    {
        ASSERT_TRUE(TickUntil([] { return Current() == kPauseRoom; }, 5));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_NE(script::first_instance(ObjectId::objPauseScreen), nullptr);
        EXPECT_EQ(Selected(), 0) << "PLAY lit";
        EXPECT_EQ(script::global_number(GlobalSlot::pause_return_room), kLevelRoom);
        ASSERT_TRUE(TickUntil([] { return script::get(Menu(), VariableId::open_delay) <= 0; }, 30));
    }
    // Back in the level with every placed instance where it was.
    void ExpectResumedWith(const std::vector<std::vector<double>>& level)
    {
        ASSERT_TRUE(TickUntil([] { return Current() == kLevelRoom; }, 60));
        EXPECT_EQ(LevelPlaces(), level);
    }
    // The placed instances of the level (ids of the room data), with where
    // they stand.
    static std::vector<std::vector<double>> LevelPlaces()
    {
        std::vector<std::vector<double>> places;
        for (int32_t id : Live()) {
            if (id < kFirstPlaced || id > kLastPlaced) continue;
            gml::GMLInstance* i = script::instance_of(id);
            // The controller follows the aim cursor every frame.
            if (i == Controller()) places.push_back({static_cast<double>(id)});
            else places.push_back({static_cast<double>(id), X(i), Y(i)});
        }
        std::sort(places.begin(), places.end());
        return places;
    }
    // The keys of the controls file (its first list).
    static std::vector<int32_t> SavedKeys()
    {
        std::vector<int32_t> keys;
        TxPointer<TxFile> file = TxFile::Open(TxString("config:controls.dat"), kTxFileRead, true);
        if (!file || !file->WaitUntilReady()) return keys;
        uint8_t bytes[4 * 10] = {};
        const uint32_t got = file->Read(bytes, sizeof bytes);
        file->Close();
        for (uint32_t at = 4; at + 4 <= got; at += 4) {
            int32_t word = 0;
            std::memcpy(&word, bytes + at, 4);
            keys.push_back(word);
        }
        return keys;
    }

    TxPointer<TxMount> config_;
    filetest::TempFolder folder_;
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
};

// Esc pauses; Down and S move the light, D and A move the music level;
// Enter on PLAY brings the level back as it was.
TEST_F(PauseAcceptance, EscPausesTheSlidersMoveAndPlayResumesTheLevel)
{
    const std::vector<std::vector<double>> level = LevelPlaces();
    TapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(ExpectPaused());
    TapKey(SDL_SCANCODE_DOWN);
    const double afterDown = Selected();
    EXPECT_GT(afterDown, 0);
    while (Selected() != 3) TapKey(SDL_SCANCODE_S);
    const double music = script::global_number(GlobalSlot::music_volume);
    TapKey(music < 1 ? SDL_SCANCODE_D : SDL_SCANCODE_A);
    const double moved = script::global_number(GlobalSlot::music_volume);
    EXPECT_NEAR(std::abs(moved - music), 0.1, 1e-9);
    while (Selected() != 0) TapKey(SDL_SCANCODE_W);
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(Menu(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectResumedWith(level));
    EXPECT_NEAR(script::global_number(GlobalSlot::music_volume), moved, 1e-9) << "the level saved on leaving";
}

// CONFIG, the attack row, F: after Esc and PLAY the controls file holds F
// for slot 4 and F drives the attack.
TEST_F(PauseAcceptance, ConfigRebindsTheAttackToF)
{
    TapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(ExpectPaused());
    while (Selected() != 2) TapKey(SDL_SCANCODE_S);
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_NE(Controls(), nullptr);
    TapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(script::get(Controls(), VariableId::selected), 1);
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(script::get(Controls(), VariableId::editing), 1);
    TapKey(SDL_SCANCODE_F);
    EXPECT_EQ(script::get(Controls(), VariableId::editing), 0);
    EXPECT_EQ(QWV2ActionMap::Instance()->GetSlotKey(kAttackSlot), 'F');
    TapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Controls(), nullptr);
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(TickUntil([] { return script::get(Menu(), VariableId::open_delay) <= 0; }, 30));
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(TickUntil([] { return Current() == kLevelRoom; }, 60));
    const std::vector<int32_t> keys = SavedKeys();
    ASSERT_GT(keys.size(), static_cast<size_t>(kAttackSlot));
    EXPECT_EQ(keys[kAttackSlot], 'F');
    Input()->OnSdlKeyDown(SDL_SCANCODE_F, 0);
    Tick();
    EXPECT_TRUE(QWV2ActionMap::Instance()->IsHeld(kAttackAction));
    Input()->OnSdlKeyUp(SDL_SCANCODE_F, 0);
    Tick();
}

// EJECT outside a test play restarts the game.
TEST_F(PauseAcceptance, EjectRestartsTheGame)
{
    const int32_t controller = script::get(Controller(), script::Builtin::id);
    TapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NO_FATAL_FAILURE(ExpectPaused());
    while (Selected() != 5) TapKey(SDL_SCANCODE_W);
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(TickUntil([] { return Current() == kLevelRoom; }, 30)) << "the first room again";
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(script::global_number(GlobalSlot::paused), 0) << "a fresh start, not a resume";
    EXPECT_EQ(script::get(Controller(), script::Builtin::id), controller) << "the placed controller";
    EXPECT_EQ(script::first_instance(ObjectId::objPauseScreen), nullptr);
}

// A pad: Start pauses, the d-pad moves, A chooses CONFIG, the attack row
// is rebound to X, B leaves the controls screen, Start resumes.
TEST_F(PauseAcceptance, APadPausesRebindsAndResumes)
{
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_TRUE(pad.Ok());
    QWV2ActionMap::Instance()->SetGamepadSetting(1);
    Tick();
    const std::vector<std::vector<double>> level = LevelPlaces();
    TapButton(pad, SDL_CONTROLLER_BUTTON_START);
    ASSERT_NO_FATAL_FAILURE(ExpectPaused());
    while (Selected() != 2) TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(Controls(), nullptr);
    TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    TapButton(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(script::get(Controls(), VariableId::editing), 1);
    EXPECT_EQ(script::get(Controls(), VariableId::last_device), 2);
    TapButton(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(script::get(Controls(), VariableId::editing), 0);
    EXPECT_EQ(QWV2ActionMap::Instance()->GetSlotPad(kAttackSlot), QWV2ActionMap::Instance()->GetLastPadControl());
    TapButton(pad, SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(Controls(), nullptr);
    ASSERT_TRUE(TickUntil([] { return Menu() && script::get(Menu(), VariableId::open_delay) <= 0; }, 30));
    TapButton(pad, SDL_CONTROLLER_BUTTON_START);
    ASSERT_NO_FATAL_FAILURE(ExpectResumedWith(level));
}

// The window's deactivation pauses the level; in the pause room a second
// request is dropped.
TEST_F(PauseAcceptance, TheWindowsDeactivationPauses)
{
    app_->OnPauseRequest(nullptr);
    Tick();
    ASSERT_NO_FATAL_FAILURE(ExpectPaused());
    app_->OnPauseRequest(nullptr);
    Tick();
    EXPECT_EQ(Current(), kPauseRoom);
    EXPECT_EQ(script::global_number(GlobalSlot::pause_return_room), kLevelRoom);
}

}  // namespace pause_acceptance_test
