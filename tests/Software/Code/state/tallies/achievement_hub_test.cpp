// The achievement hub: the flag, the flag file, the notice and the report,
// the award for holding all the others, repeats and numbers out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/FinishedLevelWorld.h"
#include "Software/Code/state/tallies/AchievementHub.h"

namespace resultstest {

namespace {

// Drives achievement_unlock in a finished-level world and checks what it leaves behind: the flags
// in the global achievements array, the text of achievements.dat and the notice instances. Unlock
// makes the call, Shown collects the number each notice carries, and Flags builds the file text to
// compare with. Notices and flags stay in the world between calls, so a test that unlocks
// repeatedly has to reset them itself.
class AchievementHub : public FinishedLevelWorld {
protected:
    void Unlock(double n)
    {
        Value result;
        achievement_unlock(result.out(), self_.get(), self_.get(), Value(n));
    }
    static std::vector<double> Shown()
    {
        std::vector<double> shown;
        for (gml::GMLInstance* notice : Instances(ObjectId::objAchievementNamesDisplay))
            shown.push_back(Own(notice, VariableId::achievement_shown));
        return shown;
    }
    // One line per flag, in index order: Flags(5, 1, 23) gives five zeros, a one and 23 zeros, 29
    // lines for numbers 0 to 28.
    static std::string Flags(int first, int ones, int after)
    {
        std::string lines;
        for (int n = 0; n < first + ones + after; ++n) lines.append(n >= first && n < first + ones ? "1\n" : "0\n");
        return lines;
    }
};

struct UnlockCase {
    const char* name;
    double number;
    // Applies to flag 5 whatever number the case unlocks.
    bool heldBefore;
    std::vector<double> notices;  // shown_index of the notices made
    bool fileWritten;
};

TEST_F(AchievementHub, AFirstUnlockSetsSavesAndShowsItARepeatOnlyReportsIt)
{
    const UnlockCase cases[] = {
        {"a first unlock", 5, false, {5}, true},
        {"a fraction counts by its whole part, shown as passed", 5.7, false, {5.7}, true},
        {"an unlock already held", 5, true, {}, false},
        {"a number above 28 does nothing", 29, false, {}, false},
        {"a negative number does nothing", -1, false, {}, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetAt(GlobalSlot::achievements, 5, c.heldBefore ? 1 : 0);
        // A marker text: if it is still there after the call, the unlock wrote no file.
        Write("achievements.dat", "untouched");
        Unlock(c.number);
        EXPECT_EQ(Shown(), c.notices);
        if (c.fileWritten) {
            EXPECT_EQ(At(GlobalSlot::achievements, 5), 1);
            EXPECT_EQ(Read("achievements.dat"), Flags(5, 1, 23));
            EXPECT_EQ(Own(self_.get(), VariableId::last_created),
                      gml::script::get(Instances(ObjectId::objAchievementNamesDisplay)[0], gml::script::Builtin::id));
        } else {
            EXPECT_EQ(Read("achievements.dat"), std::optional<std::string>("untouched"));
        }
        // Without this, the next case would count this one's notices as its own.
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

// The unlock that completes 1 to 28 also awards 0 in the same call: two
// notices, 28 first, and a file of 29 ones.
TEST_F(AchievementHub, CompletingOneToTwentyEightAlsoAwardsNought)
{
    // Stops at 27, so the unlock of 28 is the one that completes the set.
    for (int n = 1; n < 28; ++n) SetAt(GlobalSlot::achievements, n, 1);
    Unlock(28);
    EXPECT_EQ(Shown(), (std::vector<double>{28, 0}));
    EXPECT_EQ(Read("achievements.dat"), Flags(0, 29, 0));
}

TEST_F(AchievementHub, ARepeatWithOneToTwentyEightHeldDoesNotAwardNought)
{
    for (int n = 1; n < 29; ++n) SetAt(GlobalSlot::achievements, n, 1);
    Unlock(7);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(At(GlobalSlot::achievements, 0), 0);
}

}  // namespace

}  // namespace resultstest
