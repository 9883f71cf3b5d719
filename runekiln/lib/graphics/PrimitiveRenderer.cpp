/*
 * Builds the vertices of coloured shapes and textured batches and submits them to the renderer. A
 * coloured shape takes a stream from the pool, fills it and ends in SubmitColouredStream; a
 * textured batch keeps its stream between begin and flush; an ellipse draws one static circle
 * shaped by uniforms. A submitted stream stays out of the pool until the render list calls
 * ReturnStream. The sprite batch is flushed ahead of a submission to keep the drawing order, and a
 * filled rectangle may be held back to join others. Draw-side and render-side colours are separate
 * state.
 */
#include "runekiln/lib/graphics/PrimitiveRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/CircleOverTiles.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"
#include "runekiln/lib/graphics/TargetPixels.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// Four coloured vertices of six floats, 4 * 24 bytes: enough for a line or a filled rectangle.
constexpr uint32_t kLineBytes = 96;
// Four edges of two triangles each: 24 vertices of 24 bytes.
constexpr uint32_t kOutlineBytes = 576;
// More than one triangle needs, which writes three vertices or 72 bytes.
constexpr uint32_t kTriangleBytes = 576;
constexpr float kCircleStep = 0.06981317f;  // 4 degrees
constexpr double kTwoPi = 6.283185307179586;

// sin and cos of the angle through the runtime's 4096-entry table.
void TableSineCosine(float angle, float& sine, float& cosine)
{
    // Turns the angle into a table position: a quarter turn gives 1024. The cast cuts off the
    // fraction, and the mask wraps further turns and negative positions into 0 to 4095, so -1
    // becomes 4095.
    const double scaled = static_cast<double>(angle) * 4096.0 / kTwoPi;
    const int32_t index = static_cast<int32_t>(scaled) & (kSineTableSize - 1);
    // The cosine is the sine a quarter turn later, 1024 of 4096 entries on, so one table serves
    // both.
    const int32_t cosIndex = (index + 1024) & (kSineTableSize - 1);
    if (SineTableExists()) {
        sine = static_cast<float>(sine_table_entry(index));
        cosine = static_cast<float>(sine_table_entry(cosIndex));
    } else {
        // Uses the whole-number index and not the angle, so both branches sample the same steps of
        // the circle.
        sine = static_cast<float>(std::sin(index * kTwoPi / kSineTableSize));
        cosine = static_cast<float>(std::sin(cosIndex * kTwoPi / kSineTableSize));
    }
}

}  // namespace

PrimitiveRenderer::PrimitiveRenderer()
{
    // The elements must match the floats PutColoured writes: two of position, then four of colour.
    colouredFormat_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    colouredFormat_.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    // Nine floats in the order AddTexturedVertex writes them: position with depth, texture
    // coordinate, colour.
    texturedFormat_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    texturedFormat_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    texturedFormat_.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    // The pair's second colour rides as a texture coordinate.
    pairFormat_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    pairFormat_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 4);
    pairFormat_.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);

    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    streams_ = std::make_unique<SharedBatchQueue>(graphics ? graphics->RenderAllocator() : nullptr);

    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // Without a renderer the geometry buffers are not made, so CanDraw stays false and the drawing
    // methods return early.
    if (renderer == nullptr) return;
    BuildCircleBuffer();
    circleProgram_ = renderer->GetShaderProgram(kProgramCircle);
    colouredProgram_ = renderer->GetShaderProgram(kProgramShape);
    texturedProgram_ = renderer->GetShaderProgram(kProgramSprite);
    coloured_ = std::make_unique<StreamingGeometryBuffer>(colouredFormat_, kStreamCapacity, -1, 0, 100);
    textured_ = std::make_unique<StreamingGeometryBuffer>(texturedFormat_, kStreamCapacity, -1, 0, 100);
    pairs_ = std::make_unique<StreamingGeometryBuffer>(pairFormat_, kStreamCapacity, -1, 0, 100);
}

