// Helpers of the input tests: a controller whose elements the test sets, an
// input manager that lets the test see its tables, and a listener that
// records the controller events in the order they arrive.
#pragma once

#include "engine/input/TxInputManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace inputtest {

// A controller of any kind with a button set of 16 bits and axes 0 to 9; it
// logs its updates into a shared log.
class FakeController : public TxController {
public:
    FakeController(int32_t kind, int32_t id, std::vector<int32_t>* updates = nullptr)
        : TxController(kind, id), updates_(updates)
    {
        AddElement(&buttons);
        for (int32_t i = 0; i < 10; ++i) {
            axes[i] = TxAxisElement(i);
            AddElement(&axes[i]);
        }
    }
    void Update() override
    {
        if (updates_) updates_->push_back(GetId());
    }

    TxButtonSetElement buttons{16};
    TxAxisElement axes[10];

private:
    std::vector<int32_t>* updates_;
};

inline TxPointer<TxController> Fake(int32_t kind, int32_t id, std::vector<int32_t>* updates = nullptr)
{
    return TxPointer<TxController>(new FakeController(kind, id, updates));
}

inline FakeController* AsFake(const TxPointer<TxController>& controller)
{
    return static_cast<FakeController*>(controller.Get());
}

class OpenInputManager : public TxInputManager {
public:
    size_t ButtonNameCount()
    {
        platform::ScopedLock hold(lock_);
        return buttonNames_.size();
    }
    void Pair(int32_t controllerId, uint64_t userId)
    {
        platform::ScopedLock hold(lock_);
        controllerUsers_[controllerId] = userId;
        userControllers_[userId] = controllerId;
    }
    size_t UserControllerCount()
    {
        platform::ScopedLock hold(lock_);
        return userControllers_.size();
    }
};

// Records "added <id>" and "removed <id>" as the channels deliver them.
struct ControllerEventLog {
    void Listen(TxInputManager& input)
    {
        input.ControllerConnectedEvents().AddListener(this, &ControllerEventLog::OnAdded);
        input.ControllerDisconnectedEvents().AddListener(this, &ControllerEventLog::OnRemoved);
    }
    void Stop(TxInputManager& input)
    {
        input.ControllerConnectedEvents().RemoveListener(this, &ControllerEventLog::OnAdded);
        input.ControllerDisconnectedEvents().RemoveListener(this, &ControllerEventLog::OnRemoved);
    }
    void OnAdded(TxPointer<TxController>* controller)
    {
        entries.push_back("added " + std::to_string((*controller)->GetId()));
    }
    void OnRemoved(TxPointer<TxController>* controller)
    {
        entries.push_back("removed " + std::to_string((*controller)->GetId()));
    }

    std::vector<std::string> entries;
};

}  // namespace inputtest
