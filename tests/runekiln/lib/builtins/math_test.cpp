/*
 * Checks the maths built-ins both as plain functions on doubles and as forms that read and write
 * script values. The lengthdir functions depend on a shared sine table, which the MathBuiltins
 * fixture creates before each test and destroys after it. The MathBuiltinsPlain tests run without
 * that fixture. Much of what is pinned down is numeric detail: single-precision steps, conversion
 * to 32-bit integers, the sign of zero and the treatment of NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "BuiltinTestValues.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/value/ValueOperators.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The lowest 32-bit integer, which the rounding functions give for NaN and for results that don't
// fit, such as 1e10 or 3e9.
constexpr double kIntMin = -2147483648.0;

class MathBuiltins : public ::testing::Test {
protected:
    void SetUp() override { CreateSineTable(); }
    void TearDown() override { DestroySineTable(); }
};

TEST_F(MathBuiltins, LengthdirReadsTheTableWithWrapAndQuarterTurn)
{
    // A full turn has 4096 steps, so 90 degrees is index 1024 and 450 degrees is 5120, which wraps
    // to 1024. The x form reads a quarter turn further on, and the y form negates its product. For
    // NaN the quarter turn must be added before the conversion to an integer: added afterwards it
    // would read entry 1024 and give 5 instead of 0.
    struct Case {
        bool x;
        double length, direction, expected;
    } cases[] = {
        {true, 10, 0, 10},  {false, 10, 90, -10}, {true, 1, -90, 0},  // index -1024 + 1024 = 0
        {false, 1, -90, 1},                       // index -1024 wraps to 3072: sin(270) = -1, negated
        {true, 2, 180, -2}, {false, 3, 450, -3},  // 450 degrees is 90
        {true, 5, kNaN, 0},                       // NaN index becomes -2^31, whose low bits are 0
    };
    for (const Case& c : cases) {
        double got = c.x ? lengthdir_x(c.length, c.direction) : lengthdir_y(c.length, c.direction);
        EXPECT_NEAR(got, c.expected, 1e-12) << (c.x ? "x " : "y ") << c.length << " " << c.direction;
    }
    // Not exactly 0: the table entry for half a turn is sin(pi) in double.
    double at90 = lengthdir_x(10, 90);
    EXPECT_NE(at90, 0.0);
    EXPECT_LT(std::fabs(at90), 1e-14);
    EXPECT_EQ(lengthdir_x(1, -90), 0.0);
    EXPECT_TRUE(std::signbit(lengthdir_y(10, 0)));  // -(0 * 10)
    // Between table steps the lower step is used: 359.99 degrees still reads
    // step 4095, not 0.
    EXPECT_EQ(lengthdir_y(1, 359.99), -sine_table_entry(4095));
}

TEST_F(MathBuiltins, LengthdirValueFormsReadTheScalarView)
{
    Val length(4);
    Val direction(0);
    value_set_real(value_element(direction.get(), 1), 90);  // [0, 90]: reads 0
    Result r;
    lengthdir_x_value(r.out(), length.get(), direction.get());
    EXPECT_EQ(r.Number(), 4.0);
    Val text("abc");  // a string reads as 0
    lengthdir_y_value(r.out(), text.get(), direction.get());
    EXPECT_EQ(r.Number(), 0.0);
}

TEST_F(MathBuiltins, SineTableReadsZeroUntilCreated)
{
    DestroySineTable();
    EXPECT_FALSE(SineTableExists());
    // Without a table the sine counts as 0, so the length is lost; with it the same call gives 10.
    EXPECT_EQ(lengthdir_x(10, 0), 0.0);
    CreateSineTable();
    EXPECT_EQ(lengthdir_x(10, 0), 10.0);
}

TEST(MathBuiltinsPlain, PointDirectionAndDistance)
{
    struct Case {
        // Angles grow anticlockwise while y grows downwards, so a point below, at (0, 10), lies at
        // 270. Two equal points give 0.
        double x1, y1, x2, y2, direction;
    } cases[] = {
        {0, 0, 10, 0, 0}, {0, 0, 0, 10, 270}, {0, 0, 0, -10, 90}, {0, 0, -10, 0, 180}, {5, 5, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(point_direction(c.x1, c.y1, c.x2, c.y2), c.direction) << c.x2 << "," << c.y2;
    // Tested by the sign bit because -0.0 compares equal to 0.0.
    EXPECT_TRUE(std::signbit(point_direction(0, -0.0, 1, 0)));  // -0 stays -0

    EXPECT_EQ(point_distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(point_distance(0, 0, 0.1, 0), 0.10000000149011612);  // single precision
    EXPECT_EQ(point_distance(1, 1, 1, 1), 0.0);
}

TEST(MathBuiltinsPlain, IntegerRoundingTable)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Floor and ceil go through
    // single precision first: above 16777216 floats are 2 apart, so 16777217.5 becomes 16777218
    // before floor sees it.
    struct Case {
        const char* name;
        double (*fn)(double);
        double x, expected;
    } cases[] = {
        {"round", round_real, 2.5, 3},
        {"round", round_real, -2.5, -3},
        {"round", round_real, -2.4, -2},
        {"round", round_real, -2.6, -3},
        {"round", round_real, 0.49999, 0},
        {"round", round_real, kNaN, kIntMin},
        {"round", round_real, 1e10, kIntMin},
        {"round", round_real, -1e10, kIntMin},
        {"floor", floor_real, 2.7, 2},
        {"floor", floor_real, -2.5, -3},
        {"floor", floor_real, 16777217.5, 16777218},  // becomes its float neighbour first
        {"floor", floor_real, 1e10, kIntMin},
        {"floor", floor_real, -0.5, -1},
        {"floor", floor_real, kNaN, kIntMin},
        {"ceil", ceil_real, 1.5, 2},
        {"ceil", ceil_real, 1.00000001, 1},  // 1 in single precision
        {"ceil", ceil_real, -1.5, -1},
        {"ceil", ceil_real, 3e9, kIntMin},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.x), c.expected) << c.name << "(" << c.x << ")";
}

TEST(MathBuiltinsPlain, ValueBuiltinsTable)
{
    using Unary = GMLValue* (*)(GMLValue*, const GMLValue*);
    // The expected values for sqrt and abs are floats widened to double, since these two work in
    // single precision: abs of -0.1 is 0.1f, not 0.1.
    struct Case {
        const char* name;
        Unary fn;
        double x, expected;
    } cases[] = {
        {"sqr", sqr, -3, 9},
        {"sqrt", gml::sqrt, 2, static_cast<double>(std::sqrt(2.0f))},
        {"abs", gml::abs, -0.1, static_cast<double>(0.1f)},
        {"frac", frac, -1.25, -0.25},
        {"frac", frac, 3.75, 0.75},
        {"sign", sign, -0.0, 0},
        {"sign", sign, kNaN, 0},
        {"sign", sign, -7, -1},
        {"sign", sign, 0.001, 1},
        {"round", gml::round, -2.5, -3},
        {"floor", gml::floor, -2.5, -3},
        {"ceil", gml::ceil, 1.5, 2},
    };
    Result r;
    for (const Case& c : cases) {
        Val x(c.x);
        c.fn(r.out(), x.get());
        EXPECT_EQ(r.Tag(), ValueTag::Real);
        EXPECT_EQ(r.Number(), c.expected) << c.name << "(" << c.x << ")";
    }
    Val negative(-1);
    gml::sqrt(r.out(), negative.get());
    // Kept out of the table because NaN is not equal to itself and would fail EXPECT_EQ.
    EXPECT_TRUE(std::isnan(r.Number()));
}

TEST(MathBuiltinsPlain, MaxTakesTheSecondOnTiesAndNaN)
{
    Result r;
    // Fits the rule a > b ? a : b: the first value wins only if the comparison holds, and it fails
    // for ties and for NaN on either side.
    struct Case {
        double a, b;
        bool expectSecond;
    } cases[] = {{3, 2, false}, {2, 3, true}, {kNaN, 1, true}, {1, kNaN, true}, {0.0, -0.0, true}};
    for (const Case& c : cases) {
        Val a(c.a), b(c.b);
        gml::max(r.out(), a.get(), b.get());
        double expected = c.expectSecond ? c.b : c.a;
        if (std::isnan(expected)) EXPECT_TRUE(std::isnan(r.Number()));
        else {
            EXPECT_EQ(r.Number(), expected);
            // The tie of 0.0 and -0.0 shows only in the sign bit, as the values compare equal.
            EXPECT_EQ(std::signbit(r.Number()), std::signbit(expected));
        }
    }
}

}  // namespace
}  // namespace gml
