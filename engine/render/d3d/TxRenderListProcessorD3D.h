// The Direct3D 9 back-end of the render-list processor. State commands only
// fill the cache (TxPlatformRenderListProcessor_CacheStates); FlushStates
// applies what is dirty in one pass right before each draw. Frames, clears
// and draws go to the Direct3D 9Ex-style device of the graphics context,
// which the processor takes at its first frame (or when a resource created
// through it asks) and holds until it is destroyed or lets everything go.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/render/TxPlatformRenderListProcessor_CacheStates.h"

#include <cstdint>

namespace d3d9 {
class IDirect3D9Ex;
class IDirect3DDevice9Ex;
class IDirect3DSurface9;
}  // namespace d3d9

class TxGraphicsContext;
struct TxDeviceDescription;

class TxRenderListProcessorD3D : public TxPlatformRenderListProcessor_CacheStates {
public:
    // The viewport starts as the whole window of the first graphics context.
    TxRenderListProcessorD3D();
    ~TxRenderListProcessorD3D() override;

    // Render thread: the device, taken from the graphics context of the
    // running (else the current) render context when not held yet; null when
    // there is none.
    d3d9::IDirect3DDevice9Ex* GetDevice();
    // The description of the graphics context the device was taken from
    // (its staging textures, vertex declarations, default depth-stencil
    // surface); null while no device is held.
    TxDeviceDescription* GetDeviceDescription() const;
    // Takes the device of this graphics context (tests and start-up).
    void UseGraphicsContext(const TxPointer<TxGraphicsContext>& graphics);

    void ReleaseAll() override;

    void BeginFrame(TxRenderListData& data, const TxRenderCommand& command) override;
    void EndFrame(TxRenderListData& data, const TxRenderCommand& command) override;
    void DrawArrays(TxRenderListData& data, const TxRenderCommand& command) override;
    void DrawIndexed(TxRenderListData& data, const TxRenderCommand& command) override;
    void Clear(TxRenderListData& data, const TxRenderCommand& command) override;
    // Copies the render target's corner into the back buffer's (StretchRect,
    // same orientation, no filtering), cut to the back buffer's size;
    // PresentEx then shows it.
    void CopyToWindow(TxRenderListData& data, const TxRenderCommand& command) override;
    bool CopiesToWindow() const override { return true; }
    // The back buffer keeps its top row first, as a target, and holds the
    // presented frame until the next one is drawn: frames can be drawn
    // straight into it. The window's rows need no turning (SetWindowRows is
    // ignored); CopyFromWindow copies the back buffer's corner into a
    // render-target texture (StretchRect), cut to both sizes.
    bool DrawsIntoWindow() const override { return true; }
    void CopyFromWindow(TxRenderListData& data, const TxRenderCommand& command) override;

    // Applies every dirty state to the device, in a fixed order (viewport,
    // textures and samplers, cull, blend, depth, stencil, scissor, vertex
    // buffer, index buffer, shaders), and clears the dirty marks.
    virtual void FlushStates();
    // The bound render target (or the back buffer with the default
    // depth-stencil surface) as render target 0. The device then covers the
    // whole target again, so the viewport and the scissor rectangle are
    // marked for the next flush.
    virtual void ApplyRenderTarget();

    // Primitives of a draw of `count` vertices (or indices) of the engine's
    // primitive type: lists take whole primitives, strips and fans need 3
    // vertices for the first; too few give 0.
    static uint32_t PrimitiveCount(uint32_t primitive, uint32_t count);

private:
    // The render-target surface of the texture resource a command names
    // (made ready first); null without a device or for anything else.
    d3d9::IDirect3DSurface9* RenderTargetSurfaceAt(TxRenderListData& data, uint32_t index);

    TxPointer<TxGraphicsContext> graphics_;
    d3d9::IDirect3D9Ex* direct3D_ = nullptr;
    d3d9::IDirect3DDevice9Ex* device_ = nullptr;
};
