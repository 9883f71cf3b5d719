/*
 * Answers from a page's alpha mask which part of a frame can show and whether the frame is opaque.
 * Each query first goes through FrameBox, which rejects frames the mask cannot describe, and then
 * asks the mask about the frame's box, with or without a one-texel ring.
 */
#include "runekiln/lib/resources/FrameTrim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runekiln/lib/resources/AtlasPage.h"

namespace gml {

namespace {

// How far (texels) a texture coordinate may lie from its texel edge.
constexpr double kEdgeSlack = 1e-2;

bool AtTexel(float coordinate, int64_t texel, int32_t size)
{
    // The slack absorbs float rounding in the stored coordinate: 0.25 on a 1024-texel side gives
    // 256 and matches texel 256, while a coordinate half a texel off fails.
    return std::fabs(static_cast<double>(coordinate) * size - static_cast<double>(texel)) < kEdgeSlack;
}

// The frame's texels on the page, when the mask can speak for them: the
// frame lies on the mask's picture and its texture coordinates are its
// texels'.
bool FrameBox(const TxAlphaMask& mask, const AtlasFrame& frame, TxAlphaMask::Box& box)
{
    // Sums are made in 64 bits so that right and bottom cannot wrap before they are compared with
    // the mask's size.
    const int64_t left = frame.x;
    const int64_t top = frame.y;
    const int64_t right = left + frame.width;
    const int64_t bottom = top + frame.height;
    if (frame.width == 0 || frame.height == 0 || right > mask.Width() || bottom > mask.Height()) return false;
    if (!AtTexel(frame.leftU, left, mask.Width()) || !AtTexel(frame.rightU, right, mask.Width()) ||
        !AtTexel(frame.topV, top, mask.Height()) || !AtTexel(frame.bottomV, bottom, mask.Height()))
        return false;
    box = TxAlphaMask::Box{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                           static_cast<int32_t>(bottom)};
    return true;
}

}  // namespace

bool frame_trim(const TxAlphaMask& mask, const AtlasFrame& frame, TxAlphaMask::Box& part)
{
    TxAlphaMask::Box box;
    if (!FrameBox(mask, frame, box)) return false;
    const int32_t l = box.left;
    const int32_t t = box.top;
    const int32_t r = box.right;
    const int32_t b = box.bottom;
    const TxAlphaMask::Box seen = mask.VisibleBox({l - 1, t - 1, r + 1, b + 1});
    if (seen.Empty()) {
        part = TxAlphaMask::Box{};
        return true;
    }
    // For a frame spanning x 10 to 20 with visible texels 13 to 16, left is 12 - 10 = 2 and right
    // is 17 - 10 = 7. If only ring column 9 shows, the clamps give 0 to 1, keeping the edge column
    // that blends with it.
    part.left = std::max(seen.left - 1, l) - l;
    part.top = std::max(seen.top - 1, t) - t;
    part.right = std::min(seen.right + 1, r) - l;
    part.bottom = std::min(seen.bottom + 1, b) - t;
    return true;
}

bool frame_opaque(const TxAlphaMask& mask, const AtlasFrame& frame)
{
    TxAlphaMask::Box box;
    if (!FrameBox(mask, frame, box)) return false;
    // For a frame at the page's edge this box overhangs the picture, for example left 0 gives -1.
    return mask.AllOpaque({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
}

bool frame_opaque_inside(const TxAlphaMask& mask, const AtlasFrame& frame)
{
    TxAlphaMask::Box box;
    return FrameBox(mask, frame, box) && mask.AllOpaque(box);
}

}  // namespace gml
