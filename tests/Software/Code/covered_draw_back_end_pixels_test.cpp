// A surface whose opaque part is known (opaque tiles drawn into it) hides
// what was drawn under it in the same target: the earlier draws are drawn
// only around that part. Through the real shaders of both back-ends, drawn
// at its place, scaled at fractions of a pixel, tinted, with and without
// filtering, the picture is the one the same surface without a known
// opaque part gives, within one in 255 a channel; a draw that does not
// replace the pixels (an alpha below 1, the additive blend) hides nothing,
// and a target read before the opaque draw keeps what was under it.
#include "tests/Software/Code/ClearPassPixels.h"
#include "tests/Software/Code/TwoSpritePages.h"

#include <functional>
#include <vector>

#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/AtlasPage.h"

// Named as well: the whole game's test files share unity batches, and the
// page helpers of the back-end pixel tests bear the same names.
namespace covered_draw_pixels_test {
namespace {

namespace script = gml::script;
using script::Value;

// Two sprites on pages of the same opaque texels; only the first page's
// frames are told from them.
constexpr int32_t kToldSprite = 63;
constexpr int32_t kUntoldSprite = 64;
constexpr int32_t kFrame = 8;
constexpr int32_t kPageWidth = 2 * kFrame + 2;
// The tiled surface: three frames across, two down, over a transparent
// band at the bottom.
constexpr int32_t kTiledWidth = 3 * kFrame;
constexpr int32_t kTiledHeight = 3 * kFrame;

uint8_t* PageTexels()
{
    auto* texels = new uint8_t[static_cast<size_t>(kPageWidth * kFrame * 4)];
    for (int32_t y = 0; y < kFrame; ++y)
        for (int32_t x = 0; x < kPageWidth; ++x) {
            uint8_t* p = &texels[(y * kPageWidth + x) * 4];
            p[0] = static_cast<uint8_t>(30 + 11 * x);
            p[1] = static_cast<uint8_t>(220 - 25 * y);
            p[2] = static_cast<uint8_t>((x + y) % 2 == 0 ? 50 : 170);
            p[3] = 255;
        }
    return texels;
}

class CoveredDrawPixels : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        twopages::install_two_sprite_pages(kFrame, PageTexels, kToldSprite, kUntoldSprite);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(twopages::told_frames()[0].opaqueInside);
    }

    static int32_t NewSurface(int32_t width, int32_t height)
    {
        Value made, w(width), h(height);
        gml::surface_create(made.out(), w.get(), h.get());
        return static_cast<int32_t>(made.Number());
    }
    // The surface with the sprite's frame 0 drawn at six places, unfiltered
    // at alpha 1: a box of opaque texels 24 x 16 (known so for the told
    // sprite) over a transparent band.
    static int32_t Tiled(int32_t sprite)
    {
        const int32_t surface = NewSurface(kTiledWidth, kTiledHeight);
        Value id(surface);
        gml::surface_set_target(id.get());
        gml::draw_clear_alpha(Value(script::kBlack), Value(0));
        for (int32_t row = 0; row < 2; ++row)
            for (int32_t column = 0; column < 3; ++column)
                gml::draw_sprite(Value(sprite), Value(0), Value(column * kFrame), Value(row * kFrame));
        gml::surface_reset_target();
        return surface;
    }
    static void Free(int32_t surface)
    {
        Value id(surface);
        gml::surface_free(id.get());
    }
    // The draws of the list being recorded that are drawn in pieces.
    static size_t DrawsInPieces()
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        return gml::BrasswingRenderer::Instance()->GetRenderList()->GetData().drawPieces.size();
    }
    // What lies under the surface: the picture and an additive rectangle.
    static void Under()
    {
        Picture();
        Blend(gml::bm_add);
        Rectangle(2, 14, 30, 30, script::kMaroon, script::kGreen, script::kNavy, script::kOlive);
        Blend(gml::bm_normal);
    }
};

