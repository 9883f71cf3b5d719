// The OpenGL texture: the texture object and, for a render target, a
// framebuffer with an optional depth (and stencil) renderbuffer.
#pragma once

#include "engine/render/TxPlatformResourceTexture2dBase.h"

#include <cstdint>

class TxResourceTexture2dOpenGL : public TxPlatformResourceTexture2d {
public:
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool Update(const TxPointer<TxStream>& data, int32_t level, int32_t x, int32_t y, int32_t width,
                int32_t height) override;
    bool IsRenderTarget() const override { return framebuffer != 0; }
    void Bind(uint32_t unit) override;
    void BindFramebuffer() override;

    uint32_t texture = 0;
    uint32_t renderbuffer = 0;
    uint32_t framebuffer = 0;
};
