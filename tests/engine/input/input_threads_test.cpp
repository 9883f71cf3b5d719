// The window thread hands keys, buttons, motion and wheel notches over while
// the game thread updates the controllers. Run under ThreadSanitizer as well.
#include "engine/input/TxPCInputManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

float WheelY(const TxPCInputManager& input)
{
    return input.GetStandardMouse()->GetAxis(TxInputManager::kMouseAxisWheelY).value;
}

// Every notch counts in exactly one frame, however the frames fall.
TEST(InputThreads, WheelNotchesAreNeverLost)
{
    TxPCInputManager input;
    constexpr int kNotches = 20000;
    std::atomic<bool> done{false};
    std::thread window([&] {
        for (int i = 0; i < kNotches; ++i) {
            TxPCInputManager::WindowInput hold;
            if (hold) hold->AddMouseWheel(0.0f, 1.0f);
        }
        done.store(true, std::memory_order_release);
    });
    double total = 0.0;
    while (!done.load(std::memory_order_acquire)) {
        input.Update();
        total += WheelY(input);
    }
    window.join();
    input.Update();
    total += WheelY(input);
    EXPECT_EQ(total, static_cast<double>(kNotches));
}

// Resets on the window thread never touch the frame's state; a reset that
// the game thread has taken leaves nothing held, and keys pressed after a
// reset come through.
TEST(InputThreads, ResetsAndPressesWhileFramesAreCopied)
{
    TxPCInputManager input;
    std::atomic<bool> done{false};
    std::thread window([&] {
        for (int round = 0; round < 5000; ++round) {
            TxPCInputManager::WindowInput hold;
            if (!hold) continue;
            hold->OnSdlKeyDown(4 + round % 26, 0);
            hold->SetMouseButton(round % 3);
            hold->SetMousePosition(static_cast<float>(round), 1.0f);
            if (round % 7 == 0) {
                hold->GetKeyboard()->ResetState();
                hold->GetMouse()->ResetState();
            }
            hold->OnSdlKeyUp(4 + round % 26, 0);
        }
        {
            TxPCInputManager::WindowInput hold;
            hold->GetKeyboard()->ResetState();
            hold->GetMouse()->ResetState();
        }
        done.store(true, std::memory_order_release);
    });
    while (!done.load(std::memory_order_acquire)) {
        input.Update();
        (void)input.IsKeyDown(65);
        (void)input.IsMouseButtonDown(0);
    }
    window.join();
    input.Update();
    for (int32_t code = 0; code < 256; ++code) ASSERT_EQ(input.IsKeyDown(code), 0) << code;
    for (int32_t button = 0; button < 8; ++button) ASSERT_EQ(input.IsMouseButtonDown(button), 0) << button;

    // A press handed over from the window thread is seen by the next frame.
    std::promise<void> pressed;
    std::thread press([&] {
        TxPCInputManager::WindowInput hold;
        hold->OnSdlKeyDown(7, 0);  // D
        pressed.set_value();
    });
    pressed.get_future().wait();
    press.join();
    input.Update();
    EXPECT_EQ(input.IsKeyDown('D'), 1);
}

// The manager can go while the window thread is handing input over: its
// destruction waits for the hand-over, and later hand-overs find no manager.
TEST(InputThreads, TheManagerGoesWhileTheWindowThreadFeedsIt)
{
    auto* input = new TxPCInputManager();
    std::atomic<int> fed{0};
    std::thread window([&] {
        for (;;) {
            TxPCInputManager::WindowInput hold;
            if (!hold) return;
            hold->OnSdlKeyDown(4, 0);
            hold->SetMousePosition(1.0f, 2.0f);
            hold->AddMouseWheel(0.0f, 1.0f);
            hold->GetKeyboard()->ResetState();
            fed.fetch_add(1, std::memory_order_relaxed);
        }
    });
    while (fed.load(std::memory_order_relaxed) < 100) std::this_thread::yield();
    delete input;
    window.join();
    TxPCInputManager::WindowInput after;
    EXPECT_FALSE(after);
}

}  // namespace
