#include "runekiln/lib/containers/MemoryReader.h"

#include <new>

#include "platform/ByteCursor.h"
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

namespace {

// A cursor over the buffer's bytes from its position to its end (none for
// a position outside the buffer).
platform::ByteReader cursor_of(const MemoryBuffer* b)
{
    if (!b || !b->data || b->position < 0 || b->position > b->length) return platform::ByteReader();
    return platform::ByteReader(b->data + b->position, static_cast<size_t>(b->length - b->position));
}

// Reads one field through the cursor; a field that is not all there moves
// the position to the end, so that every later read fails too.
template <class Read>
bool read_field(MemoryBuffer* b, Read read)
{
    platform::ByteReader in = cursor_of(b);
    read(in);
    if (in.Failed()) {
        if (b) b->position = b->length;
        return false;
    }
    b->position += static_cast<int32_t>(in.Position());
    return true;
}

}  // namespace

bool MemoryReader::Read(void* destination, int32_t n)
{
    if (n <= 0) return n == 0;
    return read_field(buffer_, [&](platform::ByteReader& in) { in.ReadBytes(destination, static_cast<size_t>(n)); });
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
    uint32_t read = 0;
    if (!read_field(buffer_, [&](platform::ByteReader& in) { read = in.ReadU32(); })) return false;
    value = read;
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
    uint64_t read = 0;
    if (!read_field(buffer_, [&](platform::ByteReader& in) { read = in.ReadU64(); })) return false;
    value = read;
    return true;
}

bool MemoryReader::ReadF64(double& value)
{
    double read = 0;
    if (!read_field(buffer_, [&](platform::ByteReader& in) { read = in.ReadF64(); })) return false;
    value = read;
    return true;
}

int64_t MemoryReader::Remaining() const { return static_cast<int64_t>(cursor_of(buffer_).Remaining()); }

}  // namespace gml
