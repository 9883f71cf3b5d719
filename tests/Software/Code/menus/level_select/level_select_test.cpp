// The level select on its own: the card row for fresh, gapped and full saves
// in both modes, the keys in each state, the cards' slide and opening, the
// overlay's way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "tests/support/GameWorld.h"

namespace levelselecttest {

namespace {

// Fixture that starts the world but creates no screen, because the tests differ in unlocked levels
// and mode. Each test calls Open, then sends keys or draw events to the screen or to a card
// separately; neither gets the other's events on its own.
class LevelSelect : public ::testing::Test, protected LevelSelectWorld {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(Spec("level select test")));
        FillRecords();
        gml::script::set_global(GlobalSlot::hard_mode, 0);
    }
    void TearDown() override { EXPECT_TRUE(world_.Stop()); }

    // Creates the screen for the given unlock lists and mode, which have to be set first since the
    // cards are built from them. It overwrites screen_ without removing the former screen, so a
    // test that opens several times must destroy the screen and its cards in between.
    gml::GMLInstance* Open(const std::vector<int>& normal, const std::vector<int>& hard, double mode = 0)
    {
        Unlock(GlobalSlot::levels_unlocked, normal);
        Unlock(GlobalSlot::hard_levels_unlocked, hard);
        gml::script::set_global(GlobalSlot::hard_mode, mode);
        screen_ = Create(ObjectId::objLevelSelect);
        // The non-fatal check is needed because gtest's ASSERT macros return without a value and
        // do not compile in a function that returns one.
        EXPECT_NE(screen_, nullptr);
        return screen_;
    }
    // The chapters of the cards, row by row.
    std::vector<int> Rows()
    {
        std::vector<int> chapters;
        // Chapters and single scenes use two card objects, and the row runs over both. As many
        // rows are asked for as there are cards, so a gap shows as -1: cards at rows 0 and 2 alone
        // would give the first chapter and then -1.
        const int count = static_cast<int>(Instances(ObjectId::objChapterCard).size() +
                                           Instances(ObjectId::objSingleSceneCard).size());
        for (int row = 0; row < count; ++row) {
            gml::GMLInstance* card = CardAt(screen_, row);
            chapters.push_back(card != nullptr ? static_cast<int>(Get(card, VariableId::card_act)) : -1);
        }
        return chapters;
    }
    gml::GMLInstance* Selected()
    {
        // Null when the selected row has no card, which some tests rely on to show that a
        // selection is still valid.
        return CardAt(screen_, static_cast<int>(Get(screen_, VariableId::selected_chapter)));
    }
    static void Draw(gml::GMLInstance* card, int times)
    {
        // The cards' animations count draw events, so a number of draws stands for a length of
        // time here.
        for (int i = 0; i < times; ++i) Fire(card, gml::kEventDraw, 0);
    }
    // Draws until the card's variable reaches a value; the number of draws.
    static int DrawsUntil(gml::GMLInstance* card, VariableId id, double value, int limit = 200)
    {
        int draws = 0;
        // The comparison is exact, so a counter that steps over the value never matches. The limit
        // then ends the loop, and the returned 200 fails the caller's expected count instead of
        // hanging the test. A value already reached gives 0.
        while (Get(card, id) != value && draws < limit) {
            Fire(card, gml::kEventDraw, 0);
            ++draws;
        }
        return draws;
    }

    worldsupport::GameWorld world_;
    gml::GMLInstance* screen_ = nullptr;
};

// Level 0 opens row 0 and level 1 opens the first act, so this save shows two cards.
const std::vector<int> kFresh = {0, 1};
// Levels 5 and 6 both lie in act 2 and give one card between them; 13 is the first level of act 4
// and 25 the feature. One open level is enough for an act's card.
const std::vector<int> kGapped = {0, 1, 5, 6, 13, 25};  // acts 2 and 4 and the feature open, act 3 locked
// No act beyond the first is open, yet levels 25 and 26 still bring the cards of chapters 7 and 8.
const std::vector<int> kSparse = {0, 1, 25, 26};

