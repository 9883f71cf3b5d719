// The draws of the current render list that a later draw hides in part.
//
// A draw recorded with the box of pixels it may change is kept open until
// its target's pixels are read (the target sampled as a texture or
// copied) or the list is handed over. A draw that replaces every pixel of
// a box of the same target, whatever was under it, takes that box out of
// the parts every open draw into that target is drawn over: those pixels
// would be drawn and then replaced before anything reads them. The parts
// go into the list (TxRenderList::SetDrawPieces), which draws each one
// under its own scissor rectangle; a draw hidden wholly is left out.
//
// Boxes are pixels of the target as scissor rectangles count them (the
// recorder's viewport rows). Graphics command thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/TxRenderListData.h"

class TxRenderList;
class TxTexture2d;

namespace gml {

class CoveredDraws {
public:
    // Open draws kept at most; one more drops the oldest.
    static constexpr size_t kOpen = 16;

    // The draw command at the index, recorded into the target (null: the
    // window), changes no pixel outside the box.
    void Opened(const TxTexture2d* target, uint32_t command, const TxPixelRect& box);
    // The draw just recorded into the target replaced every pixel of the
    // box: the open draws into it are drawn over the rest only.
    void Covered(TxRenderList& list, const TxTexture2d* target, const TxPixelRect& box);
    // The target's pixels are read: the draws into it stay as they are.
    void Read(const TxTexture2d* target);
    // The list is handed over, or any target may be read.
    void Closed() { open_.clear(); }
    size_t OpenCount() const { return open_.size(); }

    // Takes the box out of the pieces; false (the pieces as they were)
    // when the rest needs more than TxDrawPieces::kMaxPieces of them.
    static bool Subtract(TxDrawPieces& pieces, const TxPixelRect& box);

private:
    struct Open {
        const TxTexture2d* target = nullptr;
        uint32_t command = 0;
        TxDrawPieces pieces;
    };
    std::vector<Open> open_;
};

}  // namespace gml
