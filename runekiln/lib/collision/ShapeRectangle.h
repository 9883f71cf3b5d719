// Whether a collision shape meets an integer rectangle of the room. The
// shape covers the pixels of its bounding box (edges inclusive); the
// rectangle from (x1, y1) to (x2, y2) covers the pixels x1 <= x < x2 and
// y1 <= y < y2, so rectangles that only touch the box's far edge do not meet
// it. Coordinates are 64-bit so that callers can form them without overflow.
#pragma once

#include <cstdint>

#include "runekiln/lib/collision/CollisionManager.h"

namespace gml {

inline bool shape_meets_rectangle(const CollisionShape& shape, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (shape.right < shape.left || shape.bottom < shape.top) return false;
    return shape.left < x2 && shape.right >= x1 && shape.top < y2 && shape.bottom >= y1;
}

}  // namespace gml
