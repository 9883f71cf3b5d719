// The per-pixel collision masks of the sprites, read once while loading from
// the masks table file. Each record holds one sprite's frames: rows of
// `stride` bytes, frame after frame; the pixel (x, y) of frame f is solid
// when bit x mod 8 of byte (f * height + y) * stride + x / 8 is set.
//
// File: int32 record count, then per record int32 sprite index, stride,
// width, height, frame count and stride * height * frames bytes of bits.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/ByteCursor.h"

namespace gml {

struct CollisionMaskSet {
    int32_t valid = 1;
    int32_t spriteIndex = -1;
    int32_t stride = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frames = 0;
    std::vector<uint8_t> bits;

    // False outside 0..width - 1, 0..height - 1 or 0..frames - 1.
    bool Bit(int32_t frame, int32_t x, int32_t y) const
    {
        if (x < 0 || x >= width || y < 0 || y >= height || frame < 0 || frame >= frames) return false;
        const size_t byte = (static_cast<size_t>(frame) * static_cast<size_t>(height) + static_cast<size_t>(y)) *
                                static_cast<size_t>(stride) +
                            static_cast<size_t>(x >> 3);
        return (bits[byte] >> (x & 7)) & 1;
    }
};

class CollisionMaskTable {
public:
    // Reads the records of a masks file. A record whose sprite lies outside
    // 0..spriteCount - 1 is passed over; reading stops at a record with a
    // negative size, a stride below (width + 7) / 8 or bits past the end of
    // the file, keeping the records before it. Returns the records kept.
    int32_t Read(platform::ByteReader& in, int32_t spriteCount);
    // The mask set of a sprite, or none.
    const CollisionMaskSet* Get(int32_t sprite) const;
    int32_t Count() const { return static_cast<int32_t>(sets_.size()); }
    void Clear();
    // Adds one set in memory (tools and tests); the sprite table grows to
    // hold the sprite.
    void Add(CollisionMaskSet set);

private:
    std::vector<int32_t> entries_;       // per sprite: the record number, or -1
    std::deque<CollisionMaskSet> sets_;  // a deque: cached set pointers stay put
};

}  // namespace gml
