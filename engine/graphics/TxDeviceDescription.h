// What a graphics context knows about its device: which back-end, the
// window, the Direct3D-style objects or the SDL window and OpenGL context,
// and the lock that serialises use of the device. One per graphics context,
// owned by its TxGraphicsDevice.
#pragma once

#include "platform/Sync.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <map>

struct SDL_Window;

constexpr int32_t kTxDeviceOpenGL = 1;
constexpr int32_t kTxDeviceDirect3D9 = 2;

struct TxDeviceDescription {
    int32_t kind = 0;
    // The native window: the window layer's handle on Direct3D, the handle
    // the window system reports for the SDL window on OpenGL.
    platform::WindowHandle window = 0;
    d3d9::IDirect3D9Ex* direct3D = nullptr;
    d3d9::IDirect3DDevice9Ex* device = nullptr;
    d3d9::D3DCAPS9 caps;
    d3d9::D3DPRESENT_PARAMETERS presentation;
    d3d9::IDirect3DSurface9* depthStencil = nullptr;
    // Objects the Direct3D render-list processor keeps with the device; each
    // entry holds one reference, released with the device.
    std::map<uint64_t, d3d9::IUnknownLike*> stagingTextures;
    std::map<uint32_t, d3d9::IUnknownLike*> vertexDeclarations;
    SDL_Window* sdlWindow = nullptr;
    void* glContext = nullptr;  // SDL_GLContext
    platform::CriticalSection lock;
};
