/*
 * Checks the two functions that turn platform key identifiers into the engine's own key codes, one
 * for raw keyboard records and one for SDL key events. Each test walks a table of named rows and
 * compares the function's return value with the code in the row, so no window, event queue or
 * input manager takes part. The two tables share one code space: keypad Enter is 126 and left
 * Shift 160 on either path, and 0 means the key has no code.
 */
#include "engine/input/TxKeyTranslation.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

// One raw key and the code it must give. The virtual key alone is not enough, because Shift, Ctrl,
// Alt and Enter report the same value for both of their keys.
struct RawCase {
    const char* name;
    int32_t virtualKey;
    // Tells the Shift keys apart: virtual key 16 gives 160 with 0x2A and 161 with 0x36, both
    // without the prefix.
    int32_t makeCode;
    // The extended-key prefix. Virtual key 13 with make code 0x1C gives 13 without it and 126 with
    // it; Ctrl and Alt are split into left and right the same way.
    bool e0;
    // A key expected as 0 is not dropped by the input manager: its press and release go through
    // bit 0 of the key set, which such keys share.
    int32_t code;
};

TEST(KeyTranslation, RawVirtualKeysBecomeEngineCodes)
{
    // Engine codes are not simply virtual keys. Page Up to Down (33 to 40) come out one lower, as
    // do Backspace, Tab and Space, while Escape, Insert and Delete keep their value. Codes can
    // also collide with foreign virtual keys: 124 is the engine's "=", so F13, whose virtual key
    // is 124, must give 0 and not pass through.
    const RawCase cases[] = {
        {"backspace", 8, 0x0E, false, 7},
        {"tab", 9, 0x0F, false, 8},
        {"enter", 13, 0x1C, false, 13},
        {"keypad enter", 13, 0x1C, true, 126},
        {"left shift", 16, 0x2A, false, 160},
        {"right shift", 16, 0x36, false, 161},
        {"left ctrl", 17, 0x1D, false, 162},
        {"right ctrl", 17, 0x1D, true, 163},
        {"left alt", 18, 0x38, false, 164},
        {"right alt", 18, 0x38, true, 165},
        {"caps lock", 20, 0x3A, false, 0},
        {"escape", 27, 0x01, false, 27},
        {"space", 32, 0x39, false, 31},
        {"page up", 33, 0x49, true, 32},
        {"page down", 34, 0x51, true, 33},
        {"end", 35, 0x4F, true, 34},
        {"home", 36, 0x47, true, 35},
        {"left", 37, 0x4B, true, 36},
        {"up", 38, 0x48, true, 37},
        {"right", 39, 0x4D, true, 38},
        {"down", 40, 0x50, true, 39},
        {"print screen", 44, 0x37, true, 0},
        {"insert", 45, 0x52, true, 45},
        {"delete", 46, 0x53, true, 46},
        {"0", 48, 0x0B, false, 48},
        {"9", 57, 0x0A, false, 57},
        {"A", 65, 0x1E, false, 65},
        {"Z", 90, 0x2C, false, 90},
        {"left windows", 91, 0x5B, true, 166},
        {"right windows", 92, 0x5C, true, 167},
        {"apps", 93, 0x5D, true, 0},
        {"keypad 0", 96, 0x52, false, 96},
        {"keypad 9", 105, 0x49, false, 105},
        {"keypad *", 106, 0x37, false, 106},
        {"keypad +", 107, 0x4E, false, 107},
        {"separator", 108, 0, false, 76},
        {"keypad -", 109, 0x4A, false, 109},
        {"keypad .", 110, 0x53, false, 108},
        {"keypad /", 111, 0x35, true, 111},
        {"F1", 112, 0x3B, false, 112},
        {"F4", 115, 0x3E, false, 115},
        {"F12", 123, 0x58, false, 123},
        {"F13", 124, 0x64, false, 0},
        {"num lock", 144, 0x45, false, 0},
        {"sided left shift", 160, 0x2A, false, 160},
        {"sided left ctrl", 162, 0x1D, false, 0},
        {";", 186, 0x27, false, 186},
        {"=", 187, 0x0D, false, 124},
        {",", 188, 0x33, false, 188},
        {"-", 189, 0x0C, false, 125},
        {".", 190, 0x34, false, 190},
        {"/", 191, 0x35, false, 191},
        {"`", 192, 0x29, false, 192},
        {"[", 219, 0x1A, false, 219},
        {"'", 222, 0x28, false, 222},
        {"oem 102", 226, 0x56, false, 0},
        {"out of range", 300, 0, false, 0},
        {"negative", -5, 0, false, 0},
    };
    // The last argument is false for every row, so the table pins nothing down for true. EXPECT
    // lets the loop go on after a mismatch, and the row's name tells which key failed.
    for (const RawCase& c : cases)
        EXPECT_EQ(MapVirtualKeyToEngine(c.virtualKey, c.makeCode, c.e0, false), c.code) << c.name;
}

