// The application the menu acceptance tests drive: the game's own handlers
// on a small rooms description, started in a temporary folder with a home
// of its own, ticked as the main loop ticks, with a pad button pressed for
// one tick and released for the next.
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "Software/Code/DemoApp.h"
#include "Software/Code/app/GameEvents.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/progress/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "engine/files/TxFileSystem.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/engine/input/PadTestSupport.h"

namespace demoapp {

class MenuRoadApp : public ::testing::Test, protected DemoApp {
protected:
    // Writes the content of the description (a file of tests/Software/Code/)
    // and loads the game over it.
    void Start(const char* rooms)
    {
        ASSERT_NO_FATAL_FAILURE(
            write_content(folder_, std::string(RK_SOURCE_DIR) + "/tests/Software/Code/" + rooms, RoomsTable::Whole));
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
        return TickUntil([this, room] { return Current() == room; }, limit);
    }
    void TapButton(padtest::VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.SetButton(button, true);
        Tick();
        pad.SetButton(button, false);
        Tick();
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
