// The engine's 4096-entry single-precision sine table and the rotations and
// fit-inside scale built on it. The table is filled when the engine services
// start; one step is 2π / 4096.
#pragma once

#include "engine/core/TxVector.h"

#include <cstdint>

constexpr int32_t kTxSineTableSize = 4096;

// Fills (or refills) every entry: entry i = sin(i × 2π / 4096) rounded to float.
void TxFillSineTable();

// Index of an angle in radians: truncate(angle × 4096 / 2π) toward zero,
// masked to 0..4095 so negative and large angles wrap. Angles whose product
// leaves the 32-bit range (and NaN) give index 0.
int32_t TxSineTableIndex(float angle);

// Entry at index & 4095.
float TxSineTableEntry(int32_t index);

// Sine and cosine of an angle through the table; the cosine reads the entry
// of angle + π/2 summed in single precision.
float TxTableSine(float angle);
float TxTableCosine(float angle);

// v rotated by the angle: (x·c + y·s, y·c − x·s).
TxVector2 TxRotateVector(TxVector2 v, float angle);

// Factor that fits `content` inside `available` keeping its aspect ratio:
// the height ratio when `available` is relatively wider, else the width ratio.
float TxAspectFitScale(TxVector2 available, TxVector2 content);
