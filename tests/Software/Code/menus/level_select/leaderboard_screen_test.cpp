// The leaderboard screen in the level select's room, over the local Steam
// stand-in: the level select's right press that opens it, the first
// question, scopes, boards, level stepping over locked levels (and a save
// with none open), the paging rules, "NO DATA" without Steam, other
// players' names shown as plain text, answers to stale questions dropped,
// a service that never answers, and Escape back to the level select.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "Software/Code/state/files/LevelLeaderboards.h"
#include "Software/Code/state/files/SteamLeaderboard.h"
#include "engine/files/FileTestSupport.h"
#include "engine/system/TxSteamworks.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalFolder.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/support/GameWorld.h"

namespace levelselecttest {
namespace {

using gml::script::kVkAlt;
using gml::script::kVkControl;
using gml::script::kVkDown;
using gml::script::kVkEscape;
using gml::script::kVkLeft;
using gml::script::kVkRight;
using gml::script::kVkUp;
using platform::steam::BoardOrder;

// Steam is off unless a test calls StartSteam. Without it a question gets an empty answer at once;
// with it the answer comes only after Pump, and the screen takes it in its next step.
class LeaderboardScreen : public ::testing::Test, protected LevelSelectWorld {
protected:
    void SetUp() override
    {
        // Parent before child: the folders must exist before the board list and the boards are
        // written into them.
        filetest::MakeDirectory(documents_ / "My Games");
        filetest::MakeDirectory(documents_ / "My Games/Steam");
        filetest::WriteFile(platform::steam::BoardListPath(),
                            "BELOW_DECK_SCORE descending\nBELOW_DECK_TIME ascending\n# boards: 2\n");
        // Names as other players could choose them: a leading "#", a picture tag, the same tag in
        // capitals, and one ordinary name to compare with.
        const char* names[] = {"#1 fan", "<img>ctrl_menu_up</img>", "<IMG>x", "plain"};
        bool changed = false;
        // Users 8000 to 8003 score 900, 899, 898 and 897, so they take places 1 to 4 in the order
        // of names. The first detail of each entry is the user's index, which a later check reads
        // back.
        for (uint64_t user = 0; user < std::size(names); ++user) {
            boards_.SetUser(8000 + user, names[user], false);
            boards_.Submit("BELOW_DECK_SCORE", BoardOrder::Descending, 8000 + user, static_cast<int32_t>(900 - user),
                           {static_cast<int32_t>(user), 0}, false, changed);
        }
        boards_.SetUser(kLocalSteamUser, "Me", false);
        // With 100 points the player comes fifth, below the four others. The time board gets only
        // two entries, so the number of rows tells which board an answer came from.
        boards_.Submit("BELOW_DECK_SCORE", BoardOrder::Descending, kLocalSteamUser, 100, {4, 0}, false, changed);
        boards_.Submit("BELOW_DECK_TIME", BoardOrder::Ascending, 8003, 83456, {2, 0}, false, changed);
        boards_.Submit("BELOW_DECK_TIME", BoardOrder::Ascending, kLocalSteamUser, 90000, {1, 0}, false, changed);
        // The boards are saved before the world starts and before any test starts Steam, so the
        // service finds them complete.
        ASSERT_TRUE(boards_.Save(platform::steam::BoardsPath()));
        ASSERT_TRUE(world_.Start(Spec("leaderboard screen test")));
        FillRecords();
        gml::script::set_global(GlobalSlot::hard_mode, 0);
        Unlock(GlobalSlot::levels_unlocked, AllLevels());
        Unlock(GlobalSlot::hard_levels_unlocked, AllLevels());
        // The answers are kept outside the screen and outlive it, so they are emptied before and
        // after each test.
        leaderboard_results_clear();
        SteamLeaderboard::Create();
    }
    void TearDown() override
    {
        // The service goes before the Steam object it asks, and the world stops last.
        SteamLeaderboard::Destroy();
        TxSingleton<TxSteamworks>::Destroy();
        leaderboard_results_clear();
        EXPECT_TRUE(world_.Stop());
    }
    void StartSteam()
    {
        TxCreateSteamworks();
        ASSERT_TRUE(TxSteamworks::IsInitialized());
    }
    // Until the service has nothing left to do, as the application's steps.
    void Pump()
    {
        SteamLeaderboard& service = *SteamLeaderboard::Instance();
        for (int steps = 0; steps < 20; ++steps) {
            if (!service.Busy() && service.QueuedRequests() == 0) break;
            service.Update();
            SteamAPI_RunCallbacks();
        }
    }
    // A screen for the level, past its first step.
    gml::GMLInstance* Open(double level)
    {
        gml::GMLInstance* screen = Create(ObjectId::objLeaderboardScreen);
        EXPECT_NE(screen, nullptr);
        Set(screen, VariableId::board_level, level);
        Set(screen, VariableId::opened_level, level);
        Step(screen);
        return screen;
    }
    static void Step(gml::GMLInstance* screen) { Fire(screen, gml::kEventStep, gml::kStepNormal); }
    static void Draw(gml::GMLInstance* screen) { Fire(screen, gml::kEventDraw, 0); }
    static std::string Element(gml::GMLInstance* screen, VariableId id, uint32_t i)
    {
        return Text(gml::value_element_get(gml::script::slot(screen, id), i));
    }
    // Sets the rank text of the first row only, which is the one the paging rules look at.
    static void SetRank(gml::GMLInstance* screen, const char* rank)
    {
        Value text(rank);
        gml::value_set(gml::value_element(gml::script::slot(screen, VariableId::lb_ranks), 0), text.get());
    }

