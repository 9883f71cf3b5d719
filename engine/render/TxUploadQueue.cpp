/*
 * Passes strong resource references from pushing threads to a consumer that polls with TryPop. The
 * lock guards the ring, while the semaphore counts stored entries and is released by Push after
 * the lock is dropped. Init must run before the first Push, since a ring of capacity 0 takes
 * nothing.
 */
#include "engine/render/TxUploadQueue.h"

#include "engine/threads/TxPowerOfTwo.h"
#include "platform/Atomic.h"

namespace {
constexpr int32_t kWakeAll = 1000;
}

void TxUploadQueue::Init(uint32_t requested)
{
    platform::ScopedLock guard(lock_);
    capacity_ = TxRoundUpPowerOfTwo(requested);
    slots_.clear();
    slots_.resize(capacity_);
    read_ = 0;
    write_ = 0;
}

bool TxUploadQueue::Push(const TxPointer<TxResource>& resource)
{
    bool stored = false;
    {
        platform::ScopedLock guard(lock_);
        if (capacity_ != 0 && write_ - read_ < capacity_) {
            // With capacity 8, write index 10 lands in slot 10 & 7 = 2.
            slots_[write_ & (capacity_ - 1)] = resource;
            ++write_;
            stored = true;
        }
    }
    if (stored && !IsStopped()) semaphore_.Release(1);
    return stored;
}

bool TxUploadQueue::TryPop(TxPointer<TxResource>& out)
{
    if (IsStopped()) return false;
    if (!semaphore_.Wait(0) || IsStopped()) return false;
    platform::ScopedLock guard(lock_);
    // A count does not prove an entry: Clear empties the ring without lowering the semaphore, so
    // the indices decide.
    if (read_ >= write_) return false;
    out = std::move(slots_[read_ & (capacity_ - 1)]);
    ++read_;
    return true;
}

void TxUploadQueue::Clear()
{
    std::vector<TxPointer<TxResource>> taken;
    {
        platform::ScopedLock guard(lock_);
        taken.swap(slots_);
        read_ = 0;
        write_ = 0;
        capacity_ = 0;
    }
    // Released outside the lock: the last reference to a resource may run
    // arbitrary destruction.
}

void TxUploadQueue::Stop()
{
    if (platform::InterlockedExchange(&stopped_, 1) == 0) semaphore_.Release(kWakeAll);
}

bool TxUploadQueue::IsStopped() const { return platform::InterlockedLoad(&stopped_) != 0; }

uint32_t TxUploadQueue::Count()
{
    platform::ScopedLock guard(lock_);
    return static_cast<uint32_t>(write_ - read_);
}
