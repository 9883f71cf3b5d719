/*
 * Builds index buffers in a fixed order: the base constructor makes the back-end object, the
 * constructor body writes the count and type into it, and only then do the Create functions
 * request the load. The description lives only in the back-end object, so the getters read it from
 * there.
 */
#include "engine/render/TxIndexBuffer.h"

#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxResourceManager.h"

TxIndexBuffer::TxIndexBuffer()
    : TxResource(kTxResourceIndexBuffer, TxNewPlatformResource(&TxRenderBackEnd::newIndexBuffer), TxPointer<TxStream>())
{
}

TxIndexBuffer::TxIndexBuffer(const TxPointer<TxStream>& data, int32_t indexCount, int32_t indexType)
    : TxResource(kTxResourceIndexBuffer, TxNewPlatformResource(&TxRenderBackEnd::newIndexBuffer), data)
{
    // Without a back-end object the count and type are dropped, and the getters report 0 and -1.
    if (TxPlatformResourceIndexBufferBase* buffer = GetPlatformBuffer()) {
        buffer->indexCount = indexCount;
        buffer->indexType = indexType;
    }
}

TxPlatformResourceIndexBufferBase* TxIndexBuffer::GetPlatformBuffer() const
{
    // The unchecked cast relies on both constructors making the object through newIndexBuffer.
    return static_cast<TxPlatformResourceIndexBufferBase*>(GetPlatformObject());
}

int32_t TxIndexBuffer::GetIndexType() const
{
    const TxPlatformResourceIndexBufferBase* buffer = GetPlatformBuffer();
    return buffer ? buffer->indexType : -1;
}

int32_t TxIndexBuffer::GetIndexCount() const
{
    const TxPlatformResourceIndexBufferBase* buffer = GetPlatformBuffer();
    return buffer ? buffer->indexCount : 0;
}

TxPointer<TxIndexBuffer> CreateIndexBuffer(int32_t indexCount, int32_t indexType)
{
    // The empty stream means a buffer that has a size and type but no initial contents.
    return CreateIndexBufferFromStream(TxPointer<TxStream>(), indexCount, indexType);
}

TxPointer<TxIndexBuffer> CreateIndexBufferFromStream(const TxPointer<TxStream>& data, int32_t indexCount,
                                                     int32_t indexType)
{
    TxPointer<TxIndexBuffer> buffer(new TxIndexBuffer(data, indexCount, indexType));
    TxRequestLoad(buffer);
    return buffer;
}
