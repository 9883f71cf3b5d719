#include "engine/render/TxConstantsBuffer.h"

#include "engine/render/TxResourceManager.h"

namespace {

TxPointer<TxPlatformResource> NewBackEnd() { return TxPointer<TxPlatformResource>(new TxFakeResourceConstantsBuffer()); }

}  // namespace

TxConstantsBuffer::TxConstantsBuffer() : TxResource(kTxResourceConstantsBuffer, NewBackEnd(), TxPointer<TxStream>()) {}

TxConstantsBuffer::TxConstantsBuffer(const TxPointer<TxStream>& data)
    : TxResource(kTxResourceConstantsBuffer, NewBackEnd(), data)
{
}

TxPlatformResourceConstantsBuffer* TxConstantsBuffer::GetPlatformBuffer() const
{
    return static_cast<TxPlatformResourceConstantsBuffer*>(GetPlatformObject());
}

TxPointer<TxConstantsBuffer> CreateConstantsBuffer(const TxPointer<TxStream>& data)
{
    TxPointer<TxConstantsBuffer> buffer(new TxConstantsBuffer(data));
    TxRequestLoad(buffer);
    return buffer;
}
