/*
 * Keeps the back buffer's description and moves its storage between the window and a texture.
 * Allocate records the size and place that GetDesc, GlName and IsWindow then report, while
 * reference counting goes straight to the device.
 */
#include "platform/d3d9/BackBuffer.h"

#include "platform/d3d9/OpenGLDevice.h"

namespace d3d9 {

BackBuffer::BackBuffer(OpenGLDevice& device) : device_(device)
{
    desc_.Format = D3DFMT_X8R8G8B8;
    desc_.Usage = D3DUSAGE_RENDERTARGET;
    desc_.Pool = D3DPOOL_DEFAULT;
}

uint32_t BackBuffer::AddRef() { return device_.AddRef(); }

uint32_t BackBuffer::Release() { return device_.Release(); }

HRESULT BackBuffer::GetDesc(D3DSURFACE_DESC* desc)
{
    if (desc == nullptr) return D3DERR_INVALIDCALL;
    *desc = desc_;
    return D3D_OK;
}

void BackBuffer::Allocate(uint32_t width, uint32_t height, bool inWindow)
{
    const bool sameSize = width == desc_.Width && height == desc_.Height;
    // A buffer in the window is complete without a texture name. One outside it also needs name_,
    // so the first request for a texture goes on even if the size matches.
    if (sameSize && inWindow == inWindow_ && (inWindow || name_ != 0)) return;
    desc_.Width = width;
    desc_.Height = height;
    inWindow_ = inWindow;
    if (inWindow) {
        // The window holds the pixels: no texture is kept beside it.
        if (name_ != 0) glDeleteTextures(1, &name_);
        name_ = 0;
        return;
    }
    if (name_ == 0) glGenTextures(1, &name_);
    device_.SelectUploadUnit();
    glBindTexture(GL_TEXTURE_2D, name_);
    // The texture has one level, so the maximum is set to 0; otherwise a mipmapping filter would
    // find it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Without alpha, as X8R8G8B8: blending reads a destination alpha of 1.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace d3d9
