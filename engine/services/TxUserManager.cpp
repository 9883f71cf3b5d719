/*
 * Holds the users in a map under a lock and queues events in three lists that Update drains.
 * AddUser stores the user before posting it, so a listener reached by the event can already look
 * it up. Init and Shutdown attach to and detach from two system channels, with listeningTo_
 * recording whether that is done.
 */
#include "engine/services/TxUserManager.h"

#include "engine/system/TxSystemManager.h"

TxUserManager::TxUserManager() = default;

TxUserManager::~TxUserManager()
{
    Shutdown();
    platform::ScopedLock hold(lock_);
    users_.clear();
}

bool TxUserManager::Init()
{
    TxSystemManager* system = TxSystemManager::Instance();
    // A second Init registers nothing twice, and a missing system manager is no failure.
    if (system == nullptr || listeningTo_ != nullptr) return true;
    system->GetChannel(TxSystemManager::kChannelDeactivated).AddListener(this, &TxUserManager::OnSystemEvent2);
    system->GetChannel(TxSystemManager::kChannelResume).AddListener(this, &TxUserManager::OnSystemEvent3);
    listeningTo_ = system;
    return true;
}

bool TxUserManager::Shutdown()
{
    TxSystemManager* system = listeningTo_;
    listeningTo_ = nullptr;
    // A system manager that went first took its channels with it.
    if (system != nullptr && system == TxSystemManager::Instance()) {
        system->GetChannel(TxSystemManager::kChannelDeactivated).RemoveListener(this, &TxUserManager::OnSystemEvent2);
        system->GetChannel(TxSystemManager::kChannelResume).RemoveListener(this, &TxUserManager::OnSystemEvent3);
    }
    return true;
}

void TxUserManager::Update()
{
    userAdded_.Dispatch();
    userRemoved_.Dispatch();
    other_.Dispatch();
}

void TxUserManager::AddUser(TxPointer<TxUser> user)
{
    if (!user) return;
    {
        platform::ScopedLock hold(lock_);
        // Replacing a user posts another added event but no removed event.
        users_[user->GetId()] = user;
    }
    userAdded_.Post(user);
}

TxPointer<TxUser> TxUserManager::FindUser(uint64_t id)
{
    platform::ScopedLock hold(lock_);
    auto found = users_.find(id);
    return found != users_.end() ? found->second : TxPointer<TxUser>();
}

int32_t TxUserManager::GetUsers(std::vector<TxPointer<TxUser>>& users)
{
    platform::ScopedLock hold(lock_);
    for (const auto& entry : users_) users.push_back(entry.second);
    // Counts the map, not the vector: a vector holding 2 entries, with 1 user known, grows to 3
    // and the answer is 1.
    return static_cast<int32_t>(users_.size());
}

TxDefaultUserManager::TxDefaultUserManager() { AddUser(TxPointer<TxUser>(new TxDefaultUser())); }
