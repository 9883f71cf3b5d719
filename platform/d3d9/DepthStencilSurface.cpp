#include "platform/d3d9/DepthStencilSurface.h"

namespace d3d9 {

HRESULT DepthStencilSurface::GetDesc(D3DSURFACE_DESC* desc)
{
    if (desc == nullptr) return D3DERR_INVALIDCALL;
    *desc = desc_;
    return D3D_OK;
}

}  // namespace d3d9
