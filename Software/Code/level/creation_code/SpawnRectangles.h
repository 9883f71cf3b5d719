// The spawn-exclusion rectangles that creation code gives a spawner: the
// count, then every rectangle's edges element by element, rectangle 0
// first, within a rectangle in the order the body writes them.
#pragma once

#include <initializer_list>

#include "runekiln/lib/instance/GMLInstance.h"

namespace qwv2::creation_code {

struct SpawnRectangle {
    double left;
    double right;
    double top;
    double bottom;
};

enum class EdgeOrder { LeftTopRightBottom, LeftRightTopBottom };

// spawn_block_count = count; spawn_block_left/right/top/bottom[i] per
// rectangle (a single rectangle leaves plain numbers).
void set_spawn_rectangles(gml::GMLInstance* self, double count, EdgeOrder order,
                          std::initializer_list<SpawnRectangle> rectangles);

}  // namespace qwv2::creation_code
