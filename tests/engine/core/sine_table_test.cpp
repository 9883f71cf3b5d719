/*
 * Checks the sine table and the functions built on it. An angle in radians is scaled to 4096 steps
 * per turn, truncated and masked to an index, and sine, cosine and vector rotation are read
 * through that index. The fixture fills the table before each test that reads it; the aspect-fit
 * test at the end needs no table and is a plain TEST.
 */
#include "engine/core/TxSineTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class SineTableTest : public ::testing::Test {
protected:
    void SetUp() override { TxFillSineTable(); }
};

TEST_F(SineTableTest, QuarterTurnsHoldExactValues)
{
    EXPECT_EQ(TxSineTableEntry(0), 0.0f);
    // A turn has 4096 entries, so 1024 is a quarter turn, 2048 a half and 512 an eighth.
    EXPECT_EQ(TxSineTableEntry(1024), 1.0f);
    EXPECT_EQ(TxSineTableEntry(3072), -1.0f);
    EXPECT_EQ(TxSineTableEntry(512), static_cast<float>(std::sqrt(0.5)));
    // sin(π) in double is 1.2246e-16, kept as a tiny float rather than 0.
    EXPECT_GT(TxSineTableEntry(2048), 0.0f);
    EXPECT_LT(TxSineTableEntry(2048), 1e-15f);
    // Indexes wrap.
    EXPECT_EQ(TxSineTableEntry(4096 + 1024), 1.0f);
    // -1024 & 0xFFF is 3072, the three-quarter entry.
    EXPECT_EQ(TxSineTableEntry(-1024), -1.0f);
}

TEST_F(SineTableTest, AnglesTruncateTowardZeroAndWrap)
{
    struct Case {
        float angle;
        int32_t index;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The scale is 4096 / 2π, about 651.9 steps per radian. Truncation comes before the mask, so
    // -3.0 becomes -1955 and then 2141; rounding down first would give 2140.
    const Case cases[] = {
        {0.0f, 0},           {6.2831855f, 0},  // 2π: 4096 & 0xFFF
        {-0.001f, 0},                          // -0.65 truncates to 0, not -1
        {1.5707964f, 1024},                    // π/2
        {-1.5707964f, 3072},                   // -1024 wraps
        {3.0f, 1955},                          // 1955.69
        {-3.0f, 2141},                         // -1955 & 0xFFF
        {100.0f, 3749},                        // 65189.86 -> 65189 & 0xFFF
        {1e10f, 0},                            // beyond 32 bits: the processor's 0x80000000
        {-1e10f, 0},         {nan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        EXPECT_EQ(TxSineTableIndex(c.angle), c.index);
    }
}

TEST_F(SineTableTest, CosineReadsAQuarterTurnAhead)
{
    EXPECT_EQ(TxTableCosine(0.0f), 1.0f);
    // The index 3072 plus a quarter turn wraps to entry 0, which is exactly zero. The cosine of
    // +π/2 would read entry 2048 and get the tiny positive value instead.
    EXPECT_EQ(TxTableCosine(-1.5707964f), 0.0f);
    EXPECT_EQ(TxTableSine(1.5707964f), 1.0f);
    EXPECT_EQ(TxTableCosine(3.1415927f), -1.0f);
}

TEST_F(SineTableTest, RotateVectorTurnsTowardNegativeY)
{
    struct Case {
        TxVector2 v;
        float angle;
        TxVector2 expected;
    };
    // x' = x cos + y sin and y' = y cos - x sin, so (1, 0) by a quarter turn gives (0, -1).
    // TxMatrix4::RotationZ turns the opposite way for the same angle, so the two cannot be swapped
    // without negating it.
    const Case cases[] = {
        {{1.0f, 0.0f}, 0.0f, {1.0f, 0.0f}},        {{1.0f, 0.0f}, 1.5707964f, {0.0f, -1.0f}},
        {{0.0f, 1.0f}, 1.5707964f, {1.0f, 0.0f}},  {{2.0f, 3.0f}, 3.1415927f, {-2.0f, -3.0f}},
        {{2.0f, 0.0f}, -1.5707964f, {0.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.v.x << ", " << c.v.y << ") by " << c.angle);
        TxVector2 r = TxRotateVector(c.v, c.angle);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
    }
    // One table step of resolution: angles inside a step rotate alike.
    TxVector2 a = TxRotateVector({1.0f, 0.0f}, 0.0001f);
    // 0.0001 is about 0.07 of a step and truncates to index 0, so the vector comes back exactly
    // unturned.
    EXPECT_EQ(a.x, 1.0f);
    EXPECT_EQ(a.y, 0.0f);
}

TEST(TxAspectFitScale, PicksTheLimitingRatio)
{
    struct Case {
        TxVector2 available;
        TxVector2 content;
        float scale;
    };
    // The result is the smaller of the width and height ratios, so the content fits both ways:
    // 1024 / 1280 = 0.8 and 768 / 720 = 1.07 give 0.8.
    const Case cases[] = {
        {{1920, 1200}, {1920, 1080}, 1.0f},        // taller screen: width ratio
        {{2560, 1080}, {1920, 1080}, 1.0f},        // wider screen: height ratio
        {{1280, 720}, {1920, 1080}, 2.0f / 3.0f},  // same aspect
        {{3840, 1080}, {1280, 720}, 1.5f},         // very wide: height limits
        {{1024, 768}, {1280, 720}, 0.8f},          // 4:3: width limits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.x << "x" << c.available.y);
        EXPECT_FLOAT_EQ(TxAspectFitScale(c.available, c.content), c.scale);
    }
}

}  // namespace
