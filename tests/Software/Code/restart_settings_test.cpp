// The settings a player saved, after each road that restarts the game, in
// this process with the game's own handlers on the demo description's
// content: the save store on the disk holds a value other than its default
// for every setting; a start plays the splash, passes the start-up choice
// (which the store answers) and the opening into the main menu, where the
// settings are read as the globals the game plays with and as the options
// menu shows them. The game is then restarted (the pause menu's EJECT in a
// level, Esc at the end of the credits), which goes straight to the main
// menu of room 384, and the same settings are read again: each is what
// the fresh start had, the stored value.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/savedata/StoreBytes.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace restart_settings_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using storetest::Le32;

constexpr int32_t kDemoLevelRoom = 179;
constexpr int32_t kCreditsRoom = 274;
constexpr double kEjectRow = 5;

// The store: every setting other than what a first start has.
const std::map<std::string, std::string> kStore = {
    {"censorship", "1"},
    {"movement", "1"},
    {"autosync", "0"},
    {"gamepad", Le32(0)},
    {"sensitivity", Le32(60)},
    // The sound effects first, then the music.
    {"/volume.dat", Le32(70) + Le32(30)},
};

// A setting: the global the game reads, where the options menu shows it
// (page, entry; -1 for a setting it does not show) and what it shows. (The
// language lives outside the globals, and the demo's content has no
// texts to choose from.)
struct Setting {
    const char* name;
    GlobalSlot global;
    double value;
    double page, entry;
    std::string text;
    std::optional<double> slider;
};

const Setting kSettings[] = {
    {"Censorship", GlobalSlot::censorship, 1, 0, 0, "ON", std::nullopt},
    {"MovementMode", GlobalSlot::movement_mode, 1, 1, 1, "DIGITAL", std::nullopt},
    {"Controller", GlobalSlot::gamepad_enabled, 0, 1, 2, "OFF", std::nullopt},
    {"MouseSensitivity", GlobalSlot::mouse_sensitivity, 0.6, 1, 3, "", 0.6},
    {"MusicVolume", GlobalSlot::music_volume, 0.3, 3, 0, "", 0.3},
    {"SfxVolume", GlobalSlot::sfx_volume, 0.7, 3, 1, "", 0.7},
    // A start turns the automatic cloud sync on, whatever its file holds.
    {"AutoSync", GlobalSlot::cloud_auto_sync, 1, 4, 1, "ON", std::nullopt},
    {"WindowFlag", GlobalSlot::window_flag, 1, -1, -1, "", std::nullopt},
};

// What the game had of every setting: the global and what the options
// menu showed.
struct Read {
    double value = 0;
    std::string text;
    std::optional<double> slider;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* out)
{
    *out << r.value << ", shows \"" << r.text << "\"";
    if (r.slider) *out << ", slider " << *r.slider;
}

class RestartSettings;

// A road that restarts the game, from the main menu.
struct Road {
    const char* name;
    std::function<void(RestartSettings&)> restart;
};

void PrintTo(const Road& r, std::ostream* out) { *out << r.name; }

class RestartSettings : public demoapp::MenuRoadApp, public ::testing::WithParamInterface<Road> {
public:
    using demoapp::DemoApp::GoTo;
    using demoapp::MenuRoadApp::First;
    using demoapp::MenuRoadApp::TapKey;
    using demoapp::MenuRoadApp::TickUntil;
    using demoapp::MenuRoadApp::TickUntilIn;

    // The menu's OPTIONS: every setting as the game has it and as the
    // options menu shows it; then Esc back to the menu's room.
    void ReadTheSettings(std::vector<Read>& reads)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheOptionsMenu());
        gml::GMLInstance* menu = First(ObjectId::objOptionsMenu);
        for (const Setting& s : kSettings) {
            Read read;
            read.value = script::global_number(s.global);
            if (s.page >= 0) {
                const qwv2::options::EntryValue shown = qwv2::options::entry_value(menu, s.page, s.entry);
                read.text = shown.text;
                read.slider = shown.slider;
            }
            reads.push_back(read);
        }
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(TickUntilIn(kDemoMenuRoom, 400)) << "the options close into the main menu, now in " << Current();
    }
    // Esc in a level, the pause menu's opening delay over, then EJECT.
    void Eject()
    {
        ASSERT_TRUE(TickUntil([] { return Player() != nullptr; }, 300));
        ASSERT_NO_FATAL_FAILURE(OpenThePauseMenu());
        ASSERT_NO_FATAL_FAILURE(ChoosePauseRow(kEjectRow));
    }
};

const Road kRoads[] = {
    {"PauseEjectInALevel",
     [](RestartSettings& game) {
         RestartSettings::GoTo(kDemoLevelRoom);
         ASSERT_TRUE(game.TickUntilIn(kDemoLevelRoom, 30));
         ASSERT_NO_FATAL_FAILURE(game.Eject());
     }},
    {"EscAtTheEndOfTheCredits",
     [](RestartSettings& game) {
         RestartSettings::GoTo(kCreditsRoom);
         ASSERT_TRUE(game.TickUntilIn(kCreditsRoom, 10));
         gml::GMLInstance* credits = RestartSettings::First(ObjectId::objCreditsScroll);
         ASSERT_NE(credits, nullptr);
         script::set(credits, VariableId::roll_y, -100000);  // the roll is near its end
         ASSERT_TRUE(game.TickUntil([credits] { return script::get(credits, VariableId::end_fade) >= 1; }, 700));
         game.TapKey(SDL_SCANCODE_ESCAPE);
     }},
};

TEST_P(RestartSettings, EverySettingIsAsAfterAFreshStart)
{
    ASSERT_NO_FATAL_FAILURE(StartOnTheStoreIntoTheMenu(kStore));
    std::vector<Read> fresh, restarted;
    ASSERT_NO_FATAL_FAILURE(ReadTheSettings(fresh));

    ASSERT_NO_FATAL_FAILURE(GetParam().restart(*this));
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheMenu(120));
    ASSERT_NO_FATAL_FAILURE(ReadTheSettings(restarted));

    ASSERT_EQ(fresh.size(), std::size(kSettings));
    ASSERT_EQ(restarted.size(), std::size(kSettings));
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const Setting& s = kSettings[i];
        SCOPED_TRACE(s.name);
        // A fresh start has what the store holds.
        EXPECT_NEAR(fresh[i].value, s.value, 1e-9);
        EXPECT_EQ(fresh[i].text, s.text);
        ASSERT_EQ(fresh[i].slider.has_value(), s.slider.has_value());
        if (s.slider) {
            EXPECT_NEAR(*fresh[i].slider, *s.slider, 1e-9);
        }
        EXPECT_EQ(restarted[i], fresh[i]) << "after the restart";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, RestartSettings, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return info.param.name; });

}  // namespace restart_settings_test
