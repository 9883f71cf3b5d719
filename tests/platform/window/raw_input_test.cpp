/*
 * Hands SDL events built field by field to RawInputFromSdlEvent and compares the raw input record
 * it fills with tables of expected values. No window is created and video is not started, so the
 * conversion has to manage with what the event itself carries. A row also says whether the event
 * converts at all; the record is looked at only when it does. The key and mouse tests leave the
 * motion mode at its default, which reports a position, while the last test asks for
 * MotionRecord::Relative and expects movement instead.
 */
#include "platform/window/RawInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(RawInputFromSdl, KeysBecomeKeyboardRecords)
{
    struct Case {
        SDL_Scancode scancode;
        Uint32 type;
        bool converted;
        uint16_t vKey;
        uint16_t makeCode;
        uint16_t flags;
    };
    // The virtual key alone does not tell paired keys apart: Return and keypad Enter share 0x0D
    // and 0x1C and differ only in RI_KEY_E0. A release adds RI_KEY_BREAK to the flags of the
    // press, so right Ctrl going up has both bits. F24 stands for a key with no record.
    const Case cases[] = {
        {SDL_SCANCODE_A, SDL_KEYDOWN, true, 'A', 0x1E, 0},
        {SDL_SCANCODE_A, SDL_KEYUP, true, 'A', 0x1E, RI_KEY_BREAK},
        {SDL_SCANCODE_RETURN, SDL_KEYDOWN, true, 0x0D, 0x1C, 0},
        {SDL_SCANCODE_KP_ENTER, SDL_KEYDOWN, true, 0x0D, 0x1C, RI_KEY_E0},
        {SDL_SCANCODE_LSHIFT, SDL_KEYDOWN, true, 0x10, 0x2A, 0},  // sided by its make code
        {SDL_SCANCODE_RSHIFT, SDL_KEYDOWN, true, 0x10, 0x36, 0},
        {SDL_SCANCODE_RCTRL, SDL_KEYUP, true, 0x11, 0x1D, RI_KEY_E0 | RI_KEY_BREAK},
        {SDL_SCANCODE_RALT, SDL_KEYDOWN, true, 0x12, 0x38, RI_KEY_E0},
        {SDL_SCANCODE_KP_0, SDL_KEYDOWN, true, 0x60, 0x52, 0},
        {SDL_SCANCODE_PRINTSCREEN, SDL_KEYUP, true, 0x2C, 0x37, RI_KEY_E0 | RI_KEY_BREAK},
        {SDL_SCANCODE_F4, SDL_KEYDOWN, true, 0x73, 0x3E, 0},
        {SDL_SCANCODE_F24, SDL_KEYDOWN, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        SDL_Event event{};
        event.type = c.type;
        // Only the scancode is filled in and keysym.sym stays zero, so the conversion must go by
        // the key's place on the keyboard, not by the layout's symbol.
        event.key.keysym.scancode = c.scancode;
        RawInput raw;
        ASSERT_EQ(RawInputFromSdlEvent(event, raw), c.converted);
        if (!c.converted) continue;
        EXPECT_EQ(raw.type, RIM_TYPEKEYBOARD);
        EXPECT_EQ(raw.keyboard.vKey, c.vKey);
        EXPECT_EQ(raw.keyboard.makeCode, c.makeCode);
        EXPECT_EQ(raw.keyboard.flags, c.flags);
    }
}

TEST(RawInputFromSdl, MouseEventsBecomeMouseRecords)
{
    struct Case {
        const char* name;
        SDL_Event event;
        bool converted;
        uint16_t buttonFlags;
        uint16_t buttonData;
        int32_t x;
        int32_t y;
    };
    auto button = [](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        return e;
    };
    auto wheel = [](Sint32 y, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        return e;
    };
    // The window ID stays 0, so there is no window whose origin could be added and 300, 200 must
    // come through unchanged.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 200;
    // Wheel data is 120 per notch, kept as a signed value in an unsigned 16-bit field: two notches
    // give 240, one flipped notch gives -120, stored as 65416. The huge spin stops at -273 notches
    // because -273 * 120 = -32760 still fits, while -274 * 120 = -32880 would wrap into a forward
    // turn.
    const Case cases[] = {
        {"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), true, RI_MOUSE_LEFT_BUTTON_DOWN, 0, 0, 0},
        {"right up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), true, RI_MOUSE_RIGHT_BUTTON_UP, 0, 0, 0},
        {"middle down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), true, RI_MOUSE_MIDDLE_BUTTON_DOWN, 0, 0, 0},
        {"second side up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2), true, RI_MOUSE_BUTTON_5_UP, 0, 0, 0},
        {"unknown button", button(SDL_MOUSEBUTTONDOWN, 9), false, 0, 0, 0, 0},
        {"two notches forward", wheel(2, SDL_MOUSEWHEEL_NORMAL), true, RI_MOUSE_WHEEL, 240, 0, 0},
        {"flipped notch", wheel(1, SDL_MOUSEWHEEL_FLIPPED), true, RI_MOUSE_WHEEL, static_cast<uint16_t>(-120), 0, 0},
        {"a huge spin stays within 16 bits", wheel(-100000, SDL_MOUSEWHEEL_NORMAL), true, RI_MOUSE_WHEEL,
         static_cast<uint16_t>(-273 * 120), 0, 0},
        {"no wheel movement", wheel(0, SDL_MOUSEWHEEL_NORMAL), false, 0, 0, 0, 0},
        {"motion without a window is at its screen position", motion, true, 0, 0, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawInput raw;
        ASSERT_EQ(RawInputFromSdlEvent(c.event, raw), c.converted);
        if (!c.converted) continue;
        EXPECT_EQ(raw.type, RIM_TYPEMOUSE);
        EXPECT_EQ(raw.mouse.buttonFlags, c.buttonFlags);
        EXPECT_EQ(raw.mouse.buttonData, c.buttonData);
        EXPECT_EQ(raw.mouse.lastX, c.x);
        EXPECT_EQ(raw.mouse.lastY, c.y);
        if (c.event.type == SDL_MOUSEMOTION) {
            EXPECT_EQ(raw.mouse.flags, MOUSE_MOVE_ABSOLUTE);
        }
    }
}

// While the cursor is held the record is the device's motion, as a mouse
// gives it: the place SDL reports stops at the window's edge, the motion
// goes on.
TEST(RawInputFromSdl, HeldMotionIsTheDevicesOwn)
{
    struct Case {
        const char* name;
        int32_t x, y, xrel, yrel;
    } cases[] = {
        {"past the right edge", 1279, 360, 100, 0},
        {"past the top left corner", 0, 0, -7, -30},
        {"inside the window", 300, 200, 5, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = c.x;
        motion.motion.y = c.y;
        motion.motion.xrel = c.xrel;
        motion.motion.yrel = c.yrel;
        RawInput raw;
        ASSERT_TRUE(RawInputFromSdlEvent(motion, raw, MotionRecord::Relative));
        EXPECT_EQ(raw.type, RIM_TYPEMOUSE);
        EXPECT_EQ(raw.mouse.flags, 0);
        EXPECT_EQ(raw.mouse.buttonFlags, 0);
        // The movement has to win over the position: in the first row lastX must be 100, not the
        // 1279 where the pointer stopped.
        EXPECT_EQ(raw.mouse.lastX, c.xrel);
        EXPECT_EQ(raw.mouse.lastY, c.yrel);
    }
}

}  // namespace
