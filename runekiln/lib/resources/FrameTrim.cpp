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
    return std::fabs(static_cast<double>(coordinate) * size - static_cast<double>(texel)) < kEdgeSlack;
}

}  // namespace

bool frame_trim(const TxAlphaMask& mask, const AtlasFrame& frame, TxAlphaMask::Box& part)
{
    const int64_t left = frame.x;
    const int64_t top = frame.y;
    const int64_t right = left + frame.width;
    const int64_t bottom = top + frame.height;
    if (frame.width == 0 || frame.height == 0 || right > mask.Width() || bottom > mask.Height()) return false;
    if (!AtTexel(frame.leftU, left, mask.Width()) || !AtTexel(frame.rightU, right, mask.Width()) ||
        !AtTexel(frame.topV, top, mask.Height()) || !AtTexel(frame.bottomV, bottom, mask.Height()))
        return false;
    const auto l = static_cast<int32_t>(left);
    const auto t = static_cast<int32_t>(top);
    const auto r = static_cast<int32_t>(right);
    const auto b = static_cast<int32_t>(bottom);
    const TxAlphaMask::Box seen = mask.VisibleBox({l - 1, t - 1, r + 1, b + 1});
    if (seen.Empty()) {
        part = TxAlphaMask::Box{};
        return true;
    }
    part.left = std::max(seen.left - 1, l) - l;
    part.top = std::max(seen.top - 1, t) - t;
    part.right = std::min(seen.right + 1, r) - l;
    part.bottom = std::min(seen.bottom + 1, b) - t;
    return true;
}

}  // namespace gml