TEST_F(LevelSelect, CardRowsForFreshGappedAndFullSavesInBothModes)
{
    struct Case {
        const char* name;
        std::vector<int> normal;
        std::vector<int> hard;
        double mode;
        std::vector<int> rows;
        double bonus;
    };
    const std::vector<int> all = AllLevels();
    // Except in the last case, the two modes get different lists, so a screen that read the other
    // mode's list would build the wrong row. Mode 2 reads neither and keeps just chapter 0, even
    // with everything unlocked.
    const Case cases[] = {
        {"fresh, normal", kFresh, all, 0, {0, 1}, 0},
        {"fresh, hard", all, kFresh, 1, {0, 1}, 0},
        {"gapped, normal", kGapped, kFresh, 0, {0, 1, 2, 4, 7}, 0},
        {"gapped, hard", kFresh, kGapped, 1, {0, 1, 2, 4, 7}, 0},
        {"full, normal", all, kFresh, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
        {"full, hard", kFresh, all, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
        {"extras without acts", kSparse, kFresh, 0, {0, 1, 7, 8}, 1},
        {"a mode of neither", all, all, 2, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.normal, c.hard, c.mode);
        EXPECT_EQ(Rows(), c.rows);
        if (c.mode != 2) {
            EXPECT_EQ(Get(screen_, VariableId::bonus_card), c.bonus);
        }
        // Each card stands at its row, 120 pixels apart from the centre.
        for (size_t row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(Get(CardAt(screen_, static_cast<int>(row)), VariableId::strip_offset), kWidth / 2 + 120.0 * row);
        // The screen's titles are indexed by row, the expected ones below by chapter. In the
        // gapped save row 4 is the last and holds chapter 7, so element 4 must read RECKONING and
        // not DESCENT.
        const std::string last = Text(gml::value_element(gml::script::slot(screen_, VariableId::chapter_titles),
                                                         static_cast<uint32_t>(c.rows.size() - 1)));
        const char* titles[] = {"FIRST LIGHT", "PROLOGUE", "ASCENT",    "PEAK",     "DESCENT",
                                "INTERVAL",    "DOWNFALL", "RECKONING", "THE CHASM"};
        EXPECT_EQ(last, titles[c.rows.back()]);
        gml::instance_destroy(screen_);
        for (ObjectId card : {ObjectId::objChapterCard, ObjectId::objSingleSceneCard})
            for (gml::GMLInstance* instance : Instances(card)) gml::instance_destroy(instance);
        // The flush takes the destroyed instances out at once, with no frame run in between.
        // Rows() counts live cards, so leftovers would lengthen the next case's row.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(LevelSelect, StatsGradesAndTextsOfEveryLevel)
{
    Open(AllLevels(), kFresh);
    gml::GMLValue* stats = gml::script::slot(screen_, VariableId::level_stats);
    // The first index is the level, the second the column. Column 1 is a time as text, such as
    // 01:01.000 for level 2, or the word Unknown, as for level 3.
    EXPECT_EQ(Text(gml::value_element_2d(stats, 3, 0)), "3000");
    EXPECT_EQ(Text(gml::value_element_2d(stats, 3, 1)), "Unknown");
    EXPECT_EQ(Text(gml::value_element_2d(stats, 2, 1)), "01:01.000");
    EXPECT_EQ(Text(gml::value_element(gml::script::slot(screen_, VariableId::level_grades), 9)), "S");
    EXPECT_EQ(Text(gml::value_element(gml::script::slot(screen_, VariableId::level_grades), 0)), "-");
    EXPECT_EQ(Text(gml::value_element(gml::script::slot(screen_, VariableId::level_grades), 2)), "D");
    EXPECT_EQ(Text(gml::value_element_2d(gml::script::slot(screen_, VariableId::scene_titles), 1, 0)), "BELOW DECK");
    // The ordinals run on across the acts: row 3, scene 2 is 4 * 2 + 2 + 1 = 11. The pair 11th and
    // 21st checks that the ending follows the whole number and not just its last digit.
    EXPECT_EQ(Text(gml::value_element_2d(gml::script::slot(screen_, VariableId::scene_ordinals), 3, 2)), "11th Scene");
    EXPECT_EQ(Text(gml::value_element_2d(gml::script::slot(screen_, VariableId::scene_ordinals), 6, 0)), "21st Scene");
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 1);
}

TEST_F(LevelSelect, ASwitchOfModeKeepsTheSelectionOnTheRowInBothModes)
{
    // Space switches the mode only once this flag is set; without it the key would leave the mode
    // as it is and every case would fail.
    gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievement_flags), 1), 1);
    struct Case {
        double from;
        std::vector<int> normal, hard;
        double selected;
        double after;
    };
    // The first two cases go from nine rows to two, so a selection of 8 has to fall back to 1, the
    // last row left. In the third both modes have the same five rows, and row 3 must stay
    // selected.
    const Case cases[] = {{1, kFresh, AllLevels(), 8, 1}, {0, AllLevels(), kFresh, 8, 1}, {0, kGapped, kGapped, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Open(c.normal, c.hard, c.from);
        Create(ObjectId::objMenuFadeOverlay);
        Set(screen_, VariableId::selected_chapter, c.selected);
        // Cleared first, so that a 1 afterwards can only come from the key. The title changes just
        // when the selection had to move.
        Set(screen_, VariableId::title_switch, 0);
        Key(screen_, gml::script::kVkSpace);
        EXPECT_EQ(gml::script::global_number(GlobalSlot::hard_mode), c.from == 1 ? 0 : 1);
        EXPECT_EQ(Get(screen_, VariableId::selected_chapter), c.after);
        EXPECT_NE(Selected(), nullptr) << "the selection names a live card";
        EXPECT_EQ(Get(screen_, VariableId::title_switch), c.after != c.selected ? 1 : 0);
        gml::instance_destroy(screen_);
        for (ObjectId o : {ObjectId::objChapterCard, ObjectId::objSingleSceneCard, ObjectId::objMenuFadeOverlay})
            for (gml::GMLInstance* instance : Instances(o)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(LevelSelect, LeftAndRightWrapOverTheRowAndAnswerTheIntroPrompt)
{
    Open(AllLevels(), kFresh);
    Key(screen_, gml::script::kVkLeft);
    EXPECT_EQ(Get(screen_, VariableId::selected_chapter), 8) << "Left on row 0 goes to the last row";
    Key(screen_, gml::script::kVkRight);
    EXPECT_EQ(Get(screen_, VariableId::selected_chapter), 0);
    Key(screen_, gml::script::kVkD);
    EXPECT_EQ(Get(screen_, VariableId::selected_chapter), 1) << "D acts as Right";
    // State 1 is an open chapter, where the row no longer reacts. In state 2 the same keys change
    // start_mode, from 1 to 0 and back, instead of the selection.
    Set(screen_, VariableId::select_state, 1);
    Key(screen_, gml::script::kVkRight);
    EXPECT_EQ(Get(screen_, VariableId::selected_chapter), 1) << "nothing moves while a chapter is open";
    Set(screen_, VariableId::select_state, 2);
    Key(screen_, gml::script::kVkLeft);
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 0);
    Key(screen_, gml::script::kVkRight);
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 1) << "two presses restore the answer";
}

TEST_F(LevelSelect, OnceASceneIsPickedLeftAndRightAnswerTheQuestionOnItsWay)
{
    // In an open chapter Left and Right are the card's, until a scene is
    // picked on it: from then on the screen only goes on to the intro
    // question, and they answer it before it is up as while it is.
    Open(AllLevels(), kFresh);
    Key(screen_, gml::script::kVkRight);
    Key(screen_, gml::script::kVkEnter);
    gml::GMLInstance* card = Selected();
    ASSERT_NE(card, nullptr);
    // Lets the card finish sliding out before it gets its own Enter.
    EXPECT_EQ(DrawsUntil(card, VariableId::open_progress, 32), 11);
    Key(screen_, gml::script::kVkLeft);
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 1) << "no scene picked yet";
    Key(card, gml::script::kVkEnter);
    // Card and screen each have a select_state with different meanings. A 1 on the card means a
    // scene is picked, a 1 on the screen that a chapter is open, and this test needs both at once.
    ASSERT_EQ(Get(card, VariableId::select_state), 1);
    ASSERT_EQ(Get(screen_, VariableId::select_state), 1) << "still on the scene's heading";
    Key(screen_, gml::script::kVkLeft);
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 0);
    Key(screen_, gml::script::kVkRight);
    EXPECT_EQ(Get(screen_, VariableId::start_mode), 1);
    EXPECT_EQ(Get(screen_, VariableId::selected_chapter), 1) << "the chapter stays";
}

TEST_F(LevelSelect, EachKeyInEachState)
{
    gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievement_flags), 1), 1);
    struct Case {
        const char* name;
        bool overlay;
        double state;
        int32_t key;
        double stateAfter;
        double overlayClosing;
        double hardAfter;
    };
    // A closing value of -1 marks the cases without an overlay, where there is nothing to compare.
    // Escape needs the overlay to leave the screen, while Space works without one.
    const Case cases[] = {
        {"Enter opens the chapter", true, 0, gml::script::kVkEnter, 1, 0, 0},
        {"Enter in state 1 starts nothing yet", true, 1, gml::script::kVkEnter, 1, 0, 0},
        {"Esc in state 0 leaves", true, 0, gml::script::kVkEscape, 0, 1, 0},
        {"Esc in state 0 without the overlay does nothing", false, 0, gml::script::kVkEscape, 0, -1, 0},
        {"Esc in state 1 closes the chapter", true, 1, gml::script::kVkEscape, 0, 0, 0},
        {"Esc in state 2 does nothing", true, 2, gml::script::kVkEscape, 2, 0, 0},
        {"Space in state 0 switches the mode", true, 0, gml::script::kVkSpace, 0, 0, 1},
        {"Space in state 1 does nothing", true, 1, gml::script::kVkSpace, 1, 0, 0},
        {"Space without the overlay still switches", false, 0, gml::script::kVkSpace, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        Open(AllLevels(), AllLevels());
        gml::GMLInstance* overlay = c.overlay ? Create(ObjectId::objMenuFadeOverlay) : nullptr;
        // The state is set on the screen alone and its card is not opened. That is why Enter in
        // state 1 has no scene to go on with and changes nothing.
        Set(screen_, VariableId::select_state, c.state);
        Key(screen_, c.key);
        EXPECT_EQ(Get(screen_, VariableId::select_state), c.stateAfter);
        if (overlay != nullptr) {
            EXPECT_EQ(Get(overlay, VariableId::closing), c.overlayClosing);
        }
        EXPECT_EQ(gml::script::global_number(GlobalSlot::hard_mode), c.hardAfter);
        gml::instance_destroy(screen_);
        for (ObjectId o : {ObjectId::objChapterCard, ObjectId::objSingleSceneCard, ObjectId::objMenuFadeOverlay})
            for (gml::GMLInstance* instance : Instances(o)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(LevelSelect, SpaceWaitsForTheFirstAchievement)
{
    // Everything is unlocked in both modes, so the achievement flag, which is not set here, is
    // what holds Space back.
    Open(AllLevels(), AllLevels());
    Key(screen_, gml::script::kVkSpace);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::hard_mode), 0);
}

TEST_F(LevelSelect, AMissingCardOrOverlayMakesTheHandlersDoNothing)
{
    Open(kFresh, kFresh);
    // A fresh save has rows 0 and 1 only, so the selection names no card and Enter must leave the
    // screen in state 0.
    Set(screen_, VariableId::selected_chapter, 5);  // no card at row 5
    Key(screen_, gml::script::kVkEnter);
    EXPECT_EQ(Get(screen_, VariableId::select_state), 0);
    Set(screen_, VariableId::selected_chapter, 1);
    Set(screen_, VariableId::select_state, 1);
    Key(screen_, gml::script::kVkEscape);
    EXPECT_EQ(Get(screen_, VariableId::select_state), 0);

    // A card opened onto its scene, but no overlay: the scene is not started.
    gml::GMLInstance* card = Selected();
    // Screen and card are in the same states as in the test that does start a scene, so the
    // missing overlay makes the difference.
    Set(screen_, VariableId::select_state, 2);
    Set(card, VariableId::select_state, 2);
    Set(card, VariableId::pick_frame, 4);
    // A start would write the scene's level here, which is 1 for row 1, scene 0. The -1 can
    // therefore only survive if nothing was started.
    gml::script::set_global(GlobalSlot::current_level, -1);
    Key(screen_, gml::script::kVkEnter);
    EXPECT_EQ(Get(card, VariableId::select_state), 2);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::current_level), -1);
}

