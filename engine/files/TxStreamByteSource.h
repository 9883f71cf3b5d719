// An engine stream as the source of a platform::ByteReader: the reader
// takes the stream's bytes from its current position up to its size, with
// the same bounds checks as a reader over memory.
//
//     TxStreamByteSource source(*stream);
//     platform::ByteReader in(source);
#pragma once

#include "engine/files/TxStream.h"
#include "platform/ByteCursor.h"

#include <cstdint>

class TxStreamByteSource final : public platform::ByteSource {
public:
    explicit TxStreamByteSource(TxStream& stream);

    uint64_t Remaining() override;
    bool Take(void* destination, size_t count) override;

private:
    TxStream& stream_;
    uint64_t size_;
    uint64_t position_;
};
