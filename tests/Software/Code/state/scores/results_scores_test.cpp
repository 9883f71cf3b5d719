// The four score parts the results screen works out: the legs between
// kills, the distinct kill sprites, the time bonus and the special flags.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/state/scores/ResultsScores.h"
#include "runekiln/lib/builtins/ListBuiltins.h"

namespace choicetest {
namespace {

// Runs the score scripts against tables of cases: a test sets the globals a script reads, puts the
// score part at a known value, calls the script and compares the part afterwards. Inputs and
// totals pass through globals that outlive a case, so each case has to set what its script depends
// on or it would inherit the previous one's values. Where a part starts above zero, a script that
// overwrote the total instead of adding to it would fail. The comparisons are exact because the
// expected scores are whole numbers.
class ResultsScoresTest : public LevelRoom {
protected:
    using Script = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

    // The same instance serves as self and other. The script's own result is dropped, since the
    // outcome is read from the globals and from the caller's variables.
    void Run(Script script)
    {
        Value result;
        script(result.out(), self_.get(), self_.get());
    }
    double GlobalNumber(GlobalSlot slot) { return gml::value_number(Global(slot)); }
};

// --- mobility ------------------------------------------------------------------

struct Kill {
    double x;
    double y;
};

// The count is kept apart from the list of kills so that the two can disagree: a count of 2 with
// three recorded kills must stop after the first leg, and a count of 1e15 must stop at the end of
// the record.
struct MobilityCase {
    const char* name;
    std::vector<Kill> kills;  // recorded in kill_x and kill_y
    double killCount;
    double before;  // global.score_mobility before the script
    double added;
    // One step per leg worked out, so three kills leave 2; with no leg at all it is 0.
    double loopIndex;  // the caller's counter afterwards
};

// A leg earns its length divided by 10, rounded down before it is added. Legs of 105 and 29 give
// 10 + 2 = 12; two legs of 19 give 1 + 1 = 2, where the whole path of 38 would have given 3. The
// diagonal leg spans 30 by 40, a length of 50, and earns 5.
const MobilityCase kMobilityCases[] = {
    {"no kill", {}, 0, 0, 0, 0},
    {"one kill", {{40, 50}}, 1, 0, 0, 0},
    {"three kills", {{0, 0}, {105, 0}, {105, 29}}, 3, 0, 12, 2},
    {"added to what the part holds", {{0, 0}, {105, 0}, {105, 29}}, 3, 7, 12, 2},
    {"each leg rounded down on its own", {{0, 0}, {0, 19}, {0, 38}}, 3, 0, 2, 2},
    {"a diagonal leg", {{10, 10}, {40, 50}}, 2, 0, 5, 1},
    {"only the counted kills", {{0, 0}, {105, 0}, {105, 29}}, 2, 0, 10, 1},
    {"a leg back and forth", {{0, 0}, {300, 0}, {0, 0}}, 3, 0, 60, 2},
    {"a count far above the record", {{0, 0}, {105, 0}, {105, 29}}, 1e15, 0, 12, 2},
};

TEST_F(ResultsScoresTest, MobilityEarnsATenthOfEveryLegBetweenKills)
{
    for (const MobilityCase& c : kMobilityCases) {
        SCOPED_TRACE(c.name);
        // Drops the arrays of the previous case and starts again from a plain 0. Otherwise a
        // shorter case would still see old kills, and the case with the huge count would not find
        // its record ending after three entries.
        gml::value_destroy(Global(GlobalSlot::kill_x));
        gml::value_destroy(Global(GlobalSlot::kill_y));
        gml::value_init_real(Global(GlobalSlot::kill_x), 0);
        gml::value_init_real(Global(GlobalSlot::kill_y), 0);
        for (size_t i = 0; i < c.kills.size(); ++i) {
            gml::value_set_real(gml::value_element(Global(GlobalSlot::kill_x), static_cast<uint32_t>(i)), c.kills[i].x);
            gml::value_set_real(gml::value_element(Global(GlobalSlot::kill_y), static_cast<uint32_t>(i)), c.kills[i].y);
        }
        SetGlobal(GlobalSlot::kill_count, c.killCount);
        SetGlobal(GlobalSlot::score_mobility, c.before);
        // A value no case expects, so the counter check also proves that the script sets the
        // counter when there is no leg to walk.
        gml::value_set_real(Variable(self_.get(), VariableId::loop_index), 99);
        Run(&score_mobility_add);
        EXPECT_EQ(GlobalNumber(GlobalSlot::score_mobility), c.before + c.added);
        EXPECT_EQ(VariableNumber(self_.get(), VariableId::loop_index), c.loopIndex);
    }
}

// --- flexibility ---------------------------------------------------------------

using Entry = std::variant<double, std::string>;

// An entry is a number or a string, because the script must tell the two kinds apart when it looks
// for repeats.
struct FlexibilityCase {
    const char* name;
    std::vector<Entry> sprites;  // global.level_list, in the order of the kills
    double added;
};

// Each distinct entry is worth 1000 wherever its repeats stand: 12, 7, 9, 7 holds three and earns
// 3000. The number 7 and the string "7" count as two, and sprite 0 counts like any other.
const FlexibilityCase kFlexibilityCases[] = {
    {"an empty list", {}, 0},
    {"one kill", {{12.0}}, 1000},
    {"sprites 12, 7, 9, 7", {{12.0}, {7.0}, {9.0}, {7.0}}, 3000},
    {"one sprite throughout", {{5.0}, {5.0}, {5.0}}, 1000},
    {"repeats apart from each other", {{3.0}, {1.0}, {3.0}, {2.0}, {1.0}, {3.0}}, 3000},
    {"sprite 0", {{0.0}, {0.0}}, 1000},
    {"strings compared as strings", {{std::string("b")}, {std::string("a")}, {std::string("b")}}, 2000},
    {"a string and the number it reads as", {{7.0}, {std::string("7")}}, 2000},
    {"strings and numbers mixed", {{std::string("a")}, {7.0}, {std::string("a")}, {9.0}, {7.0}}, 3000},
};

TEST_F(ResultsScoresTest, FlexibilityEarns1000ForEveryDistinctKillSpriteAndEmptiesTheList)
{
    for (const FlexibilityCase& c : kFlexibilityCases) {
        SCOPED_TRACE(c.name);
        Value list;
        gml::ds_list_create(list.out());
        for (const Entry& sprite : c.sprites) {
            Value value, ignored;
            if (const double* number = std::get_if<double>(&sprite)) gml::value_init_real(value.out(), *number);
            else gml::value_init_string(value.out(), TxString(std::get<std::string>(sprite).c_str()));
            gml::ds_list_add(ignored.out(), list.get(), value.get());
        }
        // The global receives the list's handle while the test keeps its own, which is how the
        // size can still be asked for after the script has run.
        gml::value_set(Global(GlobalSlot::level_list), list.get());
        SetGlobal(GlobalSlot::score_flexibility, 500);
        Run(&score_flexibility_add);
        EXPECT_EQ(GlobalNumber(GlobalSlot::score_flexibility), 500 + c.added);
        Value size;
        // The script empties the list but must not destroy it.
        gml::ds_list_size(size.out(), list.get());
        EXPECT_EQ(size.Number(), 0.0);
        Value ignored;
        // Every case creates its own list, so it is released here before the next one.
        gml::ds_list_destroy(ignored.out(), list.get());
    }
}

// A handle that belongs to no list must leave the part as it was.
TEST_F(ResultsScoresTest, FlexibilityWithoutAListAddsNothing)
{
    SetGlobal(GlobalSlot::level_list, 12345);  // names no list
    SetGlobal(GlobalSlot::score_flexibility, 0);
    Run(&score_flexibility_add);
    EXPECT_EQ(GlobalNumber(GlobalSlot::score_flexibility), 0.0);
}

// --- time bonus ------------------------------------------------------------------

struct TimeBonusCase {
    const char* name;
    double kills;
    double dangerSteps;
    double added;
};

// The bonus is 10 x round(kills x (10800 - danger steps) / 100), and never less than 0. With 20
// kills and 3600 steps that is 20 x 7200 / 100 = 1440, so 14400. At 12000 steps the formula alone
// would give -2400, but nothing is added.
const TimeBonusCase kTimeBonusCases[] = {
    {"no kill", 0, 0, 0},
    {"no kill and long danger", 0, 20000, 0},
    {"one kill, never in danger", 1, 0, 1080},
    {"20 kills, 3600 steps of danger", 20, 3600, 14400},
    {"20 kills, three minutes of danger", 20, 10800, 0},
    {"20 kills, more than three minutes of danger", 20, 12000, 0},
    {"rounded down below a half", 3, 10720, 20},  // 10 x round(2.4)
    {"rounded up above a half", 7, 10620, 130},   // 10 x round(12.6)
};

TEST_F(ResultsScoresTest, TheTimeBonusWeighsTheKillsByTheStepsWithoutDanger)
{
    for (const TimeBonusCase& c : kTimeBonusCases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::kill_count, c.kills);
        SetGlobal(GlobalSlot::danger_steps, c.dangerSteps);
        // Starting from 25 shows that the cases worth 0 leave the part alone instead of resetting
        // it.
        SetGlobal(GlobalSlot::score_time_bonus, 25);
        Run(&score_time_bonus_add);
        EXPECT_EQ(GlobalNumber(GlobalSlot::score_time_bonus), 25 + c.added);
    }
}

// --- special -----------------------------------------------------------------------

struct SpecialCase {
    const char* name;
    double noGun;
    double flag2000;
    double noThrow;
    double flag8000a;
    double accuracy;
    double flag8000b;
    double added;
};

// The flags are worth 4000 for no gun, 2000, 10000 for no throw, and 8000 for each of the last
// two, 32000 together. The accuracy flag adds 8000 more only at 1 and only beside the 2000 flag:
// without that flag the sum is 4000 + 10000 + 8000 + 8000 = 30000. At 0, -1 or -2 it adds nothing.
const SpecialCase kSpecialCases[] = {
    {"every flag at its start value", 1, 1, 1, 1, -1, 1, 32000},
    {"accurate, with the 2000 flag", 1, 1, 1, 1, 1, 1, 40000},
    {"inaccurate", 1, 1, 1, 1, 0, 1, 32000},
    {"accurate, without the 2000 flag", 1, 0, 1, 1, 1, 1, 30000},
    {"a gun used", 0, 1, 1, 1, 1, 1, 36000},
    {"a weapon thrown", 1, 1, 0, 1, -1, 1, 22000},
    {"the enemy-kill flag cleared", 1, 1, 1, 1, -1, 0, 24000},
    {"every flag cleared", 0, 0, 0, 0, -1, 0, 0},
    {"only the flag nothing clears", 0, 0, 0, 1, 0, 0, 8000},
    {"an accuracy flag below -1 is skipped", 0, 1, 0, 0, -2, 0, 2000},
};

// All six flags are set in every case, so none carries over from the row before.
TEST_F(ResultsScoresTest, SpecialAddsTheBonusOfEveryFlag)
{
    for (const SpecialCase& c : kSpecialCases) {
        SCOPED_TRACE(c.name);
        SetGlobal(GlobalSlot::special_no_gun_flag, c.noGun);
        SetGlobal(GlobalSlot::special_flag_2000, c.flag2000);
        SetGlobal(GlobalSlot::special_no_throw_flag, c.noThrow);
        SetGlobal(GlobalSlot::special_flag_8000a, c.flag8000a);
        SetGlobal(GlobalSlot::special_accuracy_flag, c.accuracy);
        SetGlobal(GlobalSlot::special_flag_8000b, c.flag8000b);
        SetGlobal(GlobalSlot::score_special, 100);
        Run(&score_special_add);
        EXPECT_EQ(GlobalNumber(GlobalSlot::score_special), 100 + c.added);
    }
}

}  // namespace
}  // namespace choicetest
