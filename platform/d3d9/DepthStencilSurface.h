// A depth-stencil surface of the OpenGL-backed device: a renderbuffer of
// the surface's size and format, made when it is first drawn with.
#pragma once

#include "platform/d3d9/GlFormats.h"
#include "platform/d3d9/GlSurface.h"
#include "platform/d3d9/RefCounted.h"

namespace d3d9 {

class OpenGLDevice;

class DepthStencilSurface final : public RefCounted<GlSurface> {
public:
    DepthStencilSurface(OpenGLDevice* device, const D3DSURFACE_DESC& desc, const GlDepthFormat& format);

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) override { return D3DERR_INVALIDCALL; }
    HRESULT UnlockRect() override { return D3DERR_INVALIDCALL; }
    Kind SurfaceKind() const override { return Kind::DepthStencil; }
    const D3DSURFACE_DESC& Desc() const override { return desc_; }
    GLuint GlName() override;
    bool HasStencil() const { return format_.stencil; }

private:
    ~DepthStencilSurface() override;

    OpenGLDevice* device_;
    D3DSURFACE_DESC desc_;
    GlDepthFormat format_;
    GLuint name_ = 0;
};

}  // namespace d3d9
