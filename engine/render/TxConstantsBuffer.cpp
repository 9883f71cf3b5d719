/*
 * Ties a constants buffer resource to its back-end object, which both constructors make up front,
 * and offers one call that creates the resource and requests its load.
 */
#include "engine/render/TxConstantsBuffer.h"

#include "engine/render/TxResourceManager.h"

namespace {

TxPointer<TxPlatformResource> NewConstantsBufferBackEnd()
{
    return TxPointer<TxPlatformResource>(new TxFakeResourceConstantsBuffer());
}

}  // namespace

TxConstantsBuffer::TxConstantsBuffer()
    : TxResource(kTxResourceConstantsBuffer, NewConstantsBufferBackEnd(), TxPointer<TxStream>())
{
}

TxConstantsBuffer::TxConstantsBuffer(const TxPointer<TxStream>& data)
    : TxResource(kTxResourceConstantsBuffer, NewConstantsBufferBackEnd(), data)
{
}

TxPlatformResourceConstantsBuffer* TxConstantsBuffer::GetPlatformBuffer() const
{
    // The unchecked cast relies on both constructors passing in a TxFakeResourceConstantsBuffer,
    // which derives from the type returned.
    return static_cast<TxPlatformResourceConstantsBuffer*>(GetPlatformObject());
}

TxPointer<TxConstantsBuffer> CreateConstantsBuffer(const TxPointer<TxStream>& data)
{
    TxPointer<TxConstantsBuffer> buffer(new TxConstantsBuffer(data));
    TxRequestLoad(buffer);
    return buffer;
}
