// The pause menu: its opening values, the selection with wrap and the
// REWIND skip, the sliders' steps and where they are saved, every entry's
// action, and the opening delay of its drawing.
#include "tests/support/worlds/PauseScreensRoom.h"

#include <cstring>
#include <string>
#include <vector>

#include "Software/Code/menus/pause/PauseScreenController.h"
#include "Software/Code/state/LevelJumpState.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace pausetest {
namespace {

using gml::script::kVkA;
using gml::script::kVkD;
using gml::script::kVkDown;
using gml::script::kVkEnter;
using gml::script::kVkS;
using gml::script::kVkUp;
using gml::script::kVkW;

// The place handed to Create. A fresh menu stands 4 to the right of kMenuX until its drawing
// brings it to rest, so the tests expect 282 or 278 depending on whether the opening draws have
// run.
constexpr double kMenuX = 278;
constexpr double kMenuY = 112;

// Each test starts in the pause room with one freshly created menu. Keys are sent through Press,
// the row is set directly with Select where the road to it does not matter, and results are read
// from the menu's own variables, the globals, the volume file and the recorded sounds.
class PauseMenu : public PauseScreensRoom {
protected:
    void SetUp() override
    {
        PauseScreensRoom::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // checked before a menu is created on a half-built world.
        if (HasFatalFailure()) return;
        // These values steer REWIND and EJECT and live outside the menu, so they are put back
        // before it is created.
        level_jump_state() = LevelJumpState{};
        gml::value_set_real(Global(GlobalSlot::jump_blocked), 0);
        gml::value_set_real(Global(GlobalSlot::editor_test_play), 0);
        gml::value_set_real(&gml::restart_request_global(), 0);
        EnterRoom(RoomId::rmPause);
        menu_ = Create(ObjectId::objPauseMenu, kMenuX, kMenuY);
        ASSERT_NE(menu_, nullptr);
    }
    double Selected() { return Own(menu_, VariableId::selected_item); }
    void Select(double row) { gml::value_set_real(Variable(menu_, VariableId::selected_item), row); }
    static void SetVolumes(double music, double sfx)
    {
        gml::value_set_real(Global(GlobalSlot::music_volume), music);
        gml::value_set_real(Global(GlobalSlot::sfx_volume), sfx);
    }
    // Splits the file into 4-byte integers in the machine's byte order. A missing file gives an
    // empty list and a tail shorter than 4 bytes is ignored, so a wrong file shows up as a failed
    // comparison.
    static std::vector<int32_t> VolumeFile()
    {
        std::vector<int32_t> words;
        const std::optional<std::string> bytes = Read("/volume.dat");
        for (size_t at = 0; bytes && at + 4 <= bytes->size(); at += 4) {
            int32_t word = 0;
            std::memcpy(&word, bytes->data() + at, 4);
            words.push_back(word);
        }
        return words;
    }

    // The menu under test. CONFIG and PLAY remove the instance, so a test that goes on afterwards
    // must create a new one and store it here.
    gml::GMLInstance* menu_ = nullptr;
};

TEST_F(PauseMenu, OpensOnPlayNudgedRightWithTheSavedVolumes)
{
    // The fixture's menu was created before the file below exists, so it is replaced by one that
    // opens with the file in place.
    Clear(ObjectId::objPauseMenu);
    // The bytes hold 40 and then 70, low byte first: sound effects at 0.4, music at 0.7. The
    // length of 8 must be given because the text contains zero bytes and would otherwise end after
    // the first one.
    Write("/volume.dat", std::string("\x28\0\0\0\x46\0\0\0", 8));
    menu_ = Create(ObjectId::objPauseMenu, kMenuX, kMenuY);
    const char* const labels[] = {"PLAY", "REWIND", "CONFIG", "MUSIC", "SFX", "EJECT"};
    // The order of the labels gives the row numbers used by the tables below: PLAY is 0, REWIND 1,
    // CONFIG 2, MUSIC 3, SFX 4 and EJECT 5.
    for (uint32_t row = 0; row < 6; ++row)
        EXPECT_EQ(Text(gml::value_element_get(Variable(menu_, VariableId::menu_items), row)), labels[row]);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Own(menu_, VariableId::open_delay), 20);
    EXPECT_EQ(Own(menu_, VariableId::rest_x), kMenuX);
    EXPECT_EQ(Builtin(menu_, gml::kVarX), kMenuX + 4);
    EXPECT_DOUBLE_EQ(GlobalNumber(GlobalSlot::sfx_volume), 0.4);
    EXPECT_DOUBLE_EQ(GlobalNumber(GlobalSlot::music_volume), 0.7);
}

