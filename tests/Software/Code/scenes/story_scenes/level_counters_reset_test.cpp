// The static overlay's counters set back by level_counters_reset, whatever
// they held, and only the caller's.
#include <gtest/gtest.h>

#include "tests/support/LevelRoom.h"
#include "Software/Code/scenes/story_scenes/LevelCountersReset.h"

namespace choicetest {
namespace {

class LevelCountersResetTest : public LevelRoom {};

TEST_F(LevelCountersResetTest, TheCallersStaticCountersStartAgain)
{
    // Paired by index with kStart, so both arrays must keep the same order and length.
    constexpr VariableId kCounters[] = {VariableId::static_x, VariableId::static_y, VariableId::static_frame,
                                        VariableId::static_hold, VariableId::static_time};
    // static_hold starts again at 3, not 0, so clearing everything to zero would fail.
    constexpr double kStart[] = {0, 0, 0, 3, 0};
    // Passed as the call's other instance, so a write to the wrong one shows up.
    gml::GMLInstance* bystander = Create(ObjectId::objGameController);
    for (VariableId counter : kCounters) {
        // 77 is none of the start values, so a counter left untouched is noticed.
        gml::script::set(self_.get(), counter, 77);
        gml::script::set(bystander, counter, 77);
    }
    Value result;
    level_counters_reset(result.out(), self_.get(), bystander);
    for (size_t i = 0; i < std::size(kCounters); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gml::script::get(self_.get(), kCounters[i]), kStart[i]);
        EXPECT_EQ(gml::script::get(bystander, kCounters[i]), 77);
    }
}

}  // namespace
}  // namespace choicetest
