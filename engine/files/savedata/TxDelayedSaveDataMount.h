// The "savedata" mount: an in-memory store that is loaded from one file
// (savedata.vfs on a hidden disk mount) when it is mounted, and written back
// as a whole after the game asks for a flush. All disk work happens on a
// writer thread of its own, so saving never blocks the game.
//
// A store file that cannot be read whole (cut, emptied, overwritten, a
// folder, unreadable, too large) is named on standard error, told to the
// player (platform::TellPlayerOfDamage) and set aside with its bytes as
// savedata.vfs.damaged (a later damage never replaces that copy); the mount
// keeps the records read whole before the damage (none: it starts empty, as
// on a first start) and writes them at once as the new store. The writer
// only replaces a store file it could read (or that did not exist): one that
// could not be set aside is left untouched and the mount is marked failed,
// its records read whole still readable in memory.
// A temporary left by a write that was stopped is removed once the store
// has been read whole. Each write goes to a temporary file that is synced
// and renamed over the store, so the old store survives a failed or
// interrupted write. When no store could be read or written at start the
// mount is marked failed, so whoever waits for it is released.
//
// Lock order: the mount's lock, then `signalLock_`. The writer takes
// `signalLock_` before it leaves the mount's lock to sleep, so no wake-up
// is lost.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/savedata/TxBuffer.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "engine/threads/TxIThreadHost.h"
#include "engine/threads/TxThread.h"
#include "platform/Sync.h"

#include <cstdint>
#include <string>

class TxDelayedSaveDataMount : public TxVirtualMount, public TxIThreadHost {
public:
    // The writer thread's requested stack.
    static constexpr size_t kWriterStack = 16384;
    // The reason carried by the failure record of a store write that did not
    // reach the disk (not one that offers to reset the save data).
    static constexpr int32_t kWriteFailedReason = 0;

    // Starts the writer thread, which waits for a load or a save.
    TxDelayedSaveDataMount(const TxString& name, const TxPointer<TxMount>& backing, const TxString& storePath,
                           const TxPointer<TxUser>& owner);
    // Stops the writer: a write in progress completes; a load or write still
    // waiting is not performed.
    ~TxDelayedSaveDataMount() override;

    // Game thread: when the store is dirty and no save is waiting, serialises
    // the store and hands it to the writer.
    void Update() override;
    // Asks the writer to load the store file.
    void Mount() override;
    // Hands a failed store write back to the writer, unless a newer save
    // already waits.
    void RetryFileEvent(TxFileEvent* event) override;
    // For the path "/" (the whole store), asks the backing mount to delete
    // the store file; true for every path. The files in memory are kept.
    bool RemoveDirectory(const TxString& path) override;

    // Gets the store to the disk and waits until it is there: a dirty store
    // is serialised and handed to the writer (again whenever it changed
    // while a write was running), and the call returns once nothing is dirty
    // or waiting, no load or write is in progress and the writer is idle.
    // Waits at most timeoutMs (platform::kInfinite: without limit). True
    // when everything was written; false on timeout, when the writer does
    // not run (or a store that was never loaded cannot be written) or when
    // the last store write failed (its data then waits in the failure
    // record). Must not be called with the mount's lock held, nor on the
    // writer thread.
    bool FinishWrites(int32_t timeoutMs);

    // The writer thread's body and stop protocol.
    void Run() override;
    void RequestStop() override;
    bool IsRunning() override;

    const TxString& GetStorePath() const { return storePath_; }

private:
    enum class StoreState {
        kNotLoaded,   // no load has finished yet: nothing may be written
        kUsable,      // loaded, or known not to exist yet: writes may replace it
        kUnreadable,  // exists but could not be read: never written over
    };

    enum class StoreRead { kMissing, kRead, kDamaged };
    // The serialised form of a store with no files (the terminator alone).
    static TxPointer<TxBuffer> EmptyStoreImage();
    // Reads the whole store file into contents.
    StoreRead ReadStoreFile(TxPointer<TxBuffer>& contents);
    void LoadStore();
    void WriteStore();
    // Writes the serialised store to the backing mount; false when the store
    // file did not receive every byte.
    bool WriteStoreFile(const TxPointer<TxBuffer>& contents);
    void WakeWriter();
    // Wakes whoever waits in FinishWrites (takes `signalLock_`).
    void WakeFinishers();

    TxPointer<TxMount> backing_;
    TxString storePath_;
    // The store's file on the disk, once a load has found it (writer only).
    std::string diskPath_;
    platform::CriticalSection signalLock_;
    platform::ConditionVariable signal_;
    // Signalled by the writer after each job, for FinishWrites.
    platform::ConditionVariable idle_;
    TxPointer<TxThread> thread_;
    int32_t running_ = 1;
    int32_t loadRequested_ = 0;
    TxPointer<TxBuffer> pendingSave_;
    // Set while the writer performs a load or a write.
    bool busy_ = false;
    // Whether the last store write reached the disk.
    bool lastWriteOk_ = true;
    StoreState state_ = StoreState::kNotLoaded;
    // Set while the writer runs: its thread id, and a flag on its stack that
    // tells it the mount was destroyed on its own thread (when a handle it
    // made for an event turned out to be the last one).
    uint64_t writerThreadId_ = 0;
    bool* writerDestroyed_ = nullptr;
};
