// Image files decoded for textures (FreeImage, every type it reads). The
// input is the file. A decoded image is at most 4096 pixels a side and its
// pixels are exactly width x height x 4 bytes; the size is checked from the
// header before anything is decoded, so a few bytes claiming a huge image
// cost no more than the largest texture: run with -malloc_limit_mb=512 (a
// 4096-pixel square takes 64 MiB, FreeImage keeps two copies while it
// converts) to see that nothing allocates beyond that.
#include "FuzzSupport.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxImageDecode.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto* copy = new uint8_t[size + 1];
    if (size > 0) std::memcpy(copy, data, size);
    const TxPointer<TxStream> source(new TxMemoryStream(copy, size, true));
    uint32_t format = 7;
    int32_t width = -1;
    int32_t height = -1;
    const TxPointer<TxStream> pixels = DecodeImage(source, false, format, width, height);
    if (!pixels) {
        FUZZ_CHECK(format == 7 && width == -1 && height == -1);
        return 0;
    }
    FUZZ_CHECK(format == 0);
    FUZZ_CHECK(width > 0 && width <= 4096 && height > 0 && height <= 4096);
    FUZZ_CHECK(pixels->GetSize() == static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4);
    return 0;
}
