#include "platform/window/Cursor.h"

#include "platform/Sync.h"
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {

// The cursor's state as the window layer was told it. The window thread
// sets the cursor as the window gains or loses the pointer, the game thread
// as the player starts or stops aiming: every call that sets it runs whole
// under the cursor's lock, SDL's calls with it.
struct CursorState {
    bool shown = true;
    WindowHandle clippedTo = 0;
};

CursorState& cursor_state()
{
    static CursorState state;
    return state;
}

CriticalSection& cursor_lock()
{
    static CriticalSection lock;
    return lock;
}

// Relative mode follows the held state: it reads the device's motion, hides
// the cursor and keeps it in the window. The lock is held.
void apply_held_state()
{
    const CursorState& state = cursor_state();
    const bool held = !state.shown && state.clippedTo != 0 && IsWindow(state.clippedTo);
    if ((SDL_GetRelativeMouseMode() == SDL_TRUE) != held) SDL_SetRelativeMouseMode(held ? SDL_TRUE : SDL_FALSE);
}

}  // namespace

bool IsCursorHeld() { return SDL_GetRelativeMouseMode() == SDL_TRUE; }

bool GetCursorPos(WindowPoint& point)
{
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    point = WindowPoint{x, y};
    return true;
}

bool SetCursorPos(int32_t x, int32_t y)
{
    // A held cursor is moved within SDL alone: no motion, and SDL puts the
    // cursor there when relative mode ends.
    ScopedLock hold(cursor_lock());
    const WindowHandle held = cursor_state().clippedTo;
    SDL_Window* sdl = IsCursorHeld() && IsWindow(held) ? SdlWindowOf(held) : nullptr;
    if (sdl == nullptr) return SDL_WarpMouseGlobal(x, y) == 0;
    WindowPoint client{x, y};
    ScreenToClient(held, client);
    SDL_WarpMouseInWindow(sdl, client.x, client.y);
    return true;
}

bool ScreenToClient(WindowHandle window, WindowPoint& point)
{
    SDL_Window* sdl = IsWindow(window) ? SdlWindowOf(window) : nullptr;
    if (sdl == nullptr) return false;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    point.x -= x;
    point.y -= y;
    return true;
}

bool ClientToScreen(WindowHandle window, WindowPoint& point)
{
    SDL_Window* sdl = IsWindow(window) ? SdlWindowOf(window) : nullptr;
    if (sdl == nullptr) return false;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    point.x += x;
    point.y += y;
    return true;
}

bool ClipCursor(WindowHandle window, const WindowRect* screenRect)
{
    ScopedLock hold(cursor_lock());
    SDL_Window* sdl = IsWindow(window) ? SdlWindowOf(window) : nullptr;
    if (sdl == nullptr) return false;
    if (screenRect == nullptr) {
        cursor_state().clippedTo = 0;
        apply_held_state();
        return SDL_SetWindowMouseRect(sdl, nullptr) == 0;
    }
    WindowPoint origin{screenRect->left, screenRect->top};
    ScreenToClient(window, origin);
    const SDL_Rect rect{origin.x, origin.y, screenRect->right - screenRect->left, screenRect->bottom - screenRect->top};
    const bool clipped = SDL_SetWindowMouseRect(sdl, &rect) == 0;
    cursor_state().clippedTo = clipped ? window : 0;
    apply_held_state();
    return clipped;
}

void SetCapture(WindowHandle window) { SDL_CaptureMouse(SDL_TRUE); }

void ReleaseCapture() { SDL_CaptureMouse(SDL_FALSE); }

WindowHandle WindowFromPoint(const WindowPoint& point)
{
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus == nullptr) return 0;
    const WindowHandle window = WindowFromSdlId(SDL_GetWindowID(focus));
    if (window == 0) return 0;
    WindowPoint client = point;
    WindowRect rect;
    if (!ScreenToClient(window, client) || !GetClientRect(window, rect)) return 0;
    const bool inside = client.x >= 0 && client.y >= 0 && client.x < rect.right && client.y < rect.bottom;
    return inside ? window : 0;
}

bool GetCursorInWindow(WindowPoint& point)
{
    if (SDL_GetMouseFocus() == nullptr) return false;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    point = WindowPoint{x, y};
    return true;
}

void SetCursorArrow(bool arrow)
{
    ScopedLock hold(cursor_lock());
    if (arrow) SDL_SetCursor(SDL_GetDefaultCursor());
}

void ShowCursor(bool show)
{
    ScopedLock hold(cursor_lock());
    cursor_state().shown = show;
    apply_held_state();
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
