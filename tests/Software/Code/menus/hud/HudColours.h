// Colour checks for the HUD's tests: a packed script colour's channels, and
// a colour compared with an expected (red, green, blue) within one step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace hudtest {

struct Channels {
    double r, g, b;
};

inline Channels channels_of(double colour)
{
    const auto packed = static_cast<uint32_t>(colour);
    return {static_cast<double>(packed & 0xFF), static_cast<double>((packed >> 8) & 0xFF),
            static_cast<double>((packed >> 16) & 0xFF)};
}

inline void expect_colour(double colour, Channels expected)
{
    const Channels got = channels_of(colour);
    EXPECT_NEAR(got.r, expected.r, 1);
    EXPECT_NEAR(got.g, expected.g, 1);
    EXPECT_NEAR(got.b, expected.b, 1);
}

}  // namespace hudtest
