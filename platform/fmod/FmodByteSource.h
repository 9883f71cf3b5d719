// A readable, seekable run of bytes: what the Ogg Vorbis decoder reads.
#pragma once

#include <cstddef>
#include <cstdint>

namespace FMOD {

class ByteSource {
public:
    // Up to size bytes from the position, which moves past them; fewer at
    // the end, 0 on failure.
    virtual size_t Read(void* buffer, size_t size) = 0;
    // False for a position past the end.
    virtual bool Seek(uint64_t position) = 0;
    virtual uint64_t Tell() = 0;
    virtual uint64_t Size() = 0;

protected:
    ~ByteSource() = default;
};

// A source over bytes the caller keeps.
class MemoryByteSource : public ByteSource {
public:
    MemoryByteSource(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    size_t Read(void* buffer, size_t size) override;
    bool Seek(uint64_t position) override;
    uint64_t Tell() override { return position_; }
    uint64_t Size() override { return size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

}  // namespace FMOD
