// The back-end half of a resource: the object that holds the OpenGL (or
// Direct3D 9) objects. It loads its data on a resource-pool thread (Load),
// makes its GPU objects on the render thread (Create) and releases them
// there too (Destroy).
//
// Its last handle never deletes it on the releasing thread once it has been
// uploaded: it is handed to the processor it was created through, which
// destroys and deletes it on the render thread before the next list. The
// object watches that processor through a weak reference (a strong one would
// keep a processor and the objects bound in it alive through each other);
// when the processor is already gone, the object is simply deleted, its GPU
// objects going with the graphics context.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/files/TxStream.h"

class TxRenderListProcessor;

class TxPlatformResource : public TxReferencedObject {
public:
    TxPlatformResource() = default;
    ~TxPlatformResource() override = default;

    TxPlatformResource(const TxPlatformResource&) = delete;
    TxPlatformResource& operator=(const TxPlatformResource&) = delete;

    // Resource-pool thread. The data ends up in memory: a memory-backed
    // stream stays, another stream that becomes ready is read into a new
    // memory stream (rewound), and an absent or failed stream is emptied.
    // True.
    virtual bool Load(TxPointer<TxStream>& data);
    // Render thread: makes the GPU objects from the loaded data.
    virtual bool Create(const TxPointer<TxStream>& data) = 0;
    // Render thread: releases the GPU objects.
    virtual void Destroy() = 0;

    void SetProcessor(const TxPointer<TxRenderListProcessor>& processor);
    TxPointer<TxRenderListProcessor> GetProcessor() const;

    void DeleteAfterLastHandle() override;

private:
    TxReference<TxRenderListProcessor> processor_;
};

// The whole memory of a memory-backed stream: {bytes, size}; {null, 0}
// without a stream or for a stream that is not in memory.
struct TxStreamMemory {
    const uint8_t* data = nullptr;
    uint64_t size = 0;
};
TxStreamMemory TxGetStreamMemory(const TxPointer<TxStream>& stream);
