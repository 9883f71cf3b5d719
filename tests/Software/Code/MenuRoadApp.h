// The application the menu acceptance tests drive: the game's own handlers
// on a small rooms description (or the demo's), started in a temporary
// folder with a home of its own, ticked as the main loop ticks, with a pad
// button pressed for one tick and released for the next; and the pad's road
// on the level select into the first scene of the first act.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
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
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/engine/input/PadTestSupport.h"

namespace demoapp {

class MenuRoadApp : public ::testing::Test, protected DemoApp {
protected:
    // Writes the content of the description (a file of tests/Software/Code/)
    // and loads the game over it.
    void Start(const char* rooms)
    {
        ASSERT_NO_FATAL_FAILURE(StartOver(std::string(RK_SOURCE_DIR) + "/tests/Software/Code/" + rooms));
    }
    // The same over the demo description (its first room the loader's).
    void StartDemo() { ASSERT_NO_FATAL_FAILURE(StartOver(content_tool_file("demo.json"))); }
    void StartOver(const std::string& description)
    {
        ASSERT_NO_FATAL_FAILURE(write_content(folder_, description, RoomsTable::Whole));
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        // The settings' mount (the controls file's), as the program's
        // start-up makes it.
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
    }
    void TearDown() override
    {
        config_.Release();
        if (app_) Close();
    }

    void Tick()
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
