// The entry the texture pool keeps for a texture id.
#pragma once

#include <cstdint>

namespace gml {

struct TextureRecord {
    int32_t id = -1;
};

}  // namespace gml
