/*
 * Checks the conversions between packed colour integers, channels held as doubles, and hue,
 * saturation and value, first on the colour type and then through the script built-ins. Expected
 * integers mostly come from one small packing helper, which keeps the byte order in a single
 * place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BuiltinTestValues.h"
#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

// Red is the low byte: (255, 128, 0) gives 255 + 128 * 256 = 33023. Nothing is masked, so each
// channel must be within 0 to 255 or it spills into the next.
int32_t packed(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// A channel is its byte divided by 255, so 51 reads as 0.2, and the top byte of the integer is
// dropped. Packing multiplies by 255 again: 2.0 gives 510, or 0x1FE, whose low 8 bits are 254.
TEST(Colour, UnpacksBytesAndPacksByTruncation)
{
    GMLColor c(packed(255, 0, 51));
    EXPECT_DOUBLE_EQ(c.red, 1.0);
    EXPECT_EQ(c.green, 0.0);
    EXPECT_DOUBLE_EQ(c.blue, 0.2);
    EXPECT_EQ(GMLColor(static_cast<int32_t>(0xFF000000u | packed(1, 2, 3))).Pack(), packed(1, 2, 3));
    // Channels outside 0..1 keep only the low 8 bits of their truncation;
    // NaN packs as 0.
    EXPECT_EQ(GMLColor(2.0, 0.0, 0.0).Pack(), 254);
    // 0.5 * 255 is 127.5, which truncates to 127 and is not rounded up to 128.
    EXPECT_EQ(GMLColor(std::numeric_limits<double>::quiet_NaN(), 0.5, 0.0).Pack(), packed(0, 127, 0));
    Result r;
    value_from_colour(r.out(), GMLColor(1.0, 1.0, 1.0));
    EXPECT_EQ(r.Number(), 16777215.0);
}

TEST(Colour, MergeFollowsTheAmountRules)
{
    const int32_t red = 255;
    const int32_t blue = 255 * 65536;
    // Results are truncated per channel: an amount of 2.25 acts as 0.25, so red is 255 * 0.75 =
    // 191.25, kept as 191, and blue is 63.75, kept as 63.
    struct Case {
        double amount;
        int32_t expected;
    } cases[] = {
        {0.5, packed(127, 0, 127)},
        {0.0, red},
        {1.0, blue},
        {1.5, blue},                 // between 1 and 2: 1
        {2.25, packed(191, 0, 63)},  // 2 and above: the fraction, 0.25
        {-0.5, red},                 // negative amounts are held at 0
        {std::numeric_limits<double>::quiet_NaN(), red},
    };
    Result r;
    for (const Case& c : cases) {
        Val c1(red), c2(blue), amount(c.amount);
        merge_colour(r.out(), c1.get(), c2.get(), amount.get());
        EXPECT_EQ(r.Number(), c.expected) << "amount " << c.amount;
    }
}

TEST(Colour, HsvConversionTable)
{
    // Hue is in degrees, saturation and value run from 0 to 1, and the expected channels do too.
    struct Case {
        double h, s, v;
        double r, g, b;
    } cases[] =
        {
            {0, 1, 1, 1, 0, 0},          {120, 1, 1, 0, 1, 0},
            {240, 1, 1, 0, 0, 1},        {360, 1, 1, 1, 0, 0},  // h wraps to 0
            {90, 0, 0.4, 0.4, 0.4, 0.4},                        // no saturation: grey
            {60, 1, 1, 1, 1, 0},         {300, 1, 1, 1, 0, 1},
            {-60, 1, 1, 1, 0, 1},  // a negative sector falls to the last case (v, p, q)
        };
    for (const Case& c : cases) {
        GMLColor got = colour_from_hsv(c.h, c.s, c.v);
        EXPECT_NEAR(got.red, c.r, 1e-12) << c.h;
        EXPECT_NEAR(got.green, c.g, 1e-12) << c.h;
        EXPECT_NEAR(got.blue, c.b, 1e-12) << c.h;
    }
}

TEST(Colour, MakeColourBuiltins)
{
    Result r;
    Val r8(255), g8(128), b8(0);
    make_colour_rgb(r.out(), r8.get(), g8.get(), b8.get());
    EXPECT_EQ(r.Number(), packed(255, 128, 0));
    Val fractional(12.9);  // truncated to 12
    make_colour_rgb(r.out(), fractional.get(), b8.get(), b8.get());
    EXPECT_EQ(r.Number(), 12.0);

    // The built-in takes all three on a scale of 0 to 255, unlike colour_from_hsv.
    Val h(0), s(255), v(255);
    make_colour_hsv(r.out(), h.get(), s.get(), v.get());
    EXPECT_EQ(r.Number(), 255.0);  // pure red
    Val h85(85);                   // 85 / 255 * 360 = 120 degrees: green
    make_colour_hsv(r.out(), h85.get(), s.get(), v.get());
    EXPECT_EQ(static_cast<int32_t>(r.Number()) & 0xFF, 0);
    // The hue passes through floating point, so green may land just under 1.0 and truncate to 254.
    EXPECT_GE((static_cast<int32_t>(r.Number()) >> 8) & 0xFF, 254);
}

}  // namespace
}  // namespace gml
