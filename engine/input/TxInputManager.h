// The process-wide input manager. The window code reaches it only to hand
// over device input; the player manager listens to its controller lists and
// asks which user a controller is bound to. The manager's own work belongs
// to the input subsystem, which fills the controller list and the bindings.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/input/TxControllerEvents.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxEventList.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <vector>

class TxInputManager : public TxSingleton<TxInputManager> {
public:
    // The user id of a controller that is bound to no user.
    static constexpr uint64_t kNoUser = ~uint64_t(0);

    ~TxInputManager() override = default;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }
    virtual void Update() {}

    // The id of the user bound to the device, or kNoUser. Any thread.
    uint64_t GetControllerUser(int32_t deviceId);
    // Appends a handle to every connected controller; answers the number
    // appended. Any thread.
    int32_t GetControllers(std::vector<TxPointer<TxController>>& controllers);
    // The controller of a player slot (0..3); empty when the slot has none.
    TxPointer<TxController> GetPlayerController(int32_t slot);
    // Binds a controller to a player slot (an empty handle frees it).
    void SetPlayerController(int32_t slot, const TxPointer<TxController>& controller);

    TxEventList<TxPointer<TxController>>& ControllerConnectedEvents() { return connected_; }
    TxEventList<TxControllerRemovedEvent>& ControllerDisconnectedEvents() { return disconnected_; }
    TxEventList<TxControllerUserEvent>& ControllerUserChangedEvents() { return userChanged_; }

protected:
    // Guards the controller list and the bindings.
    platform::CriticalSection controllerLock_;
    std::vector<TxPointer<TxController>> controllers_;
    std::map<int32_t, uint64_t> controllerUsers_;
    static constexpr int32_t kPlayerSlots = 4;
    TxPointer<TxController> playerControllers_[kPlayerSlots];

private:
    TxEventList<TxPointer<TxController>> connected_;
    TxEventList<TxControllerRemovedEvent> disconnected_;
    TxEventList<TxControllerUserEvent> userChanged_;
};
