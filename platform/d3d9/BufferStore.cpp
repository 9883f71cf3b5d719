/*
 * Hands out bytes for locking and tracks one dirty range, which Upload copies to OpenGL and then
 * empties. The version rises with each writable lock and is left alone by Upload, so a reader of
 * the bytes can detect changes whether or not they were uploaded.
 */
#include "platform/d3d9/BufferStore.h"

#include <algorithm>

namespace d3d9 {

HRESULT BufferStore::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    if (data == nullptr || locked_) return D3DERR_INVALIDCALL;
    const uint64_t length = bytes_.size();
    if (offset > length) return D3DERR_INVALIDCALL;
    // Added in 64 bits, so a large offset plus size can't wrap round and pass the check below.
    const uint64_t end = size == 0 ? length : static_cast<uint64_t>(offset) + size;
    if (end > length) return D3DERR_INVALIDCALL;
    locked_ = true;
    *data = bytes_.data() + offset;
    if ((flags & D3DLOCK_READONLY) != 0 || end == offset) return D3D_OK;
    // One range covers all pending writes: locking bytes 0-16 and then 64-80 leaves 0-80 to
    // upload.
    if (dirtyEnd_ > dirtyBegin_) {
        dirtyBegin_ = std::min(dirtyBegin_, offset);
        dirtyEnd_ = std::max(dirtyEnd_, static_cast<uint32_t>(end));
    } else {
        dirtyBegin_ = offset;
        dirtyEnd_ = static_cast<uint32_t>(end);
    }
    ++version_;
    return D3D_OK;
}

HRESULT BufferStore::Unlock()
{
    if (!locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    return D3D_OK;
}

void BufferStore::Upload(GLenum target)
{
    if (name_ == 0) {
        glGenBuffers(1, &name_);
        glBindBuffer(target, name_);
        glBufferData(target, static_cast<GLsizeiptr>(bytes_.size()), bytes_.data(), GL_DYNAMIC_DRAW);
    } else {
        glBindBuffer(target, name_);
        if (dirtyEnd_ > dirtyBegin_)
            glBufferSubData(target, dirtyBegin_, dirtyEnd_ - dirtyBegin_, bytes_.data() + dirtyBegin_);
    }
    dirtyBegin_ = dirtyEnd_ = 0;
}

}  // namespace d3d9
