// The check of the score targets that the results screen runs: 70 percent
// of the target in every level awards achievement 3.
#include <gtest/gtest.h>

#include "tests/support/worlds/ResultsWorld.h"
#include "Software/Code/menus/results/ScoreTargetCheck.h"

namespace resultstest {

namespace {

// The results world; the check awards through the achievement hub.
class AchievementHub : public ResultsWorld {};

struct TargetCase {
    const char* name;
    double lowScore;  // the high score of level 13; every other level holds 7000 of 10000
    double target;
    bool awarded;
};

TEST_F(AchievementHub, TheScoreTargetCheckNeedsSeventyPercentInEveryLevel)
{
    const TargetCase cases[] = {
        {"exactly 70 percent passes", 7000, 10000, true},
        {"one level below fails", 6999, 10000, false},
        {"a target of 0 passes any score", 0, 0, true},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int level = 0; level < 27; ++level) {
            SetAt(GlobalSlot::high_scores, level, 7000);
            SetAt(GlobalSlot::level_score_targets, level, 10000);
        }
        SetAt(GlobalSlot::high_scores, 13, c.lowScore);
        SetAt(GlobalSlot::level_score_targets, 13, c.target);
        SetAt(GlobalSlot::achievements, 3, 0);
        Value result;
        score_target_achievement_check(result.out(), self_.get(), self_.get());
        EXPECT_EQ(At(GlobalSlot::achievements, 3), c.awarded ? 1 : 0);
        // The check counts the 27 levels in the caller's i; an award's check of
        // 1 to 28 then counts on in the same i.
        EXPECT_EQ(Own(self_.get(), VariableId::i), c.awarded ? 29 : 27);
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

}  // namespace

}  // namespace resultstest