// S and W (and Down and Up through them) with wrap; REWIND is skipped
// without a restart point and after a pause in a dialogue.
TEST_F(PauseMenu, TheSelectionWrapsAndSkipsRewindWhenItIsNotThere)
{
    // A restart of -1 means no restart point. S from PLAY then passes row 1 and lands on 2, while
    // with restart 4 and blocked 0 it stops on 1. With restart 4 and blocked 1 row 1 is passed
    // again.
    struct Case {
        const char* name;
        int32_t restart;
        double blocked;
        double from;
        double key;
        double to;
    } const cases[] = {
        {"S from PLAY, no restart point", -1, 0, 0, kVkS, 2},
        {"Down from PLAY, no restart point", -1, 0, 0, kVkDown, 2},
        {"W from CONFIG, no restart point", -1, 0, 2, kVkW, 0},
        {"Up from CONFIG, paused in a dialogue", 4, 1, 2, kVkUp, 0},
        {"S from PLAY, paused in a dialogue", 4, 1, 0, kVkS, 2},
        {"S from PLAY with a restart point", 4, 0, 0, kVkS, 1},
        {"W from CONFIG with a restart point", 4, 0, 2, kVkW, 1},
        {"S on EJECT wraps", 4, 0, 5, kVkS, 0},
        {"W on PLAY wraps", -1, 0, 0, kVkW, 5},
        {"S from SFX", -1, 0, 4, kVkS, 5},
    };
    for (const Case& c : cases) {
        // One menu serves all the cases, so whether REWIND is skipped must be decided at the key
        // press from these values and not when the menu opens.
        level_jump_state().pendingLevel = c.restart;
        gml::value_set_real(Global(GlobalSlot::paused_in_dialogue), c.blocked);
        Select(c.from);
        Press(menu_, c.key);
        EXPECT_EQ(Selected(), c.to) << c.name;
    }
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{}) << "no sound";
}

// A and D step the selected slider by a tenth within 0..1 and apply it even
// at its end; other rows ignore them. The pause screen's room end saves.
TEST_F(PauseMenu, TheSlidersStepByATenthAndTheRoomEndSavesThem)
{
    // Both volumes are given before and after the key, so a slider that moved the other one would
    // be noticed. Near the ends the step is cut short: 0.05 less a tenth gives 0, and 0.95 plus a
    // tenth gives 1.
    struct Case {
        const char* name;
        double row;
        double music;
        double sfx;
        double key;
        double music_after;
        double sfx_after;
    } const cases[] = {
        {"A on MUSIC at 0", 3, 0, 0.5, kVkA, 0, 0.5},       {"D on MUSIC at 1", 3, 1, 0.5, kVkD, 1, 0.5},
        {"A on MUSIC at 0.05", 3, 0.05, 0.5, kVkA, 0, 0.5}, {"D on MUSIC at 0.95", 3, 0.95, 0.5, kVkD, 1, 0.5},
        {"D on MUSIC at 0.5", 3, 0.5, 0.5, kVkD, 0.6, 0.5}, {"A on SFX at 0.5", 4, 0.5, 0.5, kVkA, 0.5, 0.4},
        {"D on SFX at 1", 4, 0.5, 1, kVkD, 0.5, 1},         {"A on PLAY", 0, 0.5, 0.5, kVkA, 0.5, 0.5},
        {"D on EJECT", 5, 0.5, 0.5, kVkD, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SetVolumes(c.music, c.sfx);
        // A value outside 0..1 shows whether the volume was applied. With A on MUSIC at 0 the
        // global does not change, but this setting must still go from -1 to 0.
        qwv2::progress::native_state().musicVolumeSetting = -1;
        Select(c.row);
        Press(menu_, c.key);
        EXPECT_DOUBLE_EQ(GlobalNumber(GlobalSlot::music_volume), c.music_after) << c.name;
        EXPECT_DOUBLE_EQ(GlobalNumber(GlobalSlot::sfx_volume), c.sfx_after) << c.name;
        if (c.row == 3) {
            EXPECT_NEAR(qwv2::progress::native_state().musicVolumeSetting, c.music_after, 1e-6) << c.name;
        }
    }
    // D raises the music from 0.3 to 0.4 and leaves the sound effects at 0.8, hence 80 and 40 in
    // the file at the end.
    SetVolumes(0.3, 0.8);
    Select(3);
    Press(menu_, kVkD);
    EXPECT_EQ(Read("/volume.dat"), std::nullopt) << "not saved by the slider itself";
    // The saving is done by the pause screen's room end, so an instance of the screen is needed,
    // and its handler is called directly without a room change.
    gml::GMLInstance* screen = Create(ObjectId::objPauseScreen, 0, 0);
    objPauseScreen_RoomEnd(screen, screen);
    EXPECT_EQ(VolumeFile(), (std::vector<int32_t>{80, 40})) << "sound effects, then music, in percent";
}

// Enter on each row: PLAY resumes every pause screen, REWIND arms the level
// jump, CONFIG hands over to the controls screen, the sliders do nothing.
TEST_F(PauseMenu, EachEntryDoesItsAction)
{
    // Two screens, because PLAY must resume all of them and not just the first it finds.
    gml::GMLInstance* screens[] = {Create(ObjectId::objPauseScreen, 0, 0), Create(ObjectId::objPauseScreen, 0, 0)};
    // A pause screen starts its loop sound when created. That is dropped here so that the check at
    // the end hears only what the entries caused.
    sounds_.StopAll();
    for (double slider : {3.0, 4.0}) {
        Select(slider);
        Press(menu_, kVkEnter);
        EXPECT_EQ(Instances(ObjectId::objPauseMenu).size(), 1u) << slider;
    }
    // The row is set directly, so the skipping of REWIND by the keys plays no part here.
    Select(1);
    Press(menu_, kVkEnter);
    EXPECT_EQ(level_jump_state().jumpFlag, 1) << "REWIND";
    EXPECT_EQ(Instances(ObjectId::objPauseMenu).size(), 1u);

    Select(2);
    Press(menu_, kVkEnter);
    EXPECT_TRUE(Instances(ObjectId::objPauseMenu).empty()) << "CONFIG";
    const std::vector<gml::GMLInstance*> controls = Instances(ObjectId::objPauseControlsMenu);
    ASSERT_EQ(controls.size(), 1u);
    // No frame was drawn, so the menu still stood at 278 + 4 = 282. The controls screen takes over
    // that current position, not the resting one.
    EXPECT_EQ(Builtin(controls[0], gml::kVarX), kMenuX + 4) << "at the menu's position";
    Clear(ObjectId::objPauseControlsMenu);

    // CONFIG removed the last menu. The new one opens on PLAY, so Enter needs no selection first.
    menu_ = Create(ObjectId::objPauseMenu, kMenuX, kMenuY);
    Press(menu_, kVkEnter);
    EXPECT_TRUE(Instances(ObjectId::objPauseMenu).empty()) << "PLAY, even within the opening delay";
    for (gml::GMLInstance* screen : screens) {
        EXPECT_EQ(Own(screen, VariableId::paused), 0);
        EXPECT_EQ(Own(screen, VariableId::osd_glyph), 3);
    }
    // Resuming two screens makes one sound, and none of the entries before it made any.
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kResume});
}

