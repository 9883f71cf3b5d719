/*
 * Wraps a single stream so that small table reads and the bounds-checked parser share one
 * position. Both ways of opening drop the former stream first and keep a new one only once it is
 * ready, so the remaining calls need only test for a null stream.
 */
#include "runekiln/lib/resources/BinaryFileReader.h"

#include "engine/files/TxFile.h"
#include "engine/files/archive/TxAsyncStreamReader.h"

namespace gml {

void BinaryFileReader::Open(const TxString& path)
{
    Close();
    TxString normalised(path);
    normalised.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(normalised, kTxFileRead, true);
    if (!file || !file->WaitUntilReady()) return;
    stream_.AssignObject(
        new TxAsyncStreamReader(TxPointer<TxStream>(file), kReadAheadBuffers, kReadAheadBufferBytes, 0, 0));
}

void BinaryFileReader::OpenStream(const TxPointer<TxStream>& stream)
{
    Close();
    if (stream && stream->WaitUntilReady()) stream_ = stream;
}

uint32_t BinaryFileReader::Read(void* destination, uint32_t count)
{
    if (!stream_ || count == 0) return 0;
    uint32_t done = 0;
    auto* bytes = static_cast<uint8_t*>(destination);
    // A stream may hand out fewer bytes than asked before its end; the
    // reader keeps asking until the count is there or nothing more comes.
    while (done < count) {
        uint32_t got = stream_->Read(bytes + done, count - done);
        if (got == 0) break;
        done += got;
    }
    return done;
}

uint64_t BinaryFileReader::GetSize() { return stream_ ? stream_->GetSize() : 0; }

uint64_t BinaryFileReader::Tell() { return stream_ ? stream_->Tell() : 0; }

uint64_t BinaryFileReader::Remaining()
{
    const uint64_t size = GetSize();
    const uint64_t at = Tell();
    // A position at or past the end gives 0; the bare unsigned subtraction would wrap to a huge
    // count.
    return at < size ? size - at : 0;
}

bool BinaryFileReader::Take(void* destination, size_t count)
{
    auto* bytes = static_cast<uint8_t*>(destination);
    while (count > 0) {
        // Read counts in 32 bits, so larger requests go in steps of at most 0x40000000: 0x50000000
        // bytes become 0x40000000, then 0x10000000.
        const uint32_t step = count > 0x40000000u ? 0x40000000u : static_cast<uint32_t>(count);
        // On failure the bytes already read stay in the destination and the position has moved.
        if (Read(bytes, step) != step) return false;
        bytes += step;
        count -= step;
    }
    return true;
}

void BinaryFileReader::Close() { stream_.Release(); }

}  // namespace gml
