// The grade of a finished level: the seven score parts against the current
// level's target, every bound at and just below it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/state/scores/LevelGrade.h"

namespace choicetest {
namespace {

// The score parts, in the order the results screen adds them up.
const GlobalSlot kScoreParts[] = {
    GlobalSlot::score_kills,    GlobalSlot::score_combo,      GlobalSlot::score_flexibility, GlobalSlot::score_mobility,
    GlobalSlot::score_boldness, GlobalSlot::score_time_bonus, GlobalSlot::score_special,
};

// Puts score parts and level targets into the globals, runs the grading native on the test
// instance, and reads the letter from its result and the ratio from the instance's score_ratio.
// The parts start at zero, so a test can set a single one and know the sum. The ratio is the sum
// times the reciprocal of the target, or 1 when there is no target above 0. A test sets the
// targets and the level first, then asks for the grade, and reads the ratio last.
class LevelGradeTest : public LevelRoom {
protected:
    // An override replaces the base version, so the room's own setup has to be called here.
    void SetUp() override
    {
        LevelRoom::SetUp();
        for (GlobalSlot part : kScoreParts) SetGlobal(part, 0);
    }

    // Writes the given elements and leaves later ones as they were; a shorter list does not remove
    // old targets.
    void SetTargets(const std::vector<double>& targets)
    {
        for (size_t i = 0; i < targets.size(); ++i)
            gml::value_set_real(gml::value_element(Global(GlobalSlot::level_score_targets), static_cast<uint32_t>(i)),
                                targets[i]);
    }
    // One level's target: the level is number 3 of five.
    void SetTarget(double target)
    {
        // The neighbours hold 300 and 500, which no test passes as its target, so an index off by
        // one would change the ratio.
        SetTargets({100, 200, 300, target, 500});
        SetGlobal(GlobalSlot::current_level, 3);
    }

    // A result that is not text gives a null pointer, which must not reach std::string; the marker
    // makes the comparison fail readably instead.
    std::string Grade()
    {
        Value result;
        level_grade(result.out(), self_.get(), self_.get());
        const TxString* text = gml::value_text(result.get());
        return text ? text->CStr() : "(not a string)";
    }
    // Holds what the last grading left behind, so call Grade() first.
    double Ratio() { return VariableNumber(self_.get(), VariableId::score_ratio); }
};

struct BoundCase {
    double bound;
    const char* grade;
    const char* below;  // the grade just below the bound
};

// Sorted downwards, with the grade below one bound being the grade of the next row. The last row
// has F on both sides, as nothing lies under F.
const BoundCase kBounds[] = {
    {0.9, "S", "A+"},  {0.7, "A+", "A"},   {0.65, "A", "A-"}, {0.6, "A-", "B+"}, {0.55, "B+", "B"},
    {0.5, "B", "B-"},  {0.45, "B-", "C+"}, {0.4, "C+", "C"},  {0.35, "C", "C-"}, {0.3, "C-", "D+"},
    {0.25, "D+", "D"}, {0.2, "D", "D-"},   {0.15, "D-", "F"}, {0.1, "F", "F"},
};

TEST_F(LevelGradeTest, EachBoundGivesItsGradeAndJustBelowItTheNext)
{
    // A target of 1 makes the ratio the sum itself, to the last bit.
    SetTarget(1);
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(c.bound);
        SetGlobal(GlobalSlot::score_kills, c.bound);
        EXPECT_EQ(Grade(), c.grade);
        EXPECT_EQ(Ratio(), c.bound);
        // This is the largest double under the bound, so a comparison that excluded the bound or
        // allowed a tolerance would fail one of the two checks.
        SetGlobal(GlobalSlot::score_kills, std::nextafter(c.bound, 0.0));
        EXPECT_EQ(Grade(), c.below);
    }
}

TEST_F(LevelGradeTest, WholeScoresAtABoundOfATargetOf100GetThatBoundsGrade)
{
    SetTarget(100);
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(c.bound);
        // Rounded because a product such as 0.55 * 100 need not come out as exactly 55.
        const double score = std::round(c.bound * 100);
        SetGlobal(GlobalSlot::score_special, score);
        EXPECT_EQ(Grade(), c.grade);
        // Multiplies by the reciprocal as the native does; a plain division can differ in the last
        // bit and fail this exact comparison.
        EXPECT_EQ(Ratio(), score * (1.0 / 100));
        // One hundredth of a point moves the ratio by 0.0001, far more than any rounding error.
        SetGlobal(GlobalSlot::score_special, score - 0.01);
        EXPECT_EQ(Grade(), c.below);
    }
}

struct GradeCase {
    const char* name;
    double score;  // all of it in the kills part
    double target;
    double ratio;
    const char* grade;
};

