// An index buffer resource: 8-, 16- or 32-bit indices.
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"
#include "engine/render/TxResource.h"

// Keeps no description of its own: count and type are stored in the back-end object, which the
// processors use too, so there is no second copy to keep in step.
class TxIndexBuffer : public TxResource {
public:
    TxIndexBuffer();
    TxIndexBuffer(const TxPointer<TxStream>& data, int32_t indexCount, int32_t indexType);

    TxPlatformResourceIndexBufferBase* GetPlatformBuffer() const;
    // -1 without a back-end object.
    int32_t GetIndexType() const;
    // 0 without a back-end object, so a loop over the indices does nothing.
    int32_t GetIndexCount() const;
};

TxPointer<TxIndexBuffer> CreateIndexBuffer(int32_t indexCount, int32_t indexType);
TxPointer<TxIndexBuffer> CreateIndexBufferFromStream(const TxPointer<TxStream>& data, int32_t indexCount,
                                                     int32_t indexType);
