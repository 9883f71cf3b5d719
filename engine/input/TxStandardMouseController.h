// The PC mouse: 8 button bits (0 left, 1 middle, 2 right, 3 and 4 the side
// buttons) and four axes: pointer x (index 0) and y (1), and this frame's
// horizontal (2) and vertical (3) wheel movement in notches. The window
// thread records into the pending state; Update, on the game thread, copies
// it into the elements (a button pressed and released since the last Update
// is down for this frame and up from the next).
//
// The wheel accumulators are taken by Update with an atomic exchange, so a
// notch that arrives while a frame is being copied counts in that frame or
// the next, never in none. ResetState (window thread) releases the buttons
// as the keyboard's does; the position and the wheel are left alone.
#pragma once

#include "engine/input/TxController.h"
#include "engine/input/TxPendingBits.h"

#include <atomic>
#include <cstdint>

class TxStandardMouseController : public TxController {
public:
    static constexpr uint32_t kButtonCount = 8;

    explicit TxStandardMouseController(int32_t id);

    void Update() override;
    void ResetState() override;

    // Window thread.
    void SetPendingButton(int32_t button, bool down);
    void SetPendingPosition(float x, float y);
    void AddPendingWheel(float dx, float dy);

    bool IsPendingButtonDown(int32_t button) const;
    float GetPendingX() const { return pendingX_.load(std::memory_order_relaxed); }
    float GetPendingY() const { return pendingY_.load(std::memory_order_relaxed); }

    const TxButtonSetElement& GetButtons() const { return buttons_; }
    const TxAxisElement& GetAxis(int32_t index) const { return axes_[index]; }

private:
    TxButtonSetElement buttons_{kButtonCount};
    TxAxisElement axes_[4] = {TxAxisElement(0), TxAxisElement(1), TxAxisElement(2), TxAxisElement(3)};
    TxPendingBits<kButtonCount> pendingButtons_;
    std::atomic<float> pendingX_{0.0f};
    std::atomic<float> pendingY_{0.0f};
    std::atomic<float> pendingWheelX_{0.0f};
    std::atomic<float> pendingWheelY_{0.0f};
    std::atomic<int32_t> resetRequested_{0};
};
