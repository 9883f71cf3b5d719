// The mouse cursor of the Win32-style window layer: position in screen and
// client coordinates, confinement to a window, capture, shape and
// visibility. A cursor both hidden and confined to a window is held there
// as a game holds it while the player aims: the mouse's motion is read from
// the device (SDL's relative mode), so that it goes on past the screen's
// edge, and a move of the cursor is no motion of the mouse. The window
// thread and the game thread (which holds and lets go of the cursor as the
// player aims) both set the cursor: each call that sets it (its place, its
// confinement, its visibility and shape) runs whole under one lock.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

bool GetCursorPos(WindowPoint& point);
// While the cursor is held, the place it comes back at once it is let go.
bool SetCursorPos(int32_t x, int32_t y);
bool ScreenToClient(WindowHandle window, WindowPoint& point);
bool ClientToScreen(WindowHandle window, WindowPoint& point);
// Keeps the cursor inside a screen rectangle of the window; null frees it.
bool ClipCursor(WindowHandle window, const WindowRect* screenRect);
void SetCapture(WindowHandle window);
void ReleaseCapture();
// The window under the cursor position, 0 when it is none of ours.
WindowHandle WindowFromPoint(const WindowPoint& point);
// The cursor's place in the window it is over, in that window's client
// pixels, as the window system last reported it (also while no one took its
// motion); false when it is over none of ours.
bool GetCursorInWindow(WindowPoint& point);
// The arrow, or no cursor shape.
void SetCursorArrow(bool arrow);
void ShowCursor(bool show);
// Hidden and confined to a window: the mouse's motion is the device's.
bool IsCursorHeld();

}  // namespace platform
