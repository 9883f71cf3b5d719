#include "runekiln/lib/graphics/CircleOverTiles.h"

#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// Pixels kept between the viewport's edges and the covering shapes. A pixel
// is drawn when its centre, half a pixel inside the edges, is covered; the
// Direct3D back-end moves every vertex by up to half a pixel, so shapes
// that hold the viewport's edges hold every centre, and the half pixel more
// keeps the rounding of the test out.
constexpr float kMarginPixels = 0.5f;

struct ClipPoint {
    float x, y;
};

// The point through the transform and the projection (row vectors), in
// clip space after the divide; false behind the eye.
bool to_clip(float px, float py, const float* projection, const float* transform, ClipPoint& out)
{
    float q[4];
    for (int c = 0; c < 4; ++c) q[c] = px * transform[c] + py * transform[4 + c] + transform[12 + c];
    float p[4];
    for (int c = 0; c < 4; ++c)
        p[c] = q[0] * projection[c] + q[1] * projection[4 + c] + q[2] * projection[8 + c] + q[3] * projection[12 + c];
    if (!(p[3] > 0.0f)) return false;
    out = ClipPoint{p[0] / p[3], p[1] / p[3]};
    return true;
}

// Whether the four points lie strictly inside the convex polygon (its
// points in order round it, either way round; repeated points skipped).
bool polygon_holds(const ClipPoint* polygon, int count, const ClipPoint (&points)[4])
{
    double area = 0.0;
    for (int i = 0; i < count; ++i) {
        const ClipPoint& a = polygon[i];
        const ClipPoint& b = polygon[(i + 1) % count];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (area == 0.0) return false;
    const double turn = area > 0.0 ? 1.0 : -1.0;
    for (int i = 0; i < count; ++i) {
        const ClipPoint& a = polygon[i];
        const ClipPoint& b = polygon[(i + 1) % count];
        const double ex = static_cast<double>(b.x) - a.x;
        const double ey = static_cast<double>(b.y) - a.y;
        if (ex == 0.0 && ey == 0.0) continue;
        for (const ClipPoint& point : points) {
            const double cross = ex * (static_cast<double>(point.y) - a.y) - ey * (static_cast<double>(point.x) - a.x);
            if (!(turn * cross > 0.0)) return false;
        }
    }
    return true;
}

// The batch's one quad as the darkening layer: its corners round it, its
// texture coordinates as a function of the point (u = x * scaleU + offsetU,
// v = y * scaleV + offsetV) and its colour; false for a quad the tiled
// circle cannot draw.
struct Layer {
    float corners[4][2];
    float scaleU, scaleV, offsetU, offsetV;
    float colour[4];
};

bool batch_layer(const SpriteManager& sprites, Layer& out)
{
    if (sprites.BatchEntryCount() != 1 || !sprites.BatchTexture() || sprites.GetFog()[3] > 0.0f) return false;
    SpriteVertex v[4];
    convert_sprite_entry(sprites.LastClosedEntry(), v);
    const SpriteVertex &bottomLeft = v[0], &topLeft = v[1], &bottomRight = v[2], &topRight = v[3];
    const bool square = topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.y == topRight.y &&
                        bottomLeft.y == bottomRight.y && topLeft.u == bottomLeft.u && topRight.u == bottomRight.u &&
                        topLeft.v == topRight.v && bottomLeft.v == bottomRight.v;
    const float width = topRight.x - topLeft.x;
    const float height = bottomLeft.y - topLeft.y;
    if (!square || width == 0.0f || height == 0.0f) return false;
    for (const SpriteVertex& corner : v) {
        if (corner.red != topLeft.red || corner.green != topLeft.green || corner.blue != topLeft.blue ||
            corner.alpha != topLeft.alpha)
            return false;
    }
    const SpriteVertex* round[4] = {&topLeft, &topRight, &bottomRight, &bottomLeft};
    for (int i = 0; i < 4; ++i) {
        out.corners[i][0] = round[i]->x;
        out.corners[i][1] = round[i]->y;
    }
    out.scaleU = (topRight.u - topLeft.u) / width;
    out.scaleV = (bottomLeft.v - topLeft.v) / height;
    out.offsetU = topLeft.u - topLeft.x * out.scaleU;
    out.offsetV = topLeft.v - topLeft.y * out.scaleV;
    out.colour[0] = topLeft.red;
    out.colour[1] = topLeft.green;
    out.colour[2] = topLeft.blue;
    out.colour[3] = topLeft.alpha;
    return true;
}

// The viewport's size in pixels for the margin: the stack's, else the
// target's; 0 when neither is known.
float viewport_side(const RunekilnGraphics& graphics, bool width)
{
    const StackViewport viewport = graphics.GetTopViewport();
    const int32_t side = width ? viewport.width : viewport.height;
    if (side > 0) return static_cast<float>(side);
    const int32_t target = width ? graphics.GetTargetWidth() : graphics.GetTargetHeight();
    return target > 0 ? static_cast<float>(target) : 0.0f;
}

}  // namespace

