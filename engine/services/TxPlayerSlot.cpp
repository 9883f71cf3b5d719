/*
 * Guards the user, the controllers and the session flags with one lock that each accessor takes
 * for its own call only, so two calls in a row may see different states. Getters hand out handles
 * or copies made under the lock, which stay usable after it is released.
 */
#include "engine/services/TxPlayerSlot.h"

TxPlayerSlot::TxPlayerSlot(int32_t index) : index_(index) {}

TxPlayerSlot::~TxPlayerSlot()
{
    controllers_.clear();
    user_.Release();
}

TxPointer<TxUser> TxPlayerSlot::GetUser()
{
    platform::ScopedLock hold(lock_);
    return user_;
}

void TxPlayerSlot::SetUser(TxPointer<TxUser> user)
{
    platform::ScopedLock hold(lock_);
    user_ = std::move(user);
}

uint64_t TxPlayerSlot::GetUserId()
{
    platform::ScopedLock hold(lock_);
    // Id 0 belongs to the default user, so a missing user cannot be reported as 0.
    return user_ ? user_->GetId() : kNoUser;
}

bool TxPlayerSlot::HasController(TxPointer<TxController> controller)
{
    platform::ScopedLock hold(lock_);
    for (const TxPointer<TxController>& held : controllers_)
        if (held.GetControlBlock() == controller.GetControlBlock()) return true;
    return false;
}

void TxPlayerSlot::AddController(TxPointer<TxController> controller)
{
    // Keeping empty handles out lets RemoveController dereference each entry unchecked.
    if (!controller) return;
    platform::ScopedLock hold(lock_);
    controllers_.push_back(std::move(controller));
}

void TxPlayerSlot::RemoveController(int32_t deviceId)
{
    platform::ScopedLock hold(lock_);
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if ((*it)->GetId() != deviceId) continue;
        // The erase invalidates the iterator, so the loop has to end here.
        controllers_.erase(it);
        return;
    }
}

void TxPlayerSlot::ReleaseControllers()
{
    platform::ScopedLock hold(lock_);
    controllers_.clear();
}

int32_t TxPlayerSlot::GetControllerCount()
{
    platform::ScopedLock hold(lock_);
    return static_cast<int32_t>(controllers_.size());
}

std::vector<TxPointer<TxController>> TxPlayerSlot::GetControllers()
{
    platform::ScopedLock hold(lock_);
    return controllers_;
}

bool TxPlayerSlot::IsUsed()
{
    platform::ScopedLock hold(lock_);
    return user_ || !controllers_.empty();
}

void TxPlayerSlot::JoinSession()
{
    platform::ScopedLock hold(lock_);
    inSession_ = 1;
}

void TxPlayerSlot::LeaveSession()
{
    platform::ScopedLock hold(lock_);
    controllers_.clear();
    // Reads inSession_ before it is cleared. The OR keeps an earlier request: pending 1 with
    // inSession_ 0 stays 1, while 0 and 0 asks for nothing.
    refreshPending_ |= inSession_;
    inSession_ = 0;
}

bool TxPlayerSlot::IsInSession()
{
    platform::ScopedLock hold(lock_);
    return inSession_ != 0;
}

bool TxPlayerSlot::IsRefreshPending()
{
    platform::ScopedLock hold(lock_);
    return refreshPending_ != 0;
}

void TxPlayerSlot::ClearRefreshPending()
{
    platform::ScopedLock hold(lock_);
    refreshPending_ = 0;
}
