/*
 * Routes path calls to the mount registered under the path's mount name and runs the dialogs that
 * follow a failed file operation. A path call takes the lock just while GetMount copies the
 * handle, then works through that handle. Events gather in the lists through the Post functions
 * until Update dispatches them and updates the mounts, holding the lock throughout. A savedata
 * failure goes from OnFileFailure to a dialog, whose closing leads to a retry, a new Mount or the
 * reset question; a failure of another mount marks that mount failed.
 */
#include "engine/files/TxFileSystem.h"

#include "engine/core/TxPath.h"
#include "engine/files/archive/TxArchive.h"
#include "engine/services/TxCallbackDialog.h"
#include "engine/services/TxDialogManager.h"
#include "engine/services/TxPlayerManager.h"

#include <string>
#include <vector>

namespace {

// The root-path table, indexed by mount kind; written during start-up only.
TxString* RootPaths()
{
    // Being local to the function, the table is built on first use, so a caller running during
    // static initialisation still finds it constructed.
    static TxString table[kTxMountKindCount];
    return table;
}

// Counts the internal mounts named so far.
int32_t g_internalMountCounter = 0;

// Indexed by mount kind, so the order must follow the kTxMount constants; index 0 is no kind and
// gives the empty name. The internal kind has no entry here because MountKindName builds its name.
const char* const kMountKindNames[] = {"", "content", "config", "savedata", "system", "cloud"};

const char* const kContentMountName = "content";
const char* const kSaveDataMountName = "savedata";

// The user the dialogs are shown for: the primary player's, or an empty handle when there is no
// player manager or no primary slot.
TxPointer<TxUser> DialogUser()
{
    TxPlayerManager* players = TxPlayerManager::Instance();
    if (players == nullptr) return TxPointer<TxUser>();
    TxPointer<TxPlayerSlot> slot = players->GetPrimaryPlayer();
    return slot ? slot->GetUser() : TxPointer<TxUser>();
}

// Plain function with the callback signature the dialog expects; context is the file system passed
// as this to ShowCallbackDialog, so it must still exist when the dialog closes.
void FailureDialogClosed(void* context, const TxPointer<TxDialog>& dialog)
{
    static_cast<TxFileSystem*>(context)->OnFailureDialogClosed(dialog);
}

void ResetDialogClosed(void* context, const TxPointer<TxDialog>& dialog)
{
    static_cast<TxFileSystem*>(context)->OnResetDialogClosed(dialog);
}

// Gives null for an empty handle and for a dialog of another type, so both completions can ignore
// a dialog that carries no file event.
const TxCallbackDialog* RecordDialog(const TxPointer<TxDialog>& dialog)
{
    return dialog ? dynamic_cast<const TxCallbackDialog*>(dialog.Get()) : nullptr;
}

}  // namespace

TxFileSystem::TxFileSystem() = default;

TxFileSystem::~TxFileSystem() = default;

bool TxFileSystem::Shutdown()
{
    std::map<TxString, TxPointer<TxMount>> released;
    {
        platform::ScopedLock hold(lock_);
        // The swap leaves the map empty under the lock, so a GetMount that comes after it finds
        // nothing while the old mounts are still being released.
        released.swap(mounts_);
    }
    // The handles are dropped outside the lock: a mount's destructor may
    // stop a thread that still posts to the event lists.
    return true;
}

void TxFileSystem::Update()
{
    // Held through dispatch and mount updates, so other threads block in GetMount and
    // RegisterMount until the whole round is done. Listeners on this thread can re-enter.
    platform::ScopedLock hold(lock_);
    failureEvents_.Dispatch();
    mountAvailableEvents_.Dispatch();
    mountUnavailableEvents_.Dispatch();
    writeBeginEvents_.Dispatch();
    writeEndEvents_.Dispatch();
    // A listener or a mount may register mounts while they are updated: walk
    // a copy of the handles, in name order.
    std::vector<TxPointer<TxMount>> mounts;
    // The copied handles also keep a mount alive if an update replaces it in the map. A mount
    // registered during this walk gets its first Update in the next round.
    mounts.reserve(mounts_.size());
    for (const auto& entry : mounts_) mounts.push_back(entry.second);
    for (const TxPointer<TxMount>& mount : mounts) mount->Update();
}

