// The file-system singleton: maps a path of the form mount name, ":", rest
// to a registered mount and lets the mount do the work. A path without a
// mount name (no ":", or ":" first) belongs to the "content" mount.
//
// It also carries five event lists through which mounts tell the game, on
// the game thread during Update, that they became available or unavailable,
// that a write began or ended, or that a file operation failed.
//
// Lock order: the file system's lock, then a mount's lock, then an event
// list's locks. The file system's lock is re-entrant: listeners and mount
// updates run while it is held and call back into the file system.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxDirectory.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileEvent.h"
#include "engine/files/TxMount.h"
#include "engine/services/TxUser.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxEventList.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>

class TxDialog;

// Mount kinds (the index into the root-path table).
constexpr int32_t kTxMountContent = 1;
constexpr int32_t kTxMountConfig = 2;
constexpr int32_t kTxMountSaveData = 3;
constexpr int32_t kTxMountSystem = 4;
constexpr int32_t kTxMountCloud = 5;
constexpr int32_t kTxMountInternal = 6;
constexpr int32_t kTxMountKindCount = 7;

// The one kind CreateFileMount knows: a file holding an archive.
constexpr int32_t kTxFileMountArchive = 1;

class TxFileSystem : public TxSingleton<TxFileSystem> {
public:
    TxFileSystem();
    // Destroys the event lists (dropping undelivered events), then the mounts.
    ~TxFileSystem() override;

    bool Init() override { return true; }
    // Releases every mount handle without unmounting; true.
    bool Shutdown() override;
    // Makes, registers and returns the mount of a kind.
    virtual TxPointer<TxMount> CreateMount(int32_t kind) = 0;
    // Delivers the pending events (failures, available, unavailable, write
    // begins, write ends), then updates every mount in name order.
    virtual void Update();
    // A mount over a file: kind 1 and a path whose extension is exactly
    // ".wad" give an archive (not registered); anything else is empty.
    virtual TxPointer<TxMount> CreateFileMount(const TxString& name, int32_t kind, TxStringView path);
    // Makes and registers the mount of a user.
    virtual TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>& user) = 0;

    // Each resolves the path's mount; with no such mount the result is empty
    // or false. The mount is called outside the file system's lock.
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode);
    bool FileExists(const TxString& path);
    bool DeleteFile(const TxString& path);
    bool DirectoryExists(const TxString& path);
    // The mount gets the path without its mount prefix.
    bool CreateDirectory(const TxString& path, bool recursive);
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags);

    // Under the lock: a copy of the handle registered under name, or empty.
    TxPointer<TxMount> GetMount(TxStringView name);
    void AddMount(const TxPointer<TxMount>& mount);
    // Under the lock: stores the mount under its name (a mount registered
    // there before is released, not unmounted), then calls its Mount.
    void RegisterMount(const TxPointer<TxMount>& mount);

    // "content", "config", "savedata", "system", "cloud"; kind 6 gives
    // "__internal_" and the internal-mount counter, which then goes up; any
    // other kind gives "".
    static TxString MountKindName(int32_t kind);
    // The root-path table, written during start-up only (not locked).
    static TxString GetRootPath(int32_t kind);
    // Stores path when overwrite is set or the entry is empty.
    static void SetRootPath(int32_t kind, const TxString& path, bool overwrite);
    // "user-" + the user's id in decimal + ":".
    static TxString UserMountName(const TxPointer<TxUser>& user);
    // The savedata root joined with the user's id in decimal.
    static TxString UserRootPath(const TxPointer<TxUser>& user);

    // Adds OnFileFailure to the failure list (once, at application start).
    void RegisterFailureListener();
    void PostWriteBegin(const TxPointer<TxMount>& mount);
    void PostWriteEnd(const TxPointer<TxMount>& mount);
    void PostMountAvailable(const TxPointer<TxMount>& mount);
    void PostMountUnavailable(const TxPointer<TxMount>& mount);
    void PostFailure(const TxFileEvent& event);

    TxEventList<TxPointer<TxMount>>& MountAvailableEvents() { return mountAvailableEvents_; }
    TxEventList<TxPointer<TxMount>>& MountUnavailableEvents() { return mountUnavailableEvents_; }
    TxEventList<TxFileEvent>& FailureEvents() { return failureEvents_; }
    TxEventList<TxPointer<TxMount>>& WriteBeginEvents() { return writeBeginEvents_; }
    TxEventList<TxPointer<TxMount>>& WriteEndEvents() { return writeEndEvents_; }

    // The failure listener and the completions of its dialogs (game thread).
    void OnFileFailure(TxFileEvent* event);
    void OnFailureDialogClosed(const TxPointer<TxDialog>& dialog);
    void AskToResetSaveData(const TxFileEvent& event);
    void OnResetDialogClosed(const TxPointer<TxDialog>& dialog);

protected:
    platform::CriticalSection lock_;
    std::map<TxString, TxPointer<TxMount>> mounts_;
    TxEventList<TxPointer<TxMount>> mountAvailableEvents_;
    TxEventList<TxPointer<TxMount>> mountUnavailableEvents_;
    TxEventList<TxFileEvent> failureEvents_;
    TxEventList<TxPointer<TxMount>> writeBeginEvents_;
    TxEventList<TxPointer<TxMount>> writeEndEvents_;
};
