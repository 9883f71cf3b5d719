// Achievement 3: every level's high score at 70 percent of its target or
// more; the caller's flag and i as the check leaves them.
#include <vector>

#include "tests/support/worlds/ScoreLevelWorld.h"
#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/results/ScoreTargetCheck.h"

namespace qwv2 {
SubsystemTables results_registrations();
}  // namespace qwv2

namespace score_target_check_test {

using namespace hudtest;

class ScoreTargetCheck : public ScoreLevelWorld {
protected:
    ScoreTargetCheck() : ScoreLevelWorld(kCheckSubsystems) {}
    static constexpr qwv2::SubsystemTablesFunction kCheckSubsystems[] = {&qwv2::base_registrations,
                                                                         &qwv2::results_registrations};

    static void Fill(GlobalSlot slot, double value)
    {
        for (uint32_t i = 0; i < 27; ++i) gml::value_set_real(gml::value_element(Global(slot), i), value);
    }
    void Check()
    {
        Value ignored;
        score_target_achievement_check(ignored.out(), controller_, controller_);
    }
};

TEST_F(ScoreTargetCheck, EveryLevelMustReachSeventyPercent)
{
    struct Case {
        const char* name;
        double target, score;  // of every level
        int failing;           // -1: none; else this level scores one point less
        bool achieved;
    };
    const Case cases[] = {
        {"exactly seventy percent", 1000, 700, -1, true},
        {"above", 1000, 5000, -1, true},
        {"a target of 0", 0, 0, -1, true},
        {"one point short", 1000, 700, 0, false},
        {"the last level short", 1000, 700, 26, false},
        {"a level in the middle short", 1000, 700, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievements, 3), 0);
        Fill(GlobalSlot::level_score_targets, c.target);
        Fill(GlobalSlot::high_scores, c.score);
        if (c.failing >= 0)
            gml::value_set_real(gml::value_element(Global(GlobalSlot::high_scores), static_cast<uint32_t>(c.failing)),
                                c.score - 1);
        Set(VariableId::i, -5);
        Check();
        EXPECT_EQ(Achieved(3), c.achieved);
        EXPECT_EQ(Get(VariableId::flag), c.achieved ? 1 : 0);
        // All 27 levels are examined, a failing one included (an unlock's
        // file save then counts on in the same i).
        if (!c.achieved) {
            EXPECT_EQ(Get(VariableId::i), 27);
        }
    }
    // Held already, the check runs again without effect.
    Fill(GlobalSlot::high_scores, 5000);
    Check();
    Check();
    EXPECT_TRUE(Achieved(3));
}

}  // namespace score_target_check_test
