// The entry the texture pool keeps for a texture id: what the texture shows,
// either a frame of a sprite (kind 0, source = the sprite index, frame = the
// frame) or a surface (kind 1, source = the surface id). A record not yet
// given a picture is of kind 2.
#pragma once

#include <cstdint>

namespace gml {

struct TextureRecord {
    static constexpr int32_t kSpriteFrame = 0;
    static constexpr int32_t kSurface = 1;
    static constexpr int32_t kAllocated = 2;

    int32_t id = -1;
    int32_t kind = kAllocated;
    int32_t source = -1;
    int32_t frame = 0;
};

}  // namespace gml
