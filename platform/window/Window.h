// Win32-style windows on SDL2: window classes with a window procedure,
// creation with a style (captioned or popup), destruction, geometry and the
// SDL window under a handle. Windows are made and driven on the main thread;
// PostWindowMessage (MessageQueue.h) is the only call other threads make.
//
// Every window has an OpenGL drawable (the Direct3D-style device draws with
// OpenGL into it). A destroyed window is hidden at once and its SDL window is
// freed when its class is unregistered, so a device made on it stays valid
// until the device is released.
#pragma once

#include "platform/WideChar.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>

struct SDL_Window;

namespace platform {

struct WindowClass {
    const char* name = nullptr;
    uint32_t style = 0;
    WindowProcedure procedure = nullptr;
};

// False when the name is taken or the class is incomplete.
bool RegisterWindowClass(const WindowClass& windowClass);
// Frees the SDL windows of the class's destroyed windows; false when the
// class is unknown or still has live windows (it then stays registered).
bool UnregisterWindowClass(const char* name);

// Makes a window of a registered class with the client size (width, height)
// at (x, y), then sends it WM_CREATE; a procedure answering -1 to WM_CREATE
// destroys the window again. WS_POPUP, or a style without a caption, gives a
// borderless window; WS_VISIBLE shows it. Returns 0 on failure.
WindowHandle CreateWindowExW(uint32_t exStyle, const char* className, const WChar* title, uint32_t style, int32_t x,
                             int32_t y, int32_t width, int32_t height);
// Sends WM_DESTROY and hides the window; false when it is not a live window.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);
void UpdateWindow(WindowHandle window);

// The rectangle of the client area {0, 0, width, height}.
bool GetClientRect(WindowHandle window, WindowRect& rect);
// Grows a client rectangle to the outer rectangle of a window of the style.
// The layer's window sizes are client sizes, so the rectangle is unchanged.
bool AdjustWindowRectEx(WindowRect& rect, uint32_t style, bool menu, uint32_t exStyle);
// Replaces the styles (the caption comes and goes with them).
bool SetWindowStyle(WindowHandle window, uint32_t style, uint32_t exStyle);
// Moves and sizes the window (client size); the z-order place is ignored.
bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y, int32_t width, int32_t height,
                  uint32_t flags);
bool IsIconic(WindowHandle window);
uint32_t GetWindowStyle(WindowHandle window);

// The SDL window of a handle (also of a destroyed window not yet freed);
// null for an unknown handle.
SDL_Window* SdlWindowOf(WindowHandle window);
// The handle of the window with an SDL window id, 0 when none is live.
WindowHandle WindowFromSdlId(uint32_t sdlWindowId);
// The first live window, 0 when there is none.
WindowHandle FirstWindow();

// Sends a message: calls the window's procedure on this thread. 0 for a
// window that is not live.
LRESULT SendMessage(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam);
// The default processing: SC_CLOSE sends WM_CLOSE, WM_CLOSE destroys the
// window, WM_MOUSEACTIVATE activates; everything else answers 0.
LRESULT DefWindowProc(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
