// Reads the little-endian fields of a binary table from a stream and refuses
// every read that would go past the stream's end, so a truncated or corrupt
// table can be rejected before anything is allocated for it.
#pragma once

#include "engine/files/TxStream.h"

#include <cstdint>

class TxTableReader {
public:
    // Reads from the stream's current position up to its size.
    explicit TxTableReader(TxStream& stream);

    // Bytes left between the position and the end of the stream.
    uint64_t Remaining() const;

    // Each read answers false, reading nothing more, when the stream holds
    // fewer bytes than asked or delivers fewer than it holds.
    bool ReadUInt32(uint32_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadBytes(void* destination, uint32_t count);

private:
    TxStream& stream_;
    uint64_t size_;
    uint64_t position_;
};
