// The queue of loaded resources waiting for the render thread: a bounded
// ring of strong references (read and write indices only grow; a slot is
// index & (capacity - 1)) under a lock, with a semaphore released once per
// pushed entry and a stop flag.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/render/TxResource.h"
#include "platform/Sync.h"

#include <cstdint>
#include <vector>

class TxUploadQueue {
public:
    TxUploadQueue() : semaphore_(0, 0x7FFFFFFF) {}
    TxUploadQueue(const TxUploadQueue&) = delete;
    TxUploadQueue& operator=(const TxUploadQueue&) = delete;

    // Makes the ring: the smallest power of two not below `requested`.
    void Init(uint32_t requested);
    // Stores a strong copy unless the ring is full; whether it did.
    bool Push(const TxPointer<TxResource>& resource);
    // Takes the oldest entry without waiting; false when the ring is empty,
    // the semaphore has no count or the queue is stopped.
    bool TryPop(TxPointer<TxResource>& out);
    // Releases every entry and frees the ring.
    void Clear();
    // Sets the stop flag once and wakes every waiter of the semaphore.
    void Stop();

    bool IsStopped() const;
    uint32_t Capacity() const { return capacity_; }
    uint32_t Count();

private:
    platform::CriticalSection lock_;
    std::vector<TxPointer<TxResource>> slots_;
    uint64_t read_ = 0;
    uint64_t write_ = 0;
    uint32_t capacity_ = 0;
    int32_t stopped_ = 0;
    platform::Semaphore semaphore_;
};
