/*
 * Gathers quads between Begin and Draw, then expands them on the CPU into a triangle list and
 * records one draw call. Begin fixes the texture, frame size and matrices; AddQuad only stores;
 * Draw computes the vertices, builds their buffer and ends the batch. The begun_ flag guards Begin
 * and Draw but not AddQuad, and an accepted Begin empties the list, so quads added before it are
 * lost.
 */
#include "runekiln/lib/graphics/RunekilnVertexBatch.h"

#include <cstring>

#include "engine/core/TxSineTable.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"

namespace gml {

namespace {

// Corner fractions in drawing order.
constexpr float kCornerX[4] = {0.0f, 1.0f, 1.0f, 0.0f};
// With y growing downwards the corners run bottom-left, bottom-right, top-right, top-left;
// kQuadOrder cuts them into two triangles that share the diagonal from corner 0 to corner 2.
constexpr float kCornerY[4] = {1.0f, 1.0f, 0.0f, 0.0f};
constexpr int kQuadOrder[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

RunekilnVertexBatch::RunekilnVertexBatch()
{
    // The element order and sizes must match the nine floats QuadVertices writes: 12 + 8 + 16
    // bytes make the 36 of kStride.
    format_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    format_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    format_.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    std::memcpy(transform_, kIdentityMatrix, sizeof transform_);
    std::memcpy(projection_, kIdentityMatrix, sizeof projection_);
}

RunekilnVertexBatch::~RunekilnVertexBatch() = default;

void RunekilnVertexBatch::Begin(const TxPointer<TxTexture2d>& texture, const uint32_t* frameSize,
                                const float* transform, const float* projection)
{
    if (begun_ != 0) return;
    texture_ = texture;
    // The frame size comes before the projection, because the default projection divides by it.
    SetFrameSize(frameSize);
    std::memcpy(transform_, transform != nullptr ? transform : kIdentityMatrix, sizeof transform_);
    SetProjection(projection);
    begun_ = 1;
    quads_.clear();
}

void RunekilnVertexBatch::SetFrameSize(const uint32_t* frameSize)
{
    if (frameSize != nullptr) {
        frameWidth_ = frameSize[0];
        frameHeight_ = frameSize[1];
        return;
    }
    frameWidth_ = 0;
    frameHeight_ = 0;
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    TxPointer<TxGraphicsContext> graphics = context ? context->GetGraphicsContext() : TxPointer<TxGraphicsContext>();
    if (graphics) {
        frameWidth_ = static_cast<uint32_t>(graphics->GetWidth());
        frameHeight_ = static_cast<uint32_t>(graphics->GetHeight());
    }
}

void RunekilnVertexBatch::SetProjection(const float* projection)
{
    if (projection != nullptr) {
        std::memcpy(projection_, projection, sizeof projection_);
        return;
    }
    // In a 1280 x 720 frame x = 640 scales to 1 and y = 360 to -1, the negative sign turning y
    // upwards. One pixel spans 2 / fw, so elements 12 and 13 add a quarter-pixel shift.
    std::memset(projection_, 0, sizeof projection_);
    const float fw = frameWidth_ > 0 ? static_cast<float>(frameWidth_) : 1.0f;
    const float fh = frameHeight_ > 0 ? static_cast<float>(frameHeight_) : 1.0f;
    projection_[0] = 2.0f / fw;
    projection_[5] = -2.0f / fh;
    projection_[10] = 1.0f;
    projection_[12] = -0.5f / fw;
    projection_[13] = 0.5f / fh;
    projection_[15] = 1.0f;
}

void RunekilnVertexBatch::AddQuad(const VertexBatchQuad& quad) { quads_.push_back(quad); }

void RunekilnVertexBatch::QuadVertices(const VertexBatchQuad& q, float tw, float th, float fw, float fh, float out[54])
{
    // An unturned quad needs no table (it may not be filled yet).
    const float sine = q.angle == 0.0f ? 0.0f : TxTableSine(q.angle);
    const float cosine = q.angle == 0.0f ? 1.0f : TxTableCosine(q.angle);
    float corners[4][9];
    for (int k = 0; k < 4; ++k) {
        const float cx = kCornerX[k];
        const float cy = kCornerY[k];
        // Scaling happens about the origin: with width 64, originX 32 and scaleX 2, lx runs from
        // -64 to 64.
        const float lx = q.scaleX * (cx * static_cast<float>(q.width) - q.originX);
        const float ly = q.scaleY * (cy * static_cast<float>(q.height) - q.originY);
        // With y downwards a positive angle turns clockwise: at a quarter turn the offset (10, 0)
        // becomes (0, 10).
        const float rx = lx * cosine - ly * sine;
        const float ry = ly * cosine + lx * sine;
        float* c = corners[k];
        c[0] = q.x + rx - fw / 2.0f;
        c[1] = q.y + ry - fh / 2.0f;
        c[2] = 0.0f;
        // A flip mirrors only the texture coordinate, so the quad keeps its place: sourceX 16,
        // width 32 and tw 64 give the left corners u = 0.25, or 0.75 when flipped.
        c[3] = (static_cast<float>(q.sourceX) + static_cast<float>(q.width) * (q.flipX != 0 ? 1.0f - cx : cx)) / tw;
        c[4] = (static_cast<float>(q.sourceY) + static_cast<float>(q.height) * (q.flipY != 0 ? 1.0f - cy : cy)) / th;
        c[5] = q.red;
        c[6] = q.green;
        c[7] = q.blue;
        c[8] = q.alpha;
    }
    for (int i = 0; i < 6; ++i) std::memcpy(out + i * 9, corners[kQuadOrder[i]], 9 * sizeof(float));
}

void RunekilnVertexBatch::Draw(TxRenderList& list)
{
    if (begun_ == 0) return;
    // Cleared before the empty check, so a batch without quads ends too and the next Begin is
    // accepted.
    begun_ = 0;
    if (quads_.empty()) {
        texture_.Release();
        return;
    }
    const int32_t textureWidth = GetLoadedTextureWidth(texture_);
    const int32_t textureHeight = GetLoadedTextureHeight(texture_);
    const float tw = textureWidth > 0 ? static_cast<float>(textureWidth) : 1.0f;
    const float th = textureHeight > 0 ? static_cast<float>(textureHeight) : 1.0f;
    const float fw = static_cast<float>(frameWidth_);
    const float fh = static_cast<float>(frameHeight_);

    // Two quads make 12 vertices and 432 bytes; each quad fills 54 floats.
    const size_t vertexCount = quads_.size() * 6;
    const size_t bytes = vertexCount * kStride;
    auto* memory = new uint8_t[bytes];
    auto* out = reinterpret_cast<float*>(memory);
    for (size_t i = 0; i < quads_.size(); ++i) QuadVertices(quads_[i], tw, th, fw, fh, out + i * 54);
    TxPointer<TxStream> stream(new TxMemoryStream(memory, bytes, true));
    TxPointer<TxVertexBuffer> buffer = CreateVertexBufferFromStream(stream, static_cast<int32_t>(vertexCount), format_);

    // The program is whatever the list has set already, so the caller binds one before Draw.
    TxPointer<TxShaderProgram> program = list.GetShaderProgram();
    TxPointer<TxConstantsBuffer> constants = program ? program->GetConstantsBuffer() : TxPointer<TxConstantsBuffer>();
    list.BindIndexBuffer(TxPointer<TxIndexBuffer>());
    list.BindVertexBuffer(buffer);
    list.BindTexture(texture_, 0);
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->Covered().Read(texture_.Get());
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float uvTransform[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    list.SetShaderUniformByName(constants, "uniform_Color", white, 4);
    list.SetShaderUniformByName(constants, "uniform_Transform", transform_, 16);
    list.SetShaderUniformByName(constants, "uniform_Projection", projection_, 16);
    list.SetShaderUniformByName(constants, "uniform_UVTransform", uvTransform, 4);
    // The constants buffer is recorded after the four uniforms so that it carries their values.
    list.SetConstantsBuffer(constants);
    list.DrawArrays(kTxPrimitiveTriangleList, 0, static_cast<uint32_t>(vertexCount));
    list.BindVertexBuffer(TxPointer<TxVertexBuffer>());

    quads_.clear();
    texture_.Release();
}

}  // namespace gml