PrimitiveRenderer::~PrimitiveRenderer()
{
    // Lists already submitted may still call ReturnStream on this object.
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    if (context) context->WaitIdle();
    // The wait has to come first: after it no callback needs the pool any more, and the open batch
    // and the pooled streams can be dropped.
    batch_ = BatchStream();
    if (streams_) streams_->Clear();
}

// Writes a triangle fan on the unit circle: the centre, 90 rim points and a closing point, 92
// vertices of four floats. kCircleVertices and the size of circleVertices_ must agree with that
// count.
void PrimitiveRenderer::BuildCircleBuffer()
{
    VertexFormat format;
    format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    format.AddElement(2, kTxVertexTexCoord, kTxComponentFloats, 2);
    float* v = circleVertices_;
    // The centre carries colour 1, the rim colour 2.
    *v++ = 0.0f;
    *v++ = 0.0f;
    *v++ = 1.0f;
    *v++ = 0.0f;
    // Steps 0 to 89 cover 0 to 356 degrees. The closing vertex after the loop is written as (1, 0)
    // directly, to end the fan where step 0 began.
    for (int32_t step = 0; step < 90; ++step) {
        float sine = 0.0f;
        float cosine = 1.0f;
        TableSineCosine(static_cast<float>(step) * kCircleStep, sine, cosine);
        *v++ = cosine;
        *v++ = sine;
        *v++ = 0.0f;
        *v++ = 1.0f;
    }
    *v++ = 1.0f;
    *v++ = 0.0f;
    *v++ = 0.0f;
    *v++ = 1.0f;
    circleBuffer_ = BrasswingRenderer::Get().CreateStaticVertexBuffer(circleVertices_, kCircleVertices, format);
}

// The drawing methods test this first and then use the renderer without a null check of their own,
// so a new one must do the same.
bool PrimitiveRenderer::CanDraw() const { return coloured_ != nullptr && BrasswingRenderer::Instance() != nullptr; }

// --- colours ----------------------------------------------------------------------

void PrimitiveRenderer::SetDrawColour(float red, float green, float blue)
{
    // This is the colour draw_get_colour reports. It does not touch renderColour_, which changes
    // when draw_set_colour_exec runs.
    drawColour_.red = red;
    drawColour_.green = green;
    drawColour_.blue = blue;
}

void PrimitiveRenderer::SetDrawAlpha(float alpha) { drawColour_.alpha = alpha; }

// Set by the executors, so it follows the order of the executed commands, whatever drawColour_
// holds by then.
void PrimitiveRenderer::SetRenderColour(float red, float green, float blue)
{
    renderColour_.red = red;
    renderColour_.green = green;
    renderColour_.blue = blue;
}

void PrimitiveRenderer::SetRenderAlpha(float alpha) { renderColour_.alpha = alpha; }

void PrimitiveRenderer::RecycleStreams()
{
    if (streams_) streams_->FlushPending();
}

// --- coloured primitives --------------------------------------------------------------

void PrimitiveRenderer::PutColoured(TxFrameBufferStream& stream, float x, float y, const PrimitiveColour& c)
{
    uint8_t* place = stream.WriteSpace(kColouredStride);
    if (place == nullptr) return;
    const float vertex[6] = {x, y, c.red, c.green, c.blue, c.alpha};
    std::memcpy(place, vertex, sizeof vertex);
    // Moves the stream past the vertex just copied in, so that the next one lands behind it.
    stream.Skip(kColouredStride);
}

