// 4×4 single-precision matrix: four rows, row-vector convention (a point is
// a row multiplied from the left; the translation lies in the fourth row).
#pragma once

#include "engine/core/TxVector.h"

class TxMatrix4 {
public:
    // All elements 0.
    TxMatrix4() = default;

    static TxMatrix4 FromRows(const TxVector4& row0, const TxVector4& row1, const TxVector4& row2,
                              const TxVector4& row3);
    static TxMatrix4 Identity();

    // out = other × this: out[r][c] = Σk other[r][k] × this[k][c]. Both
    // operands are read before out is written, so out may be either of them.
    void Multiply(TxMatrix4& out, const TxMatrix4& other) const;

    // Maps x from [left, right] to [-1, 1], y from [bottom, top] to [-1, 1]
    // and z from [near, far] to [1, -1].
    static TxMatrix4 Orthographic(float left, float top, float right, float bottom, float nearZ, float farZ);
    // Rotation about z with sine and cosine from the engine sine table.
    static TxMatrix4 RotationZ(float angle);
    static TxMatrix4 Scaling(const TxVector3& scale);
    static TxMatrix4 Translation(const TxVector3& offset);

    float At(int row, int column) const;

    TxVector4 rows[4];
};
