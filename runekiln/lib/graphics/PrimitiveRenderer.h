// The primitive renderer as the room's view set-up uses it: a filled
// rectangle in one colour, drawn with the render-side alpha. Building the
// vertices and recording the draw belongs to the graphics pipeline.
#pragma once

#include <cstdint>

#include "engine/system/TxSingleton.h"

namespace gml {

class PrimitiveRenderer : public TxSingleton<PrimitiveRenderer> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    float RenderAlpha() const { return renderAlpha_; }
    void SetRenderAlpha(float alpha) { renderAlpha_ = alpha; }

    // Graphics thread: a rectangle with a colour (0xBBGGRR) at each corner.
    virtual void DrawRectangle(float x, float y, float width, float height, bool filled, uint32_t c1, uint32_t c2,
                               uint32_t c3, uint32_t c4, float alpha)
    {
    }

private:
    float renderAlpha_ = 1.0f;
};

}  // namespace gml
