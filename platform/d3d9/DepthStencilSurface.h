// A depth-stencil surface of the OpenGL-backed device: the window's drawable
// holds the planes, so the surface is the record of its size and format.
#pragma once

#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"

namespace d3d9 {

class DepthStencilSurface final : public RefCounted<IDirect3DSurface9> {
public:
    explicit DepthStencilSurface(const D3DSURFACE_DESC& desc) : desc_(desc) {}

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;

private:
    D3DSURFACE_DESC desc_;
};

}  // namespace d3d9
