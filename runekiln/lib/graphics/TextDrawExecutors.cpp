#include "runekiln/lib/graphics/TextDrawExecutors.h"

namespace gml {

void draw_set_font_exec(int32_t) {}
void draw_set_halign_exec(int32_t) {}
void draw_set_valign_exec(int32_t) {}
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
