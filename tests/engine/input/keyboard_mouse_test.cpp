#include "engine/input/TxKeyTranslation.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/system/IdleProgram.h"
#include "platform/window/RawInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using pcsystem::IdleProgram;
using platform::RawInput;

// The PC manager with the screenshot requests recorded.
class ScreenshotInput : public TxPCInputManager {
public:
    std::vector<bool> screenshots;  // clientOnly of each request

protected:
    void CopyScreenshot(bool clientOnly) override { screenshots.push_back(clientOnly); }
};

RawInput Key(uint16_t vKey, uint16_t makeCode, uint16_t flags)
{
    RawInput raw;
    raw.type = platform::RIM_TYPEKEYBOARD;
    raw.keyboard.vKey = vKey;
    raw.keyboard.makeCode = makeCode;
    raw.keyboard.flags = flags;
    return raw;
}

RawInput Press(uint16_t vKey, uint16_t makeCode, uint16_t prefix = 0) { return Key(vKey, makeCode, prefix); }
RawInput Release(uint16_t vKey, uint16_t makeCode, uint16_t prefix = 0)
{
    return Key(vKey, makeCode, static_cast<uint16_t>(prefix | platform::RI_KEY_BREAK));
}

RawInput Mouse(uint16_t buttonFlags, int32_t dx = 0, int32_t dy = 0, uint16_t flags = 0, int16_t wheel = 0)
{
    RawInput raw;
    raw.type = platform::RIM_TYPEMOUSE;
    raw.mouse.flags = flags;
    raw.mouse.buttonFlags = buttonFlags;
    raw.mouse.buttonData = static_cast<uint16_t>(wheel);
    raw.mouse.lastX = dx;
    raw.mouse.lastY = dy;
    return raw;
}

class KeyboardMouse : public ::testing::Test {
protected:
    bool KeyDown(int32_t code) const { return input_.IsKeyDown(code) != 0; }
    bool KeyWasDown(int32_t code) const
    {
        return input_.GetStandardKeyboard()->GetButtons().previous.Get(static_cast<uint32_t>(code));
    }
    float WheelY() const { return input_.GetStandardMouse()->GetAxis(TxInputManager::kMouseAxisWheelY).value; }

    ScreenshotInput input_;
};

// Pending state becomes the frame's state at Update, with the last frame's
// state beside it.
TEST_F(KeyboardMouse, UpdateMakesPendingKeysTheFramesState)
{
    input_.OnRawInputRecord(Press('W', 0x11));
    EXPECT_FALSE(KeyDown('W'));
    input_.Update();
    EXPECT_TRUE(KeyDown('W'));
    EXPECT_FALSE(KeyWasDown('W'));
    input_.OnRawInputRecord(Release('W', 0x11));
    input_.Update();
    EXPECT_FALSE(KeyDown('W'));
    EXPECT_TRUE(KeyWasDown('W'));
    input_.Update();
    EXPECT_FALSE(KeyWasDown('W'));
}

