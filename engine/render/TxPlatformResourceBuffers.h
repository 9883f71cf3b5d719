// The back-end bases of vertex and index buffers: their descriptions and the
// operations the processors use, and the bound check every update passes.
#pragma once

#include "engine/render/TxPlatformResource.h"
#include "engine/render/VertexFormat.h"

#include <cstdint>

class TxPlatformResourceVertexBufferBase : public TxPlatformResource {
public:
    // The caller has bound the buffer. An update that starts after the first
    // element must lie inside the capacity; one from element 0 that does not
    // fit grows the buffer. Data shorter than count x stride is refused.
    virtual bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) = 0;
    // Binds the buffer (and on OpenGL its attributes) for drawing.
    virtual bool Bind() = 0;

    VertexFormat format;
    int32_t stride = 0;
    int32_t vertexCount = 0;
};

class TxPlatformResourceIndexBufferBase : public TxPlatformResource {
public:
    virtual bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) = 0;
    virtual bool Bind() = 0;

    int32_t indexType = -1;  // 0 8-bit, 1 16-bit, 2 32-bit
    int32_t indexCount = 0;
};

// Whether an update of count elements of `elementBytes` from `first` into a
// buffer of `capacity` elements may go ahead with this data: false for a
// negative range, a range past the capacity that does not start at 0, or
// data (when present) shorter than the range.
bool TxBufferUpdateAllowed(const TxPointer<TxStream>& data, int32_t first, int32_t count, int32_t capacity,
                           int32_t elementBytes);
// The data's bytes when it holds `bytes` of them, else null.
const void* TxBufferData(const TxPointer<TxStream>& data, uint64_t bytes);
