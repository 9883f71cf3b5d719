// Executors of the sprite draw built-ins: entries of the sprite manager's
// batch. A sprite without a slot, or whose slot has nothing to show (no
// texture, or an entry its page lacks), draws nothing. (The background
// executors are with the background built-ins.)
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {

void draw_sprite_exec(int32_t sprite, float subimage, float x, float y);
void draw_sprite_ext_exec(int32_t sprite, float subimage, float x, float y, float xscale, float yscale, float angle,
                          const GMLColor& colour, float alpha);
void draw_sprite_general_exec(int32_t sprite, float subimage, float left, float top, float width, float height, float x,
                              float y, float xscale, float yscale, float angle, const GMLColor& c1, const GMLColor& c2,
                              const GMLColor& c3, const GMLColor& c4, float alpha);
void draw_sprite_part_ext_exec(int32_t sprite, float subimage, float left, float top, float width, float height,
                               float x, float y, float xscale, float yscale, const GMLColor& colour, float alpha);
void draw_sprite_tiled_exec(int32_t sprite, float subimage, float x, float y, float xscale, float yscale,
                            const GMLColor& colour, float alpha, float areaWidth, float areaHeight);

}  // namespace gml
