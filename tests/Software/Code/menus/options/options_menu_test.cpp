// The options menu: its tables and pages, the selection with wrap, editing
// on and off, every value change and what it saves when, the sliders'
// steps and bounds, APPLY CHANGES, the ways out, and the step's timers and
// surfaces.
#include "OptionsWorld.h"

#include <optional>
#include <string>
#include <vector>

#include "Software/Code/state/files/NativeSettings.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace optionstest {
namespace {

using gml::script::kVkDown;
using gml::script::kVkEnter;
using gml::script::kVkEscape;
using gml::script::kVkLeft;
using gml::script::kVkRight;
using gml::script::kVkUp;

class OptionsMenu : public OptionsWorld {
protected:
    void SetUp() override
    {
        OptionsWorld::SetUp();
        if (HasFatalFailure()) return;
        menu_ = OpenMenu();
        ASSERT_NE(menu_, nullptr);
    }
    double Selected() { return Own(menu_, VariableId::selected_item); }
    double Page() { return Own(menu_, VariableId::page); }
    double Editing() { return Own(menu_, VariableId::editing); }

    gml::GMLInstance* menu_ = nullptr;
};

TEST_F(OptionsMenu, BuildsFivePagesOfWhichTheTopOffersSix)
{
    const std::vector<std::vector<std::string>> pages = {
        {"CONTENT", "CONTROLS", "GRAPHICS", "AUDIO", "LANGUAGE", "ACHIEVEMENTS", "CROSS-SAVE"},
        {"CONTROL SCHEME", "MOVEMENT MODE", "CONTROLLER", "MOUSE SENSITIVTY"},
        {"RESOLUTION", "FULLSCREEN", "VSYNC", "APPLY CHANGES"},
        {"MUSIC VOLUME", "SFX VOLUME"},
        {"SYNC NOW", "AUTO-SYNC"},
    };
    const double counts[] = {6, 4, 4, 2, 2};
    for (uint32_t page = 0; page < pages.size(); ++page) {
        for (uint32_t entry = 0; entry < pages[page].size(); ++entry)
            EXPECT_EQ(Label(menu_, page, entry), pages[page][entry]) << page << "," << entry;
        EXPECT_EQ(Element(menu_, VariableId::page_entry_count, page), counts[page]) << page;
    }
    for (uint32_t row = 0; row < 9; ++row) EXPECT_EQ(Element(menu_, VariableId::entry_order, row), row);
    EXPECT_EQ(ElementText(menu_, VariableId::movement_labels, 1), "DIGITAL");
    EXPECT_EQ(ElementText(menu_, VariableId::fullscreen_text, 2), "BORDERLESS");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Editing(), 0);
    EXPECT_EQ(Own(menu_, VariableId::esc_lock), 10);
    EXPECT_EQ(Own(menu_, VariableId::open_delay), 10);
    EXPECT_EQ(Own(menu_, VariableId::intro_fade), 1);
    EXPECT_EQ(Own(menu_, VariableId::menu_row), 1) << "the display-mode loop's end: one mode";
    EXPECT_TRUE(Live(Own(menu_, VariableId::page_surface)));
    EXPECT_TRUE(Live(Own(menu_, VariableId::backdrop_surface)));
    EXPECT_EQ(Size(gml::surface_get_width, Own(menu_, VariableId::note_surface)), kOptionsWidth * 4);
    EXPECT_EQ(Size(gml::surface_get_height, Own(menu_, VariableId::note_surface)), 128);
    // The top page's six rows, then the wrap: CROSS-SAVE (row 6) is never
    // selected, so its page is not reached.
    for (int press = 0; press < 12; ++press) {
        Press(menu_, kVkDown);
        EXPECT_LT(Selected(), 6);
    }
}

// Only modes at least 1024 pixels wide are listed, as "widthxheight".
TEST_F(OptionsMenu, ListsTheDisplayModesAtLeast1024Wide)
{
    struct Case {
        int32_t width, height;
        std::vector<std::string> listed;
    } const cases[] = {
        {1920, 1080, {"1920x1080"}},
        {1024, 768, {"1024x768"}},
        {1023, 768, {}},
        {800, 600, {}},
    };
    for (const Case& c : cases) {
        SetDesktop(c.width, c.height);
        menu_ = OpenMenu();
        ASSERT_EQ(Own(menu_, VariableId::resolution_count), c.listed.size()) << c.width;
        for (uint32_t at = 0; at < c.listed.size(); ++at)
            EXPECT_EQ(ElementText(menu_, VariableId::resolution_text, at), c.listed[at]);
        EXPECT_EQ(Own(menu_, VariableId::menu_row), 1) << "every mode counted";
    }
}

