/*
 * Maps positions within an entry onto a stream over the whole archive file. That stream's position
 * is the only cursor: Seek adds offset_, Tell subtracts it, and Read cuts the count at the entry's
 * end. With no stream, reads and positions are 0.
 */
#include "engine/files/archive/TxArchiveFile.h"

#include "engine/files/TxMount.h"
#include "engine/files/archive/TxArchive.h"

#include <algorithm>

namespace {

TxPointer<TxMount> MountOf(const TxReference<TxArchive>& archive) { return TxPointer<TxMount>(archive.Lock()); }

}  // namespace

TxArchiveFile::TxArchiveFile(const TxReference<TxArchive>& archive, uint64_t offset, uint64_t size,
                             const TxString& name)
    : TxFile(MountOf(archive), name, kTxFileRead), archive_(archive), offset_(offset), size_(size)
{
    // Lock gives nothing once the archive is gone; stream_ then stays empty.
    if (TxPointer<TxArchive> owner = archive_.Lock()) stream_ = owner->OpenDataStream();
    if (stream_) {
        stream_->Seek(offset_);
        SetReady(1);
    } else {
        SetFailed(1);
    }
}

TxArchiveFile::~TxArchiveFile() = default;

uint32_t TxArchiveFile::Read(void* destination, uint32_t count)
{
    if (!stream_) return 0;
    uint64_t end = offset_ + size_;
    uint64_t at = stream_->Tell();
    if (at < offset_) {
        stream_->Seek(offset_);
        at = offset_;
    }
    if (at >= end) return 0;
    // With offset 100, size 50 and the stream at 140, a request for 20 bytes is cut to 150 - 140 =
    // 10.
    uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, end - at));
    return stream_->Read(destination, n);
}

void TxArchiveFile::Seek(uint64_t position)
{
    if (!stream_) return;
    stream_->Seek(position < size_ ? offset_ + position : offset_ + size_);
}

uint64_t TxArchiveFile::Tell()
{
    if (!stream_) return 0;
    uint64_t at = stream_->Tell();
    if (at < offset_) return 0;
    if (at >= offset_ + size_) return size_;
    return at - offset_;
}
