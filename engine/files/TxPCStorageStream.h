// A file of the local disk, opened through a disk mount, over the C
// library's stdio. Every operation runs under the file's lock (the mount's
// lock), so all files of one mount serialise their reads and writes.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"

#include <cstdint>
#include <cstdio>

class TxPCStorageStream : public TxFile {
public:
    // Opens the disk file at once: read and write create or empty it
    // ("w+b"), read alone opens it for reading ("rb"), write alone creates or
    // empties it ("wb"). Success marks the file ready, failure (or a mode
    // with neither bit, or open = false) marks it failed. A directory is
    // never opened as a file.
    TxPCStorageStream(const TxPointer<TxMount>& mount, const TxString& diskPath, int32_t mode, bool open = true);
    // Closes like Close.
    ~TxPCStorageStream() override;

    // Each does nothing and answers 0 while the file is not open.
    uint32_t Read(void* destination, uint32_t count) override;
    // Posts the write-begins and write-ends events of its mount around the
    // write.
    uint32_t Write(const void* source, uint32_t count) override;
    uint64_t GetSize() override;
    void Seek(uint64_t position) override;
    uint64_t Tell() override;
    // Marks the file busy while the C library's buffers go to the disk.
    void Flush() override;
    // Closes the disk file and clears `ready`.
    void Close() override;

    bool IsOpen() const;

private:
    void CloseFile();

    FILE* file_ = nullptr;
};
