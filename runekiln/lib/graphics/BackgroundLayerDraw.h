// What the graphics side needs to draw one background layer: the page it
// samples, its four vertices and the shader's uniforms (scroll offset,
// texture rectangle, position and the tiling switches). The background
// layer decides whether and what to draw; the renderer draws it.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"

namespace gml {

struct BackgroundLayerVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct BackgroundLayerDraw {
    int32_t page = -1;
    TxPointer<TxTexture2d> texture;  // the page's texture
    // The layer's vertex buffer, made from `vertices` on the first draw
    // and kept by the layer (emptied when its geometry changes).
    TxPointer<TxVertexBuffer>* buffer = nullptr;
    const BackgroundLayerVertex* vertices = nullptr;  // four
    float scroll[2] = {0.0f, 0.0f};                   // uniform 2
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};         // uniform 4: left u, top v, right u, bottom v
    float position[2] = {0.0f, 0.0f};                 // uniform 3
    float tiling[2] = {0.0f, 0.0f};                   // uniform 5
};

// Graphics thread: binds the page texture, the layer shader and the layer's
// buffers, sets the uniforms and records an indexed draw of four vertices
// as a strip. Nothing without a renderer, texture or vertices.
void draw_background_layer(const BackgroundLayerDraw& draw);

}  // namespace gml
