// The results screen through its events: the accounts its create closes,
// the rows counting up, the accept action, the exit's room substitutions and
// the unlock hand-over, the drifters and the room end.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/ResultsWorld.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace resultstest {

namespace {

// Adds nothing to ResultsWorld; the derived name gives these tests a suite of their own.
class ResultsScreen : public ResultsWorld {};

// Row order matters here: CountCase::row indexes this array and kRowShown together, so entry n of
// one must belong to entry n of the other. Row 7, the level time, comes last and is not part of
// the score.
constexpr GlobalSlot kRowTargets[] = {
    GlobalSlot::kills_score,    GlobalSlot::combo_score,      GlobalSlot::flexibility_score, GlobalSlot::mobility_score,
    GlobalSlot::boldness_score, GlobalSlot::time_bonus_score, GlobalSlot::special_score,     GlobalSlot::level_time};
// The counters the screen shows for the targets above, in the same order. Reordering one array
// alone would make a test set one row and watch another.
constexpr VariableId kRowShown[] = {
    VariableId::kills_shown,    VariableId::combo_shown,      VariableId::flexibility_shown, VariableId::mobility_shown,
    VariableId::boldness_shown, VariableId::time_bonus_shown, VariableId::special_shown,     VariableId::time_shown};
// Equals the start_delay that the create event leaves on the screen. Tick 30 both ends the delay
// and counts, so ticks 1 to 29 leave the rows at 0.
constexpr int kStartDelay = 30;

// One row with a nonzero target. The steps exclude the 29 idle ticks of the delay but include the
// tick in which the delay ends.
struct CountCase {
    const char* name;
    int row;
    double target;
    int steps;  // steps of counting until the row shows its target
};

// The start delay runs out in the 30th step, which is the first that counts;
// the rows before the one under test hold 0 and pass in that same step.
TEST_F(ResultsScreen, EachRowCountsUpToItsTargetInItsSteps)
{
    // For the target 95, nine steps of 10 reach 90 and the tenth adds only the missing 5, so the
    // row takes 10 steps just as the target 100 does.
    const CountCase cases[] = {
        {"10 per step up to 100", 0, 100, 10},
        {"180, then 80, 30 and 10 per step up to 2050", 2, 2050, 40},
        {"a last step of less than 10 lands on the target", 6, 95, 10},
        {"a 90-second level's time, 500 per step", 7, 90000, 179},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetGlobal(kRowTargets[c.row], c.target);
        gml::GMLInstance* screen = Open();
        // Runs 29 ticks, one short of the delay, so that the next tick is the first to count and
        // the loop below starts its step count at 1.
        for (int step = 1; step < kStartDelay; ++step) Tick(screen);
        EXPECT_EQ(Own(screen, kRowShown[c.row]), 0);
        int steps = 0;
        // The limit of 400 ends the loop if a row never reaches its target; the comparison of the
        // steps then fails instead of the test hanging.
        while (Own(screen, kRowShown[c.row]) < c.target && steps < 400) {
            Tick(screen);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Own(screen, kRowShown[c.row]), c.target);
        // Checked without a further tick: the step that lands this row on its target must also
        // carry the stage past the remaining rows.
        EXPECT_EQ(Stage(screen), qwv2::results::kAllCounted) << "the rows after it are 0 and pass";
        if (c.row == 7) {
            EXPECT_LE(steps, 180);
        }
        Clear(ObjectId::objResultsScreen);
        Clear(ObjectId::objResultsDrifter);
        // The world is shared by the cases, so the target goes back to 0; otherwise the next case
        // would have two rows to count and its step number would no longer hold.
        SetGlobal(kRowTargets[c.row], 0);
    }
}

// A row is passed when its shown value is not below its target. With 0 or -500 that is true from
// the start, so the stage is reached in tick 30 itself and the shown value stays 0.
TEST_F(ResultsScreen, RowsThatHaveNothingToCountPassWhenTheDelayEnds)
{
    struct PassCase {
        const char* name;
        double target;
    } cases[] = {{"all rows 0", 0}, {"a negative target never counts down", -500}};
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::combo_score, c.target);
        gml::GMLInstance* screen = Open();
        EXPECT_EQ(TicksUntilStage(screen, qwv2::results::kAllCounted, 100), kStartDelay);
        EXPECT_EQ(Own(screen, VariableId::combo_shown), 0);
        Clear(ObjectId::objResultsScreen);
        Clear(ObjectId::objResultsDrifter);
    }
}

