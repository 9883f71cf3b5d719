// The runtime's untextured primitives (lines, rectangles, triangles,
// circles and ellipses) and the script-built textured primitives, drawn on
// the graphics command thread. Vertices go into streams of the render-side
// frame memory, a growing vertex buffer uploads and draws each stream, and
// a callback gives the stream back to the pool once the render thread has
// run the list. It also keeps the scripts' draw colour: the game side
// (read back by draw_get_colour) apart from the render side the executors
// draw with.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/core/TxPointer.h"
#include "engine/render/VertexFormat.h"
#include "engine/system/TxSingleton.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "runekiln/lib/graphics/SharedBatchQueue.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class RunekilnShaderProgram;
class StreamingGeometryBuffer;

struct PrimitiveColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;
};

struct TextureRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class PrimitiveRenderer : public TxSingleton<PrimitiveRenderer> {
public:
    static constexpr uint32_t kStreamCapacity = 4096;
    static constexpr int32_t kCircleVertices = 92;
    static constexpr uint32_t kColouredStride = 24;
    static constexpr uint32_t kTexturedStride = 36;

    // Takes its stream memory from the graphics context's render side and
    // its programs from the renderer; without them it draws nothing.
    PrimitiveRenderer();
    ~PrimitiveRenderer() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Game thread.
    void SetDrawColour(float red, float green, float blue);
    void SetDrawAlpha(float alpha);
    PrimitiveColour GetDrawColour() const { return drawColour_; }
    // Once per frame: streams the render thread has given back become free.
    void RecycleStreams();

    // Graphics command thread.
    void SetRenderColour(float red, float green, float blue);
    void SetRenderAlpha(float alpha);
    PrimitiveColour GetRenderColour() const { return renderColour_; }
    void DrawLine(float x1, float y1, float x2, float y2, const PrimitiveColour& c1, const PrimitiveColour& c2);
    // A band of the width on the left-hand side of the direction (x1, y1)
    // to (x2, y2) (below it for a line drawn to the right).
    void DrawLineWidth(float x1, float y1, float x2, float y2, float width, const PrimitiveColour& c1,
                       const PrimitiveColour& c2);
    // A rectangle in one colour over the whole target, drawn as a clear of
    // the colour when that gives the same pixels (the colour is opaque,
    // blending keeps an opaque source as it is, no depth test); a software
    // renderer clears at a fraction of the cost of a drawn rectangle. False
    // when it cannot: the caller draws the rectangle.
    bool FillTargetAsClear(const PrimitiveColour& colour);
    // Corner colours top-left, top-right, bottom-right, bottom-left.
    void DrawRectangle(float x, float y, float width, float height, const PrimitiveColour& topLeft,
                       const PrimitiveColour& topRight, const PrimitiveColour& bottomRight,
                       const PrimitiveColour& bottomLeft, bool outline);
    void DrawRectangleCurrentColour(float x, float y, float width, float height, bool outline);
    // A filled rectangle under the subtractive blend is held back, undrawn,
    // until the next draw (RectanglePair.cpp): a second one over the same
    // place right after it makes one pass with it. Whatever draws next, or
    // opens a sprite batch entry, or clears, draws the held one first.
    void DrawHeldRectangle();
    bool HoldsRectangle() const { return held_.held; }
    void DrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3, const PrimitiveColour& c1,
                      const PrimitiveColour& c2, const PrimitiveColour& c3);
    void DrawCircle(float x, float y, float radius, const PrimitiveColour& centre, const PrimitiveColour& edge);
    void DrawEllipse(float x, float y, float radiusX, float radiusY, const PrimitiveColour& centre,
                     const PrimitiveColour& edge);

    // Textured primitives: an empty texture leaves the batch closed, and
    // vertices added then are ignored.
    void BeginTexturedBatch(uint32_t primitive, const TxPointer<TxTexture2d>& texture, const TextureRect& rect);
    void AddTexturedVertex(float x, float y, float u, float v, const PrimitiveColour& colour);
    void AddTexturedVertexCurrentColour(float x, float y, float u, float v);
    void FlushTexturedBatch();
    bool IsTexturedBatchOpen() const { return open_; }

    // Render thread: the callback that gives a stream back.
    static void ReturnStream(void* target, const TxPointer<TxRenderContext>& context, uint32_t poolIndex,
                             uint32_t poolWord);

    SharedBatchQueue* Streams() { return streams_.get(); }
    const TxPointer<TxVertexBuffer>& GetCircleBuffer() const { return circleBuffer_; }
    // What the circle buffer holds, four floats a vertex: the point on the
    // unit circle (the centre first, then the rim from angle 0 round to it
    // again) and the weights of the centre's and the rim's colours.
    const float* GetCircleVertices() const { return circleVertices_; }
    StreamingGeometryBuffer* ColouredBuffer() { return coloured_.get(); }
    StreamingGeometryBuffer* TexturedBuffer() { return textured_.get(); }

