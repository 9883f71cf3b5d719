// A placed instance of a room's data: 12 bytes {int32 id, a 16-bit field,
// int16 object index, int16 x, int16 y}.
#pragma once

#include <cstdint>

namespace gml {

struct PlacedInstance {
    int32_t id = 0;
    uint16_t field = 0;
    int16_t objectIndex = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// A room holds at most this many placed instances.
constexpr int32_t kMaxPlacedInstances = 1024;

}  // namespace gml