// Uses two score rows and the time: 40 + 30 gives 70, and the 5000 of the time must not appear in
// the sum although its row is counted up as well.
TEST_F(ResultsScreen, TheRunningScoreIsTheSumOfTheShownScoreRowsWithoutTheTime)
{
    SetGlobal(GlobalSlot::kills_score, 40);
    SetGlobal(GlobalSlot::combo_score, 30);
    SetGlobal(GlobalSlot::level_time, 5000);
    gml::GMLInstance* screen = Open();
    EXPECT_EQ(Own(screen, VariableId::level_score), 0) << "after the create the sum starts from the shown rows";
    ASSERT_GT(TicksUntilStage(screen, qwv2::results::kAllCounted, 400), 0);
    EXPECT_EQ(Own(screen, VariableId::level_score), 70);
    EXPECT_EQ(Own(screen, VariableId::time_shown), 5000);
}

// Holding the accept action while the delay runs out finishes every row in
// that step; the held button never reveals the grade, a press does.
TEST_F(ResultsScreen, HoldingFinishesTheRowsButOnlyAFreshPressShowsTheGrade)
{
    SetGlobal(GlobalSlot::kills_score, 5000);
    SetGlobal(GlobalSlot::flexibility_score, 3000);
    SetGlobal(GlobalSlot::level_time, 90000);
    gml::GMLInstance* screen = Open();
    // The action is held before the first tick, so it is already down when the delay ends. The
    // time row alone would otherwise need 179 counting steps, so reaching the stage in tick 30
    // shows that the rows were finished at once.
    Hold(true);
    EXPECT_EQ(TicksUntilStage(screen, qwv2::results::kAllCounted, 100), kStartDelay);
    EXPECT_EQ(Own(screen, VariableId::kills_shown), 5000);
    EXPECT_EQ(Own(screen, VariableId::time_shown), 90000);
    // The action stays down for 20 more ticks; the stage must not move on from a hold that began
    // before the rows were finished.
    for (int step = 0; step < 20; ++step) Tick(screen);
    EXPECT_EQ(Stage(screen), qwv2::results::kAllCounted);
    Hold(false);
    // Two presses are needed to leave: this one moves the stage to the grade and starts its flash
    // at 1, the next one sets exit_requested.
    Click(screen);
    EXPECT_EQ(Stage(screen), qwv2::results::kGradeShown);
    EXPECT_EQ(Own(screen, VariableId::grade_flash), 1);
    EXPECT_EQ(Own(screen, VariableId::exit_requested), 0) << "the press that shows the grade does not leave";
    Click(screen);
    EXPECT_EQ(Own(screen, VariableId::exit_requested), 1);
}

// Presses fall in the delay and in the first counting steps: the loop runs 32 ticks, of which 30,
// 31 and 32 count. A press must not finish the rows as holding does, so with a target of 5000 the
// stage is still short of kAllCounted.
TEST_F(ResultsScreen, PressesBeforeTheRowsAreCountedDoNothing)
{
    SetGlobal(GlobalSlot::kills_score, 5000);
    gml::GMLInstance* screen = Open();
    for (int step = 0; step < kStartDelay + 2; ++step) {
        Click(screen);
        Tick(screen);
    }
    EXPECT_LT(Stage(screen), qwv2::results::kAllCounted);
    EXPECT_EQ(Own(screen, VariableId::grade_flash), 0);
    EXPECT_EQ(Own(screen, VariableId::exit_requested), 0);
}

