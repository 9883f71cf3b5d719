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
    // Moves past n bytes, with the failure rule of Read.
    bool Skip(int32_t n);
    // Little-endian fields read through Read. When the field is not all
    // there, false is returned and the output keeps its value.
    bool ReadU32(uint32_t& value);
    bool ReadI32(int32_t& value);
    bool ReadU64(uint64_t& value);
    bool ReadF64(double& value);
    // Bytes between the position and the end of the buffer (0 without one),
    // against which stored counts are checked before anything is read or
    // allocated from them.
    int64_t Remaining() const;

    MemoryBuffer* Buffer() const { return buffer_; }
    bool OwnsBuffer() const { return ownsBuffer_; }

private:
    void ReleaseOwned();

    bool ownsBuffer_ = false;
    MemoryBuffer* buffer_ = nullptr;
};

}  // namespace gml
