// The settings a start loads, followed to the disk through the options, in
// this process with the game's own handlers on a small description
// (settings_road_rooms.json): the progress loader's room, then the options
// room, as a start that asks for the options room directly orders them, so
// that the main menu is never passed. The save store is written on the disk
// before the start; the splash loads it, and keys typed as a user types
// them open the CONTROLS page, leave it (which saves the sensitivity),
// and press APPLY CHANGES on the GRAPHICS page (which saves the volumes and
// flushes the store). The store is then read back from the disk.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/SaveDataOnDisk.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/savedata/StoreBytes.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace settings_road_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using storetest::Le32;
using Files = std::map<std::string, std::string>;

// The settings files of the store, and the start-up choice, which makes the
// store flush.
const std::set<std::string> kSettingsFiles = {"/volume.dat", "censorship", "gamepad", "sensitivity"};

constexpr int32_t kLoaderRoom = 4;
constexpr int32_t kOptionsRoom = 301;
// The top page's CONTROLS and GRAPHICS entries, and APPLY CHANGES on the
// GRAPHICS page.
constexpr double kControlsEntry = 1, kGraphicsEntry = 2, kApplyEntry = 3;
constexpr double kTopPage = 0, kControlsPage = 1, kGraphicsPage = 2;

// The line a settings file of the store that cannot be used leaves.
std::string damaged_line(const std::string& name)
{
    return "qwv2: the settings file \"savedata:" + name +
           "\" is damaged: its defaults are used and it is written again; its bytes are kept in \"" + name +
           ".damaged\"";
}

// The store's files by name; none when its bytes are not a whole store.
std::optional<Files> parse_store(const std::string& bytes)
{
    platform::ByteReader in(bytes.data(), bytes.size());
    Files files;
    for (;;) {
        const uint32_t length = in.ReadU32();
        if (in.Failed()) return std::nullopt;
        if (length == 0xDEADBEEF) return in.Remaining() == 0 ? std::optional<Files>(files) : std::nullopt;
        if (!in.Has(length)) return std::nullopt;
        std::string name = in.ReadString(length);
        const uint32_t size = in.ReadU32();
        if (in.Failed() || !in.Has(size)) return std::nullopt;
        files[name] = in.ReadString(size);
    }
}

// Standard error held from its making until Take, or until it goes.
class HeldStderr {
public:
    HeldStderr() { testing::internal::CaptureStderr(); }
    ~HeldStderr()
    {
        if (held_) Take();
    }
    std::string Take()
    {
        held_ = false;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool held_ = true;
};

// The file in the store, "<none>" when it is not there.
std::string file_in(const Files& store, const std::string& name)
{
    const auto found = store.find(name);
    return found == store.end() ? "<none>" : found->second;
}

class SettingsRoad : public demoapp::MenuRoadApp {
protected:
    // The store on the disk where the game keeps it, then the game started
    // over the description (as MenuRoadApp starts it, with the product's
    // save folder); the splash plays and the options open.
    void StartOn(const Files& store)
    {
        ASSERT_NO_FATAL_FAILURE(
            StartOverOnTheStore(store, std::string(RK_SOURCE_DIR) + "/tests/Software/Code/settings_road_rooms.json"));
        Tick();
        ASSERT_EQ(Current(), kLoaderRoom);
        ASSERT_TRUE(TickUntilIn(kOptionsRoom, 600)) << "the splash leads into the options room";
        ASSERT_TRUE(TickUntil([] { return Menu() != nullptr; }, 10));
        for (int i = 0; i < 12; ++i) Tick();  // its opening locks run out
    }

    static gml::GMLInstance* Menu() { return script::first_instance(ObjectId::objOptionsMenu); }
    static double Own(VariableId variable) { return script::get(Menu(), variable); }
    // Down until the entry is selected, then Enter.
    void Choose(double entry)
    {
        auto selected = [] {
            return gml::value_number(gml::value_element_get(script::slot(Menu(), VariableId::entry_order),
                                                            static_cast<uint32_t>(Own(VariableId::selected_item))));
        };
        for (int i = 0; i < 8 && selected() != entry; ++i) TapKey(SDL_SCANCODE_DOWN);
        ASSERT_EQ(selected(), entry);
        TapKey(SDL_SCANCODE_RETURN);
    }
    // The CONTROLS page opened and left, then APPLY CHANGES.
    void ControlsThenApply()
    {
        ASSERT_NO_FATAL_FAILURE(Choose(kControlsEntry));
        ASSERT_EQ(Own(VariableId::page), kControlsPage);
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_EQ(Own(VariableId::page), kTopPage);
        ASSERT_NO_FATAL_FAILURE(Choose(kGraphicsEntry));
        ASSERT_EQ(Own(VariableId::page), kGraphicsPage);
        ASSERT_NO_FATAL_FAILURE(Choose(kApplyEntry));
    }
    // The store as the disk has it once its writes are done.
    std::optional<Files> StoreOnDisk() const { return parse_store(savedisk::StoreOnDisk(home_.Path())); }

