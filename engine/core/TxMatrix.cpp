/*
 * Builds and combines 4×4 transforms for points written as row vectors. The builders fill whole
 * rows through FromRows, and Multiply chains two finished matrices, reading elements by row and
 * column through At. RotationZ takes its sine and cosine from the shared table, so TxFillSineTable
 * has to run before it; an unfilled table gives 0 for both.
 */
#include "engine/core/TxMatrix.h"

#include "engine/core/TxSineTable.h"

namespace {

float Element(const TxVector4& row, int column)
{
    // A column outside 0 to 2 reads w, so a bad column is not reported; the row passed to At is
    // not checked and must be 0 to 3.
    switch (column) {
    case 0:
        return row.x;
    case 1:
        return row.y;
    case 2:
        return row.z;
    default:
        return row.w;
    }
}

}  // namespace

TxMatrix4 TxMatrix4::FromRows(const TxVector4& row0, const TxVector4& row1, const TxVector4& row2,
                              const TxVector4& row3)
{
    TxMatrix4 m;
    m.rows[0] = row0;
    m.rows[1] = row1;
    m.rows[2] = row2;
    m.rows[3] = row3;
    return m;
}

TxMatrix4 TxMatrix4::Identity() { return Scaling({1.0f, 1.0f, 1.0f}); }

float TxMatrix4::At(int row, int column) const { return Element(rows[row], column); }

void TxMatrix4::Multiply(TxMatrix4& out, const TxMatrix4& other) const
{
    // The operand passed as other acts first on a point: Translation by x 5 called with Scaling by
    // 2 takes x = 1 to 2, then to 7.
    float result[4][4] = {};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += other.At(r, k) * At(k, c);
            result[r][c] = sum;
        }
    }
    for (int r = 0; r < 4; ++r) out.rows[r] = {result[r][0], result[r][1], result[r][2], result[r][3]};
}

TxMatrix4 TxMatrix4::Orthographic(float left, float top, float right, float bottom, float nearZ, float farZ)
{
    // These divisors require the two bounds of an axis to differ. With left 0 and right 800 the x
    // scale is 0.0025 and the x offset is -1, so x = 800 lands on 1.
    float inverseWidth = 1.0f / (right - left);
    float inverseHeight = 1.0f / (top - bottom);
    float inverseDepth = 1.0f / (nearZ - farZ);
    return FromRows(
        {2.0f * inverseWidth, 0.0f, 0.0f, 0.0f}, {0.0f, 2.0f * inverseHeight, 0.0f, 0.0f},
        {0.0f, 0.0f, 2.0f * inverseDepth, 0.0f},
        {-(left + right) * inverseWidth, -(top + bottom) * inverseHeight, (nearZ + farZ) * inverseDepth, 1.0f});
}

TxMatrix4 TxMatrix4::RotationZ(float angle)
{
    float s = TxTableSine(angle);
    float c = TxTableCosine(angle);
    return FromRows({c, s, 0.0f, 0.0f}, {-s, c, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
}

TxMatrix4 TxMatrix4::Scaling(const TxVector3& scale)
{
    return FromRows({scale.x, 0.0f, 0.0f, 0.0f}, {0.0f, scale.y, 0.0f, 0.0f}, {0.0f, 0.0f, scale.z, 0.0f},
                    {0.0f, 0.0f, 0.0f, 1.0f});
}

TxMatrix4 TxMatrix4::Translation(const TxVector3& offset)
{
    return FromRows({1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f},
                    {offset.x, offset.y, offset.z, 1.0f});
}
