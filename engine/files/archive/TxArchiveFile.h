// An open entry of a content archive: a read-only stream limited to the
// entry's byte range of the archive file, read through a file handle of its
// own (entries never share one). One thread uses an entry at a time.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxStream.h"

#include <cstdint>

class TxArchive;

class TxArchiveFile : public TxFile {
public:
    // offset is the absolute position of the entry in the archive file. The
    // entry is ready at once; it is marked failed when the archive file can
    // no longer be opened (or the archive is gone), and then reads nothing.
    TxArchiveFile(const TxReference<TxArchive>& archive, uint64_t offset, uint64_t size, const TxString& name);
    ~TxArchiveFile() override;

    // Reads never leave the entry: at or past its end they return 0.
    uint32_t Read(void* destination, uint32_t count) override;
    uint32_t Write(const void* source, uint32_t count) override { return 0; }
    uint64_t GetSize() override { return size_; }
    // Positions past the end land on the end.
    void Seek(uint64_t position) override;
    uint64_t Tell() override;
    void Flush() override {}
    void Close() override {}

private:
    TxReference<TxArchive> archive_;
    uint64_t offset_;
    uint64_t size_;
    TxPointer<TxStream> stream_;
};
