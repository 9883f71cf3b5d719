/*
 * Maps mount paths to disk paths under one root and carries out each request with the matching
 * system call or disk object. Each operation resolves its path against the root first, and a
 * refused path becomes a false answer or a failed stream. For listings the check is left to the
 * listing object, which resolves the path when its search starts.
 */
#include "engine/files/TxPCStorageMount.h"

#include "engine/core/TxPath.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxPCStorageDirectory.h"
#include "engine/files/TxPCStorageStream.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 nothing there, 1 a file (anything but a directory), 2 a directory.
int DiskKind(const TxString& disk)
{
    // stat follows links, so a link counts as what it points to. An error of another sort, such as
    // a denied folder, also reads as nothing there.
    struct stat info;
    if (stat(disk.CStr(), &info) != 0) return 0;
    return S_ISDIR(info.st_mode) ? 2 : 1;
}

}  // namespace

TxPCStorageMount::TxPCStorageMount(const TxString& name, const TxString& root, const TxPointer<TxUser>& owner)
    : TxMount(name, owner), root_(root)
{
}

TxPCStorageMount::~TxPCStorageMount() = default;

void TxPCStorageMount::Mount() { SetAvailable(1); }

void TxPCStorageMount::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    // The stream's constructor takes the same lock while it is held here, so the lock has to be
    // re-entrant.
    platform::ScopedLock hold(lock_);
    TxString disk;
    // A refused path still yields a stream: the flag keeps it from opening anything and it ends up
    // failed.
    bool allowed = TxResolveDiskPath(root_, path, disk);
    out = TxPointer<TxFile>(new TxPCStorageStream(Self(), disk, mode, allowed));
}

bool TxPCStorageMount::FileExists(const TxString& path)
{
    TxString disk;
    return TxResolveDiskPath(root_, path, disk) && DiskKind(disk) == 1;
}

bool TxPCStorageMount::DirectoryExists(const TxString& path)
{
    TxString disk;
    return TxResolveDiskPath(root_, path, disk) && DiskKind(disk) == 2;
}

void TxPCStorageMount::OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern,
                                     int32_t flags)
{
    platform::ScopedLock hold(lock_);
    // Nothing is opened yet, so a missing folder shows only as an empty first entry.
    out = TxPointer<TxDirectory>(new TxPCStorageDirectory(Self(), path, root_, pattern, flags));
}

bool TxPCStorageMount::CreateDirectory(const TxString& path, bool recursive)
{
    TxString disk;
    if (!TxResolveDiskPath(root_, path, disk)) return false;
    // A relative disk path is made absolute before it goes to the folder maker.
    if (!disk.IsEmpty() && disk.CStr()[0] != '/') {
        TxString workingDirectory = TxWorkingDirectory();
        if (workingDirectory.IsEmpty()) return false;
        disk = TxPath::Combine(workingDirectory, disk);
    }
    return TxMakeDiskDirectory(disk, recursive);
}

bool TxPCStorageMount::RemoveDirectory(const TxString& path)
{
    TxString disk;
    // rmdir refuses a folder that still has entries, and anything that is not a folder.
    return TxResolveDiskPath(root_, path, disk) && rmdir(disk.CStr()) == 0;
}
