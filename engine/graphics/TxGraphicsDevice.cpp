/*
 * Carries out device work for either back-end, choosing by the description's kind: SDL calls for
 * OpenGL, the d3d9 objects and the window layer for Direct3D. The constructor makes only the
 * Direct3D factory; the device itself appears with the first successful ResetPresentation, so the
 * other methods allow for a null device. A thread that draws calls Acquire, which enters the
 * description's lock and binds the context or device to that thread, and must call Release on the
 * same thread.
 */
#include "engine/graphics/TxGraphicsDevice.h"

#include "platform/window/Cursor.h"
#include "platform/window/Window.h"
#include "platform/window/WindowGL.h"

#include <SDL2/SDL.h>

TxGraphicsDevice::TxGraphicsDevice(TxDeviceDescription* description) : description_(description)
{
    // An OpenGL description is kept as handed in.
    if (description_->kind != kTxDeviceDirect3D9) return;
    // Failures leave the factory null; the device creation then fails.
    if (d3d9::Succeeded(d3d9::Direct3DCreate9Ex(d3d9::D3D_SDK_VERSION, &description_->direct3D)))
        description_->direct3D->GetDeviceCaps(d3d9::D3DADAPTER_DEFAULT, d3d9::D3DDEVTYPE_HAL, &description_->caps);
    // ResetDirect3D compares the new size with this structure before filling it, so it must start
    // out cleared.
    description_->presentation = d3d9::D3DPRESENT_PARAMETERS{};
}

TxGraphicsDevice::~TxGraphicsDevice()
{
    // Released in the reverse order of dependence: the objects made by the device, then the
    // device, then the factory. Map entries may be null.
    for (auto& [key, object] : description_->stagingTextures)
        if (object) object->Release();
    for (auto& [key, object] : description_->vertexDeclarations)
        if (object) object->Release();
    description_->stagingTextures.clear();
    description_->vertexDeclarations.clear();
    if (description_->depthStencil) description_->depthStencil->Release();
    if (description_->device) description_->device->Release();
    if (description_->direct3D) description_->direct3D->Release();
    delete description_;
}

bool TxGraphicsDevice::ResetPresentation(int32_t width, int32_t height, int32_t refreshRate, int32_t mode,
                                         int32_t vsync)
{
    if (description_->kind != kTxDeviceDirect3D9) return true;
    return ResetDirect3D(width, height, refreshRate, mode, vsync);
}

void TxGraphicsDevice::EnumerateDisplayModes(std::vector<TxDisplayMode>& modes)
{
    if (description_->kind == kTxDeviceDirect3D9) {
        d3d9::IDirect3D9Ex* direct3D = description_->direct3D;
        // Without a factory the caller's list is left as it was.
        if (direct3D == nullptr) return;
        const uint32_t count = direct3D->GetAdapterModeCount(d3d9::D3DADAPTER_DEFAULT, d3d9::D3DFMT_X8R8G8B8);
        for (uint32_t i = 0; i < count; ++i) {
            d3d9::D3DDISPLAYMODE mode;
            // A mode that cannot be read is skipped and the rest are still merged.
            if (!d3d9::Succeeded(direct3D->EnumAdapterModes(d3d9::D3DADAPTER_DEFAULT, d3d9::D3DFMT_X8R8G8B8, i, &mode)))
                continue;
            TxMergeDisplayMode(modes, TxDisplayMode{static_cast<int32_t>(mode.Width), static_cast<int32_t>(mode.Height),
                                                    static_cast<int32_t>(mode.RefreshRate)});
        }
        return;
    }
    // SDL reports failure as a negative count, for which the loop does not run.
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        TxMergeDisplayMode(modes, TxDisplayMode{mode.w, mode.h, mode.refresh_rate});
    }
}

void TxGraphicsDevice::Acquire()
{
    // The lock comes first because an OpenGL context can be current on only one thread at a time.
    description_->lock.Enter();
    if (description_->kind == kTxDeviceOpenGL) {
        platform::MakeGLCurrent(description_->sdlWindow, static_cast<SDL_GLContext>(description_->glContext));
    } else if (description_->device) {
        // The Direct3D-style device draws through an OpenGL context, which
        // follows the thread that holds the device.
        description_->device->AttachToThread();
    }
}

void TxGraphicsDevice::Release()
{
    // Unbound before the lock is left, or the next holder could try to bind a context still
    // current on this thread.
    if (description_->kind == kTxDeviceOpenGL) platform::MakeGLCurrent(description_->sdlWindow, nullptr);
    else if (description_->device) description_->device->DetachFromThread();
    description_->lock.Leave();
}

void TxGraphicsDevice::SetCursorMode(bool shown, bool confined)
{
    if (description_->kind == kTxDeviceOpenGL) {
        // Relative mode both hides the cursor and holds the mouse, so shown alone decides here and
        // confined is not consulted.
        SDL_SetRelativeMouseMode(shown ? SDL_FALSE : SDL_TRUE);
        return;
    }
    SetCursorModeDirect3D(shown, confined);
}

void TxGraphicsDevice::PlaceCursor(int32_t x, int32_t y)
{
    if (description_->kind == kTxDeviceOpenGL) {
        // In relative mode SDL keeps the place and shows the cursor there
        // when the mode ends; otherwise it moves the cursor at once.
        if (description_->sdlWindow) SDL_WarpMouseInWindow(description_->sdlWindow, x, y);
        return;
    }
    platform::WindowPoint point{x, y};
    // The window layer places the cursor in screen coordinates; if the conversion fails, the
    // cursor stays where it is.
    if (platform::ClientToScreen(description_->window, point)) platform::SetCursorPos(point.x, point.y);
}

void TxGraphicsDevice::SetCursorModeDirect3D(bool shown, bool confined)
{
    const platform::WindowHandle window = description_->window;
    platform::WindowPoint cursor;
    // Read before clipping, which may itself move the cursor; the test against the window below
    // uses this earlier place.
    const bool cursorKnown = platform::GetCursorPos(cursor);
    platform::WindowRect client;
    platform::GetClientRect(window, client);
    if (confined) {
        // The clip rectangle is in screen coordinates, so both corners are converted: a 1280 x 720
        // client area at screen point (100, 50) clips to (100, 50)-(1380, 770).
        platform::WindowPoint topLeft{client.left, client.top};
        platform::WindowPoint bottomRight{client.right, client.bottom};
        platform::ClientToScreen(window, topLeft);
        platform::ClientToScreen(window, bottomRight);
        const platform::WindowRect screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        platform::ClipCursor(window, &screen);
        platform::SetCapture(window);
    } else {
        platform::ReleaseCapture();
        platform::ClipCursor(window, nullptr);
    }
    // The arrow is changed only when the cursor was over this window, leaving the shape alone over
    // other windows.
    if (cursorKnown && platform::WindowFromPoint(cursor) == window) platform::SetCursorArrow(shown);
    platform::ShowCursor(shown);
    // Moved to the centre once it is hidden and held, so that the move is no
    // motion of the mouse (raw input reads the device, not the cursor).
    if (confined) {
        // Half the client size is a client point, converted like the corners: 1280 x 720 gives
        // (640, 360), or (740, 410) on screen for a window at (100, 50).
        platform::WindowPoint centre{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
        platform::ClientToScreen(window, centre);
        platform::SetCursorPos(centre.x, centre.y);
    }
}
