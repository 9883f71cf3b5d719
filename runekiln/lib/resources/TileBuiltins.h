// The tile built-ins of the scripts. They act on the tile layers of the
// current room; without a current room they do nothing (tile_exists and the
// finders answer 0 or -1, the field readers undefined).
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// A tile of the background part at (x, y) and a depth; its id.
GMLValue* tile_add(GMLValue* result, const GMLValue* background, const GMLValue* left, const GMLValue* top,
                   const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                   const GMLValue* depth);
GMLValue* tile_delete(GMLValue* result, const GMLValue* id);
GMLValue* tile_exists(GMLValue* result, const GMLValue* id);
// A field of the tile; undefined when there is no such tile.
GMLValue* tile_get_background(GMLValue* result, const GMLValue* id);
GMLValue* tile_get_depth(GMLValue* result, const GMLValue* id);
GMLValue* tile_get_left(GMLValue* result, const GMLValue* id);
GMLValue* tile_get_top(GMLValue* result, const GMLValue* id);
GMLValue* tile_get_x(GMLValue* result, const GMLValue* id);
GMLValue* tile_get_y(GMLValue* result, const GMLValue* id);
// The tile's background (its page use moves with it; the grid keeps the
// tile's place).
GMLValue* tile_set_background(GMLValue* result, const GMLValue* id, const GMLValue* background);
// The tile's image part (the grid keeps the tile's old size).
GMLValue* tile_set_region(GMLValue* result, const GMLValue* id, const GMLValue* left, const GMLValue* top,
                          const GMLValue* width, const GMLValue* height);
// The most recent tile of the depth at the point, -1 when none.
GMLValue* tile_layer_find(GMLValue* result, const GMLValue* depth, const GMLValue* x, const GMLValue* y);
GMLValue* tile_layer_delete(GMLValue* result, const GMLValue* depth);
// Deletes every tile of the depth at the point, the most recent first.
GMLValue* tile_layer_delete_at(GMLValue* result, const GMLValue* depth, const GMLValue* x, const GMLValue* y);
GMLValue* tile_layer_depth(GMLValue* result, const GMLValue* depth, const GMLValue* newDepth);
GMLValue* tile_layer_hide(GMLValue* result, const GMLValue* depth);
GMLValue* tile_layer_show(GMLValue* result, const GMLValue* depth);

}  // namespace gml
