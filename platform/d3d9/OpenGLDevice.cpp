#include "platform/d3d9/OpenGLDevice.h"

#include "platform/Thread.h"
#include "platform/d3d9/DepthStencilSurface.h"
#include "platform/window/DisplayConnection.h"
#include "platform/window/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <new>

namespace d3d9 {

namespace {

int32_t SwapInterval(const D3DPRESENT_PARAMETERS& presentation)
{
    return presentation.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1;
}

float Channel(D3DCOLOR colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

}  // namespace

HRESULT OpenGLDevice::Create(platform::WindowHandle focusWindow, const D3DPRESENT_PARAMETERS& presentation,
                             const D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** out)
{
    SDL_Window* window = platform::IsWindow(focusWindow) ? platform::SdlWindowOf(focusWindow) : nullptr;
    if (window == nullptr) return D3DERR_INVALIDCALL;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return D3DERR_NOTAVAILABLE;
    glewExperimental = GL_TRUE;
    glewInit();
    SDL_GL_SetSwapInterval(SwapInterval(presentation));
    SDL_GL_MakeCurrent(window, nullptr);

    auto* device = new (std::nothrow) OpenGLDevice(window, context, presentation);
    if (device == nullptr) {
        SDL_GL_DeleteContext(context);
        return E_OUTOFMEMORY;
    }
    const HRESULT result = device->ApplyWindow(presentation, fullscreenMode);
    if (!Succeeded(result)) {
        device->Release();
        return result;
    }
    *out = device;
    return D3D_OK;
}

OpenGLDevice::OpenGLDevice(SDL_Window* window, SDL_GLContext context, const D3DPRESENT_PARAMETERS& presentation)
    : window_(window), context_(context), presentation_(presentation)
{
}

OpenGLDevice::~OpenGLDevice()
{
    if (AttachedHere()) SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    // Like a fullscreen device giving the display back when it goes away
    // (a lost display has nothing to give back).
    if (fullscreen_ && !platform::IsDisplayLost()) SDL_SetWindowFullscreen(window_, 0);
}

HRESULT OpenGLDevice::ApplyWindow(const D3DPRESENT_PARAMETERS& presentation, const D3DDISPLAYMODEEX* fullscreenMode)
{
    if (presentation.Windowed != 0) {
        if (fullscreen_ && SDL_SetWindowFullscreen(window_, 0) != 0) return D3DERR_DEVICELOST;
        fullscreen_ = false;
        return D3D_OK;
    }
    SDL_DisplayMode mode{};
    mode.w = static_cast<int>(fullscreenMode ? fullscreenMode->Width : presentation.BackBufferWidth);
    mode.h = static_cast<int>(fullscreenMode ? fullscreenMode->Height : presentation.BackBufferHeight);
    mode.refresh_rate = static_cast<int>(fullscreenMode ? fullscreenMode->RefreshRate : 0);
    if (SDL_SetWindowDisplayMode(window_, &mode) != 0) return D3DERR_INVALIDCALL;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return D3DERR_DEVICELOST;
    fullscreen_ = true;
    return D3D_OK;
}

bool OpenGLDevice::AttachedHere() const { return attachedThread_ == platform::CurrentThreadId(); }

void OpenGLDevice::ApplyPendingState()
{
    if (pendingSwapInterval_ >= 0) SDL_GL_SetSwapInterval(pendingSwapInterval_);
    pendingSwapInterval_ = -1;
}

HRESULT OpenGLDevice::ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode)
{
    if (presentation == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    const HRESULT result = ApplyWindow(*presentation, fullscreenMode);
    if (!Succeeded(result)) return result;
    presentation_ = *presentation;
    pendingSwapInterval_ = SwapInterval(*presentation);
    if (AttachedHere()) ApplyPendingState();
    return D3D_OK;
}

HRESULT OpenGLDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state < 0 || state >= kRenderStateCount) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    renderStates_[state] = value;
    return D3D_OK;
}

HRESULT OpenGLDevice::GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value)
{
    if (state < 0 || state >= kRenderStateCount || value == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    *value = renderStates_[state];
    return D3D_OK;
}

HRESULT OpenGLDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality,
                                                int32_t discard, IDirect3DSurface9** surface, void* sharedHandle)
{
    if (surface == nullptr || width == 0 || height == 0 || format != D3DFMT_D24S8 || sharedHandle != nullptr)
        return D3DERR_INVALIDCALL;
    D3DSURFACE_DESC desc;
    desc.Format = format;
    desc.MultiSampleType = multiSample;
    desc.MultiSampleQuality = multiSampleQuality;
    desc.Width = width;
    desc.Height = height;
    auto* made = new (std::nothrow) DepthStencilSurface(desc);
    if (made == nullptr) return E_OUTOFMEMORY;
    *surface = made;
    return D3D_OK;
}

HRESULT OpenGLDevice::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                            uint32_t stencil)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!AttachedHere() || (count > 0 && rects == nullptr)) return D3DERR_INVALIDCALL;
    ApplyPendingState();
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), Channel(colour, 24));
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_ZBUFFER) {
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_STENCIL) {
        glStencilMask(0xFF);
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (mask == 0) return D3DERR_INVALIDCALL;
    if (count == 0) {
        glDisable(GL_SCISSOR_TEST);
        glClear(mask);
        return D3D_OK;
    }
    // Direct3D rectangles run down from the top; OpenGL's run up.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    glEnable(GL_SCISSOR_TEST);
    for (uint32_t i = 0; i < count; ++i) {
        const D3DRECT& r = rects[i];
        if (r.x2 <= r.x1 || r.y2 <= r.y1) continue;
        glScissor(r.x1, height - r.y2, r.x2 - r.x1, r.y2 - r.y1);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
    return D3D_OK;
}

HRESULT OpenGLDevice::BeginScene() { return D3D_OK; }

HRESULT OpenGLDevice::EndScene() { return D3D_OK; }

HRESULT OpenGLDevice::PresentEx(const D3DRECT* source, const D3DRECT* destination,
                                platform::WindowHandle overrideWindow, const void* dirtyRegion, uint32_t flags)
{
    if (source != nullptr || destination != nullptr || overrideWindow != 0 || dirtyRegion != nullptr)
        return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    ApplyPendingState();
    SDL_GL_SwapWindow(window_);
    return D3D_OK;
}

HRESULT OpenGLDevice::GetPresentParameters(D3DPRESENT_PARAMETERS* presentation)
{
    if (presentation == nullptr) return D3DERR_INVALIDCALL;
    std::lock_guard<std::mutex> guard(lock_);
    *presentation = presentation_;
    return D3D_OK;
}

HRESULT OpenGLDevice::AttachToThread()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (AttachedHere()) return D3D_OK;
    if (attachedThread_ != 0) return D3DERR_INVALIDCALL;
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return D3DERR_NOTAVAILABLE;
    attachedThread_ = platform::CurrentThreadId();
    ApplyPendingState();
    return D3D_OK;
}

HRESULT OpenGLDevice::DetachFromThread()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!AttachedHere()) return D3DERR_INVALIDCALL;
    SDL_GL_MakeCurrent(window_, nullptr);
    attachedThread_ = 0;
    return D3D_OK;
}

}  // namespace d3d9
