// The record the sprites pool keeps for each sprite index: its id and three
// words that start at 0.
#pragma once

#include <cstdint>

namespace gml {

struct SpriteHandle {
    int32_t id = -1;
    int32_t words[3] = {0, 0, 0};
};

}  // namespace gml
