#include "runekiln/lib/graphics/TextDrawExecutors.h"

#include "runekiln/lib/resources/FontManager.h"

namespace gml {

void draw_set_font_exec(int32_t font)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderFont(font);
}

void draw_set_halign_exec(int32_t value)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderHalign(value);
}

void draw_set_valign_exec(int32_t value)
{
    if (FontManager* fonts = FontManager::Instance()) fonts->SetRenderValign(value);
}

void draw_text_exec(float, float, const TxString&) {}
void draw_text_colour_exec(float, float, const TxString&, const GMLColor&, const GMLColor&, const GMLColor&,
                           const GMLColor&, float)
{
}
void draw_text_transformed_exec(float, float, const TxString&, float, float, float) {}
void draw_text_transformed_colour_exec(float, float, const TxString&, float, float, float, const GMLColor&,
                                       const GMLColor&, const GMLColor&, const GMLColor&, float)
{
}

}  // namespace gml
