// The options screen's room (640 x 360, view 0 the whole room) with the
// options menu's events and those of the backdrop figures and the controls
// menu as the game registers them, the game's input filters, a "config:"
// mount beside the save-data store for the window and controls files, and a
// desktop whose size makes the display-mode list (without a graphics
// device the list holds the desktop's size alone).
#pragma once

#include "Software/Code/shared_scripts/ScreenWorld.h"

#include <cstring>
#include <string>
#include <vector>

#include "Software/Code/app/QWV2ActionMap.h"
#include "Software/Code/app/Registration.h"
#include "Software/Code/app/WindowSettings.h"
#include "Software/Code/options_pause/OptionsMenu.h"
#include "engine/graphics/TxDesktopRect.h"
#include "engine/input/PadTestSupport.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
// Sets up and takes down the world in which the options menu's handlers run. Options() adds the
// controls menu's events and the game's input filters to what ScreenWorld supplies, and SetUp
// brings up the input singletons, the base world, the "config:" mount, the desktop size and the
// settings, in that order, before it enters the options room. A test then opens a menu, drives it
// with Settle, Hold or Show, and reads the outcome from its variables or the window file. Whatever
// changes the desktop or that file also drops the cached window settings, so the next read comes
// from the new state.
SubsystemTables app_registrations();
SubsystemTables options_pause_registrations();
SubsystemTables controls_config_registrations();
}  // namespace qwv2

namespace optionstest {

using namespace choicetest;
using gml::script::Value;

class OptionsWorld : public ScreenWorld {
protected:
    static constexpr double kOptionsWidth = 640;
    static constexpr double kOptionsHeight = 360;