struct SdlCase {
    const char* name;
    // Decides letters by position: the Q scancode gives 81 even when the layout's keycode is a.
    int32_t scancode;
    // Decides the digit row: scancode 1 gives 49 with keycode 1 but 0 with an ampersand. It also
    // decides for scancode 300, where keycode 5 gives 53.
    int32_t keycode;
    // Need not match the raw path: keypad 0 is 0 here but 96 there.
    int32_t code;
};

TEST(KeyTranslation, SdlScancodesBecomeEngineCodes)
{
    const SdlCase cases[] = {
        {"A", SDL_SCANCODE_A, SDLK_a, 65},
        {"Z", SDL_SCANCODE_Z, SDLK_z, 90},
        {"A on AZERTY", SDL_SCANCODE_Q, SDLK_a, 81},  // by position
        {"enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {"keypad enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 126},
        {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {"backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 7},
        {"tab", SDL_SCANCODE_TAB, SDLK_TAB, 8},
        {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 31},
        {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, 125},
        {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, 124},
        {"[", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
        {"]", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
        {"\\", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 220},
        {";", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
        {"'", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
        {"`", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
        {",", SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
        {".", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
        {"/", SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, 112},
        {"F4", SDL_SCANCODE_F4, SDLK_F4, 115},
        {"F12", SDL_SCANCODE_F12, SDLK_F12, 123},
        {"insert", SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
        {"home", SDL_SCANCODE_HOME, SDLK_HOME, 35},
        {"page up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 32},
        {"delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
        {"end", SDL_SCANCODE_END, SDLK_END, 34},
        {"page down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 33},
        {"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 38},
        {"left", SDL_SCANCODE_LEFT, SDLK_LEFT, 36},
        {"down", SDL_SCANCODE_DOWN, SDLK_DOWN, 39},
        {"up", SDL_SCANCODE_UP, SDLK_UP, 37},
        {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
        {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
        {"keypad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
        {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
        {"keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, 97},
        {"keypad 9", SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, 0},
        {"keypad decimal", SDL_SCANCODE_KP_DECIMAL, SDLK_KP_DECIMAL, 108},
        {"left ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162},
        {"left shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160},
        {"left alt", SDL_SCANCODE_LALT, SDLK_LALT, 164},
        {"left gui", SDL_SCANCODE_LGUI, SDLK_LGUI, 166},
        {"right ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
        {"right shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
        {"right alt", SDL_SCANCODE_RALT, SDLK_RALT, 165},
        {"right gui", SDL_SCANCODE_RGUI, SDLK_RGUI, 167},
        {"1", SDL_SCANCODE_1, SDLK_1, 49},
        {"0", SDL_SCANCODE_0, SDLK_0, 48},
        {"& on AZERTY", SDL_SCANCODE_1, SDLK_AMPERSAND, 0},
        {"caps lock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0},
        {"print screen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 0},
        {"beyond the table", 300, SDLK_5, 53},
        {"negative", -1, 0, 0},
    };
    for (const SdlCase& c : cases) EXPECT_EQ(MapSdlScancodeToEngine(c.scancode, c.keycode), c.code) << c.name;
}

}  // namespace