TxPointer<TxMount> TxFileSystem::CreateFileMount(const TxString& name, int32_t kind, TxStringView path)
{
    if (kind != kTxFileMountArchive) return TxPointer<TxMount>();
    TxString file(path);
    file.NormalizeSlashes();
    // The comparison is exact, so "maps.wad" gives an archive and "maps.WAD" an empty handle.
    if (file.GetExtension() != TxStringView(".wad")) return TxPointer<TxMount>();
    return TxPointer<TxMount>(new TxArchive(file, name));
}

namespace {

// Finds the mount of a path, with "content" as the default: "cloud:a.txt" looks up "cloud", while
// "a.txt" looks up "content". The result is empty if no such mount is registered.
TxPointer<TxMount> ResolveMount(TxFileSystem& fileSystem, const TxString& path)
{
    TxStringView name = path.GetMountName();
    return fileSystem.GetMount(name.IsEmpty() ? TxStringView(kContentMountName) : name);
}

}  // namespace

void TxFileSystem::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    // Emptied first, so that a caller passing a used handle gets an empty one, not its old file,
    // when no mount is found.
    out.Release();
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    if (mount) mount->OpenFile(out, path, mode);
}

bool TxFileSystem::FileExists(const TxString& path)
{
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    return mount && mount->FileExists(path);
}

bool TxFileSystem::DeleteFile(const TxString& path)
{
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    return mount && mount->DeleteFile(path);
}

bool TxFileSystem::DirectoryExists(const TxString& path)
{
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    return mount && mount->DirectoryExists(path);
}

bool TxFileSystem::CreateDirectory(const TxString& path, bool recursive)
{
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    // The prefix is removed here, unlike in the other path calls, which pass the path on as they
    // got it.
    return mount && mount->CreateDirectory(path.StripMountPrefix(), recursive);
}

void TxFileSystem::OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags)
{
    out.Release();
    TxPointer<TxMount> mount = ResolveMount(*this, path);
    if (mount) mount->OpenDirectory(out, path, pattern, flags);
}

TxPointer<TxMount> TxFileSystem::GetMount(TxStringView name)
{
    TxString key(name);
    platform::ScopedLock hold(lock_);
    auto found = mounts_.find(key);
    // The handle is copied before the lock is left, so the mount stays alive for the caller even
    // if another thread replaces it right after.
    return found != mounts_.end() ? found->second : TxPointer<TxMount>();
}

void TxFileSystem::AddMount(const TxPointer<TxMount>& mount) { RegisterMount(mount); }

void TxFileSystem::RegisterMount(const TxPointer<TxMount>& mount)
{
    if (!mount) return;
    // Declared before the lock so that a replaced mount is released after it.
    TxPointer<TxMount> replaced;
    platform::ScopedLock hold(lock_);
    // operator[] makes an empty slot for a new name. Swapping moves the earlier handle, if there
    // is one, into replaced before the new one is stored.
    TxPointer<TxMount>& slot = mounts_[mount->GetName()];
    replaced.Swap(slot);
    slot = mount;
    // Runs after the mount is in the map, so code called from Mount on this thread can already
    // find it by name. The lock is still held, so a slow Mount holds up other threads' lookups.
    mount->Mount();
}

TxString TxFileSystem::MountKindName(int32_t kind)
{
    if (kind >= 0 && kind < kTxMountInternal) return TxString(kMountKindNames[kind]);
    if (kind == kTxMountInternal) {
        // The first two calls give "__internal_0" and "__internal_1". Each call uses up a number,
        // so ask once and keep the name.
        TxString name = TxString("__internal_") + TxString(g_internalMountCounter);
        ++g_internalMountCounter;
        return name;
    }
    return TxString();
}

TxString TxFileSystem::GetRootPath(int32_t kind)
{
    if (kind < 0 || kind >= kTxMountKindCount) return TxString();
    return RootPaths()[kind];
}

void TxFileSystem::SetRootPath(int32_t kind, const TxString& path, bool overwrite)
{
    if (kind < 0 || kind >= kTxMountKindCount) return;
    TxString& entry = RootPaths()[kind];
    // Without overwrite the first non-empty path wins, so a default set later does not displace a
    // path chosen earlier.
    if (overwrite || entry.IsEmpty()) entry = path;
}

