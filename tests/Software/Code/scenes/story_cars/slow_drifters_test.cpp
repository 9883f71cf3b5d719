// The slow drifters over map rooms: the diagonal drift at 0.1 from the
// create; each axis reverses on its own when a wall lies three steps of
// motion ahead on it (a corner reverses both, a wall farther off neither);
// the drawn angle creeps 0.05 a step toward the tilt of the motion.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/story_cars/SlowDrifters.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/worlds/ShootWorld.h"

namespace slow_drifters_test {

using namespace shared_test;
using Builtin = gml::script::Builtin;

class SlowDrifters : public ShootWorld {
protected:
    GMLInstance* Drifter(double x, double y, double direction)
    {
        GMLInstance* d = Put(ObjectId::objSlowDrifterA, x, y);
        slow_drifter_create(d, d);
        script::set(d, Builtin::direction, direction);
        return d;
    }
    static double H(GMLInstance* d) { return qwv2::props::slot_number(d, gml::kVarHSpeed); }
    static double V(GMLInstance* d) { return qwv2::props::slot_number(d, gml::kVarVSpeed); }
};

TEST_F(SlowDrifters, TheCreateSetsADiagonalDrift)
{
    GMLInstance* d = Put(ObjectId::objSlowDrifterB, 100, 100);
    slow_drifter_create(d, d);
    EXPECT_DOUBLE_EQ(script::get(d, Builtin::speed), 0.1);
    const double direction = script::get(d, Builtin::direction);
    EXPECT_TRUE(direction == 45 || direction == 135 || direction == 225 || direction == 315) << direction;
    EXPECT_GE(Var(d, VariableId::draw_angle), 0);
    EXPECT_LT(Var(d, VariableId::draw_angle), 360);
}

TEST_F(SlowDrifters, EachAxisReversesOnItsOwnAtAWallThreeStepsAhead)
{
    // The drifter's 16 x 16 shape, centred, moves up and right, here at
    // speed 1 (0.707 a step on each axis, 2.12 looked ahead, clear of the
    // shapes' whole-pixel edges): a wall a pixel off turns it, one three
    // pixels off does not.
    struct Case {
        const char* name;
        double wallRightGap;  // from the shape's right edge to a wall on its right ; none: -9
        double wallAboveGap;  // from its top edge to a wall above; none: -9
        bool hReversed, vReversed;
    } cases[] = {
        {"open floor", -9, -9, false, false},
        {"a wall a pixel to its right", 1, -9, true, false},
        {"a wall three pixels to its right: not yet", 3, -9, false, false},
        {"a wall a pixel above it", -9, 1, false, true},
        {"a corner", 1, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoomSize(640, 480);
        GMLInstance* d = Drifter(200, 200, 45);
        script::set(d, Builtin::speed, 1);
        if (c.wallRightGap > -9) Put(ObjectId::objWall, 208 + c.wallRightGap, 192, 1);
        if (c.wallAboveGap > -9) Put(ObjectId::objWall, 192, 192 - 16 - c.wallAboveGap, 1);
        const double h0 = H(d), v0 = V(d);
        slow_drifter_step(d, d);
        EXPECT_NEAR(H(d), c.hReversed ? -h0 : h0, 1e-12);
        EXPECT_NEAR(V(d), c.vReversed ? -v0 : v0, 1e-12);
        TearDown();
        SetUp();
    }
}

TEST_F(SlowDrifters, TheDrawnAngleCreepsTowardTheTiltOfTheMotion)
{
    GMLInstance* d = Drifter(200, 200, 45);
    SetVar(d, VariableId::draw_angle, 10);
    slow_drifter_step(d, d);
    EXPECT_NEAR(Var(d, VariableId::draw_angle), 9.95, 1e-9);
    const double tilt = H(d) * 4;  // about 0.28
    SetVar(d, VariableId::draw_angle, tilt + 0.01);
    slow_drifter_step(d, d);
    EXPECT_NEAR(Var(d, VariableId::draw_angle), tilt, 1e-9) << "it stops at the tilt";
}

}  // namespace slow_drifters_test
