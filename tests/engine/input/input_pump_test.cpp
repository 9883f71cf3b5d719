// Keys and the mouse through the main thread's pump on both back-ends: SDL
// events on the OpenGL back-end, raw-input records made from them on the
// Direct3D back-end. The test's own X server adds enter and focus events of
// its own, which reset the input; a round they cut into is run again.
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/input/TxKeyTranslation.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/system/PCSystemTestSupport.h"
#include "platform/window/Cursor.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using pcsystem::IdleProgram;
using pcsystem::Session;

constexpr int kRounds = 5;

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, uint32_t windowId)
{
    SDL_Event event{};
    event.type = type;
    event.key.windowID = windowId;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    return event;
}

class InputPump : public ::testing::TestWithParam<bool> {
protected:
    bool Direct3D() const { return GetParam(); }

    uint32_t WindowId() const
    {
        return Direct3D() ? static_cast<uint32_t>((*system_)->GetWindow())
                          : SDL_GetWindowID((*system_)->GetSdlWindow());
    }

    // Starts from nothing held, pushes the events and pumps until the last
    // one (a key press of `lastKey`) was handed over; then one frame.
    bool RunRound(const std::vector<SDL_Event>& events, int32_t lastKey)
    {
        system_->PumpSome(20);  // what the X server sent so far
        if (Direct3D()) (*system_)->SetFocusState(true, false);
        input_.GetKeyboard()->ResetState();
        input_.GetMouse()->ResetState();
        input_.Update();
        input_.Update();
        for (SDL_Event event : events) SDL_PushEvent(&event);
        const bool handed = system_->PumpUntil([&] { return input_.GetStandardKeyboard()->IsPendingKeyDown(lastKey); });
        input_.Update();
        return handed;
    }

    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        system_ = std::make_unique<Session>(Direct3D());
        ASSERT_TRUE(system_->Ready());
    }
    void TearDown() override { system_.reset(); }

    std::unique_ptr<Session> system_;
    TxPCInputManager input_;
};

TEST_P(InputPump, KeysButtonsAndWheelArrive)
{
    const uint32_t window = WindowId();
    std::vector<SDL_Event> events = {
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, window),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, window),
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_0, SDLK_KP_0, window),
    };
    for (int notch = 0; notch < 2; ++notch) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.windowID = window;
        wheel.wheel.y = 1;
        events.push_back(wheel);
    }
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.windowID = window;
    button.button.button = SDL_BUTTON_RIGHT;
    events.push_back(button);
    events.push_back(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w, window));

    bool clean = false;
    for (int round = 0; round < kRounds && !clean; ++round)
        clean = RunRound(events, 'W') && input_.IsKeyDown(kTxKeyPadEnter) && input_.IsMouseButtonDown(2) &&
                input_.IsWheelUp();
    ASSERT_TRUE(clean);
    EXPECT_EQ(input_.IsKeyDown(13), 1);
    EXPECT_EQ(input_.IsKeyDown(96), Direct3D() ? 1 : 0);  // keypad 0 has no code on the SDL path
    EXPECT_FLOAT_EQ(input_.GetStandardMouse()->GetAxis(TxInputManager::kMouseAxisWheelY).value, 2.0f);
    input_.Update();
    EXPECT_EQ(input_.GetStandardMouse()->GetAxis(TxInputManager::kMouseAxisWheelY).value, 0.0f);
}

// Left Alt with F4 ends the program after the frame; right Alt with F4 does
// not.
TEST_P(InputPump, LeftAltF4Quits)
{
    const uint32_t window = WindowId();
    struct Case {
        const char* name;
        SDL_Scancode alt;
        SDL_Keycode altKey;
        bool quits;
    };
    const Case cases[] = {
        {"right alt", SDL_SCANCODE_RALT, SDLK_RALT, false},
        {"left alt", SDL_SCANCODE_LALT, SDLK_LALT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleProgram program;
        const std::vector<SDL_Event> events = {KeyEvent(SDL_KEYDOWN, c.alt, c.altKey, window),
                                               KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, window)};
        const int32_t alt = c.quits ? kTxKeyLeftAlt : kTxKeyRightAlt;
        bool clean = false;
        for (int round = 0; round < kRounds && !clean; ++round) {
            clean = RunRound(events, kTxKeyF4) && input_.IsKeyDown(alt);
            if (!clean) continue;
            EXPECT_EQ(program.IsQuitRequested(), c.quits);
        }
        ASSERT_TRUE(clean);
    }
}

