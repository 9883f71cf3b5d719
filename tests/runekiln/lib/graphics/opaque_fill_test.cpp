// A filled rectangle whose corners are all opaque is drawn with blending off
// where the blend lets an opaque source replace the pixel (the same pixels,
// without reading the target); every other rectangle is drawn under the
// blend as set, and the blend state after the draw is the one before it.
#include "runekiln/lib/graphics/SurfaceFixture.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"

#include <array>
#include <functional>
#include <vector>

namespace {

// Draws shapes through the primitive renderer and judges them by the commands they leave in the
// render list, not by pixels. Each case sets the blend factors and the enable flag, notes how many
// commands are already recorded, draws one shape, then has BlendSince replay the commands from
// that point. The replay yields the blend state at the draw and after it, and the renderer's own
// flag is compared as well. The list is shared by all cases of a test, so a replay must begin at
// the count taken just before its draw.
class OpaqueFill : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        // The primitive renderer is created inside the base fixture's lifetime and destroyed
        // before it ends. If Create fails, the fatal assertion skips the test body, but TearDown
        // still runs and calls Destroy.
        SurfaceFixture::SetUp();
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
    }
    void TearDown() override
    {
        gml::PrimitiveRenderer::Destroy();
        SurfaceFixture::TearDown();
    }

    // From the command `from` on: whether blending was on at each draw
    // (starting from `on`), and whether it is on after the last command.
    struct Recorded {
        std::vector<bool> atDraws;
        bool after = false;
    };
    // The caller must pass the state in force at `from`, since the tail may hold no blend command
    // at all. Starting with blending on, the commands disable, draw, enable give atDraws {false}
    // and after true; an empty tail gives no draws and after equal to `on`.
    Recorded BlendSince(size_t from, bool on) const
    {
        Recorded recorded;
        const std::vector<TxRenderCommand>& commands = renderer_->GetRenderList()->GetData().commands;
        for (size_t i = from; i < commands.size(); ++i) {
            const TxRenderCommand& c = commands[i];
            if (c.type == kTxRenderBlendEnable) on = c.w1 != 0;
            if (c.type == kTxRenderDrawArrays || c.type == kTxRenderDrawIndexed) recorded.atDraws.push_back(on);
        }
        recorded.after = on;
        return recorded;
    }
};

