/*
 * Keeps window classes and windows in one registry behind a mutex and carries the Win32-style
 * calls out on SDL2. A class has to be registered before CreateWindowExW can use it; the window's
 * record then holds the class's procedure, which SendMessage calls directly. Destruction has two
 * stages: DestroyWindow marks the record and hides the window, and UnregisterWindowClass later
 * erases the record and frees the SDL window. The lock covers registry access only and is released
 * before procedures and SDL are called.
 */
#include "platform/window/Window.h"

#include "platform/window/DisplayConnection.h"
#include "platform/window/Video.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

namespace {

// What the registry keeps for a window from its creation until its class is unregistered. The
// class name is a copy, so it does not depend on the caller's string.
struct NativeWindow {
    SDL_Window* sdl = nullptr;
    std::string className;
    WindowProcedure procedure = nullptr;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    // Set by DestroyWindow and never cleared. FindLive then treats the handle as unknown although
    // sdl still points to an SDL window that has to be freed.
    bool destroyed = false;
};

// The lock guards both maps and the records in them; a NativeWindow pointer is used only while it
// is held.
struct Registry {
    std::mutex lock;
    std::map<std::string, WindowClass> classes;
    std::map<WindowHandle, NativeWindow> windows;  // keyed by the SDL window id
};

// Built on first use; the language makes that initialization safe when several threads arrive
// together.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// WS_CAPTION is two bits and both must be set: a style with only 0x00800000 counts as borderless.
// WS_POPUP wins even over a full caption.
bool IsBorderless(uint32_t style) { return (style & WS_POPUP) != 0 || (style & WS_CAPTION) != WS_CAPTION; }

// Under the registry lock: the record of a live window, or null.
NativeWindow* FindLive(Registry& registry, WindowHandle window)
{
    auto it = registry.windows.find(window);
    if (it == registry.windows.end() || it->second.destroyed) return nullptr;
    return &it->second;
}

// The pointer is used after the lock is released. DestroyWindow does not invalidate it, since only
// UnregisterWindowClass frees SDL windows.
SDL_Window* LiveSdlWindow(WindowHandle window)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    NativeWindow* native = FindLive(registry, window);
    return native ? native->sdl : nullptr;
}

std::string ToUtf8(const WChar* text)
{
    std::string out;
    if (text == nullptr) return out;
    for (const WChar* p = text; *p != 0; ++p) {
        uint32_t c = *p;
        // Joins a surrogate pair: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. Reading
        // p[1] stays inside the string because *p is not the terminator.
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(p[1]) - 0xDC00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes, for example 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass)
{
    if (windowClass.name == nullptr || windowClass.procedure == nullptr) return false;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // emplace changes nothing when the name exists, so the first registration stands.
    return registry.classes.emplace(windowClass.name, windowClass).second;
}

bool UnregisterWindowClass(const char* name)
{
    if (name == nullptr) return false;
    std::vector<SDL_Window*> freed;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        if (registry.classes.find(name) == registry.classes.end()) return false;
        // All windows are checked before anything is erased, so a refusal leaves the registry as
        // it was.
        for (const auto& [handle, native] : registry.windows)
            if (native.className == name && !native.destroyed) return false;
        for (auto it = registry.windows.begin(); it != registry.windows.end();) {
            if (it->second.className == name) {
                // Only collected here; SDL frees them once the lock is released.
                freed.push_back(it->second.sdl);
                it = registry.windows.erase(it);
            } else {
                ++it;
            }
        }
        registry.classes.erase(name);
    }
    if (IsDisplayLost()) return true;  // SDL's windows stay: see DestroyWindow
    for (SDL_Window* window : freed) SDL_DestroyWindow(window);
    return true;
}

WindowHandle CreateWindowExW(uint32_t exStyle, const char* className, const WChar* title, uint32_t style, int32_t x,
                             int32_t y, int32_t width, int32_t height)
{
    if (className == nullptr || !IsVideoStarted()) return 0;
    WindowClass windowClass;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.classes.find(className);
        if (it == registry.classes.end()) return 0;
        // Copied so that the lock need not be held while SDL creates the window.
        windowClass = it->second;
    }
    uint32_t flags = SDL_WINDOW_OPENGL | ((style & WS_VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (IsBorderless(style)) flags |= SDL_WINDOW_BORDERLESS;
    // A width or height of 0 or less becomes 1.
    SDL_Window* sdl = SDL_CreateWindow(ToUtf8(title).c_str(), x, y, std::max(width, 1), std::max(height, 1), flags);
    if (sdl == nullptr) return 0;
    const WindowHandle handle = SDL_GetWindowID(sdl);
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        // The record must exist before WM_CREATE is sent: SendMessage finds the procedure through
        // it and would otherwise answer 0 without calling anything.
        NativeWindow& native = registry.windows[handle];
        native.sdl = sdl;
        native.className = className;
        native.procedure = windowClass.procedure;
        native.style = style;
        native.exStyle = exStyle;
    }
    if (SendMessage(handle, WM_CREATE, 0, 0) == -1) {
        // The procedure also receives WM_DESTROY on this path, and the SDL window stays allocated
        // until the class is unregistered.
        DestroyWindow(handle);
        return 0;
    }
    return handle;
}

