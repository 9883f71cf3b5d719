// Sprite frames whose texels are all opaque, drawn at alpha 1 under the
// normal blend, are drawn with blending off: through the real shaders of
// both back-ends, every draw built-in, scaled, turned, tinted, in part,
// with and without filtering, they show the picture the same frame shows
// drawn blended, within one in 255 a channel. A frame with one transparent
// texel, or an opaque frame drawn at an alpha below 1, is drawn blended
// (the transparent texel's strong colour would show otherwise).
#include "tests/Software/Code/ClearPassPixels.h"
#include "tests/Software/Code/TwoSpritePages.h"

#include <functional>
#include <vector>

#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/SpriteManager.h"

// Named as well: the whole game's test files share unity batches, and the
// page helpers of the back-end pixel tests bear the same names.
namespace opaque_sprite_pixels_test {
namespace {

namespace script = gml::script;
using script::Value;

// Two sprites on pages with the same texels; only the first page's frames
// are told from its texels (opaque or not).
constexpr int32_t kToldSprite = 63;
constexpr int32_t kUntoldSprite = 64;
// The page: two 8 x 8 frames with two opaque columns between them.
constexpr int32_t kFrame = 8;
constexpr int32_t kPageWidth = 2 * kFrame + 2;
// Frame 1's one transparent texel.
constexpr int32_t kHoleX = kFrame + 2 + 3;
constexpr int32_t kHoleY = 4;

// Every texel opaque, of a colour that changes with its place, but for
// frame 1's hole: magenta of alpha zero.
uint8_t* PageTexels()
{
    auto* texels = new uint8_t[static_cast<size_t>(kPageWidth * kFrame * 4)];
    for (int32_t y = 0; y < kFrame; ++y)
        for (int32_t x = 0; x < kPageWidth; ++x) {
            uint8_t* p = &texels[(y * kPageWidth + x) * 4];
            const bool hole = x == kHoleX && y == kHoleY;
            p[0] = hole ? 255 : static_cast<uint8_t>(20 + 13 * x);
            p[1] = hole ? 0 : static_cast<uint8_t>(200 - 24 * y);
            p[2] = hole ? 255 : static_cast<uint8_t>((x + y) % 2 == 0 ? 60 : 140);
            p[3] = hole ? 0 : 255;
        }
    return texels;
}

class OpaqueSpritePixels : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        twopages::install_two_sprite_pages(kFrame, PageTexels, kToldSprite, kUntoldSprite);
        if (HasFatalFailure()) return;
        const std::vector<gml::AtlasFrame>& told = twopages::told_frames();
        ASSERT_TRUE(told[0].opaque);
        ASSERT_FALSE(told[1].opaque) << "the frame with a hole";
    }

    std::vector<pixeltest::Rgb> ReadAndRelease(const std::function<void()>& draw)
    {
        std::vector<pixeltest::Rgb> pixels = Read(draw);
        ReleaseFreedSurfaces();
        return pixels;
    }
};

TEST_P(OpaqueSpritePixels, AnOpaqueFrameShowsWhatItShowsDrawnBlended)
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
                                  Value(script::kOrange), Value(1));
         }},
        {"mirrored at a fraction",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(0), Value(28.5), Value(3.25), Value(-3), Value(3), Value(0),
                                  Value(script::kWhite), Value(1));
         }},
        {"a part within the frame",
         [](int32_t s) {
             gml::draw_sprite_part_ext(Value(s), Value(0), Value(1), Value(2), Value(5), Value(4), Value(3), Value(4),
                                       Value(3), Value(2.5), Value(script::kAqua), Value(1));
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
        // These two must stay blended.
        {"at an alpha below 1",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(0), Value(4), Value(6), Value(3), Value(3), Value(0),
                                  Value(script::kWhite), Value(0.6));
         }},
        {"the frame with a transparent texel, enlarged",
         [](int32_t s) {
             gml::draw_sprite_ext(Value(s), Value(1), Value(2), Value(1), Value(3.5), Value(3.5), Value(-10),
                                  Value(script::kWhite), Value(1));
         }},
    };
    // The Direct3D-shaped device places shapes half a pixel apart before
    // and after the first frame that draws a sprite: every reading here
    // comes after one.
    ReadAndRelease([] { gml::draw_sprite(Value(kUntoldSprite), Value(0), Value(5), Value(7)); });
    const std::vector<pixeltest::Rgb> picture = ReadAndRelease(Picture);
    for (const bool filtered : {false, true})
        for (const int mode : {gml::bm_normal, gml::bm_add})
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
                const std::vector<pixeltest::Rgb> blended = drawn(kUntoldSprite);
                const std::vector<pixeltest::Rgb> told = drawn(kToldSprite);
                EXPECT_GT(Differing(picture, blended), 0) << "the draw shows";
                EXPECT_LE(LargestDifference(blended, told), 1);
            }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, OpaqueSpritePixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
}  // namespace opaque_sprite_pixels_test
