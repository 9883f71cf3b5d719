/*
 * Reads and writes little-endian values over a plain memory area, a ByteSource or a growing
 * vector. The typed reads go through ByteReader::Take and the typed writes through
 * ByteWriter::WriteBytes, which check the bounds before any byte moves. A refused call sets
 * failed_, and nothing here clears it: later reads give zero or empty text and later writes are
 * refused, so a run of calls can be checked once at the end. WriteAt stands apart and neither
 * consults nor sets that flag.
 */
#include "platform/ByteCursor.h"

#include <cstring>

namespace platform {

namespace {

// Shifts make the result independent of the host's byte order and alignment: bytes 34 12 (hex)
// give 0x34 | 0x12 << 8 = 0x1234. Each byte is widened to 64 bits first, since shifts reach 56.
uint64_t LoadLe(const uint8_t* in, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

void StoreLe(uint8_t* out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

// Discards through a fixed stack buffer, so a large count allocates nothing: 10000 bytes go as
// 4096, 4096 and 1808. On failure the earlier blocks are already consumed.
bool ByteSource::Pass(uint64_t count)
{
    uint8_t scratch[4096];
    while (count > 0) {
        const size_t step = count < sizeof scratch ? static_cast<size_t>(count) : sizeof scratch;
        if (!Take(scratch, step)) return false;
        count -= step;
    }
    return true;
}

// Null data counts as size 0, so a read from it fails the bounds check.
ByteReader::ByteReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0)
{
}

uint64_t ByteReader::Remaining()
{
    if (failed_) return 0;
    if (source_) return source_->Remaining();
    return size_ - position_;
}

// Divides rather than multiplies, so a huge count cannot overflow: with 20 bytes left and records
// of 8, two fit and three do not.
bool ByteReader::Fits(uint64_t count, uint64_t recordBytes)
{
    const uint64_t left = Remaining();
    if (recordBytes == 0) return !failed_;
    return count <= left / recordBytes;
}

bool ByteReader::Take(void* destination, size_t count)
{
    // failed_ is tested too, because a count of zero would pass the size test even after a
    // failure.
    if (count > Remaining() || failed_) {
        failed_ = true;
        return false;
    }
    if (count == 0) return true;
    if (source_) {
        if (!source_->Take(destination, count)) {
            // The source said it held the bytes and then did not give them:
            // nothing after this point can be trusted.
            failed_ = true;
            return false;
        }
    } else {
        std::memcpy(destination, data_ + position_, count);
    }
    position_ += count;
    return true;
}

uint8_t ByteReader::ReadU8()
{
    uint8_t byte = 0;
    return Take(&byte, 1) ? byte : 0;
}

uint16_t ByteReader::ReadU16()
{
    uint8_t bytes[2];
    return Take(bytes, 2) ? static_cast<uint16_t>(LoadLe(bytes, 2)) : 0;
}

int16_t ByteReader::ReadI16() { return static_cast<int16_t>(ReadU16()); }

uint32_t ByteReader::ReadU32()
{
    uint8_t bytes[4];
    return Take(bytes, 4) ? static_cast<uint32_t>(LoadLe(bytes, 4)) : 0;
}

int32_t ByteReader::ReadI32() { return static_cast<int32_t>(ReadU32()); }

uint64_t ByteReader::ReadU64()
{
    uint8_t bytes[8];
    return Take(bytes, 8) ? LoadLe(bytes, 8) : 0;
}

int64_t ByteReader::ReadI64() { return static_cast<int64_t>(ReadU64()); }

float ByteReader::ReadF32()
{
    const uint32_t bits = ReadU32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double ByteReader::ReadF64()
{
    const uint64_t bits = ReadU64();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool ByteReader::ReadBytes(void* destination, size_t count)
{
    if (count > 0 && !destination) {
        failed_ = true;
        return false;
    }
    if (Take(destination, count)) return true;
    // Clears whatever a failing source may have partly filled in.
    if (count > 0 && destination) std::memset(destination, 0, count);
    return false;
}

std::string ByteReader::ReadString(size_t count)
{
    // Checked before the string is allocated, so a corrupt length cannot demand a huge buffer.
    if (!Has(count)) {
        failed_ = true;
        return std::string();
    }
    std::string text(count, '\0');
    if (!Take(text.data(), count)) return std::string();
    return text;
}

std::string ByteReader::ReadSizedString(uint32_t maxLength)
{
    const uint32_t length = ReadU32();
    if (length > maxLength) {
        failed_ = true;
        return std::string();
    }
    return ReadString(length);
}

bool ByteReader::Skip(uint64_t count)
{
    if (count > Remaining() || failed_) {
        failed_ = true;
        return false;
    }
    if (source_ && count > 0 && !source_->Pass(count)) {
        failed_ = true;
        return false;
    }
    position_ += count;
    return true;
}

size_t ByteWriter::Position() const { return vector_ ? vector_->size() : position_; }

size_t ByteWriter::Remaining() const
{
    if (failed_) return 0;
    const size_t used = Position();
    // A vector may already be longer than capacity_; the test keeps the subtraction from wrapping.
    return capacity_ > used ? capacity_ - used : 0;
}

bool ByteWriter::WriteBytes(const void* source, size_t count)
{
    if (failed_ || count > Remaining() || (count > 0 && !source)) {
        failed_ = true;
        return false;
    }
    if (count == 0) return true;
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    if (vector_) {
        vector_->insert(vector_->end(), bytes, bytes + count);
    } else {
        std::memcpy(area_ + position_, bytes, count);
        position_ += count;
    }
    return true;
}

bool ByteWriter::WriteU8(uint8_t value) { return WriteBytes(&value, 1); }

bool ByteWriter::WriteU16(uint16_t value)
{
    uint8_t bytes[2];
    StoreLe(bytes, value, 2);
    return WriteBytes(bytes, 2);
}

bool ByteWriter::WriteU32(uint32_t value)
{
    uint8_t bytes[4];
    StoreLe(bytes, value, 4);
    return WriteBytes(bytes, 4);
}

bool ByteWriter::WriteU64(uint64_t value)
{
    uint8_t bytes[8];
    StoreLe(bytes, value, 8);
    return WriteBytes(bytes, 8);
}

bool ByteWriter::WriteF32(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteU32(bits);
}

bool ByteWriter::WriteF64(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteU64(bits);
}

bool ByteWriter::WriteSizedString(std::string_view text)
{
    // Room for prefix and text is checked together, so a refusal leaves no lone prefix. With 10
    // bytes left, 6 characters fit and 7 do not.
    if (failed_ || text.size() > UINT32_MAX || text.size() > Remaining() || 4 > Remaining() - text.size()) {
        failed_ = true;
        return false;
    }
    return WriteU32(static_cast<uint32_t>(text.size())) && WriteBytes(text.data(), text.size());
}

// Overwrites in place without moving the position; a vector never grows here.
bool ByteWriter::WriteAt(size_t offset, const void* source, size_t count)
{
    const size_t limit = vector_ ? vector_->size() : capacity_;
    if (offset > limit || count > limit - offset || (count > 0 && !source)) return false;
    if (count == 0) return true;
    uint8_t* base = vector_ ? vector_->data() : area_;
    std::memcpy(base + offset, source, count);
    return true;
}

}  // namespace platform
