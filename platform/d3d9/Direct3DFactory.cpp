/*
 * Reports the modes and capabilities of SDL's display 0 as the default adapter, and passes device
 * creation to OpenGLDevice after checking its arguments. Direct3DCreate9Ex makes the factory only
 * once video has started. EnumAdapterModes relies on GetAdapterModeCount for its checks, so both
 * accept the same adapter and format.
 */
#include "platform/d3d9/Direct3DFactory.h"

#include "platform/d3d9/OpenGLDevice.h"
#include "platform/window/Video.h"

#include <SDL2/SDL.h>

#include <new>

namespace d3d9 {

uint32_t Direct3DFactory::GetAdapterModeCount(uint32_t adapter, D3DFORMAT format)
{
    if (adapter != D3DADAPTER_DEFAULT || format != D3DFMT_X8R8G8B8 || !platform::IsVideoStarted()) return 0;
    const int count = SDL_GetNumDisplayModes(0);
    // SDL returns a negative number on failure, which would turn into a huge unsigned count
    // without this test.
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

HRESULT Direct3DFactory::EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t mode, D3DDISPLAYMODE* out)
{
    // A refused adapter or format has a count of 0, so this one comparison rejects it too; with 3
    // modes, 0 to 2 pass.
    if (out == nullptr || mode >= GetAdapterModeCount(adapter, format)) return D3DERR_INVALIDCALL;
    SDL_DisplayMode display;
    if (SDL_GetDisplayMode(0, static_cast<int>(mode), &display) != 0) return D3DERR_INVALIDCALL;
    out->Width = static_cast<uint32_t>(display.w);
    out->Height = static_cast<uint32_t>(display.h);
    out->RefreshRate = static_cast<uint32_t>(display.refresh_rate);
    out->Format = D3DFMT_X8R8G8B8;
    return D3D_OK;
}

HRESULT Direct3DFactory::GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    if (caps == nullptr || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL) return D3DERR_INVALIDCALL;
    *caps = D3DCAPS9{};
    caps->DeviceType = type;
    caps->AdapterOrdinal = adapter;
    // OpenGL transforms vertices on the graphics hardware.
    caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    return D3D_OK;
}

HRESULT Direct3DFactory::CreateDeviceEx(uint32_t adapter, D3DDEVTYPE type, platform::WindowHandle focusWindow,
                                        uint32_t behaviour, D3DPRESENT_PARAMETERS* presentation,
                                        D3DDISPLAYMODEEX* fullscreenMode, IDirect3DDevice9Ex** device)
{
    if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || presentation == nullptr || device == nullptr)
        return D3DERR_INVALIDCALL;
    // One of the two flags is enough, and neither reaches the device: the choice is only checked
    // here.
    if ((behaviour & (D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_HARDWARE_VERTEXPROCESSING)) == 0)
        return D3DERR_INVALIDCALL;
    return OpenGLDevice::Create(focusWindow, *presentation, fullscreenMode, device);
}

HRESULT Direct3DCreate9Ex(uint32_t sdkVersion, IDirect3D9Ex** out)
{
    if (out == nullptr) return D3DERR_INVALIDCALL;
    *out = nullptr;
    // The caller's pointer is already null here, so each later failure leaves it null.
    if (sdkVersion != D3D_SDK_VERSION || !platform::IsVideoStarted()) return D3DERR_NOTAVAILABLE;
    auto* factory = new (std::nothrow) Direct3DFactory();
    if (factory == nullptr) return E_OUTOFMEMORY;
    *out = factory;
    return D3D_OK;
}

}  // namespace d3d9
