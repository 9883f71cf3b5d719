#include "engine/files/TxFile.h"

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"
#include "engine/files/TxFlushCommand.h"

TxFile::TxFile(const TxPointer<TxMount>& mount, const TxString& path, int32_t mode)
    : lock_(mount ? &mount->GetLock() : &ownLock_), mount_(mount), path_(path), mode_(mode)
{
}

TxFile::~TxFile()
{
    {
        platform::ScopedLock hold(*lock_);
        if (ready_ != 0) {
            ready_ = 0;
            WakeMountWaiters();
        }
    }
    // path_ and mount_ are released by their destructors; the mount (and so
    // the lock) outlives the file's last use of it.
}

void TxFile::WakeMountWaiters()
{
    if (mount_) mount_->WakeWaiters();
}

bool TxFile::WaitUntilReady()
{
    lock_->Enter();
    while (ready_ == 0 && failed_ == 0) {
        if (!mount_ || mount_->IsAvailable() == 0) break;
        // The condition lock is taken before `lock` is left: every setter
        // wakes while holding `lock`, so no wake-up between the test and the
        // sleep is lost.
        platform::CriticalSection& conditionLock = mount_->GetConditionLock();
        conditionLock.Enter();
        lock_->Leave();
        mount_->GetCondition().Sleep(conditionLock, platform::kInfinite);
        conditionLock.Leave();
        lock_->Enter();
    }
    bool ready = ready_ != 0;
    lock_->Leave();
    return ready;
}

void TxFile::Close() { SetReady(0); }

void TxFile::SetReady(int32_t value)
{
    platform::ScopedLock hold(*lock_);
    ready_ = value;
    WakeMountWaiters();
}

void TxFile::SetFailed(int32_t value)
{
    platform::ScopedLock hold(*lock_);
    failed_ = value;
    WakeMountWaiters();
}

void TxFile::SetBusy(int32_t value)
{
    platform::ScopedLock hold(*lock_);
    busy_ = value;
    WakeMountWaiters();
}

void TxFile::SetFlushPending(bool on)
{
    bool queue = false;
    {
        platform::ScopedLock hold(*lock_);
        int32_t value = on ? 1 : 0;
        if (value == flushRequested_) return;
        flushRequested_ = value;
        queue = on;
    }
    if (queue) QueueFlush();
}

void TxFile::SetFlushPendingInMemory(bool on)
{
    bool queue = false;
    {
        platform::ScopedLock hold(*lock_);
        int32_t value = on ? 1 : 0;
        if (value == flushRequestedInMemory_) return;
        WakeMountWaiters();
        flushRequestedInMemory_ = value;
        queue = on;
    }
    if (queue) QueueFlush();
}

void TxFile::QueueFlush()
{
    // The command holds a strong handle, which keeps the file alive until the
    // flush has run. A file nobody shares yet cannot be handed over.
    if (GetControlBlock() == nullptr) return;
    TxPointer<TxFile> self = TxPointer<TxFile>::FromObject(this);
    if (!self) return;
    TxQueueFlushCommand(self);
}

int32_t TxFile::IsReady() const
{
    platform::ScopedLock hold(*lock_);
    return ready_;
}

int32_t TxFile::IsFailed() const
{
    platform::ScopedLock hold(*lock_);
    return failed_;
}

int32_t TxFile::IsBusy() const
{
    platform::ScopedLock hold(*lock_);
    return busy_;
}

int32_t TxFile::IsFlushRequested() const
{
    platform::ScopedLock hold(*lock_);
    return flushRequested_;
}

int32_t TxFile::IsFlushRequestedInMemory() const
{
    platform::ScopedLock hold(*lock_);
    return flushRequestedInMemory_;
}

TxPointer<TxFile> TxFile::Open(const TxString& path, int32_t mode, bool wait)
{
    TxPointer<TxFile> file;
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    if (fileSystem == nullptr) return file;
    fileSystem->OpenFile(file, path, mode);
    if (wait && file) file->WaitUntilReady();
    return file;
}

bool TxFile::Exists(const TxString& path)
{
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    return fileSystem != nullptr && fileSystem->FileExists(path);
}

bool TxFile::Delete(const TxString& path)
{
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    return fileSystem != nullptr && fileSystem->DeleteFile(path);
}
