// The tape transition in its room, ticked as the loop does (its draw, then
// its step; it has no alarm): the states and their timers for each mode,
// the glyphs and the sounds on their steps, the static band, the two
// special rooms, and the close into next_room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Software/Code/menus/pause/TapeTransition.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace qwv2 {
SubsystemTables pause_registrations();
}  // namespace qwv2

namespace tapetest {
namespace {

using namespace choicetest;

constexpr int32_t kStart = ToIndex(SoundId::sndTapeStart);
constexpr int32_t kRoll = ToIndex(SoundId::sndTapeRoll);
constexpr int32_t kCue = ToIndex(SoundId::sndTapeCue);
constexpr int32_t kRun = ToIndex(SoundId::sndTapeRun);
constexpr int32_t kPlay = ToIndex(SoundId::sndTapePlay);
constexpr int32_t kReturn = ToIndex(SoundId::sndPauseReturn);

class TapeTransition : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::pause_registrations(); }
    std::vector<int32_t> Rooms() override
    {
        return {ToIndex(RoomId::room_2), ToIndex(RoomId::rmFirstRoom), ToIndex(RoomId::rmTapeShortcut),
                ToIndex(RoomId::rmActTitle), ToIndex(RoomId::rmFirstLevelEntryRoom)};
    }
    double Width() override { return 640; }
    double Height() override { return 360; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.audio = false;
        return options;
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, 640, 360, 0);
        sounds_.Load({kPlay, kCue, kStart, kRun, kRoll, kReturn, ToIndex(SoundId::sndSceneCue)});
        EnterRoom(RoomId::room_2);
        SetGlobal(GlobalSlot::next_room, ToIndex(RoomId::rmFirstLevelEntryRoom));
        SetGlobal(GlobalSlot::tape_transition_mode, 0);
        SetGlobal(GlobalSlot::level_fx_timer, 0);
    }
    void TearDown() override
    {
        Clear(ObjectId::objTapeTransition);
        sounds_.Unload();
        MenuRoom::TearDown();
    }
    gml::GMLInstance* Open()
    {
        tape_ = Create(ObjectId::objTapeTransition, 0, 0);
        EXPECT_NE(tape_, nullptr);
        return tape_;
    }
    void Tick()
    {
        Perform(tape_, gml::kEventDraw, 0);
        Perform(tape_, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    double State() { return Own(tape_, VariableId::tape_state); }

    gml::GMLInstance* tape_ = nullptr;
    shared_test::HeardSounds sounds_;
};

// For mode 1, mode 0 and a mode outside both: blue for 120 steps with the
// cue and the middle glyph at step 80, playback (state 1 only for mode 1)
// to step 360 with the run stopping and the play cue at step 300, the bands
// to step 450, then the close.
TEST_F(TapeTransition, StatesTimersGlyphsAndSounds)
{
    struct Case {
        double mode, playState, middleGlyph;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{0, 2, 1}, Case{7, 2, -6}}) {
        SCOPED_TRACE(c.mode);
        SetGlobal(GlobalSlot::tape_transition_mode, c.mode);
        Open();
        EXPECT_EQ(sounds_.TakeHeard(), (std::vector<int32_t>{kStart}));
        EXPECT_EQ(Own(tape_, VariableId::osd_glyph), 2);
        EXPECT_EQ(Own(tape_, VariableId::white_flash_level), 1);
        struct Mark {
            int step;
            double state, timer, glyph;
            std::vector<int32_t> heard;
        };
        const Mark marks[] = {{79, 0, 41, 2, {}},
                              {80, 0, 40, c.middleGlyph, {kCue}},
                              {120, 0, 0, c.middleGlyph, {}},
                              {121, c.playState, 239, c.middleGlyph, {kRun}},
                              {300, c.playState, 60, 3, {kPlay, kCue}},
                              {361, 3, 89, 3, {kRoll}},
                              {450, 3, 0, 3, {}},
                              {451, 4, 0, 3, {}}};
        int step = 0;
        double widestBand = 0;
        for (const Mark& m : marks) {
            while (step < m.step) {
                Tick();
                ++step;
                if (step < m.step) sounds_.StopAll();
                if (Own(tape_, VariableId::static_band) > widestBand) widestBand = Own(tape_, VariableId::static_band);
            }
            EXPECT_EQ(State(), m.state) << m.step;
            EXPECT_EQ(Own(tape_, VariableId::tape_timer), m.timer) << m.step;
            EXPECT_EQ(Own(tape_, VariableId::osd_glyph), m.glyph) << m.step;
            EXPECT_EQ(sounds_.TakeHeard(), m.heard) << m.step;
        }
        EXPECT_EQ(widestBand, 60);
        EXPECT_LE(Own(tape_, VariableId::white_flash_level), 0);
        Clear(ObjectId::objTapeTransition);
    }
}

