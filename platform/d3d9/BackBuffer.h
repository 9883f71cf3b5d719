// The back buffer of the OpenGL-backed device, shown by PresentEx. Where
// the window can hold it (see OpenGLDevice::WindowHoldsFrames) it is the
// window's own back buffer, whose row 0 is the bottom row, and the present
// is a plain swap; else a texture the device draws into with row 0 at the
// top, copied into the window at the present. It belongs to the device
// and shares the device's reference count.
#pragma once

#include "platform/d3d9/GlSurface.h"

namespace d3d9 {

class OpenGLDevice;

class BackBuffer final : public GlSurface {
public:
    explicit BackBuffer(OpenGLDevice& device);

    uint32_t AddRef() override;
    uint32_t Release() override;
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) override { return D3DERR_INVALIDCALL; }
    HRESULT UnlockRect() override { return D3DERR_INVALIDCALL; }
    Kind SurfaceKind() const override { return Kind::ColourTarget; }
    const D3DSURFACE_DESC& Desc() const override { return desc_; }
    // 0 while the back buffer is the window's.
    GLuint GlName() override { return name_; }
    bool IsWindow() const override { return inWindow_; }

    // Attached thread: (re)allocates the storage at the given size, in the
    // window or in a texture of its own.
    void Allocate(uint32_t width, uint32_t height, bool inWindow);

private:
    OpenGLDevice& device_;
    D3DSURFACE_DESC desc_;
    GLuint name_ = 0;
    bool inWindow_ = false;
};

}  // namespace d3d9
