// The part of a frame a draw needs, from the page's texels: small frames
// drawn as pictures of their alpha, on pages of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TxAlphaMask.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/FrameTrim.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

using Box = TxAlphaMask::Box;

// A page drawn in rows of characters: '#' a texel with some alpha, '.'
// none.
TxAlphaMask PageOf(const std::vector<std::string>& rows)
{
    const auto width = static_cast<int32_t>(rows.front().size());
    const auto height = static_cast<int32_t>(rows.size());
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height) * 4, 200);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            rgba[static_cast<size_t>(y * width + x) * 4 + 3] =
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? 1 : 0;
    return TxAlphaMask(rgba.data(), width, height);
}

// A frame at (x, y) of the page whose texture coordinates are its texels.
gml::AtlasFrame FrameAt(const TxAlphaMask& page, uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    const auto pw = static_cast<float>(page.Width());
    const auto ph = static_cast<float>(page.Height());
    return gml::AtlasFrame{width,
                           height,
                           x,
                           y,
                           static_cast<float>(x) / pw,
                           static_cast<float>(y) / ph,
                           static_cast<float>(x + width) / pw,
                           static_cast<float>(y + height) / ph};
}

TEST(FrameTrim, ThePartHoldsTheVisibleTexelsAndATexelAroundThemWithinTheFrame)
{
    // Rows of a 10 x 6 page; the frame's place on it (x, y, width, height);
    // the part expected, in texels of the frame (empty: nothing shows).
    struct Case {
        const char* what;
        std::vector<std::string> page;
        uint32_t place[4];
        Box part;
    };
    const std::string none = "..........";
    const Case cases[] = {
        {"empty", {none, none, none, none, none, none}, {2, 1, 6, 4}, Box{}},
        {"one texel", {none, none, ".....#....", none, none, none}, {2, 1, 6, 4}, Box{2, 0, 5, 3}},
        {"a ring with an empty middle",
         {none, "...####...", "...#..#...", "...####...", none, none},
         {1, 0, 8, 5},
         Box{1, 0, 7, 5}},
        {"visible up to the frame's edges",
         {none, "..######..", "..#....#..", "..######..", none, none},
         {2, 1, 6, 3},
         Box{0, 0, 6, 3}},
        {"at the page's corner", {"#.........", none, none, none, none, none}, {0, 0, 5, 4}, Box{0, 0, 2, 2}},
        {"at the page's far edges", {none, none, none, none, none, ".........#"}, {4, 2, 6, 4}, Box{4, 2, 6, 4}},
        // A filtered sample at the frame's edge reads its neighbour's texel.
        {"a neighbour's texel next to the frame",
         {none, none, ".#........", none, none, none},
         {2, 0, 6, 5},
         Box{0, 1, 1, 4}},
        {"a neighbour's texel one away from the frame",
         {none, none, "#.........", none, none, none},
         {2, 0, 6, 5},
         Box{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TxAlphaMask page = PageOf(c.page);
        Box part{-1, -1, -1, -1};
        ASSERT_TRUE(gml::frame_trim(page, FrameAt(page, c.place[0], c.place[1], c.place[2], c.place[3]), part));
        EXPECT_EQ(part, c.part);
    }
}

// Frames the mask cannot speak for stay whole.
TEST(FrameTrim, AFrameOffThePageOrSampledElsewhereIsNotTrimmed)
{
    const TxAlphaMask page = PageOf({"........", "..#.....", "........", "........"});
    struct Case {
        const char* what;
        gml::AtlasFrame frame;
    };
    gml::AtlasFrame inset = FrameAt(page, 1, 0, 4, 4);
    inset.leftU += 0.5f / 8.0f;
    const Case cases[] = {
        {"beyond the page's right", FrameAt(page, 6, 0, 4, 4)},
        {"beyond the page's bottom", FrameAt(page, 0, 2, 4, 4)},
        {"without texels", FrameAt(page, 1, 1, 0, 2)},
        {"texture coordinates half a texel in", inset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box part;
        EXPECT_FALSE(gml::frame_trim(page, c.frame, part));
    }
}

// A page trims its frames from its mask once it has the page's size.
TEST(FrameTrim, APageTrimsItsFramesFromAMaskOfItsSize)
{
    const TxAlphaMask mask = PageOf({"........", "..#.....", "........", "........"});
    for (const uint32_t pageWidth : {8u, 16u}) {
        SCOPED_TRACE(pageWidth);
        const gml::AtlasFrame f = FrameAt(mask, 0, 0, 8, 4);
        const rk_test::Bytes meta = rk_test::meta_bytes(
            pageWidth, 4, {{"A", {{f.width, f.height, f.x, f.y, f.leftU, f.topV, f.rightU, f.bottomV}}}});
        platform::ByteReader in(meta.data.data(), meta.data.size());
        gml::AtlasPage page;
        ASSERT_TRUE(page.ReadMeta(in));
        page.TrimFrames(mask);
        const gml::AtlasFrame& read = page.GetEntry(0)->frames.front();
        EXPECT_EQ(read.trimmed, pageWidth == 8u);
        if (read.trimmed) {
            EXPECT_EQ((Box{read.trimLeft, read.trimTop, read.trimRight, read.trimBottom}), (Box{1, 0, 4, 3}));
        }
    }
}

}  // namespace

// A page drawn in rows of characters by alpha: '#' 255, '+' 254, '.' 0.
TxAlphaMask PageByAlpha(const std::vector<std::string>& rows)
{
    const auto width = static_cast<int32_t>(rows.front().size());
    const auto height = static_cast<int32_t>(rows.size());
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height) * 4, 90);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            rgba[static_cast<size_t>(y * width + x) * 4 + 3] = c == '#' ? 255 : c == '+' ? 254 : 0;
        }
    return TxAlphaMask(rgba.data(), width, height);
}

