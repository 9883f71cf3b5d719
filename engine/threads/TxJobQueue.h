// One queue of a thread pool: its ring, a closed flag set once for good, and
// a semaphore that counts the jobs put into the ring.
#pragma once

#include "engine/threads/TxJobRing.h"
#include "platform/Atomic.h"
#include "platform/Sync.h"

#include <cstdint>

class TxJobQueue {
public:
    TxJobQueue() : semaphore_(0, 0x7FFFFFFF) {}
    TxJobQueue(const TxJobQueue&) = delete;
    TxJobQueue& operator=(const TxJobQueue&) = delete;

    TxJobRing& Ring() { return ring_; }
    platform::Semaphore& Semaphore() { return semaphore_; }

    bool IsClosed() const { return platform::InterlockedLoad(&closed_) != 0; }

    // Marks the queue closed and wakes every waiter of its semaphore, so that
    // each one sees the flag. Only the first call does anything.
    void Close()
    {
        if (platform::InterlockedExchange(&closed_, 1) == 0) semaphore_.Release(kWakeAll);
    }

    // Counts one more job in the ring unless the queue is closed.
    void Signal()
    {
        if (!IsClosed()) semaphore_.Release(1);
    }

private:
    static constexpr int32_t kWakeAll = 1000;

    TxJobRing ring_;
    int32_t closed_ = 0;
    platform::Semaphore semaphore_;
};
