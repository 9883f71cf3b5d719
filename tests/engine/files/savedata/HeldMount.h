// A backing mount for the save-data store, for tests that hold its writer
// at a gate: its store file reads as missing, each write waits until the
// test lets it through (or fails it), and completed writes are recorded
// when the writer closes the file.
#pragma once

#include "engine/files/TxFile.h"
#include "engine/files/TxMount.h"
#include "platform/Sync.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace storetest {

class HeldMount : public TxMount {
public:
    HeldMount() : TxMount(TxString("held"), TxPointer<TxUser>()) {}

    void Mount() override { SetAvailable(1); }
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override;
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString&, TxStringView, int32_t) override { out.Release(); }
    bool DirectoryExists(const TxString& path) override { return path == TxString("Q"); }

    // Lets `count` writes through; `fail` makes them fail to open.
    void Let(int32_t count, bool fail = false)
    {
        failing_.store(fail);
        gate_.Release(count);
    }
    // Waits until a write has reached the gate.
    void WaitUntilWriting() { writing_.Wait(platform::kInfinite); }
    void Record(const std::string& bytes)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        writes_.push_back(bytes);
    }
    std::vector<std::string> Writes()
    {
        std::lock_guard<std::mutex> hold(mutex_);
        return writes_;
    }

private:
    platform::Semaphore gate_{0};
    platform::Semaphore writing_{0};
    std::atomic<bool> failing_{false};
    std::mutex mutex_;
    std::vector<std::string> writes_;
};

class RecordingFile : public TxFile {
public:
    RecordingFile(const TxPointer<TxMount>& mount, const TxString& path, int32_t mode, HeldMount* held, bool open)
        : TxFile(mount, path, mode), held_(held)
    {
        if (open) SetReady(1);
        else SetFailed(1);
    }
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void* source, uint32_t count) override
    {
        bytes_.append(static_cast<const char*>(source), count);
        return count;
    }
    uint64_t GetSize() override { return bytes_.size(); }
    void Seek(uint64_t) override {}
    uint64_t Tell() override { return bytes_.size(); }
    void Flush() override {}
    void Close() override
    {
        if (!closed_) held_->Record(bytes_);
        closed_ = true;
        TxFile::Close();
    }

private:
    HeldMount* held_;
    std::string bytes_;
    bool closed_ = false;
};

inline void HeldMount::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    bool writing = (mode & kTxFileWrite) != 0;
    if (writing) {
        writing_.Release();
        gate_.Wait(platform::kInfinite);
    }
    out = TxPointer<TxFile>(new RecordingFile(Self(), path, mode, this, writing && !failing_.load()));
}

}  // namespace storetest
