// Raw keyboard and mouse input of the Win32-style window layer. Each SDL
// keyboard or mouse event becomes one raw-input record, delivered to the
// window procedure as WM_INPUT whose lParam is the record's handle; the
// record is read with GetRawInputData while the message is being handled.
#pragma once

#include "platform/window/WindowTypes.h"

#include <cstdint>

union SDL_Event;

namespace platform {

constexpr uint32_t RIM_TYPEMOUSE = 0;
constexpr uint32_t RIM_TYPEKEYBOARD = 1;

// Keyboard flags.
constexpr uint16_t RI_KEY_BREAK = 0x0001;
constexpr uint16_t RI_KEY_E0 = 0x0002;
constexpr uint16_t RI_KEY_E1 = 0x0004;

// Mouse flags and button flags.
constexpr uint16_t MOUSE_MOVE_ABSOLUTE = 0x0001;
constexpr uint16_t RI_MOUSE_LEFT_BUTTON_DOWN = 0x0001;
constexpr uint16_t RI_MOUSE_LEFT_BUTTON_UP = 0x0002;
constexpr uint16_t RI_MOUSE_RIGHT_BUTTON_DOWN = 0x0004;
constexpr uint16_t RI_MOUSE_RIGHT_BUTTON_UP = 0x0008;
constexpr uint16_t RI_MOUSE_MIDDLE_BUTTON_DOWN = 0x0010;
constexpr uint16_t RI_MOUSE_MIDDLE_BUTTON_UP = 0x0020;
constexpr uint16_t RI_MOUSE_BUTTON_4_DOWN = 0x0040;
constexpr uint16_t RI_MOUSE_BUTTON_4_UP = 0x0080;
constexpr uint16_t RI_MOUSE_BUTTON_5_DOWN = 0x0100;
constexpr uint16_t RI_MOUSE_BUTTON_5_UP = 0x0200;
constexpr uint16_t RI_MOUSE_WHEEL = 0x0400;

struct RawKeyboard {
    uint16_t makeCode = 0;  // set-1 scan code
    uint16_t flags = 0;     // RI_KEY_*
    uint16_t reserved = 0;
    uint16_t vKey = 0;  // virtual-key code; shift, control and alt unsided
    uint32_t message = 0;
    uint32_t extraInformation = 0;
};

struct RawMouse {
    uint16_t flags = 0;        // MOUSE_MOVE_ABSOLUTE: lastX, lastY are screen pixels
    uint16_t buttonFlags = 0;  // RI_MOUSE_*
    uint16_t buttonData = 0;   // wheel distance, 120 a notch, signed
    uint32_t rawButtons = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    uint32_t extraInformation = 0;
};

struct RawInput {
    uint32_t type = RIM_TYPEMOUSE;  // RIM_TYPE*
    RawMouse mouse;
    RawKeyboard keyboard;
};

// MapVirtualKeyW translation: scan code to virtual key, left and right keys
// told apart.
constexpr uint32_t MAPVK_VSC_TO_VK_EX = 3;

// The virtual key of a set-1 make code (without prefix); 0 for an unknown
// code or translation.
uint32_t MapVirtualKeyW(uint32_t code, uint32_t mapType);

// The record of a WM_INPUT lParam; false for a handle that is not the
// message being handled.
bool GetRawInputData(LPARAM handle, RawInput& out);

// How a motion event is recorded: the pointer's place on the screen while
// it moves freely; the device's own motion while the cursor is held
// (IsCursorHeld), where the place SDL reports stops at the window's edge
// and the mouse goes on.
enum class MotionRecord { Absolute, Relative };

// The raw-input record of an SDL keyboard, motion, button or wheel event;
// false for any other event and for keys without a virtual-key code.
bool RawInputFromSdlEvent(const SDL_Event& event, RawInput& out, MotionRecord motion = MotionRecord::Absolute);

}  // namespace platform
