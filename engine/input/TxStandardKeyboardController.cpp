#include "engine/input/TxStandardKeyboardController.h"

#include "engine/input/TxInputManager.h"

TxStandardKeyboardController::TxStandardKeyboardController(int32_t id) : TxController(kTxControllerKeyboard, id)
{
    AddElement(&buttons_);
}

void TxStandardKeyboardController::Update()
{
    // A reset asked for since the last frame releases the keys of that frame,
    // so no key reads as held before or after it.
    const bool reset = resetRequested_.exchange(0, std::memory_order_acquire) != 0;
    pendingKeys_.CopyInto(buttons_, reset, TxInputManager::IsRefreshing());
}

void TxStandardKeyboardController::ResetState()
{
    pendingKeys_.ClearAll();
    resetRequested_.store(1, std::memory_order_release);
}

void TxStandardKeyboardController::SetPendingKey(int32_t code, bool down) { pendingKeys_.Assign(code, down); }

bool TxStandardKeyboardController::IsPendingKeyDown(int32_t code) const { return pendingKeys_.IsDown(code); }
