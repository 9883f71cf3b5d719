#include "runekiln/lib/graphics/TargetPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

namespace {

struct Placed {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    // The box inside the placed rectangle, between the inner ends of its
    // four sides; `upright` when there is one: the rectangle is turned (or
    // mirrored) by less than a quarter turn, so that each side stays the
    // side it was.
    float innerLeft = 0.0f;
    float innerTop = 0.0f;
    float innerRight = 0.0f;
    float innerBottom = 0.0f;
    bool upright = false;
    StackViewport viewport;
};

bool Place(float left, float top, float right, float bottom, Placed& out)
{
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (renderer == nullptr || graphics == nullptr) return false;
    const StackViewport viewport = graphics->GetTopViewport();
    if (viewport.width <= 0 || viewport.height <= 0) return false;
    const float* t = renderer->GetTransformMatrix();
    const float* p = renderer->GetProjectionMatrix();
    // Rows as the viewport counts them: the Direct3D device puts the top of
    // clip space on the viewport's first row, OpenGL (whose projections
    // are turned over for it) its bottom.
    const bool topFirst = TxUseDirect3D() != 0;
    float firstW = 0.0f;
    float placed[4][2];
    const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (int i = 0; i < 4; ++i) {
        float a[4];
        float b[4];
        for (int c = 0; c < 4; ++c) a[c] = corners[i][0] * t[c] + corners[i][1] * t[4 + c] + t[12 + c];
        for (int c = 0; c < 4; ++c) b[c] = a[0] * p[c] + a[1] * p[4 + c] + a[2] * p[8 + c] + a[3] * p[12 + c];
        if (b[3] == 0.0f || !std::isfinite(b[0]) || !std::isfinite(b[1]) || !std::isfinite(b[3])) return false;
        if (i == 0) firstW = b[3];
        else if (b[3] != firstW) return false;  // a perspective
        const float nx = b[0] / b[3];
        const float ny = topFirst ? -b[1] / b[3] : b[1] / b[3];
        const float px = static_cast<float>(viewport.x) + (nx + 1.0f) * 0.5f * static_cast<float>(viewport.width);
        const float py = static_cast<float>(viewport.y) + (ny + 1.0f) * 0.5f * static_cast<float>(viewport.height);
        placed[i][0] = px;
        placed[i][1] = py;
        out.minX = i == 0 ? px : std::min(out.minX, px);
        out.maxX = i == 0 ? px : std::max(out.maxX, px);
        out.minY = i == 0 ? py : std::min(out.minY, py);
        out.maxY = i == 0 ? py : std::max(out.maxY, py);
    }
    // Corners 0 and 2 make the rectangle's left side, 1 and 3 its right,
    // 0 and 1 its top, 2 and 3 its bottom; a projection may mirror them.
    const auto inner = [](float a0, float a1, float b0, float b1, float& low, float& high) {
        if (std::max(a0, a1) < std::min(b0, b1)) {
            low = std::max(a0, a1);
            high = std::min(b0, b1);
            return true;
        }
        if (std::max(b0, b1) < std::min(a0, a1)) {
            low = std::max(b0, b1);
            high = std::min(a0, a1);
            return true;
        }
        return false;
    };
    out.upright = inner(placed[0][0], placed[2][0], placed[1][0], placed[3][0], out.innerLeft, out.innerRight) &&
                  inner(placed[0][1], placed[1][1], placed[2][1], placed[3][1], out.innerTop, out.innerBottom);
    out.viewport = viewport;
    return true;
}

// The box between the pixel edges, cut to the viewport.
TxPixelRect Boxed(float x0, float y0, float x1, float y1, const StackViewport& v)
{
    const auto clamp = [](float value, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    const int32_t left = clamp(x0, v.x, v.x + v.width);
    const int32_t right = clamp(x1, v.x, v.x + v.width);
    const int32_t top = clamp(y0, v.y, v.y + v.height);
    const int32_t bottom = clamp(y1, v.y, v.y + v.height);
    return TxPixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

bool target_pixels_covered(float left, float top, float right, float bottom, TxPixelRect& box)
{
    Placed placed;
    if (!Place(left, top, right, bottom, placed)) return false;
    box = Boxed(std::floor(placed.minX) - 1.0f, std::floor(placed.minY) - 1.0f, std::ceil(placed.maxX) + 1.0f,
                std::ceil(placed.maxY) + 1.0f, placed.viewport);
    return true;
}

bool target_pixels_inside(float left, float top, float right, float bottom, TxPixelRect& box)
{
    Placed placed;
    if (!Place(left, top, right, bottom, placed) || !placed.upright) return false;
    box = Boxed(std::ceil(placed.innerLeft) + 1.0f, std::ceil(placed.innerTop) + 1.0f,
                std::floor(placed.innerRight) - 1.0f, std::floor(placed.innerBottom) - 1.0f, placed.viewport);
    return true;
}

}  // namespace gml
