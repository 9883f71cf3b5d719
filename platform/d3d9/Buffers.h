// Vertex and index buffers of the OpenGL-backed device (see BufferStore).
#pragma once

#include "platform/d3d9/BufferStore.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/RefCounted.h"

#include <cstdint>

namespace d3d9 {

class OpenGLDevice;

class VertexBuffer final : public RefCounted<IDirect3DVertexBuffer9> {
public:
    VertexBuffer(OpenGLDevice* device, uint32_t length);

    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override
    {
        return store_.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return store_.Unlock(); }
    BufferStore& Store() { return store_; }

private:
    ~VertexBuffer() override;

    OpenGLDevice* device_;
    BufferStore store_;
};

class IndexBuffer final : public RefCounted<IDirect3DIndexBuffer9> {
public:
    IndexBuffer(OpenGLDevice* device, uint32_t length, uint32_t indexSize);

    HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override
    {
        return store_.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return store_.Unlock(); }
    BufferStore& Store() { return store_; }
    uint32_t IndexSize() const { return indexSize_; }
    uint32_t IndexCount() const { return store_.Length() / indexSize_; }

    // The smallest and largest index among count indices from first (which
    // lie inside the buffer); the last answer is kept until the bytes or
    // the range change.
    void IndexRange(uint32_t first, uint32_t count, uint32_t& lowest, uint32_t& highest);

private:
    ~IndexBuffer() override;

    OpenGLDevice* device_;
    BufferStore store_;
    uint32_t indexSize_;
    struct RangeCache {
        uint64_t version = ~0ull;
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t lowest = 0;
        uint32_t highest = 0;
    } range_;
};

}  // namespace d3d9
