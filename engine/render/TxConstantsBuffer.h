// A constants buffer resource: the shader constants a program's users set,
// collected for the render thread (TxFakeResourceConstantsBuffer).
#pragma once

#include "engine/render/TxFakeResourceConstantsBuffer.h"
#include "engine/render/TxResource.h"

class TxConstantsBuffer : public TxResource {
public:
    TxConstantsBuffer();
    explicit TxConstantsBuffer(const TxPointer<TxStream>& data);

    TxPlatformResourceConstantsBuffer* GetPlatformBuffer() const;
};

TxPointer<TxConstantsBuffer> CreateConstantsBuffer(const TxPointer<TxStream>& data);