// The grade for the ratio of the level score to the level's target.
TEST_F(ResultsScreen, TheGradeFollowsTheScoreOverTheTarget)
{
    // The lower bound of a grade belongs to it: 9000 of 10000 is 0.9 and gives S, 8999 gives A+,
    // and 1499 falls just under the 0.15 of D-. A target of 0 or less gives S whatever the score,
    // so no ratio decides there.
    struct GradeCase {
        double score, target;
        const char* grade;
    } cases[] = {
        {9000, 10000, "S"},  {8999, 10000, "A+"}, {7000, 10000, "A+"}, {6500, 10000, "A"},  {6000, 10000, "A-"},
        {5500, 10000, "B+"}, {5000, 10000, "B"},  {4500, 10000, "B-"}, {4000, 10000, "C+"}, {3500, 10000, "C"},
        {3000, 10000, "C-"}, {2500, 10000, "D+"}, {2000, 10000, "D"},  {1500, 10000, "D-"}, {1499, 10000, "F"},
        {0, 10000, "F"},     {0, 0, "S"},         {50, -10, "S"},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.target));
        SetGlobal(GlobalSlot::kills_score, c.score);
        SetAt(GlobalSlot::level_score_targets, 1, c.target);
        // The grade is read straight after opening, without a tick. It therefore has to come from
        // the row targets, because the running level_score is still 0 at that point.
        gml::GMLInstance* screen = Open();
        EXPECT_EQ(Text(Variable(screen, VariableId::grade)), c.grade);
        Clear(ObjectId::objResultsScreen);
    }
}

// The create event saves the bests and the next level's unlock at once.
TEST_F(ResultsScreen, TheCreateSavesTheLevelsBestsAndUnlocksTheNextLevel)
{
    SetGlobal(GlobalSlot::kills_score, 3200);
    SetGlobal(GlobalSlot::combo_score, 800);
    SetGlobal(GlobalSlot::level_time, 61000);
    gml::GMLInstance* screen = Open();
    // The saved best is 3200 + 800 = 4000, taken from the full row targets while the shown rows
    // and level_score are still 0. Leaving the screen early thus cannot lose it.
    EXPECT_EQ(At(GlobalSlot::high_scores, 1), 4000);
    EXPECT_EQ(At(GlobalSlot::best_times, 1), 61000);
    EXPECT_EQ(At(GlobalSlot::levels_unlocked, 2), 1);
    const std::optional<std::string> scores = Read("highscore");
    ASSERT_TRUE(scores.has_value());
    // The file holds one line per level starting with level 0, so the second line is the score of
    // level 1. The best times below are laid out the same way, and the third line of levels.dat is
    // the unlock of level 2.
    EXPECT_EQ(scores->substr(0, 7), "0\n4000\n");
    ASSERT_TRUE(Read("besttime").has_value());
    EXPECT_EQ(Read("besttime")->substr(0, 9), "-1\n61000\n");
    EXPECT_EQ(Read("levels.dat")->substr(0, 6), "1\n1\n1\n");
    EXPECT_EQ(Own(screen, VariableId::level_score), 0);
    EXPECT_EQ(Stage(screen), 0);
    EXPECT_EQ(Own(screen, VariableId::start_delay), kStartDelay);
    EXPECT_TRUE(Live(Own(screen, VariableId::results_surface)));
}

// The destination is the room requested at the exit, and continueAfter is what continue_room holds
// by then. They are separate because a substitution may change one and leave the other: 14
// requests room 5 but stays stored, while 73 is requested but 65 is stored.
struct ExitCase {
    const char* name;
    RoomId continueRoom;
    const char* act;
    int32_t destination;
    int32_t continueAfter;
    double actRoom;  // -1: left unchanged
};

