// An award of the achievement hub with the notices' own events: the notice
// the award makes runs its create (which picks a random title to show) and
// the hub then marks it with the number awarded; the award that completes
// the set makes its two notices in order, the second waiting for the first.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/state/tallies/AchievementHub.h"
#include "tests/support/worlds/FinishedLevelWorld.h"

namespace qwv2 {
SubsystemTables level_select_registrations();
}  // namespace qwv2

namespace resultstest {

namespace {

class AwardNotices : public FinishedLevelWorld {
protected:
    qwv2::SubsystemTables Tables() override
    {
        return {.name = "achievement notice", .events = qwv2::level_select_registrations().events};
    }
    void Unlock(double n)
    {
        Value result;
        achievement_unlock(result.out(), self_.get(), self_.get(), Value(n));
    }
    static std::vector<double> Of(VariableId variable)
    {
        std::vector<double> values;
        for (gml::GMLInstance* notice : Instances(ObjectId::objAchievementNamesDisplay))
            values.push_back(Own(notice, variable));
        return values;
    }
};

TEST_F(AwardNotices, TheNoticeShowsTheNumberAwardedOverItsCreatesPick)
{
    for (double number : {5.0, 5.7, 23.0}) {
        SCOPED_TRACE(number);
        SetAt(GlobalSlot::achievements, static_cast<int>(number), 0);
        Unlock(number);
        EXPECT_EQ(Of(VariableId::achievement_shown), std::vector<double>{number});
        EXPECT_EQ(Of(VariableId::appearing), std::vector<double>{1}) << "the notice's create ran";
        EXPECT_EQ(Own(self_.get(), VariableId::last_created),
                  gml::script::get(Instances(ObjectId::objAchievementNamesDisplay)[0], gml::script::Builtin::id));
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

TEST_F(AwardNotices, CompletingTheSetShowsItsLastNumberThenNoughtWhichWaits)
{
    for (int n = 1; n < 28; ++n) SetAt(GlobalSlot::achievements, n, 1);
    Unlock(28);
    EXPECT_EQ(Of(VariableId::achievement_shown), (std::vector<double>{28, 0}));
    EXPECT_EQ(Of(VariableId::waiting), (std::vector<double>{0, 1}));
}

}  // namespace

}  // namespace resultstest
