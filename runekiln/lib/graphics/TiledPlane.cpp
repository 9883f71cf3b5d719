#include "runekiln/lib/graphics/TiledPlane.h"

#include "engine/core/TxMatrix.h"
#include "engine/core/TxVector.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

bool power_of_two(int32_t side) { return side > 0 && (side & (side - 1)) == 0; }

}  // namespace

bool TiledPlane::Hold(SpriteManager& sprites, const SpriteSlot& slot, int32_t frame, int32_t columns, int32_t rows)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (graphics == nullptr || renderer == nullptr || slot.page == nullptr || !slot.texture || slot.record == nullptr)
        return false;
    const int32_t tileWidth = slot.record->width;
    const int32_t tileHeight = slot.record->height;
    if (tileWidth <= 0 || tileHeight <= 0 || columns <= 0 || rows <= 0 || columns > kLargestSide / tileWidth ||
        rows > kLargestSide / tileHeight)
        return false;
    const bool repeats = power_of_two(tileWidth) && power_of_two(tileHeight);
    if (picture_ && texture_.Get() == slot.texture.Get() && sprite_ == slot.spriteIndex && frame_ == frame &&
        (repeats_ || (columns <= columns_ && rows <= rows_))) {
        asked_ = Asked{slot.texture.Get(), slot.spriteIndex, frame};
        return true;
    }
    // The picture is made for tiles asked for twice running: tiles whose
    // frame changes every draw (an animated noise) stay drawn one by one,
    // and of two tiled sprites drawn by turns the one held stays held.
    const Asked asked{slot.texture.Get(), slot.spriteIndex, frame};
    const bool again = asked_.texture == asked.texture && asked_.sprite == asked.sprite && asked_.frame == asked.frame;
    asked_ = asked;
    if (!again) return false;
    if (repeats) {
        // The sampler repeats the one frame: any count is served.
        columns = rows = 1;
    } else {
        // A tile more each way: a draw from another offset often needs one
        // more, and the picture's first tiles serve any smaller count.
        if (columns < kLargestSide / tileWidth) ++columns;
        if (rows < kLargestSide / tileHeight) ++rows;
    }

    const int32_t width = columns * tileWidth;
    const int32_t height = rows * tileHeight;
    // Tiles side by side need a picture at least their size, a repeated
    // frame one of exactly its size.
    const auto fits = [&] {
        if (repeats) return width_ == width && height_ == height;
        return width_ >= width && height_ >= height;
    };
    if (!picture_ || !fits()) {
        picture_ = renderer->CreateRenderTarget(width, height);
        if (picture_) picture_->SetLabel("tiled plane");
        width_ = GetLoadedTextureWidth(picture_);
        height_ = GetLoadedTextureHeight(picture_);
        texture_.Release();
        if (!picture_ || !fits()) {
            Release();
            return false;
        }
    }
    // What the batch holds goes first, under the blending it was drawn
    // with; the tiles go in as they are: no blending, the target's own
    // projection, cleared to transparent black.
    RunekilnGraphics::FlushSpriteBatch();
    const int32_t keptBlend = renderer->GetBlendFlag();
    renderer->SetBlendEnable(0);
    float matrix[16];
    RunekilnGraphics::TargetProjection(static_cast<float>(width_), static_cast<float>(height_), matrix);
    graphics->PushTargetState(0, 0, width_, height_, picture_, matrix, 1, TxVector4{0.0f, 0.0f, 0.0f, 0.0f});
    const GMLColor white(1.0, 1.0, 1.0);
    // The batch takes the sprite's origin off each tile's place.
    const float originX = static_cast<float>(slot.record->xOrigin);
    const float originY = static_cast<float>(slot.record->yOrigin);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            sprites.SetBatchSpriteRect(slot);
            sprites.SetBatchPosition(static_cast<float>(column * tileWidth) + originX,
                                     static_cast<float>(row * tileHeight) + originY);
            sprites.SetBatchFrameUV(slot, frame);
            sprites.SetBatchSize(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
            sprites.SetBatchColour(white, 1.0f);
            sprites.CloseBatchEntry();
        }
    }
    graphics->PopTargetState();
    renderer->SetBlendEnable(keptBlend);
    texture_ = slot.texture;
    sprite_ = slot.spriteIndex;
    frame_ = frame;
    columns_ = columns;
    rows_ = rows;
    repeats_ = repeats;
    return true;
}

void TiledPlane::Release()
{
    picture_.Release();
    texture_.Release();
    width_ = 0;
    height_ = 0;
    sprite_ = -1;
    frame_ = -1;
    columns_ = 0;
    rows_ = 0;
    repeats_ = false;
    asked_ = Asked{};
}

}  // namespace gml
