// An input device as the engine models it. What the window code needs of a
// controller: clearing its key or button state when the window's activation
// changes, so that nothing stays held. What the player manager needs: the
// device id by which a controller is bound to a user.
#pragma once

#include "engine/core/TxReferencedObject.h"

#include <cstdint>

class TxController : public TxReferencedObject {
public:
    TxController() = default;
    explicit TxController(int32_t deviceId) : deviceId_(deviceId) {}
    ~TxController() override = default;

    // Pulls the device state in, once per frame.
    virtual void Update() = 0;
    // Clears every key or button state bit.
    virtual void ResetState() {}

    // The device the controller reads; -1 when it has none.
    int32_t GetDeviceId() const { return deviceId_; }

private:
    int32_t deviceId_ = -1;
};