// With a target above 0 the ratio is not limited, hence 2.5 and -0.4. With a target of 0 or less
// the score no longer matters: -500 still gives 1 and an S.
const GradeCase kGradeCases[] = {
    {"above the target", 250, 100, 2.5, "S"},
    {"exactly the target", 100, 100, 1, "S"},
    {"nothing scored", 0, 100, 0, "F"},
    {"below the lowest bound", 5, 100, 0.05, "F"},
    {"a negative score", -40, 100, -0.4, "F"},
    {"a target of 0", 0, 0, 1, "S"},
    {"a target of 0 and a negative score", -500, 0, 1, "S"},
    {"a negative target", 10, -100, 1, "S"},
    {"a negative target and a negative score", -10, -100, 1, "S"},
};

TEST_F(LevelGradeTest, TheRatioAndGradeOfAScoreAgainstItsTarget)
{
    for (const GradeCase& c : kGradeCases) {
        SCOPED_TRACE(c.name);
        SetTarget(c.target);
        SetGlobal(GlobalSlot::score_kills, c.score);
        EXPECT_EQ(Grade(), c.grade);
        // Allows for the last bits, since 5 times the reciprocal of 100 need not equal the literal
        // 0.05.
        EXPECT_DOUBLE_EQ(Ratio(), c.ratio);
    }
}

TEST_F(LevelGradeTest, AllSevenPartsAreAddedUp)
{
    // Each part a different power of two: a part left out, or one counted
    // twice, changes the sum.
    double value = 1;
    for (GlobalSlot part : kScoreParts) {
        SetGlobal(part, value);
        value *= 2;
    }
    SetTarget(200);
    EXPECT_EQ(Grade(), "A-");  // 127 / 200 = 0.635
    // The letter alone is too coarse: without the part worth 1 the ratio would be 0.63, still an
    // A-.
    EXPECT_EQ(Ratio(), 127 * (1.0 / 200));
}

TEST_F(LevelGradeTest, TheTargetIsTheCurrentLevelsTruncated)
{
    SetTargets({100, 200, 400});
    SetGlobal(GlobalSlot::score_kills, 200);
    // Fractions are cut towards zero: 2.9 reads the target 400 and gives 200 / 400 = 0.5, while
    // -0.5 reads level 0 and gives 2. Rounding down would turn -0.5 into -1, which has no target.
    const struct {
        double level;
        double ratio;
        const char* grade;
    } kCases[] = {
        {0, 2, "S"}, {1, 1, "S"}, {2, 0.5, "B"}, {2.9, 0.5, "B"}, {1.5, 1, "S"}, {-0.5, 2, "S"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        SetGlobal(GlobalSlot::current_level, c.level);
        EXPECT_EQ(Grade(), c.grade);
        EXPECT_EQ(Ratio(), c.ratio);
    }
}

TEST_F(LevelGradeTest, ALevelWithoutATargetIsGradedAsATargetOf0)
{
    SetTargets({100, 200, 400});
    SetGlobal(GlobalSlot::score_kills, 10);
    // One past the last target, far past it, and negative. Against the target of 100 a score of 10
    // would be an F, so the S shows that none was used.
    for (double level : {3.0, 27.0, -1.0}) {
        SCOPED_TRACE(level);
        SetGlobal(GlobalSlot::current_level, level);
        EXPECT_EQ(Grade(), "S");
        EXPECT_EQ(Ratio(), 1.0);
    }
    // A target held as text is no number above 0.
    gml::value_set_string(gml::value_element(Global(GlobalSlot::level_score_targets), 1), TxString("200"));
    // Were the text read as the number 200, the ratio would be 0.05 and the grade F.
    SetGlobal(GlobalSlot::current_level, 1);
    EXPECT_EQ(Grade(), "S");
    EXPECT_EQ(Ratio(), 1.0);
}

TEST_F(LevelGradeTest, TargetsHeldAsOneNumberAreLevel0sAlone)
{
    // Releases the array before the slot is initialised afresh as a plain number.
    gml::value_destroy(Global(GlobalSlot::level_score_targets));
    gml::value_init_real(Global(GlobalSlot::level_score_targets), 40);
    SetGlobal(GlobalSlot::score_kills, 10);
    SetGlobal(GlobalSlot::current_level, 0);
    // 10 / 40 is exactly 0.25, the bound of D+. Level 1 then finds no target and falls back to a
    // ratio of 1.
    EXPECT_EQ(Grade(), "D+");
    EXPECT_EQ(Ratio(), 0.25);
    SetGlobal(GlobalSlot::current_level, 1);
    EXPECT_EQ(Grade(), "S");
    EXPECT_EQ(Ratio(), 1.0);
}

}  // namespace
}  // namespace choicetest
