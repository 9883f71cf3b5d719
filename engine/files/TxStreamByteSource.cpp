/*
 * Hands a stream's bytes to a bounds-checked reader, asking for size and position only once, at
 * construction, so nothing else may move the stream meanwhile.
 */
#include "engine/files/TxStreamByteSource.h"

#include <cstddef>

TxStreamByteSource::TxStreamByteSource(TxStream& stream)
    : stream_(stream), size_(stream.GetSize()), position_(stream.Tell())
{
}

uint64_t TxStreamByteSource::Remaining() { return size_ > position_ ? size_ - position_ : 0; }

bool TxStreamByteSource::Take(void* destination, size_t count)
{
    uint8_t* out = static_cast<uint8_t*>(destination);
    while (count > 0) {
        const uint32_t step = count > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(count);
        const uint32_t got = stream_.Read(out, step);
        // A read of 0 would repeat this loop forever, and one above step would wrap count.
        if (got == 0 || got > step) {
            // The stream is shorter than it said.
            position_ = size_;
            return false;
        }
        position_ += got;
        out += got;
        count -= got;
    }
    return true;
}
