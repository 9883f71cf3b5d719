/*
 * Turns a mount kind or a user into a disk folder, makes that folder where the mount may be
 * written, then builds the mount and registers it. Config, save data and the default cloud folder
 * are placed under My Games, while the other kinds use their root path as it stands. The
 * constructor supplies the content and save-data roots that mount creation later reads, so a root
 * must be set before its mount is created. Mount is not called here; the caller gets the
 * registered handle.
 */
#include "engine/files/TxPCFileSystem.h"

#include "engine/core/TxPath.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"

#include <cstdlib>

namespace {

const char* const kMyGames = "My Games";
const char* const kStoreFile = "savedata.vfs";

// NormalizeSlashes changes the string in place, so the work is done on a copy.
TxString Normalized(const TxString& path)
{
    TxString copy(path);
    copy.NormalizeSlashes();
    return copy;
}

// The Documents folder, empty when none is known.
TxString DocumentsFolder()
{
    // A variable that is set but empty counts as unset. With only HOME=/home/u the result is
    // /home/u/Documents.
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    if (documents != nullptr && documents[0] != '\0') return Normalized(TxString(documents));
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return Normalized(TxPath::Combine(TxStringView(home), "Documents"));
    return TxString();
}

// Makes a writable mount's root folder (and the folders above it) when it
// is missing. A root that cannot be made shows later as failing opens.
void MakeRoot(const TxString& root)
{
    if (root.IsEmpty()) return;
    TxString disk = root;
    // A relative root is joined to the working directory first, so the folder maker is given a
    // full path. If the working directory is unknown, nothing is made.
    if (disk.CStr()[0] != '/') {
        TxString workingDirectory = TxWorkingDirectory();
        if (workingDirectory.IsEmpty()) return;
        disk = TxPath::Combine(workingDirectory, disk);
    }
    TxMakeDiskDirectory(disk, true);
}

}  // namespace

TxPCFileSystem::TxPCFileSystem()
{
    SetRootPath(kTxMountContent, Normalized(TxString("Content")), false);
    SetRootPath(kTxMountSaveData, Normalized(TxString("SaveData")), false);
}

TxPCFileSystem::~TxPCFileSystem() = default;

TxString TxPCFileSystem::GetMyGamesPath()
{
    TxString documents = DocumentsFolder();
    if (documents.IsEmpty()) return TxString(kMyGames);
    return TxPath::Combine(documents, kMyGames);
}

TxPointer<TxMount> TxPCFileSystem::CreateMount(int32_t kind)
{
    // The range test relies on the kind values running without gaps from content to internal.
    if (kind < kTxMountContent || kind > kTxMountInternal) return TxPointer<TxMount>();
    TxString root = GetRootPath(kind);
    TxPointer<TxMount> mount;
    if (kind == kTxMountSaveData) {
        TxString myGames = GetMyGamesPath();
        // The backing mount is handed to the store and not registered; only the store on top of it
        // is.
        TxPointer<TxMount> backing(new TxPCStorageMount(MountKindName(kTxMountInternal), myGames, TxPointer<TxUser>()));
        TxString storePath = TxPath::Combine(root, kStoreFile);
        MakeRoot(myGames);
        // The store file may sit in a subfolder, which has to exist before the first save. With
        // the default root the store path is SaveData/savedata.vfs, so SaveData is made under My
        // Games.
        MakeRoot(TxPath::Combine(myGames, TxString(storePath.GetDirectory())));
        mount = TxPointer<TxMount>(
            new TxDelayedSaveDataMount(TxString("savedata"), backing, storePath, TxPointer<TxUser>()));
    } else if (kind == kTxMountConfig) {
        TxString configRoot = TxPath::Combine(GetMyGamesPath(), root);
        MakeRoot(configRoot);
        mount = TxPointer<TxMount>(new TxPCStorageMount(TxString("config"), configRoot, TxPointer<TxUser>()));
    } else if (kind == kTxMountCloud && root.IsEmpty()) {
        // Without a root of its own the cloud copy lives in a folder beside
        // the save data, never in the working directory.
        TxString cloudRoot = TxPath::Combine(TxPath::Combine(GetMyGamesPath(), GetRootPath(kTxMountSaveData)), "cloud");
        // With the default save-data root this is My Games/SaveData/cloud.
        MakeRoot(cloudRoot);
        mount = TxPointer<TxMount>(new TxPCStorageMount(MountKindName(kind), cloudRoot, TxPointer<TxUser>()));
    } else {
        // Content is not written through its mount, so a missing content folder is not created.
        if (kind != kTxMountContent) MakeRoot(root);
        mount = TxPointer<TxMount>(new TxPCStorageMount(MountKindName(kind), root, TxPointer<TxUser>()));
    }
    RegisterMount(mount);
    return mount;
}

TxPointer<TxMount> TxPCFileSystem::CreateUserMount(const TxPointer<TxUser>& user)
{
    if (!user) return TxPointer<TxMount>();
    TxString root = UserRootPath(user);
    MakeRoot(root);
    // The user is passed on as the mount's owner, whereas the mounts made by kind have none.
    TxPointer<TxMount> mount(new TxPCStorageMount(UserMountName(user), root, user));
    RegisterMount(mount);
    return mount;
}
