// The background built-ins: sizes for the scripts, and the graphics-thread
// executors of the background draws, which put one entry into the sprite
// batch from the background's atlas page.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// The background record's width or height; 0 for an unknown background.
GMLValue* background_get_width(GMLValue* result, const GMLValue* background);
GMLValue* background_get_height(GMLValue* result, const GMLValue* background);

// Graphics thread. `background` is the handle id; a handle without an
// entry, or a background without a record, draws nothing. A negative width
// or height means the background's own.
void draw_background_general_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                                  float y, float xscale, float yscale, float rotation, int32_t c1, int32_t c2,
                                  int32_t c3, int32_t c4, float alpha);
void draw_background_exec(int32_t background, float x, float y);
void draw_background_ext_exec(int32_t background, float x, float y, float xscale, float yscale, float rotation,
                              int32_t colour, float alpha);
void draw_background_part_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                               float y);
void draw_background_part_ext_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height,
                                   float x, float y, float xscale, float yscale, int32_t colour, float alpha);

}  // namespace gml
