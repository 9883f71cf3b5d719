/*
 * Appends vertex batches to one buffer and draws each from the place it was uploaded to. Draw
 * first has Reserve make room, which may swap in a new buffer and restart the used count, and then
 * binds, uploads, draws and advances the count. The capacity is the size the next buffer will get,
 * while the buffer size is what the current one really holds.
 */
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"

#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxVertexBuffer.h"

namespace gml {

StreamingGeometryBuffer::StreamingGeometryBuffer(const VertexFormat& format, uint32_t vertexCapacity,
                                                 int32_t indexFormat, uint32_t indexCapacity, uint32_t growthPercent)
    : vertexCapacity_(vertexCapacity),
      indexCapacity_(indexCapacity),
      growthPercent_(growthPercent),
      indexFormat_(indexFormat),
      format_(format)
{
    vertices_ = CreateVertexBuffer(format_, static_cast<int32_t>(vertexCapacity_));
    vertexBufferSize_ = vertexCapacity_;
    buffersMade_ = 1;
    if (indexFormat_ != -1) {
        indices_ = CreateIndexBuffer(static_cast<int32_t>(indexCapacity_), indexFormat_);
        indexBufferSize_ = indexCapacity_;
    }
}

StreamingGeometryBuffer::~StreamingGeometryBuffer() = default;

uint32_t StreamingGeometryBuffer::GrowCapacity(uint32_t capacity, uint32_t request, uint32_t percent)
{
    while (request > capacity) {
        // From 100 at 20 percent with 150 requested: 120, then 144, then 172, as the step of 28.8
        // is cut to 28.
        const uint64_t step = static_cast<uint64_t>(capacity) * percent / 100;
        // A step of nothing would never end; a step past 32 bits would wrap.
        if (step == 0 || capacity + step > UINT32_MAX) return request;
        capacity += static_cast<uint32_t>(step);
    }
    return capacity;
}

void StreamingGeometryBuffer::Reserve(uint32_t vertices, uint32_t indices)
{
    vertexCapacity_ = GrowCapacity(vertexCapacity_, vertices, growthPercent_);
    // Growth looks at the request alone, not at the used part. With 80 of 100 used, a request for
    // 30 leaves the capacity at 100 and starts a fresh buffer of 100.
    if (static_cast<uint64_t>(usedVertices_) + vertices > vertexBufferSize_) {
        vertices_ = CreateVertexBuffer(format_, static_cast<int32_t>(vertexCapacity_));
        vertexBufferSize_ = vertexCapacity_;
        usedVertices_ = 0;
        ++buffersMade_;
    }
    if (indices != 0 && indexFormat_ != -1) {
        indexCapacity_ = GrowCapacity(indexCapacity_, indices, growthPercent_);
        if (static_cast<uint64_t>(usedIndices_) + indices > indexBufferSize_) {
            indices_ = CreateIndexBuffer(static_cast<int32_t>(indexCapacity_), indexFormat_);
            indexBufferSize_ = indexCapacity_;
            usedIndices_ = 0;
        }
    }
}

void StreamingGeometryBuffer::Draw(TxRenderList& list, uint32_t primitive, const TxPointer<TxStream>& data,
                                   uint32_t count, const TxPointer<TxIndexBuffer>& indexBuffer, bool indexed,
                                   uint32_t firstIndex, uint32_t indexCount)
{
    Reserve(count, 0);
    // Bound after Reserve, which may have replaced the buffer.
    list.BindVertexBuffer(vertices_);
    list.BindIndexBuffer(indexBuffer);
    list.UpdateVertexBuffer(vertices_, data, usedVertices_, count);
    if (indexed) list.DrawIndexed(primitive, firstIndex, indexCount, vertexCapacity_);
    else list.DrawArrays(primitive, usedVertices_, count);
    // Advanced last, because the upload and the draw both start at the old count.
    usedVertices_ += count;
}

}  // namespace gml
