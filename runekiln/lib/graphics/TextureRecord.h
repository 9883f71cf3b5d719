// The entry the texture pool keeps for a texture id. Textures handed out
// for a sprite's frame name that sprite and frame.
#pragma once

#include <cstdint>

namespace gml {

struct TextureRecord {
    enum Kind : int32_t { kNone = 0, kSpriteFrame = 1 };

    int32_t id = -1;
    int32_t kind = kNone;
    int32_t sprite = -1;
    int32_t frame = 0;
};

}  // namespace gml
