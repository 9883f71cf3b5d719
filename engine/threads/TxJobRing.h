// A bounded ring of job pointers under its own lock, one per job queue of a
// thread pool. Read and write indices count up for good (32-bit, wrapping);
// a slot is index & (capacity - 1) and the number of stored jobs is
// write - read in unsigned arithmetic, so the indices may wrap safely.
// The ring never owns its jobs: it neither deletes nor cancels them.
#pragma once

#include "engine/threads/TxThreadPoolJob.h"
#include "platform/Sync.h"

#include <cstdint>
#include <vector>

class alignas(64) TxJobRing {
public:
    using Job = TxThreadPoolJob;

    TxJobRing() = default;
    ~TxJobRing();
    TxJobRing(const TxJobRing&) = delete;
    TxJobRing& operator=(const TxJobRing&) = delete;

    // Sizes the ring (rounded up to a power of two; 0 stays 0) and empties it.
    void Init(uint32_t capacity);

    uint32_t Capacity();
    uint32_t Count();
    uint32_t Space();

    // Appends; false when the ring is full.
    bool Push(Job* job);
    // Moves up to n jobs, oldest first, into out; returns how many.
    uint32_t Pop(Job** out, uint32_t n);
    // Appends every job to out, oldest first, and empties the ring.
    void PopAll(std::vector<Job*>& out);
    // Appends job unless the ring holds it already; true when it was added.
    bool PushUnique(Job* job);
    // Takes the oldest job out; when recorder is given, the job is entered
    // there (PushUnique) before this ring's lock is left, so that it is always
    // found in one of the two rings. recorded tells whether it was added.
    // False when the ring is empty. Lock order: this ring, then recorder.
    bool PopFront(Job*& out, TxJobRing* recorder = nullptr, bool* recorded = nullptr);

    // Takes every entry equal to job out; returns how many. Removal moves the
    // last entry into the gap, so the order of the rest is not kept.
    uint32_t Remove(const Job* job);
    // Takes out every job whose id matches (any job for id -1), appending it
    // to taken; returns how many. Order of the rest is not kept.
    uint32_t TakeMatching(int32_t id, std::vector<Job*>& taken);
    // Calls Cancel, under the ring's lock, on every job whose id matches (any
    // job for id -1) without taking it out; returns how many matched. While
    // the lock is held no job can leave the ring and be deleted.
    uint32_t CancelMatching(int32_t id);
    // Number of entries with that id.
    uint32_t CountId(int32_t id);

    // Takes out the job of greatest priority (the first one in ring order on
    // ties); false when the ring is empty.
    template <class PriorityOf>
    bool PopBest(Job*& out, PriorityOf priorityOf)
    {
        platform::ScopedLock guard(lock_);
        if (writeIndex_ == readIndex_) return false;
        uint32_t best = readIndex_;
        int32_t bestPriority = priorityOf(slots_[best & mask_]);
        for (uint32_t i = readIndex_ + 1; i != writeIndex_; ++i) {
            int32_t priority = priorityOf(slots_[i & mask_]);
            if (priority > bestPriority) {
                best = i;
                bestPriority = priority;
            }
        }
        out = slots_[best & mask_];
        TakeOutLocked(best);
        return true;
    }

private:
    // Replaces the entry at index by the last entry and shortens the ring.
    void TakeOutLocked(uint32_t index);

    // Reader's line: read index, slots, lock and capacity; the write index
    // opens the next 64-byte line.
    uint32_t readIndex_ = 0;
    Job** slots_ = nullptr;
    platform::CriticalSection lock_;
    uint32_t capacity_ = 0;
    uint32_t mask_ = 0;
    alignas(64) uint32_t writeIndex_ = 0;
};
