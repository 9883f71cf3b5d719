// The Direct3D 9Ex-style interfaces: the factory object, the device and its
// surfaces. Objects are reference counted (AddRef / Release; the last Release
// deletes). The device draws with an OpenGL context in the SDL window of its
// focus window:
// - the factory, device creation and ResetEx run on the main thread and
//   change the window (fullscreen or not) there;
// - Clear and Present run on the thread the device is attached to
//   (AttachToThread makes the device's OpenGL context current there;
//   DetachFromThread lets it go), and the settings of the last ResetEx that
//   need the context (the swap interval) take effect on that thread.
#pragma once

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>

namespace d3d9 {

class IUnknownLike {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    virtual ~IUnknownLike() = default;
};

class IDirect3DSurface9 : public IUnknownLike {
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
};

class IDirect3DDevice9Ex : public IUnknownLike {
public:
    // Presentation parameters and display mode as for CreateDeviceEx.
    virtual HRESULT ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) = 0;
    // On this device the window's drawable carries the depth and stencil
    // planes; a surface records the size and format it was made with.
    virtual HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality,
                                              int32_t discard, IDirect3DSurface9** surface, void* sharedHandle) = 0;
    // Clears the whole back buffer (count 0) or the listed rectangles.
    virtual HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                          uint32_t stencil) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    // Shows the back buffer; rectangles, override window and dirty region
    // must be null.
    virtual HRESULT PresentEx(const D3DRECT* source, const D3DRECT* destination, platform::WindowHandle overrideWindow,
                              const void* dirtyRegion, uint32_t flags) = 0;
    virtual HRESULT GetPresentParameters(D3DPRESENT_PARAMETERS* presentation) = 0;

    // The thread that draws takes the device's OpenGL context (and gives it
    // up) through these; D3DERR_INVALIDCALL when another thread holds it.
    virtual HRESULT AttachToThread() = 0;
    virtual HRESULT DetachFromThread() = 0;
};

class IDirect3D9Ex : public IUnknownLike {
public:
    // Modes of display 0; only D3DFMT_X8R8G8B8 has any.
    virtual uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) = 0;
    virtual HRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t mode, D3DDISPLAYMODE* out) = 0;
    virtual HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) = 0;
    // A device drawing into the focus window. A fullscreen presentation
    // (Windowed 0) switches the window to fullscreen at the mode's size.
    virtual HRESULT CreateDeviceEx(uint32_t adapter, D3DDEVTYPE type, platform::WindowHandle focusWindow,
                                   uint32_t behaviour, D3DPRESENT_PARAMETERS* presentation,
                                   D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** device) = 0;
};

// The factory; D3DERR_NOTAVAILABLE when the video system is not started or
// the version is not D3D_SDK_VERSION.
HRESULT Direct3DCreate9Ex(uint32_t sdkVersion, IDirect3D9Ex** out);

}  // namespace d3d9