// Held for the aim (hidden and confined, as the game holds it while the
// player aims), the pointer's motion is the device's: SDL reports the place
// stopped at the window's edge and the motion going on, and the mouse goes
// on past the edge with it, not clamped to the window. Let go, the mouse is
// the pointer's place again.
TEST_P(InputPump, HeldMotionGoesOnPastTheWindowsEdge)
{
    const uint32_t window = WindowId();
    const TxPointer<TxGraphicsContext>& context = (*system_)->GetGraphicsContext();
    ASSERT_TRUE(context);
    context->SetActive(true);
    struct Case {
        const char* name;
        bool held;
        int32_t x, y, xrel, yrel;  // each of the four motion events
        float mouseX, mouseY;      // where the four leave the mouse
    } cases[] = {
        {"held, past the right edge", true, 1023, 300, 100, 0, 500.0f + 400.0f, 300.0f},
        {"held, past the top left corner", true, 0, 0, -150, -100, 500.0f - 600.0f, 300.0f - 400.0f},
        {"let go: the place", false, 700, 420, 3, 2, 700.0f, 420.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0.0f;
        float y = 0.0f;
        // A round the X server's own motion cut into is run again.
        for (int round = 0; round < kRounds && (x != c.mouseX || y != c.mouseY); ++round) {
            if (Direct3D()) (*system_)->SetFocusState(true, false);
            context->SetCursorMode(!c.held, c.held);
            system_->PumpSome(20);
            ASSERT_EQ(platform::IsCursorHeld(), c.held);
            // Put where the motion starts: a held cursor's move is no motion.
            if (c.held) input_.PlacePointer(500.0f, 300.0f);
            system_->PumpSome(20);
            std::vector<SDL_Event> events;
            for (int i = 0; i < 4; ++i) {
                SDL_Event motion{};
                motion.type = SDL_MOUSEMOTION;
                motion.motion.windowID = window;
                motion.motion.x = c.x;
                motion.motion.y = c.y;
                motion.motion.xrel = c.xrel;
                motion.motion.yrel = c.yrel;
                events.push_back(motion);
            }
            events.push_back(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w, window));
            for (SDL_Event event : events) SDL_PushEvent(&event);
            ASSERT_TRUE(system_->PumpUntil([&] { return input_.GetStandardKeyboard()->IsPendingKeyDown('W'); }));
            input_.Update();
            input_.GetMousePosition(x, y);
            input_.GetKeyboard()->ResetState();
        }
        EXPECT_EQ(x, c.mouseX);
        EXPECT_EQ(y, c.mouseY);
    }
    context->SetCursorMode(true, false);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, InputPump, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Direct3D") : std::string("OpenGL"); });

// The window opens under a pointer that rests there, and the motion that
// tells where it came in is pumped before any input manager takes window
// input. The manager made then starts with the mouse where the pointer
// rests, not at the window's corner.
class PointerAtStart : public ::testing::TestWithParam<bool> {};

TEST_P(PointerAtStart, AManagerMadeWhileThePointerRestsInTheWindowStartsWhereItRests)
{
    REQUIRE_TEST_DISPLAY();
    Session system(GetParam());
    ASSERT_TRUE(system.Ready());
    SDL_Window* window = GetParam() ? platform::SdlWindowOf(system->GetWindow()) : system->GetSdlWindow();
    ASSERT_NE(window, nullptr);
    SDL_WarpMouseInWindow(window, 123, 45);
    platform::WindowPoint seen;
    ASSERT_TRUE(system.PumpUntil([&] { return platform::GetCursorInWindow(seen) && seen.x == 123 && seen.y == 45; }))
        << "the window system saw the pointer come in";
    system.PumpSome(20);  // its motion, handed to no one

    TxPCInputManager input;
    const TxStandardMouseController* mouse = input.GetStandardMouse();
    ASSERT_TRUE(system.PumpUntil([&] { return mouse->GetPendingX() == 123.0f && mouse->GetPendingY() == 45.0f; }))
        << "the pointer handed over at " << mouse->GetPendingX() << ", " << mouse->GetPendingY();
    input.Update();
    float x = 0.0f;
    float y = 0.0f;
    input.GetMousePosition(x, y);
    EXPECT_EQ(x, 123.0f);
    EXPECT_EQ(y, 45.0f);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PointerAtStart, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Direct3D") : std::string("OpenGL"); });

}  // namespace
