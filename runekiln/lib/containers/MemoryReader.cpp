#include "runekiln/lib/containers/MemoryReader.h"

#include <cstring>
#include <new>

#include "platform/LittleEndian.h"
#include "runekiln/lib/storage/FileHandleTable.h"

namespace gml {

MemoryReader::~MemoryReader() { ReleaseOwned(); }

void MemoryReader::ReleaseOwned()
{
    if (ownsBuffer_) delete buffer_;  // the buffer frees data it owns
    ownsBuffer_ = false;
    buffer_ = nullptr;
}

bool MemoryReader::LoadFile(const TxString& name)
{
    FileHandleTable* files = FileHandleTable::Instance();
    if (!files || !files->Exists(name)) return false;
    int32_t slot = files->Open(name, FileHandleTable::kModeRead);
    if (slot < 0) return false;
    int32_t size = files->Size(slot);
    if (size < 0) size = 0;
    uint8_t* data = new (std::nothrow) uint8_t[size > 0 ? size : 1]();
    if (!data) {
        files->Close(slot);
        return false;
    }
    int32_t got = size > 0 ? files->Read(slot, data, size) : 0;
    files->Close(slot);
    if (got < 0) got = 0;
    if (got > size) got = size;

    ReleaseOwned();
    buffer_ = new MemoryBuffer();
    buffer_->data = data;
    buffer_->length = got;  // only the bytes the file really gave are readable
    buffer_->position = 0;
    buffer_->hasContent = 1;
    buffer_->ownsData = 1;
    ownsBuffer_ = true;
    return true;
}

bool MemoryReader::Read(void* destination, int32_t n)
{
    if (n <= 0) return n == 0;
    MemoryBuffer* b = buffer_;
    if (b && b->data && b->position >= 0 && b->position <= b->length && n <= b->length - b->position) {
        std::memcpy(destination, b->data + b->position, static_cast<size_t>(n));
        b->position += n;
        return true;
    }
    std::memset(destination, 0, static_cast<size_t>(n));
    if (b) b->position = b->length;
    return false;
}

bool MemoryReader::Skip(int32_t n)
{
    if (n <= 0) return n == 0;
    MemoryBuffer* b = buffer_;
    if (b && b->data && b->position >= 0 && b->position <= b->length && n <= b->length - b->position) {
        b->position += n;
        return true;
    }
    if (b) b->position = b->length;
    return false;
}

bool MemoryReader::ReadU32(uint32_t& value)
{
    uint8_t bytes[4];
    if (!Read(bytes, 4)) return false;
    value = platform::LoadLe32(bytes);
    return true;
}

bool MemoryReader::ReadI32(int32_t& value)
{
    uint32_t bits = 0;
    if (!ReadU32(bits)) return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool MemoryReader::ReadU64(uint64_t& value)
{
    uint8_t bytes[8];
    if (!Read(bytes, 8)) return false;
    value = platform::LoadLe64(bytes);
    return true;
}

bool MemoryReader::ReadF64(double& value)
{
    uint8_t bytes[8];
    if (!Read(bytes, 8)) return false;
    value = platform::LoadLeDouble(bytes);
    return true;
}

int64_t MemoryReader::Remaining() const
{
    const MemoryBuffer* buffer = buffer_;
    if (!buffer || buffer->position >= buffer->length) return 0;
    return static_cast<int64_t>(buffer->length) - buffer->position;
}

}  // namespace gml