TEST_F(LevelSelect, TheCardsSlideAndOpeningCounts)
{
    Open(AllLevels(), kFresh);
    Create(ObjectId::objMenuFadeOverlay);
    Key(screen_, gml::script::kVkRight);
    Key(screen_, gml::script::kVkEnter);
    gml::GMLInstance* card = Selected();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Get(card, VariableId::card_chosen), 1);
    // Ten steps of 3.2 pass 30; the next draw sets it to exactly 32.
    EXPECT_EQ(DrawsUntil(card, VariableId::open_progress, 32), 11) << "slid out";
    Key(card, gml::script::kVkEnter);
    EXPECT_EQ(Get(card, VariableId::select_state), 1);
    const int entering = DrawsUntil(card, VariableId::select_state, 2);
    // The phases add up to 42 draws, well under the limit of 200, so the count is a real result
    // and not the loop giving up.
    EXPECT_EQ(entering, 11 + 10 + 20 + 1) << "tilt, push-away, flattening, then open";
    EXPECT_EQ(DrawsUntil(card, VariableId::pick_frame, 4), 16) << "the pick animation";
    // Closing runs back from where the animation stands. It takes 17 draws, against the 42 + 16 =
    // 58 that led from the pick to the last pick frame.
    Key(card, gml::script::kVkEscape);
    EXPECT_EQ(Get(card, VariableId::opening), 0);
    EXPECT_EQ(DrawsUntil(card, VariableId::select_state, 0), 17) << "closes from the frames reached";
}

