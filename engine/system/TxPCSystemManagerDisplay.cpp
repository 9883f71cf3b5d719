// TxPCSystemManager: the graphics device and display-mode changes.
#include "engine/graphics/TxDesktopRect.h"
#include "engine/graphics/TxGraphicsDevice.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxDisplayManager.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/TxPCWindowStyles.h"
#include "platform/ErrorReport.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "platform/window/WindowGL.h"

#include <SDL2/SDL.h>

bool TxPCSystemManager::CreateGraphicsDevice()
{
    if (graphicsContext_) return true;
    const bool direct3D = TxUseDirect3D() != 0;
    auto* description = new TxDeviceDescription();
    description->kind = direct3D ? kTxDeviceDirect3D9 : kTxDeviceOpenGL;
    if (!direct3D) {
        description->sdlWindow = sdlWindow_;
        description->glContext = glContext_;
    }
    description->window = window_;

    const DisplaySettings settings = GetCurrentSettings();
    int32_t width = 0;
    int32_t height = 0;
    // Fullscreen, the window covers the desktop and the frame keeps the
    // mode's size on either back-end.
    if (settings.mode == 1) {
        width = settings.width;
        height = settings.height;
    } else if (direct3D) {
        platform::WindowRect client;
        if (platform::GetClientRect(window_, client)) {
            width = client.right - client.left;
            height = client.bottom - client.top;
        }
    } else {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(sdlWindow_, &w, &h);
        width = w;
        height = h;
    }

    graphicsContext_ = TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
    if (!graphicsContext_) {
        platform::ReportError("cannot create the graphics device");
        return false;
    }
    graphicsContext_->RefreshDisplayModes();
    const bool deviceReady =
        graphicsContext_->GetDevice()->ResetPresentation(width, height, 0, settings.mode, settings.vsync);
    graphicsContext_->SetSize(width, height);
    if (!deviceReady) {
        // Without a device nothing can be shown: Init fails and the program
        // ends instead of running blind.
        platform::ReportError("cannot create the %s graphics device for a window of %d x %d",
                              direct3D ? "default" : "OpenGL", width, height);
        graphicsContext_.Release();
        return false;
    }
    if (TxDisplayManager* displays = TxDisplayManager::Instance()) displays->AddContext(graphicsContext_);
    // Activates the engine on the first pump (the OpenGL back-end follows
    // the mouse entering and leaving the window instead).
    if (direct3D) platform::PostWindowMessage(window_, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
    return true;
}

void TxPCSystemManager::SetDisplayMode(int32_t width, int32_t height, int32_t vsync, int32_t mode)
{
    // On the main thread itself the settings are applied at once; any other
    // thread asks the main thread and waits until they are applied.
    const bool direct = OnMainThread();
    bool wait = false;
    {
        platform::ScopedLock guard(settingsLock_);
        requested_ = DisplaySettings{width, height, mode, vsync};
        if (!direct) {
            ++pendingRequests_;
            wait = modeAbandoned_ == 0;
        }
    }
    if (direct) {
        ApplyDisplayMode();
    } else {
        PostToWindow(kMessageApplyDisplayMode);
        if (wait) modeApplied_.Wait(platform::kInfinite);
    }
    // The swap interval belongs to the OpenGL context, which the requesting
    // render thread holds; it changes here, on that thread.
    int32_t interval;
    {
        platform::ScopedLock guard(settingsLock_);
        interval = pendingSwapInterval_;
        pendingSwapInterval_ = -1;
    }
    if (interval >= 0 && !TxUseDirect3D() && SDL_GL_GetCurrentContext() != nullptr)
        platform::SetGLSwapInterval(SDL_GL_GetCurrentWindow(), interval);
}

void TxPCSystemManager::AbandonModeRequests()
{
    platform::ScopedLock guard(settingsLock_);
    if (modeAbandoned_) return;
    modeAbandoned_ = 1;
    // A requester already waiting gets its release; later ones do not wait.
    if (pendingRequests_ > 0) {
        pendingRequests_ = 0;
        modeApplied_.Release(1);
    }
}

void TxPCSystemManager::ApplyDisplayMode()
{
    DisplaySettings requested;
    DisplaySettings current;
    {
        platform::ScopedLock guard(settingsLock_);
        requested = requested_;
        current = current_;
    }
    const TxRect desktop = TxGetDesktopRect();
    if (requested.mode == 2) {
        requested.width = desktop.right;
        requested.height = desktop.bottom;
    }
    const bool sizeChanged = requested.width != current.width || requested.height != current.height;
    const bool changed = sizeChanged || requested.mode != current.mode;
    // Over a lost display the window stays as it is (its calls would go
    // through the dead connection); the requester is still released.
    const bool applied = !platform::IsDisplayLost();
    if (applied) {
        if (TxUseDirect3D()) ApplyDirect3D(requested, current, sizeChanged, changed);
        else ApplyOpenGL(requested, current, sizeChanged);
    }

    platform::ScopedLock guard(settingsLock_);
    if (applied) current_ = requested;
    // One release per request: a message that arrives without a request
    // waiting (a repeat) applies the same settings again and releases nothing.
    if (pendingRequests_ > 0 && !modeAbandoned_) {
        --pendingRequests_;
        modeApplied_.Release(1);
    }
}

void TxPCSystemManager::ApplyDirect3D(DisplaySettings& requested, const DisplaySettings& current, bool sizeChanged,
                                      bool changed)
{
    const TxRect desktop = TxGetDesktopRect();
    TxGraphicsDevice* device = graphicsContext_ ? graphicsContext_->GetDevice() : nullptr;
    if (changed) {
        const bool windowed = requested.mode == 0;
        platform::SetWindowStyle(window_, windowed ? kWindowedStyle : kPopupStyle,
                                 windowed ? kWindowedExStyle : kPopupExStyle);
        const uint32_t flags = requested.mode != current.mode ? platform::SWP_FRAMECHANGED : 0;
        if (requested.mode == 1) {
            platform::SetWindowPos(window_, platform::HWND_TOP, 0, 0, desktop.right, desktop.bottom, flags);
            sizeChanged = true;
        } else if (requested.mode == 2) {
            platform::SetWindowPos(window_, platform::HWND_NOTOPMOST, 0, 0, desktop.right, desktop.bottom, flags);
        } else {
            platform::WindowRect outer{0, 0, requested.width, requested.height};
            platform::AdjustWindowRectEx(outer, kWindowedStyle, false, 0);
            platform::SetWindowPos(window_, platform::HWND_NOTOPMOST, (desktop.right - requested.width) / 2,
                                   (desktop.bottom - requested.height) / 2, outer.right - outer.left,
                                   outer.bottom - outer.top, flags);
        }
        if (device) device->ResetPresentation(requested.width, requested.height, 0, requested.mode, requested.vsync);
        if (graphicsContext_) graphicsContext_->SetActive(true);
    } else if (requested.vsync != current.vsync) {
        if (device) device->ResetPresentation(requested.width, requested.height, 0, requested.mode, requested.vsync);
    }
    if (sizeChanged && graphicsContext_) {
        graphicsContext_->SetSize(requested.width, requested.height);
        PostDisplayChanged();
    }
}

void TxPCSystemManager::ApplyOpenGL(const DisplaySettings& requested, const DisplaySettings& current, bool sizeChanged)
{
    const TxRect desktop = TxGetDesktopRect();
    bool forced = false;
    switch (requested.mode) {
    case 0:
        SDL_SetWindowSize(sdlWindow_, requested.width, requested.height);
        SDL_SetWindowFullscreen(sdlWindow_, 0);
        break;
    case 1:
        SDL_SetWindowSize(sdlWindow_, desktop.right, desktop.bottom);
        SDL_SetWindowFullscreen(sdlWindow_, SDL_WINDOW_FULLSCREEN);
        forced = true;
        break;
    case 2:
        SDL_SetWindowSize(sdlWindow_, desktop.right, desktop.bottom);
        SDL_SetWindowFullscreen(sdlWindow_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        forced = true;
        break;
    default:
        break;
    }
    SDL_SetWindowPosition(sdlWindow_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (requested.vsync != current.vsync) {
        platform::ScopedLock guard(settingsLock_);
        pendingSwapInterval_ = requested.vsync == 1 ? 1 : 0;
    }
    if ((sizeChanged || forced) && graphicsContext_) {
        graphicsContext_->SetSize(requested.width, requested.height);
        PostDisplayChanged();
    }
}
