// The sprite batch's entry (one quad in 34 floats) and its conversion into
// the four vertices the sprite shader draws, with the shared quad index
// pattern. Plain functions, so the converted geometry can be checked
// without a renderer.
//
// Entry words:
//   0-15  colours (red, green, blue, alpha) of the bottom-left, top-left,
//         bottom-right and top-right corners
//   16-17 origin offset x, y (pixels, already scaled)
//   18-19 position x, y
//   20-21 sine and cosine of the rotation
//   22-23 texture coordinates of the top-left corner
//   24-25 texture extent (width, height in texture coordinates)
//   26-27 drawn width and height (pixels, already scaled)
//   28    z
//   29    rotation in radians
//   30-33 the part of the quad a draw needs (FrameTrim.h), as the share of
//         its width or height cut off at the left, top, right and bottom;
//         all zero for the whole quad
// and apart from the words whether every texel the quad samples is fully
// opaque (FrameTrim.h's frame_opaque, for the rectangle last given).
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

struct SpriteBatchEntry {
    static constexpr int kCutLeft = 30;
    float words[34] = {};
    bool opaqueTexels = false;
};

// The quad shows its texels as they are, alpha 1 everywhere: its texels
// are opaque and its four corners' alphas are 1.
bool sprite_entry_opaque(const SpriteBatchEntry& entry);

// A flushed vertex: position, texture coordinate, colour (36 bytes).
struct SpriteVertex {
    float x, y, z;
    float u, v;
    float red, green, blue, alpha;
};
static_assert(sizeof(SpriteVertex) == 36, "the sprite vertex format is nine floats");

// Writes the entry's four corners in the order bottom-left, top-left,
// bottom-right, top-right.
void convert_sprite_entry(const SpriteBatchEntry& entry, SpriteVertex out[4]);
// The same for the part of the quad its cuts leave, each point of it with
// the place and texture coordinate it has in the whole quad (corners not
// cut are the whole quad's, bit for bit). The whole quad when its corner
// colours differ: a cut would move the diagonal the colours are shaded
// along.
void convert_trimmed_sprite_entry(const SpriteBatchEntry& entry, SpriteVertex out[4]);

// Indices for `quads` quads: quad q (vertices 4q .. 4q + 3) is drawn as the
// triangles (4q, 4q + 1, 4q + 2) and (4q + 2, 4q + 1, 4q + 3).
std::vector<uint16_t> build_quad_indices(uint32_t quads);

}  // namespace gml
