#include "engine/files/TxMount.h"

#include "engine/files/TxFileSystem.h"

TxMount::TxMount(const TxString& name, const TxPointer<TxUser>& owner) : owner_(owner), name_(name) {}

TxMount::~TxMount() = default;

void TxMount::Unmount()
{
    {
        platform::ScopedLock hold(lock_);
        handleMap_.clear();
    }
    SetAvailable(0);
}

TxPointer<TxMount> TxMount::Self()
{
    if (GetControlBlock() == nullptr) return TxPointer<TxMount>();
    return TxPointer<TxMount>::FromObject(this);
}

void TxMount::WakeWaiters()
{
    platform::ScopedLock hold(conditionLock_);
    condition_.WakeAll();
}

void TxMount::SetAvailable(int32_t value)
{
    platform::ScopedLock hold(lock_);
    if (value == available_) return;
    available_ = value;
    // The event holds a strong handle until it is delivered. A mount that was
    // never shared (no handle may be made from inside it, the handle would
    // be its only owner) or whose last handle is going posts nothing.
    if (TxFileSystem* fileSystem = TxFileSystem::Instance()) {
        TxPointer<TxMount> self = Self();
        if (self) {
            if (value != 0) fileSystem->PostMountAvailable(self);
            else fileSystem->PostMountUnavailable(self);
        }
    }
    WakeWaiters();
}

void TxMount::SetFailed(int32_t value)
{
    platform::ScopedLock hold(lock_);
    failed_ = value;
    WakeWaiters();
}

void TxMount::SetDirty(int32_t value)
{
    platform::ScopedLock hold(lock_);
    dirty_ = value;
}

int32_t TxMount::IsAvailable()
{
    platform::ScopedLock hold(lock_);
    return available_;
}

int32_t TxMount::IsFailed()
{
    platform::ScopedLock hold(lock_);
    return failed_;
}

int32_t TxMount::IsDirty()
{
    platform::ScopedLock hold(lock_);
    return dirty_;
}

bool TxMount::WaitUntilAvailable()
{
    lock_.Enter();
    while (available_ == 0 && failed_ == 0) {
        // Taking the condition lock before leaving `lock` means a setter
        // (which wakes while holding `lock`) cannot slip in between the test
        // and the sleep.
        conditionLock_.Enter();
        lock_.Leave();
        condition_.Sleep(conditionLock_, platform::kInfinite);
        conditionLock_.Leave();
        lock_.Enter();
    }
    bool available = available_ != 0;
    lock_.Leave();
    return available;
}
