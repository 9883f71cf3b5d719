// A vertex buffer (and optionally an index buffer) that is only ever
// appended to within its life: each batch is uploaded behind the previous
// ones and drawn from there. When a batch does not fit after the used part,
// a new buffer of the (grown) capacity takes the old one's place; render
// lists that still draw from the old buffer keep it alive through their own
// handles, so nothing a submitted list reads is ever overwritten.
//
// The runtime also knows this class as its dynamic vertex buffer
// (RunekilnDynamicVertexBuffer, DynamicVertexBuffer).
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/render/VertexFormat.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/TxRenderList.h"

class TxStream;

namespace gml {

class StreamingGeometryBuffer {
public:
    // indexFormat -1: no index buffer.
    StreamingGeometryBuffer(const VertexFormat& format, uint32_t vertexCapacity, int32_t indexFormat,
                            uint32_t indexCapacity, uint32_t growthPercent);
    ~StreamingGeometryBuffer();

    StreamingGeometryBuffer(const StreamingGeometryBuffer&) = delete;
    StreamingGeometryBuffer& operator=(const StreamingGeometryBuffer&) = delete;

    // Grows the capacities until they hold the request; starts a new vertex
    // buffer (used count 0) when the vertices do not fit after the used
    // ones, and the same for indices when any are asked for.
    void Reserve(uint32_t vertices, uint32_t indices);
    // Reserve, then into the list: bind this vertex buffer, bind the given
    // index buffer, upload `count` vertices of the data behind the used
    // ones, and draw them (indexed: the index range over the buffer's
    // capacity). The used count grows by `count`.
    void Draw(TxRenderList& list, uint32_t primitive, const TxPointer<TxStream>& data, uint32_t count,
              const TxPointer<TxIndexBuffer>& indexBuffer, bool indexed, uint32_t firstIndex, uint32_t indexCount);

    const TxPointer<TxVertexBuffer>& GetVertexBuffer() const { return vertices_; }
    const TxPointer<TxIndexBuffer>& GetIndexBuffer() const { return indices_; }
    uint32_t VertexCapacity() const { return vertexCapacity_; }
    uint32_t IndexCapacity() const { return indexCapacity_; }
    uint32_t UsedVertices() const { return usedVertices_; }
    uint32_t UsedIndices() const { return usedIndices_; }
    // How many vertex buffers it has made (the first one included).
    uint32_t BuffersMade() const { return buffersMade_; }

    // capacity grown by percent until it holds `request` (a step of 0 cannot
    // grow: the capacity is then the request itself).
    static uint32_t GrowCapacity(uint32_t capacity, uint32_t request, uint32_t percent);

private:
    TxPointer<TxIndexBuffer> indices_;
    TxPointer<TxVertexBuffer> vertices_;
    uint32_t vertexCapacity_;
    uint32_t indexCapacity_;
    uint32_t growthPercent_;
    uint32_t usedVertices_ = 0;
    uint32_t usedIndices_ = 0;
    // The buffers' actual sizes (the capacities may have grown since).
    uint32_t vertexBufferSize_ = 0;
    uint32_t indexBufferSize_ = 0;
    int32_t indexFormat_;
    uint32_t buffersMade_ = 0;
    VertexFormat format_;
};

using RunekilnDynamicVertexBuffer = StreamingGeometryBuffer;
using DynamicVertexBuffer = StreamingGeometryBuffer;

}  // namespace gml