// The window file's mode and width choose the display-mode and resolution
// choices; a missing file reads as 1440 x 768, vsync on, fullscreen.
TEST_F(OptionsMenu, TheWindowFileChoosesTheDisplayModeAndVsync)
{
    struct Case {
        const char* name;
        std::vector<int32_t> words;
        double choice;
        double vsync;
    } const cases[] = {
        {"no file", {}, 0, 1},
        {"windowed", {1920, 1080, 0, 0}, 1, 0},
        {"fullscreen", {1920, 1080, 1, 1}, 0, 1},
        {"fullscreen, old form", {1920, 1080, 1, -1}, 0, 1},
        {"borderless", {1920, 1080, 1, 2}, 2, 1},
        {"any other mode", {1920, 1080, 0, 7}, 2, 0},
    };
    for (const Case& c : cases) {
        if (!c.words.empty()) WriteWindowFile(c.words);
        menu_ = OpenMenu();
        EXPECT_EQ(Own(menu_, VariableId::fullscreen_choice), c.choice) << c.name;
        EXPECT_EQ(GlobalNumber(GlobalSlot::vsync), c.vsync) << c.name;
        EXPECT_EQ(Own(menu_, VariableId::resolution_choice), 0) << c.name;
    }
}

// Escape from a page rebuilds every table, dropping unapplied display
// choices; opening the graphics page reads them from the window file again.
TEST_F(OptionsMenu, LeavingAPageRebuildsTheTablesAndGraphicsReloadsTheWindowFile)
{
    WriteWindowFile({1920, 1080, 0, 0});
    menu_ = OpenMenu();
    Settle(menu_);
    EXPECT_EQ(Own(menu_, VariableId::fullscreen_choice), 1);
    Show(menu_, 2, 1);
    SetOwn(menu_, VariableId::fullscreen_choice, 2);
    SetGlobal(GlobalSlot::vsync, 1);
    Press(menu_, kVkEscape);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Own(menu_, VariableId::fullscreen_choice), 0) << "rebuilt";
    Show(menu_, 0, 2);
    Press(menu_, kVkEnter);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Own(menu_, VariableId::fullscreen_choice), 1) << "read again";
    EXPECT_EQ(GlobalNumber(GlobalSlot::vsync), 0);
}

// Up and Down with wrap over the page's rows, not while editing or closing.
TEST_F(OptionsMenu, UpAndDownWrapOverThePageUnlessEditingOrClosing)
{
    struct Case {
        const char* name;
        double page, from, key;
        double editing, closing;
        double to;
    } const cases[] = {
        {"Down on the top page", 0, 2, kVkDown, 0, 0, 3},      {"Down from the top's last row", 0, 5, kVkDown, 0, 0, 0},
        {"Up from the top's first row", 0, 0, kVkUp, 0, 0, 5}, {"Up on the audio page", 3, 0, kVkUp, 0, 0, 1},
        {"Down on the audio page", 3, 1, kVkDown, 0, 0, 0},    {"Up on the graphics page", 2, 0, kVkUp, 0, 0, 3},
        {"Down while editing", 0, 0, kVkDown, 1, 0, 0},        {"Up while closing", 0, 3, kVkUp, 0, 1, 3},
    };
    for (const Case& c : cases) {
        Show(menu_, c.page, c.from);
        SetOwn(menu_, VariableId::editing, c.editing);
        SetOwn(menu_, VariableId::closing, c.closing);
        Press(menu_, c.key);
        EXPECT_EQ(Selected(), c.to) << c.name;
    }
}

