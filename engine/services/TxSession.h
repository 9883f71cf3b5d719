// A session: a set of member users that play together. While a session is
// active (joined) every member's player slot is marked as in session, so the
// slot holds on to its user and accepts a single controller; leaving clears
// the marks and has the player manager rebuild the slots' controllers.
//
// A session leaves when the application loses activation (system-manager
// channel 2) and joins again on channel 3 when it had left that way. When it
// finds itself without a valid member it posts itself to the session
// manager's list of failed sessions, delivered on the game thread.
//
// Each session has its own lock over its members and flags.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSystemEvent.h"
#include "platform/Sync.h"

#include <cstdint>
#include <vector>

class TxSystemManager;
class TxUserManager;

class TxSession : public TxReferencedObject {
public:
    // Copies the name; no members, inactive. Listens to the user manager's
    // user-removed list and to the system manager's channels 2 and 3 (those
    // that exist).
    explicit TxSession(TxStringView name);
    // Leaves, stops listening, releases the members.
    ~TxSession() override;

    TxSession(const TxSession&) = delete;
    TxSession& operator=(const TxSession&) = delete;

    // False as soon as a member's id is unknown to the user manager;
    // otherwise true when there is at least one member.
    virtual bool IsValid();
    virtual int32_t CanJoin() { return 1; }
    virtual int32_t CanLeave() { return 1; }
    // The member's player slot (the default slot when it has none) joins.
    virtual void OnMemberJoined(TxPointer<TxUser> user);
    // The member's player slot, when it is in the list, leaves.
    virtual void OnMemberLeft(TxPointer<TxUser> user);

    // Not active and allowed to join: when valid, becomes active, every
    // member joins in order and the answer is true; when not valid, the
    // session posts itself as failed and answers false. Active: false.
    bool Join();
    // Active and allowed to leave: becomes inactive, every member leaves in
    // order; true. Otherwise false.
    bool Leave();
    // Adds a member at the end; an active session has it join at once. An
    // empty handle or a user already a member (same object) is refused.
    bool AddMember(TxPointer<TxUser> user);
    // No members: leaves and answers false. Otherwise removes the member
    // that is the same object (the others keep their order), has it leave
    // when active, and answers whether it was found.
    bool RemoveMember(TxPointer<TxUser> user);

    // User manager: a user was removed. The session loses it as a member,
    // and posts itself as failed when it is no longer valid.
    void OnUserRemoved(TxPointer<TxUser>* user);
    // Activation lost: remembers whether the session was active, and leaves.
    void OnDeactivate(TxSystemEvent* event);
    // Activation back: joins again when a deactivation made it leave.
    void OnResume(TxSystemEvent* event);

    const TxString& GetName() const { return name_; }
    bool IsActive();
    bool IsResumePending();
    int32_t GetMemberCount();

private:
    // Posts a handle to this session to the session manager's failed list.
    void PostFailed();

    TxString name_;
    std::vector<TxPointer<TxUser>> members_;
    int32_t active_ = 0;
    int32_t resume_ = 0;
    platform::CriticalSection lock_;
    TxUserManager* usersListened_ = nullptr;
    TxSystemManager* systemListened_ = nullptr;
};

// The platform's session: the behaviour of TxSession as it is.
class TxDefaultSession : public TxSession {
public:
    explicit TxDefaultSession(TxStringView name) : TxSession(name) {}
};