    // The order of these members matters: the folder exists before the variable that points to it,
    // and the world is built after all the overrides and destroyed before them.
    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
    filetest::EnvOverride callsVariable_{"QWV2_STEAM_CALLS", std::nullopt};
    platform::steam::LocalBoards boards_;
    worldsupport::GameWorld world_;
};

// Keys wait for the first step; that step asks once, around the player.
TEST_F(LeaderboardScreen, TheFirstStepAsksOnceAndOpensTheKeys)
{
    StartSteam();
    // Made without Open, which would already run the first step that this test looks at.
    gml::GMLInstance* screen = Create(ObjectId::objLeaderboardScreen);
    ASSERT_NE(screen, nullptr);
    Set(screen, VariableId::board_level, 1);
    Key(screen, kVkControl);
    EXPECT_EQ(Get(screen, VariableId::board_scope), 0) << "before the first step";
    Step(screen);
    // Around the player the range starts five places above, so the top row is -5 and the question
    // carries the same start.
    EXPECT_EQ(Get(screen, VariableId::top_row), -5);
    EXPECT_EQ(Get(screen, VariableId::first_query_sent), 1);
    EXPECT_EQ(Get(screen, VariableId::cloud_sync_state), 1);
    EXPECT_EQ(Get(screen, VariableId::lb_waiting), 1);
    EXPECT_EQ(SteamLeaderboard::Instance()->QueuedRequests(), 1u);
    Pump();
    // Peeking leaves the answer in place, so the next step can still take it and end the wait.
    const std::vector<LeaderboardResult> answered = leaderboard_results_peek();
    ASSERT_EQ(answered.size(), 1u);
    // Levels count from 1 on the screen and from 0 in the question, so level 1 is asked as index
    // 0.
    EXPECT_EQ(answered[0].levelIndex, 0);
    EXPECT_EQ(answered[0].rangeStart, -5);
    EXPECT_EQ(answered[0].kind, 0);
    EXPECT_EQ(answered[0].board, 0);
    Step(screen);
    Step(screen);
    EXPECT_EQ(SteamLeaderboard::Instance()->QueuedRequests(), 0u) << "no second question";
    EXPECT_TRUE(leaderboard_results_peek().empty());
    EXPECT_EQ(Get(screen, VariableId::lb_waiting), 0);
}

// Without Steam every question is answered at once with an empty page:
// "NO DATA", no rows, and each scope and board change asks again.
TEST_F(LeaderboardScreen, ScopesAndBoardsAskAgainAndAnEmptyAnswerShowsNoData)
{
    // The step inside Open both asks and takes the empty answer, so the screen is no longer
    // waiting when Open returns.
    gml::GMLInstance* screen = Open(1);
    EXPECT_EQ(Get(screen, VariableId::lb_waiting), 0);
    EXPECT_EQ(Get(screen, VariableId::lb_count), 0);
    EXPECT_EQ(Get(screen, VariableId::row_index), 0) << "no rows: NO DATA";
    // The cases run on one screen, each from the state the last one left. Control turns the scope
    // 0, 1, 2 and back to 0, Alt switches the board and keeps the scope, and the top row is -5 in
    // scope 0 and 0 in the others.
    struct Case {
        double key;
        double scope, metric, top;
    } const cases[] = {
        {kVkControl, 1, 0, 0}, {kVkControl, 2, 0, 0}, {kVkAlt, 2, 1, 0}, {kVkControl, 0, 1, -5}, {kVkAlt, 0, 0, -5},
    };
    for (const Case& c : cases) {
        // Cleared first, so that a 1 afterwards can only come from this key.
        Set(screen, VariableId::enter_flash, 0);
        Key(screen, c.key);
        EXPECT_EQ(Get(screen, VariableId::board_scope), c.scope);
        EXPECT_EQ(Get(screen, VariableId::board_metric), c.metric);
        EXPECT_EQ(Get(screen, VariableId::top_row), c.top);
        EXPECT_EQ(Get(screen, VariableId::enter_flash), 1);
        // The empty answer is already there, but the screen keeps waiting until its next step
        // takes it.
        EXPECT_EQ(Get(screen, VariableId::lb_waiting), 1);
        const std::vector<LeaderboardResult> asked = leaderboard_results_peek();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, c.scope);
        EXPECT_EQ(asked[0].board, c.metric);
        Step(screen);
        EXPECT_EQ(Get(screen, VariableId::lb_waiting), 0);
    }
}

// Left and Right step over 0, 25 and locked levels of the mode in force;
// with none of them open the level stays.
TEST_F(LeaderboardScreen, LevelStepsSkipLockedLevelsAndEndWithNoneOpen)
{
    // With only 1 and 3 open, Right from 3 passes every level up to 26 and wraps to 1. With only 0
    // and 25 open, which are never stopped at, the search must still end and leave level 7,
    // although 7 is locked itself.
    struct Case {
        const char* name;
        std::vector<int> open;
        double mode;
        double from, key, to;
    } const cases[] = {
        {"Right from 24", AllLevels(), 0, 24, kVkRight, 26}, {"Right from 26", AllLevels(), 0, 26, kVkRight, 1},
        {"Left from 1", AllLevels(), 0, 1, kVkLeft, 26},     {"Left from 26", AllLevels(), 0, 26, kVkLeft, 24},
        {"Right from 1 over 2", {1, 3}, 0, 1, kVkRight, 3},  {"Right from 3 wraps", {1, 3}, 0, 3, kVkRight, 1},
        {"hard mode's own table", {1, 3}, 1, 1, kVkLeft, 3}, {"none open: Right", {0, 25}, 0, 7, kVkRight, 7},
        {"none open: Left", {}, 0, 7, kVkLeft, 7},
    };
    for (const Case& c : cases) {
        const bool hard = c.mode == 1;
        Unlock(hard ? GlobalSlot::hard_levels_unlocked : GlobalSlot::levels_unlocked, c.open);
        // The other mode's table has every level open, so reading the wrong one shows: Left from 1
        // would give 26 and not 3.
        Unlock(hard ? GlobalSlot::levels_unlocked : GlobalSlot::hard_levels_unlocked, AllLevels());
        gml::script::set_global(GlobalSlot::hard_mode, c.mode);
        gml::GMLInstance* screen = Open(c.from);
        // Moves to scope 1 and takes its answer, so the checks below show that a level step keeps
        // the scope, starts at row 0 and asks again, even when the level stays the same.
        Key(screen, kVkControl);
        Step(screen);
        Key(screen, c.key);
        EXPECT_EQ(Get(screen, VariableId::board_level), c.to) << c.name;
        EXPECT_EQ(Get(screen, VariableId::board_scope), 1) << c.name;
        EXPECT_EQ(Get(screen, VariableId::top_row), 0) << c.name;
        EXPECT_EQ(Get(screen, VariableId::lb_waiting), 1) << c.name;
        gml::instance_destroy(screen);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        // The answer to the last key was not taken by a step and would otherwise be met by the
        // next case's screen.
        leaderboard_results_clear();
    }
}

// Up and Down page by ten; what stops them and when Down turns the
// around-the-player list into the top list.
TEST_F(LeaderboardScreen, PagingRules)
{
    // Down needs a full page of ten. Around the player it adds ten to the top row, -5 to 5, unless
    // the first row is rank 1: the page then already shows places 1 to 10, so it goes on in the
    // top list at row 10. Up stops at rank 1, at row 0 of the lists, and at a rank that is no
    // number.
    struct Case {
        const char* name;
        double scope, top, count;
        const char* firstRank;
        double key;
        double scopeAfter, topAfter;
        bool asks;
    } const cases[] = {
        {"Down after a full page", 1, 0, 10, "1", kVkDown, 1, 10, true},
        {"Down after a short page", 1, 0, 9, "1", kVkDown, 1, 0, false},
        {"Down around the player from the first place", 0, -5, 10, "1", kVkDown, 1, 10, true},
        {"Down around the player", 0, -5, 10, "7", kVkDown, 0, 5, true},
        {"Up around the player from place 7", 0, -5, 10, "7", kVkUp, 0, -15, true},
        {"Up around the player at the first place", 0, -5, 10, "1", kVkUp, 0, -5, false},
        {"Up around the player, a rank that is no number", 0, -5, 10, "x", kVkUp, 0, -5, false},
        {"Up in the top list from 10", 1, 10, 10, "11", kVkUp, 1, 0, true},
        {"Up in the top list at 0", 1, 0, 10, "1", kVkUp, 1, 0, false},
        {"Up among friends from 20", 2, 20, 3, "21", kVkUp, 2, 10, true},
    };
    gml::GMLInstance* screen = Open(1);
    for (const Case& c : cases) {
        // Emptied for each case, so the number of answers afterwards tells whether this key asked
        // a question.
        leaderboard_results_clear();
        Set(screen, VariableId::board_scope, c.scope);
        Set(screen, VariableId::top_row, c.top);
        Set(screen, VariableId::lb_count, c.count);
        // The case before may have left the screen waiting, as no step runs between the cases to
        // take the answer.
        Set(screen, VariableId::lb_waiting, 0);
        SetRank(screen, c.firstRank);
        Key(screen, c.key);
        EXPECT_EQ(Get(screen, VariableId::board_scope), c.scopeAfter) << c.name;
        EXPECT_EQ(Get(screen, VariableId::top_row), c.topAfter) << c.name;
        EXPECT_EQ(leaderboard_results_peek().size(), c.asks ? 1u : 0u) << c.name;
    }
}

// Other players' names reach the screen as plain one-line text: a "#"
// escaped, a picture tag opened as "[img]"; rows, ranks and masks follow.
TEST_F(LeaderboardScreen, NamesFromTheBoardsFileShowAsPlainText)
{
    StartSteam();
    gml::GMLInstance* screen = Open(1);
    EXPECT_EQ(Get(screen, VariableId::lb_waiting), 1);
    // Pump brings the answer in, and the step after it copies the answer into the screen's rows.
    Pump();
    Step(screen);
    ASSERT_EQ(Get(screen, VariableId::lb_waiting), 0);
    ASSERT_EQ(Get(screen, VariableId::lb_count), 5) << "the player's place and the four above";
    EXPECT_EQ(Get(screen, VariableId::row_index), 5) << "five rows drawn";
    // The C++ text is a single backslash before the "#", which keeps the "#" from being read as a
    // line break.
    EXPECT_EQ(Element(screen, VariableId::lb_names, 0), "\\#1 fan");
    // Only the opening bracket pair of the tag is changed; the closing tag stays, and the third
    // name shows that capitals are matched and kept.
    EXPECT_EQ(Element(screen, VariableId::lb_names, 1), "[img]ctrl_menu_up</img>");
    EXPECT_EQ(Element(screen, VariableId::lb_names, 2), "[IMG]x");
    EXPECT_EQ(Element(screen, VariableId::lb_names, 3), "plain");
    EXPECT_EQ(Element(screen, VariableId::lb_names, 4), "Me");
    EXPECT_EQ(Element(screen, VariableId::lb_ranks, 0), "1");
    // Row 3 belongs to user 8003, whose first detail was saved as 3.
    EXPECT_EQ(gml::value_number(gml::value_element_get(gml::script::slot(screen, VariableId::lb_details), 3)), 3);
    Draw(screen);
    EXPECT_EQ(Get(screen, VariableId::row_index), 5) << "one mask per entry";
}

// A board change before the answer came: only the answer to the newest
// question is shown.
TEST_F(LeaderboardScreen, AnAnswerToAnOlderQuestionIsDropped)
{
    StartSteam();
    gml::GMLInstance* screen = Open(1);
    // Alt asks for the time board while the score question from Open is still unanswered, so Pump
    // works through both.
    Key(screen, kVkAlt);
    Pump();
    Step(screen);
    ASSERT_EQ(Get(screen, VariableId::lb_waiting), 0);
    // The score board would give five rows, so two rows show that its answer was left out.
    EXPECT_EQ(Get(screen, VariableId::lb_count), 2) << "the time board's entries";
    // 83456 milliseconds are 1 minute and 23.456 seconds. This is the first row because the time
    // board ranks the lowest value first.
    EXPECT_EQ(Element(screen, VariableId::lb_values, 0), "01:23.456");
}

// Failing downloads: no answer ever comes; the indicator turns a quarter
// frame a draw, no masks are drawn, and Escape still leaves.
TEST_F(LeaderboardScreen, WithoutAnAnswerTheIndicatorTurnsAndEscapeLeaves)
{
    StartSteam();
    ::setenv("QWV2_STEAM_CALLS", "fail", 1);
    // Opened after the calls are set to fail, so already the question of the first step stays
    // without an answer.
    gml::GMLInstance* screen = Open(1);
    for (int frame = 0; frame < 4; ++frame) {
        Pump();
        Step(screen);
        Draw(screen);
    }
    EXPECT_EQ(Get(screen, VariableId::lb_waiting), 1);
    // Four draws of a quarter frame each make exactly 1.
    EXPECT_EQ(Get(screen, VariableId::spinner_frame), 1);
    Key(screen, kVkEscape);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Instances(ObjectId::objLeaderboardScreen).empty());
    EXPECT_EQ(Instances(ObjectId::objLevelSelect).size(), 1u);
}