// Writes four vertices for a strip or six for a list, so the caller must submit with the matching
// primitive type and count.
void PrimitiveRenderer::FillQuad(TxFrameBufferStream& stream, float x, float y, float width, float height,
                                 const PrimitiveColour& topLeft, const PrimitiveColour& topRight,
                                 const PrimitiveColour& bottomRight, const PrimitiveColour& bottomLeft,
                                 bool asTriangles)
{
    // Strip order: top-right, bottom-right, top-left, bottom-left; as a
    // list, the two triangles repeat strip vertices 2 and 1.
    PutColoured(stream, x + width, y, topRight);
    PutColoured(stream, x + width, y + height, bottomRight);
    PutColoured(stream, x, y, topLeft);
    // As a list the quad is top-right, bottom-right, top-left, then top-left, bottom-right,
    // bottom-left.
    if (asTriangles) {
        PutColoured(stream, x, y, topLeft);
        PutColoured(stream, x + width, y + height, bottomRight);
    }
    PutColoured(stream, x, y + height, bottomLeft);
}

// True when the source colour can simply replace the target: the given alphas are exactly 1 and
// the renderer agrees that an opaque draw needs no blending. A single vertex at 0.99 keeps
// blending on, since alpha is interpolated between the vertices. Callers check CanDraw first, as
// the renderer is used directly.
bool PrimitiveRenderer::ReplacesUnblended(std::initializer_list<float> alphas)
{
    for (const float alpha : alphas)
        if (alpha != 1.0f) return false;
    return BrasswingRenderer::Instance()->OpaqueDrawNeedsNoBlend();
}

// Common end of the coloured shapes: draws count vertices from the stream the caller has filled
// and leaves its return to the render list. The last argument is null, or the left, top, right and
// bottom of a solid rectangle in that order.
void PrimitiveRenderer::SubmitColouredStream(const BatchStream& batch, uint32_t primitive, uint32_t count,
                                             bool unblended, const float* filled)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // What is batched was drawn with the blend as set: it goes first.
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    // Writing left the position behind the last vertex, and the draw has to read from the first.
    batch.stream->Seek(0);
    renderer->SetShaderProgram(colouredProgram_);
    renderer->ApplyState();
    // Off just for this draw; the matching call below turns blending on again, so the two must
    // stay paired.
    if (unblended) renderer->SetBlendEnable(0);
    renderer->DrawStream(*coloured_, primitive, TxPointer<TxStream>(batch.stream), count);
    if (filled != nullptr) {
        // A filled rectangle of opaque colours replaces the pixels inside it;
        // and a later draw may hide it.
        TxPixelRect box;
        // Needs the unblended case, because a blended rectangle still shows what lies beneath.
        // Both box calls refer to the draw just recorded, so no other draw may come between.
        if (unblended && target_pixels_inside(filled[0], filled[1], filled[2], filled[3], box))
            renderer->CoverWithLastDraw(box);
        // Done for blended rectangles too: a later draw can hide them just the same.
        if (target_pixels_covered(filled[0], filled[1], filled[2], filled[3], box)) renderer->OpenLastDraw(box);
    }
    if (unblended) renderer->SetBlendEnable(1);
    // The list still has to read the stream, so it goes back through a callback placed behind the
    // draw and not directly from here.
    renderer->List().AddCallback(this, &PrimitiveRenderer::ReturnStream, static_cast<uint32_t>(batch.poolIndex),
                                 static_cast<uint32_t>(batch.poolWord));
}

void PrimitiveRenderer::DrawLine(float x1, float y1, float x2, float y2, const PrimitiveColour& c1,
                                 const PrimitiveColour& c2)
{
    DrawLineWidth(x1, y1, x2, y2, 1.0f, c1, c2);
}

