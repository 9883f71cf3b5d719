// A texture of the OpenGL-backed device: one level, either on the GPU
// (default pool; a render target when made with D3DUSAGE_RENDERTARGET) or
// in system memory, where it is locked and remembers the rectangles written
// since the last UpdateTexture.
#pragma once

#include "platform/d3d9/GlFormats.h"
#include "platform/d3d9/GlSurface.h"
#include "platform/d3d9/RefCounted.h"

#include <cstdint>
#include <vector>

namespace d3d9 {

class OpenGLDevice;

class Texture final : public RefCounted<IDirect3DTexture9> {
public:
    // The description is checked by the device.
    Texture(OpenGLDevice* device, const D3DSURFACE_DESC& desc, const GlColourFormat& format);

    uint32_t GetLevelCount() override { return 1; }
    HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) override;
    HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) override;
    HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) override;
    HRESULT UnlockRect(uint32_t level) override;

    const D3DSURFACE_DESC& Desc() const { return desc_; }
    const GlColourFormat& Format() const { return format_; }
    bool InSystemMemory() const { return desc_.Pool == D3DPOOL_SYSTEMMEM; }
    bool IsRenderTarget() const { return (desc_.Usage & D3DUSAGE_RENDERTARGET) != 0; }
    GlSurface* Level0() { return &surface_; }

    // Attached thread, default pool: the texture's name, made on first use.
    GLuint GlName();
    // System memory: the bytes, the row pitch, and the rectangles written
    // since the last call of TakeDirtyRects (which empties the list).
    uint8_t* Bytes() { return pixels_.data(); }
    uint32_t Pitch() const { return pitch_; }
    bool IsLocked() const { return locked_; }
    std::vector<RECT> TakeDirtyRects();

private:
    ~Texture() override;

    // Level 0 as a surface; its references are the texture's.
    class Surface final : public GlSurface {
    public:
        explicit Surface(Texture& texture) : texture_(texture) {}
        uint32_t AddRef() override { return texture_.AddRef(); }
        uint32_t Release() override { return texture_.Release(); }
        HRESULT GetDesc(D3DSURFACE_DESC* desc) override { return texture_.GetLevelDesc(0, desc); }
        HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) override
        {
            return texture_.LockRect(0, locked, rect, flags);
        }
        HRESULT UnlockRect() override { return texture_.UnlockRect(0); }
        Kind SurfaceKind() const override;
        const D3DSURFACE_DESC& Desc() const override { return texture_.desc_; }
        GLuint GlName() override { return texture_.InSystemMemory() ? 0 : texture_.GlName(); }
        uint8_t* Bytes() override { return texture_.Bytes(); }
        uint32_t Pitch() const override { return texture_.Pitch(); }

    private:
        Texture& texture_;
    };

    // Beyond this many rectangles the dirty list becomes their bounding box.
    static constexpr size_t kMaxDirtyRects = 8;

    OpenGLDevice* device_;
    D3DSURFACE_DESC desc_;
    GlColourFormat format_;
    Surface surface_{*this};
    GLuint name_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t pitch_ = 0;
    bool locked_ = false;
    std::vector<RECT> dirty_;
};

}  // namespace d3d9
