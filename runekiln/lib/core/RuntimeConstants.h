// Process-wide values the runtime, the engine and the compiled game read
// without further set-up: the script's colour constants, a shared identity
// matrix, and the built-in globals that start as empty arrays or strings.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

constexpr int32_t kColourConstantCount = 20;
// Packed 0xBBGGRR values of the colour constants, in their order: near
// black, aqua, black, blue, dark grey, fuchsia, grey, green, lime, light
// grey, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow.
extern const int32_t kColourConstantValues[kColourConstantCount];

// The colour constant at an index of the table above (a Real); an index
// outside the table gives black.
const GMLValue& colour_constant(int32_t index);

// Row by row 1 0 0 0 / 0 1 0 0 / 0 0 1 0 / 0 0 0 1.
extern const float kIdentityMatrix[16];

constexpr int32_t kEmptyArrayGlobalCount = 23;

// Makes the runtime pools when they are missing (once) and gives the 23
// array globals a fresh empty array each and the two string globals the
// empty string. Runs before the application starts; later calls do nothing.
void runtime_globals_init();
// Releases those globals, whatever they hold (at the game's end, while the
// pools exist).
void runtime_globals_release();

// The globals themselves (index 0..22 for the arrays).
GMLValue& empty_array_global(int32_t index);
GMLValue& working_directory_global();
GMLValue& empty_string_global();

}  // namespace gml
