/*
 * Reads, replaces and sets aside files that must survive failures, by one of two routes.
 * TxKeptDiskPath decides: a path on a disk storage mount goes to the platform's durable-file
 * functions, and for others it returns an empty string, which sends the call through TxFile and
 * the mount.
 */
#include "engine/files/TxKeptFile.h"

#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "platform/DurableFile.h"

std::string TxKeptDiskPath(const TxString& path)
{
    TxFileSystem* files = TxFileSystem::Instance();
    // Needs a name before the colon: "a.txt" (-1) and ":a.txt" (0) give no disk path, so they take
    // the TxFile route.
    const int32_t colon = path.FindChar(':');
    if (files == nullptr || colon <= 0) return std::string();
    TxPointer<TxMount> mount = files->GetMount(TxString(path.Substr(0, colon)));
    auto* disk = dynamic_cast<TxPCStorageMount*>(mount.Get());
    TxString out;
    // A path that would leave the root is refused by TxResolveDiskPath and also ends up as the
    // empty string.
    if (disk == nullptr || !TxResolveDiskPath(disk->GetRoot(), path, out) || out.IsEmpty()) return std::string();
    return out.ToStdString();
}

platform::KeptRead TxReadKeptFile(const TxString& path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    const std::string disk = TxKeptDiskPath(path);
    if (!disk.empty()) return platform::ReadKeptFile(disk, maxSize, bytes);
    // From here on bytes holds data only when the result is kRead; each other return leaves it
    // empty.
    bytes.clear();
    if (!TxFile::Exists(path)) return platform::KeptRead::kMissing;
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    if (!file || !file->WaitUntilReady()) return platform::KeptRead::kFailed;
    const uint64_t size = file->GetSize();
    // Tested before the resize, so an oversized file costs no allocation.
    if (size > maxSize) return platform::KeptRead::kFailed;
    bytes.resize(static_cast<size_t>(size));
    const uint32_t got = size != 0 ? file->Read(bytes.data(), static_cast<uint32_t>(size)) : 0;
    file->Close();
    // A short read counts as a failure, so callers never get part of a file as if it were whole.
    if (got != size) {
        bytes.clear();
        return platform::KeptRead::kFailed;
    }
    return platform::KeptRead::kRead;
}

bool TxReplaceKeptFile(const TxString& path, const void* data, size_t size)
{
    const std::string disk = TxKeptDiskPath(path);
    if (!disk.empty()) return platform::ReplaceFileDurably(disk.c_str(), data, size);
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileWrite, true);
    if (!file || !file->WaitUntilReady()) return false;
    const uint32_t count = static_cast<uint32_t>(size);
    // A size beyond 32 bits does not survive the cast, so count differs from size and nothing is
    // written. An empty file needs no Write call.
    const bool whole = count == size && (count == 0 || file->Write(data, count) == count);
    file->Close();
    return whole;
}

std::string TxSetDamagedFileAside(const TxString& path)
{
    const std::string disk = TxKeptDiskPath(path);
    if (!disk.empty()) return platform::SetDamagedFileAside(disk);
    // An earlier copy is never replaced: the first free name of the copies
    // takes this one; with every name taken the file stays where it is.
    TxString copyPath;
    // Copies are numbered from 1, and the loop ends at the first name that is free.
    for (int copy = 1; copy <= platform::kMostDamagedCopies && copyPath.IsEmpty(); ++copy) {
        const TxString candidate(platform::DamagedCopyPath(path.ToStdString(), copy).c_str());
        if (!TxFile::Exists(candidate)) copyPath = candidate;
    }
    if (copyPath.IsEmpty()) return std::string();
    std::vector<uint8_t> bytes;
    if (TxReadKeptFile(path, 0x7FFFFFFF, bytes) != platform::KeptRead::kRead) return std::string();
    if (!TxReplaceKeptFile(copyPath, bytes.data(), bytes.size())) return std::string();
    // Deleted only after the copy was written whole; an earlier failure returns with the file
    // still in place.
    TxFile::Delete(path);
    return copyPath.ToStdString();
}

void TxRemoveStaleTemporary(const TxString& path)
{
    const std::string disk = TxKeptDiskPath(path);
    // Does nothing for paths without a disk path, since the TxFile route above writes straight to
    // the file and makes no temporary.
    if (!disk.empty()) platform::RemoveStaleTemporary(disk);
}
