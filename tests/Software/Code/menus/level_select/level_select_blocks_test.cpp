// The level select's text blocks and draw: the sliding anchors, the
// hard-mode prompt, the intro prompt's texts, the scene the panel shows
// for each kind of row, the icon frame, and the draw's counters (lines,
// strips, drifters, the track icon's level).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/menus/level_select/LevelSelectBlocks.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "tests/support/GameWorld.h"

namespace levelselecttest {

namespace {

using namespace qwv2::level_select;

// Fixture with one open screen per test: a started world, filled records, all levels unlocked in
// both modes and normal mode on. Tests set the screen's variables directly and fire a single Step
// or Draw, so each block is checked without playing through the keys.
class LevelSelectBlocks : public ::testing::Test, protected LevelSelectWorld {
protected:
    void SetUp() override
    {
        // A fatal assertion here ends SetUp, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(world_.Start(Spec("level select blocks test")));
        FillRecords();
        Unlock(GlobalSlot::levels_unlocked, AllLevels());
        Unlock(GlobalSlot::hard_levels_unlocked, AllLevels());
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        // The unlock lists and the mode must be set before this line, because the row of cards is
        // built from them when the screen is created.
        screen_ = Create(ObjectId::objLevelSelect);
        ASSERT_NE(screen_, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    void Step() { Fire(screen_, gml::kEventStep, gml::kStepNormal); }
    void Draw(int times = 1)
    {
        for (int i = 0; i < times; ++i) Fire(screen_, gml::kEventDraw, 0);
    }
    std::string TextOf(VariableId id) { return Text(gml::script::slot(screen_, id)); }
    // The scene block runs with the chapter open on a row and scene.
    void ShowScene(int row, int scene)
    {
        // Row, state and scene all have to be in place before the Step, which fills the panel's
        // variables from them. The scene belongs to the card and not to the screen, so a row
        // without a card keeps no scene.
        Set(screen_, VariableId::selected_chapter, row);
        Set(screen_, VariableId::select_state, kChapterOpen);
        if (gml::GMLInstance* card = CardAt(screen_, row)) Set(card, VariableId::card_scene, scene);
        Step();
    }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen_ = nullptr;
};

TEST_F(LevelSelectBlocks, TheHeadingsEnterFromTheLeftAndTheTitlesFromTheRight)
{
    struct Case {
        double progress, heading, title;
    };
    // At progress 0 the heading waits 100 pixels left of the screen and the title 200 pixels past
    // its right edge. At 1 both stand in the centre, and at 2 each has left on the side opposite
    // to its entry.
    const Case cases[] = {{0, -100, kWidth + 200}, {1, kWidth / 2, kWidth / 2}, {2, kWidth + 100, -200}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(heading_anchor_x(c.progress, kWidth), c.heading) << c.progress;
        EXPECT_DOUBLE_EQ(title_anchor_x(c.progress, kWidth), c.title) << c.progress;
    }
}

TEST_F(LevelSelectBlocks, TheHardModePromptNamesTheKeyOfTheLastDeviceAndTheOtherMode)
{
    struct Case {
        double mode, device;
        const char* prompt;
    };
    // The prompt names the mode a press would switch to, so mode 0 offers Hard Mode. Devices 0 and
    // 1 share the SPACE text and device 2 gets the image tag. Mode 2 has no counterpart, so its
    // text ends after the key.
    const Case cases[] = {
        {0, 0, "Press SPACE for Hard Mode"},
        {0, 1, "Press SPACE for Hard Mode"},
        {0, 2, "Press <img>ctrl_hard_mode</img> for Hard Mode"},
        {1, 0, "Press SPACE for Normal Mode"},
        {1, 2, "Press <img>ctrl_hard_mode</img> for Normal Mode"},
        {2, 0, "Press SPACE"},
    };
    for (const Case& c : cases) EXPECT_EQ(hard_mode_prompt(c.mode, c.device), c.prompt) << c.mode << " " << c.device;
}

TEST_F(LevelSelectBlocks, TheIntroPromptOfTheFeatureRowPleadsAndSpreadsItsAnswers)
{
    struct Case {
        int row;
        const char* prompt;
        const char* a;
        const char* b;
        double shiftA, shiftB;
    };
    // Rows 0 and 8 keep the ordinary question, which ties the pleading text to row 7 alone and not
    // to the other special rows. The longer answers there carry the offsets -12 and 14.
    const Case cases[] = {
        {1, "Skip Intro?", "Yes", "No", 0, 0},
        {0, "Skip Intro?", "Yes", "No", 0, 0},
        {8, "Skip Intro?", "Yes", "No", 0, 0},
        {7, "Don't do it!", "Please", "Stop", -12, 14},
    };
    for (const Case& c : cases) {
        Set(screen_, VariableId::selected_chapter, c.row);
        Set(screen_, VariableId::select_state, kScenePicked);
        Set(screen_, VariableId::panel_mode, kPanelPrompt);
        Step();
        EXPECT_EQ(TextOf(VariableId::prompt_text), c.prompt) << c.row;
        EXPECT_EQ(TextOf(VariableId::prompt_option_a), c.a) << c.row;
        EXPECT_EQ(TextOf(VariableId::prompt_option_b), c.b) << c.row;
        EXPECT_EQ(Get(screen_, VariableId::option_a_shift), c.shiftA) << c.row;
        EXPECT_EQ(Get(screen_, VariableId::option_b_shift), c.shiftB) << c.row;
    }
}

TEST_F(LevelSelectBlocks, ThePanelShowsTheHighlightedScenesTextsAndIcon)
{
    struct Case {
        int row, scene;
        const char* title;
        const char* ordinal;
        double iconLevel;  // -1: the film cards leave the icon alone
    };
    // Rows 1 to 6 hold four scenes each, so the level is 4 * (row - 1) + scene + 1: row 6, scene 3
    // gives 20 + 3 + 1 = 24. Row 0 follows row 8 in the table, which also shows level_shift
    // returning from -3 to 0.
    const Case cases[] = {
        {1, 2, "COLD PRESS", "3rd Scene", 3},     {6, 3, "HOSTILE BID", "24th Scene", 24},
        {8, 0, "THE CHASM", "Bonus Content", 26}, {0, 0, "FIRST LIGHT", "Pilot", -1},
        {7, 0, "RECKONING", "Feature Film", -1},
    };
    for (const Case& c : cases) {
        // Resetting to -1 keeps the previous case's level from lingering: after row 8 the value
        // would be 26, and an untouched icon could not be told from a wrong one.
        Set(screen_, VariableId::icon_level, -1);
        ShowScene(c.row, c.scene);
        EXPECT_EQ(TextOf(VariableId::scene_title_text), c.title) << c.row;
        EXPECT_EQ(TextOf(VariableId::scene_ordinal_text), c.ordinal) << c.row;
        EXPECT_EQ(Get(screen_, VariableId::icon_level), c.iconLevel) << c.row;
        EXPECT_EQ(Get(screen_, VariableId::level_shift), c.row == 8 ? -3 : 0) << c.row;
    }
}

TEST_F(LevelSelectBlocks, OnlyTheIconOfFrameOneRunsWithTheSweep)
{
    // Level 1's icon frame is 1 and sweeps; level 2's is 5 and stands still.
    for (int scene : {0, 1}) {
        Set(screen_, VariableId::sweep_timer, 2);
        ShowScene(1, scene);
        // Read after the Step, as the Step may move the timer itself. The expected frame has to
        // use the value the icon was computed with.
        const double sweep = Get(screen_, VariableId::sweep_timer);
        EXPECT_EQ(Get(screen_, VariableId::icon_frame), scene == 0 ? 1 + sweep : 5) << scene;
    }
}

TEST_F(LevelSelectBlocks, TheLinesFadeInOverEighteenDrawsAndOutWhileClosing)
{
    // Each draw adds 10, so 17 draws give 170. The first of the next five reaches 180 and the
    // other four must not go past it.
    Draw(17);
    EXPECT_EQ(Get(screen_, VariableId::line_phase), 170);
    Draw(5);
    EXPECT_EQ(Get(screen_, VariableId::line_phase), 180) << "stays while open";
    // Closing takes the same 10 off per draw, so 18 draws bring 180 down to 0. The extra draw
    // after that checks that the phase stops there and does not turn negative.
    Set(screen_, VariableId::closing, 1);
    Draw(18);
    EXPECT_EQ(Get(screen_, VariableId::line_phase), 0);
    Draw();
    EXPECT_EQ(Get(screen_, VariableId::line_phase), 0);
    EXPECT_EQ(Get(screen_, VariableId::loop_index), 10) << "the last line loop's end";
}

TEST_F(LevelSelectBlocks, TheStripsScrollAndWrapAndFollowTheMode)
{
    const double phase = Get(screen_, VariableId::pulse_phase);
    // 1920 draws at a quarter pixel make -480, a value the strip may still hold; the wrap to 0
    // comes with the draw after it. A quarter is exact in binary, so the scroll can be compared
    // without a tolerance.
    Draw(1920);
    EXPECT_EQ(Get(screen_, VariableId::back_scroll_a), -480);
    EXPECT_NEAR(Get(screen_, VariableId::pulse_phase), phase + 1920 * 0.25, 1e-9);
    Draw();
    EXPECT_EQ(Get(screen_, VariableId::back_scroll_a), 0);
    struct Case {
        double mode, sprite;
    };
    // Mode 2 shares the sprite of mode 1, so the label tells only mode 0 from the rest. The draw
    // sets the sprite, with no Step needed.
    for (const Case& c : {Case{0, 2254}, Case{1, 3955}, Case{2, 3955}}) {
        gml::script::set_global(GlobalSlot::hard_mode, c.mode);
        Draw();
        EXPECT_EQ(Get(screen_, VariableId::label_sprite), c.sprite) << c.mode;
    }
}

TEST_F(LevelSelectBlocks, HardModeDriftersMoveAndStartAgainAtTheRight)
{
    // Gives access to the element inside the screen's own table, so setting a value through it
    // changes what the next draw reads.
    auto drift = [this](VariableId table, uint32_t i) {
        return gml::value_element(gml::script::slot(screen_, table), i);
    };
    gml::script::Value width;
    gml::sprite_get_width(width.get(), gml::script::Value(3801));
    const double half = width.Number() * 0.5;
    gml::value_set_real(drift(VariableId::drift_x, 0), -half);  // exactly at the edge: starts again
    // The edge is tested before the move. This drifter is still 0.1 inside, so it moves by 0.45 to
    // 0.35 beyond the edge and is not restarted in this draw, while drifter 0 restarts without
    // also moving.
    gml::value_set_real(drift(VariableId::drift_x, 1), -half + 0.1);
    gml::value_set_real(drift(VariableId::drift_speed, 1), 0.45);
    gml::value_set_real(drift(VariableId::drift_x, 2), 100);

    gml::script::set_global(GlobalSlot::hard_mode, 0);
    Draw();
    EXPECT_EQ(gml::value_number(drift(VariableId::drift_x, 2)), 100) << "normal mode has no drifters";

    gml::script::set_global(GlobalSlot::hard_mode, 1);
    Draw();
    EXPECT_EQ(gml::value_number(drift(VariableId::drift_x, 0)), kWidth + half);
    const double y = gml::value_number(drift(VariableId::drift_y, 0));
    // The restart height is checked as a range, not as one number: kHeight itself is allowed,
    // kHeight - 32 is not.
    EXPECT_TRUE(y > kHeight - 32 && y <= kHeight) << y;
    EXPECT_DOUBLE_EQ(gml::value_number(drift(VariableId::drift_x, 1)), -half + 0.1 - 0.45);
}

TEST_F(LevelSelectBlocks, TheTrackIconTakesTheHighlightedScenesLevel)
{
    struct Case {
        int row, scene, level;
    };
    // No Step runs here, so the level must come from the draw itself. Row 0 gives level 0,
    // although the panel leaves icon_level alone for that row.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 3}, Case{6, 3, 24}, Case{8, 0, 26}}) {
        Set(screen_, VariableId::selected_chapter, c.row);
        if (gml::GMLInstance* card = CardAt(screen_, c.row)) Set(card, VariableId::card_scene, c.scene);
        Draw();
        EXPECT_EQ(Get(screen_, VariableId::scene_level), c.level) << c.row;
    }
}

}  // namespace

}  // namespace levelselecttest
