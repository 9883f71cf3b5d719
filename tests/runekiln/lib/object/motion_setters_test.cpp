/*
 * Checks that the motion setters keep two records of an instance's motion in step: the variable
 * slots and the fields of its core. The tests pass values to a setter by address, then read the
 * slots through slot() and the core fields directly. Speed with direction and the two speed
 * components must follow each other, whichever pair is set, except while the instance is on a
 * path.
 */
#include <cmath>

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/object/MotionSetters.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

using MotionSettersTest = InstanceWorld;

using rk_test::real;

double slot(GMLInstance* a, int32_t variable) { return value_number(a->Slot(variable)); }

TEST_F(MotionSettersTest, DirectionWrapsIntoZeroTo360)
{
    GMLInstance* a = Create(4);
    struct Case {
        // One turn is added or taken off until the angle fits: -90 + 360 = 270 and 725 - 2 * 360 =
        // 5. The range is half open, so 360 itself becomes 0, and a fraction such as 359.5 is
        // kept.
        double in, out;
    } cases[] = {{-90, 270}, {0, 0}, {360, 0}, {725, 5}, {-720, 0}, {359.5, 359.5}};
    for (const Case& c : cases) {
        GMLValue v = real(c.in);
        set_direction(a, &v);
        EXPECT_EQ(slot(a, kVarDirection), c.out) << c.in;
        EXPECT_EQ(a->core->direction, c.out) << c.in;
    }
}

TEST_F(MotionSettersTest, SpeedAndDirectionGiveTheComponents)
{
    GMLInstance* a = Create(4);
    GMLValue d = real(90), s = real(4);
    set_direction(a, &d);
    set_speed(a, &s);
    // Direction 90 points up and y grows downwards, so vspeed is -4. The cosine of 90 degrees is
    // not exactly zero in floating point, hence the tolerance on hspeed.
    EXPECT_NEAR(slot(a, kVarHSpeed), 0.0, 1e-12);
    EXPECT_EQ(slot(a, kVarVSpeed), -4.0);
    EXPECT_EQ(a->core->vspeed, -4.0);
    EXPECT_EQ(a->core->speed, 4.0);

    GMLValue h = real(3), v = real(4);
    set_hspeed_vspeed(a, &h, &v);
    EXPECT_EQ(slot(a, kVarSpeed), 5.0);
    // 3 to the right and 4 down is 53.13 degrees below the x axis; counted anticlockwise that is
    // 306.87.
    EXPECT_NEAR(slot(a, kVarDirection), 360.0 - 53.13010235415598, 1e-9);
    EXPECT_EQ(a->core->hspeed, 3.0);
    EXPECT_EQ(a->core->direction, slot(a, kVarDirection));
}

TEST_F(MotionSettersTest, FollowingAPathStopsFreeMotion)
{
    GMLInstance* a = Create(4);
    // Index 0 already counts as being on a path.
    value_set_real(a->Slot(kVarPathIndex), 0);
    GMLValue s = real(6), h = real(1), v = real(2), d = real(45);
    set_direction(a, &d);
    set_speed(a, &s);
    EXPECT_EQ(slot(a, kVarSpeed), 0);
    EXPECT_EQ(slot(a, kVarHSpeed), 0);
    set_hspeed_vspeed(a, &h, &v);
    EXPECT_EQ(slot(a, kVarVSpeed), 0);
    EXPECT_EQ(slot(a, kVarDirection), 45) << "direction is kept";
    EXPECT_EQ(a->core->speed, 0);
}

TEST_F(MotionSettersTest, MotionAddAddsTheVectorToTheSpeeds)
{
    GMLInstance* a = Create(4);
    GMLValue h = real(1), v = real(0);
    set_hspeed_vspeed(a, &h, &v);
    GMLValue direction = real(270), speed = real(2);
    motion_add(a, &direction, &speed);
    // Direction 270 points down, so (0, 2) is added to (1, 0): the sum (1, 2) has length sqrt(5)
    // and direction 296.57.
    EXPECT_NEAR(slot(a, kVarHSpeed), 1.0, 1e-12);
    EXPECT_EQ(slot(a, kVarVSpeed), 2.0);
    EXPECT_NEAR(slot(a, kVarSpeed), std::sqrt(5.0), 1e-6);
    EXPECT_NEAR(slot(a, kVarDirection), 360.0 - 63.43494882292201, 1e-9);
}

}  // namespace