// Enter on each entry: which start editing, which open a page (the first
// row selected), and which do nothing; Escape ends editing first.
TEST_F(OptionsMenu, EnterStartsEditingOrOpensAPage)
{
    struct Case {
        const char* name;
        double page, row;
        double fullscreenChoice;
        double editing, page_after;
    } const cases[] = {
        {"CONTENT", 0, 0, 0, 1, 0},      {"CONTROLS", 0, 1, 0, 0, 1},
        {"GRAPHICS", 0, 2, 0, 0, 2},     {"AUDIO", 0, 3, 0, 0, 3},
        {"LANGUAGE", 0, 4, 0, 1, 0},     {"MOVEMENT MODE", 1, 1, 0, 1, 1},
        {"CONTROLLER", 1, 2, 0, 1, 1},   {"MOUSE SENSITIVTY", 1, 3, 0, 1, 1},
        {"RESOLUTION", 2, 0, 1, 1, 2},   {"RESOLUTION while borderless", 2, 0, 2, 0, 2},
        {"FULLSCREEN", 2, 1, 0, 1, 2},   {"VSYNC", 2, 2, 0, 1, 2},
        {"MUSIC VOLUME", 3, 0, 0, 0, 3}, {"SFX VOLUME", 3, 1, 0, 0, 3},
        {"AUTO-SYNC", 4, 1, 0, 1, 4},
    };
    for (const Case& c : cases) {
        Show(menu_, c.page, c.row);
        SetOwn(menu_, VariableId::fullscreen_choice, c.fullscreenChoice);
        Press(menu_, kVkEnter);
        EXPECT_EQ(Editing(), c.editing) << c.name;
        EXPECT_EQ(Page(), c.page_after) << c.name;
        if (c.page_after != c.page) {
            EXPECT_EQ(Selected(), 0) << c.name;
        }
        if (c.editing == 1) {
            Press(menu_, kVkEnter);
            EXPECT_EQ(Editing(), 0) << c.name << ": Enter ends editing";
        }
    }
    Settle(menu_);
    Show(menu_, 0, 0);
    Press(menu_, kVkEnter);
    Press(menu_, kVkEscape);
    EXPECT_EQ(Editing(), 0) << "Escape ends editing";
    EXPECT_EQ(Own(menu_, VariableId::closing), 0) << "and closes nothing";
}

struct ValueCase {
    const char* name;
    double page, row;
    GlobalSlot setting;  // what changes (a menu variable when it is not a global)
    VariableId choice;
    double before;
    double key;
    double after;
    const char* file;   // the settings file written at once, or null
    const char* saved;  // what it holds
};

// Left and Right while editing: every value and what it writes at once.
TEST_F(OptionsMenu, LeftAndRightChangeTheEditedValueAndSaveSomeAtOnce)
{
    constexpr VariableId kNone = VariableId::editing;
    const ValueCase cases[] = {
        {"CONTENT on", 0, 0, GlobalSlot::censorship, kNone, 0, kVkLeft, 1, "censorship", "1"},
        {"CONTENT off", 0, 0, GlobalSlot::censorship, kNone, 1, kVkRight, 0, "censorship", "0"},
        {"MOVEMENT MODE digital", 1, 1, GlobalSlot::movement_mode, kNone, 0, kVkRight, 1, "movement", "1"},
        {"MOVEMENT MODE analog", 1, 1, GlobalSlot::movement_mode, kNone, 1, kVkLeft, 0, "movement", "0"},
        {"CONTROLLER off", 1, 2, GlobalSlot::gamepad_enabled, kNone, 1, kVkLeft, 0, "gamepad", nullptr},
        {"VSYNC on", 2, 2, GlobalSlot::vsync, kNone, 0, kVkRight, 1, nullptr, nullptr},
        {"AUTO-SYNC on", 4, 1, GlobalSlot::cloud_auto_sync, kNone, 0, kVkLeft, 1, nullptr, nullptr},
        {"FULLSCREEN back from ON", 2, 1, GlobalSlot::vsync, VariableId::fullscreen_choice, 0, kVkLeft, 2, nullptr,
         nullptr},
        {"FULLSCREEN on from BORDERLESS", 2, 1, GlobalSlot::vsync, VariableId::fullscreen_choice, 2, kVkRight, 0,
         nullptr, nullptr},
        {"FULLSCREEN ON to OFF", 2, 1, GlobalSlot::vsync, VariableId::fullscreen_choice, 0, kVkRight, 1, nullptr,
         nullptr},
        {"RESOLUTION wraps in a list of one", 2, 0, GlobalSlot::vsync, VariableId::resolution_choice, 0, kVkRight, 0,
         nullptr, nullptr},
    };
    for (const ValueCase& c : cases) {
        Show(menu_, c.page, c.row);
        if (c.choice == kNone) SetGlobal(c.setting, c.before);
        else SetOwn(menu_, c.choice, c.before);
        Press(menu_, c.key);
        const double unchanged = c.choice == kNone ? GlobalNumber(c.setting) : Own(menu_, c.choice);
        EXPECT_EQ(unchanged, c.before) << c.name << ": nothing without editing";
        SetOwn(menu_, VariableId::editing, 1);
        Press(menu_, c.key);
        EXPECT_EQ(c.choice == kNone ? GlobalNumber(c.setting) : Own(menu_, c.choice), c.after) << c.name;
        if (c.file != nullptr) {
            const std::optional<std::string> bytes = Read(c.file);
            ASSERT_TRUE(bytes.has_value()) << c.name;
            if (c.saved != nullptr) {
                EXPECT_EQ(*bytes, c.saved) << c.name;
            }
        }
    }
    EXPECT_FALSE(Read("autosync").has_value()) << "AUTO-SYNC is saved when its editing ends";
    Show(menu_, 4, 1);
    SetOwn(menu_, VariableId::editing, 1);
    Press(menu_, kVkEnter);
    EXPECT_EQ(Read("autosync"), std::optional<std::string>("1"));
}

