// The texture description every back-end texture holds, and the texture
// load shared by both back-ends: an image file is decoded into 32-bit
// R, G, B, A pixels; other data is taken as raw pixels of the format and
// size given at creation, but only when it holds all of them. The load of
// 8-bit R, G, B, A pixels also notes which of them are not fully
// transparent (TxAlphaMask).
#pragma once

#include "engine/render/TxAlphaMask.h"
#include "engine/render/TxPlatformResource.h"

#include <cstdint>
#include <memory>

// Colour formats (low 16 bits of the format word).
constexpr uint32_t kTxTextureRGBA8 = 0;
constexpr uint32_t kTxTextureRGBA4 = 2;
constexpr uint32_t kTxTextureRGB5A1 = 3;
constexpr uint32_t kTxTextureRGBA16F = 4;
constexpr uint32_t kTxTextureRGBA32F = 5;
// Depth-buffer flags (high 16 bits).
constexpr uint32_t kTxDepth16 = 0x10000;
constexpr uint32_t kTxDepth24 = 0x20000;
constexpr uint32_t kTxDepth32 = 0x40000;
constexpr uint32_t kTxDepth32F = 0x80000;
constexpr uint32_t kTxDepth24Stencil8 = 0x100000;
constexpr uint32_t kTxDepth32FStencil8 = 0x400000;

// Bytes of one pixel of the colour format (low 16 bits of the word): 4, 2,
// 2, 8, 16; formats without their own layout count as 8-bit RGBA (4).
uint32_t TxTextureBytesPerPixel(uint32_t format);
// Bytes of a width x height rectangle of the format; 0 for an empty or
// negative size.
uint64_t TxTextureByteSize(uint32_t format, int32_t width, int32_t height);

class TxPlatformResourceTexture2dBase : public TxPlatformResource {
public:
    // Decodes an image, or keeps raw pixels that cover the whole texture;
    // anything else leaves the texture without data. False only for a stream
    // that is present but never became ready, or is empty and not in memory.
    bool Load(TxPointer<TxStream>& data) override;

    uint32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowLength = 0;
    int32_t renderTarget = 0;
    int32_t minFilter = 0;
    int32_t magFilter = 0;
    int32_t addressU = 1;
    int32_t addressV = 1;
    // Which texels the loaded pixels show (8-bit R, G, B, A pixels only);
    // empty otherwise, or once taken.
    std::shared_ptr<const TxAlphaMask> alphaMask;
};

// The operations the processors use on a back-end texture.
class TxPlatformResourceTexture2d : public TxPlatformResourceTexture2dBase {
public:
    // The caller has bound the texture. Refused (false) for a rectangle
    // outside the texture or data shorter than the rectangle's pixels.
    virtual bool Update(const TxPointer<TxStream>& data, int32_t level, int32_t x, int32_t y, int32_t width,
                        int32_t height) = 0;
    // Releases the stream; false.
    virtual bool TakeStream(TxPointer<TxStream>& data)
    {
        data.Release();
        return false;
    }
    virtual bool IsRenderTarget() const = 0;
    virtual void Bind(uint32_t unit) = 0;
    virtual void BindFramebuffer() = 0;
    virtual void SetTexture(uint32_t stage) {}
    virtual void SetAsRenderTarget(uint32_t index) {}
};
