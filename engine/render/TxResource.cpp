/*
 * Keeps a resource's state and lets threads sleep until its data is in memory. SetState and
 * ChangeState store under the resource's own lock, then take the lock shared by all resources to
 * wake the threads sleeping in WaitUntilLoaded. State queries read atomically without a lock,
 * while the data stream and the label are copied or moved under the resource's lock.
 */
#include "engine/render/TxResource.h"

#include "engine/render/TxResourceManager.h"
#include "platform/Atomic.h"

#include <utility>

namespace {

// LoadFailed and UploadFailed are numbered after Ready, so the states are listed one by one; a
// test for "Loaded or later" would count failures as loaded.
bool IsLoadedState(int32_t state)
{
    return state == static_cast<int32_t>(ResourceState::Loaded) ||
           state == static_cast<int32_t>(ResourceState::Uploading) ||
           state == static_cast<int32_t>(ResourceState::Ready);
}

bool IsPendingState(int32_t state)
{
    return state == static_cast<int32_t>(ResourceState::Queued) ||
           state == static_cast<int32_t>(ResourceState::Loading);
}

// Longest single sleep of a waiter: wake-ups meant for other resources share
// the condition variable.
constexpr int32_t kWaitSliceMs = 16;

}  // namespace

TxResource::TxResource(int32_t kind, const TxPointer<TxPlatformResource>& platform, const TxPointer<TxStream>& data)
    : kind_(kind), state_(static_cast<int32_t>(ResourceState::Created)), data_(data), platform_(platform)
{
}

TxResource::~TxResource()
{
    platform::InterlockedStore(&state_, static_cast<int32_t>(ResourceState::Cleared));
    platform_.Release();
    data_.Release();
}

void TxResource::ClearState() { SetState(ResourceState::Cleared); }

ResourceState TxResource::GetState() const { return static_cast<ResourceState>(platform::InterlockedLoad(&state_)); }

void TxResource::SetState(ResourceState state)
{
    platform::ScopedLock guard(lock_);
    platform::InterlockedStore(&state_, static_cast<int32_t>(state));
    // The resource's lock comes first and the shared one second. All waiters are woken because
    // waiters for different resources sleep on the same variable.
    platform::ScopedLock wake(TxResourceManager::StateLock());
    TxResourceManager::StateChanged().WakeAll();
}

// Test and store share one hold of the lock that SetState also takes, so no other change falls
// between them. A mismatch stores nothing and wakes nobody.
bool TxResource::ChangeState(ResourceState expected, ResourceState state)
{
    platform::ScopedLock guard(lock_);
    if (platform::InterlockedLoad(&state_) != static_cast<int32_t>(expected)) return false;
    platform::InterlockedStore(&state_, static_cast<int32_t>(state));
    platform::ScopedLock wake(TxResourceManager::StateLock());
    TxResourceManager::StateChanged().WakeAll();
    return true;
}

// Created is not a pending state, so a resource whose load was never requested returns false at
// once instead of waiting.
bool TxResource::WaitUntilLoaded()
{
    if (IsLoadedState(platform::InterlockedLoad(&state_))) return true;
    lock_.Enter();
    while (IsPendingState(platform::InterlockedLoad(&state_))) {
        // The state-change lock is taken before the resource lock is let go,
        // and SetState takes them in the other order, so no wake-up falls
        // between this test and the sleep.
        platform::CriticalSection& stateLock = TxResourceManager::StateLock();
        stateLock.Enter();
        lock_.Leave();
        TxResourceManager::StateChanged().Sleep(stateLock, kWaitSliceMs);
        // Let go before the resource's lock is taken again: holding it here would reverse
        // SetState's lock order and could deadlock.
        stateLock.Leave();
        lock_.Enter();
    }
    const int32_t state = platform::InterlockedLoad(&state_);
    lock_.Leave();
    return IsLoadedState(state);
}

bool TxResource::IsPending() const { return IsPendingState(platform::InterlockedLoad(&state_)); }

bool TxResource::IsAwaitingUpload() const
{
    const int32_t state = platform::InterlockedLoad(&state_);
    return state == static_cast<int32_t>(ResourceState::Loaded) ||
           state == static_cast<int32_t>(ResourceState::Uploading);
}

TxPointer<TxStream> TxResource::GetDataStream()
{
    platform::ScopedLock guard(lock_);
    return data_;
}

void TxResource::SetDataStream(const TxPointer<TxStream>& data)
{
    platform::ScopedLock guard(lock_);
    data_ = data;
}

TxPointer<TxStream> TxResource::TakeDataStream()
{
    platform::ScopedLock guard(lock_);
    TxPointer<TxStream> taken(std::move(data_));
    return taken;
}

void TxResource::SetLabel(std::string label)
{
    platform::ScopedLock guard(lock_);
    label_ = std::move(label);
}

std::string TxResource::GetLabel()
{
    platform::ScopedLock guard(lock_);
    return label_;
}
