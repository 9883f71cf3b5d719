// A test of one demo room as a player with a pad reaches it, in this process
// with the game's own handlers: the content is made with QWV2_DEMO_ROOM set
// to the room, so the splash leads straight into it, and the program is
// opened over it before each test and closed after; an SDL virtual pad is
// made by the test when it needs one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Software/Code/DemoApp.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "engine/input/PadTestSupport.h"

namespace demoapp {

class DemoPadTest : public ::testing::Test, protected DemoApp {
protected:
    explicit DemoPadTest(const char* room) : room_(room) {}

    void SetUp() override
    {
        setenv("QWV2_DEMO_ROOM", room_, 1);
        write_content(folder_, content_tool_file("demo.json"), RoomsTable::Whole);
        unsetenv("QWV2_DEMO_ROOM");
        if (HasFatalFailure()) return;
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
    }
    void TearDown() override
    {
        pad_.reset();
        if (app_) Close();
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) Tick();
    }

    const char* room_;
    filetest::TempFolder folder_;
    std::unique_ptr<padtest::VirtualPad> pad_;
};

}  // namespace demoapp
