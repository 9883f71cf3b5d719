/*
 * Builds raw-input records from SDL events by looking keys and buttons up in fixed tables.
 * RawInputFromSdlEvent picks the branch by event type: keys go through KeyboardRecord, while
 * motion, buttons and the wheel are filled in directly. The key table also serves MapVirtualKeyW,
 * which searches it the other way, from make code to virtual key. The tables are constant and no
 * state is kept between calls, so each record depends on its event, the motion mode and, for
 * absolute motion, the window's present position.
 */
#include "platform/window/RawInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {

namespace {

// SDL scan code -> virtual key, set-1 make code and prefix flags.
struct KeyRow {
    // The make code alone does not name a key: 0x1C is both Return and the keypad's Enter, told
    // apart by RI_KEY_E0 in flags. A new row needs the right prefix, or MapVirtualKeyW may answer
    // with the wrong key.
    uint16_t scancode;
    uint16_t vKey;
    uint16_t makeCode;
    uint16_t flags;
};

// clang-format off
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_A, 'A', 0x1E, 0}, {SDL_SCANCODE_B, 'B', 0x30, 0}, {SDL_SCANCODE_C, 'C', 0x2E, 0},
    {SDL_SCANCODE_D, 'D', 0x20, 0}, {SDL_SCANCODE_E, 'E', 0x12, 0}, {SDL_SCANCODE_F, 'F', 0x21, 0},
    {SDL_SCANCODE_G, 'G', 0x22, 0}, {SDL_SCANCODE_H, 'H', 0x23, 0}, {SDL_SCANCODE_I, 'I', 0x17, 0},
    {SDL_SCANCODE_J, 'J', 0x24, 0}, {SDL_SCANCODE_K, 'K', 0x25, 0}, {SDL_SCANCODE_L, 'L', 0x26, 0},
    {SDL_SCANCODE_M, 'M', 0x32, 0}, {SDL_SCANCODE_N, 'N', 0x31, 0}, {SDL_SCANCODE_O, 'O', 0x18, 0},
    {SDL_SCANCODE_P, 'P', 0x19, 0}, {SDL_SCANCODE_Q, 'Q', 0x10, 0}, {SDL_SCANCODE_R, 'R', 0x13, 0},
    {SDL_SCANCODE_S, 'S', 0x1F, 0}, {SDL_SCANCODE_T, 'T', 0x14, 0}, {SDL_SCANCODE_U, 'U', 0x16, 0},
    {SDL_SCANCODE_V, 'V', 0x2F, 0}, {SDL_SCANCODE_W, 'W', 0x11, 0}, {SDL_SCANCODE_X, 'X', 0x2D, 0},
    {SDL_SCANCODE_Y, 'Y', 0x15, 0}, {SDL_SCANCODE_Z, 'Z', 0x2C, 0},
    {SDL_SCANCODE_1, '1', 0x02, 0}, {SDL_SCANCODE_2, '2', 0x03, 0}, {SDL_SCANCODE_3, '3', 0x04, 0},
    {SDL_SCANCODE_4, '4', 0x05, 0}, {SDL_SCANCODE_5, '5', 0x06, 0}, {SDL_SCANCODE_6, '6', 0x07, 0},
    {SDL_SCANCODE_7, '7', 0x08, 0}, {SDL_SCANCODE_8, '8', 0x09, 0}, {SDL_SCANCODE_9, '9', 0x0A, 0},
    {SDL_SCANCODE_0, '0', 0x0B, 0},
    {SDL_SCANCODE_RETURN, 0x0D, 0x1C, 0}, {SDL_SCANCODE_ESCAPE, 0x1B, 0x01, 0},
    {SDL_SCANCODE_BACKSPACE, 0x08, 0x0E, 0}, {SDL_SCANCODE_TAB, 0x09, 0x0F, 0},
    {SDL_SCANCODE_SPACE, 0x20, 0x39, 0}, {SDL_SCANCODE_MINUS, 0xBD, 0x0C, 0},
    {SDL_SCANCODE_EQUALS, 0xBB, 0x0D, 0}, {SDL_SCANCODE_LEFTBRACKET, 0xDB, 0x1A, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD, 0x1B, 0}, {SDL_SCANCODE_BACKSLASH, 0xDC, 0x2B, 0},
    {SDL_SCANCODE_SEMICOLON, 0xBA, 0x27, 0}, {SDL_SCANCODE_APOSTROPHE, 0xDE, 0x28, 0},
    {SDL_SCANCODE_GRAVE, 0xC0, 0x29, 0}, {SDL_SCANCODE_COMMA, 0xBC, 0x33, 0},
    {SDL_SCANCODE_PERIOD, 0xBE, 0x34, 0}, {SDL_SCANCODE_SLASH, 0xBF, 0x35, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2, 0x56, 0}, {SDL_SCANCODE_CAPSLOCK, 0x14, 0x3A, 0},
    {SDL_SCANCODE_F1, 0x70, 0x3B, 0}, {SDL_SCANCODE_F2, 0x71, 0x3C, 0}, {SDL_SCANCODE_F3, 0x72, 0x3D, 0},
    {SDL_SCANCODE_F4, 0x73, 0x3E, 0}, {SDL_SCANCODE_F5, 0x74, 0x3F, 0}, {SDL_SCANCODE_F6, 0x75, 0x40, 0},
    {SDL_SCANCODE_F7, 0x76, 0x41, 0}, {SDL_SCANCODE_F8, 0x77, 0x42, 0}, {SDL_SCANCODE_F9, 0x78, 0x43, 0},
    {SDL_SCANCODE_F10, 0x79, 0x44, 0}, {SDL_SCANCODE_F11, 0x7A, 0x57, 0}, {SDL_SCANCODE_F12, 0x7B, 0x58, 0},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C, 0x37, RI_KEY_E0}, {SDL_SCANCODE_SCROLLLOCK, 0x91, 0x46, 0},
    {SDL_SCANCODE_PAUSE, 0x13, 0x1D, RI_KEY_E1}, {SDL_SCANCODE_INSERT, 0x2D, 0x52, RI_KEY_E0},
    {SDL_SCANCODE_HOME, 0x24, 0x47, RI_KEY_E0}, {SDL_SCANCODE_PAGEUP, 0x21, 0x49, RI_KEY_E0},
    {SDL_SCANCODE_DELETE, 0x2E, 0x53, RI_KEY_E0}, {SDL_SCANCODE_END, 0x23, 0x4F, RI_KEY_E0},
    {SDL_SCANCODE_PAGEDOWN, 0x22, 0x51, RI_KEY_E0}, {SDL_SCANCODE_RIGHT, 0x27, 0x4D, RI_KEY_E0},
    {SDL_SCANCODE_LEFT, 0x25, 0x4B, RI_KEY_E0}, {SDL_SCANCODE_DOWN, 0x28, 0x50, RI_KEY_E0},
    {SDL_SCANCODE_UP, 0x26, 0x48, RI_KEY_E0}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x90, 0x45, 0},
    {SDL_SCANCODE_KP_DIVIDE, 0x6F, 0x35, RI_KEY_E0}, {SDL_SCANCODE_KP_MULTIPLY, 0x6A, 0x37, 0},
    {SDL_SCANCODE_KP_MINUS, 0x6D, 0x4A, 0}, {SDL_SCANCODE_KP_PLUS, 0x6B, 0x4E, 0},
    {SDL_SCANCODE_KP_ENTER, 0x0D, 0x1C, RI_KEY_E0}, {SDL_SCANCODE_KP_1, 0x61, 0x4F, 0},
    {SDL_SCANCODE_KP_2, 0x62, 0x50, 0}, {SDL_SCANCODE_KP_3, 0x63, 0x51, 0}, {SDL_SCANCODE_KP_4, 0x64, 0x4B, 0},
    {SDL_SCANCODE_KP_5, 0x65, 0x4C, 0}, {SDL_SCANCODE_KP_6, 0x66, 0x4D, 0}, {SDL_SCANCODE_KP_7, 0x67, 0x47, 0},
    {SDL_SCANCODE_KP_8, 0x68, 0x48, 0}, {SDL_SCANCODE_KP_9, 0x69, 0x49, 0}, {SDL_SCANCODE_KP_0, 0x60, 0x52, 0},
    {SDL_SCANCODE_KP_PERIOD, 0x6E, 0x53, 0}, {SDL_SCANCODE_APPLICATION, 0x5D, 0x5D, RI_KEY_E0},
    {SDL_SCANCODE_LCTRL, 0x11, 0x1D, 0}, {SDL_SCANCODE_LSHIFT, 0x10, 0x2A, 0},
    {SDL_SCANCODE_LALT, 0x12, 0x38, 0}, {SDL_SCANCODE_LGUI, 0x5B, 0x5B, RI_KEY_E0},
    {SDL_SCANCODE_RCTRL, 0x11, 0x1D, RI_KEY_E0}, {SDL_SCANCODE_RSHIFT, 0x10, 0x36, 0},
    {SDL_SCANCODE_RALT, 0x12, 0x38, RI_KEY_E0}, {SDL_SCANCODE_RGUI, 0x5C, 0x5C, RI_KEY_E0},
};
// clang-format on

