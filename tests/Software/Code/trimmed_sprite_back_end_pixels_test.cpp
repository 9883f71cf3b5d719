// A sprite frame with a wide fully transparent margin (texels of alpha zero
// but a strong colour) is drawn only over its trimmed part where the blend
// keeps the target under such texels: through the real shaders of both
// back-ends, every draw built-in, scaled, turned, tinted, in part, with and
// without filtering, in every blend mode, shows the picture the same frame
// shows drawn whole, within one in 255 a channel.
#include "tests/Software/Code/ClearPassPixels.h"
#include "tests/Software/Code/TwoSpritePages.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/SpriteManager.h"

// Named as well: the whole game's test files share unity batches, and the
// page helpers of the back-end pixel tests bear the same names.
namespace trimmed_sprite_pixels_test {
namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;
using script::Value;

// Two sprites on pages with the same texels; only the first page's frames
// are trimmed.
constexpr int32_t kTrimmedSprite = 61;
constexpr int32_t kWholeSprite = 62;
// The page: two 8 x 8 frames with two columns between them.
constexpr int32_t kFrame = 8;
constexpr int32_t kPageWidth = 2 * kFrame + 2;

// Frame 0 shows a blob at columns 3-5, rows 2-5, of many colours and
// alphas; frame 1 a diagonal line corner to corner. Every other texel is
// magenta of alpha zero, which a blend that reads the source's colour
// would show.
uint8_t* PageTexels()
{
    auto* texels = new uint8_t[static_cast<size_t>(kPageWidth * kFrame * 4)];
    for (int32_t y = 0; y < kFrame; ++y)
        for (int32_t x = 0; x < kPageWidth; ++x) {
            uint8_t* p = &texels[(y * kPageWidth + x) * 4];
            const bool blob = x >= 3 && x <= 5 && y >= 2 && y <= 5;
            const bool line = x >= kFrame + 2 && x - (kFrame + 2) == y;
            p[0] = blob ? static_cast<uint8_t>(60 + 40 * (x - 3)) : line ? 30 : 255;
            p[1] = blob ? static_cast<uint8_t>(40 * (y - 2)) : line ? 220 : 0;
            p[2] = blob ? 90 : line ? 40 : 255;
            p[3] = blob ? static_cast<uint8_t>(255 - 50 * (y - 2)) : line ? 255 : 0;
        }
    return texels;
}

class TrimmedSpritePixels : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        twopages::install_two_sprite_pages(kFrame, PageTexels, kTrimmedSprite, kWholeSprite);
        if (HasFatalFailure()) return;
        const gml::AtlasFrame& trimmed = twopages::told_frames()[0];
        ASSERT_TRUE(trimmed.trimmed);
        EXPECT_EQ(trimmed.trimLeft, 2);
        EXPECT_EQ(trimmed.trimRight, 7);
    }

    // Reads the picture drawn, and lets the surface read go (its slot is
    // free again two ticks on).
    std::vector<pixeltest::Rgb> ReadAndRelease(const std::function<void()>& draw)
    {
        std::vector<pixeltest::Rgb> pixels = Read(draw);
        ReleaseFreedSurfaces();
        return pixels;
    }
};

TEST_P(TrimmedSpritePixels, ATrimmedFrameShowsWhatTheWholeFrameShows)
{
    using Draw = std::function<void(int32_t sprite)>;
    const struct {
        const char* what;
        Draw draw;
    } draws[] = {
        {"at its place", [](int32_t s) { gml::draw_sprite(Value(s), Value(0), Value(5), Value(7)); }},
        {"scaled, turned, tinted",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(0), Value(16.3), Value(15.6), Value(2.5), Value(1.75), Value(30),
                                  Value(script::kOrange), Value(0.8));
         }},
        {"mirrored at a fraction",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(0), Value(28.5), Value(3.25), Value(-3), Value(3), Value(0),
                                  Value(script::kWhite), Value(1));
         }},
        {"the line frame, enlarged",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(1), Value(2), Value(1), Value(3.5), Value(3.5), Value(-10),
                                  Value(script::kWhite), Value(1));
         }},
        {"a part within the frame",
         [](int32_t s) {
             gml::draw_sprite_part_ext(Value(s), Value(0), Value(4), Value(1), Value(3), Value(6), Value(3), Value(4),
                                       Value(3), Value(2.5), Value(script::kAqua), Value(0.9));
         }},
        {"a part past the frame",
         [](int32_t s) {
             gml::draw_sprite_part_ext(Value(s), Value(0), Value(-2), Value(0), Value(12), Value(8), Value(1),
                                       Value(14), Value(2.5), Value(2), Value(script::kWhite), Value(1));
         }},
        {"corners of four colours",
         [](int32_t s) {
             gml::draw_sprite_general(Value(s), Value(0), Value(0), Value(0), Value(8), Value(8), Value(6), Value(2),
                                      Value(3), Value(3.5), Value(15), Value(script::kRed), Value(script::kLime),
                                      Value(script::kBlue), Value(script::kYellow), Value(1));
         }},
        {"corners of one colour",
         [](int32_t s) {
             gml::draw_sprite_general(Value(s), Value(0), Value(1), Value(1), Value(7), Value(7), Value(20), Value(6),
                                      Value(-2.25), Value(3), Value(-40), Value(script::kLtGray),
                                      Value(script::kLtGray), Value(script::kLtGray), Value(script::kLtGray),
                                      Value(0.7));
         }},
    };
    // The Direct3D-shaped device places shapes half a pixel apart before
    // and after the first frame that draws a sprite: every reading here
    // comes after one.
    ReadAndRelease([] { gml::draw_sprite(Value(kWholeSprite), Value(0), Value(5), Value(7)); });
    const std::vector<pixeltest::Rgb> picture = ReadAndRelease(Picture);
    for (const bool filtered : {false, true})
        for (const int mode : {gml::bm_normal, gml::bm_add, gml::bm_subtract, gml::bm_max})
            for (const auto& d : draws) {
                SCOPED_TRACE(testing::Message() << d.what << ", blend mode " << mode << (filtered ? ", filtered" : ""));
                const auto drawn = [&](int32_t sprite) {
                    return ReadAndRelease([&] {
                        Picture();
                        Value interpolate(filtered ? 1 : 0);
                        gml::texture_set_interpolation(interpolate.get());
                        Blend(mode);
                        d.draw(sprite);
                        Blend(gml::bm_normal);
                        Value off(0);
                        gml::texture_set_interpolation(off.get());
                    });
                };
                const std::vector<pixeltest::Rgb> whole = drawn(kWholeSprite);
                const std::vector<pixeltest::Rgb> trimmed = drawn(kTrimmedSprite);
                EXPECT_GT(Differing(picture, whole), 0) << "the draw shows";
                EXPECT_LE(LargestDifference(whole, trimmed), 1);
            }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TrimmedSpritePixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
}  // namespace trimmed_sprite_pixels_test
