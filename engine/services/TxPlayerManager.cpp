/*
 * Maps users and controllers onto player slots and tracks which slot is primary. Init subscribes
 * to the user and input managers; their events add slots, move controllers between them and drop
 * slots that are no longer used, while Update rebuilds slots flagged for refresh.
 * RemoveUnusedSlots keeps a slot's index equal to its position and moves primaryIndex_ along with
 * it. Lookups that find nothing answer the shared default slot instead of an empty handle. Methods
 * call each other with lock_ held, so the lock must allow the same thread to enter again.
 */
#include "engine/services/TxPlayerManager.h"

#include "engine/core/TxAllocator.h"
#include "engine/input/TxInputManager.h"
#include "engine/services/TxUserManager.h"
#include "engine/threads/TxServiceCommand.h"
#include "engine/threads/TxWorkerPool.h"

namespace {

// The command queued at start. It reaches the manager through the singleton
// pointer when it runs, so a manager destroyed before the queue is drained
// is never called.
void AssignPrimaryPlayerOfInstance()
{
    if (TxPlayerManager* players = TxPlayerManager::Instance()) players->AssignPrimaryPlayer();
}

}  // namespace

// Index -1 marks the default slot; AssignPrimaryPlayer relies on it to recognise a failed lookup.
TxPlayerManager::TxPlayerManager() : defaultSlot_(new TxPlayerSlot(-1)) {}

TxPlayerManager::~TxPlayerManager()
{
    // Done before taking the lock, so that it is not held while calling into the other managers,
    // and events stop before the slots are cleared.
    StopListening();
    platform::ScopedLock hold(lock_);
    slots_.clear();
    defaultSlot_.Release();
}

bool TxPlayerManager::Init()
{
    // The null checks keep a repeated Init from subscribing twice, and let it pick up a manager
    // that did not exist the first time.
    if (usersListened_ == nullptr) {
        if (TxUserManager* users = TxUserManager::Instance()) {
            users->UserAddedEvents().AddListener(this, &TxPlayerManager::OnUserAdded);
            users->UserRemovedEvents().AddListener(this, &TxPlayerManager::OnUserRemoved);
            usersListened_ = users;
        }
    }
    if (inputListened_ == nullptr) {
        if (TxInputManager* input = TxInputManager::Instance()) {
            input->ControllerConnectedEvents().AddListener(this, &TxPlayerManager::OnControllerAdded);
            input->ControllerDisconnectedEvents().AddListener(this, &TxPlayerManager::OnControllerRemoved);
            input->ControllerUserChangedEvents().AddListener(this, &TxPlayerManager::OnControllerUserChanged);
            inputListened_ = input;
        }
    }
    // The primary player is assigned when the queue runs the command, not here, because the
    // default user's slot exists only once that user has been added. Without a pool or queue, Init
    // still succeeds and primaryIndex_ is left as it is.
    if (TxWorkerPool* workers = TxWorkerPool::Instance()) {
        if (TxPointer<ServiceCommandQueue> queue = workers->GetCommandQueue()) {
            using Assign = TxServiceCommand<TxAllocator<1>, void, void(), void()>;
            if (Assign* command = Assign::Create(&AssignPrimaryPlayerOfInstance)) queue->Push(command);
        }
    }
    return true;
}

bool TxPlayerManager::Shutdown()
{
    StopListening();
    return true;
}

// Runs from Shutdown and again from the destructor. Both fields are cleared before any listener is
// removed, so the second call finds nothing to do.
void TxPlayerManager::StopListening()
{
    // Managers that went first took their lists with them.
    TxUserManager* users = usersListened_;
    usersListened_ = nullptr;
    if (users != nullptr && users == TxUserManager::Instance()) {
        users->UserAddedEvents().RemoveListener(this, &TxPlayerManager::OnUserAdded);
        users->UserRemovedEvents().RemoveListener(this, &TxPlayerManager::OnUserRemoved);
    }
    TxInputManager* input = inputListened_;
    inputListened_ = nullptr;
    if (input != nullptr && input == TxInputManager::Instance()) {
        input->ControllerConnectedEvents().RemoveListener(this, &TxPlayerManager::OnControllerAdded);
        input->ControllerDisconnectedEvents().RemoveListener(this, &TxPlayerManager::OnControllerRemoved);
        input->ControllerUserChangedEvents().RemoveListener(this, &TxPlayerManager::OnControllerUserChanged);
    }
}

TxPointer<TxPlayerSlot> TxPlayerManager::GetPlayer(int32_t index)
{
    platform::ScopedLock hold(lock_);
    // With two slots, 0 and 1 are valid, while 2 and -1 give the default slot.
    if (index < 0 || static_cast<size_t>(index) >= slots_.size()) return defaultSlot_;
    return slots_[static_cast<size_t>(index)];
}

