// The options screen's room in the menus' input world (640 x 360, view
// 0 the whole room, the options menu's events with those of the controls
// menu as the game registers them, the game's input filters, a "config:"
// mount for the window and controls files; the backdrop's scenery layers
// the menus make are the backdrops' objects and stand still here), and
// a desktop whose size makes the display-mode list (without a graphics
// device the list holds the desktop's size alone).
#pragma once

#include "tests/support/worlds/MenuInputWorld.h"

#include <cstring>
#include <string>
#include <vector>

#include "Software/Code/base/WindowSettings.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "engine/graphics/TxDesktopRect.h"

namespace optionstest {

using namespace pausetest;

class OptionsWorld : public MenuInputWorld {
protected:
    static constexpr double kOptionsWidth = kPauseWidth;

    std::vector<int32_t> Rooms() override
    {
        std::vector<int32_t> rooms = MenuInputWorld::Rooms();
        rooms.push_back(ToIndex(RoomId::rmMenuHome));
        rooms.push_back(ToIndex(RoomId::rmOptionsRoom));
        return rooms;
    }

    void SetUp() override
    {
        MenuInputWorld::SetUp();
        if (HasFatalFailure()) return;
        SetDesktop(1920, 1080);
        for (GlobalSlot setting :
             {GlobalSlot::censorship, GlobalSlot::movement_mode, GlobalSlot::vsync, GlobalSlot::cloud_auto_sync})
            SetGlobal(setting, 0);
        SetGlobal(GlobalSlot::gamepad_enabled, 1);
        SetGlobal(GlobalSlot::mouse_sensitivity, 0.5);
        EnterRoom(RoomId::rmOptionsRoom);
    }
    void TearDown() override
    {
        for (ObjectId object :
             {ObjectId::objOptionsMenu, ObjectId::objControlsMenu, ObjectId::objAchievementsMenu,
              ObjectId::objOptionsSceneryNear, ObjectId::objOptionsSceneryMid, ObjectId::objOptionsSceneryFar,
              ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB, ObjectId::objOptionsDrifter})
            Clear(object);
        MenuInputWorld::TearDown();
        TxSetDesktopSize(0, 0);
        window_settings_forget();
    }

    // The display-mode list becomes the desktop's size alone; the cached
    // window settings are read again.
    static void SetDesktop(int32_t width, int32_t height)
    {
        TxSetDesktopSize(width, height);
        gml::RunekilnGraphics::Instance()->CollectDisplayModes();
        window_settings_forget();
    }

    gml::GMLInstance* OpenMenu()
    {
        Clear(ObjectId::objOptionsMenu);
        return Create(ObjectId::objOptionsMenu, 0, 0);
    }
    // Steps until the opening locks have run out.
    static void Settle(gml::GMLInstance* menu)
    {
        for (int step = 0; step < 10; ++step) objOptionsMenu_Step(menu, menu);
    }
    static void Hold(gml::GMLInstance* menu, double key) { Perform(menu, gml::kEventKeyboard, key); }

    static std::string ElementText(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return Text(gml::value_element_get(Variable(instance, variable), index));
    }
    static std::string Label(gml::GMLInstance* menu, uint32_t page, uint32_t entry)
    {
        return Text(gml::value_element_2d(Variable(menu, VariableId::menu_items), page, entry));
    }
    static void SetOwn(gml::GMLInstance* instance, VariableId variable, double value)
    {
        gml::value_set_real(Variable(instance, variable), value);
    }
    // The menu on the page with that row selected, not editing.
    static void Show(gml::GMLInstance* menu, double page, double row)
    {
        SetOwn(menu, VariableId::page, page);
        SetOwn(menu, VariableId::selected_item, row);
        SetOwn(menu, VariableId::editing, 0);
    }

    // "config:window.dat" as its four words; empty when it is missing.
    static std::vector<int32_t> WindowFile()
    {
        std::vector<int32_t> words;
        TxPointer<TxFile> file = TxFile::Open(TxString("config:window.dat"), kTxFileRead, true);
        if (!file || !file->IsReady()) return words;
        std::string bytes(static_cast<size_t>(file->GetSize()), '\0');
        if (!bytes.empty()) bytes.resize(file->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            int32_t word = 0;
            std::memcpy(&word, bytes.data() + at, 4);
            words.push_back(word);
        }
        return words;
    }
    static void WriteWindowFile(const std::vector<int32_t>& words)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString("config:window.dat"), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady());
        file->Write(words.data(), static_cast<uint32_t>(words.size() * 4));
        file->Close();
        window_settings_forget();
    }
};

}  // namespace optionstest
