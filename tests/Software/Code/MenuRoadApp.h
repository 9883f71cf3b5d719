// The application the menu acceptance tests drive: the game's own handlers
// on a small rooms description (or the demo's), started in a temporary
// folder with a home of its own (or over a save-data store written where the
// program keeps it), ticked as the main loop ticks, with a key or a pad
// button pressed for one tick and released for the next; the pad's road on
// the level select into the first scene of the first act, and the demo's
// roads through the main menu, the options menu, the pause menu and the
// prologue's talk and car.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/savedata/StoreBytes.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/engine/input/PadTestSupport.h"

namespace demoapp {

class MenuRoadApp : public ::testing::Test, protected DemoApp {
protected:
    // The demo content's rooms, the main menu's OPTIONS row and the options
    // menu's CONTROLS page, which the demo's roads below pass through.
    static constexpr int32_t kDemoLoaderRoom = 43;
    static constexpr int32_t kDemoChoiceRoom = 44;
    static constexpr int32_t kDemoOpeningRoom = 7;
    static constexpr int32_t kDemoMenuRoom = 0;
    static constexpr int32_t kDemoRestartRoom = 384;
    static constexpr int32_t kDemoOptionsRoom = 301;
    static constexpr int32_t kDemoPauseRoom = 96;
    static constexpr int32_t kDemoPrologueRoom = 15;
    static constexpr double kMenuOptionsRow = 2;
    static constexpr double kOptionsControlsPage = 1;
    // The product's save folder, below the home's documents.
    static constexpr const char* kProductSaveFolder = "Quillwave2";

    // Writes the content of the description (a file of tests/Software/Code/)
    // and loads the game over it.
    void Start(const char* rooms)
    {
        ASSERT_NO_FATAL_FAILURE(StartOver(std::string(RK_SOURCE_DIR) + "/tests/Software/Code/" + rooms));
    }
    // The same over the demo description (its first room the loader's).
    void StartDemo() { ASSERT_NO_FATAL_FAILURE(StartOver(content_tool_file("demo.json"))); }
    // With a save folder named, the save data is kept in the folder of that
    // name below the home's documents, as the program's start-up names it.
    void StartOver(const std::string& description, const char* saveFolder = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(write_content(folder_, description, RoomsTable::Whole));
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        if (saveFolder != nullptr) TxFileSystem::SetRootPath(kTxMountSaveData, TxString(saveFolder), true);
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        // The settings' mount (the controls file's), as the program's
        // start-up makes it.
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
    }
    // The save-data store, holding these files, on the disk where the game
    // keeps it (the product's save folder), then the game started over the
    // description with that folder.
    void StartOverOnTheStore(const std::map<std::string, std::string>& store, const std::string& description)
    {
        const std::string folder = home_.Path() + "/Documents/My Games/" + kProductSaveFolder;
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
        filetest::WriteFile(folder + "/savedata.vfs", storetest::Store(store));
        ASSERT_NO_FATAL_FAILURE(StartOver(description, kProductSaveFolder));
    }
    void TearDown() override
    {
        config_.Release();
        if (app_) Close();
    }