// A frame is opaque when every texel a clamped sample of it reads is: its
// own and the ring around it, where that lies on the page.
TEST(FrameTrim, AFrameIsOpaqueWhenItsTexelsAndTheRingAroundThemAre)
{
    struct Case {
        const char* what;
        std::vector<std::string> page;
        uint32_t place[4];  // x, y, width, height on the 8 x 5 page
        bool opaque;
    };
    const std::string full = "########";
    const Case cases[] = {
        {"all opaque", {full, full, full, full, full}, {2, 1, 4, 3}, true},
        {"one texel of alpha 254 inside", {full, full, "####+###", full, full}, {2, 1, 4, 3}, false},
        {"one transparent texel inside", {full, "###.####", full, full, full}, {2, 1, 4, 3}, false},
        {"a translucent texel in the ring", {full, full, ".+######", full, full}, {2, 1, 4, 3}, false},
        {"a translucent ring corner", {"+.######", full, full, full, full}, {1, 1, 4, 3}, false},
        {"transparent texels two away", {"........", full, "..####..", full, "........"}, {3, 2, 2, 1}, true},
        {"at the page's corner, the ring off the page", {full, full, full, "#####...", "........"}, {0, 0, 4, 3}, true},
        {"at the page's far corner", {"........", "........", "....####", "....####", "....####"}, {5, 3, 3, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TxAlphaMask page = PageByAlpha(c.page);
        EXPECT_EQ(gml::frame_opaque(page, FrameAt(page, c.place[0], c.place[1], c.place[2], c.place[3])), c.opaque);
    }
}

// Frames the mask cannot speak for are not opaque, however opaque the page.
TEST(FrameTrim, AFrameOffThePageOrSampledElsewhereIsNotOpaque)
{
    const std::string full = "########";
    const TxAlphaMask page = PageByAlpha({full, full, full, full});
    gml::AtlasFrame inset = FrameAt(page, 1, 0, 4, 4);
    inset.topV += 0.5f / 4.0f;
    for (const gml::AtlasFrame& frame : {FrameAt(page, 6, 0, 4, 4), FrameAt(page, 1, 1, 0, 2), inset})
        EXPECT_FALSE(gml::frame_opaque(page, frame));
}

// The page notes which of its frames are opaque as it trims them; a frame
// that spans past the width of a 64-texel word is read across it.
TEST(FrameTrim, APageNotesItsOpaqueFrames)
{
    const std::string wide(72, '#');
    std::string holed = wide;
    holed[69] = '+';
    const TxAlphaMask mask = PageByAlpha({wide, wide, holed, wide});
    const gml::AtlasFrame across = FrameAt(mask, 2, 0, 64, 4);
    const gml::AtlasFrame holedFrame = FrameAt(mask, 68, 1, 3, 2);
    const gml::AtlasFrame beside = FrameAt(mask, 66, 0, 1, 1);
    const auto bytes = [](const gml::AtlasFrame& f) {
        return rk_test::FrameBytes{f.width, f.height, f.x, f.y, f.leftU, f.topV, f.rightU, f.bottomV};
    };
    const rk_test::Bytes meta = rk_test::meta_bytes(72, 4, {{"A", {bytes(across), bytes(holedFrame), bytes(beside)}}});
    platform::ByteReader in(meta.data.data(), meta.data.size());
    gml::AtlasPage page;
    ASSERT_TRUE(page.ReadMeta(in));
    page.TrimFrames(mask);
    const std::vector<gml::AtlasFrame>& frames = page.GetEntry(0)->frames;
    EXPECT_TRUE(frames[0].opaque);
    EXPECT_FALSE(frames[1].opaque) << "a texel of alpha 254 inside";
    EXPECT_TRUE(frames[2].opaque) << "the translucent texel lies two texels away";
}