// The exit's room substitutions, each with a fully counted level and a
// grade already shown: the next press closes the screen, the step after the
// closing leaves.
TEST_F(ResultsScreen, TheExitGoesToTheContinueRoomWithItsSubstitutions)
{
    const ExitCase cases[] = {
        {"the continue room itself", RoomId::rmContinueRoom, "", ToIndex(RoomId::rmContinueRoom),
         ToIndex(RoomId::rmContinueRoom), -1},
        {"room 14 leads to room 5", RoomId::rmCharacterChoiceA, "", ToIndex(RoomId::room_5),
         ToIndex(RoomId::rmCharacterChoiceA), -1},
        {"room 73 stays, the continue room becomes 65", RoomId::rmSceneTitleCard, "", ToIndex(RoomId::rmSceneTitleCard),
         ToIndex(RoomId::room_65), -1},
        {"the act card with PEAK sets the act's room", RoomId::rmActTitle, "PEAK", ToIndex(RoomId::rmActTitle),
         ToIndex(RoomId::rmActTitle), ToIndex(RoomId::room_116)},
        {"the act card with PROLOGUE", RoomId::rmActTitle, "PROLOGUE", ToIndex(RoomId::rmActTitle),
         ToIndex(RoomId::rmActTitle), ToIndex(RoomId::rmFirstLevelEntryRoom)},
        {"an unknown act leaves the act's room", RoomId::rmActTitle, "OTHER", ToIndex(RoomId::rmActTitle),
         ToIndex(RoomId::rmActTitle), -1},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 4 leads straight to the destination here; level 1 carries an unlock and would be
        // sent to rmUnlock instead.
        SetGlobal(GlobalSlot::level_number, 4);
        SetGlobal(GlobalSlot::continue_room, ToIndex(c.continueRoom));
        // Presets -1 so that a case that must not touch act_room can be told from one that sets
        // it.
        SetGlobal(GlobalSlot::act_room, -1);
        gml::value_set_string(Global(GlobalSlot::act_title), TxString(c.act));
        // Drops the request left by the previous case; the loop below waits for a request of 0 or
        // more and would otherwise stop at 0 ticks.
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* screen = Open();
        ASSERT_EQ(TicksUntilStage(screen, qwv2::results::kAllCounted, 100), kStartDelay);
        // The opening has to be over before the presses, because the 36 closing steps expected
        // below hold only for a fully open screen.
        for (int step = 0; step < 40; ++step) Tick(screen);
        Click(screen);
        Click(screen);
        int ticks = 0;
        while (RoomRequest() < 0 && ticks < 100) {
            Tick(screen);
            ++ticks;
        }
        EXPECT_EQ(ticks, 37) << "36 closing steps from a fully open screen, then the exit";
        EXPECT_EQ(RoomRequest(), c.destination);
        EXPECT_EQ(GlobalNumber(GlobalSlot::continue_room), c.continueAfter);
        EXPECT_EQ(GlobalNumber(GlobalSlot::act_room), c.actRoom);
        Clear(ObjectId::objResultsScreen);
        Clear(ObjectId::objResultsDrifter);
    }
}

// A level that carries an unlock: the second press grants it and the screen
// goes to the unlock room with the destination kept for afterwards; a press
// during the closing grants and saves nothing again, and the exit runs once.
TEST_F(ResultsScreen, AnUnlockIsGrantedOnceAndHandedToTheUnlockRoom)
{
    SetGlobal(GlobalSlot::level_number, 1);
    gml::RoomManager::Instance()->SetRoomRequest(-1);
    gml::GMLInstance* screen = Open();
    ASSERT_EQ(TicksUntilStage(screen, qwv2::results::kAllCounted, 100), kStartDelay);
    Click(screen);
    Click(screen);
    // The grant is made by the press itself; no tick has run since.
    EXPECT_EQ(At(GlobalSlot::crew_unlocks, 1), 1);
    EXPECT_EQ(Own(screen, qwv2::results::kUnlockPending), 1);
    ASSERT_TRUE(Read("crew.dat").has_value());
    // Overwrites the saved file and takes the grant back, so that a second save or grant would
    // show as a change. Without this, repeating the same write would go unnoticed.
    Write("crew.dat", "kept");
    SetAt(GlobalSlot::crew_unlocks, 1, 0);
    // One tick puts the closing under way, so the press after it arrives during the closing.
    Tick(screen);
    Click(screen);
    EXPECT_EQ(Read("crew.dat"), std::optional<std::string>("kept")) << "nothing saved a second time";
    EXPECT_EQ(At(GlobalSlot::crew_unlocks, 1), 0) << "nothing granted a second time";
    int ticks = 0;
    while (RoomRequest() < 0 && ticks < 100) {
        Tick(screen);
        ++ticks;
    }
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmUnlock));
    EXPECT_EQ(GlobalNumber(GlobalSlot::room_after_unlock), ToIndex(RoomId::rmContinueRoom));
    EXPECT_EQ(GlobalText(GlobalSlot::level_track), "") << "room 67 with no row for its target gives no track";
    // Clears the request while the screen still exists; if its step ran the exit again, one of the
    // five ticks would set a new request.
    gml::RoomManager::Instance()->SetRoomRequest(-1);
    for (int step = 0; step < 5; ++step) Tick(screen);
    EXPECT_EQ(RoomRequest(), -1) << "the exit runs once";
}

