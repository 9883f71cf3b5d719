// The film grain tiled over the screen and the vignette circle over it, both
// darkening (blend mode 2), as the start-up screens, the menus, the cards
// and the level rooms draw them: through the real shaders of both back-ends
// the two are drawn as one pass when the circle covers the whole view, and
// the picture is the one the two passes give within one in 255 a channel.
// A circle that leaves the view's corners out, or a pass between the two,
// keeps two passes.
#include "tests/Software/Code/ClearPassPixels.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;
using script::Value;

constexpr int32_t kGrain = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain);

class GrainAndVignetteOnePass : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The grain is tiled over the room: one the view's size.
        gml::value_set_real(&gml::room_width_global(), kClearPixelsSize);
        gml::value_set_real(&gml::room_height_global(), kClearPixelsSize);
        // An 8 x 8 grain whose texels all differ: a texel taken from the
        // wrong place shows.
        PaintSprites({{kGrain, {{90, 0, 0}}, true}});
    }

    // The grain from an offset that is not a whole tile, then the vignette:
    // black at the centre, a grey-blue rim; `between` runs between them.
    static void GrainAndVignette(double radius, const std::function<void()>& between)
    {
        Blend(gml::bm_subtract);
        gml::draw_sprite_tiled(Value(kGrain), Value(0), Value(-3), Value(-5));
        between();
        Blend(gml::bm_subtract);
        Value x(kClearPixelsSize / 2.0), y(kClearPixelsSize / 2.0), r(radius), centre(script::kBlack),
            rim(script::merge_colour(script::kGray, script::kNavy, 0.3)), filled(0);
        gml::draw_circle_colour(x.get(), y.get(), r.get(), centre.get(), rim.get(), filled.get());
        Blend(gml::bm_normal);
    }

    // The picture with the two over it, and how many batches of sprites
    // that drew.
    std::vector<pixeltest::Rgb> Drawn(double radius, const std::function<void()>& between, uint64_t& batches)
    {
        const uint64_t before = gml::SpriteManager::Instance()->DrawsRecorded();
        std::vector<pixeltest::Rgb> pixels = Read([&] {
            Picture();
            GrainAndVignette(radius, between);
        });
        batches = gml::SpriteManager::Instance()->DrawsRecorded() - before;
        return pixels;
    }
};

TEST_P(GrainAndVignetteOnePass, ACoveringVignetteJoinsTheGrainAndKeepsThePicture)
{
    const auto nothing = [] {};
    // A change of blending in between draws the grain on its own.
    const auto apart = [] {
        gml::script::Value normal(gml::bm_normal), subtract(gml::bm_subtract);
        gml::draw_set_blend_mode(normal.get());
        gml::draw_set_blend_mode(subtract.get());
    };
    uint64_t ignored = 0;
    // The grain's picture is made on its second draw running (through the
    // batch): from then on the grain is one quad over it.
    Drawn(24, apart, ignored);
    Drawn(24, apart, ignored);

    uint64_t apartBatches = 0, joinedBatches = 0, smallBatches = 0;
    const std::vector<pixeltest::Rgb> alone = Read(Picture);
    const std::vector<pixeltest::Rgb> twoPasses = Drawn(24, apart, apartBatches);
    EXPECT_EQ(apartBatches, 1u) << "the grain drawn on its own";
    EXPECT_GT(Differing(alone, twoPasses), kClearPixelsSize * kClearPixelsSize / 2) << "the two passes darken";

    const std::vector<pixeltest::Rgb> onePass = Drawn(24, nothing, joinedBatches);
    EXPECT_EQ(joinedBatches, 0u) << "the grain drawn with the vignette";
    EXPECT_LE(LargestDifference(twoPasses, onePass), 1);

    // The view's corners lie outside a circle of 20 (half the diagonal is
    // 22.6): there the grain alone shows, so the two stay apart.
    const std::vector<pixeltest::Rgb> smallApart = Drawn(20, apart, ignored);
    const std::vector<pixeltest::Rgb> small = Drawn(20, nothing, smallBatches);
    EXPECT_EQ(smallBatches, 1u) << "a circle short of the corners";
    EXPECT_EQ(Differing(smallApart, small), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, GrainAndVignetteOnePass, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
