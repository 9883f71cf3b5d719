// The entry the surface pool keeps for a surface id: its size, and the id
// of the texture record that names it (-1 until surface_get_texture asks
// for one).
#pragma once

#include <cstdint>

namespace gml {

struct SurfaceRecord {
    int32_t id = -1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t texture = -1;
};

}  // namespace gml