// Escape makes a level select with the chapter of the level the screen was
// opened for, whatever level it shows now.
TEST_F(LeaderboardScreen, EscapeReturnsToTheChapterItWasOpenedFor)
{
    // Level 6 gives chapter 2 although 12 is shown. The strip moves 120 for each chapter: -60 at
    // chapter 2, -540 at chapter 6 and -780 at chapter 8.
    struct Case {
        double opened, shown;
        double chapter, strip;
    } const cases[] = {{6, 12, 2, -60}, {26, 3, 8, -780}, {24, 24, 6, -540}};
    for (const Case& c : cases) {
        gml::GMLInstance* screen = Open(c.opened);
        Set(screen, VariableId::board_level, c.shown);
        Set(screen, VariableId::return_scene, 1);
        Key(screen, kVkEscape);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        const std::vector<gml::GMLInstance*> selects = Instances(ObjectId::objLevelSelect);
        ASSERT_EQ(selects.size(), 1u) << c.opened;
        EXPECT_EQ(Get(selects[0], VariableId::selected_chapter), c.chapter) << c.opened;
        EXPECT_EQ(Get(selects[0], VariableId::strip_offset), c.strip) << c.opened;
        EXPECT_EQ(Get(selects[0], VariableId::select_state), 1) << c.opened;
        EXPECT_TRUE(Instances(ObjectId::objLeaderboardScreen).empty());
        gml::instance_destroy(selects[0]);
        // The level select's cards are instances of their own, so they are removed with it before
        // the next case starts.
        for (ObjectId cards : {ObjectId::objChapterCard, ObjectId::objSingleSceneCard})
            for (gml::GMLInstance* card : Instances(cards)) gml::instance_destroy(card);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The level select's right press: only with a chapter open, not on row 0;
// the screen replaces the level select and its cards.
TEST_F(LeaderboardScreen, TheRightPressOpensTheHighlightedScenesBoard)
{
    // One level select serves all the cases. The three that open nothing must leave it usable, and
    // the one that opens comes last because it destroys the level select.
    gml::GMLInstance* select = Create(ObjectId::objLevelSelect);
    ASSERT_NE(select, nullptr);
    struct Case {
        double state, chapter;
        bool opens;
    } const cases[] = {{0, 2, false}, {2, 2, false}, {1, 0, false}, {1, 2, true}};
    for (const Case& c : cases) {
        Set(select, VariableId::select_state, c.state);
        Set(select, VariableId::selected_chapter, c.chapter);
        // The highlighted card gets scene 3, which in chapter 2 is level 8, the level checked at
        // the end.
        if (c.opens) Set(CardAt(select, 2), VariableId::card_scene, 3);
        objLevelSelect_RightPress(select, select);
        // Destroyed instances leave only when the queue is flushed, so the counts below are taken
        // after it.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Instances(ObjectId::objLeaderboardScreen).size(), c.opens ? 1u : 0u) << c.state << c.chapter;
    }
    EXPECT_TRUE(Instances(ObjectId::objLevelSelect).empty());
    EXPECT_TRUE(Instances(ObjectId::objChapterCard).empty());
    EXPECT_TRUE(Instances(ObjectId::objSingleSceneCard).empty());
    gml::GMLInstance* screen = Instances(ObjectId::objLeaderboardScreen)[0];
    EXPECT_EQ(Get(screen, VariableId::board_level), 8);
    EXPECT_EQ(Get(screen, VariableId::opened_level), 8);
    // The scene is kept along with the level, so that Escape has a row to go back to.
    EXPECT_EQ(Get(screen, VariableId::return_scene), 3);
}

}  // namespace
}  // namespace levelselecttest
