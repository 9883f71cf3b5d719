// A file of an in-memory mount: a stream over the file's shared buffer. All
// streams of one file share that buffer, and every operation runs under the
// mount's lock (which is the file's lock).
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxBufferStream.h"

#include <cstdint>

class TxVirtualFileStream : public TxFile {
public:
    // With contents the file is ready, and opening with the write bit empties
    // the buffer; without contents the file is marked failed.
    TxVirtualFileStream(const TxPointer<TxBuffer>& contents, const TxPointer<TxMount>& mount, const TxString& path,
                        int32_t mode);
    ~TxVirtualFileStream() override;

    uint32_t Read(void* destination, uint32_t count) override;
    // A write that stores at least one byte marks the file as changed in
    // memory, which queues one deferred Flush; writing alone never makes the
    // store go to the disk.
    uint32_t Write(const void* source, uint32_t count) override;
    uint64_t GetSize() override;
    void Seek(uint64_t position) override;
    uint64_t Tell() override;
    // Run as the deferred flush: when the file is ready, a flush was
    // requested (SetFlushPending) and the file is not busy, marks the whole
    // mount dirty and clears both flush flags.
    void Flush() override;

private:
    TxBufferStream stream_;
};