// EJECT: back to the level editor in a test play; otherwise the volumes
// are saved and the game restarts.
TEST_F(PauseMenu, EjectLeavesForTheEditorOrRestartsTheGame)
{
    gml::value_set_real(Global(GlobalSlot::editor_test_play), 1);
    Select(5);
    Press(menu_, kVkEnter);
    EXPECT_EQ(gml::room_global(), ToIndex(RoomId::rmLevelEditor));
    EXPECT_EQ(gml::value_number(&gml::restart_request_global()), 0);
    EXPECT_EQ(Instances(ObjectId::objPauseMenu).size(), 1u) << "left to the room change";

    // The first half left the room global at the editor. The same menu is still there with EJECT
    // selected, so only the room and the flag have to change.
    EnterRoom(RoomId::rmPause);
    gml::value_set_real(Global(GlobalSlot::editor_test_play), 0);
    SetVolumes(0.2, 0.9);
    Press(menu_, kVkEnter);
    EXPECT_EQ(gml::room_global(), ToIndex(RoomId::rmPause));
    EXPECT_EQ(gml::value_number(&gml::restart_request_global()), 1);
    // No pause screen exists in this test, so EJECT itself must have written the file.
    EXPECT_EQ(VolumeFile(), (std::vector<int32_t>{90, 20}));
}

// The first 20 draws show nothing; the 21st draws at the nudged place and
// brings the menu to rest.
TEST_F(PauseMenu, DrawsAfterItsOpeningDelayAndComesToRest)
{
    // Each draw takes one off the delay of 20. The twentieth brings it to 0 but still leaves the
    // menu at the nudged place.
    for (int frame = 0; frame < 20; ++frame) {
        objPauseMenu_Draw(menu_, menu_);
        EndFrame();
    }
    EXPECT_EQ(Own(menu_, VariableId::open_delay), 0);
    EXPECT_EQ(Builtin(menu_, gml::kVarX), kMenuX + 4);
    objPauseMenu_Draw(menu_, menu_);
    EndFrame();
    EXPECT_EQ(Builtin(menu_, gml::kVarX), kMenuX);
    // Values the drawing leaves behind: 5 is the row of EJECT, the last one, and the slider stands
    // at 112 + 76 = 188.
    EXPECT_EQ(Own(menu_, VariableId::menu_row), 5);
    EXPECT_EQ(Own(menu_, VariableId::slider_y), kMenuY + 76);
    EXPECT_EQ(Own(menu_, VariableId::empty_bar), 10);
}

}  // namespace
}  // namespace pausetest
