// A motion grid, as far as the handle pool needs it: its handle id.
#pragma once

#include <cstdint>

namespace gml {

class MotionGrid {
public:
    int32_t id = -1;
};

}  // namespace gml
