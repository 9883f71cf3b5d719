// A named place files live in: a directory of the disk, the content archive
// or an in-memory store. The file system maps the mount name of a path
// ("name:rest") to a registered mount and lets the mount do the work.
//
// The mount's lock is also the lock of every file it opened. Threads wait for
// the mount's or its files' flags to change on `condition` with
// `conditionLock`; lock order is `lock`, then `conditionLock`.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxDirectory.h"
#include "engine/files/TxFile.h"
#include "engine/services/TxUser.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>

struct TxFileEvent;

class TxMount : public TxReferencedObject {
public:
    // Not available, not failed, not dirty; empty handle map.
    TxMount(const TxString& name, const TxPointer<TxUser>& owner);
    ~TxMount() override;

    // Called once per file-system update, on the game thread.
    virtual void Update() {}
    // Makes the mount usable.
    virtual void Mount() = 0;
    // Empties the handle map, then marks the mount unavailable.
    virtual void Unmount();
    // Asks the mount to repeat a failed operation (after the failure dialog).
    virtual void RetryFileEvent(TxFileEvent* event) {}
    // Paths below are the full paths as the caller gave them (mount prefix
    // included), except for CreateDirectory, which gets the path without it.
    virtual void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) = 0;
    virtual bool DeleteFile(const TxString& path) { return false; }
    virtual bool FileExists(const TxString& path) { return false; }
    virtual void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern,
                               int32_t flags) = 0;
    virtual bool CreateDirectory(const TxString& path, bool recursive) { return false; }
    virtual bool RemoveDirectory(const TxString& path) { return false; }
    virtual bool DirectoryExists(const TxString& path) { return false; }

    // Under `lock`: when the value changes, stores it, posts this mount on the
    // file system's available or unavailable list, and wakes all waiters.
    void SetAvailable(int32_t value);
    // Under `lock`: stores the flag and wakes all waiters.
    void SetFailed(int32_t value);
    // Under `lock`: stores the flag (an in-memory mount asks to be saved).
    void SetDirty(int32_t value);
    // Blocks until the mount is available or has failed; returns whether it
    // is available.
    bool WaitUntilAvailable();

    int32_t IsAvailable();
    int32_t IsFailed();
    int32_t IsDirty();

    const TxString& GetName() const { return name_; }
    const TxPointer<TxUser>& GetOwner() const { return owner_; }
    platform::CriticalSection& GetLock() { return lock_; }
    platform::CriticalSection& GetConditionLock() { return conditionLock_; }
    platform::ConditionVariable& GetCondition() { return condition_; }

    // Wakes every waiter of `condition` (takes and leaves `conditionLock`).
    void WakeWaiters();

protected:
    // A strong handle to this mount for the files and listings it makes;
    // empty when the mount is not shared (a handle made here would be its
    // only owner) or is being destroyed.
    TxPointer<TxMount> Self();

    platform::CriticalSection lock_;
    int32_t available_ = 0;
    int32_t failed_ = 0;
    int32_t dirty_ = 0;
    TxPointer<TxUser> owner_;
    TxString name_;
    // Named handles; nothing in the engine fills it, Unmount empties it.
    std::map<TxString, TxPointer<TxReferencedObject>> handleMap_;
    platform::CriticalSection conditionLock_;
    platform::ConditionVariable condition_;
};
