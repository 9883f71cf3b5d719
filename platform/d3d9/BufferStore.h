// The bytes of a vertex or index buffer: kept in memory, where Lock hands
// them out, and copied to an OpenGL buffer when a draw needs them (the
// whole buffer the first time, afterwards the range written since).
#pragma once

#include "platform/d3d9/D3D9Types.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace d3d9 {

class BufferStore {
public:
    explicit BufferStore(uint32_t length) : bytes_(length, 0) {}

    // size 0: from offset to the end. D3DERR_INVALIDCALL when the range
    // leaves the buffer or the buffer is locked.
    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    HRESULT Unlock();

    uint32_t Length() const { return static_cast<uint32_t>(bytes_.size()); }
    const uint8_t* Bytes() const { return bytes_.data(); }
    // Changes whenever locked bytes may have been written.
    uint64_t Version() const { return version_; }
    bool NeedsUpload() const { return name_ == 0 || dirtyEnd_ > dirtyBegin_; }

    // Attached thread: binds the OpenGL buffer to the target, making it or
    // copying the written range first.
    void Upload(GLenum target);
    GLuint GlName() const { return name_; }

private:
    std::vector<uint8_t> bytes_;
    bool locked_ = false;
    uint32_t dirtyBegin_ = 0;
    uint32_t dirtyEnd_ = 0;
    uint64_t version_ = 0;
    GLuint name_ = 0;
};

}  // namespace d3d9
