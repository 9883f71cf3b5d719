#include "engine/render/TxPlatformResourceTexture2dBase.h"

#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxImageDecode.h"

uint32_t TxTextureBytesPerPixel(uint32_t format)
{
    switch (format & 0xFFFFu) {
    case kTxTextureRGBA4:
    case kTxTextureRGB5A1:
        return 2;
    case kTxTextureRGBA16F:
        return 8;
    case kTxTextureRGBA32F:
        return 16;
    default:
        return 4;
    }
}

uint64_t TxTextureByteSize(uint32_t format, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0) return 0;
    return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * TxTextureBytesPerPixel(format);
}

namespace {

// The mask of 8-bit R, G, B, A pixels held whole in memory; empty for any
// other format, a render target or pixels that are not all there.
std::shared_ptr<const TxAlphaMask> MaskOf(TxStream& pixels, uint32_t format, int32_t width, int32_t height,
                                          int32_t renderTarget)
{
    if ((format & 0xFFFFu) != kTxTextureRGBA8 || renderTarget != 0 || !pixels.IsMemoryBacked()) return nullptr;
    const uint64_t needed = TxTextureByteSize(format, width, height);
    const uint8_t* bytes = pixels.GetData();
    if (needed == 0 || bytes == nullptr || pixels.GetSize() < needed) return nullptr;
    return std::make_shared<const TxAlphaMask>(bytes, width, height);
}

}  // namespace

bool TxPlatformResourceTexture2dBase::Load(TxPointer<TxStream>& data)
{
    alphaMask.reset();
    if (data && data->WaitUntilReady() && data->GetSize() != 0) {
        const uint64_t position = data->Tell();
        uint32_t decodedFormat = 0;
        int32_t decodedWidth = 0;
        int32_t decodedHeight = 0;
        TxPointer<TxStream> pixels =
            DecodeImage(data, TxGetPremultiplyTextures(), decodedFormat, decodedWidth, decodedHeight);
        if (pixels) {
            format = (format & 0xFFFF0000u) | decodedFormat;
            width = decodedWidth;
            height = decodedHeight;
            data = pixels;
            alphaMask = MaskOf(*data, format, width, height, renderTarget);
            return true;
        }
        // Raw pixels of the size given at creation, from the same position.
        data->Seek(position);
        const uint64_t size = data->GetSize();
        const uint64_t remaining = size > position ? size - position : 0;
        const uint64_t needed = TxTextureByteSize(format, width, height);
        if (needed == 0 || remaining < needed) {
            // Too short (or no size to fill): a texture without data, never
            // a read past the bytes there are.
            data.Release();
            return true;
        }
        if (!data->IsMemoryBacked() || position != 0) {
            TxPointer<TxStream> copy(new TxMemoryStream(data));
            data = copy;
        }
        alphaMask = MaskOf(*data, format, width, height, renderTarget);
        return true;
    }
    return !data || data->IsMemoryBacked();
}
