// The start-up choice screen with its events as the game registers them,
// over the save-data store (HOME in a fresh temporary folder), surfaces on a
// fake graphics back-end, the runtime's audio manager on a test output, and
// a room order in which the start-up room is followed by another room and
// room 7 exists. Keys reach the screen through its key-press events
// (event_perform), as the input events deliver them.
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/script/ScriptKeys.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/menus/startup/DamageNotice.h"
#include "Software/Code/menus/startup/StartupChoiceScreen.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/render/RenderTestDoubles.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "support/FmodTestOutputs.h"

namespace qwv2 {
SubsystemTables startup_registrations();
}  // namespace qwv2

namespace startup_choice_test {

using namespace choicetest;

// LevelRoom's current room.
constexpr int32_t kStartupRoom = 2;
constexpr int32_t kNextRoom = 3;
const int32_t kRoom7 = ToIndex(RoomId::room_7);

using gml::script::kVkA;
using gml::script::kVkD;
using gml::script::kVkEnter;
using gml::script::kVkLeft;
using gml::script::kVkRight;

class StartupChoiceScreen : public MenuRoom {
protected:
    // The start-up room, the room after it and room 7 in the room order; the
    // start-up screens' events.
    qwv2::SubsystemTables Tables() override { return qwv2::startup_registrations(); }
    std::vector<int32_t> Rooms() override { return {kStartupRoom, kNextRoom, kRoom7}; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        // No damage told by an earlier case is shown here.
        platform::TakeDamageNotices();
    }
    void TearDown() override
    {
        Clear(ObjectId::objStartupChoiceScreen);
        startup_notice_close();
        MenuRoom::TearDown();
    }