    // One tick as the main loop runs it; a fixture that watches every tick
    // of its roads gives its own.
    virtual void Tick()
    {
        app_->UpdateServices();
        app_->Frame();
        app_->Step();
        app_->EndFrame();
    }
    bool TickUntil(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit && !done(); ++i) Tick();
        return done();
    }
    bool TickUntilIn(int32_t room, int limit)
    {
        return TickUntil([room] { return Current() == room; }, limit);
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) Tick();
    }
    // A key pressed for one tick and released in the next.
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
    // On the level select: the pad opens the first act, picks its first
    // scene, answers the intro prompt (no intro unless asked for) and starts
    // the scene.
    void PadStartsTheFirstScene(padtest::VirtualPad& pad, bool withIntro = false)
    {
        namespace script = gml::script;
        using qwv2::catalogue::VariableId;
        auto screen = [] { return script::first_instance(qwv2::catalogue::ObjectId::objLevelSelect); };
        ASSERT_NE(screen(), nullptr);
        TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        EXPECT_EQ(script::get(screen(), VariableId::selected_chapter), 1);
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(script::get(screen(), VariableId::select_state), 1) << "the chapter opens";
        gml::GMLInstance* card = script::instance_of(
            gml::value_number(gml::value_element(script::slot(screen(), VariableId::chapter_cards), 1)));
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(TickUntil([card] { return script::get(card, VariableId::open_progress) >= 32; }, 60));
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(TickUntil([&screen] { return script::get(screen(), VariableId::panel_mode) == -1; }, 400))
            << "the intro prompt";
        EXPECT_EQ(script::get(screen(), VariableId::start_mode), 1);
        if (!withIntro) {
            TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            EXPECT_EQ(script::get(screen(), VariableId::start_mode), 0) << "no intro";
        }
        // The card has opened onto its scene once its pick animation is over.
        ASSERT_TRUE(TickUntil([card] { return script::get(card, VariableId::pick_frame) >= 4; }, 200));
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(script::global_number(qwv2::catalogue::GlobalSlot::current_level), 1);
    }

    static gml::GMLInstance* First(qwv2::catalogue::ObjectId object) { return gml::script::first_instance(object); }
    static double Get(qwv2::catalogue::ObjectId object, qwv2::catalogue::VariableId variable)
    {
        return gml::script::get(First(object), variable);
    }
    static gml::GMLInstance* Player() { return First(qwv2::catalogue::ObjectId::objPlayerParent); }

    // In the room with the main menu, once its fade-in is over.
    void InTheMainMenu(int32_t room, int limit)
    {
        using qwv2::catalogue::ObjectId;
        ASSERT_TRUE(TickUntilIn(room, limit)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([] { return First(ObjectId::objMainMenu) != nullptr; }, 60));
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objMainMenu, qwv2::catalogue::VariableId::fade) <= 0; }, 200));
    }
    // A fresh start of the demo answered on its start-up choice, into the
    // main menu once its fade-in is over.
    void StartIntoTheMenu()
    {
        ASSERT_NO_FATAL_FAILURE(StartDemo());
        ASSERT_TRUE(TickUntilIn(kDemoChoiceRoom, 700)) << "the splash ends in the start-up choice";
        Ticks(10);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_NO_FATAL_FAILURE(InTheMainMenu(kDemoMenuRoom, 400));
    }
    // The demo started on a store that answers the start-up choice: the
    // splash, then the opening scene into the main menu.
    void StartOnTheStoreIntoTheMenu(const std::map<std::string, std::string>& store)
    {
        ASSERT_NO_FATAL_FAILURE(StartOverOnTheStore(store, content_tool_file("demo.json")));
        Tick();
        ASSERT_EQ(Current(), kDemoLoaderRoom);
        ASSERT_TRUE(TickUntilIn(kDemoOpeningRoom, 900)) << "the stored choice is not asked again";
        ASSERT_NO_FATAL_FAILURE(InTheMainMenu(kDemoMenuRoom, 900));
    }
    // The game restarted within the ticks given: back in the loader, which
    // goes straight to the main menu of the restart room.
    void RestartIntoTheMenu(int limit)
    {
        ASSERT_TRUE(TickUntilIn(kDemoLoaderRoom, limit)) << "the game restarts";
        ASSERT_NO_FATAL_FAILURE(InTheMainMenu(kDemoRestartRoom, 120));
    }
    // The main menu's row chosen with the keys: S until it is lit, then
    // Enter.
    void ChooseMenuRow(double row)
    {
        using qwv2::catalogue::ObjectId;
        using qwv2::catalogue::VariableId;
        ASSERT_NE(First(ObjectId::objMainMenu), nullptr);
        for (int i = 0; i < 8 && Get(ObjectId::objMainMenu, VariableId::selected) != row; ++i) TapKey(SDL_SCANCODE_S);
        ASSERT_EQ(Get(ObjectId::objMainMenu, VariableId::selected), row);
        TapKey(SDL_SCANCODE_RETURN);
    }
    // The main menu's OPTIONS: the options menu, once its opening locks have
    // run out.
    void OpenTheOptionsMenu()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kMenuOptionsRow));
        ASSERT_TRUE(TickUntilIn(kDemoOptionsRoom, 400)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([] { return First(qwv2::catalogue::ObjectId::objOptionsMenu) != nullptr; }, 60));
        Ticks(20);  // the opening locks run out
    }
    // From the options menu's first page: CONTROLS opened, and each row lit
    // in turn with Down; `lit` runs a few ticks after each row is lit.
    void LightTheControlsRows(std::initializer_list<double> rows, const std::function<void()>& lit)
    {
        using qwv2::catalogue::ObjectId;
        using qwv2::catalogue::VariableId;
        TapKey(SDL_SCANCODE_DOWN);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_EQ(Get(ObjectId::objOptionsMenu, VariableId::page), kOptionsControlsPage);
        for (double row : rows) {
            for (int i = 0; i < 4 && Get(ObjectId::objOptionsMenu, VariableId::selected_item) != row; ++i)
                TapKey(SDL_SCANCODE_DOWN);
            ASSERT_EQ(Get(ObjectId::objOptionsMenu, VariableId::selected_item), row);
            Ticks(3);
            lit();
        }
    }
    // Esc in a level once it has faded in: the pause menu, its opening delay
    // over.
    void OpenThePauseMenu()
    {
        using qwv2::catalogue::ObjectId;
        using qwv2::catalogue::VariableId;
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objGameController, VariableId::fade_level) >= 180; }, 600));
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(TickUntilIn(kDemoPauseRoom, 10));
        ASSERT_NE(First(ObjectId::objPauseMenu), nullptr);
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objPauseMenu, VariableId::open_delay) <= 0; }, 30));
    }
    // The pause menu's row chosen with the keys: S until it is lit, then
    // Enter.
    void ChoosePauseRow(double row)
    {
        using qwv2::catalogue::ObjectId;
        using qwv2::catalogue::VariableId;
        for (int i = 0; i < 8 && Get(ObjectId::objPauseMenu, VariableId::selected_item) != row; ++i)
            TapKey(SDL_SCANCODE_S);
        ASSERT_EQ(Get(ObjectId::objPauseMenu, VariableId::selected_item), row);
        TapKey(SDL_SCANCODE_RETURN);
    }
    // The prologue's talk: presses move it on, page by page, until the
    // player has its controls back.
    void TalkThroughThePrologue()
    {
        using qwv2::catalogue::ObjectId;
        ASSERT_TRUE(TickUntilIn(kDemoPrologueRoom, 900)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil(
            [this] {
                Press(0);
                return Player() != nullptr &&
                       gml::script::get(Player(), qwv2::catalogue::VariableId::control_enabled) != 0 &&
                       First(ObjectId::objDialogueController) == nullptr;
            },
            3000))
            << "the talk hands the controls back";
    }
    // Once the prologue's talk is over, the car the player came in takes it
    // on into the room given.
    void BoardThePrologueCar(int32_t room)
    {
        gml::GMLInstance* car = First(qwv2::catalogue::ObjectId::objArrivalCar);
        ASSERT_NE(car, nullptr);
        ASSERT_NE(Player(), nullptr);
        Place(Player(), X(car), Y(car));
        ASSERT_TRUE(TickUntilIn(room, 600)) << "now in room " << Current();
    }

    // A file of the save-data store as the game reads it, none when missing.
    static std::optional<std::string> SavedFile(const char* name)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString((std::string("savedata:") + name).c_str()), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::nullopt;
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }
    // The pad made the last input, a tick after it is plugged in.
    void UsePad(padtest::VirtualPad& pad)
    {
        ASSERT_TRUE(pad.Ok());
        QWV2ActionMap::Instance()->SetGamepadSetting(1);
        Tick();
    }
    // The name of the track started last.
    static std::string LastTrack()
    {
        const std::vector<gml::MusicTrack>& tracks = gml::AudioManager::Instance()->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }
    static std::string GlobalText(qwv2::catalogue::GlobalSlot slot)
    {
        const TxString* text = gml::value_text(gml::script::global(slot));
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }

    TxPointer<TxMount> config_;
    filetest::TempFolder folder_;
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
};

}  // namespace demoapp
