// The turn script: it snaps first, stops at the target and turns the
// short way by at most the step.
#include <gtest/gtest.h>

#include "Software/Code/kit/angles/AngleTurn.h"

namespace choicetest {
namespace {

// The result is not wrapped into one turn: 350 toward 10 with step 30 gives 370, and 10 toward 350
// with step 100 gives -10.
struct TurnCase {
    double current, target, step;
    double result;
};

// The snap shows in the out-of-range starts: 370 counts as 0, so a step of 5 gives 5, and -10
// counts as 359, so 5 down gives 354.
const TurnCase kTurnCases[] = {
    {350, 10, 5, 355},   {350, 10, 30, 370}, {370, 10, 5, 5},     {0, 180, 10, 10},      {180, 0, 10, 170},
    {90, 90, 0, 90},     {-10, 300, 5, 354}, {359, 0, 5, 360},    {359.5, 10, 5, 5},     {10, 350, 5, 5},
    {10, 350, 100, -10}, {0, 720, 10, 10},   {0, 540, 1000, 180}, {45, 44.9, 0.1, 44.9}, {0, -90, 45, -45},
};

TEST(AngleScripts, TurningSnapsFirstAndStopsAtTheTarget)
{
    for (const TurnCase& c : kTurnCases) {
        // The tolerance absorbs rounding in fractional degrees such as 44.9.
        EXPECT_NEAR(angle_turn_towards(c.current, c.target, c.step), c.result, 1e-9)
            << c.current << " -> " << c.target << " by " << c.step;
    }
}

TEST(AngleTurnTowards, TurnsTheShortWayByAtMostTheStep)
{
    // Whole degrees allow the tighter comparison. An exact half turn follows the sign of target
    // minus current: 0 to 180 climbs, 180 to 0 falls.
    struct Case {
        double current, target, step, expected;
    } cases[] = {
        {350, 10, 5, 355}, {350, 10, 30, 370}, {370, 10, 5, 5},  {0, 180, 10, 10},
        {180, 0, 10, 170}, {90, 90, 0, 90},    {-10, 0, 5, 360}, {10, 350, 50, -10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(angle_turn_towards(c.current, c.target, c.step), c.expected)
            << c.current << " -> " << c.target << " by " << c.step;
}

}  // namespace
}  // namespace choicetest