// A tap shorter than a frame: pressed and released between two updates, a
// key or button is down for the first update and up from the next, on
// either path. Pressed again before the update, it stays down.
TEST_F(KeyboardMouse, ATapBetweenTwoUpdatesIsDownForOneUpdate)
{
    const TxButtonSetElement& keys = input_.GetStandardKeyboard()->GetButtons();
    const TxButtonSetElement& mouse = input_.GetStandardMouse()->GetButtons();
    const struct {
        const char* name;
        std::function<void(bool down)> send;
        const TxButtonSetElement& buttons;
        uint32_t bit;
    } cases[] = {
        {"raw key", [&](bool down) { input_.OnRawInputRecord(down ? Press('W', 0x11) : Release('W', 0x11)); }, keys,
         'W'},
        {"SDL key",
         [&](bool down) {
             if (down) input_.OnSdlKeyDown(SDL_SCANCODE_D, SDLK_d);
             else input_.OnSdlKeyUp(SDL_SCANCODE_D, SDLK_d);
         },
         keys, 'D'},
        {"raw left button",
         [&](bool down) {
             input_.OnRawInputRecord(
                 Mouse(down ? platform::RI_MOUSE_LEFT_BUTTON_DOWN : platform::RI_MOUSE_LEFT_BUTTON_UP));
         },
         mouse, 0},
        {"raw side button",
         [&](bool down) {
             input_.OnRawInputRecord(Mouse(down ? platform::RI_MOUSE_BUTTON_4_DOWN : platform::RI_MOUSE_BUTTON_4_UP));
         },
         mouse, 3},
        {"SDL right button",
         [&](bool down) {
             if (down) input_.SetMouseButton(2);
             else input_.ClearMouseButton(2);
         },
         mouse, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input_.Update();
        c.send(true);
        c.send(false);
        input_.Update();
        EXPECT_TRUE(c.buttons.current.Get(c.bit));
        EXPECT_FALSE(c.buttons.previous.Get(c.bit));
        input_.Update();
        EXPECT_FALSE(c.buttons.current.Get(c.bit));
        EXPECT_TRUE(c.buttons.previous.Get(c.bit));
        input_.Update();
        EXPECT_FALSE(c.buttons.previous.Get(c.bit));

        // Tapped, then pressed again before the update: held on.
        c.send(true);
        c.send(false);
        c.send(true);
        input_.Update();
        input_.Update();
        EXPECT_TRUE(c.buttons.current.Get(c.bit));
        EXPECT_TRUE(c.buttons.previous.Get(c.bit));
        c.send(false);
    }
}

// Both paths: keypad Enter 126, Enter 13; keypad 0 is 96 with raw input and
// has no code on the SDL path; unmapped keys use bit 0.
TEST_F(KeyboardMouse, BothPathsSetTheSameCodes)
{
    struct Case {
        const char* name;
        RawInput raw;
        int32_t scancode;
        int32_t keycode;
        int32_t rawCode;
        int32_t sdlCode;
    };
    const Case cases[] = {
        {"keypad enter", Press(0x0D, 0x1C, platform::RI_KEY_E0), SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 126, 126},
        {"enter", Press(0x0D, 0x1C), SDL_SCANCODE_RETURN, SDLK_RETURN, 13, 13},
        {"keypad 0", Press(0x60, 0x52), SDL_SCANCODE_KP_0, SDLK_KP_0, 96, 0},
        {"left shift", Press(0x10, 0x2A), SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160, 160},
        {"right alt", Press(0x12, 0x38, platform::RI_KEY_E0), SDL_SCANCODE_RALT, SDLK_RALT, 165, 165},
        {"caps lock", Press(0x14, 0x3A), SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxStandardKeyboardController* keyboard = input_.GetStandardKeyboard();
        input_.OnRawInputRecord(c.raw);
        EXPECT_TRUE(keyboard->IsPendingKeyDown(c.rawCode));
        RawInput up = c.raw;
        up.keyboard.flags |= platform::RI_KEY_BREAK;
        input_.OnRawInputRecord(up);
        EXPECT_FALSE(keyboard->IsPendingKeyDown(c.rawCode));

        input_.OnSdlKeyDown(c.scancode, c.keycode);
        EXPECT_TRUE(keyboard->IsPendingKeyDown(c.sdlCode));
        input_.OnSdlKeyUp(c.scancode, c.keycode);
        EXPECT_FALSE(keyboard->IsPendingKeyDown(c.sdlCode));
    }
}

// A reset (the window's activation changed) releases every key and button:
// the pending state at once, the frame's state at the next Update, so the
// game thread never sees its frame change under it. A key is down again
// only after a new press.
TEST_F(KeyboardMouse, ResetReleasesEverythingFromTheNextUpdateOn)
{
    input_.OnRawInputRecord(Press('A', 0x1E));
    input_.OnRawInputRecord(Mouse(platform::RI_MOUSE_LEFT_BUTTON_DOWN));
    input_.Update();
    input_.Update();
    ASSERT_TRUE(KeyDown('A'));
    ASSERT_TRUE(KeyWasDown('A'));

    input_.GetKeyboard()->ResetState();
    input_.GetMouse()->ResetState();
    EXPECT_FALSE(input_.GetStandardKeyboard()->IsPendingKeyDown('A'));
    EXPECT_FALSE(input_.GetStandardMouse()->IsPendingButtonDown(0));
    EXPECT_TRUE(KeyDown('A'));  // this frame stays as it was
    EXPECT_EQ(input_.IsMouseButtonDown(0), 1);

    input_.Update();
    EXPECT_FALSE(KeyDown('A'));
    EXPECT_FALSE(KeyWasDown('A'));
    EXPECT_EQ(input_.IsMouseButtonDown(0), 0);
    EXPECT_FALSE(input_.GetStandardMouse()->GetButtons().previous.Get(0));

    input_.Update();
    EXPECT_FALSE(KeyDown('A'));  // no new make record
    input_.OnRawInputRecord(Press('A', 0x1E));
    input_.Update();
    EXPECT_TRUE(KeyDown('A'));
}

// Notches that arrive within one frame add up in that frame; the next frame
// starts from nothing.
TEST_F(KeyboardMouse, WheelNotchesCountInTheirFrame)
{
    input_.OnRawInputRecord(Mouse(platform::RI_MOUSE_WHEEL, 0, 0, 0, 120));
    input_.OnRawInputRecord(Mouse(platform::RI_MOUSE_WHEEL, 0, 0, 0, 120));
    input_.Update();
    EXPECT_FLOAT_EQ(WheelY(), 2.0f);
    EXPECT_EQ(input_.IsWheelUp(), 1);
    input_.Update();
    EXPECT_EQ(WheelY(), 0.0f);
    EXPECT_EQ(input_.IsWheelUp() + input_.IsWheelDown(), 0);

    input_.AddMouseWheel(1.0f, -1.0f);
    input_.AddMouseWheel(0.0f, -2.0f);
    input_.Update();
    EXPECT_EQ(WheelY(), -3.0f);
    EXPECT_EQ(input_.GetStandardMouse()->GetAxis(TxInputManager::kMouseAxisWheelX).value, 1.0f);
    EXPECT_EQ(input_.IsWheelDown(), 1);
}

// Relative motion moves the pointer from where it is; an absolute position
// that cannot be converted (no window here) keeps it.
TEST_F(KeyboardMouse, RawMotionMovesThePointer)
{
    TxStandardMouseController* mouse = input_.GetStandardMouse();
    input_.OnRawInputRecord(Mouse(0, 5, -3));
    input_.OnRawInputRecord(Mouse(0, 2, 1));
    EXPECT_EQ(mouse->GetPendingX(), 7.0f);
    EXPECT_EQ(mouse->GetPendingY(), -2.0f);
    input_.OnRawInputRecord(Mouse(0, 640, 360, platform::MOUSE_MOVE_ABSOLUTE));
    EXPECT_EQ(mouse->GetPendingX(), 7.0f);
    EXPECT_EQ(mouse->GetPendingY(), -2.0f);

    input_.Update();
    float x = 0, y = 0;
    input_.GetMousePosition(x, y);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, -2.0f);

    // The SDL path replaces the position.
    input_.SetMousePosition(100.0f, 50.0f);
    input_.Update();
    input_.GetMousePosition(x, y);
    EXPECT_EQ(x, 100.0f);
    EXPECT_EQ(y, 50.0f);
}

TEST_F(KeyboardMouse, RawButtonFlagsPressAndRelease)
{
    struct Case {
        uint16_t flags;
        int32_t button;
        bool down;
    };
    const Case cases[] = {
        {platform::RI_MOUSE_LEFT_BUTTON_DOWN, 0, true},
        {platform::RI_MOUSE_LEFT_BUTTON_UP, 0, false},
        {platform::RI_MOUSE_RIGHT_BUTTON_DOWN, 2, true},
        {platform::RI_MOUSE_RIGHT_BUTTON_UP, 2, false},
        {platform::RI_MOUSE_MIDDLE_BUTTON_DOWN, 1, true},
        {platform::RI_MOUSE_MIDDLE_BUTTON_UP, 1, false},
        {platform::RI_MOUSE_BUTTON_4_DOWN, 3, true},
        {platform::RI_MOUSE_BUTTON_4_UP, 3, false},
        {platform::RI_MOUSE_BUTTON_5_DOWN, 4, true},
        {platform::RI_MOUSE_BUTTON_5_UP, 4, false},
        // A press and a release of one button in one record: the press wins.
        {platform::RI_MOUSE_LEFT_BUTTON_DOWN | platform::RI_MOUSE_LEFT_BUTTON_UP, 0, true},
    };
    TxStandardMouseController* mouse = input_.GetStandardMouse();
    for (const Case& c : cases) {
        input_.OnRawInputRecord(Mouse(c.flags));
        EXPECT_EQ(mouse->IsPendingButtonDown(c.button), c.down) << std::hex << c.flags;
    }
    input_.SetMouseButton(2);
    EXPECT_TRUE(mouse->IsPendingButtonDown(2));
    input_.ClearMouseButton(2);
    EXPECT_FALSE(mouse->IsPendingButtonDown(2));
    input_.SetMouseButton(3);  // the SDL path knows left, middle and right only
    EXPECT_FALSE(mouse->IsPendingButtonDown(3));
}

// Print Screen has no code: it passes through bit 0 and asks for one
// screenshot when released, of the client area while left Alt is held.
TEST_F(KeyboardMouse, PrintScreenTakesOneScreenshotOnRelease)
{
    TxStandardKeyboardController* keyboard = input_.GetStandardKeyboard();
    input_.OnRawInputRecord(Press(0x2C, 0x37, platform::RI_KEY_E0));
    EXPECT_TRUE(keyboard->IsPendingKeyDown(0));
    EXPECT_TRUE(input_.screenshots.empty());
    input_.OnRawInputRecord(Release(0x2C, 0x37, platform::RI_KEY_E0));
    EXPECT_FALSE(keyboard->IsPendingKeyDown(0));
    EXPECT_EQ(input_.screenshots, std::vector<bool>{false});

    input_.OnRawInputRecord(Press(0x12, 0x38));  // left Alt
    input_.OnRawInputRecord(Press(0x2C, 0x37, platform::RI_KEY_E0));
    input_.OnRawInputRecord(Release(0x2C, 0x37, platform::RI_KEY_E0));
    EXPECT_EQ(input_.screenshots, (std::vector<bool>{false, true}));
}

// Left Alt with F4 held in a frame asks the program to quit; right Alt does
// not count.
TEST_F(KeyboardMouse, LeftAltF4QuitsAndRightAltF4DoesNot)
{
    struct Case {
        const char* name;
        std::vector<RawInput> keys;
        bool quits;
    };
    const Case cases[] = {
        {"left alt F4", {Press(0x12, 0x38), Press(0x73, 0x3E)}, true},
        {"F4 then left alt", {Press(0x73, 0x3E), Press(0x12, 0x38)}, true},
        {"right alt F4", {Press(0x12, 0x38, platform::RI_KEY_E0), Press(0x73, 0x3E)}, false},
        {"F4", {Press(0x73, 0x3E)}, false},
        {"left alt F5", {Press(0x12, 0x38), Press(0x74, 0x3F)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenshotInput input;
        IdleProgram program;
        for (const RawInput& key : c.keys) input.OnRawInputRecord(key);
        EXPECT_FALSE(program.IsQuitRequested());
        input.Update();
        EXPECT_EQ(program.IsQuitRequested(), c.quits);
    }
}

TEST_F(KeyboardMouse, RecordsOfOtherTypesChangeNothing)
{
    RawInput raw = Press('A', 0x1E);
    raw.type = 7;
    input_.OnRawInputRecord(raw);
    input_.OnRawInput(0);  // no record behind the handle
    input_.Update();
    EXPECT_FALSE(KeyDown('A'));
    EXPECT_FALSE(KeyDown(0));
}

}  // namespace
