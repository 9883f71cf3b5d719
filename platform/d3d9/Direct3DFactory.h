// The Direct3D 9Ex-style factory: display modes and capabilities of
// display 0, and devices drawing with OpenGL.
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"

namespace d3d9 {

class Direct3DFactory final : public RefCounted<IDirect3D9Ex> {
public:
    uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) override;
    HRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t mode, D3DDISPLAYMODE* out) override;
    HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override;
    HRESULT CreateDeviceEx(uint32_t adapter, D3DDEVTYPE type, platform::WindowHandle focusWindow, uint32_t behaviour,
                           D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode,
                           IDirect3DDevice9Ex** device) override;
};

}  // namespace d3d9