    // The store's settings files and every file set aside in it.
    static Files SettingsFiles(const Files& saved)
    {
        Files settings;
        for (const auto& [name, bytes] : saved)
            if (kSettingsFiles.count(name) != 0 || name.ends_with(".damaged")) settings[name] = bytes;
        return settings;
    }
    // The lines standard error got that name one of the store's settings
    // files.
    static std::vector<std::string> SettingsLines(const std::string& captured)
    {
        std::vector<std::string> lines;
        std::istringstream in(captured);
        for (std::string line; std::getline(in, line);)
            if (line.find("the settings file \"savedata:") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

// A stored sensitivity and controller setting come back as the start read
// them: a value in its range as it was, one out of it as its default, with
// one line and its bytes kept beside it.
struct ControlCase {
    const char* name;
    std::string sensitivity, gamepad;
    std::string savedSensitivity, savedGamepad;
    const char* damaged;  // the file named and set aside, or null
};

const ControlCase kControlCases[] = {
    {"Sensitivity60", Le32(60), Le32(0), Le32(60), Le32(0), nullptr},
    {"Sensitivity900", Le32(900), Le32(0), Le32(50), Le32(0), "sensitivity"},
    {"Gamepad7", Le32(60), Le32(7), Le32(60), Le32(1), "gamepad"},
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ControlSettingsRoad : public SettingsRoad, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlSettingsRoad, TheControlsPageAndApplyChangesKeepTheLoadedSettings)
{
    const ControlCase& c = GetParam();
    const Files store = {{"censorship", "0"},
                         {"/volume.dat", Le32(40) + Le32(70)},
                         {"sensitivity", c.sensitivity},
                         {"gamepad", c.gamepad}};
    HeldStderr errors;
    ASSERT_NO_FATAL_FAILURE(StartOn(store));
    ASSERT_NO_FATAL_FAILURE(ControlsThenApply());
    const std::optional<Files> saved = StoreOnDisk();
    const std::string captured = errors.Take();
    std::vector<std::string> lines;
    if (c.damaged) lines.push_back(damaged_line(c.damaged));
    EXPECT_EQ(SettingsLines(captured), lines) << captured;
    ASSERT_TRUE(saved.has_value()) << "the store reached the disk whole";

    Files expected = store;
    expected["sensitivity"] = c.savedSensitivity;
    expected["gamepad"] = c.savedGamepad;
    if (c.damaged) expected[std::string(c.damaged) + ".damaged"] = store.at(c.damaged);
    EXPECT_EQ(SettingsFiles(*saved), expected) << "the progress files the start writes left out";
}

INSTANTIATE_TEST_SUITE_P(Stores, ControlSettingsRoad, ::testing::ValuesIn(kControlCases),
                         [](const ::testing::TestParamInfo<ControlCase>& info) { return info.param.name; });

// A setting changed on a page reaches the disk when the options menu
// closes, not before: CONTROLLER set OFF on the CONTROLS page and the page
// left, the store as an orderly stop leaves it still holds ON; Esc on the
// top page closes the menu and the store holds OFF.
TEST_F(SettingsRoad, ASettingChangedOnAPageReachesTheDiskWhenTheMenuCloses)
{
    constexpr double kControllerEntry = 2;
    ASSERT_NO_FATAL_FAILURE(StartOn({{"censorship", "0"}, {"gamepad", Le32(1)}}));
    ASSERT_NO_FATAL_FAILURE(Choose(kControlsEntry));
    ASSERT_NO_FATAL_FAILURE(Choose(kControllerEntry));
    ASSERT_EQ(Own(VariableId::editing), 1);
    TapKey(SDL_SCANCODE_RIGHT);
    ASSERT_EQ(script::global_number(qwv2::catalogue::GlobalSlot::gamepad_enabled), 0) << "the setting shows OFF";
    TapKey(SDL_SCANCODE_RETURN);
    TapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(Own(VariableId::page), kTopPage);
    std::optional<Files> saved = StoreOnDisk();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(file_in(*saved, "gamepad"), Le32(1)) << "the page left, the menu open: the disk has the old setting";

    TapKey(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(Own(VariableId::closing), 1);
    saved = StoreOnDisk();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(file_in(*saved, "gamepad"), Le32(0)) << "the menu closed: the disk has the new setting";
}

// A store without the volume file (a first start's) taken into the options
// directly: the volumes the options save are the file's default, full.
TEST_F(SettingsRoad, AStoreWithoutVolumesSavesFullVolumesFromTheOptions)
{
    ASSERT_NO_FATAL_FAILURE(StartOn({{"censorship", "0"}}));
    ASSERT_NO_FATAL_FAILURE(ControlsThenApply());
    const std::optional<Files> saved = StoreOnDisk();
    ASSERT_TRUE(saved.has_value()) << "the store reached the disk whole";
    EXPECT_EQ(file_in(*saved, "/volume.dat"), Le32(100) + Le32(100));
    EXPECT_EQ(file_in(*saved, "sensitivity"), Le32(50)) << "the sensitivity's default";
}

}  // namespace settings_road_test
