#include "engine/threads/TxJobRing.h"

#include "engine/threads/TxPowerOfTwo.h"

TxJobRing::~TxJobRing() { delete[] slots_; }

void TxJobRing::Init(uint32_t capacity)
{
    platform::ScopedLock guard(lock_);
    delete[] slots_;
    capacity_ = TxRoundUpPowerOfTwo(capacity);
    mask_ = capacity_ == 0 ? 0 : capacity_ - 1;
    slots_ = capacity_ == 0 ? nullptr : new Job*[capacity_]();
    readIndex_ = 0;
    writeIndex_ = 0;
}

uint32_t TxJobRing::Capacity()
{
    platform::ScopedLock guard(lock_);
    return capacity_;
}

uint32_t TxJobRing::Count()
{
    platform::ScopedLock guard(lock_);
    return writeIndex_ - readIndex_;
}

uint32_t TxJobRing::Space()
{
    platform::ScopedLock guard(lock_);
    return capacity_ - (writeIndex_ - readIndex_);
}

bool TxJobRing::Push(Job* job)
{
    platform::ScopedLock guard(lock_);
    if (writeIndex_ - readIndex_ >= capacity_) return false;
    slots_[writeIndex_ & mask_] = job;
    ++writeIndex_;
    return true;
}

bool TxJobRing::PushUnique(Job* job)
{
    platform::ScopedLock guard(lock_);
    for (uint32_t i = readIndex_; i != writeIndex_; ++i)
        if (slots_[i & mask_] == job) return false;
    return Push(job);
}

bool TxJobRing::PopFront(Job*& out, TxJobRing* recorder, bool* recorded)
{
    platform::ScopedLock guard(lock_);
    if (readIndex_ == writeIndex_) return false;
    Job*& slot = slots_[readIndex_ & mask_];
    out = slot;
    slot = nullptr;
    ++readIndex_;
    bool added = recorder != nullptr && recorder->PushUnique(out);
    if (recorded != nullptr) *recorded = added;
    return true;
}

uint32_t TxJobRing::Pop(Job** out, uint32_t n)
{
    platform::ScopedLock guard(lock_);
    uint32_t moved = 0;
    while (moved < n && readIndex_ != writeIndex_) {
        Job*& slot = slots_[readIndex_ & mask_];
        out[moved++] = slot;
        slot = nullptr;
        ++readIndex_;
    }
    return moved;
}

void TxJobRing::PopAll(std::vector<Job*>& out)
{
    platform::ScopedLock guard(lock_);
    out.reserve(out.size() + (writeIndex_ - readIndex_));
    while (readIndex_ != writeIndex_) {
        Job*& slot = slots_[readIndex_ & mask_];
        out.push_back(slot);
        slot = nullptr;
        ++readIndex_;
    }
}

void TxJobRing::TakeOutLocked(uint32_t index)
{
    uint32_t last = writeIndex_ - 1;
    slots_[index & mask_] = slots_[last & mask_];
    slots_[last & mask_] = nullptr;
    writeIndex_ = last;
}

uint32_t TxJobRing::Remove(const Job* job)
{
    platform::ScopedLock guard(lock_);
    uint32_t removed = 0;
    for (uint32_t i = readIndex_; i != writeIndex_;) {
        if (slots_[i & mask_] == job) {
            TakeOutLocked(i);  // look at the filled position again
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

uint32_t TxJobRing::TakeMatching(int32_t id, std::vector<Job*>& taken)
{
    platform::ScopedLock guard(lock_);
    uint32_t matched = 0;
    for (uint32_t i = readIndex_; i != writeIndex_;) {
        Job* job = slots_[i & mask_];
        if (id == -1 || job->GetId() == id) {
            taken.push_back(job);
            TakeOutLocked(i);
            ++matched;
        } else {
            ++i;
        }
    }
    return matched;
}

uint32_t TxJobRing::CancelMatching(int32_t id)
{
    platform::ScopedLock guard(lock_);
    uint32_t matched = 0;
    for (uint32_t i = readIndex_; i != writeIndex_; ++i) {
        Job* job = slots_[i & mask_];
        if (id == -1 || job->GetId() == id) {
            job->Cancel();
            ++matched;
        }
    }
    return matched;
}

uint32_t TxJobRing::CountId(int32_t id)
{
    platform::ScopedLock guard(lock_);
    uint32_t count = 0;
    for (uint32_t i = readIndex_; i != writeIndex_; ++i)
        if (slots_[i & mask_]->GetId() == id) ++count;
    return count;
}
