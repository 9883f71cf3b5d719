// The OpenGL index buffer: one element array buffer.
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"

class TxResourceIndexBufferOpenGL : public TxPlatformResourceIndexBufferBase {
public:
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) override;
    bool Bind() override;

    uint32_t buffer = 0;
};
