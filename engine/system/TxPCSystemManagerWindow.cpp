// TxPCSystemManager: the main window of each back-end.
#include "engine/graphics/TxDesktopRect.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/TxPCWindowStyles.h"
#include "platform/ErrorReport.h"
#include "platform/GraphicsDrivers.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace {

constexpr uint32_t kClassStyle = 0x23;  // redraw on resize, own device context

}  // namespace

bool TxPCSystemManager::CreateMainWindow()
{
    return TxUseDirect3D() ? CreateMainWindowDirect3D() : CreateMainWindowOpenGL();
}

bool TxPCSystemManager::CreateMainWindowDirect3D()
{
    // A local copy: mode 2 replaces its size with the desktop's before it is stored.
    DisplaySettings settings = ConfiguredSettings();

    platform::WindowClass windowClass;
    windowClass.name = kWindowClassName;
    windowClass.style = kClassStyle;
    windowClass.procedure = &TxWindowProc;
    platform::RegisterWindowClass(windowClass);  // a class left from before is as good

    const platform::WString title = TxWindowTitle().ToWide();
    const bool windowed = settings.mode == 0;
    const uint32_t style = windowed ? kWindowedStyle : kPopupStyle;
    const uint32_t exStyle = windowed ? kWindowedExStyle : kPopupExStyle;

    platform::WindowRect outer{0, 0, settings.width, settings.height};
    // The configured size is that of the client area, and the frame is added around it. If the
    // call turns 0..1280 into -3..1283, the outer width is 1286.
    platform::AdjustWindowRectEx(outer, style, false, 0);
    int32_t outerWidth = outer.right - outer.left;
    int32_t outerHeight = outer.bottom - outer.top;
    const TxRect desktop = TxGetDesktopRect();
    // A fullscreen window covers the desktop whatever its mode's size, as a
    // later change of mode puts it: the present fits the frame to it.
    if (!windowed) {
        outerWidth = desktop.right;
        outerHeight = desktop.bottom;
    }
    // Mode 1 keeps its configured size as the frame size, while mode 2 draws at desktop size. With
    // 1280 x 720 configured on a 1920 x 1080 desktop, mode 1 stores 1280 x 720 and mode 2 stores
    // 1920 x 1080.
    if (settings.mode == 2) {
        settings.width = desktop.right;
        settings.height = desktop.bottom;
    }
    {
        platform::ScopedLock guard(settingsLock_);
        current_ = settings;
        requested_ = settings;
    }
    // Centres the outer rectangle: a width of 1286 on a 1920 desktop gives x = 317. A fullscreen
    // window gets 0, 0.
    const int32_t x = (desktop.right - outerWidth) / 2;
    const int32_t y = (desktop.bottom - outerHeight) / 2;

    // Creating the window delivers WM_CREATE, which starts Steam.
    window_ = platform::CreateWindowExW(exStyle, kWindowClassName, title.c_str(), style, x, y, outerWidth, outerHeight);
    if (window_ == 0) {
        platform::ReportError("cannot create the game window on the display %s: %s",
                              platform::DisplayDescription().c_str(), SDL_GetError());
        return false;
    }
    platform::UpdateWindow(window_);
    return true;
}

bool TxPCSystemManager::CreateMainWindowOpenGL()
{
    // A second start on top of the one in Init; videoStarts_ counts both, so teardown quits twice.
    if (!StartVideo()) return false;
    const DisplaySettings settings = ConfiguredSettings();
    {
        platform::ScopedLock guard(settingsLock_);
        // The configured size is stored even in mode 2. CreateGraphicsDevice takes the stored size
        // for mode 1 only and otherwise asks SDL for the window's actual size.
        current_ = settings;
    }
    const TxRect desktop = TxGetDesktopRect();
    const TxString title = TxWindowTitle();
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    const int centred = SDL_WINDOWPOS_CENTERED;
    uint32_t fullscreen = 0;
    // This is the window's size, not the frame's; both fullscreen modes replace it with the
    // desktop's.
    int width = settings.width;
    int height = settings.height;
    if (settings.mode == 1) {
        width = desktop.right;
        height = desktop.bottom;
        fullscreen = SDL_WINDOW_FULLSCREEN;
    } else if (settings.mode == 2) {
        width = desktop.right;
        height = desktop.bottom;
        fullscreen = SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    sdlWindow_ = SDL_CreateWindow(title.CStr(), centred, centred, width, height, flags);
    if (sdlWindow_ == nullptr) {
        platform::ReportError("cannot create the game window on the display %s: %s",
                              platform::DisplayDescription().c_str(), SDL_GetError());
        return false;
    }
    // In mode 0 the value is still 0, which SDL takes as windowed.
    SDL_SetWindowFullscreen(sdlWindow_, fullscreen);

    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow_);
    if (context == nullptr) {
        platform::ReportError("cannot create an OpenGL context for the game window: %s", SDL_GetError());
        return false;
    }
    glContext_ = context;
    // glewInit looks up the GL functions through the current context, so one must be current here.
    // A context can be current on only one thread at a time, hence its release at the end.
    SDL_GL_MakeCurrent(sdlWindow_, context);
    // Has to be set before glewInit, which then also loads entry points the driver does not
    // advertise as extensions.
    glewExperimental = GL_TRUE;
    glewInit();
    platform::KeepGraphicsDriversLoaded();

    SDL_SysWMinfo info;
    // SDL reads the version from the caller to learn which layout of the structure to fill, so it
    // must be set before the call.
    info.version.major = 2;
    info.version.minor = 0;
    info.version.patch = 4;
    if (SDL_GetWindowWMInfo(sdlWindow_, &info) != SDL_TRUE) {
        platform::ReportError("cannot reach the game window's native window: %s", SDL_GetError());
        return false;
    }
    // The native id exists here only under X11; with another subsystem the handle stays 0 and the
    // game goes on through sdlWindow_.
    window_ = info.subsystem == SDL_SYSWM_X11 ? static_cast<platform::WindowHandle>(info.info.x11.window) : 0;

    // The render thread takes the context.
    SDL_GL_MakeCurrent(sdlWindow_, nullptr);
    return true;
}
