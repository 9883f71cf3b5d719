/*
 * Keeps the member list and two flags: active_ for a joined session, resume_ for one that a
 * deactivation made leave. Join checks the members against the user manager and marks their player
 * slots, and Leave undoes the marks. User and system events drive the same public methods the
 * application calls. These methods call one another with lock_ held, so the lock must be
 * re-entrant.
 */
#include "engine/services/TxSession.h"

#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxSessionManager.h"
#include "engine/services/TxUserManager.h"
#include "engine/system/TxSystemManager.h"

TxSession::TxSession(TxStringView name) : name_(name)
{
    if (TxUserManager* users = TxUserManager::Instance()) {
        users->UserRemovedEvents().AddListener(this, &TxSession::OnUserRemoved);
        // Remembered so that the destructor unregisters only from the same manager.
        usersListened_ = users;
    }
    if (TxSystemManager* system = TxSystemManager::Instance()) {
        system->GetChannel(TxSystemManager::kChannelDeactivated).AddListener(this, &TxSession::OnDeactivate);
        system->GetChannel(TxSystemManager::kChannelResume).AddListener(this, &TxSession::OnResume);
        systemListened_ = system;
    }
}

TxSession::~TxSession()
{
    // Has to run while members_ is still filled, or no slot would be told to leave. Virtual calls
    // made from here reach TxSession's own versions, not a derived class's.
    Leave();
    // Managers that went first took their lists with them.
    if (usersListened_ != nullptr && usersListened_ == TxUserManager::Instance())
        usersListened_->UserRemovedEvents().RemoveListener(this, &TxSession::OnUserRemoved);
    if (systemListened_ != nullptr && systemListened_ == TxSystemManager::Instance()) {
        systemListened_->GetChannel(TxSystemManager::kChannelDeactivated)
            .RemoveListener(this, &TxSession::OnDeactivate);
        systemListened_->GetChannel(TxSystemManager::kChannelResume).RemoveListener(this, &TxSession::OnResume);
    }
    platform::ScopedLock hold(lock_);
    members_.clear();
}

bool TxSession::IsValid()
{
    platform::ScopedLock hold(lock_);
    TxUserManager* users = TxUserManager::Instance();
    for (const TxPointer<TxUser>& member : members_) {
        // The check goes by id, so a member still counts when the user manager now holds another
        // object under that id.
        if (users == nullptr || !users->FindUser(member->GetId())) return false;
    }
    return !members_.empty();
}

void TxSession::OnMemberJoined(TxPointer<TxUser> user)
{
    TxPlayerManager* players = TxPlayerManager::Instance();
    if (players == nullptr || !user) return;
    TxPointer<TxPlayerSlot> slot = players->FindSlotByUser(user->GetId());
    if (slot) slot->JoinSession();
}

void TxSession::OnMemberLeft(TxPointer<TxUser> user)
{
    TxPlayerManager* players = TxPlayerManager::Instance();
    if (players == nullptr || !user) return;
    TxPointer<TxPlayerSlot> slot = players->FindSlotByUser(user->GetId());
    // Index -1 is the default slot, the answer for a user without a slot.
    if (slot && slot->GetIndex() != -1) slot->LeaveSession();
}

void TxSession::PostFailed()
{
    TxSessionManager* sessions = TxSessionManager::Instance();
    if (sessions == nullptr) return;
    // Only a session that lives in handles can be handed out; and no handle
    // can be made while the session is being destroyed.
    if (GetControlBlock() == nullptr) return;
    TxPointer<TxSession> self(this);
    if (self) sessions->FailedSessions().Post(self);
}

bool TxSession::Join()
{
    platform::ScopedLock hold(lock_);
    if (active_ != 0 || CanJoin() == 0) return false;
    if (!IsValid()) {
        // Posting only queues the handle; listeners get it later from TxSessionManager::Update,
        // not under this lock.
        PostFailed();
        return false;
    }
    active_ = 1;
    for (const TxPointer<TxUser>& member : members_) OnMemberJoined(member);
    return true;
}

bool TxSession::Leave()
{
    platform::ScopedLock hold(lock_);
    if (active_ == 0 || CanLeave() == 0) return false;
    // Cleared before the members are told, so a nested Leave from an override of OnMemberLeft
    // answers false instead of walking the list again.
    active_ = 0;
    for (const TxPointer<TxUser>& member : members_) OnMemberLeft(member);
    return true;
}

bool TxSession::AddMember(TxPointer<TxUser> user)
{
    platform::ScopedLock hold(lock_);
    if (!user) return false;
    for (const TxPointer<TxUser>& member : members_)
        if (member.GetControlBlock() == user.GetControlBlock()) return false;
    members_.push_back(user);
    if (active_ != 0) OnMemberJoined(user);
    return true;
}

bool TxSession::RemoveMember(TxPointer<TxUser> user)
{
    platform::ScopedLock hold(lock_);
    if (members_.empty()) {
        Leave();
        return false;
    }
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->GetControlBlock() != user.GetControlBlock()) continue;
        members_.erase(it);
        // The parameter is a handle of its own, so the user outlives the erased entry.
        if (active_ != 0) OnMemberLeft(user);
        return true;
    }
    return false;
}

void TxSession::OnUserRemoved(TxPointer<TxUser>* user)
{
    if (user == nullptr) return;
    RemoveMember(*user);
    // Checked even when the removed user was no member, so a session without members also takes
    // this path.
    if (!IsValid()) PostFailed();
}

void TxSession::OnDeactivate(TxSystemEvent* event)
{
    platform::ScopedLock hold(lock_);
    // Must come before Leave, which zeroes active_: an active session ends with resume_ 1 and
    // active_ 0.
    resume_ = active_;
    Leave();
}

void TxSession::OnResume(TxSystemEvent* event)
{
    platform::ScopedLock hold(lock_);
    if (resume_ == 0) return;
    // Cleared before joining, so a Join that fails is not tried again at the next resume.
    resume_ = 0;
    Join();
}

bool TxSession::IsActive()
{
    platform::ScopedLock hold(lock_);
    return active_ != 0;
}

bool TxSession::IsResumePending()
{
    platform::ScopedLock hold(lock_);
    return resume_ != 0;
}

int32_t TxSession::GetMemberCount()
{
    platform::ScopedLock hold(lock_);
    return static_cast<int32_t>(members_.size());
}