// SDL button -> {down flag, up flag}.
struct ButtonRow {
    // A button without a row yields no raw record.
    uint8_t button;
    uint16_t down;
    uint16_t up;
};

constexpr ButtonRow kButtons[] = {
    {SDL_BUTTON_LEFT, RI_MOUSE_LEFT_BUTTON_DOWN, RI_MOUSE_LEFT_BUTTON_UP},
    {SDL_BUTTON_MIDDLE, RI_MOUSE_MIDDLE_BUTTON_DOWN, RI_MOUSE_MIDDLE_BUTTON_UP},
    {SDL_BUTTON_RIGHT, RI_MOUSE_RIGHT_BUTTON_DOWN, RI_MOUSE_RIGHT_BUTTON_UP},
    {SDL_BUTTON_X1, RI_MOUSE_BUTTON_4_DOWN, RI_MOUSE_BUTTON_4_UP},
    {SDL_BUTTON_X2, RI_MOUSE_BUTTON_5_DOWN, RI_MOUSE_BUTTON_5_UP},
};

// The event's window position on the screen, (0, 0) when unknown.
void WindowOrigin(uint32_t windowId, int32_t& x, int32_t& y)
{
    // Set before the lookup, so that an event whose window is gone still leaves defined values.
    x = 0;
    y = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int wx = 0;
        int wy = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        x = wx;
        y = wy;
    }
}