// The band lies on one side of the segment, moved by the full width along the normal (-dy, dx) /
// length. From (0, 0) to (10, 0) with width 2 the normal is (0, 1), so the band covers y 0 to 2
// and is not centred on the line.
void PrimitiveRenderer::DrawLineWidth(float x1, float y1, float x2, float y2, float width, const PrimitiveColour& c1,
                                      const PrimitiveColour& c2)
{
    if (!CanDraw()) return;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line of no length has no direction: its band collapses.
    const float nx = length > 0.0f ? -dy / length : 0.0f;
    const float ny = length > 0.0f ? dx / length : 0.0f;
    BatchStream batch = streams_->Acquire(kLineBytes);
    TxFrameBufferStream& s = *batch.stream;
    PutColoured(s, x1, y1, c1);
    PutColoured(s, x2, y2, c2);
    PutColoured(s, x1 + nx * width, y1 + ny * width, c1);
    PutColoured(s, x2 + nx * width, y2 + ny * width, c2);
    SubmitColouredStream(batch, kTxPrimitiveTriangleStrip, 4, ReplacesUnblended({c1.alpha, c2.alpha}));
}

void PrimitiveRenderer::DrawRectangle(float x, float y, float width, float height, const PrimitiveColour& topLeft,
                                      const PrimitiveColour& topRight, const PrimitiveColour& bottomRight,
                                      const PrimitiveColour& bottomLeft, bool outline)
{
    if (!CanDraw()) return;
    if (!outline) {
        // When the rectangle is held or joined to a held one, nothing is submitted now;
        // DrawHeldRectangle brings it out later.
        if (HoldOrJoinRectangle({true, x, y, width, height, {topLeft, topRight, bottomRight, bottomLeft}})) return;
        BatchStream batch = streams_->Acquire(kLineBytes);
        FillQuad(*batch.stream, x, y, width, height, topLeft, topRight, bottomRight, bottomLeft, false);
        // Width and height may be negative here, so the bounds are sorted: x 10 with width -4
        // gives 6 to 10.
        const float filled[4] = {std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                                 std::max(y, y + height)};
        SubmitColouredStream(batch, kTxPrimitiveTriangleStrip, 4,
                             ReplacesUnblended({topLeft.alpha, topRight.alpha, bottomRight.alpha, bottomLeft.alpha}),
                             filled);
        return;
    }
    // An outline is not held itself, so a rectangle still held back must be drawn first to stay
    // beneath it.
    DrawHeldRectangle();
    BatchStream batch = streams_->Acquire(kOutlineBytes);
    TxFrameBufferStream& s = *batch.stream;
    // Edges one unit thick: top, left, right, bottom.
    FillQuad(s, x, y, width, 1.0f, topLeft, topLeft, topRight, topRight, true);
    FillQuad(s, x, y, 1.0f, height, topLeft, topLeft, bottomLeft, bottomLeft, true);
    // The far edges are moved in by their thickness to stay inside the box: x 10 and width 20 put
    // the right edge at 29 to 30.
    FillQuad(s, x + width - 1.0f, y, 1.0f, height, topRight, topRight, bottomRight, bottomRight, true);
    FillQuad(s, x, y + height - 1.0f, width, 1.0f, bottomLeft, bottomLeft, bottomRight, bottomRight, true);
    // Four edges of six vertices. Blending stays as set, and no filled bounds are passed because
    // the inside is left open.
    SubmitColouredStream(batch, kTxPrimitiveTriangleList, 24, false);
}

// Tries to do an opaque fill as a clear and tells whether it did. On false nothing has been
// recorded and the fill is still to be drawn; that happens for an alpha other than 1, a depth flag
// that is set, or a blend state where an opaque source does not replace the target. No size is
// checked, so the caller must know that the fill covers the target.
bool PrimitiveRenderer::FillTargetAsClear(const PrimitiveColour& colour)
{
    if (!CanDraw() || colour.alpha != 1.0f) return false;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer->GetDepthFlag() != 0 || !renderer->OpaqueSourceReplaces()) return false;
    // The batched sprites were drawn before the fill, so they must reach the list ahead of the
    // clear.
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    renderer->Clear(kTxClearColour, TxVector4{colour.red, colour.green, colour.blue, 1.0f});
    return true;
}

void PrimitiveRenderer::DrawRectangleCurrentColour(float x, float y, float width, float height, bool outline)
{
    const PrimitiveColour c = renderColour_;
    DrawRectangle(x, y, width, height, c, c, c, c, outline);
}