// The first pair comes in tick 1. After 50 more ticks, 51 in total, there are still two drifters,
// and tick 52 adds the second pair, 51 steps after the first.
TEST_F(ResultsScreen, DriftersComeInPairsFromTheMiddleEvery51Steps)
{
    gml::GMLInstance* screen = Open();
    Tick(screen);
    std::vector<gml::GMLInstance*> drifters = Instances(ObjectId::objResultsDrifter);
    ASSERT_EQ(drifters.size(), 2u);
    // The pair is expected in the order left, right: it starts 25 to either side of the middle,
    // and the signs of hspeed carry the two apart.
    EXPECT_EQ(gml::script::get(drifters[0], gml::script::Builtin::x), kScreenWidth / 2 - 25);
    EXPECT_EQ(gml::script::get(drifters[1], gml::script::Builtin::x), kScreenWidth / 2 + 25);
    EXPECT_EQ(gml::script::get(drifters[0], gml::script::Builtin::y), kScreenHeight / 2);
    EXPECT_DOUBLE_EQ(gml::script::get(drifters[0], gml::script::Builtin::hspeed), -0.333);
    EXPECT_DOUBLE_EQ(gml::script::get(drifters[1], gml::script::Builtin::hspeed), 0.333);
    EXPECT_NE(gml::script::get(drifters[0], gml::script::Builtin::image_index),
              gml::script::get(drifters[1], gml::script::Builtin::image_index))
        << "each drifter draws its own frame";
    for (int step = 0; step < 50; ++step) Tick(screen);
    EXPECT_EQ(Instances(ObjectId::objResultsDrifter).size(), 2u);
    Tick(screen);
    EXPECT_EQ(Instances(ObjectId::objResultsDrifter).size(), 4u);
}

TEST_F(ResultsScreen, LeavingTheRoomFreesTheSurfaceAndMakesTheNextLevelCurrent)
{
    gml::GMLInstance* screen = Open();
    // The handle is read before the room end event, since it is needed afterwards to check that
    // the surface is gone.
    const double surface = Own(screen, VariableId::results_surface);
    ASSERT_TRUE(Live(surface));
    Perform(screen, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_FALSE(Live(surface));
    EXPECT_EQ(GlobalNumber(GlobalSlot::level_number), 2);
}

// The opening takes 36 frames; the grade's flash lasts 11 frames (ten
// subtractions of 0.1 leave a positive remainder).
TEST_F(ResultsScreen, TheCurtainOpensIn36FramesAndTheFlashLasts11)
{
    gml::GMLInstance* screen = Open();
    int frames = 0;
    while (Own(screen, VariableId::curtain_angle) < 180 && frames < 100) {
        // Only draw events run here, no steps, so the curtain must advance in the draw: 180
        // degrees in 36 frames is 5 a frame on average.
        Perform(screen, gml::kEventDraw, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    // Sets the flash directly instead of counting the rows and pressing, which leaves its decay in
    // the draw as the one thing measured.
    gml::script::set(screen, VariableId::grade_flash, 1);
    frames = 0;
    while (Own(screen, VariableId::grade_flash) > 0 && frames < 100) {
        Perform(screen, gml::kEventDraw, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
}

}  // namespace

}  // namespace resultstest
