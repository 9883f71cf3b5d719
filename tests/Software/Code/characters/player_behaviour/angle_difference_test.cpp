// The difference script with its single correction, and the script forms
// of the turn and the difference scripts taking the scalar view of their
// arguments.
#include <gtest/gtest.h>

#include "Software/Code/characters/player_behaviour/AngleDifference.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "runekiln/lib/value/GMLValue.h"

namespace choicetest {
namespace {

struct DifferenceCase {
    double a, b;
    double result;
};

const DifferenceCase kDifferenceCases[] = {
    {10, 350, 20},  {350, 10, -20}, {720, 0, 360}, {0, 720, -360}, {180, 0, 180},
    {0, 180, -180}, {181, 0, -179}, {90, 90, 0},   {-200, 0, 160},
};

TEST(AngleScripts, TheDifferenceIsCorrectedAtMostOnce)
{
    for (const DifferenceCase& c : kDifferenceCases)
        EXPECT_EQ(angle_difference(c.a, c.b), c.result) << c.a << " - " << c.b;
}

TEST(AngleScripts, ScriptFormsTakeTheScalarViewOfTheirArguments)
{
    gml::GMLValue a, b, step, result;
    gml::value_init_real(&a, 350);
    gml::value_init_real(&b, 10);
    gml::value_init_real(&step, 5);
    angle_turn_towards(&result, nullptr, nullptr, &a, &b, &step);
    EXPECT_EQ(gml::value_number(&result), 355.0);
    angle_difference(&result, nullptr, nullptr, &a, &b);
    EXPECT_EQ(gml::value_number(&result), 340.0 - 360.0);
}

}  // namespace
}  // namespace choicetest
