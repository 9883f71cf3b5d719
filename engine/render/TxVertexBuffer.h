// A vertex buffer resource: vertices laid out by a VertexFormat, made empty
// with a capacity (filled later by upload commands) or from a data stream.
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"
#include "engine/render/TxResource.h"
#include "engine/render/VertexFormat.h"

class TxVertexBuffer : public TxResource {
public:
    TxVertexBuffer();
    TxVertexBuffer(const TxPointer<TxStream>& data, int32_t vertexCount, const VertexFormat& format);

    TxPlatformResourceVertexBufferBase* GetPlatformBuffer() const;
    // An empty format without a back-end object.
    VertexFormat GetVertexFormat() const;
    int32_t GetVertexCount() const;
};

TxPointer<TxVertexBuffer> CreateVertexBuffer(const VertexFormat& format, int32_t vertexCount);
TxPointer<TxVertexBuffer> CreateVertexBufferFromStream(const TxPointer<TxStream>& data, int32_t vertexCount,
                                                       const VertexFormat& format);