// The language steps through the offered languages with wrap; each step
// is applied and saved.
TEST_F(OptionsMenu, TheLanguageWrapsBothWays)
{
    const double ids[] = {2, 3, 5};
    for (uint32_t at = 0; at < 3; ++at) SetElement(menu_, VariableId::language_id, at, ids[at]);
    SetOwn(menu_, VariableId::language_count, 3);
    Show(menu_, 0, 4);
    SetOwn(menu_, VariableId::editing, 1);
    struct Case {
        double from, key, to;
    } const cases[] = {{0, kVkLeft, 2}, {2, kVkRight, 0}, {0, kVkRight, 1}, {1, kVkLeft, 0}};
    for (const Case& c : cases) {
        SetOwn(menu_, VariableId::language_choice, c.from);
        Press(menu_, c.key);
        EXPECT_EQ(Own(menu_, VariableId::language_choice), c.to) << c.from << " " << c.key;
        const std::optional<std::string> saved = Read("language.dat");
        ASSERT_TRUE(saved.has_value() && saved->size() == 4);
        EXPECT_EQ(static_cast<double>((*saved)[0]), ids[static_cast<int>(c.to)]) << c.from << " " << c.key;
    }
}

// Held Left and Right move the sliders by 0.005 within 0..1, editing or
// not; the volumes are saved when the page is left, the sensitivity when
// its page is left or its editing ends.
TEST_F(OptionsMenu, TheSlidersStepByAHalfPercentWithinTheirBounds)
{
    struct Case {
        const char* name;
        double page, row;
        GlobalSlot slider;
        double before, key, after;
    } const cases[] = {
        {"MUSIC down", 3, 0, GlobalSlot::music_volume, 0.5, kVkLeft, 0.495},
        {"MUSIC up", 3, 0, GlobalSlot::music_volume, 0.5, kVkRight, 0.505},
        {"MUSIC rests near 0", 3, 0, GlobalSlot::music_volume, 0.004, kVkLeft, 0.004},
        {"MUSIC rests near 1", 3, 0, GlobalSlot::music_volume, 0.996, kVkRight, 0.996},
        {"SFX down", 3, 1, GlobalSlot::sfx_volume, 0.2, kVkLeft, 0.195},
        {"SFX at 1", 3, 1, GlobalSlot::sfx_volume, 1, kVkRight, 1},
        {"SENSITIVITY up", 1, 3, GlobalSlot::mouse_sensitivity, 0.5, kVkRight, 0.505},
        {"SENSITIVITY at 0", 1, 3, GlobalSlot::mouse_sensitivity, 0, kVkLeft, 0},
        {"not on CONTENT", 0, 0, GlobalSlot::music_volume, 0.5, kVkLeft, 0.5},
    };
    for (const Case& c : cases) {
        Show(menu_, c.page, c.row);
        SetGlobal(c.slider, c.before);
        Hold(menu_, c.key);
        EXPECT_DOUBLE_EQ(GlobalNumber(c.slider), c.after) << c.name;
    }
    // Held long enough, a slider comes to rest within a step of its end,
    // never beyond it.
    Show(menu_, 3, 0);
    for (int step = 0; step < 300; ++step) Hold(menu_, kVkRight);
    EXPECT_GE(GlobalNumber(GlobalSlot::music_volume), 0.995);
    EXPECT_LE(GlobalNumber(GlobalSlot::music_volume), 1);
    for (int step = 0; step < 300; ++step) Hold(menu_, kVkLeft);
    EXPECT_GE(GlobalNumber(GlobalSlot::music_volume), 0);
    EXPECT_LT(GlobalNumber(GlobalSlot::music_volume), 0.005);
    EXPECT_FALSE(Read("/volume.dat").has_value()) << "not saved while on the page";
    Settle(menu_);
    SetGlobal(GlobalSlot::music_volume, 0.25);
    Press(menu_, kVkEscape);
    EXPECT_EQ(Page(), 0) << "back on the top page";
    EXPECT_EQ(Selected(), 0);
    const std::optional<std::string> volume = Read("/volume.dat");
    ASSERT_TRUE(volume.has_value()) << "saved as the audio page is left";
    EXPECT_EQ(static_cast<uint8_t>((*volume)[4]), 25);
    EXPECT_FALSE(Read("sensitivity").has_value());
    Show(menu_, 1, 3);
    Press(menu_, kVkEscape);
    EXPECT_TRUE(Read("sensitivity").has_value()) << "saved as the controls page is left";
}

