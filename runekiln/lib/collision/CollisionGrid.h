// The collision manager's spatial grid as the room manager sets it up on
// every room entry: the area it covers and its cell size. The grid's cell
// lists belong to the collision pass.
#pragma once

#include <cstdint>

namespace gml {

struct CollisionGrid {
    int32_t width = 0;
    int32_t height = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;

    void Setup(int32_t areaWidth, int32_t areaHeight, int32_t cellW, int32_t cellH)
    {
        width = areaWidth;
        height = areaHeight;
        cellWidth = cellW;
        cellHeight = cellH;
    }
};

}  // namespace gml