TEST_F(OpaqueFill, OnlyOpaqueFillsUnderAReplacingBlendAreDrawnWithBlendingOff)
{
    using Factors = std::array<uint32_t, 4>;
    // Factors are source and target for colour, then source and target for alpha. At alpha 1 this
    // set gives source * 1 + target * 0, the plain source.
    const Factors normal{kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                         kTxBlendInverseSourceAlpha};
    const Factors sourceOnly{kTxBlendOne, kTxBlendZero, kTxBlendOne, kTxBlendZero};
    const Factors additive{kTxBlendSourceAlpha, kTxBlendOne, kTxBlendSourceAlpha, kTxBlendOne};
    // The target is scaled by one minus the source colour: a red of 0.2 leaves 0.8 of the target's
    // red, so even an opaque source needs the target.
    const Factors subtract{kTxBlendZero, kTxBlendInverseSourceColour, kTxBlendZero, kTxBlendInverseSourceAlpha};
    // The colour pair replaces at alpha 1, but the alpha pair gives source * 0 + target * 1, so
    // looking at the colour factors alone would wrongly turn blending off.
    const Factors alphaKept{kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendZero, kTxBlendOne};
    struct Case {
        const char* what;
        bool blend;
        Factors factors;
        std::array<float, 4> alphas;
        bool outline;
        bool blendAtDraw;
    };
    const Case cases[] = {
        {"opaque under normal blending", true, normal, {1, 1, 1, 1}, false, false},
        {"opaque under source-only blending", true, sourceOnly, {1, 1, 1, 1}, false, false},
        {"one corner translucent", true, normal, {1, 1, 0.5f, 1}, false, true},
        {"one corner transparent", true, normal, {0, 1, 1, 1}, false, true},
        {"additive blending keeps the target's part", true, additive, {1, 1, 1, 1}, false, true},
        {"subtractive blending multiplies the target", true, subtract, {1, 1, 1, 1}, false, true},
        {"the target's alpha kept", true, alphaKept, {1, 1, 1, 1}, false, true},
        {"an outline is left as it is", true, normal, {1, 1, 1, 1}, true, true},
        {"blending already off", false, normal, {1, 1, 1, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->SetBlendFactors(c.factors[0], c.factors[1], c.factors[2], c.factors[3]);
        renderer_->SetBlendEnable(c.blend ? 1 : 0);
        // Counted after the state is set, so the replay can start from c.blend.
        const size_t from = renderer_->GetRenderList()->GetData().commands.size();
        const auto corner = [&](int i) { return gml::PrimitiveColour{0.2f, 0.4f, 0.6f, c.alphas[i]}; };
        gml::PrimitiveRenderer::Instance()->DrawRectangle(0, 0, 64, 32, corner(0), corner(1), corner(2), corner(3),
                                                          c.outline);
        const Recorded recorded = BlendSince(from, c.blend);
        // Fatal, because the next line indexes the first draw.
        ASSERT_EQ(recorded.atDraws.size(), 1u);
        EXPECT_EQ(recorded.atDraws[0], c.blendAtDraw);
        EXPECT_EQ(recorded.after, c.blend);
        EXPECT_EQ(renderer_->GetBlendFlag(), c.blend ? 1 : 0);
    }
}

// Triangles, line bands and circles take the same road: all of their
// colours opaque under a replacing blend, blending off for the draw.
TEST_F(OpaqueFill, OpaqueTrianglesLinesAndCirclesAreDrawnWithBlendingOff)
{
    using Draw = std::function<void(float alpha)>;
    gml::PrimitiveRenderer* primitives = gml::PrimitiveRenderer::Instance();
    const auto colour = [](float alpha) { return gml::PrimitiveColour{0.2f, 0.4f, 0.6f, alpha}; };
    const struct {
        const char* what;
        Draw draw;
    } shapes[] = {
        {"a triangle, its last corner at the alpha",
         [&](float a) { primitives->DrawTriangle(0, 0, 30, 0, 0, 20, colour(1), colour(1), colour(a)); }},
        {"a line band, its end at the alpha",
         [&](float a) { primitives->DrawLineWidth(0, 0, 30, 10, 3, colour(1), colour(a)); }},
        {"a circle, its rim at the alpha", [&](float a) { primitives->DrawCircle(16, 16, 10, colour(1), colour(a)); }},
    };
    const uint32_t normal[4] = {kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                                kTxBlendInverseSourceAlpha};
    const uint32_t additive[4] = {kTxBlendSourceAlpha, kTxBlendOne, kTxBlendSourceAlpha, kTxBlendOne};
    struct Case {
        const char* what;
        // Points at the local arrays above, which outlive the cases.
        const uint32_t* factors;
        float alpha;
        bool blendAtDraw;
    };
    const Case cases[] = {
        {"opaque under normal blending", normal, 1.0f, false},
        {"one colour translucent", normal, 0.5f, true},
        {"one colour transparent", normal, 0.0f, true},
        {"opaque under additive blending", additive, 1.0f, true},
    };
    for (const auto& shape : shapes)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape.what << ", " << c.what);
            renderer_->SetBlendFactors(c.factors[0], c.factors[1], c.factors[2], c.factors[3]);
            renderer_->SetBlendEnable(1);
            const size_t from = renderer_->GetRenderList()->GetData().commands.size();
            shape.draw(c.alpha);
            const Recorded recorded = BlendSince(from, true);
            ASSERT_EQ(recorded.atDraws.size(), 1u);
            EXPECT_EQ(recorded.atDraws[0], c.blendAtDraw);
            EXPECT_TRUE(recorded.after);
            EXPECT_EQ(renderer_->GetBlendFlag(), 1);
        }
}

}  // namespace
