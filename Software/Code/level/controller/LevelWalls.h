// The level's collision walls, prepared once when the game controller is
// created: walls of one kind stacked at one position are reduced to one,
// and straight runs of thin wall pieces (8 pixels wide or high, one piece
// every 32 pixels) are merged into their first piece, whose collision mask
// then covers the whole run, so a level holds far fewer wall instances.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the game controller. Leaves done_flag 1 on every
// wall that was visited and, on the first piece of a merged run, the number
// of absorbed pieces in loop_index (at most 39, so a run spans at most 40
// pieces). global.scratch_id, scratch_x and scratch_y hold the last wall
// whose duplicates were looked for.
gml::GMLValue* level_walls_prepare(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// The collision mask sprite of a run with that many absorbed pieces (1 to
// 39), vertical or horizontal; -1 for any other count.
int32_t wall_run_mask(int32_t absorbed, bool vertical);
