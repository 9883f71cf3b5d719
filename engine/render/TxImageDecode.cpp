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

// Largest encoded file read.
constexpr uint64_t kMaxFileBytes = 0x7FFFFFFFu;
// Largest image decoded, each side: twice the game's largest texture (the
// 2048-pixel atlas pages; the splash pictures are 1920 x 1080), so 64 MiB
// of pixels at most.
constexpr uint32_t kMaxImageSide = 4096;

// The image's size from its header alone (the decoders that can read
// headers only); false when the type cannot be read that way, the header
// does not read, or the image is larger than the game's textures. A file is
// decoded only when this holds, so that a few bytes claiming a huge image
// never reach an allocation of its size.
bool HeaderFits(FREE_IMAGE_FORMAT type, FIMEMORY* memory)
{
    if (!FreeImage_FIFSupportsNoPixels(type)) return false;
    FIBITMAP* header = FreeImage_LoadFromMemory(type, memory, FIF_LOAD_NOPIXELS);
    if (header == nullptr) return false;
    const uint32_t w = FreeImage_GetWidth(header);
    const uint32_t h = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide;
}

}  // namespace

bool TxGetPremultiplyTextures() { return g_premultiply.load(); }
void TxSetPremultiplyTextures(bool on) { g_premultiply.store(on); }

TxPointer<TxStream> DecodeImage(const TxPointer<TxStream>& source, bool premultiply, uint32_t& format, int32_t& width,
                                int32_t& height)
{
    TxPointer<TxStream> result;
    if (!source) return result;
    const uint64_t size = source->GetSize();
    const uint64_t position = source->Tell();
    if (position >= size || size - position > kMaxFileBytes) return result;
    const uint32_t count = static_cast<uint32_t>(size - position);
    // One byte more than the data, zero, as a guard for the decoders.
    std::vector<uint8_t> bytes(static_cast<size_t>(count) + 1, 0);
    const uint32_t read = source->Read(bytes.data(), count);
    StartFreeImage();

    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), read);
    if (memory == nullptr) return result;
    const FREE_IMAGE_FORMAT type = FreeImage_GetFileTypeFromMemory(memory, 0);
    FIBITMAP* loaded =
        type != FIF_UNKNOWN && HeaderFits(type, memory) ? FreeImage_LoadFromMemory(type, memory, 0) : nullptr;
    FIBITMAP* converted = nullptr;
    if (loaded != nullptr) {
        converted = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
    }
    if (converted != nullptr) {
        const uint32_t w = FreeImage_GetWidth(converted);
        const uint32_t h = FreeImage_GetHeight(converted);
        const uint64_t bytesNeeded = static_cast<uint64_t>(w) * h * 4;
        if (w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide) {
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
