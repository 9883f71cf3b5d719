#include "runekiln/lib/resources/SpriteBatch.h"

#include <cstddef>

namespace gml {

void convert_sprite_entry(const SpriteBatchEntry& entry, SpriteVertex out[4])
{
    const float* w = entry.words;
    const float x = w[18], y = w[19], s = w[20], c = w[21];
    const float ox = w[16], oy = w[17], width = w[26], height = w[27], z = w[28];
    const float uL = w[22], vT = w[23], uR = uL + w[24], vB = vT + w[25];
    struct Corner {
        float dx, dy, u, v;
    };
    const Corner corners[4] = {
        {-ox, height - oy, uL, vB},
        {-ox, -oy, uL, vT},
        {width - ox, height - oy, uR, vB},
        {width - ox, -oy, uR, vT},
    };
    for (int i = 0; i < 4; ++i) {
        const Corner& k = corners[i];
        out[i] = SpriteVertex{x + k.dx * c + k.dy * s,
                              y - k.dx * s + k.dy * c,
                              z,
                              k.u,
                              k.v,
                              w[i * 4 + 0],
                              w[i * 4 + 1],
                              w[i * 4 + 2],
                              w[i * 4 + 3]};
    }
}

std::vector<uint16_t> build_quad_indices(uint32_t quads)
{
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (uint32_t q = 0; q < quads; ++q) {
        const uint16_t b = static_cast<uint16_t>(q * 4);
        const uint16_t pattern[6] = {b,
                                     static_cast<uint16_t>(b + 1),
                                     static_cast<uint16_t>(b + 2),
                                     static_cast<uint16_t>(b + 2),
                                     static_cast<uint16_t>(b + 1),
                                     static_cast<uint16_t>(b + 3)};
        indices.insert(indices.end(), pattern, pattern + 6);
    }
    return indices;
}

}  // namespace gml
