// Blend modes and factors: the script's blend state on the game thread and
// the engine factors the renderer records.
#include "runekiln/lib/graphics/SurfaceFixture.h"
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"

#include <array>
#include <cstring>

namespace {

using gml::GMLValue;
using graphicstest::Real;

// Adds the renderer's side to the fixture: get_blend_factors tells what the script sees, the
// recorded list tells what the renderer was given, and the tests compare both.
class BlendModes : public graphicstest::SurfaceFixture {
protected:
    // The factors of the last blend command the renderer recorded.
    std::array<uint32_t, 4> LastEngineFactors() const
    {
        // Four 99s come back when the list holds no blend command at all.
        std::array<uint32_t, 4> last{99, 99, 99, 99};
        // Goes through the whole list so that a later command replaces an earlier one. The command
        // thread appends to this list, so callers wait for it to drain first.
        for (const TxRenderCommand& c : renderer_->GetRenderList()->GetData().commands)
            if (c.type == kTxRenderBlendFactors) last = {c.w1, c.w2, c.w3, c.w4};
        return last;
    }
};

// Each mode stores its four script values and the renderer gets their
// engine factors; mode 4 is no mode and changes neither. Every mode is
// entered from a state no mode sets, so a mode that records nothing shows.
TEST_F(BlendModes, ModesSetTheirFactorsAndTheRendererGetsTheEngineOnes)
{
    struct Case {
        int32_t mode;
        std::array<int32_t, 4> script;
        std::array<uint32_t, 4> engine;
    };
    const std::array<int32_t, 4> start{gml::bm_dest_color, gml::bm_inv_dest_color, gml::bm_dest_alpha,
                                       gml::bm_src_alpha_sat};
    const std::array<uint32_t, 4> startEngine{kTxBlendDestinationColour, kTxBlendInverseDestinationColour,
                                              kTxBlendDestinationAlpha, kTxBlendSourceAlphaSaturate};
    // The engine column is the script column translated value by value. Mode 2 stores 4, 7, 4, 9,
    // which become zero, inverse source colour, zero, inverse source alpha; its second and fourth
    // factors differ, so a mix-up of the two pairs would show.
    const Case cases[] = {
        {0,
         {8, 9, 8, 9},
         {kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha}},
        {1, {8, 5, 8, 5}, {kTxBlendSourceAlpha, kTxBlendOne, kTxBlendSourceAlpha, kTxBlendOne}},
        {2, {4, 7, 4, 9}, {kTxBlendZero, kTxBlendInverseSourceColour, kTxBlendZero, kTxBlendInverseSourceAlpha}},
        {3,
         {8, 7, 8, 9},
         {kTxBlendSourceAlpha, kTxBlendInverseSourceColour, kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha}},
        {4, start, startEngine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set anew for each case, so no result depends on the mode before it. This call reaches
        // the renderer as well, which is why mode 4 can expect startEngine as the last recorded
        // factors.
        gml::set_blend_factors(start[0], start[1], start[2], start[3]);
        const GMLValue mode = Real(c.mode);
        gml::draw_set_blend_mode(&mode);
        // The script's factors could be read at once, but the renderer's only exist once the
        // command thread has run.
        graphics_->WaitUntilDrained();
        std::array<int32_t, 4> script{};
        gml::get_blend_factors(script.data());
        EXPECT_EQ(script, c.script);
        EXPECT_EQ(LastEngineFactors(), c.engine);
    }
}

// Needs no fixture, as the translation is called directly, with no graphics objects made. Several
// names and the values outside the table (15 and -1) share kTxBlendZero, so a zero result does not
// tell a known value from an unknown one.
TEST(BlendFactorTable, TranslatesTheVocabularyAndGivesZeroOutsideIt)
{
    const std::pair<int32_t, uint32_t> cases[] = {
        {gml::bm_normal, kTxBlendZero},
        {gml::bm_max, kTxBlendZero},
        {gml::bm_zero, kTxBlendZero},
        {gml::bm_one, kTxBlendOne},
        {gml::bm_src_color, kTxBlendSourceColour},
        {gml::bm_inv_src_color, kTxBlendInverseSourceColour},
        {gml::bm_src_alpha, kTxBlendSourceAlpha},
        {gml::bm_inv_src_alpha, kTxBlendInverseSourceAlpha},
        {gml::bm_dest_alpha, kTxBlendDestinationAlpha},
        {gml::bm_inv_dest_alpha, kTxBlendInverseDestinationAlpha},
        {gml::bm_dest_color, kTxBlendDestinationColour},
        {gml::bm_inv_dest_color, kTxBlendInverseDestinationColour},
        {gml::bm_src_alpha_sat, kTxBlendSourceAlphaSaturate},
        {15, kTxBlendZero},
        {-1, kTxBlendZero},
    };
    for (const auto& [value, factor] : cases) EXPECT_EQ(gml::blend_engine_factor(value), factor) << value;
}

// surface_copy draws with (one, zero) and gives the script its own factors
// back; the renderer ends with them too.
TEST_F(BlendModes, SurfaceCopyRestoresTheScriptsFactors)
{
    GMLValue a, b;
    const GMLValue size = Real(8);
    gml::surface_create(&a, &size, &size);
    gml::surface_create(&b, &size, &size);
    // Mode 1 is set first because its factors (8, 5, 8, 5) differ from the pair the copy draws
    // with, so a missing restore cannot pass unnoticed.
    const GMLValue mode = Real(1);
    gml::draw_set_blend_mode(&mode);
    const GMLValue zero = Real(0);
    gml::surface_copy(&a, &zero, &zero, &b);
    // The list and the target depth are checked below, so the copy has to have run by then.
    graphics_->WaitUntilDrained();
    std::array<int32_t, 4> script{};
    gml::get_blend_factors(script.data());
    EXPECT_EQ(script, (std::array<int32_t, 4>{8, 5, 8, 5}));
    // Looks at the last blend command, so the restore must be recorded after the copy's own
    // factors; otherwise one and zero would be found here.
    EXPECT_EQ(LastEngineFactors(),
              (std::array<uint32_t, 4>{kTxBlendSourceAlpha, kTxBlendOne, kTxBlendSourceAlpha, kTxBlendOne}));
    // A depth above 0 would mean a target was still pushed after the copy, and later drawing would
    // go there.
    EXPECT_EQ(gml::SurfaceTable::Instance()->TargetDepth(), 0) << "the copy's target was reset";
}

}  // namespace
