#include "engine/render/TxImageDecode.h"

#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxBufferStream.h"

#include <FreeImage.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

std::atomic<bool> g_premultiply{false};

void StartFreeImage()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_Initialise(FALSE); });
}

// Largest image accepted: width x height x 4 must fit a buffer.
constexpr uint64_t kMaxPixelBytes = 0x7FFFFFFFu;

}  // namespace

bool TxGetPremultiplyTextures() { return g_premultiply.load(); }
void TxSetPremultiplyTextures(bool on) { g_premultiply.store(on); }

TxPointer<TxStream> DecodeImage(const TxPointer<TxStream>& source, bool premultiply, uint32_t& format,
                                int32_t& width, int32_t& height)
{
    TxPointer<TxStream> result;
    if (!source) return result;
    const uint64_t size = source->GetSize();
    const uint64_t position = source->Tell();
    if (position >= size || size - position > kMaxPixelBytes) return result;
    const uint32_t count = static_cast<uint32_t>(size - position);
    // One byte more than the data, zero, as a guard for the decoders.
    std::vector<uint8_t> bytes(static_cast<size_t>(count) + 1, 0);
    const uint32_t read = source->Read(bytes.data(), count);
    StartFreeImage();

    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), read);
    if (memory == nullptr) return result;
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileTypeFromMemory(memory, 0);
    FIBITMAP* loaded = type != FIF_UNKNOWN ? FreeImage_LoadFromMemory(type, memory, 0) : nullptr;
    FIBITMAP* converted = nullptr;
    if (loaded != nullptr) {
        converted = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
    }
    if (converted != nullptr) {
        const uint32_t w = FreeImage_GetWidth(converted);
        const uint32_t h = FreeImage_GetHeight(converted);
        const uint64_t bytesNeeded = static_cast<uint64_t>(w) * h * 4;
        if (w > 0 && h > 0 && bytesNeeded <= kMaxPixelBytes) {
            if (premultiply) FreeImage_PreMultiplyWithAlpha(converted);
            TxPointer<TxBuffer> buffer(new TxBuffer());
            if (buffer->Allocate(static_cast<uint32_t>(bytesNeeded))) {
                uint8_t* out = buffer->Data();
                for (uint32_t row = 0; row < h; ++row) {
                    // FreeImage keeps rows bottom-up, pixels B, G, R, A.
                    const uint8_t* in = FreeImage_GetScanLine(converted, static_cast<int>(h - 1 - row));
                    for (uint32_t x = 0; x < w; ++x, in += 4, out += 4) {
                        out[0] = in[FI_RGBA_RED];
                        out[1] = in[FI_RGBA_GREEN];
                        out[2] = in[FI_RGBA_BLUE];
                        out[3] = in[FI_RGBA_ALPHA];
                    }
                }
                result = TxPointer<TxStream>(new TxBufferStream(buffer));
                format = 0;
                width = static_cast<int32_t>(w);
                height = static_cast<int32_t>(h);
            }
        }
        FreeImage_Unload(converted);
    }
    FreeImage_CloseMemory(memory);
    return result;
}
