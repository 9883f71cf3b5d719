// The PC keyboard: 256 key bits, bit i for engine key code i. The window
// thread records presses and releases in the pending bits; Update, on the
// game thread, makes them this frame's state and keeps the last frame's
// beside it. A key pressed and released since the last Update is down for
// this frame and up from the next.
//
// ResetState (an activation change, on the window thread) releases every
// key: it clears the pending bits at once and has the next Update clear the
// current and previous bits, which belong to the game thread.
#pragma once

#include "engine/input/TxController.h"
#include "engine/input/TxPendingBits.h"

#include <atomic>
#include <cstdint>

class TxStandardKeyboardController : public TxController {
public:
    static constexpr uint32_t kKeyCount = 256;

    explicit TxStandardKeyboardController(int32_t id);

    void Update() override;
    void ResetState() override;

    // Window thread: a key went down or up. Codes outside 0-255 are ignored.
    void SetPendingKey(int32_t code, bool down);
    bool IsPendingKeyDown(int32_t code) const;

    const TxButtonSetElement& GetButtons() const { return buttons_; }

private:
    TxButtonSetElement buttons_{kKeyCount};
    TxPendingBits<kKeyCount> pendingKeys_;
    std::atomic<int32_t> resetRequested_{0};
};
