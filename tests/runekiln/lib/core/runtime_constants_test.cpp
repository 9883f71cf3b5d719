/*
 * Checks the values that exist before any script runs: the table of colour constants, the globals
 * that start as empty arrays, and the working directory text, which starts empty. The last two
 * need runtime_globals_init first and are given back with runtime_globals_release.
 */
#include <gtest/gtest.h>

#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/core/RuntimeConstants.h"

namespace {

TEST(RuntimeConstants, ColourConstantsHoldTheirPackedValues)
{
    // The position in this list is the constant's index, so order matters; 12632256 rightly stands
    // at both 9 and 16.
    const double expected[gml::kColourConstantCount] = {
        65793, 16776960, 0,     16711680, 4210752, 16711935, 8421504,  32768,   65280,    12632256,
        128,   8388608,  32896, 4235519,  8388736, 255,      12632256, 8421376, 16777215, 65535,
    };
    for (int i = 0; i < gml::kColourConstantCount; ++i) {
        EXPECT_EQ(gml::value_tag(&gml::colour_constant(i)), gml::ValueTag::Real) << i;
        EXPECT_EQ(gml::value_number(&gml::colour_constant(i)), expected[i]) << i;
    }
    // The colour round trip is not exact for every byte.
    EXPECT_EQ(gml::GMLColor(33, 0, 0).Pack(), 32);
}

TEST(RuntimeConstants, ArrayGlobalsStartEmpty)
{
    gml::runtime_globals_init();
    for (int i = 0; i < gml::kEmptyArrayGlobalCount; ++i)
        EXPECT_EQ(gml::value_tag(&gml::empty_array_global(i)), gml::ValueTag::Array) << i;
    ASSERT_NE(gml::value_text(&gml::working_directory_global()), nullptr);
    EXPECT_EQ(gml::value_text(&gml::working_directory_global())->Length(), 0);
    gml::runtime_globals_release();
}

}  // namespace