// In the shortcut room the run starts at the bands with the roll, without
// flash or glyph, and the close starts at step 121.
TEST_F(TapeTransition, ShortcutRoomStartsAtTheBands)
{
    EnterRoom(RoomId::rmTapeShortcut);
    Open();
    EXPECT_EQ(sounds_.TakeHeard(), (std::vector<int32_t>{kRoll}));
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(Own(tape_, VariableId::white_flash_level), 0);
    for (int step = 1; step <= 121; ++step) {
        Tick();
        EXPECT_EQ(Own(tape_, VariableId::osd_blink), 59) << "no glyph counted at step " << step;
        EXPECT_EQ(State(), step < 121 ? 3 : 4) << step;
    }
}

// level_fx_timer is set to 60 unless the next room is the act card's or the
// transition runs in room 0.
TEST_F(TapeTransition, LevelEffectTimerOnlyBetweenLevels)
{
    struct Case {
        RoomId in, next;
        double timer;
    };
    const Case cases[] = {{RoomId::room_2, RoomId::rmFirstLevelEntryRoom, 60},
                          {RoomId::room_2, RoomId::rmActTitle, 0},
                          {RoomId::rmFirstRoom, RoomId::rmFirstLevelEntryRoom, 0}};
    for (const Case& c : cases) {
        SetGlobal(GlobalSlot::level_fx_timer, 0);
        EnterRoom(c.in);
        SetGlobal(GlobalSlot::next_room, ToIndex(c.next));
        Open();
        EXPECT_EQ(GlobalNumber(GlobalSlot::level_fx_timer), c.timer) << ToIndex(c.in) << " " << ToIndex(c.next);
        Clear(ObjectId::objTapeTransition);
    }
}

// The close grows the lower band by 20 a step; the call that finds it at
// the room's height plays the return sound and enters next_room: with the
// band at h0 when the close begins, its call ceil((360 - h0) / 20) + 1.
TEST_F(TapeTransition, CloseEntersTheNextRoom)
{
    Open();
    int asked = -1;
    int firstCloseStep = -1;
    double h0 = -1;
    for (int step = 1; step <= 520 && asked < 0; ++step) {
        Tick();
        if (RoomRequest() >= 0) asked = step;
        if (firstCloseStep < 0 && State() == 4) {
            firstCloseStep = step + 1;
            h0 = Own(tape_, VariableId::band_b_y);
        }
    }
    EXPECT_EQ(firstCloseStep, 452);
    // The bands' narrowing leaves the band no lower than 44.5, a re-roll no
    // higher than half the room.
    EXPECT_GE(h0, 44.5);
    EXPECT_LE(h0, 180);
    EXPECT_EQ(asked, firstCloseStep + static_cast<int>(std::ceil((360 - h0) / 20)));
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelEntryRoom));
    EXPECT_GE(Own(tape_, VariableId::band_b_y), 360);
    const std::vector<int32_t> heard = sounds_.TakeHeard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), kReturn), heard.end());
}

}  // namespace
}  // namespace tapetest
