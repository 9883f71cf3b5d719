/*
 * Keeps a one-level texture either as bytes in system memory or as an OpenGL texture made on
 * demand. The pool in the description decides which: locking works only on the bytes, and GlName
 * makes a name only for the other kind. Each writable lock records its area, and TakeDirtyRects
 * hands the collected areas over and starts a new list. The embedded surface forwards to the
 * texture and shares its reference count.
 */
#include "platform/d3d9/Texture.h"

#include "platform/d3d9/OpenGLDevice.h"

#include <algorithm>

namespace d3d9 {

Texture::Texture(OpenGLDevice* device, const D3DSURFACE_DESC& desc, const GlColourFormat& format)
    : device_(device), desc_(desc), format_(format)
{
    device_->AddRef();
    if (InSystemMemory()) {
        // Rows start on 4-byte boundaries.
        pitch_ = (desc_.Width * format_.bytesPerPixel + 3u) & ~3u;
        // Only system memory textures get bytes and a pitch; for the rest, pixels_ stays empty and
        // pitch_ 0. A row of 5 pixels at 3 bytes is 15 bytes, rounded up to 16.
        pixels_.assign(static_cast<size_t>(pitch_) * desc_.Height, 0);
    }
}

Texture::~Texture()
{
    // The device is told first and released last, as the release may end its life.
    device_->Forget(this);
    device_->DeleteLater(GlObject::Texture, name_);
    device_->Release();
}

GlSurface::Kind Texture::Surface::SurfaceKind() const
{
    if (texture_.InSystemMemory()) return Kind::SystemMemory;
    return texture_.IsRenderTarget() ? Kind::ColourTarget : Kind::Texture;
}

HRESULT Texture::GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc)
{
    if (level != 0 || desc == nullptr) return D3DERR_INVALIDCALL;
    *desc = desc_;
    return D3D_OK;
}

HRESULT Texture::GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface)
{
    if (level != 0 || surface == nullptr) return D3DERR_INVALIDCALL;
    // The surface is a member of the texture, so the reference is taken on the texture; the
    // caller's Release on the surface gives it back.
    AddRef();
    *surface = &surface_;
    return D3D_OK;
}

HRESULT Texture::LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags)
{
    // A second lock is refused until UnlockRect, so one flag is enough to track the state.
    if (level != 0 || locked == nullptr || !InSystemMemory() || locked_) return D3DERR_INVALIDCALL;
    RECT area{0, 0, static_cast<int32_t>(desc_.Width), static_cast<int32_t>(desc_.Height)};
    if (rect != nullptr) {
        // Refuses empty and inverted rectangles as well as those reaching outside the texture;
        // right and bottom are exclusive, so they may equal the width and height.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            rect->right > area.right || rect->bottom > area.bottom)
            return D3DERR_INVALIDCALL;
        area = *rect;
    }
    locked_ = true;
    locked->Pitch = static_cast<int32_t>(pitch_);
    // Points at the area's first pixel, while the pitch stays that of the full row. With a pitch
    // of 16 and 3 bytes per pixel, left 2 and top 1 give offset 16 + 6 = 22.
    locked->pBits = pixels_.data() + static_cast<size_t>(area.top) * pitch_ +
                    static_cast<size_t>(area.left) * format_.bytesPerPixel;
    // Such a lock still has to be unlocked, but adds nothing to the dirty list.
    if ((flags & (D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE)) != 0) return D3D_OK;
    dirty_.push_back(area);
    // The ninth rectangle folds the list into one box. The box may cover unwritten pixels too, but
    // never misses a recorded one.
    if (dirty_.size() > kMaxDirtyRects) {
        RECT box = dirty_.front();
        for (const RECT& r : dirty_) {
            box.left = std::min(box.left, r.left);
            box.top = std::min(box.top, r.top);
            box.right = std::max(box.right, r.right);
            box.bottom = std::max(box.bottom, r.bottom);
        }
        dirty_.assign(1, box);
    }
    return D3D_OK;
}

HRESULT Texture::UnlockRect(uint32_t level)
{
    if (level != 0 || !locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    return D3D_OK;
}

std::vector<RECT> Texture::TakeDirtyRects()
{
    std::vector<RECT> taken;
    // The swap leaves dirty_ empty, so an area is handed out once.
    taken.swap(dirty_);
    return taken;
}

GLuint Texture::GlName()
{
    // A system memory texture returns 0 here, as its name_ is never set.
    if (name_ != 0 || InSystemMemory()) return name_;
    glGenTextures(1, &name_);
    // The bind below replaces whatever the active unit holds, so the device first selects its unit
    // for uploads.
    device_->SelectUploadUnit();
    glBindTexture(GL_TEXTURE_2D, name_);
    // With level 0 as the last level, the texture is complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The null pointer only reserves storage; the contents are undefined until something is
    // uploaded or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_.internalFormat), static_cast<GLsizei>(desc_.Width),
                 static_cast<GLsizei>(desc_.Height), 0, format_.format, format_.type, nullptr);
    return name_;
}

}  // namespace d3d9
