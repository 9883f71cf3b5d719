// The boxes of a surface known to hold only opaque texels: opaque draws
// (tiles) add and join them, any other draw takes its bounds out of them,
// and a clear or a forgotten target leaves none.
#include "runekiln/lib/graphics/SurfaceDrawnAreas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using OpaqueBox = gml::SurfaceDrawnAreas::Area;
constexpr int32_t kOpaqueSlot = 5;

// Only the first n entries of the buffer are copied, n being the count OpaqueParts returns. The
// buffer holds kOpaqueParts boxes, the most the areas keep for a slot.
std::vector<OpaqueBox> OpaqueBoxesOf(const gml::SurfaceDrawnAreas& areas)
{
    OpaqueBox out[gml::SurfaceDrawnAreas::kOpaqueParts];
    const int32_t n = areas.OpaqueParts(kOpaqueSlot, out);
    return std::vector<OpaqueBox>(out, out + n);
}

bool SameBox(const OpaqueBox& a, const OpaqueBox& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int64_t BoxesArea(const std::vector<OpaqueBox>& boxes)
{
    int64_t n = 0;
    // The width is widened to 64 bits before the multiplication, so the product is not limited to
    // the int32_t range.
    for (const OpaqueBox& a : boxes) n += static_cast<int64_t>(a.right - a.left) * (a.bottom - a.top);
    return n;
}

TEST(SurfaceOpaqueParts, TilesInRowsJoinIntoOneBox)
{
    gml::SurfaceDrawnAreas areas;
    areas.Cleared(kOpaqueSlot, true, false);
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 5; ++column)
            areas.Drew(kOpaqueSlot, static_cast<float>(column * 16), static_cast<float>(row * 16),
                       static_cast<float>(column * 16 + 16), static_cast<float>(row * 16 + 16), true);
    // Five 16-texel columns span 80 and four rows span 64. A single box means tiles joined along
    // each row and the rows then joined downwards.
    const std::vector<OpaqueBox> opaque = OpaqueBoxesOf(areas);
    ASSERT_EQ(opaque.size(), 1u);
    EXPECT_TRUE(SameBox(opaque[0], OpaqueBox{0, 0, 80, 64}));
}

TEST(SurfaceOpaqueParts, WhatCountsAsOpaque)
{
    // Opaque bounds round inwards and other bounds outwards, so a partly covered texel never
    // counts as opaque. Opaque 70.5..80 x 0.25..9.75 becomes 71..80 x 1..9. The cut 60.5..70 x
    // 4..8 starts at 60 and runs past the edge at 64, which leaves the strips above and below at
    // full width and 0..60 between them, with nothing on the right.
    const struct {
        const char* what;
        // Drawn over an opaque box of 0..64 x 0..32: the bounds, opaque or not.
        float left, top, right, bottom;
        bool opaque;
        std::vector<OpaqueBox> expected;
    } cases[] = {
        {"an opaque draw at fractions keeps its whole texels",
         70.5f,
         0.25f,
         80.0f,
         9.75f,
         true,
         {{0, 0, 64, 32}, {71, 1, 80, 9}}},
        {"an opaque draw inside changes nothing", 8, 8, 24, 24, true, {{0, 0, 64, 32}}},
        {"another draw cuts its texels out", 60.5f, 4, 70, 8, false, {{0, 0, 64, 4}, {0, 8, 64, 32}, {0, 4, 60, 8}}},
        {"another draw over all of it", -1, -1, 100, 100, false, {}},
        {"a draw of no finite bounds", 0, 0, 1e30f, 1e30f, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gml::SurfaceDrawnAreas areas;
        areas.Drew(kOpaqueSlot, 0, 0, 64, 32, true);
        // The 1e30 bounds lie far outside int32_t, yet such a draw must still remove the whole
        // box.
        areas.Drew(kOpaqueSlot, c.left, c.top, c.right, c.bottom, c.opaque);
        const std::vector<OpaqueBox> opaque = OpaqueBoxesOf(areas);
        // Equal counts plus a match for each wanted box make the two sets equal, whatever order
        // the boxes come back in.
        ASSERT_EQ(opaque.size(), c.expected.size());
        for (const OpaqueBox& wanted : c.expected) {
            bool found = false;
            for (const OpaqueBox& box : opaque) found = found || SameBox(box, wanted);
            EXPECT_TRUE(found) << wanted.left << " " << wanted.top << " " << wanted.right << " " << wanted.bottom;
        }
    }
}

TEST(SurfaceOpaqueParts, AClearOrAForgottenTargetLeavesNone)
{
    // The steps passed in capture nothing, which lets them convert to a plain function pointer.
    const auto opaqueThen = [](void (*after)(gml::SurfaceDrawnAreas&)) {
        gml::SurfaceDrawnAreas areas;
        areas.Drew(kOpaqueSlot, 0, 0, 64, 32, true);
        after(areas);
        return OpaqueBoxesOf(areas).size();
    };
    EXPECT_EQ(opaqueThen([](gml::SurfaceDrawnAreas& a) { a.Cleared(kOpaqueSlot, true, true); }), 0u);
    EXPECT_EQ(opaqueThen([](gml::SurfaceDrawnAreas& a) { a.Forget(kOpaqueSlot); }), 0u);
    // In the same slot this draw would remove the box, so the 1 shows that slots are kept apart.
    EXPECT_EQ(opaqueThen([](gml::SurfaceDrawnAreas& a) { a.Drew(kOpaqueSlot + 1, 0, 0, 64, 32, false); }), 1u)
        << "a draw into another slot";
}

TEST(SurfaceOpaqueParts, BoxesPastTheRoomKeptAreTheLargest)
{
    gml::SurfaceDrawnAreas areas;
    // Boxes apart from one another, of growing sizes, one more than kept.
    for (int32_t i = 0; i <= gml::SurfaceDrawnAreas::kOpaqueParts; ++i)
        areas.Drew(kOpaqueSlot, static_cast<float>(i * 100), 0, static_cast<float>(i * 100 + 10 + i), 10, true);
    const std::vector<OpaqueBox> opaque = OpaqueBoxesOf(areas);
    ASSERT_EQ(opaque.size(), static_cast<size_t>(gml::SurfaceDrawnAreas::kOpaqueParts));
    // Box i starts at i * 100, so left 0 marks the first one, 10 x 10. It was added before the
    // others, so a full list must give it up for a larger newcomer.
    for (const OpaqueBox& box : opaque) EXPECT_NE(box.left, 0) << "the smallest went";
    EXPECT_GT(BoxesArea(opaque), 0);
}

}  // namespace