TEST_F(LevelSelect, TheSceneSearchEndsOnACardWithoutOpenScenes)
{
    Open(AllLevels(), kFresh);
    gml::GMLInstance* card = CardAt(screen_, 2);
    // Locks all four scenes in the card's own list, so a search for the next open scene finds
    // none. It must give up after going round once, or the key and the draw would never return.
    for (uint32_t scene = 0; scene < 4; ++scene)
        gml::value_set_real(gml::value_element(gml::script::slot(card, VariableId::scene_unlocked), scene), 0);
    Set(card, VariableId::card_chosen, 1);
    Key(card, gml::script::kVkDown);
    EXPECT_EQ(Get(card, VariableId::title_switch), 0) << "no other scene to go to";
    // The draw carries out a pending change, so it runs a search of its own that must end too. It
    // keeps scene 0 and clears the request.
    Set(card, VariableId::title_switch, 1);  // a change pending when the scenes closed
    Draw(card, 2);
    EXPECT_EQ(Get(card, VariableId::card_scene), 0);
    EXPECT_EQ(Get(card, VariableId::title_switch), 0);

    // With scenes 0 and 3 open, Up from 0 wraps to 3 (Left is Up on a card).
    gml::value_set_real(gml::value_element(gml::script::slot(card, VariableId::scene_unlocked), 0), 1);
    gml::value_set_real(gml::value_element(gml::script::slot(card, VariableId::scene_unlocked), 3), 1);
    // The key only records the direction, -1 for backwards; the scene itself changes during the
    // draws that follow.
    Key(card, gml::script::kVkLeft);
    EXPECT_EQ(Get(card, VariableId::title_switch), -1);
    Draw(card, 2);
    EXPECT_EQ(Get(card, VariableId::card_scene), 3);
}

