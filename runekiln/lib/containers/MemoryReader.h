// Sequential reader over a MemoryBuffer. A reader made over a buffer does
// not own it; one that loaded a file owns the buffer it made and frees it.
//
// Reads never leave the buffer: a read of more bytes than remain (or from a
// reader without a buffer) fills the destination with zeros, moves the
// position to the end so that every later read fails too, and returns false.
// A negative count is refused without touching anything.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/containers/MemoryBuffer.h"

namespace gml {

class MemoryReader {
public:
    explicit MemoryReader(MemoryBuffer* buffer = nullptr) : buffer_(buffer) {}
    MemoryReader(const MemoryReader&) = delete;
    MemoryReader& operator=(const MemoryReader&) = delete;
    ~MemoryReader();

    // When the file exists (file built-ins' table), the reader owns a new
    // buffer holding the whole file (position 0, both flags set) and true is
    // returned; otherwise nothing changes.
    bool LoadFile(const TxString& name);

    bool Read(void* destination, int32_t n);

    MemoryBuffer* Buffer() const { return buffer_; }
    bool OwnsBuffer() const { return ownsBuffer_; }

private:
    void ReleaseOwned();

    bool ownsBuffer_ = false;
    MemoryBuffer* buffer_ = nullptr;
};

}  // namespace gml
