// A sprite frame tiled at its own size over an area, kept as one picture:
// the tiles drawn once, unblended, into a target of their own, so that a
// tiled draw of the same frame is one quad over that picture instead of a
// quad per tile. A software renderer sets up, bins and edge-tests every
// small triangle: the film grain's thousand 32 x 32 tiles cost it several
// times what one quad over the same pixels does. The quad shows the same
// texels at the same pixels, since the tiles lie at whole pixels at the
// frame's own size and the picture holds their texels as they are. A frame
// whose sides are powers of two is held alone and repeated by the sampler.
// Graphics command thread only.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"

namespace gml {

class SpriteManager;
struct SpriteSlot;

class TiledPlane {
public:
    // The largest picture kept, on each side; more tiles are drawn one by one.
    static constexpr int32_t kLargestSide = 2048;

    // Makes the picture hold at least columns x rows tiles of the slot's
    // frame from its top-left corner (drawn again only when the frame or its
    // page's texture changed, or more tiles are wanted; made only for the
    // frame the last call asked for too). False when it cannot: a slot
    // without a page (a run-time sprite, whose pixels may change), tiles of
    // no whole size, a picture past kLargestSide, or no renderer.
    bool Hold(SpriteManager& sprites, const SpriteSlot& slot, int32_t frame, int32_t columns, int32_t rows);
    // The held picture and its size in pixels.
    const TxPointer<TxTexture2d>& Picture() const { return picture_; }
    // True when the picture is the one frame alone, to be repeated by the
    // sampler over columns x rows (a frame whose sides are powers of two):
    // a few texels that stay in the cache instead of a window-sized picture.
    bool Repeats() const { return repeats_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Gives the picture's target back (before the renderer goes).
    void Release();

private:
    TxPointer<TxTexture2d> picture_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // What the picture holds.
    TxPointer<TxTexture2d> texture_;
    int32_t sprite_ = -1;
    int32_t frame_ = -1;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    bool repeats_ = false;
    // What the last call asked for.
    struct Asked {
        const TxTexture2d* texture = nullptr;
        int32_t sprite = -1;
        int32_t frame = -1;
    };
    Asked asked_;
};

}  // namespace gml