bool circle_and_quad_cover_clip_space(const CoverTest& test)
{
    const float cornerX = 1.0f + test.marginX;
    const float cornerY = 1.0f + test.marginY;
    const ClipPoint square[4] = {{-cornerX, -cornerY}, {cornerX, -cornerY}, {cornerX, cornerY}, {-cornerX, cornerY}};
    ClipPoint quad[4];
    for (int i = 0; i < 4; ++i) {
        if (!to_clip(test.quad[i][0], test.quad[i][1], test.projection, test.transform, quad[i])) return false;
    }
    if (!polygon_holds(quad, 4, square)) return false;
    // The rim: every vertex after the centre.
    constexpr int kMostRim = PrimitiveRenderer::kCircleVertices;
    ClipPoint rim[kMostRim];
    const int rimCount = test.circleVertexCount - 1;
    if (rimCount < 3 || rimCount > kMostRim) return false;
    for (int i = 0; i < rimCount; ++i) {
        const float* vertex = test.circleVertices + (i + 1) * 4;
        if (!to_clip(test.x + vertex[0] * test.radiusX, test.y + vertex[1] * test.radiusY, test.projection,
                     test.transform, rim[i]))
            return false;
    }
    return polygon_holds(rim, rimCount, square);
}

bool draw_circle_over_tiles(float x, float y, float radiusX, float radiusY, const PrimitiveColour& centre,
                            const PrimitiveColour& edge)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    SpriteManager* sprites = SpriteManager::Instance();
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (renderer == nullptr || graphics == nullptr || sprites == nullptr || primitives == nullptr) return false;
    const TxPointer<RunekilnShaderProgram>& program = renderer->GetCircleTiledProgram();
    if (!program || !program->GetProgram() || !program->GetProgram()->IsReady()) return false;
    if (renderer->GetBlendFlag() == 0 ||
        !renderer->BlendFactorsAre(kTxBlendZero, kTxBlendInverseSourceColour, kTxBlendZero, kTxBlendInverseSourceAlpha))
        return false;
    Layer layer;
    if (!batch_layer(*sprites, layer)) return false;
    const float width = viewport_side(*graphics, true);
    const float height = viewport_side(*graphics, false);
    if (!(width > 0.0f) || !(height > 0.0f)) return false;
    const CoverTest test{primitives->GetCircleVertices(),
                         PrimitiveRenderer::kCircleVertices,
                         x,
                         y,
                         radiusX,
                         radiusY,
                         layer.corners,
                         renderer->GetProjectionMatrix(),
                         renderer->GetTransformMatrix(),
                         2.0f * kMarginPixels / width,
                         2.0f * kMarginPixels / height};
    if (!circle_and_quad_cover_clip_space(test)) return false;

    const TxPointer<TxTexture2d> texture = sprites->BatchTexture();
    const bool wraps = sprites->BatchWraps();
    sprites->DropBatch();
    renderer->EnsureListRoom();
    const int32_t keptRepeat = renderer->GetRepeat();
    if (wraps) renderer->SetRepeat(1);
    renderer->SetTexture(texture);
    renderer->SetShaderProgram(program);
    renderer->SetUniform4(kUniformPositionSize, x, y, radiusX, radiusY);
    renderer->SetUniform4(kUniformColor1, centre.red, centre.green, centre.blue, centre.alpha);
    renderer->SetUniform4(kUniformColor2, edge.red, edge.green, edge.blue, edge.alpha);
    renderer->SetUniform4(kUniformColor, layer.colour[0], layer.colour[1], layer.colour[2], layer.colour[3]);
    renderer->SetUniform4(kUniformTextureCoords, layer.scaleU, layer.scaleV, layer.offsetU, layer.offsetV);
    renderer->ApplyState();
    renderer->ApplyTarget();
    renderer->BindVertexBuffer(primitives->GetCircleBuffer());
    renderer->BindIndexBuffer(TxPointer<TxIndexBuffer>());
    renderer->List().DrawArrays(kTxPrimitiveTriangleFan, 0, PrimitiveRenderer::kCircleVertices);
    if (wraps) renderer->SetRepeat(keptRepeat);
    return true;
}

}  // namespace gml
