// Stand-ins for the managers around the platform services: a system manager
// whose channels the tests drive, controllers with device ids, and an input
// manager whose controllers and bindings the tests set.
#pragma once

#include "engine/input/TxController.h"
#include "engine/input/TxInputManager.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSystemManager.h"

#include <cstdint>

namespace servicetest {

class TestSystemManager : public TxSystemManager {
public:
    int Run() override { return 0; }
    void Post(int32_t channel) { GetChannel(channel).Post(TxSystemEvent{}); }
};

class TestController : public TxController {
public:
    explicit TestController(int32_t deviceId) : TxController(kTxControllerGamepad, deviceId) {}
    void Update() override {}
};

inline TxPointer<TxController> Controller(int32_t deviceId)
{
    return TxPointer<TxController>(new TestController(deviceId));
}

inline TxPointer<TxUser> User(uint64_t id, const char* name = "someone")
{
    return TxPointer<TxUser>(new TxUser(id, TxString(name)));
}

class TestInputManager : public TxInputManager {
public:
    static TestInputManager* Get() { return static_cast<TestInputManager*>(TxInputManager::Instance()); }

    void Bind(int32_t deviceId, uint64_t userId)
    {
        platform::ScopedLock hold(lock_);
        controllerUsers_[deviceId] = userId;
    }
    // Connects the controller and posts its connection.
    void Connect(const TxPointer<TxController>& controller) { AddController(controller); }
    // Disconnects the controller (its binding goes with it) and posts that.
    void Disconnect(const TxPointer<TxController>& controller) { RemoveController(controller); }
    void Deliver() { DeliverControllerEvents(); }
};

}  // namespace servicetest
