// The read-only content archive (a ".wad" file) as a mount. Its directory is
// read once, at construction, and then lives in memory; the archive keeps no
// file open. Opening an entry gives a TxArchiveFile with a file handle of its
// own on the archive file.
//
// File layout (little-endian, packed, no magic, no padding):
//   int32 count (a value <= 0 means no entries)
//   count x { uint32 nameLength, name bytes (a NUL ends the name early),
//             uint64 size, uint64 offset }
//   data: an entry's bytes lie at dataStart + offset, where dataStart is
//         the first byte after the directory
//
// An archive whose directory is cut short or names bytes beyond the end of
// the file is corrupt and has no entries at all, so that nothing is read from
// a damaged file (a damaged patch archive then hides nothing of the main one).
//
// Patch archives are chained in front: the one added last is searched first.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxMount.h"
#include "engine/files/archive/TxArchiveEntry.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <vector>

class TxStream;

class TxArchive : public TxMount {
public:
    // Opens the archive file through the file system (path with its mount
    // prefix, e.g. "content:x.wad") and reads its directory.
    TxArchive(const TxString& path, const TxString& name);
    ~TxArchive() override;

    void Mount() override { SetAvailable(1); }
    // The entry of the path in the newest chained archive that has it, else
    // in this one; empty when none has it. The mode is not examined: entries
    // are always read-only.
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override;
    bool DeleteFile(const TxString& path) override { return false; }
    // Always false, existing entries included: use OpenFile.
    bool FileExists(const TxString& path) override { return false; }
    // Archives cannot be listed.
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags) override;
    bool CreateDirectory(const TxString& path, bool recursive) override { return false; }
    bool RemoveDirectory(const TxString& path) override { return false; }
    bool DirectoryExists(const TxString& path) override { return false; }

    // Whether a chained archive (newest first) or this one holds exactly the
    // name (without mount prefix).
    bool Contains(const TxString& name);
    // Chains a patch archive in front of this one.
    void AddChainedArchive(const TxPointer<TxArchive>& archive);
    // A new handle on the archive file, opened for reading and waited for;
    // empty when the file cannot be opened.
    TxPointer<TxStream> OpenDataStream();

    // The archive file was opened and its directory read whole.
    bool IsReadable() const { return readable_; }
    const TxString& GetPath() const { return path_; }
    uint64_t GetDataStart() const { return dataStart_; }
    size_t GetEntryCount() const { return entries_.size(); }

private:
    // Reads the directory from the stream; false (with no entries kept) when
    // the directory is corrupt.
    bool ReadDirectory(TxStream& reader);
    std::vector<TxPointer<TxArchive>> ChainedNewestFirst();

    TxString path_;
    std::map<TxString, TxArchiveEntry> entries_;
    uint64_t dataStart_ = 0;
    bool readable_ = false;
    platform::CriticalSection chainLock_;
    std::vector<TxPointer<TxArchive>> chained_;
};
