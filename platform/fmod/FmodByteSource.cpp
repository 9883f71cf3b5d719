/*
 * Serves reads from a memory block, with the position kept between 0 and the size.
 */
#include "platform/fmod/FmodByteSource.h"

#include <cstring>

namespace FMOD {

size_t MemoryByteSource::Read(void* buffer, size_t size)
{
    size_t left = size_ - position_;
    // Comparing with what is left avoids an overflowing position + size.
    size_t count = size < left ? size : left;
    if (count > 0) std::memcpy(buffer, data_ + position_, count);
    position_ += count;
    return count;
}

bool MemoryByteSource::Seek(uint64_t position)
{
    if (position > size_) return false;
    position_ = static_cast<size_t>(position);
    return true;
}

}  // namespace FMOD
