/*
 * Raw bytes and the typed fields alike go through WriteField, which sets a cursor over the room
 * left, runs one write and advances the position only when the cursor did not fail. The position
 * lives in the MemoryBuffer, so whatever moves it there also moves the next write, while the
 * failed flag belongs to this writer. WriteAt, Trim and SaveFile neither test nor set that flag.
 */
#include "runekiln/lib/containers/MemoryWriter.h"

#include <cstring>
#include <new>

#include "platform/ByteCursor.h"
#include "runekiln/lib/storage/FileHandleTable.h"

namespace gml {

namespace {

// A writer over the buffer's area from its position to its end (no room
// for a position outside the area).
platform::ByteWriter area_writer(MemoryBuffer* b)
{
    if (!b || !b->data || b->position < 0 || b->position > b->length) return platform::ByteWriter(nullptr, 0);
    // With length 16 and position 12 the cursor gets 4 bytes: a U32 fits, a U64 does not.
    return platform::ByteWriter(b->data + b->position, static_cast<size_t>(b->length - b->position));
}

}  // namespace

template <class Field>
bool MemoryWriter::WriteField(Field write)
{
    if (failed_) return false;
    platform::ByteWriter out = area_writer(buffer_);
    write(out);
    if (out.Failed()) {
        failed_ = true;
        return false;
    }
    if (buffer_) buffer_->position += static_cast<int32_t>(out.Position());
    return true;
}

bool MemoryWriter::Write(const void* source, int32_t n)
{
    // Tested before the cast to size_t, which would turn -1 into an enormous count.
    if (n < 0) {
        failed_ = true;
        return false;
    }
    return WriteField([&](platform::ByteWriter& out) { out.WriteBytes(source, static_cast<size_t>(n)); });
}

// The bound is the whole area, not the position, so bytes beyond the last sequential write can be
// patched too. The position stays where it is.
bool MemoryWriter::WriteAt(int32_t offset, const void* source, int32_t n)
{
    MemoryBuffer* b = buffer_;
    if (n < 0 || offset < 0 || !b || !b->data || b->length < 0) return false;
    platform::ByteWriter area(b->data, static_cast<size_t>(b->length));
    return area.WriteAt(static_cast<size_t>(offset), source, static_cast<size_t>(n));
}

bool MemoryWriter::WriteU32(uint32_t value)
{
    return WriteField([&](platform::ByteWriter& out) { out.WriteU32(value); });
}

bool MemoryWriter::WriteI32(int32_t value) { return WriteU32(static_cast<uint32_t>(value)); }

bool MemoryWriter::WriteU64(uint64_t value)
{
    return WriteField([&](platform::ByteWriter& out) { out.WriteU64(value); });
}

bool MemoryWriter::WriteF64(double value)
{
    return WriteField([&](platform::ByteWriter& out) { out.WriteF64(value); });
}

void MemoryWriter::Trim()
{
    MemoryBuffer* b = buffer_;
    if (!b) return;
    int32_t size = b->position;
    if (size < 0) size = 0;
    if (size > b->length) size = b->length;
    if (b->ownsData) {
        // Size 0 still allocates one byte, so owned data never becomes null here.
        uint8_t* exact = new (std::nothrow) uint8_t[size > 0 ? size : 1];
        if (!exact) return;  // keep the larger area rather than lose the data
        if (size > 0) std::memcpy(exact, b->data, static_cast<size_t>(size));
        delete[] b->data;
        b->data = exact;
    }
    b->length = size;
}

bool MemoryWriter::SaveFile(const TxString& name)
{
    FileHandleTable* files = FileHandleTable::Instance();
    MemoryBuffer* b = buffer_;
    if (!files || !b) return false;
    int32_t count = b->position;
    if (count < 0) count = 0;
    if (count > b->length) count = b->length;
    int32_t slot = files->Open(name, FileHandleTable::kModeWrite);
    if (slot < 0) return false;
    // An empty buffer still creates the file and counts as success, since 0 bytes were due.
    int32_t written = (count > 0 && b->data) ? files->Write(slot, b->data, count) : 0;
    files->Close(slot);
    return written == count;
}

}  // namespace gml
