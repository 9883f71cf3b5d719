// A stream opened through the file system. Besides reading and writing, a
// file carries a small state (ready, failed, busy) that other threads can
// wait on, because a mount may produce a file's contents asynchronously and
// the opener may or may not want to block until they are there.
//
// A file has no lock of its own: its flags (and, in the derived classes, its
// reads and writes) are guarded by the lock of the mount that opened it, and
// waiters sleep on that mount's condition variable.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxStream.h"
#include "platform/Sync.h"

#include <cstdint>

class TxMount;

// Open-mode bits. Other bits are passed on to the mount unchanged.
constexpr int32_t kTxFileRead = 1;
constexpr int32_t kTxFileWrite = 2;

class TxFile : public TxStream {
public:
    // Keeps a handle to the mount, takes the mount's lock as the file's lock;
    // every flag starts at 0.
    TxFile(const TxPointer<TxMount>& mount, const TxString& path, int32_t mode);
    // When the file is still ready, clears the flag and wakes the mount's
    // waiters before the mount handle is dropped.
    ~TxFile() override;

    // Blocks until the file is ready or failed, or its mount is no longer
    // available; returns whether it is ready.
    bool WaitUntilReady() override;

    virtual void Flush() = 0;
    // Clears `ready` and wakes the waiters.
    virtual void Close();

    // Each sets its flag under the file's lock and wakes every waiter of the
    // mount.
    void SetReady(int32_t value);
    void SetFailed(int32_t value);
    void SetBusy(int32_t value);

    // Asks for a deferred Flush: when the flag turns on, one flush command is
    // queued for the game thread's command queue. The flag stays on until
    // someone sets it back to false; while it is on, no further flush is
    // queued.
    void SetFlushPending(bool on);
    // The same for the in-memory flag; every change wakes the mount's waiters
    // first.
    void SetFlushPendingInMemory(bool on);

    int32_t IsReady() const;
    int32_t IsFailed() const;
    int32_t IsBusy() const;
    int32_t IsFlushRequested() const;
    int32_t IsFlushRequestedInMemory() const;

    const TxString& GetPath() const { return path_; }
    int32_t GetMode() const { return mode_; }
    const TxPointer<TxMount>& GetMount() const { return mount_; }
    // The mount's lock; a file made without a mount uses a lock of its own.
    platform::CriticalSection* GetLock() const { return lock_; }

    // Opens a file through the file system; when wait is set and a file came
    // back, waits until it is ready or failed. Empty when there is no file
    // system or the path names no registered mount.
    static TxPointer<TxFile> Open(const TxString& path, int32_t mode, bool wait);
    // False when there is no file system.
    static bool Exists(const TxString& path);
    static bool Delete(const TxString& path);

protected:
    // Wakes every thread waiting on the mount's condition variable.
    void WakeMountWaiters();

    platform::CriticalSection* lock_;
    TxPointer<TxMount> mount_;
    TxString path_;
    int32_t mode_;
    int32_t ready_ = 0;
    int32_t failed_ = 0;
    int32_t flushRequested_ = 0;
    int32_t flushRequestedInMemory_ = 0;
    int32_t busy_ = 0;

private:
    // Stands in for the mount's lock when the file has no mount.
    platform::CriticalSection ownLock_;

    // Queues one deferred Flush of this file (see SetFlushPending).
    void QueueFlush();
};
