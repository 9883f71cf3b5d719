// An input device as the engine models it. What the window code needs of a
// controller: clearing its key or button state when the window's activation
// changes, so that nothing stays held. What the player manager needs: the
// device id by which a controller is bound to a user.
#pragma once

#include "engine/core/TxReferencedObject.h"

#include <cstdint>
#include <vector>

// One typed input element of a controller. Kind 4 is a rumble motor, whose
// strength the game requests (0 = off); kind 0 is the null element every
// failed lookup yields.
struct TxControllerElement {
    int32_t kind = 0;
    int32_t index = 0;
    float strength = 0.0f;
};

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

    // The first element of that kind and index, in registration order; the
    // shared null element (kind 0) when there is none.
    TxControllerElement* FindElements(int32_t kind, int32_t index);
    // Registers an element the concrete controller owns.
    void AddElement(TxControllerElement* element) { elements_.push_back(element); }

private:
    int32_t deviceId_ = -1;
    std::vector<TxControllerElement*> elements_;
};
