/*
 * Keeps a depth-stencil description and makes the matching renderbuffer on the first GlName call,
 * so creating the surface needs no OpenGL context. A device reference is held for the surface's
 * whole life.
 */
#include "platform/d3d9/DepthStencilSurface.h"

#include "platform/d3d9/OpenGLDevice.h"

namespace d3d9 {

DepthStencilSurface::DepthStencilSurface(OpenGLDevice* device, const D3DSURFACE_DESC& desc, const GlDepthFormat& format)
    : device_(device), desc_(desc), format_(format)
{
    device_->AddRef();
}

DepthStencilSurface::~DepthStencilSurface()
{
    device_->Forget(this);
    device_->DeleteLater(GlObject::Renderbuffer, name_);
    // Comes last, since it may free the device used just above.
    device_->Release();
}

HRESULT DepthStencilSurface::GetDesc(D3DSURFACE_DESC* desc)
{
    if (desc == nullptr) return D3DERR_INVALIDCALL;
    *desc = desc_;
    return D3D_OK;
}

GLuint DepthStencilSurface::GlName()
{
    // Size and format are fixed at construction, so one renderbuffer serves every later call.
    if (name_ != 0) return name_;
    glGenRenderbuffers(1, &name_);
    glBindRenderbuffer(GL_RENDERBUFFER, name_);
    glRenderbufferStorage(GL_RENDERBUFFER, format_.internalFormat, static_cast<GLsizei>(desc_.Width),
                          static_cast<GLsizei>(desc_.Height));
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return name_;
}

}  // namespace d3d9
