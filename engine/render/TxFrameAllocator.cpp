/*
 * Splits one block into equal slices and moves to the next at each frame, returning to the first
 * after the last.
 */
#include "engine/render/TxFrameAllocator.h"

TxFrameAllocator::TxFrameAllocator(void* block, uint64_t size, uint32_t slices)
    : block_(static_cast<uint8_t*>(block)),
      cursor_(block_),
      size_(size),
      slices_(slices == 0 ? 1 : slices),
      sliceEnd_(block_ + size_ / slices_)
{
}

void TxFrameAllocator::NextFrame()
{
    ++sliceIndex_;
    if (sliceIndex_ >= slices_) {
        sliceIndex_ = 0;
        cursor_ = block_;
    } else {
        // Slices lie end to end: 100 bytes in 3 slices end at 33, 66 and 99.
        cursor_ = sliceEnd_;
    }
    sliceEnd_ = cursor_ + size_ / slices_;
    previousCursor_ = nullptr;
    lastAllocation_ = nullptr;
}
