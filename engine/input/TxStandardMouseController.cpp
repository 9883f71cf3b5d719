/*
 * Carries mouse input from the thread that records it to the elements the game thread reads. The
 * setters touch only atomics and the pending bits, so they need no lock. Update copies buttons,
 * position and wheel in one pass, while a reset travels as a flag that the next Update consumes.
 */
#include "engine/input/TxStandardMouseController.h"

#include "engine/input/TxInputManager.h"

TxStandardMouseController::TxStandardMouseController(int32_t id) : TxController(kTxControllerMouse, id)
{
    AddElement(&buttons_);
    for (TxAxisElement& axis : axes_) AddElement(&axis);
}

void TxStandardMouseController::Update()
{
    // The exchange takes the request, so one reset clears the elements once; acquire pairs with
    // the release store in ResetState, which makes the cleared pending bits visible here.
    const bool reset = resetRequested_.exchange(0, std::memory_order_acquire) != 0;
    const bool peeked = pendingButtons_.CopyInto(buttons_, reset, TxInputManager::IsRefreshing());
    axes_[0].value = pendingX_.load(std::memory_order_relaxed);
    axes_[1].value = pendingY_.load(std::memory_order_relaxed);
    // A copy in the middle of a frame leaves the wheel's notches for the
    // frame's step.
    if (peeked) return;
    axes_[2].value = pendingWheelX_.exchange(0.0f, std::memory_order_relaxed);
    axes_[3].value = pendingWheelY_.exchange(0.0f, std::memory_order_relaxed);
}

void TxStandardMouseController::ResetState()
{
    pendingButtons_.ClearAll();
    resetRequested_.store(1, std::memory_order_release);
}

void TxStandardMouseController::SetPendingButton(int32_t button, bool down) { pendingButtons_.Assign(button, down); }

void TxStandardMouseController::SetPendingPosition(float x, float y)
{
    pendingX_.store(x, std::memory_order_relaxed);
    pendingY_.store(y, std::memory_order_relaxed);
}

void TxStandardMouseController::AddPendingWheel(float dx, float dy)
{
    // Adds instead of storing, so notches between two updates sum up: 1, 1 and -0.5 reach the axis
    // as 1.5.
    pendingWheelX_.fetch_add(dx, std::memory_order_relaxed);
    pendingWheelY_.fetch_add(dy, std::memory_order_relaxed);
}

bool TxStandardMouseController::IsPendingButtonDown(int32_t button) const { return pendingButtons_.IsDown(button); }
