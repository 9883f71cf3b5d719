// The Direct3D side of TxGraphicsDevice: making and resetting the device.
#include "engine/graphics/TxDesktopRect.h"
#include "engine/graphics/TxGraphicsDevice.h"

// Fills the presentation parameters first, then creates the device if there is none or resets the
// existing one. The depth-stencil surface is made after a creation and remade after a reset that
// changed the size.
bool TxGraphicsDevice::ResetDirect3D(int32_t width, int32_t height, int32_t refreshRate, int32_t mode, int32_t vsync)
{
    using namespace d3d9;
    TxDeviceDescription& d = *description_;
    const bool fullscreen = mode == 1;
    if (fullscreen) {
        // Fullscreen ignores the size passed in; the refresh rate is still the caller's.
        const TxRect desktop = TxGetDesktopRect();
        width = desktop.right;
        height = desktop.bottom;
    } else {
        vsync = 0;  // windowed and borderless swap chains present at once
    }
    // Must come before p is cleared, since p refers to this same structure and the old size would
    // be lost.
    const bool sizeChanged = d.presentation.BackBufferWidth != static_cast<uint32_t>(width) ||
                             d.presentation.BackBufferHeight != static_cast<uint32_t>(height);

    // The system is Windows 7 or newer as far as this device is concerned:
    // four back buffers with the flip-model swap effect.
    D3DPRESENT_PARAMETERS& p = d.presentation;
    p = D3DPRESENT_PARAMETERS{};
    p.hDeviceWindow = d.window;
    p.BackBufferWidth = static_cast<uint32_t>(width);
    p.BackBufferHeight = static_cast<uint32_t>(height);
    // For a windowed device the unknown format means that of the current display.
    p.BackBufferFormat = fullscreen ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
    p.BackBufferCount = 4;
    p.MultiSampleType = D3DMULTISAMPLE_NONE;
    p.MultiSampleQuality = 0;
    p.SwapEffect = D3DSWAPEFFECT_FLIPEX;
    p.Windowed = fullscreen ? 0 : 1;
    p.EnableAutoDepthStencil = 0;
    p.Flags = 0;
    p.FullScreen_RefreshRateInHz = fullscreen ? static_cast<uint32_t>(refreshRate) : 0;
    p.PresentationInterval = vsync ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;

    D3DDISPLAYMODEEX displayMode;
    // The structure's own size in bytes: six fields of four bytes each.
    displayMode.Size = 24;
    displayMode.Width = p.BackBufferWidth;
    displayMode.Height = p.BackBufferHeight;
    displayMode.RefreshRate = static_cast<uint32_t>(refreshRate);
    displayMode.Format = D3DFMT_X8R8G8B8;
    displayMode.ScanLineOrdering = D3DSCANLINEORDERING_PROGRESSIVE;
    // Direct3D expects a null mode for a windowed device.
    D3DDISPLAYMODEEX* fullscreenMode = fullscreen ? &displayMode : nullptr;

    HRESULT result;
    if (d.device == nullptr) {
        if (d.direct3D == nullptr) return false;
        // A pure device is valid only with hardware vertex processing, so the two flags go
        // together.
        const uint32_t behaviour = (d.caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT)
                                       ? D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE
                                       : D3DCREATE_SOFTWARE_VERTEXPROCESSING;
        IDirect3DDevice9Ex* device = nullptr;
        result = d.direct3D->CreateDeviceEx(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, d.window, behaviour, &p, fullscreenMode,
                                            &device);
        // The device stays null, so the next call tries to create it again.
        if (!Succeeded(result)) return false;
        d.device = device;
        d.device->SetRenderState(D3DRS_LIGHTING, 0);
        d.device->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, 1);
    } else {
        result = d.device->ResetEx(&p, fullscreenMode);
        // At an unchanged size the existing depth-stencil surface still fits and is kept.
        if (!sizeChanged) return Succeeded(result);
    }
    if (d.depthStencil) {
        d.depthStencil->Release();
        d.depthStencil = nullptr;
    }
    // A zero size, such as a desktop size not yet recorded, leaves no depth-stencil surface.
    if (width > 0 && height > 0)
        d.device->CreateDepthStencilSurface(static_cast<uint32_t>(width), static_cast<uint32_t>(height), D3DFMT_D24S8,
                                            D3DMULTISAMPLE_NONE, 0, 1, &d.depthStencil, nullptr);
    return Succeeded(result);
}
