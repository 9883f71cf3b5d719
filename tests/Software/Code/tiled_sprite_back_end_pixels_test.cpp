// A sprite drawn tiled at its own size through the real shaders of both
// back-ends, into a 32 x 32 surface read back: the first draw goes tile by
// tile, later ones as one quad over the held frame, which the sampler
// repeats (its sides are powers of two). Every pixel shows the texel its
// tile puts there, from any offset, and nothing of the page's other frame.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <cmath>

#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;

constexpr int32_t kTiledPixelsSize = 32;
constexpr int32_t kTile = 8;
constexpr int32_t kTiledSprite = 61;
constexpr uint8_t kFrameRed = 200, kOtherFrameRed = 90;

class TiledSpriteBackEndPixels : public backendpixels::BackEndScriptPixels {
protected:
    TiledSpriteBackEndPixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kTiledPixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kTiledPixelsSize);
        // The tiles cover the room.
        gml::value_set_real(&gml::room_width_global(), kTiledPixelsSize);
        gml::value_set_real(&gml::room_height_global(), kTiledPixelsSize);
        ASSERT_NO_FATAL_FAILURE(PaintSprites({{kTiledSprite, {{kFrameRed, 0, 0}, {kOtherFrameRed, 0, 0}}, true}}));
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    // The pixels that do not show their tile's texel.
    int WrongPixels(double x, double y) const
    {
        const auto first = [](double at) {
            return static_cast<int32_t>(at == 0.0 ? 0.0 : std::floor(std::fmod(at, kTile)) - kTile);
        };
        const int32_t left = first(x), top = first(y);
        int wrong = 0;
        for (int32_t py = 0; py < kTiledPixelsSize; ++py)
            for (int32_t px = 0; px < kTiledPixelsSize; ++px) {
                const pixeltest::Rgb want = PatternTexel(kFrameRed, ((px - left) % kTile + kTile) % kTile,
                                                         ((py - top) % kTile + kTile) % kTile);
                const pixeltest::Rgb got = At(px, py);
                if (std::abs(got.r - want.r) > 1 || std::abs(got.g - want.g) > 1 || std::abs(got.b - want.b) > 1) {
                    if (wrong < 3)
                        ADD_FAILURE() << "pixel " << px << ", " << py << ": " << int{got.r} << " " << int{got.g} << " "
                                      << int{got.b} << " for " << int{want.r} << " " << int{want.g} << " "
                                      << int{want.b};
                    ++wrong;
                }
            }
        return wrong;
    }
};

TEST_P(TiledSpriteBackEndPixels, EveryPixelShowsItsTilesTexelTileByTileOrAsOneRepeatedFrame)
{
    const struct {
        const char* name;
        double x, y;
        bool asOne;
    } cases[] = {
        {"tile by tile", -3, -1, false},    {"at 0, 0", 0, 0, true},
        {"at -3, -1", -3, -1, true},        {"at 5, 2", 5, 2, true},
        {"at a whole tile", -8, -16, true}, {"at a fraction", -2.75, -0.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawAndRead(kTiledPixelsSize, script::kBlack, [&] {
            gml::GMLValue sprite, frame, x, y;
            gml::value_init_real(&sprite, kTiledSprite);
            gml::value_init_real(&frame, 0);
            gml::value_init_real(&x, c.x);
            gml::value_init_real(&y, c.y);
            gml::draw_sprite_tiled(&sprite, &frame, &x, &y);
        });
        EXPECT_EQ(static_cast<bool>(gml::RunekilnGraphics::Instance()->GetTiledPlane().Picture()), c.asOne);
        EXPECT_EQ(WrongPixels(c.x, c.y), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TiledSpriteBackEndPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
