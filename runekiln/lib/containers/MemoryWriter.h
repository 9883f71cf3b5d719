// Sequential writer into a MemoryBuffer the caller provides (the saved game
// state's area, a room-state area); the writer never owns the buffer and
// never grows it.
//
// Writes never leave the area: a write that does not fit (or a negative
// count) writes nothing, marks the writer failed and returns false; every
// later Write is refused too, so a stream is never left with a field missing
// from its middle. WriteAt patches bytes inside the area only.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/containers/MemoryBuffer.h"

namespace gml {

class MemoryWriter {
public:
    explicit MemoryWriter(MemoryBuffer* buffer) : buffer_(buffer) {}

    bool Write(const void* source, int32_t n);
    bool WriteAt(int32_t offset, const void* source, int32_t n);
    // Little-endian fields, written through Write (so they fail the same way).
    bool WriteU32(uint32_t value);
    bool WriteI32(int32_t value);
    bool WriteU64(uint64_t value);
    bool WriteF64(double value);
    int32_t Position() const { return buffer_ ? buffer_->position : 0; }
    // True once a write was refused for want of room.
    bool Failed() const { return failed_; }

    // length = position; owned data is reallocated to exactly that size.
    void Trim();
    // Writes the first position bytes of the data to the named file (mode 3
    // of the file built-ins). True when every byte was written.
    bool SaveFile(const TxString& name);

    MemoryBuffer* Buffer() const { return buffer_; }

private:
    // Runs one write through a cursor over the area left; a write that does
    // not fit fails the writer.
    template <class Field>
    bool WriteField(Field write);

    MemoryBuffer* buffer_;
    bool failed_ = false;
};

}  // namespace gml