private:
    bool CanDraw() const;
    // Writes a coloured vertex at the stream's position.
    static void PutColoured(TxFrameBufferStream& stream, float x, float y, const PrimitiveColour& c);
    void FillQuad(TxFrameBufferStream& stream, float x, float y, float width, float height,
                  const PrimitiveColour& topLeft, const PrimitiveColour& topRight, const PrimitiveColour& bottomRight,
                  const PrimitiveColour& bottomLeft, bool asTriangles);
    // Opaque colours under a blend in which an opaque source replaces the
    // pixel give the same pixels with blending off, and a software
    // renderer then need not read the target: true when every alpha given
    // is 1 and the blend is such a one (and on).
    static bool ReplacesUnblended(std::initializer_list<float> alphas);
    // Draws the stream; `unblended` with blending switched off for it.
    // `filled`: the stream is a filled rectangle of these bounds (left, top,
    // right, bottom), which may hide what is under it and be hidden.
    void SubmitColouredStream(const BatchStream& batch, uint32_t primitive, uint32_t count, bool unblended,
                              const float* filled = nullptr);
    void BuildCircleBuffer();
    // The rectangle held back under the subtractive blend: its place and
    // corner colours (top-left, top-right, bottom-right, bottom-left).
    struct HeldRectangle {
        bool held = false;
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        PrimitiveColour corners[4];
    };
    // Holds the filled rectangle back or joins it to the one held; false
    // when it is to be drawn at once (anything held drawn first).
    bool HoldOrJoinRectangle(const HeldRectangle& rectangle);
    // The held rectangle and this one over the same place as one pass of
    // the pair program.
    void DrawRectanglePair(const HeldRectangle& second);

    PrimitiveColour drawColour_{0.0f, 0.0f, 0.0f, 0.0f};
    PrimitiveColour renderColour_{1.0f, 1.0f, 1.0f, 1.0f};
    TxPointer<TxVertexBuffer> circleBuffer_;
    float circleVertices_[kCircleVertices * 4] = {};
    std::unique_ptr<StreamingGeometryBuffer> coloured_;
    std::unique_ptr<StreamingGeometryBuffer> textured_;
    std::unique_ptr<StreamingGeometryBuffer> pairs_;
    VertexFormat pairFormat_;
    HeldRectangle held_;
    VertexFormat colouredFormat_;
    VertexFormat texturedFormat_;
    TxPointer<RunekilnShaderProgram> circleProgram_;
    TxPointer<RunekilnShaderProgram> colouredProgram_;
    TxPointer<RunekilnShaderProgram> texturedProgram_;

    // The textured batch.
    bool open_ = false;
    TxPointer<TxTexture2d> texture_;
    uint32_t primitive_ = 0;
    TextureRect rect_;
    float inverseWidth_ = 1.0f;
    float inverseHeight_ = 1.0f;
    float depth_ = 0.0f;
    int32_t vertexCount_ = 0;
    BatchStream batch_;

    std::unique_ptr<SharedBatchQueue> streams_;
};

// draw_get_colour: the game-side colour as a packed colour Real.
GMLValue* draw_get_colour(GMLValue* result);

}  // namespace gml