    // Only the options tables are given here; the controls menu's events and the input filters are
    // added in Options().
    qwv2::SubsystemTables Tables() override { return qwv2::options_pause_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmMenuHome), ToIndex(RoomId::rmOptionsRoom)}; }
    double Width() override { return kOptionsWidth; }
    double Height() override { return kOptionsHeight; }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ScreenWorld::Options();
        options.audio = false;
        for (const qwv2::EventEntry& entry : qwv2::controls_config_registrations().events)
            events_.push_back(entry.registration);
        for (const qwv2::InputFilterEntry& entry : qwv2::app_registrations().inputFilters)
            filters_.push_back(entry.registration);
        // Built after both loops, so the entry takes in every registration collected above.
        lists_[0] = {"options test", events_, filters_};
        return options;
    }

    void SetUp() override
    {
        // The input manager and the action map exist before ScreenWorld::SetUp and are destroyed
        // after ScreenWorld::TearDown, so the base world lives wholly within their lifetime.
        ASSERT_TRUE(TxInputManager::Create<padtest::PadInput>());
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        ScreenWorld::SetUp();
        // A failed ASSERT in the base leaves only the base's function, so the failure has to be
        // looked for here.
        if (HasFatalFailure()) return;
        TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
        SetView(0, 0, kOptionsWidth, kOptionsHeight, 0);
        // Comes after the mount is available, because it makes the window settings be read again.
        SetDesktop(1920, 1080);
        for (GlobalSlot setting :
             {GlobalSlot::censorship, GlobalSlot::movement_mode, GlobalSlot::vsync, GlobalSlot::cloud_auto_sync})
            SetGlobal(setting, 0);
        SetGlobal(GlobalSlot::gamepad_enabled, 1);
        SetGlobal(GlobalSlot::mouse_sensitivity, 0.5);
        // Entered last, so whatever runs on entry finds the view, the desktop and the settings
        // above in place.
        EnterRoom(RoomId::rmOptionsRoom);
    }
    // Instances go first, while the world still stands, then the mount, the base world and the
    // singletons. The desktop size and the cached window settings are not members of the fixture,
    // so they are reset by hand or the next test would inherit them.
    void TearDown() override
    {
        for (ObjectId object :
             {ObjectId::objOptionsMenu, ObjectId::objControlsMenu, ObjectId::objAchievementsMenu,
              ObjectId::objOptionsSceneryNear, ObjectId::objOptionsSceneryMid, ObjectId::objOptionsSceneryFar,
              ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB, ObjectId::objOptionsDrifter})
            Clear(object);
        config_.Release();
        ScreenWorld::TearDown();
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxSetDesktopSize(0, 0);
        window_settings_forget();
    }

    // The display-mode list becomes the desktop's size alone; the cached
    // window settings are read again.
    static void SetDesktop(int32_t width, int32_t height)
    {
        // The size comes before CollectDisplayModes, which builds the list from it; the other way
        // round the list would keep the former size.
        TxSetDesktopSize(width, height);
        gml::RunekilnGraphics::Instance()->CollectDisplayModes();
        window_settings_forget();
    }

    // Clears a menu that is already open, so a second call leaves one menu; treat a pointer from
    // an earlier call as stale.
    gml::GMLInstance* OpenMenu()
    {
        Clear(ObjectId::objOptionsMenu);
        return Create(ObjectId::objOptionsMenu, 0, 0);
    }
    // Steps until the opening locks have run out.
    static void Settle(gml::GMLInstance* menu)
    {
        // Calls the menu's own step handler ten times, without a tick of the world. The count is
        // fixed, so a longer opening lock would need a higher one.
        for (int step = 0; step < 10; ++step) objOptionsMenu_Step(menu, menu);
    }
    // Performs the keyboard event directly instead of pressing a key through the input manager.
    static void Hold(gml::GMLInstance* menu, double key) { Perform(menu, gml::kEventKeyboard, key); }

    static double Element(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return gml::value_number(gml::value_element_get(Variable(instance, variable), index));
    }
    static std::string ElementText(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return Text(gml::value_element_get(Variable(instance, variable), index));
    }
    static std::string Label(gml::GMLInstance* menu, uint32_t page, uint32_t entry)
    {
        // The page is the first index of menu_items and the row the second.
        return Text(gml::value_element_2d(Variable(menu, VariableId::menu_items), page, entry));
    }
    static void SetElement(gml::GMLInstance* instance, VariableId variable, uint32_t index, double value)
    {
        // Writes into the array's element in place, unlike the reading helpers above.
        gml::value_set_real(gml::value_element(Variable(instance, variable), index), value);
    }
    static void SetOwn(gml::GMLInstance* instance, VariableId variable, double value)
    {
        gml::value_set_real(Variable(instance, variable), value);
    }
    // The menu on the page with that row selected, not editing.
    static void Show(gml::GMLInstance* menu, double page, double row)
    {
        // Sets the variables without running the menu's own key handling, so its other variables
        // keep their values.
        SetOwn(menu, VariableId::page, page);
        SetOwn(menu, VariableId::selected_item, row);
        SetOwn(menu, VariableId::editing, 0);
    }

    // "config:window.dat" as its four words; empty when it is missing.
    static std::vector<int32_t> WindowFile()
    {
        std::vector<int32_t> words;
        TxPointer<TxFile> file = TxFile::Open(TxString("config:window.dat"), kTxFileRead, true);
        // A missing file and one of zero length both give an empty result.
        if (!file || !file->IsReady()) return words;
        std::string bytes(static_cast<size_t>(file->GetSize()), '\0');
        // Cut to the count really read, so a short read does not turn into words of zero.
        if (!bytes.empty()) bytes.resize(file->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
        // Takes whole words only: 18 bytes give the words at 0, 4, 8 and 12, and the last two
        // bytes are dropped.
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            int32_t word = 0;
            std::memcpy(&word, bytes.data() + at, 4);
            words.push_back(word);
        }
        return words;
    }
    // Writes the words in the machine's byte order, as WindowFile reads them, and in whatever
    // number is given, so a file of another length can be made too.
    static void WriteWindowFile(const std::vector<int32_t>& words)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString("config:window.dat"), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady());
        file->Write(words.data(), static_cast<uint32_t>(words.size() * 4));
        // Closed before the cache is dropped, so the next read finds the finished file.
        file->Close();
        window_settings_forget();
    }

    TxPointer<TxMount> config_;
    // A member and not a local of Options(), so the registrations last as long as the fixture.
    std::vector<gml::InputFilterRegistration> filters_;
};

}  // namespace optionstest
