/*
 * Pins down the matrix conventions by sending points through Transform, a row-vector product
 * written out apart from the matrix class, and comparing the results with coordinates worked out
 * by hand. The fixture fills the shared sine table before each test, because rotation matrices
 * take their values from it. The rotation test about a centre relies on the composition order that
 * the multiply test establishes.
 */
#include "engine/core/TxMatrix.h"
#include "engine/core/TxSineTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Row vector p times m.
TxVector4 Transform(const TxVector4& p, const TxMatrix4& m)
{
    const float in[4] = {p.x, p.y, p.z, p.w};
    // Must start at zero, because each column accumulates four products.
    float out[4] = {};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) out[c] += in[k] * m.At(k, c);
    return {out[0], out[1], out[2], out[3]};
}

void ExpectPoint(const TxVector4& actual, float x, float y, float z = 0.0f)
{
    EXPECT_NEAR(actual.x, x, 1e-5f);
    EXPECT_NEAR(actual.y, y, 1e-5f);
    EXPECT_NEAR(actual.z, z, 1e-5f);
    // There is no divide by w, so a matrix that disturbs w fails here instead of being hidden by
    // the division.
    EXPECT_FLOAT_EQ(actual.w, 1.0f);
}

class MatrixTest : public ::testing::Test {
protected:
    void SetUp() override { TxFillSineTable(); }
};

TEST_F(MatrixTest, DefaultIsAllZero)
{
    // The default is not the identity: a point sent through it collapses to zero.
    TxMatrix4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(m.At(r, c), 0.0f);
}

TEST_F(MatrixTest, OrthographicMapsTheScreenRectangleToClipSpace)
{
    // x runs from -1 to 1 and y from 1 down to -1, so the screen centre gives 320 * 2 / 640 - 1 =
    // 0. Depth is reversed too: -100 maps to 1 and 100 to -1.
    TxMatrix4 m = TxMatrix4::Orthographic(0, 0, 640, 480, -100, 100);
    ExpectPoint(Transform({0, 0, -100, 1}, m), -1.0f, 1.0f, 1.0f);
    ExpectPoint(Transform({640, 480, 100, 1}, m), 1.0f, -1.0f, -1.0f);
    ExpectPoint(Transform({320, 240, 0, 1}, m), 0.0f, 0.0f, 0.0f);
    // Swapping top and bottom (the OpenGL form) flips y only.
    TxMatrix4 flipped = TxMatrix4::Orthographic(0, 480, 640, 0, -100, 100);
    ExpectPoint(Transform({0, 0, 0, 1}, flipped), -1.0f, -1.0f);
}

TEST_F(MatrixTest, MultiplyAppliesTheArgumentFirst)
{
    TxMatrix4 translate = TxMatrix4::Translation({10, 0, 0});
    TxMatrix4 scale = TxMatrix4::Scaling({2, 3, 1});
    TxMatrix4 out;
    translate.Multiply(out, scale);  // scale, then translate
    // (1, 1) scales to (2, 3), then moves to (12, 3).
    ExpectPoint(Transform({1, 1, 0, 1}, out), 12.0f, 3.0f);
    scale.Multiply(out, translate);  // translate, then scale
    // (1, 1) moves to (11, 1), then scales to (22, 3).
    ExpectPoint(Transform({1, 1, 0, 1}, out), 22.0f, 3.0f);

    // The result may be written over either operand.
    TxMatrix4 inPlace = translate;
    inPlace.Multiply(inPlace, scale);
    ExpectPoint(Transform({1, 1, 0, 1}, inPlace), 12.0f, 3.0f);
    TxMatrix4 other = scale;
    // Here the result lands on the argument, so cells written early must not be read back as
    // input.
    translate.Multiply(other, other);
    ExpectPoint(Transform({1, 1, 0, 1}, other), 12.0f, 3.0f);
}

TEST_F(MatrixTest, RotationAboutACentreKeepsTheCentre)
{
    // translate(-c), rotate, translate(+c), composed the way the renderer does.
    TxMatrix4 toCentre = TxMatrix4::Translation({-50, -20, 0});
    TxMatrix4 back = TxMatrix4::Translation({50, 20, 0});
    TxMatrix4 rotate = TxMatrix4::RotationZ(1.5707964f);
    TxMatrix4 inner;
    TxMatrix4 transform;
    back.Multiply(inner, rotate);
    inner.Multiply(transform, toCentre);
    ExpectPoint(Transform({50, 20, 0, 1}, transform), 50.0f, 20.0f);
    // (60, 20) moves to (10, 0), turns to (0, 10) and moves back to (50, 30).
    ExpectPoint(Transform({60, 20, 0, 1}, transform), 50.0f, 30.0f);
}

TEST_F(MatrixTest, RotationZUsesTableValuesAndFlipsTheSineSign)
{
    TxMatrix4 zero = TxMatrix4::RotationZ(0.0f);
    EXPECT_EQ(zero.rows[0].x, 1.0f);
    EXPECT_EQ(zero.rows[0].y, 0.0f);
    // EXPECT_EQ treats both zeros as equal, so only the sign bit shows that the sine was negated.
    EXPECT_TRUE(std::signbit(zero.rows[1].x));  // -0.0f, not +0.0f
    EXPECT_EQ(zero.rows[1].y, 1.0f);
    EXPECT_EQ(zero.rows[2].z, 1.0f);
    EXPECT_EQ(zero.rows[3].w, 1.0f);

    float angle = 0.5f;
    TxMatrix4 m = TxMatrix4::RotationZ(angle);
    EXPECT_EQ(m.rows[0].x, TxTableCosine(angle));
    EXPECT_EQ(m.rows[0].y, TxTableSine(angle));
    EXPECT_EQ(m.rows[1].x, -TxTableSine(angle));
}

}  // namespace