TxPointer<TxPlayerSlot> TxPlayerManager::GetPrimaryPlayer()
{
    platform::ScopedLock hold(lock_);
    // GetPlayer takes lock_ a second time on this thread. A primaryIndex_ of -1, meaning no
    // primary player, leads to the default slot.
    return GetPlayer(primaryIndex_);
}

int32_t TxPlayerManager::GetPrimaryIndex()
{
    platform::ScopedLock hold(lock_);
    return primaryIndex_;
}

int32_t TxPlayerManager::GetSlotCount()
{
    platform::ScopedLock hold(lock_);
    return static_cast<int32_t>(slots_.size());
}

// The result can be used without a null check, but after a failed lookup a change made through it
// lands on the shared default slot.
TxPointer<TxPlayerSlot> TxPlayerManager::FindSlotByUser(uint64_t id)
{
    platform::ScopedLock hold(lock_);
    for (const TxPointer<TxPlayerSlot>& slot : slots_)
        if (slot->GetUserId() == id) return slot;
    return defaultSlot_;
}

TxPointer<TxPlayerSlot> TxPlayerManager::AddSlot()
{
    platform::ScopedLock hold(lock_);
    // The size before the push is the new slot's position: with two slots present it gets index 2.
    // The lock keeps another thread from adding one in between.
    TxPointer<TxPlayerSlot> slot(new TxPlayerSlot(static_cast<int32_t>(slots_.size())));
    slots_.push_back(slot);
    return slot;
}