void PrimitiveRenderer::DrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                     const PrimitiveColour& c1, const PrimitiveColour& c2, const PrimitiveColour& c3)
{
    if (!CanDraw()) return;
    BatchStream batch = streams_->Acquire(kTriangleBytes);
    TxFrameBufferStream& s = *batch.stream;
    PutColoured(s, x1, y1, c1);
    PutColoured(s, x2, y2, c2);
    PutColoured(s, x3, y3, c3);
    // No bounds are passed, even for an opaque triangle, because it does not fill its bounding
    // box.
    SubmitColouredStream(batch, kTxPrimitiveTriangleList, 3, ReplacesUnblended({c1.alpha, c2.alpha, c3.alpha}));
}

void PrimitiveRenderer::DrawCircle(float x, float y, float radius, const PrimitiveColour& centre,
                                   const PrimitiveColour& edge)
{
    DrawEllipse(x, y, radius, radius, centre, edge);
}

// The vertices are the same for each ellipse: centre, radii and colours travel as uniforms of
// circleProgram_, so no stream is taken or returned.
void PrimitiveRenderer::DrawEllipse(float x, float y, float radiusX, float radiusY, const PrimitiveColour& centre,
                                    const PrimitiveColour& edge)
{
    if (!CanDraw()) return;
    // Over a darkening layer that the batch still holds, the two may make
    // one pass.
    if (draw_circle_over_tiles(x, y, radiusX, radiusY, centre, edge)) return;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    renderer->SetShaderProgram(circleProgram_);
    renderer->SetUniform4(kUniformPositionSize, x, y, radiusX, radiusY);
    renderer->SetUniform4(kUniformColor1, centre.red, centre.green, centre.blue, centre.alpha);
    renderer->SetUniform4(kUniformColor2, edge.red, edge.green, edge.blue, edge.alpha);
    renderer->ApplyState();
    renderer->ApplyTarget();
    renderer->BindVertexBuffer(circleBuffer_);
    renderer->BindIndexBuffer(TxPointer<TxIndexBuffer>());
    // Centre and rim must both be opaque, because the alpha runs from one to the other.
    const bool unblended = ReplacesUnblended({centre.alpha, edge.alpha});
    if (unblended) renderer->SetBlendEnable(0);
    renderer->List().DrawArrays(kTxPrimitiveTriangleFan, 0, kCircleVertices);
    if (unblended) renderer->SetBlendEnable(1);
}

// --- textured primitives ---------------------------------------------------------------

void PrimitiveRenderer::BeginTexturedBatch(uint32_t primitive, const TxPointer<TxTexture2d>& texture,
                                           const TextureRect& rect)
{
    // A begin without an end before it draws the open batch first, so its vertices are not lost.
    if (open_) FlushTexturedBatch();
    open_ = false;
    vertexCount_ = 0;
    // A null texture leaves the batch closed, which is how draw_primitive_begin_texture_exec makes
    // the following vertices have no effect.
    if (!texture || !CanDraw()) return;
    // The stream is taken only for a batch that opens: one that never opens
    // would never be drawn, so its stream would never come back.
    batch_ = streams_->Acquire(0);
    open_ = true;
    primitive_ = primitive;
    texture_ = texture;
    rect_ = rect;
    const int32_t width = GetLoadedTextureWidth(texture);
    const int32_t height = GetLoadedTextureHeight(texture);
    // Worked out once for the batch, to turn texel positions into texture coordinates. A size of 0
    // gives the factor 1 instead of a division by zero.
    inverseWidth_ = width > 0 ? 1.0f / static_cast<float>(width) : 1.0f;
    inverseHeight_ = height > 0 ? 1.0f / static_cast<float>(height) : 1.0f;
    // One depth is read at the begin and written into each vertex, so a depth change before the
    // end does not alter this batch.
    SpriteManager* sprites = SpriteManager::Instance();
    depth_ = sprites != nullptr ? sprites->GetCurrentDepth() : SpriteManager::kInitialDepth;
}

