// Types and numbers of the Win32-style window layer: window handles, message
// parameters, messages, window styles and the commands the engine's window
// procedure looks at. The layer runs on SDL2; the numbers are those the
// engine's window code was written against.
#pragma once

#include <cstdint>

namespace platform {

// A window of this layer, or 0 for none. Handles are numbers, not pointers,
// so that a stale handle posted from another thread is harmless.
using WindowHandle = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

using WindowProcedure = LRESULT (*)(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam);

struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct WindowPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct WindowMessage {
    WindowHandle window = 0;
    uint32_t message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Messages.
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_MOUSEACTIVATE = 0x0021;
constexpr uint32_t WM_SETICON = 0x0080;
constexpr uint32_t WM_INPUT = 0x00FF;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_XBUTTONDOWN = 0x020B;
constexpr uint32_t WM_APP = 0x8000;

// WM_ACTIVATE states (low word of wParam).
constexpr uint32_t WA_INACTIVE = 0;
constexpr uint32_t WA_ACTIVE = 1;
constexpr uint32_t WA_CLICKACTIVE = 2;

// WM_MOUSEACTIVATE results.
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// WM_SYSCOMMAND commands (wParam).
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_SCREENSAVE = 0xF140;
constexpr WPARAM SC_MONITORPOWER = 0xF170;

// Window styles.
constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_VISIBLE = 0x10000000u;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000u;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
constexpr uint32_t WS_EX_WINDOWEDGE = 0x00000100u;
constexpr uint32_t WS_EX_APPWINDOW = 0x00040000u;

// SetWindowPos: the z-order place and flags.
constexpr WindowHandle HWND_TOP = 0;
constexpr WindowHandle HWND_NOTOPMOST = static_cast<WindowHandle>(-2);
constexpr uint32_t SWP_FRAMECHANGED = 0x0020;

}  // namespace platform
