// A surface drawn in part, turned and with four corner colours
// (draw_surface_general, through the sprite batch) after sprites were drawn
// into it since its clear to transparent black: only the pixels over the
// sprites' parts are drawn. Through the real shaders of both back-ends, in
// every blend mode, scaled, turned, at fractions of a pixel, with and
// without filtering, the picture is the one the whole surface draws,
// within one in 255 a channel.
#include "tests/Software/Code/ClearPassPixels.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"

namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;
using script::Value;

constexpr int32_t kSprite = 61;
constexpr int32_t kPainted = 32;

class SurfaceGeneralDrawnParts : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        PaintSprites({{kSprite, {{200, 0, 0}}, true}});
    }

    // A surface cleared to transparent black with the sprite drawn into it
    // at three places, the first two close enough that their parts' pixels
    // meet once the surface is drawn (they are drawn as one box then);
    // `whole` also draws a clear rectangle over all of it,
    // which changes no pixel but is not accounted for: that surface is
    // drawn whole.
    int32_t Painted(bool whole)
    {
        const int32_t made = static_cast<int32_t>([] {
            Value result, side(kPainted);
            gml::surface_create(result.out(), side.get(), side.get());
            return result.Number();
        }());
        Value id(made);
        gml::surface_set_target(id.get());
        gml::draw_clear_alpha(Value(script::kBlack), Value(0));
        gml::draw_sprite(Value(kSprite), Value(0), Value(3), Value(2));
        gml::draw_sprite(Value(kSprite), Value(0), Value(16), Value(2));
        gml::draw_sprite_ext(Value(kSprite), Value(0), Value(22), Value(21), Value(1), Value(1), Value(30),
                             Value(script::kWhite), Value(0.8));
        if (whole) {
            gml::draw_set_alpha(Value(0));
            gml::draw_rectangle(Value(0), Value(0), Value(kPainted), Value(kPainted), Value(0));
            gml::draw_set_alpha(Value(1));
        }
        gml::surface_reset_target();
        return made;
    }

    void Free(int32_t surface)
    {
        Value id(surface);
        gml::surface_free(id.get());
        ReleaseFreedSurfaces();
    }
};

TEST_P(SurfaceGeneralDrawnParts, OnlyTheDrawnPartsAreDrawnAndThePictureIsTheWholeSurfaces)
{
    const struct {
        const char* what;
        double left, top, width, height, x, y, scale, angle;
    } draws[] = {
        {"whole, at its place", 0, 0, kPainted, kPainted, 0, 0, 1, 0},
        {"a part, scaled at a fraction", 2, 1, 28, 30, -3.5, 1.25, 1.25, 0},
        {"turned", 0, 0, kPainted, kPainted, 6, -4, 1, 25},
        {"enlarged and turned back", 4, 0, 26, 24, 1, 9, 1.6, -12},
    };
    // The Direct3D-shaped device places shapes half a pixel apart before
    // and after the first frame that draws a sprite: every reading here
    // comes after one.
    Read([] { gml::draw_sprite(Value(kSprite), Value(0), Value(0), Value(0)); });
    const std::vector<pixeltest::Rgb> picture = Read(Picture);
    for (const bool filtered : {false, true})
        for (const int mode : {gml::bm_normal, gml::bm_add, gml::bm_subtract, gml::bm_max})
            for (const auto& d : draws) {
                SCOPED_TRACE(testing::Message() << d.what << ", blend mode " << mode << (filtered ? ", filtered" : ""));
                int32_t partsKnown = 0;
                const auto drawn = [&](bool whole) {
                    const int32_t surface = Painted(whole);
                    std::vector<pixeltest::Rgb> pixels = Read([&] {
                        Picture();
                        gml::texture_set_interpolation(Value(filtered ? 1 : 0));
                        Blend(mode);
                        gml::draw_surface_general(
                            Value(surface), Value(d.left), Value(d.top), Value(d.width), Value(d.height), Value(d.x),
                            Value(d.y), Value(d.scale), Value(d.scale), Value(d.angle), Value(script::kYellow),
                            Value(script::kAqua), Value(script::kWhite), Value(script::kOrange), Value(0.9));
                        Blend(gml::bm_normal);
                        gml::texture_set_interpolation(Value(0));
                    });
                    gml::SurfaceTable* table = gml::SurfaceTable::Instance();
                    gml::SurfaceDrawnAreas::Area known[gml::SurfaceDrawnAreas::kParts];
                    partsKnown = table->DrawnAreas().Parts(table->SlotOf(surface), known);
                    Free(surface);
                    return pixels;
                };
                const std::vector<pixeltest::Rgb> whole = drawn(true);
                const std::vector<pixeltest::Rgb> parts = drawn(false);
                EXPECT_EQ(partsKnown, 3) << "the sprites' three parts are known";
                EXPECT_GT(Differing(picture, whole), 0) << "the draw shows";
                EXPECT_LE(LargestDifference(whole, parts), 1);
            }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SurfaceGeneralDrawnParts, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
