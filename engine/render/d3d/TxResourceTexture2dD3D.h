// The Direct3D 9 texture: a default-pool texture filled through a
// system-memory staging texture that all textures of one size and colour
// format share, and for a render target its level-0 surface and an optional
// depth-stencil surface. The render-thread helpers beside it set and restore
// what the processor binds.
#pragma once

#include "engine/render/TxPlatformResourceTexture2dBase.h"

#include <cstdint>

namespace d3d9 {
class IDirect3DDevice9Ex;
class IDirect3DSurface9;
class IDirect3DTexture9;
}  // namespace d3d9

struct TxDeviceDescription;

class TxResourceTexture2dD3D : public TxPlatformResourceTexture2d {
public:
    ~TxResourceTexture2dD3D() override;

    // Makes the texture on the device of the processor it is created
    // through; reports success even when a device call failed (the texture
    // then binds as none).
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    // Upload of the stream's pixels.
    bool Update(const TxPointer<TxStream>& data, int32_t level, int32_t x, int32_t y, int32_t width,
                int32_t height) override;
    bool IsRenderTarget() const override { return renderTarget == 1; }
    void Bind(uint32_t) override {}
    void BindFramebuffer() override {}
    void SetTexture(uint32_t stage) override;
    void SetAsRenderTarget(uint32_t index) override;

    // Copies a width x height rectangle of tightly packed R, G, B, A-order
    // pixels at (x, y) into the texture through the staging texture. False
    // without data, for data shorter than the rectangle, a rectangle outside
    // the texture, or when no staging texture or lock can be had.
    bool Upload(const void* pixels, uint64_t bytes, int32_t level, int32_t x, int32_t y, int32_t width, int32_t height);

    d3d9::IDirect3DDevice9Ex* device = nullptr;
    d3d9::IDirect3DTexture9* texture = nullptr;
    d3d9::IDirect3DTexture9* staging = nullptr;
    d3d9::IDirect3DSurface9* renderTargetSurface = nullptr;
    d3d9::IDirect3DSurface9* depthStencilSurface = nullptr;

private:
    TxDeviceDescription* description_ = nullptr;
};

// The Direct3D format of the colour format (low 16 bits of the word), 0 when
// it has none; and of the depth flag (high 16 bits), 0 when none.
uint32_t TxD3DTextureFormat(uint32_t format);
uint32_t TxD3DDepthFormat(uint32_t format);

// The system-memory texture of that size and colour format from the device
// description's shared map, made on first use; one reference is added for
// the caller. Null when it cannot be made.
d3d9::IDirect3DTexture9* GetStagingTexture(d3d9::IDirect3DDevice9Ex* device, TxDeviceDescription* description,
                                           int32_t width, int32_t height, uint32_t format);
// The key of the staging map: width, height and the colour format; the
// depth flag does not change the pixels a staging texture holds.
uint64_t TxStagingKey(int32_t width, int32_t height, uint32_t format);

// Render thread: nothing on the stage; the back buffer as render target 0
// with the default depth-stencil surface of the description.
void UnbindTextureStage(d3d9::IDirect3DDevice9Ex* device, uint32_t stage);
void RestoreDefaultRenderTarget(d3d9::IDirect3DDevice9Ex* device, const TxDeviceDescription* description);