TEST_P(CoveredDrawPixels, AnOpaqueSurfaceHidesWhatIsUnderItAndThePictureIsTheSame)
{
    const struct {
        const char* what;
        double x, y, scale, alpha;
        int mode;
        double turn;  // the projection's angle
        bool hides;
    } draws[] = {
        {"at its place", 4, 3, 1, 1, gml::bm_normal, 0, true},
        {"enlarged at fractions of a pixel", 1.5, -2.25, 1.37, 1, gml::bm_normal, 0, true},
        {"shrunk, tinted", 9.75, 6.5, 0.8, 1, gml::bm_normal, 0, true},
        {"enlarged three times, its bottom edge in view", -40.5, -30.25, 3.2, 1, gml::bm_normal, 0, true},
        {"under a projection turned a little", 4, 3, 1.25, 1, gml::bm_normal, 0.1, true},
        {"under a turned projection", 4, 3, 1.25, 1, gml::bm_normal, 20, true},
        {"under a projection turned a quarter and more", 4, 3, 1.25, 1, gml::bm_normal, 100, false},
        {"at an alpha below 1", 4, 3, 1.25, 0.7, gml::bm_normal, 0, false},
        {"added", 4, 3, 1.25, 1, gml::bm_add, 0, false},
    };
    // The Direct3D-shaped device places shapes half a pixel apart before
    // and after the first frame that draws a sprite: every reading here
    // comes after one.
    Read([] { gml::draw_sprite(Value(kUntoldSprite), Value(0), Value(0), Value(0)); });
    const std::vector<pixeltest::Rgb> under = Read(Under);
    for (const bool filtered : {false, true})
        for (const auto& d : draws) {
            SCOPED_TRACE(testing::Message() << d.what << (filtered ? ", filtered" : ""));
            size_t inPieces = 0;
            const auto drawn = [&](int32_t sprite) {
                const int32_t surface = Tiled(sprite);
                std::vector<pixeltest::Rgb> pixels = Read([&] {
                    Under();
                    gml::texture_set_interpolation(Value(filtered ? 1 : 0));
                    Blend(d.mode);
                    if (d.turn != 0) {
                        const Value side(clearpixels::kClearPixelsSize);
                        gml::d3d_set_projection_ortho(Value(0).get(), Value(0).get(), side.get(), side.get(),
                                                      Value(d.turn).get());
                    }
                    gml::draw_surface_ext(Value(surface), Value(d.x), Value(d.y), Value(d.scale), Value(d.scale),
                                          Value(0), Value(d.scale < 1 ? script::kOrange : script::kWhite),
                                          Value(d.alpha));
                    inPieces = DrawsInPieces();
                    Blend(gml::bm_normal);
                    gml::texture_set_interpolation(Value(0));
                });
                Free(surface);
                ReleaseFreedSurfaces();
                return pixels;
            };
            const std::vector<pixeltest::Rgb> whole = drawn(kUntoldSprite);
            EXPECT_EQ(inPieces, 0u) << "nothing is known opaque";
            const std::vector<pixeltest::Rgb> cut = drawn(kToldSprite);
            EXPECT_EQ(inPieces > 0, d.hides) << "the draws under it are cut";
            EXPECT_GT(Differing(under, whole), 0) << "the surface shows";
            EXPECT_LE(LargestDifference(whole, cut), 1);
        }
}

TEST_P(CoveredDrawPixels, ADrawHiddenWhollyLeavesTheDrawsAfterItAsTheyAre)
{
    // As on a level: a surface added wholly under the opaque one, which is
    // drawn next through the same program with another texture.
    Read([] { gml::draw_sprite(Value(kUntoldSprite), Value(0), Value(0), Value(0)); });
    const int32_t added = Tiled(kUntoldSprite);
    size_t inPieces = 0;
    const auto drawn = [&](int32_t sprite) {
        const int32_t tiled = Tiled(sprite);
        std::vector<pixeltest::Rgb> pixels = Read([&] {
            Under();
            Blend(gml::bm_add);
            gml::draw_surface_ext(Value(added), Value(10), Value(7), Value(0.25), Value(0.25), Value(0),
                                  Value(script::kWhite), Value(1));
            Blend(gml::bm_normal);
            gml::draw_surface_ext(Value(tiled), Value(3), Value(2), Value(1.25), Value(1.25), Value(0),
                                  Value(script::kWhite), Value(1));
            inPieces = DrawsInPieces();
        });
        Free(tiled);
        ReleaseFreedSurfaces();
        return pixels;
    };
    const std::vector<pixeltest::Rgb> whole = drawn(kUntoldSprite);
    const std::vector<pixeltest::Rgb> cut = drawn(kToldSprite);
    EXPECT_GT(inPieces, 0u);
    Free(added);
    EXPECT_GT(Differing(Read(Under), whole), 0) << "the surface shows";
    EXPECT_LE(LargestDifference(whole, cut), 1);
}

TEST_P(CoveredDrawPixels, ATargetReadBeforeTheOpaqueDrawKeepsWhatWasUnderIt)
{
    Read([] { gml::draw_sprite(Value(kUntoldSprite), Value(0), Value(0), Value(0)); });
    const auto drawn = [&](int32_t sprite) {
        const int32_t tiled = Tiled(sprite);
        const int32_t between = NewSurface(clearpixels::kClearPixelsSize, clearpixels::kClearPixelsSize);
        std::vector<pixeltest::Rgb> pixels = Read([&] {
            // The picture goes into a surface, which is drawn here; then the
            // opaque surface is drawn into it over the picture.
            Value id(between);
            gml::surface_set_target(id.get());
            gml::draw_clear(Value(script::kBlack));
            Under();
            gml::surface_reset_target();
            gml::draw_surface(id.get(), Value(0), Value(0));
            gml::surface_set_target(id.get());
            gml::draw_surface(Value(tiled), Value(3), Value(5));
            gml::surface_reset_target();
        });
        Free(tiled);
        Free(between);
        ReleaseFreedSurfaces();
        return pixels;
    };
    const std::vector<pixeltest::Rgb> whole = drawn(kUntoldSprite);
    const std::vector<pixeltest::Rgb> cut = drawn(kToldSprite);
    EXPECT_LE(LargestDifference(whole, cut), 1);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CoveredDrawPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
}  // namespace covered_draw_pixels_test
