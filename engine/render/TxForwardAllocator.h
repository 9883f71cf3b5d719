// An allocator over a frame allocator, for objects that live until the frame
// allocator moves on (service commands of a frame, per-frame vertex data):
// Allocate takes the next bytes of the current slice, Free does nothing.
//
// What does not fit in the slice goes to the owner's full handler, which
// decides what a full slice means: the command block waits until its
// consumer has finished and starts over, the render side takes an overflow
// block. Without a handler a full slice gives null; memory past the slice's
// end is never handed out.
#pragma once

#include "engine/render/TxFrameAllocator.h"

#include <cstddef>

class TxForwardAllocator {
public:
    // Called with the handler's context and the (rounded) size that did not
    // fit; returns a block of that size or null.
    using FullHandler = void* (*)(void* context, size_t size);

    // Every block starts on this boundary (the sizes are rounded up to it).
    static constexpr size_t kAlignment = 8;

    TxForwardAllocator() = default;
    explicit TxForwardAllocator(TxFrameAllocator* frames, FullHandler full = nullptr, void* context = nullptr)
        : frames_(frames), full_(full), context_(context)
    {
    }

    void* Allocate(size_t size)
    {
        size = (size + (kAlignment - 1)) & ~(kAlignment - 1);
        if (frames_ != nullptr) {
            if (void* block = frames_->Allocate(size)) return block;
        }
        return full_ != nullptr ? full_(context_, size) : nullptr;
    }

    // Frame memory is reclaimed as a whole when the frame allocator moves on.
    void Free(void*) {}

    TxFrameAllocator* GetFrameAllocator() const { return frames_; }

private:
    TxFrameAllocator* frames_ = nullptr;
    FullHandler full_ = nullptr;
    void* context_ = nullptr;
};
