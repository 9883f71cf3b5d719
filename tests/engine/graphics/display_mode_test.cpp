#include "engine/graphics/TxDisplayMode.h"

#include <gtest/gtest.h>

#include <vector>

static bool operator==(const TxDisplayMode& a, const TxDisplayMode& b)
{
    return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate;
}

namespace {

std::vector<TxDisplayMode> Enumerate(const std::vector<TxDisplayMode>& reported)
{
    std::vector<TxDisplayMode> modes;
    for (const TxDisplayMode& mode : reported) TxMergeDisplayMode(modes, mode);
    TxSortDisplayModesByWidth(modes);
    return modes;
}

TEST(DisplayModes, OneEntryPerSizeWithTheHighestRefreshSortedByWidth)
{
    struct Case {
        const char* name;
        std::vector<TxDisplayMode> reported;
        std::vector<TxDisplayMode> expected;
    };
    const Case cases[] = {
        {"same size merges, larger refresh wins",
         {{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}},
         {{1280, 720, 60}, {1920, 1080, 144}}},
        {"a lower refresh later does not lower it", {{1920, 1080, 144}, {1920, 1080, 60}}, {{1920, 1080, 144}}},
        {"equal widths keep their order",
         {{1280, 1024, 60}, {800, 600, 60}, {1280, 720, 75}, {1280, 800, 60}},
         {{800, 600, 60}, {1280, 1024, 60}, {1280, 720, 75}, {1280, 800, 60}}},
        {"widths compare unsigned", {{-1, 10, 60}, {640, 480, 60}}, {{640, 480, 60}, {-1, 10, 60}}},
        {"nothing reported", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Enumerate(c.reported), c.expected) << c.name;
}

}  // namespace
