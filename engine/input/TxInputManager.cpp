#include "engine/input/TxInputManager.h"

uint64_t TxInputManager::GetControllerUser(int32_t deviceId)
{
    platform::ScopedLock hold(controllerLock_);
    auto found = controllerUsers_.find(deviceId);
    return found != controllerUsers_.end() ? found->second : kNoUser;
}

int32_t TxInputManager::GetControllers(std::vector<TxPointer<TxController>>& controllers)
{
    platform::ScopedLock hold(controllerLock_);
    for (const TxPointer<TxController>& controller : controllers_) controllers.push_back(controller);
    return static_cast<int32_t>(controllers_.size());
}

TxPointer<TxController> TxInputManager::GetPlayerController(int32_t slot)
{
    platform::ScopedLock hold(controllerLock_);
    if (slot < 0 || slot >= kPlayerSlots) return TxPointer<TxController>();
    return playerControllers_[slot];
}

void TxInputManager::SetPlayerController(int32_t slot, const TxPointer<TxController>& controller)
{
    platform::ScopedLock hold(controllerLock_);
    if (slot >= 0 && slot < kPlayerSlots) playerControllers_[slot] = controller;
}
