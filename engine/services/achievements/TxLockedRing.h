// A bounded ring of items under its own lock. The capacity is a power of
// two; the indices count up for good (32-bit, wrapping) and an item's slot
// is index & (capacity - 1). The write index opens its own 64-byte line so
// that a reader and a writer on different threads do not share one for
// their indices. A slot that has been read is reset to the empty value.
#pragma once

#include "platform/Sync.h"

#include <cstdint>
#include <memory>

template <class T>
class alignas(64) TxLockedRing {
public:
    TxLockedRing() = default;
    TxLockedRing(const TxLockedRing&) = delete;
    TxLockedRing& operator=(const TxLockedRing&) = delete;

    // The smallest power of two not below the request: starting from the
    // request's lowest set bit, doubled until it reaches the request (50
    // gives 64; 0 gives 0).
    static uint32_t RoundCapacity(uint32_t requested)
    {
        if (requested == 0) return 0;
        uint64_t capacity = requested & (~requested + 1);
        while (capacity < requested) capacity <<= 1;
        return capacity > 0x80000000u ? 0x80000000u : static_cast<uint32_t>(capacity);
    }

    // Sizes the ring for the request (see RoundCapacity) and empties it.
    void Init(uint32_t requested)
    {
        platform::ScopedLock hold(lock_);
        capacity_ = RoundCapacity(requested);
        slots_.reset(capacity_ != 0 ? new T[capacity_]() : nullptr);
        readIndex_ = 0;
        writeIndex_ = 0;
    }

    // Stores items in order while there is room; answers how many were
    // stored.
    uint32_t Push(const T* items, uint32_t count)
    {
        platform::ScopedLock hold(lock_);
        uint32_t stored = 0;
        while (stored < count && writeIndex_ - readIndex_ < capacity_) {
            slots_[writeIndex_ & (capacity_ - 1)] = items[stored];
            ++writeIndex_;
            ++stored;
        }
        return stored;
    }

    // Takes the oldest item; false when the ring is empty.
    bool Pop(T& out)
    {
        platform::ScopedLock hold(lock_);
        if (writeIndex_ == readIndex_) return false;
        T& slot = slots_[readIndex_ & (capacity_ - 1)];
        out = slot;
        slot = Empty();
        ++readIndex_;
        return true;
    }

    uint32_t Count()
    {
        platform::ScopedLock hold(lock_);
        return writeIndex_ - readIndex_;
    }

    uint32_t Capacity()
    {
        platform::ScopedLock hold(lock_);
        return capacity_;
    }

private:
    static const T& Empty()
    {
        static const T empty{};
        return empty;
    }

    // The reader's line: read index, slots, lock, capacity.
    uint32_t readIndex_ = 0;
    std::unique_ptr<T[]> slots_;
    platform::CriticalSection lock_;
    uint32_t capacity_ = 0;
    alignas(64) uint32_t writeIndex_ = 0;
};
