/*
 * Draws one background layer in a single pass: it checks its inputs, builds the layer's vertex
 * buffer if there is none yet, then sets texture, shader and uniforms before the indexed draw.
 */
#include "runekiln/lib/graphics/BackgroundLayerDraw.h"

#include "engine/render/VertexFormat.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

namespace {

constexpr int32_t kScrollUniform = 2;
constexpr int32_t kPositionUniform = 3;
constexpr int32_t kRectUniform = 4;
constexpr int32_t kTilingUniform = 5;
constexpr uint32_t kStripPrimitive = 1;

}  // namespace

void draw_background_layer(const BackgroundLayerDraw& draw)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (!renderer || !draw.texture || !draw.vertices || !draw.buffer) return;
    TxPointer<RunekilnShaderProgram> program = renderer->GetShaderProgram(kProgramBackground);
    if (!program) return;
    // draw.buffer points at the layer's own handle, so the buffer made here is found again on the
    // next draw. Once the layer empties the handle, the next draw rebuilds it from draw.vertices.
    if (!*draw.buffer) {
        // Must match BackgroundLayerVertex: x and y first, then u and v.
        VertexFormat format;
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
        format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        *draw.buffer = renderer->CreateStaticVertexBuffer(draw.vertices, 4, format);
    }
    // Sprites batched earlier must be drawn first, or the layer would end up beneath them.
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    renderer->SetTexture(draw.texture);
    renderer->SetShaderProgram(program);
    renderer->SetUniform2(kScrollUniform, draw.scroll[0], draw.scroll[1]);
    renderer->SetUniform4(kRectUniform, draw.rect[0], draw.rect[1], draw.rect[2], draw.rect[3]);
    renderer->SetUniform2(kPositionUniform, draw.position[0], draw.position[1]);
    renderer->SetUniform2(kTilingUniform, draw.tiling[0], draw.tiling[1]);
    renderer->ApplyState();
    renderer->DrawStaticIndexed(*draw.buffer, renderer->GetQuadStripIndices(), kStripPrimitive, 0, 4, 4);
}

}  // namespace gml
