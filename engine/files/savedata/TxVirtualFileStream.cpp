/*
 * Forwards file calls to a stream over a shared buffer, holding the mount's lock around each
 * stream access. Data written shows up in memory at once, but reaches the store only after Flush
 * dirties the mount and the mount serialises itself.
 */
#include "engine/files/savedata/TxVirtualFileStream.h"

#include "engine/files/TxMount.h"

TxVirtualFileStream::TxVirtualFileStream(const TxPointer<TxBuffer>& contents, const TxPointer<TxMount>& mount,
                                         const TxString& path, int32_t mode)
    : TxFile(mount, path, mode), stream_(contents)
{
    // The mount passes no buffer when a missing file is opened for reading, or when a new name is
    // empty or too long, such as 257 bytes.
    if (contents) {
        platform::ScopedLock hold(*lock_);
        if ((mode & kTxFileWrite) != 0) contents->Allocate(0);
        SetReady(1);
    } else {
        SetFailed(1);
    }
}

TxVirtualFileStream::~TxVirtualFileStream()
{
    platform::ScopedLock hold(*lock_);
    // Members are destroyed after this body has released the lock, so the buffer handle is dropped
    // here, while it is still held.
    stream_.Reset(TxPointer<TxBuffer>());
}

uint32_t TxVirtualFileStream::Read(void* destination, uint32_t count)
{
    platform::ScopedLock hold(*lock_);
    return stream_.Read(destination, count);
}

uint32_t TxVirtualFileStream::Write(const void* source, uint32_t count)
{
    uint32_t written;
    {
        platform::ScopedLock hold(*lock_);
        written = stream_.Write(source, count);
    }
    // Outside the lock: queueing the deferred flush may wait for room in the
    // command queue.
    if (written != 0) SetFlushPendingInMemory(true);
    return written;
}

uint64_t TxVirtualFileStream::GetSize()
{
    platform::ScopedLock hold(*lock_);
    return stream_.GetSize();
}

void TxVirtualFileStream::Seek(uint64_t position)
{
    platform::ScopedLock hold(*lock_);
    stream_.Seek(position);
}

uint64_t TxVirtualFileStream::Tell()
{
    platform::ScopedLock hold(*lock_);
    return stream_.Tell();
}

void TxVirtualFileStream::Flush()
{
    platform::ScopedLock hold(*lock_);
    // Returning early leaves both flush flags untouched, so an unrequested flush loses no record
    // of the change.
    if (ready_ == 0 || flushRequested_ == 0 || busy_ != 0) return;
    SetBusy(1);
    if (mount_) mount_->SetDirty(1);
    SetFlushPendingInMemory(false);
    SetFlushPending(false);
    SetBusy(0);
}
