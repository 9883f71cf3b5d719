// The Direct3D 9Ex-style device on OpenGL: an OpenGL context in the SDL
// window of the focus window. See Direct3D9.h for which calls run on which
// thread.
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"

#include <SDL2/SDL_video.h>

#include <cstdint>
#include <mutex>

namespace d3d9 {

class OpenGLDevice final : public RefCounted<IDirect3DDevice9Ex> {
public:
    // Creates the context on the calling thread, applies the presentation
    // and leaves the context attached to no thread.
    static HRESULT Create(platform::WindowHandle focusWindow, const D3DPRESENT_PARAMETERS& presentation,
                          const D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** out);

    HRESULT ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) override;
    HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality, int32_t discard,
                                      IDirect3DSurface9** surface, void* sharedHandle) override;
    HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                  uint32_t stencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT PresentEx(const D3DRECT* source, const D3DRECT* destination, platform::WindowHandle overrideWindow,
                      const void* dirtyRegion, uint32_t flags) override;
    HRESULT GetPresentParameters(D3DPRESENT_PARAMETERS* presentation) override;
    HRESULT AttachToThread() override;
    HRESULT DetachFromThread() override;

private:
    OpenGLDevice(SDL_Window* window, SDL_GLContext context, const D3DPRESENT_PARAMETERS& presentation);
    ~OpenGLDevice() override;

    // Main thread: fullscreen at the mode's size, or windowed.
    HRESULT ApplyWindow(const D3DPRESENT_PARAMETERS& presentation, const D3DDISPLAYMODEEX* fullscreenMode);
    // Under lock_, on the attached thread.
    void ApplyPendingState();
    bool AttachedHere() const;

    std::mutex lock_;
    SDL_Window* window_;
    SDL_GLContext context_;
    D3DPRESENT_PARAMETERS presentation_;
    bool fullscreen_ = false;
    int32_t pendingSwapInterval_ = -1;  // -1: nothing to apply
    uint64_t attachedThread_ = 0;       // 0: no thread holds the context
    uint32_t renderStates_[kRenderStateCount] = {};
};

}  // namespace d3d9
