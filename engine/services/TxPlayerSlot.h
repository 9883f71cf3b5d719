// One local player: the user who plays and the controllers that user plays
// with. While the user takes part in a session the slot is "in session": it
// keeps its user when the user is removed and accepts a single controller.
// The slot's lock guards its user, controllers and flags; its index is
// written by the player manager under the manager's lock.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/input/TxController.h"
#include "engine/services/TxUser.h"
#include "platform/Sync.h"

#include <atomic>
#include <cstdint>
#include <vector>

class TxPlayerSlot : public TxReferencedObject {
public:
    // The id lookups give a slot without a user.
    static constexpr uint64_t kNoUser = ~uint64_t(0);

    explicit TxPlayerSlot(int32_t index);
    // Releases the controllers, then the user.
    ~TxPlayerSlot() override;

    TxPlayerSlot(const TxPlayerSlot&) = delete;
    TxPlayerSlot& operator=(const TxPlayerSlot&) = delete;

    // Position in the player manager's list; -1 for the default slot.
    int32_t GetIndex() const { return index_.load(std::memory_order_relaxed); }
    void SetIndex(int32_t index) { index_.store(index, std::memory_order_relaxed); }

    TxPointer<TxUser> GetUser();
    void SetUser(TxPointer<TxUser> user);
    // The user's id, or kNoUser when the slot has no user.
    uint64_t GetUserId();

    // Whether the controller (the same object) is one of the slot's.
    bool HasController(TxPointer<TxController> controller);
    void AddController(TxPointer<TxController> controller);
    // Removes the first controller with the device id; the others keep
    // their order.
    void RemoveController(int32_t deviceId);
    void ReleaseControllers();
    int32_t GetControllerCount();
    std::vector<TxPointer<TxController>> GetControllers();
    // Has a user or at least one controller.
    bool IsUsed();

    // Sessions: joining marks the slot in session; leaving releases its
    // controllers and, when it was in session, asks for a rebuild.
    void JoinSession();
    void LeaveSession();
    bool IsInSession();
    bool IsRefreshPending();
    void ClearRefreshPending();

private:
    platform::CriticalSection lock_;
    std::atomic<int32_t> index_;
    int32_t inSession_ = 0;
    int32_t refreshPending_ = 0;
    TxPointer<TxUser> user_;
    std::vector<TxPointer<TxController>> controllers_;
};
