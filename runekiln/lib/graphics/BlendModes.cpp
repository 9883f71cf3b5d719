/*
 * Turns the scripts' blend numbers into factors by table lookup, with the script value as the
 * index and a range check before each read. draw_set_blend_mode expands a mode into four factors
 * and passes them on still in script numbering. blend_engine_factor is the separate step that maps
 * one such number to the engine's constant.
 */
#include "runekiln/lib/graphics/BlendModes.h"

#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

namespace {

// The index is the script value, so the order must follow EBlendModes: bm_src_alpha is 8 and entry
// 8 is source alpha. The four leading zeros keep the factors from sliding down onto the mode
// numbers 0..3.
constexpr uint32_t kBlendEngineFactors[] = {
    kTxBlendZero,                      // blend mode 0
    kTxBlendZero,                      // blend mode 1
    kTxBlendZero,                      // blend mode 2
    kTxBlendZero,                      // blend mode 3
    kTxBlendZero,                      // zero
    kTxBlendOne,                       // one
    kTxBlendSourceColour,              // source colour
    kTxBlendInverseSourceColour,       // inverse source colour
    kTxBlendSourceAlpha,               // source alpha
    kTxBlendInverseSourceAlpha,        // inverse source alpha
    kTxBlendDestinationAlpha,          // destination alpha
    kTxBlendInverseDestinationAlpha,   // inverse destination alpha
    kTxBlendDestinationColour,         // destination colour
    kTxBlendInverseDestinationColour,  // inverse destination colour
    kTxBlendSourceAlphaSaturate,       // source alpha saturated
};

struct BlendModeFactors {
    int32_t colourSource, colourDestination, alphaSource, alphaDestination;
};
// The row number is the mode, so bm_add (1) reads the second row.
constexpr BlendModeFactors kBlendModeFactors[] = {
    {bm_src_alpha, bm_inv_src_alpha, bm_src_alpha, bm_inv_src_alpha},
    {bm_src_alpha, bm_one, bm_src_alpha, bm_one},
    {bm_zero, bm_inv_src_color, bm_zero, bm_inv_src_alpha},
    {bm_src_alpha, bm_inv_src_color, bm_src_alpha, bm_inv_src_alpha},
};

}  // namespace

uint32_t blend_engine_factor(int32_t value)
{
    constexpr int32_t count = static_cast<int32_t>(sizeof kBlendEngineFactors / sizeof kBlendEngineFactors[0]);
    return value >= 0 && value < count ? kBlendEngineFactors[value] : kTxBlendZero;
}

void draw_set_blend_mode(const GMLValue* mode)
{
    const int32_t m = arg_int(mode);
    constexpr int32_t count = static_cast<int32_t>(sizeof kBlendModeFactors / sizeof kBlendModeFactors[0]);
    // Leaves before any factor is passed on, so the factors set earlier stay in force.
    if (m < 0 || m >= count) return;
    const BlendModeFactors& f = kBlendModeFactors[m];
    set_blend_factors(f.colourSource, f.colourDestination, f.alphaSource, f.alphaDestination);
}

}  // namespace gml
