/*
 * Answers sine and cosine by table lookup instead of computing them, and builds 2D rotation on
 * that. The table holds zeros until TxFillSineTable has run.
 */
#include "engine/core/TxSineTable.h"

#include <cmath>
#include <numbers>

namespace {

float g_sineTable[kTxSineTableSize];

// 4096 / (2π)
constexpr double kStepsPerRadian = 651.8986469044033;
// π/2 in single precision
constexpr float kQuarterTurn = 1.5707964f;

}  // namespace

void TxFillSineTable()
{
    for (int32_t i = 0; i < kTxSineTableSize; ++i)
        g_sineTable[i] = static_cast<float>(std::sin(i * 2.0 * std::numbers::pi / kTxSineTableSize));
}

int32_t TxSineTableIndex(float angle)
{
    double steps = static_cast<double>(angle) * kStepsPerRadian;
    // The processor's truncation turns out-of-range values (and NaN) into
    // 0x80000000, whose low bits are 0; do the same without undefined casts.
    if (!(steps > -2147483649.0 && steps < 2147483648.0)) return 0;
    // Masking a negative step count wraps it from the end: -π/2 gives -1024, which becomes 3072,
    // the entry for -1.
    return static_cast<int32_t>(steps) & (kTxSineTableSize - 1);
}

float TxSineTableEntry(int32_t index) { return g_sineTable[index & (kTxSineTableSize - 1)]; }

float TxTableSine(float angle) { return g_sineTable[TxSineTableIndex(angle)]; }

float TxTableCosine(float angle) { return g_sineTable[TxSineTableIndex(angle + kQuarterTurn)]; }

TxVector2 TxRotateVector(TxVector2 v, float angle)
{
    float s = TxTableSine(angle);
    float c = TxTableCosine(angle);
    // This turns the opposite way to TxMatrix4::RotationZ: (1, 0) becomes (c, -s) here and (c, s)
    // there.
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

float TxAspectFitScale(TxVector2 available, TxVector2 content)
{
    float inverseHeight = 1.0f / content.y;
    // For 200×100 available and 100×100 content, 2 > 1 selects the height ratio, 1.
    if (available.x / available.y > content.x * inverseHeight) return inverseHeight * available.y;
    return available.x / content.x;
}