// Takes the first row with the event's scan code; a key without a row returns false and leaves out
// as it was. Auto-repeated presses are not filtered: each becomes another key-down record.
bool KeyboardRecord(const SDL_KeyboardEvent& key, RawInput& out)
{
    for (const KeyRow& row : kKeys) {
        if (row.scancode != key.keysym.scancode) continue;
        out = RawInput{};
        out.type = RIM_TYPEKEYBOARD;
        out.keyboard.makeCode = row.makeCode;
        out.keyboard.vKey = row.vKey;
        // The prefix and the release bit share one field: letting go of the right arrow gives
        // RI_KEY_E0 | RI_KEY_BREAK, 0x0003.
        out.keyboard.flags = static_cast<uint16_t>(row.flags | (key.type == SDL_KEYUP ? RI_KEY_BREAK : 0));
        out.keyboard.message = key.type == SDL_KEYUP ? 0x0101 : 0x0100;  // key up / key down
        return true;
    }
    return false;
}

}  // namespace

uint32_t MapVirtualKeyW(uint32_t code, uint32_t mapType)
{
    if (mapType != MAPVK_VSC_TO_VK_EX) return 0;
    // These codes must be answered before the table is searched, since its rows hold the unsided
    // keys: 0x2A would come back as 0x10, plain Shift, instead of 0xA0.
    switch (code) {
    case 0x2A:
        return 0xA0;  // left Shift
    case 0x36:
        return 0xA1;  // right Shift
    case 0x1D:
        return 0xA2;  // left Ctrl
    case 0x38:
        return 0xA4;  // left Alt
    default:
        break;
    }
    // Prefixed rows are passed over because the caller's code carries no prefix. 0x48 belongs to
    // both the up arrow and keypad 8; without the flags test the arrow, which stands earlier in
    // the table, would win over 0x68.
    for (const KeyRow& row : kKeys)
        if (row.makeCode == code && row.flags == 0) return row.vKey;
    return 0;
}

// Writes out only when it returns true. Each branch starts from a fresh RawInput, so nothing from
// an earlier record in the caller's variable leaks into the new one.
bool RawInputFromSdlEvent(const SDL_Event& event, RawInput& out, MotionRecord motion)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return KeyboardRecord(event.key, out);
    case SDL_MOUSEMOTION: {
        // flags stays 0, which marks lastX and lastY as distances moved. The window's position
        // plays no part.
        if (motion == MotionRecord::Relative) {
            out = RawInput{};
            out.type = RIM_TYPEMOUSE;
            out.mouse.lastX = event.motion.xrel;
            out.mouse.lastY = event.motion.yrel;
            return true;
        }
        int32_t x = 0;
        int32_t y = 0;
        // SDL gives the pointer relative to the window, so the window's origin is added: a window
        // at (100, 50) with the pointer at (20, 30) records (120, 80).
        WindowOrigin(event.motion.windowID, x, y);
        out = RawInput{};
        out.type = RIM_TYPEMOUSE;
        out.mouse.flags = MOUSE_MOVE_ABSOLUTE;
        out.mouse.lastX = x + event.motion.x;
        out.mouse.lastY = y + event.motion.y;
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        for (const ButtonRow& row : kButtons) {
            if (row.button != event.button.button) continue;
            out = RawInput{};
            out.type = RIM_TYPEMOUSE;
            // flags, lastX and lastY stay 0, so a button record reads as no movement; it does not
            // carry the pointer's place.
            out.mouse.buttonFlags = event.type == SDL_MOUSEBUTTONDOWN ? row.down : row.up;
            return true;
        }
        return false;
    case SDL_MOUSEWHEEL: {
        int32_t notches = event.wheel.y;
        // SDL reports a flipped wheel with its sign reversed; negating it makes both directions
        // mean the same to the reader of the record.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        // A purely sideways scroll has y at 0 and makes no record.
        if (notches == 0) return false;
        // 273 notches make 32760; 274 would make 32880, past the signed limit of 32767.
        notches = std::clamp(notches, -273, 273);  // keeps notches * 120 within 16 bits
        out = RawInput{};
        out.type = RIM_TYPEMOUSE;
        out.mouse.buttonFlags = RI_MOUSE_WHEEL;
        // The signed distance is stored as its 16-bit pattern: one notch back is -120, kept as
        // 0xFF88. A reader must cast it to int16_t to get the sign back.
        out.mouse.buttonData = static_cast<uint16_t>(static_cast<int16_t>(notches * 120));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform
