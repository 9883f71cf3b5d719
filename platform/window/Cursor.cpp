#include "platform/window/Cursor.h"

#include "platform/window/Window.h"

#include <SDL2/SDL.h>

namespace platform {

bool GetCursorPos(WindowPoint& point)
{
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    point = WindowPoint{x, y};
    return true;
}

bool SetCursorPos(int32_t x, int32_t y) { return SDL_WarpMouseGlobal(x, y) == 0; }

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
    SDL_Window* sdl = IsWindow(window) ? SdlWindowOf(window) : nullptr;
    if (sdl == nullptr) return false;
    if (screenRect == nullptr) return SDL_SetWindowMouseRect(sdl, nullptr) == 0;
    WindowPoint origin{screenRect->left, screenRect->top};
    ScreenToClient(window, origin);
    const SDL_Rect rect{origin.x, origin.y, screenRect->right - screenRect->left, screenRect->bottom - screenRect->top};
    return SDL_SetWindowMouseRect(sdl, &rect) == 0;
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
    if (arrow) SDL_SetCursor(SDL_GetDefaultCursor());
}

void ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace platform
