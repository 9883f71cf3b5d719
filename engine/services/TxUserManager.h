// Keeps the platform users known to the system, keyed by their 64-bit id,
// and tells the engine when users are added or removed. The events wait in
// their lists until the manager's Update delivers them on the game thread.
// On this platform the service is TxDefaultUserManager, which knows exactly
// one user, the default user "Unknown" with id 0.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSingleton.h"
#include "engine/system/TxSystemEvent.h"
#include "engine/threads/TxEventList.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <vector>

class TxSystemManager;

class TxUserManager : public TxSingleton<TxUserManager> {
public:
    TxUserManager();
    // Empties the event lists (dropping their pending events) and the map.
    ~TxUserManager() override;

    // Listens on the system manager's channels 2 and 3 (when it exists).
    bool Init() override;
    // Stops listening.
    bool Shutdown() override;
    // Delivers the pending events of the user-added list, then the
    // user-removed list, then the third list.
    virtual void Update();
    // Activation lost and regained; nothing on this platform.
    virtual void OnSystemEvent2(TxSystemEvent* event) {}
    virtual void OnSystemEvent3(TxSystemEvent* event) {}

    // Stores the user under its id (replacing a user with the same id), then
    // posts the user to the user-added list. An empty handle is ignored.
    void AddUser(TxPointer<TxUser> user);
    // The user stored for the id, or an empty handle. Any thread.
    TxPointer<TxUser> FindUser(uint64_t id);
    // Appends every user in id order; answers the number of users. Any thread.
    int32_t GetUsers(std::vector<TxPointer<TxUser>>& users);

    TxEventList<TxPointer<TxUser>>& UserAddedEvents() { return userAdded_; }
    TxEventList<TxPointer<TxUser>>& UserRemovedEvents() { return userRemoved_; }
    TxEventList<TxPointer<TxReferencedObject>>& OtherEvents() { return other_; }

private:
    platform::CriticalSection lock_;
    std::map<uint64_t, TxPointer<TxUser>> users_;
    TxEventList<TxPointer<TxUser>> userAdded_;
    TxEventList<TxPointer<TxUser>> userRemoved_;
    TxEventList<TxPointer<TxReferencedObject>> other_;
    TxSystemManager* listeningTo_ = nullptr;
};

// The platform's user manager: the default user is added at construction,
// so its user-added event waits for the first Update, by which time the
// player manager listens.
class TxDefaultUserManager : public TxUserManager {
public:
    TxDefaultUserManager();
};
