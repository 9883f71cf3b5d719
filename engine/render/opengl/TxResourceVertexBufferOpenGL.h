// The OpenGL vertex buffer: one array buffer; binding also points the
// vertex attributes of its format at it.
#pragma once

#include "engine/render/TxPlatformResourceBuffers.h"

class TxResourceVertexBufferOpenGL : public TxPlatformResourceVertexBufferBase {
public:
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool Update(const TxPointer<TxStream>& data, int32_t first, int32_t count) override;
    bool Bind() override;

    uint32_t buffer = 0;
};