TEST_F(LevelSelect, EnterStartsThePickedSceneThroughTheOverlay)
{
    Open(AllLevels(), kFresh);
    gml::GMLInstance* overlay = Create(ObjectId::objMenuFadeOverlay);
    // The states a player would reach through keys and animations are set by hand: screen and card
    // both in state 2, the pick animation at its last frame, 4.
    Set(screen_, VariableId::selected_chapter, 1);
    gml::GMLInstance* card = Selected();
    Set(screen_, VariableId::select_state, 2);
    Set(screen_, VariableId::start_mode, 0);
    Set(card, VariableId::select_state, 2);
    Set(card, VariableId::pick_frame, 4);
    Key(screen_, gml::script::kVkEnter);
    EXPECT_EQ(Get(card, VariableId::select_state), 3);
    EXPECT_EQ(Get(overlay, VariableId::closing), 1);
    // Row 1, scene 0 is level 1, and the title stored further down is the one the screen lists for
    // that same row and scene.
    EXPECT_EQ(gml::script::global_number(GlobalSlot::current_level), 1);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::scene_first_room), 5) << "the overlay's way";
    EXPECT_EQ(gml::script::global_number(GlobalSlot::current_level_room), 11) << "the card's way";
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title)), "BELOW DECK");
    // State 3 marks the scene as started. A repeated Enter while the overlay closes must leave it
    // there.
    Key(screen_, gml::script::kVkEnter);
    EXPECT_EQ(Get(card, VariableId::select_state), 3) << "a started scene is not started again";
}

}  // namespace

}  // namespace levelselecttest
