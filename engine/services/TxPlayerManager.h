// Keeps the local players as a list of slots, each tying one user to the
// controllers that user plays with, and the index of the primary player,
// whose user the file system, the input bindings, the cloud save and the
// leaderboards act for. The slots follow the user manager's user events and
// the input manager's controller events, delivered on the game thread; a
// slot left with neither a user nor a controller is removed.
//
// Every lookup that finds nothing answers the default slot (index -1, never
// in the list), so callers always get a usable slot. Lookups may come from
// any thread. When both are held, the manager's lock is taken before a
// slot's.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxControllerEvents.h"
#include "engine/services/TxPlayerSlot.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSingleton.h"
#include "platform/Sync.h"

#include <cstdint>
#include <vector>

class TxInputManager;
class TxUserManager;

class TxPlayerManager : public TxSingleton<TxPlayerManager> {
public:
    TxPlayerManager();
    // Stops listening; releases the slots and the default slot.
    ~TxPlayerManager() override;

    // Listens to the user manager's user lists and the input manager's
    // controller lists (those that exist), and queues on the worker pool's
    // game-thread command queue the choice of the primary player, which
    // thus runs after the first update has delivered the default user.
    bool Init() override;
    // Stops listening.
    bool Shutdown() override;
    // Rebuilds the slots that left a session (see the .cpp).
    virtual void Update();

    // The slot at index; -1 or an index past the list gives the default slot.
    TxPointer<TxPlayerSlot> GetPlayer(int32_t index);
    TxPointer<TxPlayerSlot> GetPrimaryPlayer();
    int32_t GetPrimaryIndex();
    int32_t GetSlotCount();
    // The first slot whose user has the id (a slot without a user counts as
    // TxPlayerSlot::kNoUser); none gives the default slot.
    TxPointer<TxPlayerSlot> FindSlotByUser(uint64_t id);
    // A new slot at the end of the list.
    TxPointer<TxPlayerSlot> AddSlot();
    // Removes the slots without user and controllers, renumbers the rest and
    // keeps the primary index on its slot (-1 when that slot went).
    void RemoveUnusedSlots();
    // The slot of the user with id 0, when it has one, becomes the primary
    // player.
    void AssignPrimaryPlayer();

    // Handlers of the user manager's and the input manager's events.
    void OnUserAdded(TxPointer<TxUser>* user);
    void OnUserRemoved(TxPointer<TxUser>* user);
    void OnControllerAdded(TxPointer<TxController>* controller);
    void OnControllerRemoved(TxPointer<TxController>* controller);
    void OnControllerUserChanged(TxControllerUserEvent* event);

private:
    void StopListening();

    platform::CriticalSection lock_;
    std::vector<TxPointer<TxPlayerSlot>> slots_;
    int32_t primaryIndex_ = -1;
    TxPointer<TxPlayerSlot> defaultSlot_;
    TxUserManager* usersListened_ = nullptr;
    TxInputManager* inputListened_ = nullptr;
};