bool DestroyWindow(WindowHandle window)
{
    SDL_Window* sdl = nullptr;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        NativeWindow* native = FindLive(registry, window);
        if (native == nullptr) return false;
        sdl = native->sdl;
    }
    // Sent while the record is still live, so the procedure can still use the handle, for example
    // to ask for its client rectangle. The lock is not held, and the record is looked up afresh
    // afterwards.
    SendMessage(window, WM_DESTROY, 0, 0);
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        NativeWindow* native = FindLive(registry, window);
        if (native == nullptr) return true;  // destroyed again from its own WM_DESTROY
        native->destroyed = true;
    }
    // Hiding waits for the server's answer, which a lost display never gives.
    if (!IsDisplayLost()) SDL_HideWindow(sdl);
    return true;
}

bool IsWindow(WindowHandle window) { return LiveSdlWindow(window) != nullptr; }

void UpdateWindow(WindowHandle window) {}

// Leaves rect untouched when the window is not live.
bool GetClientRect(WindowHandle window, WindowRect& rect)
{
    SDL_Window* sdl = LiveSdlWindow(window);
    if (sdl == nullptr) return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl, &width, &height);
    rect = WindowRect{0, 0, width, height};
    return true;
}

bool AdjustWindowRectEx(WindowRect& rect, uint32_t style, bool menu, uint32_t exStyle) { return true; }

// The record is updated first, then SDL follows it. Visibility is part of the style here: a style
// without WS_VISIBLE hides the window.
bool SetWindowStyle(WindowHandle window, uint32_t style, uint32_t exStyle)
{
    SDL_Window* sdl = nullptr;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        NativeWindow* native = FindLive(registry, window);
        if (native == nullptr) return false;
        native->style = style;
        native->exStyle = exStyle;
        sdl = native->sdl;
    }
    SDL_SetWindowBordered(sdl, IsBorderless(style) ? SDL_FALSE : SDL_TRUE);
    if (style & WS_VISIBLE) SDL_ShowWindow(sdl);
    else SDL_HideWindow(sdl);
    return true;
}

bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int32_t x, int32_t y, int32_t width, int32_t height,
                  uint32_t flags)
{
    SDL_Window* sdl = LiveSdlWindow(window);
    if (sdl == nullptr) return false;
    SDL_SetWindowSize(sdl, std::max(width, 1), std::max(height, 1));
    SDL_SetWindowPosition(sdl, x, y);
    return true;
}

bool IsIconic(WindowHandle window)
{
    SDL_Window* sdl = LiveSdlWindow(window);
    return sdl != nullptr && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MINIMIZED) != 0;
}

uint32_t GetWindowStyle(WindowHandle window)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    NativeWindow* native = FindLive(registry, window);
    return native ? native->style : 0;
}

// Skips the destroyed check that LiveSdlWindow makes, so a device can still reach its drawable
// after DestroyWindow.
SDL_Window* SdlWindowOf(WindowHandle window)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto it = registry.windows.find(window);
    return it == registry.windows.end() ? nullptr : it->second.sdl;
}

// Handles are SDL window ids, so this only checks that the window is live.
WindowHandle WindowFromSdlId(uint32_t sdlWindowId)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return FindLive(registry, sdlWindowId) ? static_cast<WindowHandle>(sdlWindowId) : 0;
}

WindowHandle FirstWindow()
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The map is ordered by handle, so first means the lowest SDL id still live.
    for (const auto& [handle, native] : registry.windows)
        if (!native.destroyed) return handle;
    return 0;
}

LRESULT SendMessage(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    WindowProcedure procedure = nullptr;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        NativeWindow* native = FindLive(registry, window);
        if (native == nullptr) return 0;
        procedure = native->procedure;
    }
    // Called without the lock, because a procedure may call SendMessage or DestroyWindow again and
    // std::mutex cannot be locked twice by one thread.
    return procedure(window, message, wParam, lParam);
}

LRESULT DefWindowProc(WindowHandle window, uint32_t message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        // The low four bits are masked off, so 0xF063 also counts as SC_CLOSE. WM_CLOSE goes
        // through the window's own procedure, which can handle it before the default does.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_ACTIVATE;
    default:
        return 0;
    }
}

}  // namespace platform
