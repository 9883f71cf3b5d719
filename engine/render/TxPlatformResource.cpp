/*
 * Brings a resource's data into memory before its GPU objects are made, and routes its deletion
 * through the processor it is tied to while that processor lives.
 */
#include "engine/render/TxPlatformResource.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxRenderListProcessor.h"

bool TxPlatformResource::Load(TxPointer<TxStream>& data)
{
    if (data && data->WaitUntilReady()) {
        if (!data->IsMemoryBacked()) {
            TxPointer<TxStream> copy(new TxMemoryStream(data));
            copy->Seek(0);
            data = copy;
        }
    } else {
        // Having no data is not a failure: CreateIndexBuffer, for one, passes an empty stream.
        data.Release();
    }
    return true;
}

void TxPlatformResource::SetProcessor(const TxPointer<TxRenderListProcessor>& processor) { processor_ = processor; }

TxPointer<TxRenderListProcessor> TxPlatformResource::GetProcessor() const { return processor_.Lock(); }

void TxPlatformResource::DeleteAfterLastHandle()
{
    // The strong handle keeps the processor alive during the call below.
    TxPointer<TxRenderListProcessor> processor = processor_.Lock();
    if (processor) {
        processor->QueueDestroy(this);
        // The processor now owns this object, so nothing here may touch it again.
        return;
    }
    delete this;
}

TxStreamMemory TxGetStreamMemory(const TxPointer<TxStream>& stream)
{
    TxStreamMemory memory;
    if (!stream || !stream->IsMemoryBacked()) return memory;
    memory.data = stream->GetData();
    memory.size = memory.data != nullptr ? stream->GetSize() : 0;
    return memory;
}
