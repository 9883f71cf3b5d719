// Two filled rectangles over the same place, one right after the other, both
// under the subtractive blend (the target times one minus the source, for
// colour and alpha): a backdrop's shading layers. Each is a pass over its
// pixels, and on a software renderer the pixels are the cost; the two make
// one pass with the pair program, whose colour at each pixel is the one whose
// one minus is the product of the two colours' (each taken at eight bits, as
// its own pass would have drawn it). The colours are blended per pixel, so
// gradients compose as well as flat colours. The pixels differ from the two
// passes' by the rounding of the one step between them: at most one in 255
// a channel.
//
// A filled rectangle under the subtractive blend is held back undrawn (when
// the content has the pair program and no depth test is on): the next
// rectangle over the same place under the same blend joins it; any other
// draw, sprite batch entry or clear draws it first, as it was. Graphics
// command thread.
#include <cstring>

#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"

namespace gml {

namespace {

// Position, the second colour, the first colour.
constexpr uint32_t kPairStride = 40;

bool pair_program_ready(const BrasswingRenderer& renderer)
{
    const TxPointer<RunekilnShaderProgram>& program = renderer.GetShapePairProgram();
    return program && program->GetProgram() && program->GetProgram()->IsReady();
}

bool subtractive(const BrasswingRenderer& renderer)
{
    return renderer.GetBlendFlag() != 0 && renderer.BlendFactorsAre(kTxBlendZero, kTxBlendInverseSourceColour,
                                                                    kTxBlendZero, kTxBlendInverseSourceAlpha);
}

void put_pair_vertex(TxFrameBufferStream& stream, float x, float y, const PrimitiveColour& second,
                     const PrimitiveColour& first)
{
    uint8_t* place = stream.WriteSpace(kPairStride);
    if (place == nullptr) return;
    const float vertex[10] = {x,         y,           second.red, second.green, second.blue, second.alpha,
                              first.red, first.green, first.blue, first.alpha};
    std::memcpy(place, vertex, sizeof vertex);
    stream.Skip(kPairStride);
}

}  // namespace

bool PrimitiveRenderer::HoldOrJoinRectangle(const HeldRectangle& rectangle)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const bool pairs = pairs_ != nullptr && renderer != nullptr && subtractive(*renderer) &&
                       renderer->GetDepthFlag() == 0 && pair_program_ready(*renderer);
    if (held_.held) {
        if (pairs && held_.x == rectangle.x && held_.y == rectangle.y && held_.width == rectangle.width &&
            held_.height == rectangle.height) {
            DrawRectanglePair(rectangle);
            return true;
        }
        DrawHeldRectangle();
    }
    if (!pairs) return false;
    // What is batched was drawn before it.
    RunekilnGraphics::FlushSpriteBatch();
    held_ = rectangle;
    return true;
}

void PrimitiveRenderer::DrawHeldRectangle()
{
    if (!held_.held) return;
    const HeldRectangle r = held_;
    held_.held = false;
    BatchStream batch = streams_->Acquire(4 * kColouredStride);
    FillQuad(*batch.stream, r.x, r.y, r.width, r.height, r.corners[0], r.corners[1], r.corners[2], r.corners[3], false);
    SubmitColouredStream(batch, kTxPrimitiveTriangleStrip, 4, false);
}

void PrimitiveRenderer::DrawRectanglePair(const HeldRectangle& second)
{
    const HeldRectangle first = held_;
    held_.held = false;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    BatchStream batch = streams_->Acquire(4 * kPairStride);
    TxFrameBufferStream& s = *batch.stream;
    // Strip order as FillQuad's: top-right, bottom-right, top-left,
    // bottom-left.
    const float x = first.x, y = first.y, w = first.width, h = first.height;
    put_pair_vertex(s, x + w, y, second.corners[1], first.corners[1]);
    put_pair_vertex(s, x + w, y + h, second.corners[2], first.corners[2]);
    put_pair_vertex(s, x, y, second.corners[0], first.corners[0]);
    put_pair_vertex(s, x, y + h, second.corners[3], first.corners[3]);
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    batch.stream->Seek(0);
    renderer->SetShaderProgram(renderer->GetShapePairProgram());
    renderer->ApplyState();
    renderer->DrawStream(*pairs_, kTxPrimitiveTriangleStrip, TxPointer<TxStream>(batch.stream), 4);
    renderer->List().AddCallback(this, &PrimitiveRenderer::ReturnStream, static_cast<uint32_t>(batch.poolIndex),
                                 static_cast<uint32_t>(batch.poolWord));
}

}  // namespace gml
