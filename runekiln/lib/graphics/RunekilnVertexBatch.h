// A small batcher of textured, rotated quads that builds one vertex buffer
// per draw; the window presentation draws the default target through it.
// Positions are in pixels of the frame with the frame's centre as origin;
// the default projection maps them onto the frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/render/VertexFormat.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxRenderList.h"

namespace gml {

struct VertexBatchQuad {
    float x = 0.0f;  // where the origin lands, in pixels of the frame
    float y = 0.0f;
    int32_t sourceX = 0;  // the rectangle on the texture, in texels
    int32_t sourceY = 0;
    int32_t width = 0;
    int32_t height = 0;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    float angle = 0.0f;    // radians
    float originX = 0.0f;  // texels from the rectangle's top-left corner
    float originY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    uint32_t flipX = 0;
    uint32_t flipY = 0;
};

class RunekilnVertexBatch : public TxReferencedObject {
public:
    static constexpr int32_t kStride = 36;

    RunekilnVertexBatch();
    ~RunekilnVertexBatch() override;

    // Ignored while begun. frameSize {width, height}, transform and
    // projection may be null: the current render context's window size, the
    // identity and the default projection.
    void Begin(const TxPointer<TxTexture2d>& texture, const uint32_t* frameSize, const float* transform,
               const float* projection);
    void SetFrameSize(const uint32_t* frameSize);
    void SetProjection(const float* projection);
    void AddQuad(const VertexBatchQuad& quad);
    // Records the quads into the list (six vertices each) and ends the
    // batch; nothing is recorded when it holds no quads.
    void Draw(TxRenderList& list);

    bool IsBegun() const { return begun_ != 0; }
    const float* GetProjection() const { return projection_; }
    const float* GetTransform() const { return transform_; }
    uint32_t FrameWidth() const { return frameWidth_; }
    uint32_t FrameHeight() const { return frameHeight_; }
    const TxPointer<TxTexture2d>& GetTexture() const { return texture_; }
    size_t QuadCount() const { return quads_.size(); }
    const VertexFormat& GetFormat() const { return format_; }

    // The six vertices (9 floats each) of a quad on a tw x th texture in a
    // fw x fh frame.
    static void QuadVertices(const VertexBatchQuad& quad, float tw, float th, float fw, float fh, float out[54]);

private:
    std::vector<VertexBatchQuad> quads_;
    VertexFormat format_;
    uint32_t begun_ = 0;
    float transform_[16];
    float projection_[16];
    TxPointer<TxTexture2d> texture_;
    uint32_t frameWidth_ = 0;
    uint32_t frameHeight_ = 0;
};

}  // namespace gml