    gml::GMLInstance* Open()
    {
        gml::GMLInstance* screen = Create(ObjectId::objStartupChoiceScreen, 0, 0);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // One tick as the loop runs it: the frame draws, then the step.
    static void Tick(gml::GMLInstance* instance)
    {
        objStartupChoiceScreen_Draw(instance, instance);
        objStartupChoiceScreen_Step(instance, instance);
    }
};

// A first start (no censorship stored): the screen stays with the second
// option selected, its two surfaces made (the screen one at the room's
// size), and no file is written.
TEST_F(StartupChoiceScreen, AFirstStartShowsTheChoiceWithTheSecondOptionSelected)
{
    SetGlobal(GlobalSlot::startup_screen_done, 1);
    SetGlobal(GlobalSlot::movement_setting, 3);
    gml::GMLInstance* screen = Open();
    EXPECT_EQ(RoomRequest(), -1);
    EXPECT_EQ(Own(screen, VariableId::choice), 1);
    EXPECT_EQ(Own(screen, VariableId::transition_pending), 0);
    EXPECT_EQ(Own(screen, VariableId::fade_level), 0);
    EXPECT_EQ(GlobalNumber(GlobalSlot::startup_screen_done), 0);
    EXPECT_EQ(GlobalNumber(GlobalSlot::movement_setting), 0) << "no movement file";
    EXPECT_EQ(GlobalNumber(GlobalSlot::window_flag), 1);
    const double surface = Own(screen, VariableId::screen_surface);
    ASSERT_TRUE(Live(surface));
    EXPECT_EQ(Size(&gml::surface_get_width, surface), kRoomWidth);
    EXPECT_EQ(Size(&gml::surface_get_height, surface), kRoomHeight);
    EXPECT_TRUE(Live(Own(screen, VariableId::subtitle_surface)));
    EXPECT_FALSE(Read("censorship").has_value()) << "the create writes no file";
}

// The movement and auto-sync files are read; auto-sync is on after the
// screen's create whatever its file holds, and the file stays as it was.
TEST_F(StartupChoiceScreen, TheSettingsFilesAreReadAndAutoSyncEndsOn)
{
    struct Case {
        const char* movement;  // null: no file
        const char* autosync;
        double movementSetting;
    };
    const Case cases[] = {{nullptr, nullptr, 0}, {"2", "0", 2}, {"1", "1", 1}, {nullptr, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement ? c.movement : "-") + " / " + (c.autosync ? c.autosync : "-"));
        for (const char* name : {"movement", "autosync"}) {
            Value path(0.0), ignored;
            gml::value_set_string(path.out(), TxString(name));
            gml::file_delete(ignored.out(), path.get());
        }
        if (c.movement) Write("movement", c.movement);
        if (c.autosync) Write("autosync", c.autosync);
        SetGlobal(GlobalSlot::cloud_autosync, 0);
        Open();
        EXPECT_EQ(GlobalNumber(GlobalSlot::movement_setting), c.movementSetting);
        EXPECT_EQ(GlobalNumber(GlobalSlot::cloud_autosync), 1);
        if (c.autosync) {
            EXPECT_EQ(Read("autosync"), std::string(c.autosync));
        }
        Clear(ObjectId::objStartupChoiceScreen);
    }
}

// A later start: with a censorship setting stored, the create loads it and
// only requests the next room; no surface is made.
TEST_F(StartupChoiceScreen, ALaterStartOnlyRequestsTheNextRoom)
{
    for (const char* stored : {"0", "1"}) {
        SCOPED_TRACE(stored);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Write("censorship", stored);
        SetGlobal(GlobalSlot::censorship, 7);
        gml::GMLInstance* screen = Open();
        ASSERT_EQ(kRoomIndex, kStartupRoom);
        EXPECT_EQ(RoomRequest(), kNextRoom);
        EXPECT_EQ(GlobalNumber(GlobalSlot::censorship), std::stod(stored));
        EXPECT_EQ(Own(screen, VariableId::screen_surface), -1234);
        EXPECT_EQ(Own(screen, VariableId::subtitle_surface), -1234);
        EXPECT_EQ(Read("censorship"), std::string(stored)) << "the file stays as it was";
        Clear(ObjectId::objStartupChoiceScreen);
    }
}

// A, D, Left and Right each toggle the selection (Left and Right through
// the A and D events); Enter or a left click stores 1 minus the selection
// in "\censorship", as bare digits.
TEST_F(StartupChoiceScreen, KeysToggleTheSelectionAndConfirmStoresIt)
{
    struct Case {
        const char* what;
        std::vector<double> keys;
        std::vector<double> choices;  // after each key
        bool click;                   // confirm with a left click instead of Enter
        const char* stored;
    };
    const Case cases[] = {
        {"Enter at once", {}, {}, false, "0"},
        {"A", {kVkA}, {0}, false, "1"},
        {"A then D", {kVkA, kVkD}, {0, 1}, false, "0"},
        {"D three times", {kVkD, kVkD, kVkD}, {0, 1, 0}, false, "1"},
        {"Left and Right", {kVkLeft, kVkRight, kVkLeft}, {0, 1, 0}, true, "1"},
        {"Right", {kVkRight}, {0}, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value path(0.0), ignored;
        gml::value_set_string(path.out(), TxString("censorship"));
        gml::file_delete(ignored.out(), path.get());
        gml::GMLInstance* screen = Open();
        for (size_t i = 0; i < c.keys.size(); ++i) {
            Press(screen, c.keys[i]);
            EXPECT_EQ(Own(screen, VariableId::choice), c.choices[i]) << "key " << i;
        }
        if (c.click) Click(screen);
        else Press(screen, kVkEnter);
        EXPECT_EQ(Own(screen, VariableId::transition_pending), 1);
        EXPECT_EQ(Read("censorship"), std::string(c.stored));
        EXPECT_EQ(GlobalNumber(GlobalSlot::censorship), std::stod(c.stored));
        Clear(ObjectId::objStartupChoiceScreen);
    }
}

// After the confirmation no key changes the selection, and a second
// confirmation does not save again.
TEST_F(StartupChoiceScreen, AfterConfirmingKeysChangeNothing)
{
    gml::GMLInstance* screen = Open();
    Press(screen, kVkEnter);
    ASSERT_EQ(Read("censorship"), std::string("0"));
    Write("censorship", "x");
    for (int32_t key : {kVkA, kVkD, kVkLeft, kVkRight, kVkEnter}) {
        Press(screen, key);
        EXPECT_EQ(Own(screen, VariableId::choice), 1) << "key " << key;
    }
    Click(screen);
    EXPECT_EQ(Read("censorship"), std::string("x")) << "saved once";
    EXPECT_EQ(GlobalNumber(GlobalSlot::censorship), 0);
}

// The picture fades in over 36 drawn frames; after the confirmation the
// fade-out runs from wherever the fade-in was, 5 per step, and the step
// after it reached 0 hands over: music state reset, "\Sensor.mp3" asked for
// (the stream "archive:Music/Sensor.ogg"), the hand-over flag set and
// room 7 requested.
TEST_F(StartupChoiceScreen, TheFadeOutHandsOverToRoom7)
{
    struct Case {
        int32_t framesBeforeConfirm;
        double fadeAtConfirm;
        int32_t stepsToHandOver;
    };
    const Case cases[] = {{40, 180, 37}, {36, 180, 37}, {10, 50, 11}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBeforeConfirm);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Value path(0.0), ignored;
        gml::value_set_string(path.out(), TxString("censorship"));
        gml::file_delete(ignored.out(), path.get());
        SetGlobal(GlobalSlot::music_volume, 0.25);
        SetGlobal(GlobalSlot::sound_volume, 0.5);
        gml::GMLInstance* screen = Open();
        for (int32_t frame = 0; frame < c.framesBeforeConfirm; ++frame) Tick(screen);
        ASSERT_EQ(Own(screen, VariableId::fade_level), c.fadeAtConfirm);
        Press(screen, kVkEnter);

        int32_t steps = 0;
        while (RoomRequest() == -1 && steps < 100) {
            Tick(screen);
            ++steps;
            if (RoomRequest() == -1) {
                EXPECT_EQ(GlobalNumber(GlobalSlot::startup_screen_done), 0);
            }
        }
        EXPECT_EQ(steps, c.stepsToHandOver);
        EXPECT_EQ(RoomRequest(), kRoom7);
        EXPECT_EQ(GlobalNumber(GlobalSlot::startup_screen_done), 1);
        EXPECT_EQ(GlobalText(GlobalSlot::music_track), "\\Sensor.mp3");
        EXPECT_EQ(LastTrack(), "archive:Music/Sensor.ogg");
        EXPECT_EQ(GlobalNumber(GlobalSlot::music_volume), 1);
        EXPECT_EQ(GlobalNumber(GlobalSlot::sound_volume), 1);
        Clear(ObjectId::objStartupChoiceScreen);
    }
}

// A damage the start found is told before anything else: the notice names
// the file, what the game did and the copy of its bytes, and holds the
// screen (its keys choose nothing, no room is asked for) until Enter or a
// click closes it. Then the choice fades in, or, with the setting stored,
// the next room follows. It is shown once: the next screen shows nothing.
TEST_F(StartupChoiceScreen, ADamageIsToldFirstAndEnterOrAClickGoesOn)
{
    const platform::DamageNotice lostStore{"savedata.vfs", "/home/x/Quillwave2/savedata.vfs.damaged", false};
    const platform::DamageNotice cutStore{"savedata.vfs", "/home/x/Quillwave2/savedata.vfs.damaged.2", true};
    const platform::DamageNotice lostControls{"controls.dat", "/home/x/Quillwave2/controls.dat.damaged", false};
    const platform::DamageNotice cutControls{"controls.dat", "/home/x/Quillwave2/controls.dat.damaged", true};
    const platform::DamageNotice keysKept{"controls.dat", "/home/x/Quillwave2/controls.dat.damaged.2", true,
                                          "Its keys were kept; its mouse buttons and pad controls were reset to their "
                                          "defaults."};
    const platform::DamageNotice stuckStore{"savedata.vfs", "", false};
    struct Case {
        const char* what;
        std::vector<platform::DamageNotice> damages;
        const char* stored;  // the censorship file, or none
        bool click;
        const char* heading;
        const char* body;
    };
    const Case cases[] = {
        {"a store read in nothing, first start",
         {lostStore},
         nullptr,
         false,
         "DAMAGED FILE",
         "The saved progress (savedata.vfs) is damaged.#The game starts without it.#Its bytes are kept in "
         "savedata.vfs.damaged."},
        {"a store partly kept, with the choice stored",
         {cutStore},
         "0",
         true,
         "DAMAGED FILE",
         "The saved progress (savedata.vfs) is damaged.#The game keeps what it could read and starts without the "
         "rest.#Its bytes are kept in savedata.vfs.damaged.2."},
        {"the controls reset, a later start",
         {lostControls},
         "1",
         false,
         "DAMAGED FILE",
         "The controls file (controls.dat) is damaged.#The bindings were reset to their defaults.#Its bytes are kept "
         "in "
         "controls.dat.damaged."},
        {"the controls partly kept and a store that cannot be set aside",
         {cutControls, stuckStore},
         nullptr,
         true,
         "DAMAGED FILES",
         "The controls file (controls.dat) is damaged.#The bindings it could not read were reset to their "
         "defaults.#Its "
         "bytes are kept in controls.dat.damaged.##The saved progress (savedata.vfs) is damaged.#The game starts "
         "without it.#It cannot be moved aside, so the game saves nothing over it."},
        {"the controls' keys kept: the notice says what was kept",
         {keysKept},
         "1",
         true,
         "DAMAGED FILE",
         "The controls file (controls.dat) is damaged.#Its keys were kept; its mouse buttons and pad controls were "
         "reset to their defaults.#Its bytes are kept in controls.dat.damaged.2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Value path(0.0), ignored;
        gml::value_set_string(path.out(), TxString("censorship"));
        gml::file_delete(ignored.out(), path.get());
        if (c.stored) Write("censorship", c.stored);
        for (const platform::DamageNotice& damage : c.damages) platform::TellPlayerOfDamage(damage);

        gml::GMLInstance* screen = Open();
        ASSERT_TRUE(startup_notice_showing());
        const StartupNoticeText text = startup_notice_text();
        EXPECT_EQ(text.heading, c.heading);
        EXPECT_EQ(text.body, c.body);
        EXPECT_EQ(text.prompt, "CONTINUE");
        for (int i = 0; i < 60; ++i) Tick(screen);
        for (int32_t key : {kVkA, kVkD, kVkLeft, kVkRight}) Press(screen, key);
        EXPECT_EQ(Own(screen, VariableId::choice), 1) << "the choice's keys do nothing under the notice";
        EXPECT_EQ(RoomRequest(), -1) << "the notice holds the screen";
        EXPECT_TRUE(startup_notice_showing());

        if (c.click) Click(screen);
        else Press(screen, kVkEnter);
        EXPECT_FALSE(startup_notice_showing());
        EXPECT_EQ(Own(screen, VariableId::transition_pending), 0) << "closing the notice chooses nothing";
        if (c.stored) {
            EXPECT_EQ(RoomRequest(), kNextRoom);
        } else {
            EXPECT_EQ(RoomRequest(), -1);
            EXPECT_EQ(Own(screen, VariableId::fade_level), 0) << "the choice fades in";
            EXPECT_TRUE(Live(Own(screen, VariableId::screen_surface)));
            Press(screen, kVkA);
            EXPECT_EQ(Own(screen, VariableId::choice), 0) << "the choice answers now";
            Press(screen, kVkEnter);
            EXPECT_EQ(Read("censorship"), std::string("1"));
        }
        Clear(ObjectId::objStartupChoiceScreen);

        // The next start shows nothing.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Open();
        EXPECT_FALSE(startup_notice_showing());
        EXPECT_EQ(RoomRequest(), kNextRoom);
        Clear(ObjectId::objStartupChoiceScreen);
    }
}

// The room end frees both surfaces; a lost screen surface is made again
// by the next step, a lost subtitle surface is not, and the step then
// leaves no surface as the target.
TEST_F(StartupChoiceScreen, SurfacesAreFreedAtRoomEndAndTheScreenOneIsRemade)
{
    gml::GMLInstance* screen = Open();
    const double first = Own(screen, VariableId::screen_surface);
    const double subtitle = Own(screen, VariableId::subtitle_surface);
    ASSERT_TRUE(Live(first));

    gml::surface_free(Variable(screen, VariableId::screen_surface));
    gml::surface_free(Variable(screen, VariableId::subtitle_surface));
    ASSERT_FALSE(Live(first));
    Tick(screen);
    const double remade = Own(screen, VariableId::screen_surface);
    EXPECT_TRUE(Live(remade));
    EXPECT_EQ(Size(&gml::surface_get_width, remade), kRoomWidth);
    EXPECT_EQ(Size(&gml::surface_get_height, remade), kRoomHeight);
    EXPECT_FALSE(Live(Own(screen, VariableId::subtitle_surface)));
    gml::RunekilnGraphics::Instance()->WaitUntilDrained();
    EXPECT_EQ(gml::SurfaceTable::Instance()->TargetDepth(), 0);

    Perform(screen, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_FALSE(Live(remade));
    EXPECT_FALSE(Live(subtitle));
    EXPECT_EQ(Own(screen, VariableId::screen_surface), -1);
    EXPECT_EQ(Own(screen, VariableId::subtitle_surface), -1);
}

}  // namespace startup_choice_test
