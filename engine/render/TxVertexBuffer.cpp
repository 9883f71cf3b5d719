/*
 * Pairs a vertex buffer resource with the back-end object that the back end's factory makes for
 * it. The create functions build the resource with its layout and count, then request the load;
 * the getters read the description back from the back-end object.
 */
#include "engine/render/TxVertexBuffer.h"

#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxResourceManager.h"

TxVertexBuffer::TxVertexBuffer()
    : TxResource(kTxResourceVertexBuffer, TxNewPlatformResource(&TxRenderBackEnd::newVertexBuffer),
                 TxPointer<TxStream>())
{
}

TxVertexBuffer::TxVertexBuffer(const TxPointer<TxStream>& data, int32_t vertexCount, const VertexFormat& format)
    : TxResource(kTxResourceVertexBuffer, TxNewPlatformResource(&TxRenderBackEnd::newVertexBuffer), data)
{
    // The description is in place before CreateVertexBufferFromStream requests the load. Without a
    // back-end object it is dropped, and the getters then return an empty format and 0.
    if (TxPlatformResourceVertexBufferBase* buffer = GetPlatformBuffer()) {
        buffer->format = format;
        buffer->stride = format.GetStride();
        buffer->vertexCount = vertexCount;
    }
}

TxPlatformResourceVertexBufferBase* TxVertexBuffer::GetPlatformBuffer() const
{
    // The cast holds because both constructors make the object through newVertexBuffer.
    return static_cast<TxPlatformResourceVertexBufferBase*>(GetPlatformObject());
}

VertexFormat TxVertexBuffer::GetVertexFormat() const
{
    const TxPlatformResourceVertexBufferBase* buffer = GetPlatformBuffer();
    return buffer ? buffer->format : VertexFormat();
}

int32_t TxVertexBuffer::GetVertexCount() const
{
    const TxPlatformResourceVertexBufferBase* buffer = GetPlatformBuffer();
    return buffer ? buffer->vertexCount : 0;
}

TxPointer<TxVertexBuffer> CreateVertexBuffer(const VertexFormat& format, int32_t vertexCount)
{
    return CreateVertexBufferFromStream(TxPointer<TxStream>(), vertexCount, format);
}

TxPointer<TxVertexBuffer> CreateVertexBufferFromStream(const TxPointer<TxStream>& data, int32_t vertexCount,
                                                       const VertexFormat& format)
{
    TxPointer<TxVertexBuffer> buffer(new TxVertexBuffer(data, vertexCount, format));
    TxRequestLoad(buffer);
    return buffer;
}
