/*
 * Turns batch entries into vertices and supplies the indices that draw them. Both converters work
 * out corner offsets from the origin and leave rotation, placing and colours to write_corners; the
 * trimmed one falls back to the whole quad. The corner order is shared by the colour words, the
 * corner arrays and the index pattern, so a change to one must be made in all.
 */
#include "runekiln/lib/resources/SpriteBatch.h"

#include <cstddef>

namespace gml {

namespace {

struct Corner {
    float dx, dy, u, v;
};

// Rotates each offset about the origin, then adds the position. As y grows downwards, sine 1 and
// cosine 0 turn the offset (10, 0) into (0, -10), a quarter turn counter-clockwise on screen.
void write_corners(const SpriteBatchEntry& entry, const Corner corners[4], SpriteVertex out[4])
{
    const float* w = entry.words;
    const float x = w[18], y = w[19], s = w[20], c = w[21], z = w[28];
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

// The entry's corner colours (words 0-15) are one colour.
bool one_colour(const float* w)
{
    for (int i = 4; i < 16; ++i)
        if (w[i] != w[i % 4]) return false;
    return true;
}

}  // namespace

void convert_sprite_entry(const SpriteBatchEntry& entry, SpriteVertex out[4])
{
    const float* w = entry.words;
    const float ox = w[16], oy = w[17], width = w[26], height = w[27];
    const float uL = w[22], vT = w[23], uR = uL + w[24], vB = vT + w[25];
    const Corner corners[4] = {
        {-ox, height - oy, uL, vB},
        {-ox, -oy, uL, vT},
        {width - ox, height - oy, uR, vB},
        {width - ox, -oy, uR, vT},
    };
    write_corners(entry, corners, out);
}

void convert_trimmed_sprite_entry(const SpriteBatchEntry& entry, SpriteVertex out[4])
{
    const float* w = entry.words;
    const float* cut = w + SpriteBatchEntry::kCutLeft;
    if ((cut[0] == 0.0f && cut[1] == 0.0f && cut[2] == 0.0f && cut[3] == 0.0f) || !one_colour(w)) {
        convert_sprite_entry(entry, out);
        return;
    }
    // Each edge at its share of the quad: a share of 0 or 1 gives the
    // whole quad's value exactly (a - b is a + -b).
    const float ox = w[16], oy = w[17], width = w[26], height = w[27];
    // With width 100, origin 20 and cuts of 0.25 at left and right, the edges lie at shares 0.25
    // and 0.75, so x runs from 5 to 55. Texture coordinates use the same shares, which keeps the
    // texels in place.
    const float left = cut[0], top = cut[1], right = 1.0f - cut[2], bottom = 1.0f - cut[3];
    const float xL = -ox + left * width, xR = -ox + right * width;
    const float yT = -oy + top * height, yB = -oy + bottom * height;
    const float uL = w[22] + left * w[24], uR = w[22] + right * w[24];
    const float vT = w[23] + top * w[25], vB = w[23] + bottom * w[25];
    const Corner corners[4] = {
        {xL, yB, uL, vB},
        {xL, yT, uL, vT},
        {xR, yB, uR, vB},
        {xR, yT, uR, vT},
    };
    write_corners(entry, corners, out);
}

bool sprite_entry_opaque(const SpriteBatchEntry& entry)
{
    const float* w = entry.words;
    return entry.opaqueTexels && w[3] == 1.0f && w[7] == 1.0f && w[11] == 1.0f && w[15] == 1.0f;
}

std::vector<uint16_t> build_quad_indices(uint32_t quads)
{
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (uint32_t q = 0; q < quads; ++q) {
        // Sixteen-bit indices reach vertex 65535, so the pattern holds for up to 16384 quads; the
        // next quad's base would wrap to 0.
        const uint16_t b = static_cast<uint16_t>(q * 4);
        // The second triangle runs along the shared diagonal the other way, which gives both
        // triangles the same winding.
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
