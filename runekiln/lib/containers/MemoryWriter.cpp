#include "runekiln/lib/containers/MemoryWriter.h"

#include <cstring>
#include <new>

#include "platform/LittleEndian.h"
#include "runekiln/lib/storage/FileHandleTable.h"

namespace gml {

bool MemoryWriter::Write(const void* source, int32_t n)
{
    if (n == 0 && !failed_) return true;
    MemoryBuffer* b = buffer_;
    if (failed_ || n < 0 || !b || !b->data || b->position < 0 || b->position > b->length ||
        n > b->length - b->position) {
        failed_ = true;
        return false;
    }
    std::memcpy(b->data + b->position, source, static_cast<size_t>(n));
    b->position += n;
    return true;
}

bool MemoryWriter::WriteAt(int32_t offset, const void* source, int32_t n)
{
    MemoryBuffer* b = buffer_;
    if (n < 0 || offset < 0 || !b || !b->data || offset > b->length || n > b->length - offset) return false;
    if (n > 0) std::memcpy(b->data + offset, source, static_cast<size_t>(n));
    return true;
}

bool MemoryWriter::WriteU32(uint32_t value)
{
    uint8_t bytes[4];
    platform::StoreLe32(bytes, value);
    return Write(bytes, 4);
}

bool MemoryWriter::WriteI32(int32_t value) { return WriteU32(static_cast<uint32_t>(value)); }

bool MemoryWriter::WriteU64(uint64_t value)
{
    uint8_t bytes[8];
    platform::StoreLe64(bytes, value);
    return Write(bytes, 8);
}

bool MemoryWriter::WriteF64(double value)
{
    uint8_t bytes[8];
    platform::StoreLeDouble(bytes, value);
    return Write(bytes, 8);
}

void MemoryWriter::Trim()
{
    MemoryBuffer* b = buffer_;
    if (!b) return;
    int32_t size = b->position;
    if (size < 0) size = 0;
    if (size > b->length) size = b->length;
    if (b->ownsData) {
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
    int32_t written = (count > 0 && b->data) ? files->Write(slot, b->data, count) : 0;
    files->Close(slot);
    return written == count;
}

}  // namespace gml
