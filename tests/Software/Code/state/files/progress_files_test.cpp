/*
 * Checks how progress and settings get from files into the game's globals and back. The test
 * writes a file or sets globals, runs a script or loader through the room fixture, then compares
 * the globals, the file's bytes and at times the text on standard error. Progress files are text
 * with one number a line, while the volume, sensitivity and gamepad files hold four-byte integers.
 * Most tests walk a table of cases over one store and one set of globals, so what a case leaves
 * behind is still there for the next, and the loops reset what they depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/GameStartLoading.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"

namespace {

using progresstest::Lines;
using progresstest::ProgressRoom;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using Script = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

// Places of instance variables, used with UserSlot. The load and save scripts count in loop_index
// on the calling instance and leave the count there, which the tests check as well.
const int32_t kLoopIndex = ToIndex(VariableId::loop_index);
const int32_t kLevelScore = ToIndex(VariableId::level_score);
const int32_t kNewUnlock = ToIndex(VariableId::new_unlock);

class ProgressFilesTest : public ProgressRoom {
protected:
    // The same instance is passed as both instance arguments of the script. The number is read out
    // before the result is destroyed.
    double Run(Script script)
    {
        gml::GMLValue result;
        script(&result, self_.get(), self_.get());
        double number = gml::value_number(&result);
        gml::value_destroy(&result);
        return number;
    }
    // Only the first count entries are read, so an array longer than expected would not be noticed
    // here.
    std::vector<double> Array(GlobalSlot slot, int32_t count)
    {
        std::vector<double> out;
        for (int32_t i = 0; i < count; ++i) out.push_back(Number(slot, i));
        return out;
    }
};

// The text a new file gets and the numbers the global array then holds are given separately, so a
// mistake in writing and one in reading show up apart.
struct CreatedFile {
    const char* name;
    std::string bytes;
    GlobalSlot global;
    std::vector<double> values;
};

std::vector<double> Repeat(int n, double value) { return std::vector<double>(static_cast<size_t>(n), value); }

// The first list is taken by value and extended, so the caller's own list stays as it was.
std::vector<double> Join(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ProgressFilesTest, TheFirstStartCreatesEveryFileWithItsDefaultLines)
{
    // A missing time is -1 and not 0, since 0 is a time the save accepts. The first two levels
    // start unlocked in both modes, and money.dat is the one file here without a line end.
    const CreatedFile cases[] = {
        {"highscore", Lines(27, "0"), GlobalSlot::high_scores, Repeat(27, 0)},
        {"hardscore", Lines(27, "0"), GlobalSlot::hard_high_scores, Repeat(27, 0)},
        {"besttime", Lines(27, "-1"), GlobalSlot::best_times, Repeat(27, -1)},
        {"hardtime", Lines(27, "-1"), GlobalSlot::hard_best_times, Repeat(27, -1)},
        {"levels.dat", Lines(2, "1") + Lines(25, "0"), GlobalSlot::levels_unlocked, Join(Repeat(2, 1), Repeat(25, 0))},
        {"hardlevels.dat", Lines(2, "1") + Lines(25, "0"), GlobalSlot::hard_levels_unlocked,
         Join(Repeat(2, 1), Repeat(25, 0))},
        {"achievements\\achievement9", Lines(4, "0"), GlobalSlot::achievement9_marks, Repeat(4, 0)},
        {"achievements\\achievement10", Lines(3, "0"), GlobalSlot::achievement10_marks, Repeat(3, 0)},
        {"achievements\\achievement11", Lines(3, "0"), GlobalSlot::achievement11_marks, Repeat(3, 0)},
        {"achievements\\achievement12", Lines(3, "0"), GlobalSlot::achievement12_marks, Repeat(3, 0)},
        {"achievements\\achievement13", Lines(10, "0"), GlobalSlot::achievement13_marks, Repeat(10, 0)},
        {"achievements\\achievement14", Lines(33, "0"), GlobalSlot::achievement14_marks, Repeat(33, 0)},
        {"achievements.dat", Lines(29, "0"), GlobalSlot::achievements, Repeat(29, 0)},
        {"crew.dat", "1\n0\n0\n0\n", GlobalSlot::crew_unlocks, {1, 0, 0, 0}},
        {"viper.dat", "1\n0\n0\n", GlobalSlot::viper_unlocks, {1, 0, 0}},
        {"trooper.dat", "1\n1\n0\n0\n0\n", GlobalSlot::trooper_unlocks, {1, 1, 0, 0, 0}},
        {"heir.dat", "1\n0\n0\n", GlobalSlot::heir_unlocks, {1, 0, 0}},
        {"money.dat", "0", GlobalSlot::money_collected, {0}},
        {"ending.dat", "0\n0\n0\n", GlobalSlot::endings, {0, 0, 0}},
    };
    // Both globals get values other than 0 first, so the zeros below prove that the start's load
    // resets them.
    Set(GlobalSlot::hard_mode, 1);
    Set(GlobalSlot::current_level, 9);
    Run(progress_start_load);
    EXPECT_EQ(Number(GlobalSlot::hard_mode), 0.0);
    EXPECT_EQ(Number(GlobalSlot::current_level), 0.0);
    EXPECT_EQ(Number(GlobalSlot::restart_prompt_enabled), 1.0);
    ReloadStore();  // what reached savedata.vfs
    for (const CreatedFile& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.name), c.bytes);
        EXPECT_EQ(Array(c.global, static_cast<int32_t>(c.values.size())), c.values);
    }
    // The start does not create the censorship file; its absence is a state of its own, which the
    // censorship test relies on.
    EXPECT_FALSE(Read("censorship").has_value());
}

struct LoadCase {
    const char* what;
    const char* name;
    std::string bytes;
    Script loader;
    GlobalSlot global;
    std::vector<double> values;
};

TEST_F(ProgressFilesTest, LoadersReadTheLinesAsNumbers)
{
    // Text that is no number is 0 for scores and unlocks but -1 for times. In the hardscore case
    // "12345abc" gives 12345, "abc" gives 0, "1.5e3" gives 1500, the line with only a carriage
    // return gives 0 and " 7" gives 7; the 21 entries after them have no line and are 0.
    const LoadCase cases[] = {
        {"30 lines load the first 27", "highscore", Lines(27, "5") + Lines(3, "9"), highscores_load,
         GlobalSlot::high_scores, Repeat(27, 5)},
        {"20 lines leave no time for the rest", "besttime", Lines(20, "700"), besttimes_load, GlobalSlot::best_times,
         Join(Repeat(20, 700), Repeat(7, -1))},
        {"an unreadable time is no time", "besttime", "x\n0\n\n" + Lines(24, "9"), besttimes_load,
         GlobalSlot::best_times, Join({-1, 0, -1}, Repeat(24, 9))},
        {"leading number of a line", "hardscore", "12345abc\nabc\n-1\n1.5e3\n\r\n 7\n", highscores_load,
         GlobalSlot::hard_high_scores, Join({12345, 0, -1, 1500, 0, 7}, Repeat(21, 0))},
        {"carriage returns dropped", "hardtime", Lines(27, "42\r"), besttimes_load, GlobalSlot::hard_best_times,
         Repeat(27, 42)},
        {"fixed entries are 1 whatever the file says",
         "crew.dat",
         "0\n1\n0\n1\n",
         character_unlocks_load,
         GlobalSlot::crew_unlocks,
         {1, 1, 0, 1}},
        {"two fixed entries",
         "trooper.dat",
         "0\n0\n1\n0\n1\n",
         character_unlocks_load,
         GlobalSlot::trooper_unlocks,
         {1, 1, 1, 0, 1}},
        {"money without a line end", "money.dat", "1", character_unlocks_load, GlobalSlot::money_collected, {1}},
        {"a flag of 2 stays 2", "achievements.dat", "2\n" + Lines(28, "1"), achievement_stats_load,
         GlobalSlot::achievements, Join({2}, Repeat(28, 1))},
        {"an unreadable levels file locks every level", "levels.dat", "x\n", level_unlocks_load,
         GlobalSlot::levels_unlocked, Repeat(27, 0)},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the file under test is written. The loader may read others as well, for example
        // both score files, but only the array named in the case is compared.
        Write(c.name, c.bytes);
        Run(c.loader);
        EXPECT_EQ(Array(c.global, static_cast<int32_t>(c.values.size())), c.values);
        EXPECT_EQ(Read(c.name), c.bytes) << "a loader never rewrites a file";
    }
}

// Every truncation of a whole file loads without harm; the writer then keeps
// a copy of each damaged one before replacing it, and none of a whole one.
TEST_F(ProgressFilesTest, EveryTruncationLoadsAndADamagedFileIsKeptBeforeItIsReplaced)
{
    for (const qwv2::progress::ProgressFileSpec& file : qwv2::progress::progress_files()) {
        std::string whole;
        // The sample holds the numbers 1, 2, 3 and so on, one a line. From ten lines on the lines
        // differ in length, so cuts fall inside numbers as well as between them.
        for (int32_t line = 0; line < file.lines; ++line) {
            whole += std::to_string(line + 1);
            if (file.lineEnd) whole += "\n";
        }
        // The loop includes length 0, the empty file, and the full length, which is the only one
        // that counts as whole. A file that lacks nothing but its last line end is already
        // damaged.
        for (size_t length = 0; length <= whole.size(); ++length) {
            std::string damagedName = std::string(file.name) + ".damaged";
            // The copy from the previous length must go first. With one still there the next copy
            // would get another name, as the test after this one shows.
            TxFile::Delete(Path(damagedName));
            std::string bytes = whole.substr(0, length);
            Write(file.name, bytes);
            // The load comes before the rewrite because the rewrite writes what the globals hold.
            // Without it the new file would carry the entries of the previous length.
            qwv2::progress::progress_file_load(self_.get(), file);
            bool isWhole = length == whole.size();
            qwv2::progress::progress_file_rewrite(self_.get(), file);
            SCOPED_TRACE(std::string(file.name) + " cut at " + std::to_string(length));
            EXPECT_EQ(Read(damagedName), isWhole ? std::nullopt : std::optional<std::string>(bytes));
            // The rewrite holds every entry, loaded or 0.
            std::optional<std::string> rewritten = Read(file.name);
            ASSERT_TRUE(rewritten.has_value());
            size_t lineEnds = 0;
            // Each comparison adds 0 or 1, so this counts the lines of the rewritten file. A file
            // without line ends must show none.
            for (char ch : *rewritten) lineEnds += ch == '\n';
            EXPECT_EQ(lineEnds, file.lineEnd ? static_cast<size_t>(file.lines) : 0u);
        }
    }
}

// A second damage is kept beside the first copy, which stays as it was; each
// is named in one line.
TEST_F(ProgressFilesTest, ASecondDamageKeepsTheFirstCopy)
{
    // The lookup goes by file name and can return null, so it is checked before it is used.
    const qwv2::progress::ProgressFileSpec* file = qwv2::progress::progress_file("highscore");
    ASSERT_NE(file, nullptr);
    testing::internal::CaptureStderr();
    // No load is needed here: the rewrite looks at the bytes on disk itself and finds that they
    // are no whole file.
    Write("highscore", "first damage");
    qwv2::progress::progress_file_rewrite(self_.get(), *file);
    Write("highscore", "second damage");
    qwv2::progress::progress_file_rewrite(self_.get(), *file);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read("highscore.damaged"), std::optional<std::string>("first damage"));
    EXPECT_EQ(Read("highscore.damaged.2"), std::optional<std::string>("second damage"));
    EXPECT_EQ(err,
              "qwv2: the progress file \"savedata:highscore\" is damaged: its defaults are used and it is written "
              "again; its bytes are kept in \"highscore.damaged\"\n"
              "qwv2: the progress file \"savedata:highscore\" is damaged: its defaults are used and it is written "
              "again; its bytes are kept in \"highscore.damaged.2\"\n");
}

// Shared by the score and the time test. The value before is put into the array only and never
// into the file, so the expected line also shows that the save writes the array out when the
// record was not beaten.
struct SaveCase {
    const char* what;
    double hardMode;
    double level;
    double value;   // level_score or global.level_time
    double before;  // the entry before
    const char* file;
    double after;
    const char* line;  // the entry's line in the file
};

TEST_F(ProgressFilesTest, ScoresKeepTheLargerAndAreWrittenInFull)
{
    // Any hard_mode other than 0 in this table picks the hard file, 2 included. The level is cut
    // to its whole part, so 3.7 changes entry 3. The large values lie around the ends of the int32
    // range and of exact whole doubles, where a detour through an int or a short number format
    // would change them.
    const SaveCase cases[] = {
        {"higher score", 0, 4, 900, 500, "highscore", 900, "900"},
        {"equal score leaves it", 0, 4, 500, 500, "highscore", 500, "500"},
        {"lower score leaves it", 0, 4, 400, 500, "highscore", 500, "500"},
        {"hard mode 2 writes the hard file", 2, 4, 900, 0, "hardscore", 900, "900"},
        {"a fractional level picks its whole part", 0, 3.7, 10, 0, "highscore", 10, "10"},
        {"seven digits in full", 0, 5, 1234567, 0, "highscore", 1234567, "1234567"},
        {"the largest int32 in full", 0, 5, 2147483647, 0, "highscore", 2147483647, "2147483647"},
        {"one past the int32 range in full", 0, 5, 2147483648.0, 0, "highscore", 2147483648.0, "2147483648"},
        {"2^53 + 2 in full", 0, 5, 9007199254740994.0, 0, "highscore", 9007199254740994.0, "9007199254740994"},
        {"a fraction exactly", 0, 5, 1234.5678901, 0, "highscore", 1234.5678901, "1234.5678901"},
        {"beyond every double: infinity, read back as such", 0, 5, HUGE_VAL, 0, "highscore", HUGE_VAL, "1e999"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The load fills the arrays before single entries are set. It also brings back what
        // earlier cases saved, so only the line of this case's entry is compared below.
        Run(highscores_load);
        GlobalSlot global = std::string(c.file) == "highscore" ? GlobalSlot::high_scores : GlobalSlot::hard_high_scores;
        int32_t index = static_cast<int32_t>(c.level);
        SetAt(global, index, c.before);
        Set(GlobalSlot::hard_mode, c.hardMode);
        Set(GlobalSlot::current_level, c.level);
        // The score comes from a variable of the calling instance, while the time in the best
        // times test comes from a global.
        gml::value_set_real(self_->UserSlot(kLevelScore), c.value);
        Run(highscores_save);
        EXPECT_EQ(Number(global, index), c.after);
        // The save's loop runs over all 27 entries and leaves loop_index one past the last index,
        // 26.
        EXPECT_EQ(SelfNumber(kLoopIndex), 27.0);
        // The file reads back as the array holds it.
        Run(highscores_load);
        EXPECT_EQ(Number(global, index), c.after);
        std::string bytes = *Read(c.file);
        size_t start = 0;
        // Each round moves past one line end, so for level 4 the start lies just after the fourth
        // one, at the line of entry 4.
        for (int32_t i = 0; i < index; ++i) start = bytes.find('\n', start) + 1;
        EXPECT_EQ(bytes.substr(start, bytes.find('\n', start) - start), c.line);
        // A seven-digit score is not blocked by a rounded copy of itself.
        if (c.value == 1234567) {
            // With six digits 1234567 would have been stored as 1234570, which is more than
            // 1234568, and the better score would have been turned away.
            gml::value_set_real(self_->UserSlot(kLevelScore), 1234568);
            Run(highscores_save);
            EXPECT_EQ(Number(global, index), 1234568);
        }
    }
}

// Whatever a progress number holds, its line reads back as the same number
// and a whole file of such lines is no damaged file.
TEST_F(ProgressFilesTest, EveryNumberIsWrittenSoThatItReadsBackTheSame)
{
    // The list has whole numbers just past both ends of the int32 range, very large and very small
    // values, the smallest and the largest finite double and both infinities. Fractions such as
    // 1.0 / 3.0 need all their digits to come back the same.
    const double numbers[] = {0.0, -1.0,      2147483648.0, -2147483649.0,          1e21,     1.5e300,  -1e-300,
                              0.1, 1.0 / 3.0, 4.9e-324,     1.7976931348623157e308, HUGE_VAL, -HUGE_VAL};
    // money.dat holds one number without a line end, so the text of a number is by itself a whole
    // file.
    const qwv2::progress::ProgressFileSpec* file = qwv2::progress::progress_file("money.dat");
    ASSERT_NE(file, nullptr);
    for (double number : numbers) {
        const std::string text = qwv2::progress::progress_number_text(number);
        EXPECT_TRUE(qwv2::progress::progress_file_is_whole(*file, text)) << text;
        Set(GlobalSlot::money_collected, number);
        Write("money.dat", text);
        // The 7 is not among the numbers, so a match below can only come from the load.
        Set(GlobalSlot::money_collected, 7.0);
        Run(character_unlocks_load);
        EXPECT_EQ(Number(GlobalSlot::money_collected, 0), number) << text;
    }
    // NaN has no text that a loader could turn back into it, so it is written as 0 and is left out
    // of the loop above.
    EXPECT_EQ(qwv2::progress::progress_number_text(std::nan("")), "0") << "NaN reads back as nothing else";
}

TEST_F(ProgressFilesTest, BestTimesKeepTheShorterAndMinusOneMeansNone)
{
    // A shorter time wins, but -1 has to be taken as no time before comparing: as a plain number
    // it is smaller than any real time, and no first time could ever replace it. A time of 0 is
    // valid and replaces -1.
    const SaveCase cases[] = {
        {"shorter time", 0, 2, 4000, 5000, "besttime", 4000, "4000"},
        {"longer time leaves it", 0, 2, 6000, 5000, "besttime", 5000, "5000"},
        {"equal time leaves it", 0, 2, 5000, 5000, "besttime", 5000, "5000"},
        {"no time yet takes any time, 0 too", 0, 2, 0, -1, "besttime", 0, "0"},
        {"hard mode", 1, 2, 3000, -1, "hardtime", 3000, "3000"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run(besttimes_load);
        GlobalSlot global = std::string(c.file) == "besttime" ? GlobalSlot::best_times : GlobalSlot::hard_best_times;
        SetAt(global, 2, c.before);
        Set(GlobalSlot::hard_mode, c.hardMode);
        Set(GlobalSlot::current_level, c.level);
        Set(GlobalSlot::level_time, c.value);
        Run(besttimes_save);
        EXPECT_EQ(Number(global, 2), c.after);
        // The whole file can be compared here because every case changes entry 2 only: two lines
        // before it, its own line and 24 after it make 27.
        EXPECT_EQ(*Read(c.file), "-1\n-1\n" + std::string(c.line) + "\n" + Lines(24, "-1"));
        EXPECT_EQ(SelfNumber(kLoopIndex), 27.0);
    }
}

struct UnlockCase {
    const char* what;
    double hardMode;
    double level;
    const char* written;  // null: no file written
    int32_t unlocked;     // -1: none
};

TEST_F(ProgressFilesTest, FinishingALevelUnlocksTheNextInItsMode)
{
    // The entry unlocked is the whole part of the level plus 1, so 3.5 opens entry 4. Level 24
    // opens the last one that can be won, 25. Hard mode 2 writes neither file, although the score
    // save treats 2 as hard mode.
    const UnlockCase cases[] = {
        {"normal level 4", 0, 4, "levels.dat", 5},
        {"hard level 24", 1, 24, "hardlevels.dat", 25},
        {"level 25 unlocks nothing", 1, 25, "hardlevels.dat", -1},
        {"fractional level", 0, 3.5, "levels.dat", 4},
        {"hard mode 2 writes nothing", 2, 4, nullptr, -1},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are locked again for each case, so an unlock from the case before cannot pass
        // for this one's.
        Write("levels.dat", Lines(27, "0"));
        Write("hardlevels.dat", Lines(27, "0"));
        Run(level_unlocks_load);
        Set(GlobalSlot::hard_mode, c.hardMode);
        Set(GlobalSlot::current_level, c.level);
        Run(level_unlocks_save);
        // Both files are read in each case, so an unlock that landed in the wrong mode's file
        // would be seen.
        for (const char* name : {"levels.dat", "hardlevels.dat"}) {
            std::string expected = Lines(27, "0");
            // A line is two bytes, the digit and its line end, so the digit of entry n is at byte
            // 2 * n; for entry 5 that is byte 10.
            if (c.written != nullptr && std::string(name) == c.written && c.unlocked >= 0)
                expected.at(static_cast<size_t>(c.unlocked) * 2) = '1';
            EXPECT_EQ(Read(name), expected) << name;
        }
    }
}

// With every text-file handle taken the rewrite cannot open its file: the
// old file keeps its unlocks (it used to be deleted first, and lost); with a
// handle free the new unlock is written.
TEST_F(ProgressFilesTest, ARewriteThatCannotOpenKeepsTheOldFile)
{
    std::string old = Lines(27, "0");
    // Entry 2 is unlocked beforehand, so there is something to lose if the file were replaced by
    // an empty or default one.
    old.at(2 * 2) = '1';
    for (int free : {0, 1}) {
        SCOPED_TRACE(free);
        Write("levels.dat", old);
        // The file is written and loaded while the handles are still free; only the save is meant
        // to meet the shortage.
        Run(level_unlocks_load);
        Set(GlobalSlot::hard_mode, 0);
        Set(GlobalSlot::current_level, 4);
        std::vector<double> taken;
        // There are 16 text-file handles. The first pass takes all of them, the second 15, which
        // leaves one for the save.
        for (int n = 0; n < 16 - free; ++n) {
            Value name(qwv2::progress::progress_path("levels.dat")), handle;
            gml::file_text_open_read(handle.out(), name.get());
            ASSERT_EQ(gml::value_tag(handle.get()), gml::ValueTag::Real) << n;
            taken.push_back(handle.Number());
        }
        Run(level_unlocks_save);
        // The handles are given back here, or the second pass could not take its own 15.
        for (double handle : taken) {
            Value id(handle), ignored;
            gml::file_text_close(ignored.out(), id.get());
        }
        std::string expected = old;
        // Finishing level 4 unlocks entry 5, but only the pass with a free handle can write it.
        // Entry 2 stays set in both.
        if (free) expected.at(5 * 2) = '1';
        EXPECT_EQ(Read("levels.dat"), expected);
    }
}

// Ties a level to the entry it unlocks and the screen that shows it. For a case without a reward
// the entry is one that must stay 0, and the screen is not looked at.
struct RewardCase {
    const char* what;
    double level;
    double score;
    GlobalSlot unlocks;
    int32_t entry;
    qwv2::catalogue::ObjectId screen;
    bool unlocksSomething;
};

TEST_F(ProgressFilesTest, TheLevelRewardUnlocksItsEntryAndRewritesTheFiveFiles)
{
    using qwv2::catalogue::ObjectId;
    // A score of 0 still earns the reward, as level 16 shows; only the negative score is turned
    // away. The four rewards each go to a different array, so a mixed-up table would be seen.
    const RewardCase cases[] = {
        {"level 6", 6, 100, GlobalSlot::crew_unlocks, 2, ObjectId::objMaskUnlockScreen, true},
        {"level 16", 16, 0, GlobalSlot::trooper_unlocks, 4, ObjectId::objWeaponUnlockScreen, true},
        {"level 3", 3, 5, GlobalSlot::viper_unlocks, 1, ObjectId::objCharacterUnlockChoice, true},
        {"level 22", 22, 5, GlobalSlot::heir_unlocks, 2, ObjectId::objStyleUnlockScreen, true},
        {"level 2 has no reward", 2, 5, GlobalSlot::crew_unlocks, 2, ObjectId::objMaskUnlockScreen, false},
        {"a negative score unlocks nothing", 6, -1, GlobalSlot::crew_unlocks, 2, ObjectId::objMaskUnlockScreen, false},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying all five files takes back the unlocks of earlier cases and leaves each file
        // without its lines, so the lines found after the award must have been written by it.
        for (const char* name : {"crew.dat", "viper.dat", "trooper.dat", "heir.dat", "money.dat"}) Write(name, "");
        Run(character_unlocks_load);  // empty files: the fixed entries only
        Set(GlobalSlot::current_level, c.level);
        // The -5 is no entry number, so it shows whether the award wrote the variable at all.
        Set(GlobalSlot::unlocked_item, -5);
        gml::value_set_real(self_->UserSlot(kLevelScore), c.score);
        gml::value_set_real(self_->UserSlot(kNewUnlock), 0);
        Run(results_unlock_award);
        EXPECT_EQ(Number(c.unlocks, c.entry), c.unlocksSomething ? 1.0 : 0.0);
        EXPECT_EQ(SelfNumber(kNewUnlock), c.unlocksSomething ? 1.0 : 0.0);
        EXPECT_EQ(Number(GlobalSlot::unlocked_item), c.unlocksSomething ? c.entry : -5);
        // Without a reward the variable may still hold the screen of an earlier case, so it is
        // checked only after an unlock.
        if (c.unlocksSomething) {
            EXPECT_EQ(Number(GlobalSlot::unlock_screen), ToIndex(c.screen));
        }
        // crew.dat was empty and is complete again even when the reward belongs to another file or
        // there was none. Its first line is 1 because that entry is fixed.
        EXPECT_EQ(Read("crew.dat"),
                  std::string("1\n") + (c.level == 6 && c.unlocksSomething ? "0\n1\n0\n" : "0\n0\n0\n"));
        EXPECT_EQ(Read("money.dat"), "0");
        // A second award for the same level changes nothing.
        gml::value_set_real(self_->UserSlot(kNewUnlock), 0);
        // The entry is already 1, so the second award does not report a new unlock, and the player
        // is not shown the same reward twice.
        Run(results_unlock_award);
        EXPECT_EQ(SelfNumber(kNewUnlock), 0.0);
    }
}

TEST_F(ProgressFilesTest, CensorshipIsReadOnlyWhenItExistsAndWrittenWithoutALineEnd)
{
    // The 7 stands for any earlier setting. Without a file the load returns 0, leaves the global
    // alone and creates nothing.
    Set(GlobalSlot::censorship, 7);
    EXPECT_EQ(Run(censorship_load), 0.0);
    EXPECT_EQ(Number(GlobalSlot::censorship), 7.0);
    EXPECT_FALSE(Read("censorship").has_value());

    Set(GlobalSlot::censorship, 1);
    Run(censorship_save);
    EXPECT_EQ(Read("censorship"), "1");
    // The global is set to the opposite of what was saved, so the 1 that follows comes from the
    // file.
    Set(GlobalSlot::censorship, 0);
    EXPECT_EQ(Run(censorship_load), 1.0);
    EXPECT_EQ(Number(GlobalSlot::censorship), 1.0);
}

// An empty optional means that there is no file, which is not the same as the case with a file of
// no bytes.
struct PlayerCase {
    const char* what;
    std::optional<std::string> file;
    double choice;
};

TEST_F(ProgressFilesTest, ThePlayerFileGivesAChoiceOfTheScreens)
{
    // The choices run from 0 to 4. A fraction is cut off, so 3.9 gives 3, and a number outside the
    // range gives 0 and is not moved to the nearest end: 5 becomes 0, not 4.
    const PlayerCase cases[] = {
        {"missing", std::nullopt, 0},
        {"2", "2", 2},
        {"4", "4", 4},
        {"3.9", "3.9", 3},
        {"5 is no option", "5", 0},
        {"-1", "-1", 0},
        {"letters", "ab", 0},
        {"huge", "1e300", 0},
        {"empty", "", 0},
    };
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the case before is removed first; without this the case with no file would
        // read an old one.
        TxFile::Delete(Path("player"));
        if (c.file) Write("player", *c.file);
        EXPECT_EQ(Run(player_file_load), c.choice);
    }
    gml::GMLValue value, result;
    gml::value_init_real(&value, 2);
    player_file_save(&result, self_.get(), self_.get(), &value);
    EXPECT_EQ(Read("player"), "2");
    EXPECT_EQ(Run(player_file_load), 2.0);
}

TEST_F(ProgressFilesTest, AchievementFolderIsCreatedAndTheScratchCallerKeepsTheVariables)
{
    // A second instance runs the scripts, so it can be told where they keep their variables: on
    // the instance they are given, not on the room's.
    gml::GMLInstance scratch;
    gml::GMLValue result;
    achievements_load_all(&result, &scratch, &scratch);
    achievement_stats_load(&result, &scratch, &scratch);
    // The count is that of the script that ran last, whose file achievements.dat has 29 lines.
    EXPECT_EQ(gml::value_number(scratch.UserSlot(kLoopIndex)), 29.0);
    EXPECT_EQ(gml::value_tag(self_->UserSlot(kLoopIndex)), gml::ValueTag::Undefined);
    EXPECT_EQ(Read("achievements\\achievement14"), Lines(33, "0"));
    // A short mark file loads its missing marks as 0 and stays as it is.
    Write("achievements\\achievement13", "1\n1\n");
    achievements_load_all(&result, &scratch, &scratch);
    // The file gives entries 0 and 1. Entry 2 is the first without a line and must be 0, not a
    // value left from before.
    EXPECT_EQ(Number(GlobalSlot::achievement13_marks, 1), 1.0);
    EXPECT_EQ(Number(GlobalSlot::achievement13_marks, 2), 0.0);
    EXPECT_EQ(Read("achievements\\achievement13"), "1\n1\n");
}

// A volume is stored as the whole percent nearest to it: 0.29, which falls
// just short of 29 hundredths, is stored as 29, not 28.
TEST_F(ProgressFilesTest, VolumesAreStoredInWholePercent)
{
    Set(GlobalSlot::sound_volume, 0.5);
    Set(GlobalSlot::music_volume, 0.29);
    gml::GMLValue result;
    volume_settings_save(&result);
    // The sound volume comes first, then the music volume, each as a whole number of four bytes
    // with the lowest byte first: 0x32 is 50 and 0x1d is 29. The length is given because the text
    // contains zero bytes.
    EXPECT_EQ(Read("/volume.dat"), std::string("\x32\0\0\0\x1d\0\0\0", 8));
    // The global is moved away from the saved value, so that 0.29 can only come back through the
    // load. The load also has to update the setting that the native state keeps.
    Set(GlobalSlot::music_volume, 1);
    volume_settings_load();
    EXPECT_DOUBLE_EQ(Number(GlobalSlot::music_volume), 0.29);
    EXPECT_DOUBLE_EQ(qwv2::progress::native_state().musicVolumeSetting, 0.29);
}

// A save that changes nothing writes back what was read: every stored
// percent, loaded and saved, is the same percent (29, 57, 58 included),
// for both volumes.
TEST_F(ProgressFilesTest, EveryStoredVolumeComesBackFromALoadAndASave)
{
    auto le32 = [](int32_t value) {
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return bytes;
    };
    gml::GMLValue result;
    for (int32_t percent = 0; percent <= 100; ++percent) {
        SCOPED_TRACE(percent);
        // The music volume runs against the sound volume, so one loop takes both through 0 to 100,
        // and exchanged values would show in every round but the one at 50.
        const std::string stored = le32(percent) + le32(100 - percent);
        Write("/volume.dat", stored);
        volume_settings_load();
        volume_settings_save(&result);
        EXPECT_EQ(Read("/volume.dat"), stored);
    }
}

// A damaged volume file never silences the game: a value it is too short
// for, or one outside 0..100 percent, is the full volume; the file's bytes
// are set aside as /volume.dat.damaged, the file is written again with what
// was used, and standard error names both.
TEST_F(ProgressFilesTest, DamagedVolumeFileGivesTheFullVolumeAndIsWrittenAgain)
{
    // The two volumes are judged one by one: a bad value becomes full while a good one beside it
    // is kept. The damaged flag, however, holds for the file as a whole.
    struct Case {
        const char* what;
        std::string file;
        double sound, music;
        bool damaged;
    } cases[] = {
        {"cut inside the music volume", std::string("\x0a\0\0\0\x05", 5), 0.1, 1.0, true},
        {"empty", "", 1.0, 1.0, true},
        {"random bytes", "\x9c\x3e\x71\xd2\x05\xaf\x48\xe6", 1.0, 1.0, true},
        {"above 100 percent", std::string("\x65\0\0\0\x32\0\0\0", 8), 1.0, 0.5, true},
        {"negative", std::string("\x32\0\0\0\xff\xff\xff\xff", 8), 0.5, 1.0, true},
        {"eight zero bytes: both volumes off, a setting", std::string(8, '\0'), 0.0, 0.0, false},
        {"both at 100 percent", std::string("\x64\0\0\0\x64\0\0\0", 8), 1.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("/volume.dat", c.file);
        // An older copy is removed, so that this case's copy gets the name that the message and
        // the check below expect.
        TxFile::Delete(TxString("savedata:/volume.dat.damaged"));
        testing::internal::CaptureStderr();
        volume_settings_load();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::sound_volume), c.sound);
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::music_volume), c.music);
        EXPECT_DOUBLE_EQ(qwv2::progress::native_state().musicVolumeSetting, c.music);
        if (!c.damaged) {
            EXPECT_EQ(errors, "");
            EXPECT_EQ(Read("/volume.dat"), c.file) << "a sound file stays as it is";
            continue;
        }
        EXPECT_EQ(errors,
                  "qwv2: the settings file \"savedata:/volume.dat\" is damaged: its defaults are used and "
                  "it is written again; its bytes are kept in \"volume.dat.damaged\"\n");
        // The copy holds the bytes exactly as they were, including a volume that was still good.
        EXPECT_EQ(Read("/volume.dat.damaged"), c.file);
        std::string written;
        for (double volume : {c.sound, c.music}) {
            // Adding a half before the cut rounds to the nearest percent. In the first case this
            // gives 10 and 100, the volumes used and not those in the damaged file.
            const int32_t percent = static_cast<int32_t>(volume * 100.0 + 0.5);
            for (int i = 0; i < 4; ++i) written.push_back(static_cast<char>((percent >> (8 * i)) & 0xFF));
        }
        EXPECT_EQ(Read("/volume.dat"), written);
    }
}

// Without the volume file the start's load gives both volumes their default,
// full, and applies them; the menus' load, as they open, leaves the volumes
// as they are (a slider moved in the pause menu and not saved yet stays).
// With the file both read it.
TEST_F(ProgressFilesTest, WithoutAVolumeFileTheStartGivesFullVolumesAndTheMenusKeepTheirs)
{
    // Both load functions have the same signature, so each case can name the one it runs. The
    // pairs differ only without a file; with one they must give the same result.
    struct Case {
        const char* what;
        std::optional<std::string> file;
        void (*load)();
        double sound, music;
    } cases[] = {
        {"the start, no file", std::nullopt, volume_settings_start_load, 1.0, 1.0},
        {"a menu opening, no file", std::nullopt, volume_settings_load, 0.3, 0.2},
        {"the start, 40 and 70", std::string("\x28\0\0\0\x46\0\0\0", 8), volume_settings_start_load, 0.4, 0.7},
        {"a menu opening, 40 and 70", std::string("\x28\0\0\0\x46\0\0\0", 8), volume_settings_load, 0.4, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TxFile::Delete(TxString("savedata:/volume.dat"));
        if (c.file) Write("/volume.dat", *c.file);
        // The volumes in place, 0.3 and 0.2, differ from the defaults and from the file, so each
        // expected value points to a single source.
        Set(GlobalSlot::sound_volume, 0.3);
        Set(GlobalSlot::music_volume, 0.2);
        qwv2::progress::native_state().musicVolumeSetting = 0.2;
        c.load();
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::sound_volume), c.sound);
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::music_volume), c.music);
        EXPECT_DOUBLE_EQ(qwv2::progress::native_state().musicVolumeSetting, c.music) << "applied";
        // For the cases without a file both sides are an empty optional: the defaults are used but
        // not saved.
        EXPECT_EQ(Read("/volume.dat"), c.file) << "a missing file is not written by a load";
    }
}

// The start's settings step reads the volumes, the sensitivity and the
// controller setting, each from its file or as its default; a value out of
// its range is its default, named once on standard error and written again.
TEST_F(ProgressFilesTest, TheStartsSettingsStepLoadsEverySettingOrItsDefault)
{
    // The value is shifted as an unsigned number, so -1 comes out as four bytes of 0xff.
    const auto le32 = [](int32_t value) {
        std::string bytes;
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
        return bytes;
    };
    // A missing file and a value out of range both lead to the default, but only the second counts
    // as damage. The names in damaged are in the order in which the messages are expected.
    struct Case {
        const char* what;
        std::optional<std::string> volumes, sensitivity, gamepad;
        double sound, music, mouse, pad;
        std::vector<const char*> damaged;
    } cases[] = {
        {"a first start: no files", std::nullopt, std::nullopt, std::nullopt, 1.0, 1.0, 0.5, 1.0, {}},
        {"all in range", le32(40) + le32(70), le32(60), le32(0), 0.4, 0.7, 0.6, 0.0, {}},
        {"the ends of the ranges", le32(0) + le32(100), le32(100), le32(1), 0.0, 1.0, 1.0, 1.0, {}},
        {"sensitivity 900, gamepad 7",
         le32(40) + le32(70),
         le32(900),
         le32(7),
         0.4,
         0.7,
         0.5,
         1.0,
         {"sensitivity", "gamepad"}},
        {"sensitivity -1, gamepad 2",
         le32(40) + le32(70),
         le32(-1),
         le32(2),
         0.4,
         0.7,
         0.5,
         1.0,
         {"sensitivity", "gamepad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table points at the strings of the case, which live longer than it does, so nothing
        // is copied.
        const std::pair<const char*, const std::optional<std::string>*> files[] = {
            {"/volume.dat", &c.volumes}, {"sensitivity", &c.sensitivity}, {"gamepad", &c.gamepad}};
        for (const auto& [name, bytes] : files) {
            // The file and its set-aside copy are both removed, so that neither the values nor the
            // copies of an earlier case are found.
            TxFile::Delete(Path(name));
            TxFile::Delete(Path(std::string(name) + ".damaged"));
            if (*bytes) Write(name, **bytes);
        }
        // The -7 lies outside the range of every setting, so a setting that the step leaves out
        // cannot pass by chance.
        for (GlobalSlot slot : {GlobalSlot::sound_volume, GlobalSlot::music_volume, GlobalSlot::mouse_sensitivity,
                                GlobalSlot::gamepad_enabled})
            Set(slot, -7);
        gml::GMLValue result;
        testing::internal::CaptureStderr();
        progress_start_settings(&result, self_.get(), self_.get());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::sound_volume), c.sound);
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::music_volume), c.music);
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::mouse_sensitivity), c.mouse);
        EXPECT_DOUBLE_EQ(Number(GlobalSlot::gamepad_enabled), c.pad);
        // The expected text is put together from the damaged names alone, so a message too many,
        // one missing or a different order fails the comparison, and a case without damage must
        // print nothing.
        std::string lines;
        for (const char* name : c.damaged)
            lines += std::string("qwv2: the settings file \"savedata:") + name +
                     "\" is damaged: its defaults are used and it is written again; its bytes are kept in \"" + name +
                     ".damaged\"\n";
        EXPECT_EQ(errors, lines);
        for (const char* name : c.damaged) {
            SCOPED_TRACE(name);
            const bool sensitivity = std::string(name) == "sensitivity";
            EXPECT_EQ(Read(std::string(name) + ".damaged"), sensitivity ? c.sensitivity : c.gamepad);
            // Sensitivity is stored in percent, so its default of 0.5 is written as 50, while the
            // gamepad setting is stored as plain 0 or 1. A value of 900 is not brought down to
            // 100; it is replaced by the default.
            EXPECT_EQ(Read(name), le32(sensitivity ? 50 : 1));
        }
        // Without damage each file keeps its bytes, and a file that was missing is still missing.
        if (c.damaged.empty()) {
            for (const auto& [name, bytes] : files) EXPECT_EQ(Read(name), *bytes) << name << ": a load writes nothing";
        }
    }
}

TEST_F(ProgressFilesTest, FirstLoadFlagAndPersistentNumber)
{
    gml::GMLValue result, value;
    // Before anything has set it, the flag reads 1.
    first_load_flag_get(&result);
    EXPECT_EQ(gml::value_number(&result), 1.0);
    // A positive number sets the flag and 0 or a negative one clears it. 0.5 counts as set, so the
    // number is not cut to a whole one first, which would give 0.
    const std::pair<double, double> flags[] = {{0, 0}, {0.5, 1}, {-3, 0}, {2, 1}};
    for (auto [set, got] : flags) {
        gml::value_init_real(&value, set);
        first_load_flag_set(&result, &value);
        first_load_flag_get(&result);
        EXPECT_EQ(gml::value_number(&result), got) << set;
    }
    // The number is kept as a whole one, cut towards zero: -7.9 becomes -7, where rounding down
    // would give -8.
    gml::value_init_real(&value, -7.9);
    persistent_number_set(&result, &value);
    persistent_number_get(&result);
    EXPECT_EQ(gml::value_number(&result), -7.0);
}

}  // namespace
