// The entry the surface pool keeps for a surface id.
#pragma once

#include <cstdint>

namespace gml {

struct SurfaceRecord {
    int32_t id = -1;
};

}  // namespace gml
