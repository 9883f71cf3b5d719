// Reads one binary table file of the game archive from start to end. Opening
// waits until the file can be read and puts a read-ahead stream in front of
// it, so that the many small reads of a table reader do not each go to the
// archive. A missing or unreadable file leaves the reader empty: its size is
// 0 and every read returns 0.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxStream.h"
#include "platform/ByteCursor.h"

namespace gml {

// The reader is also the byte source of a platform::ByteReader, through
// which the table readers parse with bounds checks:
//     BinaryFileReader file; file.Open(path);
//     platform::ByteReader in(file);
class BinaryFileReader final : public platform::ByteSource {
public:
    // The read-ahead: 4 buffers of 64 KiB.
    static constexpr int32_t kReadAheadBuffers = 4;
    static constexpr int32_t kReadAheadBufferBytes = 0x10000;

    BinaryFileReader() = default;
    ~BinaryFileReader() override { Close(); }
    BinaryFileReader(const BinaryFileReader&) = delete;
    BinaryFileReader& operator=(const BinaryFileReader&) = delete;

    // Opens the path for reading (backslashes count as slashes, doubled
    // slashes collapse). Afterwards the reader holds the read-ahead stream,
    // or nothing when the file cannot be had.
    void Open(const TxString& path);
    // Reads from a stream the caller already has (a file that was opened
    // some other way, or bytes in memory).
    void OpenStream(const TxPointer<TxStream>& stream);

    // The next bytes; the number read (0 without a stream; fewer than asked
    // only at the end of the file). The rest of the destination is left as
    // it was.
    uint32_t Read(void* destination, uint32_t count);
    // The file's size in bytes, 0 without a stream.
    uint64_t GetSize();
    // The position of the next byte, 0 without a stream.
    uint64_t Tell();
    // Lets the stream go; later calls behave as on a reader never opened.
    void Close();

    bool IsOpen() const { return static_cast<bool>(stream_); }

    // platform::ByteSource: the bytes from the position to the end.
    uint64_t Remaining() override;
    bool Take(void* destination, size_t count) override;

private:
    TxPointer<TxStream> stream_;
};

}  // namespace gml
