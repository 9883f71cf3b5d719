// Executors of the text built-ins: the render side's font and alignment
// are the font manager's, which draws the texts. An empty string draws
// nothing, and so does draw_text_transformed with a negative scale.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {

void draw_set_font_exec(int32_t font);
void draw_set_halign_exec(int32_t value);
void draw_set_valign_exec(int32_t value);
void draw_text_exec(float x, float y, const TxString& text);
void draw_text_colour_exec(float x, float y, const TxString& text, const GMLColor& c1, const GMLColor& c2,
                           const GMLColor& c3, const GMLColor& c4, float alpha);
void draw_text_transformed_exec(float x, float y, const TxString& text, float xscale, float yscale, float angle);
void draw_text_transformed_colour_exec(float x, float y, const TxString& text, float xscale, float yscale, float angle,
                                       const GMLColor& c1, const GMLColor& c2, const GMLColor& c3, const GMLColor& c4,
                                       float alpha);

}  // namespace gml
