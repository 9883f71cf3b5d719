// A pool of vertex streams over a frame allocator. The graphics command
// thread acquires a stream per batch, writes it and records it into a render
// list together with a callback; when the render thread has run that list,
// the callback hands the stream's (pool index, pool word) back, and the
// next frame's FlushPending makes the stream free again. The pool only ever
// grows, so a pool index stays valid for the queue's life.
//
// Lock order: returned pairs, all entries, free list. Acquire takes the
// last two; FlushPending and Clear hold the returned pairs' lock while they
// take those two.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxFrameBufferStream.h"
#include "platform/Sync.h"

class TxForwardAllocator;

namespace gml {

struct BatchStream {
    TxPointer<TxFrameBufferStream> stream;
    int32_t poolIndex = 0;
    int32_t poolWord = 0;
};

class SharedBatchQueue {
public:
    // Streams take their memory from the allocator (not owned).
    explicit SharedBatchQueue(TxForwardAllocator* allocator);
    ~SharedBatchQueue();

    SharedBatchQueue(const SharedBatchQueue&) = delete;
    SharedBatchQueue& operator=(const SharedBatchQueue&) = delete;

    // A free stream (or a new one) rewound, with `reserve` bytes of new
    // memory when reserve is positive.
    BatchStream Acquire(uint32_t reserve);
    // Render thread: the stream of the pair has been read.
    void Return(int32_t poolIndex, int32_t poolWord);
    // Once per frame: the returned streams become free.
    void FlushPending();
    // Drops every stream and pending return.
    void Clear();

    size_t EntryCount();
    size_t FreeCount();
    size_t ReturnedCount();

private:
    struct ReturnedPair {
        int32_t poolIndex;
        int32_t poolWord;
    };

    TxForwardAllocator* allocator_;
    platform::CriticalSection allLock_;
    platform::CriticalSection freeLock_;
    platform::CriticalSection returnedLock_;
    std::vector<BatchStream> all_;
    std::vector<BatchStream> free_;
    std::vector<ReturnedPair> returned_;
};

}  // namespace gml
