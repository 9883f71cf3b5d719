#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

void RunekilnGraphics::GetBlendFactors(int32_t out[4]) const
{
    for (int i = 0; i < 4; ++i) out[i] = blend_[i];
}

void RunekilnGraphics::SetBlendFactors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                                       int32_t alphaDestination)
{
    blend_[0] = colourSource;
    blend_[1] = colourDestination;
    blend_[2] = alphaSource;
    blend_[3] = alphaDestination;
}

void RunekilnGraphics::RecordSpriteFromScreen(int32_t, int32_t, int32_t)
{
    // The graphics command list is attached by the graphics pipeline; until
    // then there is no thread to run the capture.
}

uint32_t graphics_base_width()
{
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    return g ? g->BaseWidth() : RunekilnGraphics::kDefaultBaseWidth;
}

uint32_t graphics_base_height()
{
    RunekilnGraphics* g = RunekilnGraphics::Instance();
    return g ? g->BaseHeight() : RunekilnGraphics::kDefaultBaseHeight;
}

GMLValue* screen_base_height(GMLValue* result)
{
    return value_init_real(result, static_cast<double>(graphics_base_height()));
}

void graphics_set_draw_enabled(const GMLValue* value)
{
    if (RunekilnGraphics* g = RunekilnGraphics::Instance()) g->SetDrawEnabled(value_to_bool(value));
}

void get_blend_factors(int32_t out[4])
{
    if (RunekilnGraphics* g = RunekilnGraphics::Instance()) {
        g->GetBlendFactors(out);
        return;
    }
    out[0] = 2;
    out[1] = 3;
    out[2] = 2;
    out[3] = 3;
}

void set_blend_factors(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                       int32_t alphaDestination)
{
    if (RunekilnGraphics* g = RunekilnGraphics::Instance())
        g->SetBlendFactors(colourSource, colourDestination, alphaSource, alphaDestination);
}

}  // namespace gml
