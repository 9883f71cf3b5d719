// The record the sprites pool keeps for each sprite: its id, the sprite
// index it stands for, and the texture handles given out for its frames
// (sprite_get_texture), one per frame position. The handles are ids in the
// textures pool; one whose texture is gone is made again when asked for.
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

struct SpriteHandle {
    int32_t id = -1;
    int32_t spriteIndex = -1;
    std::vector<int32_t> frameTextures;  // texture ids, -1 none yet

    SpriteHandle() = default;
    ~SpriteHandle() { ReleaseFrameTextures(); }
    SpriteHandle(const SpriteHandle&) = delete;
    SpriteHandle& operator=(const SpriteHandle&) = delete;

    // The texture id of (sprite, frame). `frameCount` is the sprite's frame
    // count: a count of 0 counts as 1, and any frame (a negative one too)
    // is taken modulo the count. -1 when no texture can be had.
    int32_t GetFrameTexture(int32_t sprite, int32_t frame, int32_t frameCount);
    // Gives every texture id back to the textures pool.
    void ReleaseFrameTextures();
};

}  // namespace gml
