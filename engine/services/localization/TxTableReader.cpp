/*
 * Funnels every field read through ReadBytes, which checks the request against a position counted
 * here rather than asking the stream again, so other code must not move the stream meanwhile.
 */
#include "engine/services/localization/TxTableReader.h"

#include "platform/LittleEndian.h"

TxTableReader::TxTableReader(TxStream& stream) : stream_(stream), size_(stream.GetSize()), position_(stream.Tell()) {}

// Unsigned subtraction would wrap to a huge count if the stream started beyond its size, so that
// case yields 0.
uint64_t TxTableReader::Remaining() const { return size_ > position_ ? size_ - position_ : 0; }

bool TxTableReader::ReadBytes(void* destination, uint32_t count)
{
    if (count > Remaining()) return false;
    if (count == 0) return true;
    if (stream_.Read(destination, count) != count) {
        // A short read means the stream is shorter than it said; nothing
        // after this point can be trusted.
        position_ = size_;
        return false;
    }
    position_ += count;
    return true;
}

bool TxTableReader::ReadUInt32(uint32_t& value)
{
    uint8_t raw[4];
    if (!ReadBytes(raw, 4)) return false;
    value = platform::LoadLe32(raw);
    return true;
}

bool TxTableReader::ReadInt32(int32_t& value)
{
    uint32_t raw = 0;
    if (!ReadUInt32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
}