// Maps u and v from the batch's rectangle to the whole texture: with x 64, width 32 and a texture
// 256 wide, u 0.5 becomes (32 * 0.5 + 64) / 256 = 0.3125. Without an open batch the vertex is
// ignored.
void PrimitiveRenderer::AddTexturedVertex(float x, float y, float u, float v, const PrimitiveColour& colour)
{
    if (!open_) return;
    TxFrameBufferStream& s = *batch_.stream;
    uint8_t* place = s.WriteSpace(kTexturedStride);
    if (place == nullptr) return;
    const float vertex[9] = {x,
                             y,
                             depth_,
                             (rect_.width * u + rect_.x) * inverseWidth_,
                             (rect_.height * v + rect_.y) * inverseHeight_,
                             colour.red,
                             colour.green,
                             colour.blue,
                             colour.alpha};
    std::memcpy(place, vertex, sizeof vertex);
    s.Skip(kTexturedStride);
    // Counted after the copy, so a vertex that found no space is left out of the draw.
    ++vertexCount_;
}

void PrimitiveRenderer::AddTexturedVertexCurrentColour(float x, float y, float u, float v)
{
    AddTexturedVertex(x, y, u, v, renderColour_);
}

void PrimitiveRenderer::FlushTexturedBatch()
{
    if (!open_) return;
    // The stream moves to a local and batch_ is reset, so this object gives up its hold before the
    // stream goes to the list or back to the pool.
    BatchStream batch = std::move(batch_);
    batch_ = BatchStream();
    const uint32_t count = static_cast<uint32_t>(vertexCount_);
    if (count == 0) {
        // Nothing to draw: the stream goes straight back.
        streams_->Return(batch.poolIndex, batch.poolWord);
    } else {
        BrasswingRenderer* renderer = BrasswingRenderer::Instance();
        RunekilnGraphics::FlushSpriteBatch();
        renderer->EnsureListRoom();
        batch.stream->Seek(0);
        renderer->SetTexture(texture_);
        renderer->SetShaderProgram(texturedProgram_);
        renderer->ApplyState();
        // Primitive type and texture are the ones saved at the begin, whatever textures were set
        // since.
        renderer->DrawStream(*textured_, primitive_, TxPointer<TxStream>(batch.stream), count);
        renderer->List().AddCallback(this, &PrimitiveRenderer::ReturnStream, static_cast<uint32_t>(batch.poolIndex),
                                     static_cast<uint32_t>(batch.poolWord));
    }
    open_ = false;
    vertexCount_ = 0;
    // Gives up the reference taken at the begin, so a finished batch does not keep its texture
    // alive.
    texture_.Release();
}

// Called by the render list with the object given to AddCallback as target, which is why the
// destructor waits for the context before the pool goes. The two pool numbers travel as unsigned
// values and are cast back to the signed ones Return expects.
void PrimitiveRenderer::ReturnStream(void* target, const TxPointer<TxRenderContext>&, uint32_t poolIndex,
                                     uint32_t poolWord)
{
    auto* self = static_cast<PrimitiveRenderer*>(target);
    if (self->streams_) self->streams_->Return(static_cast<int32_t>(poolIndex), static_cast<int32_t>(poolWord));
}

GMLValue* draw_get_colour(GMLValue* result)
{
    // A headless runtime may run without the primitive renderer.
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (!primitives) return value_init_real(result, 0.0);
    // The draw-side colour, not the one the executors draw with; its alpha is not part of the
    // answer.
    const PrimitiveColour c = primitives->GetDrawColour();
    return value_from_colour(
        result, GMLColor(static_cast<double>(c.red), static_cast<double>(c.green), static_cast<double>(c.blue)));
}

}  // namespace gml