// After an erase the next slot slides into position i, so i advances past kept slots only. With
// three slots, primary 2 and slot 1 unused, the erase lowers the primary to 1, and the next pass
// gives the old slot 2 index 1. Removing the primary slot itself leaves -1.
void TxPlayerManager::RemoveUnusedSlots()
{
    platform::ScopedLock hold(lock_);
    for (size_t i = 0; i < slots_.size();) {
        slots_[i]->SetIndex(static_cast<int32_t>(i));
        if (slots_[i]->IsUsed()) {
            ++i;
            continue;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
        const int32_t removed = static_cast<int32_t>(i);
        if (primaryIndex_ == removed) primaryIndex_ = -1;
        else if (primaryIndex_ > removed) --primaryIndex_;
    }
}

void TxPlayerManager::AssignPrimaryPlayer()
{
    platform::ScopedLock hold(lock_);
    TxPointer<TxPlayerSlot> slot = FindSlotByUser(TxDefaultUser::kId);
    // When the default user has no slot, the lookup gives index -1 and the present primary player
    // is kept.
    if (slot && slot->GetIndex() != -1) primaryIndex_ = slot->GetIndex();
}

void TxPlayerManager::OnUserAdded(TxPointer<TxUser>* user)
{
    if (user == nullptr || !*user) return;
    // A new user gets a slot of its own rather than joining one that was made for a controller
    // without a user.
    AddSlot()->SetUser(*user);
}

void TxPlayerManager::OnUserRemoved(TxPointer<TxUser>* user)
{
    if (user == nullptr || !*user) return;
    platform::ScopedLock hold(lock_);
    TxPointer<TxPlayerSlot> slot = FindSlotByUser((*user)->GetId());
    // A slot in session holds on to its user.
    if (slot->IsInSession()) return;
    // The user is cleared first, because the sweep keeps slots that count as used.
    slot->SetUser(TxPointer<TxUser>());
    RemoveUnusedSlots();
}

void TxPlayerManager::OnControllerAdded(TxPointer<TxController>* controller)
{
    if (controller == nullptr || !*controller) return;
    // The input manager is asked before lock_ is taken. It asks for players under its own lock, so
    // taking the two in the opposite order here could deadlock.
    TxInputManager* input = TxInputManager::Instance();
    const uint64_t userId =
        input != nullptr ? input->GetUserForController((*controller)->GetId()) : TxInputManager::kNoUser;
    platform::ScopedLock hold(lock_);
    // A controller bound to no user gets its own new slot, so it can act as a separate player.
    if (userId == TxInputManager::kNoUser) {
        AddSlot()->AddController(*controller);
        return;
    }
    TxPointer<TxPlayerSlot> slot = FindSlotByUser(userId);
    // A slot in session plays with one controller only.
    if (slot->IsInSession() && slot->GetControllerCount() > 0) return;
    slot->AddController(*controller);
}

void TxPlayerManager::OnControllerRemoved(TxPointer<TxController>* controller)
{
    if (controller == nullptr || !*controller) return;
    const int32_t deviceId = (*controller)->GetId();
    platform::ScopedLock hold(lock_);
    for (const TxPointer<TxPlayerSlot>& slot : slots_) slot->RemoveController(deviceId);
    // Lookups that found nothing may have handed the controller to the
    // default slot; it must not keep a device that is gone.
    defaultSlot_->RemoveController(deviceId);
    RemoveUnusedSlots();
}

// Takes the controller from where it was and then gives it to the new user's slot, or to a new
// slot when there is no new user. Slots in session resist both steps: they keep the controller of
// a previous user, and they accept a new one only while they have none.
void TxPlayerManager::OnControllerUserChanged(TxControllerUserEvent* event)
{
    if (event == nullptr || !event->controller) return;
    const TxPointer<TxController>& controller = event->controller;
    platform::ScopedLock hold(lock_);
    // Set only when the controller comes from a slot found without a previous user. It lets a
    // primary player who played without a user stay primary after gaining one.
    bool wasPrimary = false;
    if (event->previousUser) {
        TxPointer<TxPlayerSlot> slot = FindSlotByUser(event->previousUser->GetId());
        if (!slot->IsInSession()) slot->RemoveController(controller->GetId());
    } else {
        for (const TxPointer<TxPlayerSlot>& slot : slots_) {
            if (!slot->HasController(controller)) continue;
            // Must be read before the sweep below, which may reset primaryIndex_ to -1 or shift
            // the indices.
            wasPrimary = slot->GetIndex() == primaryIndex_;
            slot->RemoveController(controller->GetId());
            // May erase from slots_, which invalidates this loop's iterators and the slot
            // reference, so the break has to follow at once.
            RemoveUnusedSlots();
            break;
        }
    }
    if (event->newUser) {
        // Looked up after the removal above, so its index already reflects slots that moved down.
        TxPointer<TxPlayerSlot> slot = FindSlotByUser(event->newUser->GetId());
        if (slot->IsInSession() && slot->GetControllerCount() > 0) return;
        slot->AddController(controller);
        if (wasPrimary) primaryIndex_ = slot->GetIndex();
    } else {
        AddSlot()->AddController(controller);
    }
}

// Rebuilds each slot that left a session: a slot whose user is gone from the
// user manager loses its user and controllers; any other gets back exactly
// the connected controllers bound to its user. Slots left unused go.
//
// The user and controller lists are fetched without the manager's lock held,
// so that the user and input managers never wait on it while holding their
// own (the input manager asks for players under its lock).
void TxPlayerManager::Update()
{
    // These handles keep the slots alive while the lock is released, even if an event removes one
    // from slots_ in the meantime.
    std::vector<TxPointer<TxPlayerSlot>> pending;
    {
        platform::ScopedLock hold(lock_);
        for (const TxPointer<TxPlayerSlot>& slot : slots_)
            if (slot->IsRefreshPending()) pending.push_back(slot);
    }
    if (pending.empty()) return;

    std::vector<TxPointer<TxUser>> users;
    if (TxUserManager* userManager = TxUserManager::Instance()) userManager->GetUsers(users);
    // Pairs a controller with its user id at the time of listing, so the locked part below needs
    // no call into the input manager.
    struct Bound {
        TxPointer<TxController> controller;
        uint64_t userId;
    };
    std::vector<Bound> bound;
    if (TxInputManager* input = TxInputManager::Instance()) {
        std::vector<TxPointer<TxController>> controllers;
        input->ListControllers(controllers);
        // A controller being destroyed gives no handle and is skipped.
        for (const TxPointer<TxController>& controller : controllers)
            if (controller) bound.push_back({controller, input->GetUserForController(controller->GetId())});
    }

    platform::ScopedLock hold(lock_);
    for (const TxPointer<TxPlayerSlot>& slot : pending) {
        TxPointer<TxUser> user = slot->GetUser();
        bool known = false;
        // Comparing control blocks asks for the same user object, not an equal id: a user removed
        // and added again as a new object counts as gone.
        for (const TxPointer<TxUser>& candidate : users)
            if (user && candidate.GetControlBlock() == user.GetControlBlock()) known = true;
        // Released before any are added back, so controllers that were disconnected or given to
        // another user during the session do not remain.
        slot->ReleaseControllers();
        if (!known) {
            slot->SetUser(TxPointer<TxUser>());
        } else {
            for (const Bound& entry : bound)
                if (entry.userId == user->GetId()) slot->AddController(entry.controller);
        }
        // A slot flagged after the list was taken is not in pending; its flag stays set for the
        // next Update.
        slot->ClearRefreshPending();
    }
    // Runs after the whole pending list is rebuilt, since a slot may be without controllers until
    // its own are added back.
    RemoveUnusedSlots();
}