// APPLY CHANGES switches to and stores the chosen size and mode; the stored
// third word is the VSYNC setting.
TEST_F(OptionsMenu, ApplyChangesStoresTheChosenSizeAndMode)
{
    struct Case {
        const char* name;
        double choice, vsync;
        std::vector<int32_t> stored;
    } const cases[] = {
        {"ON: fullscreen", 0, 1, {1920, 1080, 1, 1}},
        {"OFF: windowed", 1, 1, {1920, 1080, 1, 0}},
        {"BORDERLESS", 2, 0, {1920, 1080, 0, 2}},
    };
    for (const Case& c : cases) {
        Show(menu_, 2, 3);
        SetOwn(menu_, VariableId::fullscreen_choice, c.choice);
        SetGlobal(GlobalSlot::vsync, c.vsync);
        Press(menu_, kVkEnter);
        EXPECT_EQ(WindowFile(), c.stored) << c.name;
        EXPECT_EQ(Own(menu_, VariableId::apply_width), 1920) << c.name;
        EXPECT_EQ(Own(menu_, VariableId::apply_height), 1080) << c.name;
        EXPECT_EQ(Editing(), 0) << c.name;
    }
    EXPECT_TRUE(Read("/volume.dat").has_value()) << "the volumes are saved too";
}

// Without a mode of 1024 pixels or more the resolution shows the current
// size, is not edited, and APPLY CHANGES keeps the current size.
TEST_F(OptionsMenu, WithoutAListedResolutionApplyKeepsTheCurrentSize)
{
    SetDesktop(800, 600);
    menu_ = OpenMenu();
    ASSERT_EQ(Own(menu_, VariableId::resolution_count), 0);
    Show(menu_, 2, 0);
    SetOwn(menu_, VariableId::fullscreen_choice, 1);
    Press(menu_, kVkEnter);
    EXPECT_EQ(Editing(), 0);
    SetOwn(menu_, VariableId::editing, 1);
    Press(menu_, kVkLeft);
    Press(menu_, kVkRight);
    EXPECT_EQ(Own(menu_, VariableId::resolution_choice), 0);
    objOptionsMenu_Step(menu_, menu_);
    Show(menu_, 2, 3);
    Press(menu_, kVkEnter);
    const std::vector<int32_t> stored = WindowFile();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0], GetConfiguredWindowWidth());
    EXPECT_EQ(stored[1], GetConfiguredWindowHeight());
    EXPECT_GT(stored[0], 0);
    EXPECT_GT(stored[1], 0);
    EXPECT_LE(stored[0], 800);
    EXPECT_LE(stored[1], 600);
}

