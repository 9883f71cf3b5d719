// The Direct3D 9Ex-style interfaces: the factory object, the device and its
// surfaces. Objects are reference counted (AddRef / Release; the last Release
// deletes). The device draws with an OpenGL context in the SDL window of its
// focus window:
// - the factory, device creation and ResetEx run on the main thread and
//   change the window (fullscreen or not) there;
// - Clear and Present run on the thread the device is attached to
//   (AttachToThread makes the device's OpenGL context current there;
//   DetachFromThread lets it go), and the settings of the last ResetEx that
//   need the context (the swap interval, the back buffer's size) take effect
//   on that thread;
// - so do every draw, every binding (SetTexture, SetRenderTarget, shaders,
//   streams ...) and every call that copies pixels (UpdateTexture,
//   GetRenderTargetData, StretchRect); they fail with D3DERR_INVALIDCALL elsewhere;
// - objects may be created, locked and released on any thread: their
//   OpenGL objects are made when the attached thread first uses them, and
//   deleted there too.
// Child objects hold a reference to the device; the device holds none on
// what is bound to it: releasing a bound object unbinds it.
//
// Pictures keep Direct3D's orientation: row 0 of a render target, of the
// back buffer and of a texture is the top row, and pixel centres lie on
// integer coordinates of the viewport.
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
    // System-memory surfaces only; rect null locks the whole surface.
    virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) = 0;
    virtual HRESULT UnlockRect() = 0;
};

class IDirect3DBaseTexture9 : public IUnknownLike {
public:
    virtual uint32_t GetLevelCount() = 0;
};

// A texture of one level. Default-pool textures live on the GPU and are
// filled through UpdateTexture or drawn into (D3DUSAGE_RENDERTARGET);
// system-memory textures are locked, and record the rectangles locked for
// writing as dirty until UpdateTexture copies them.
class IDirect3DTexture9 : public IDirect3DBaseTexture9 {
public:
    virtual HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) = 0;
    // The surface shares the texture's reference count.
    virtual HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) = 0;
    virtual HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) = 0;
    virtual HRESULT UnlockRect(uint32_t level) = 0;
};

// Lock (offset, size 0 = to the end) fails with D3DERR_INVALIDCALL when the
// range leaves the buffer or the buffer is already locked.
class IDirect3DVertexBuffer9 : public IUnknownLike {
public:
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
};

class IDirect3DIndexBuffer9 : public IUnknownLike {
public:
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
};

class IDirect3DVertexDeclaration9 : public IUnknownLike {};
class IDirect3DVertexShader9 : public IUnknownLike {};
class IDirect3DPixelShader9 : public IUnknownLike {};

class IDirect3DDevice9Ex : public IUnknownLike {
public:
    // Presentation parameters and display mode as for CreateDeviceEx.
    virtual HRESULT ResetEx(D3DPRESENT_PARAMETERS* presentation, D3DDISPLAYMODEEX* fullscreenMode) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) = 0;
    // Formats D3DFMT_D16, D24X8, D24S8, D32 and D32F_LOCKABLE.
    virtual HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multiSample, uint32_t multiSampleQuality,
                                              int32_t discard, IDirect3DSurface9** surface, void* sharedHandle) = 0;

    // Resources. Textures have one level in the formats A8R8G8B8 (bytes B,
    // G, R, A), A4R4G4B4, A1R5G5B5, A16B16G16R16F and A32B32G32R32F; render
    // targets are default-pool textures with D3DUSAGE_RENDERTARGET.
    virtual HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture9** texture, void* sharedHandle) = 0;
    virtual HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer9** buffer, void* sharedHandle) = 0;
    // Formats D3DFMT_INDEX16 and D3DFMT_INDEX32.
    virtual HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DIndexBuffer9** buffer, void* sharedHandle) = 0;
    // Elements up to D3DDECL_END, all of stream 0, of the types FLOAT1 to
    // FLOAT4 and UBYTE4.
    virtual HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                            IDirect3DVertexDeclaration9** declaration) = 0;
    // Code made by D3DXCompileShader for "vs_2_0" or "ps_2_0".
    virtual HRESULT CreateVertexShader(const uint32_t* code, IDirect3DVertexShader9** shader) = 0;
    virtual HRESULT CreatePixelShader(const uint32_t* code, IDirect3DPixelShader9** shader) = 0;

    // Copies the rectangles of a system-memory texture that are dirty into a
    // default-pool texture of the same size and format.
    virtual HRESULT UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination) = 0;
    // Reads a render target (or the back buffer) into a system-memory surface
    // of the same size and format.
    virtual HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* destination) = 0;
    // Copies a rectangle of one colour target (or the back buffer) into a
    // rectangle of another, scaled with the filter (NONE and POINT take the
    // nearest pixel, LINEAR blends) and in the same orientation: the top row
    // stays on top. A null rectangle is the whole surface. Fails with
    // D3DERR_INVALIDCALL for the same surface as both, a surface that is not
    // a colour target, an empty rectangle or one that leaves its surface, and
    // any other filter. Neither the scissor rectangle nor the viewport applies.
    virtual HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                                const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter) = 0;
    virtual HRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, D3DBACKBUFFER_TYPE type,
                                  IDirect3DSurface9** backBuffer) = 0;
    // Index 0 only. Resets the viewport and the scissor rectangle to the
    // whole target.
    virtual HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* target) = 0;
    // Null leaves drawing without depth and stencil.
    virtual HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) = 0;

    // State. The viewport must lie inside the render target.
    virtual HRESULT SetViewport(const D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT SetScissorRect(const RECT* rect) = 0;
    virtual HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) = 0;
    virtual HRESULT SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value) = 0;
    virtual HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) = 0;
    // Stream 0 only.
    virtual HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset,
                                    uint32_t stride) = 0;
    virtual HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) = 0;
    virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual HRESULT SetPixelShader(IDirect3DPixelShader9* shader) = 0;
    // Float4 registers c0-c255 (vertex) and c0-c223 (pixel); a range that
    // leaves the file fails and writes nothing.
    virtual HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;
    virtual HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;

    // Draws with the bound shaders (both are needed). Vertices (and indices)
    // outside the bound buffers fail with D3DERR_INVALIDCALL and draw
    // nothing; a count of 0 draws nothing.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) = 0;
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                         uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount) = 0;

    // Clears the viewport (count 0) or the listed rectangles inside it, and
    // only inside the scissor rectangle while the scissor test is on.
    virtual HRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR colour, float z,
                          uint32_t stencil) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    // Shows the back buffer, scaled to the window; rectangles, override
    // window and dirty region must be null.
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