TxString TxFileSystem::UserMountName(const TxPointer<TxUser>& user)
{
    if (!user) return TxString();
    TxString name = TxString("user-") + TxString(std::to_string(user->GetId())) + ":";
    name.NormalizeSlashes();
    return name;
}

TxString TxFileSystem::UserRootPath(const TxPointer<TxUser>& user)
{
    if (!user) return TxString();
    // With the savedata root "saves", user 42 gets "saves/42".
    TxString root = TxPath::Combine(GetRootPath(kTxMountSaveData), TxString(std::to_string(user->GetId())));
    root.NormalizeSlashes();
    return root;
}

void TxFileSystem::RegisterFailureListener() { failureEvents_.AddListener(this, &TxFileSystem::OnFileFailure); }

void TxFileSystem::PostWriteBegin(const TxPointer<TxMount>& mount) { writeBeginEvents_.Post(mount); }

void TxFileSystem::PostWriteEnd(const TxPointer<TxMount>& mount) { writeEndEvents_.Post(mount); }

void TxFileSystem::PostMountAvailable(const TxPointer<TxMount>& mount) { mountAvailableEvents_.Post(mount); }

void TxFileSystem::PostMountUnavailable(const TxPointer<TxMount>& mount) { mountUnavailableEvents_.Post(mount); }

void TxFileSystem::PostFailure(const TxFileEvent& event) { failureEvents_.Post(event); }

void TxFileSystem::OnFileFailure(TxFileEvent* event)
{
    // The event may have no mount; it then skips the savedata test below and still leads to a
    // dialog.
    if (event == nullptr) return;
    TxDialogManager* dialogs = TxDialogManager::Instance();
    // One dialog at a time: a failure while a dialog shows is dropped.
    if (dialogs != nullptr && dialogs->HasCurrentDialog()) return;
    // Outside the save data a failing mount gives up silently; everything
    // waiting on it is released with a negative answer.
    if (event->mount && event->mount->GetName() != kSaveDataMountName) {
        event->mount->SetFailed(1);
        return;
    }
    if (dialogs == nullptr) return;
    dialogs->ShowCallbackDialog(DialogUser(), event, this, &FailureDialogClosed);
}

void TxFileSystem::OnFailureDialogClosed(const TxPointer<TxDialog>& dialog)
{
    const TxCallbackDialog* described = RecordDialog(dialog);
    if (described == nullptr) return;
    // A copy of the record, since RetryFileEvent takes a non-const pointer. That pointer is to a
    // local and is valid just for the call, so a mount must copy what it keeps.
    TxFileEvent record = described->GetRecord();
    if (record.reason == kTxFileReasonCorrupt || record.reason == kTxFileReasonInvalid) {
        AskToResetSaveData(record);
        return;
    }
    TxPointer<TxMount> mount = record.mount;
    // A mount already marked failed is left alone. Otherwise an unavailable one is mounted again,
    // and an available one repeats the operation from the record.
    if (!mount || mount->IsFailed() != 0) return;
    if (mount->IsAvailable() == 0) mount->Mount();
    else mount->RetryFileEvent(&record);
}

void TxFileSystem::AskToResetSaveData(const TxFileEvent& event)
{
    TxDialogManager* dialogs = TxDialogManager::Instance();
    if (dialogs == nullptr) return;
    // Copies the whole event so that the mount travels on to OnResetDialogClosed; just the
    // operation and the reason change.
    TxFileEvent question = event;
    question.operation = kTxFileOperationReset;
    question.reason = kTxFileReasonReset;
    dialogs->ShowCallbackDialog(DialogUser(), &question, this, &ResetDialogClosed);
}

void TxFileSystem::OnResetDialogClosed(const TxPointer<TxDialog>& dialog)
{
    const TxCallbackDialog* described = RecordDialog(dialog);
    if (described == nullptr) return;
    TxPointer<TxMount> mount = described->GetRecord().mount;
    if (!mount) return;
    // A confirmed reset wipes the whole store before it is mounted again.
    if (dialog->GetState() == kTxDialogEnded && dialog->GetAnswer() != 0) mount->RemoveDirectory(TxString("/"));
    // Reached after a refusal too: the store is then mounted again with its contents untouched.
    if (mount->IsFailed() == 0) mount->Mount();
}
