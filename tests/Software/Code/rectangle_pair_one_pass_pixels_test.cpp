// Two filled rectangles over the same place, one right after the other,
// under the subtractive blend (blend mode 2), as the menus' backdrops shade
// their gradient: through the real shaders of both back-ends the two are one
// pass of the pair program, and the picture is the two passes' within one in
// 255 a channel, for gradients and for flat colours at part alpha. Another
// place, a sprite, a clear or another blend between them keeps two passes in
// the order drawn.
#include "tests/Software/Code/ClearPassPixels.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"

namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;
using script::Value;

constexpr int32_t kBetweenSprite = 61;

// The unindexed draws (the shapes) in the current list, taken on the
// command thread.
size_t g_pairShapeDraws = 0;
void count_pair_shape_draws()
{
    size_t n = 0;
    for (const TxRenderCommand& c : gml::BrasswingRenderer::Instance()->GetRenderList()->GetData().commands)
        n += c.type == kTxRenderDrawArrays ? 1 : 0;
    g_pairShapeDraws = n;
}

class RectanglePairOnePass : public clearpixels::ClearPassPixels {
protected:
    void SetUp() override
    {
        ClearPassPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        PaintSprites({{kBetweenSprite, {{200, 40, 90}}, true}});
    }

    // The picture with `draw` over it, and the shapes `draw` drew.
    std::vector<pixeltest::Rgb> Drawn(const std::function<void()>& draw, size_t& shapes)
    {
        size_t before = 0;
        std::vector<pixeltest::Rgb> pixels = Read([&] {
            Picture();
            gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
            gml::record_frame_command(&count_pair_shape_draws);
            graphics->WaitUntilDrained();
            before = g_pairShapeDraws;
            draw();
            // What is held back is drawn by the next draw.
            Blend(gml::bm_normal);
            gml::record_frame_command(&count_pair_shape_draws);
            graphics->WaitUntilDrained();
        });
        shapes = g_pairShapeDraws - before;
        return pixels;
    }
};

// A backdrop's shading: a gradient to teal, then one to grey, over a band.
void teal_then_grey(const std::function<void()>& between)
{
    namespace s = script;
    const auto band = [](double bottom) {
        Value l(-2), t(4), r(kClearPixelsSize + 2), b(kClearPixelsSize - 4), top(s::kBlack), low(bottom), filled(0);
        gml::draw_rectangle_colour(l.get(), t.get(), r.get(), b.get(), top.get(), top.get(), low.get(), low.get(),
                                   filled.get());
    };
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    band(s::kTeal);
    between();
    band(s::kGray);
}

struct PairCase {
    const char* what;
    std::function<void(const std::function<void()>&)> draw;  // the two, with `between` after the first
    std::function<void()> between;
    size_t shapes;  // drawn with nothing kept apart
};

TEST_P(RectanglePairOnePass, TwoSubtractiveRectanglesOverOnePlaceAreOnePass)
{
    namespace s = script;
    const auto nothing = [] {};
    const auto flatAtHalf = [](const std::function<void()>& between) {
        gml::draw_set_blend_mode(Value(gml::bm_subtract));
        gml::draw_set_alpha(Value(0.5));
        Rectangle(3, 5, 27, 30, s::kOlive, s::kOlive, s::kOlive, s::kOlive);
        between();
        Rectangle(3, 5, 27, 30, s::kLtGray, s::kLtGray, s::kLtGray, s::kLtGray);
        gml::draw_set_alpha(Value(1));
    };
    const auto twoPlaces = [](const std::function<void()>& between) {
        gml::draw_set_blend_mode(Value(gml::bm_subtract));
        Rectangle(0, 0, 20, 20, s::kBlack, s::kTeal, s::kGray, s::kNavy);
        between();
        Rectangle(8, 8, 30, 30, s::kMaroon, s::kTeal, s::kGray, s::kBlack);
    };
    const auto sprite = [] { gml::draw_sprite(Value(kBetweenSprite), Value(0), Value(10), Value(12)); };
    const auto clear = [] { gml::draw_clear(Value(s::kPurple)); };
    const PairCase cases[] = {
        {"two gradients over one band", teal_then_grey, nothing, 1},
        {"two flat colours at half alpha", flatAtHalf, nothing, 1},
        {"two places", twoPlaces, nothing, 2},
        {"a sprite between", teal_then_grey, sprite, 2},
        {"a clear between", teal_then_grey, clear, 2},
    };
    // A change of blending between the two draws each alone, in turn.
    const auto apart = [](const std::function<void()>& between) {
        return [between] {
            gml::draw_set_blend_mode(Value(gml::bm_normal));
            gml::draw_set_blend_mode(Value(gml::bm_subtract));
            between();
        };
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        size_t apartShapes = 0, shapes = 0;
        const std::vector<pixeltest::Rgb> alone = Drawn([] {}, apartShapes);
        const std::vector<pixeltest::Rgb> twoPasses = Drawn([&] { c.draw(apart(c.between)); }, apartShapes);
        const std::vector<pixeltest::Rgb> joined = Drawn([&] { c.draw(c.between); }, shapes);
        EXPECT_EQ(apartShapes, 2u);
        EXPECT_EQ(shapes, c.shapes);
        EXPECT_GT(Differing(alone, twoPasses), kClearPixelsSize * kClearPixelsSize / 4) << "the two darken";
        if (c.shapes == 1) EXPECT_LE(LargestDifference(twoPasses, joined), 1);
        else EXPECT_EQ(Differing(twoPasses, joined), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RectanglePairOnePass, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