// Escape does nothing in the first ten steps; on the top page it starts the
// closing, whose fade ends in the main menu's room.
TEST_F(OptionsMenu, EscapeOnTheTopPageFadesToTheMainMenu)
{
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(Own(menu_, VariableId::esc_lock), 10 - step);
        Press(menu_, kVkEscape);
        EXPECT_EQ(Own(menu_, VariableId::closing), 0) << step;
        objOptionsMenu_Step(menu_, menu_);
    }
    EXPECT_EQ(Own(menu_, VariableId::esc_lock), 0);
    EXPECT_EQ(Own(menu_, VariableId::open_delay), 0);
    Press(menu_, kVkEscape);
    EXPECT_EQ(Own(menu_, VariableId::closing), 1);
    EXPECT_TRUE(Read("/volume.dat").has_value());
    int frames = 0;
    for (; frames < 200 && RoomRequest() != ToIndex(RoomId::rmMenuHome); ++frames) {
        objOptionsMenu_Step(menu_, menu_);
        objOptionsMenu_Draw(menu_, menu_);
    }
    EXPECT_LT(frames, 200) << "the closing fade changes the room";
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmMenuHome));
}

// ACHIEVEMENTS and CONTROL SCHEME replace the menu by their screen, which
// opens with the white flash only; the menu's surfaces are freed.
TEST_F(OptionsMenu, EnterOnAnotherScreenReplacesTheMenu)
{
    struct Case {
        double page, row;
        ObjectId screen;
    } const cases[] = {{0, 5, ObjectId::objAchievementsMenu}, {1, 0, ObjectId::objControlsMenu}};
    for (const Case& c : cases) {
        menu_ = OpenMenu();
        const double surfaces[] = {Own(menu_, VariableId::page_surface), Own(menu_, VariableId::backdrop_surface),
                                   Own(menu_, VariableId::note_surface)};
        Show(menu_, c.page, c.row);
        Press(menu_, kVkEnter);
        gml::GMLInstance* screen = gml::script::first_instance(c.screen);
        ASSERT_NE(screen, nullptr) << ToIndex(c.screen);
        EXPECT_EQ(Own(screen, VariableId::intro_flash), 1);
        EXPECT_EQ(Own(screen, VariableId::intro_fade), 0);
        EXPECT_EQ(Own(screen, VariableId::intro_fade_late), 0);
        EXPECT_EQ(Own(screen, VariableId::closing), 0);
        for (double surface : surfaces) EXPECT_FALSE(Live(surface));
        EXPECT_FALSE(gml::script::exists(ObjectId::objOptionsMenu)) << ToIndex(c.screen);
        Clear(c.screen);
    }
}

// The step keeps its two room-sized surfaces: a lost one is made again and
// painted in the same step; the view sways with the clock.
TEST_F(OptionsMenu, TheStepMakesLostSurfacesAgainAndSwaysTheView)
{
    for (VariableId surface : {VariableId::page_surface, VariableId::backdrop_surface}) {
        gml::surface_free(Variable(menu_, surface));
        objOptionsMenu_Step(menu_, menu_);
        EXPECT_TRUE(Live(Own(menu_, surface)));
        EXPECT_EQ(Size(gml::surface_get_width, Own(menu_, surface)), kOptionsWidth);
    }
    // The top page's note goes through its own surface: the step leaves
    // the screen as the target.
    Show(menu_, 0, 0);
    objOptionsMenu_Step(menu_, menu_);
    gml::RunekilnGraphics::Instance()->WaitUntilDrained();
    EXPECT_FALSE(gml::RunekilnGraphics::Instance()->IsTargetOverridden());
    SetOwn(menu_, VariableId::options_wobble_phase, 720);
    objOptionsMenu_Step(menu_, menu_);
    EXPECT_NEAR(View(gml::kViewAngle), 0, 1e-9) << "a quarter of the sway's turn";
    EXPECT_EQ(Own(menu_, VariableId::options_wobble_phase), 724);
    objOptionsMenu_RoomEnd(menu_, menu_);
    EXPECT_FALSE(Live(Own(menu_, VariableId::page_surface)));
}

}  // namespace
}  // namespace optionstest
