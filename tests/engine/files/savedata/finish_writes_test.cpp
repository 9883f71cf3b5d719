#include "engine/files/savedata/StoreBytes.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

using storetest::Store;

// A backing mount for the store whose store file reads as missing. Each
// write waits until the test lets it through (or fails it); completed
// writes are recorded when the writer closes the file.
class HeldMount : public TxMount {
public:
    HeldMount() : TxMount(TxString("held"), TxPointer<TxUser>()) {}

    void Mount() override { SetAvailable(1); }
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override;
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString&, TxStringView, int32_t) override
    {
        out.Release();
    }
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

void HeldMount::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    bool writing = (mode & kTxFileWrite) != 0;
    if (writing) {
        writing_.Release();
        gate_.Wait(platform::kInfinite);
    }
    out = TxPointer<TxFile>(new RecordingFile(Self(), path, mode, this, writing && !failing_.load()));
}

constexpr int32_t kLongWait = 10000;

class FinishWritesTest : public ::testing::Test {
protected:
    TxPointer<TxDelayedSaveDataMount> MakeMount()
    {
        return TxPointer<TxDelayedSaveDataMount>(new TxDelayedSaveDataMount(
            TxString("savedata"), TxPointer<TxMount>(held_), TxString("Q/savedata.vfs"), TxPointer<TxUser>()));
    }

    // The game's save: the file's new contents, then a flush request.
    static void Save(const TxPointer<TxDelayedSaveDataMount>& mount, const std::string& contents)
    {
        TxPointer<TxFile> file;
        mount->OpenFile(file, TxString("savedata:a"), kTxFileWrite);
        ASSERT_TRUE(file && file->WaitUntilReady());
        file->Write(contents.data(), static_cast<uint32_t>(contents.size()));
        file->SetFlushPending(true);
    }

    TxPointer<HeldMount> held_{new HeldMount()};
};

// A change made while a store is still waiting for the writer is written
// after it; the call returns only once the last write has completed.
TEST_F(FinishWritesTest, WritesEveryChangeInOrderAndReturnsWhenTheWriterIsIdle)
{
    TxPointer<TxDelayedSaveDataMount> mount = MakeMount();
    mount->Mount();
    held_->WaitUntilWriting();  // the empty first store is held at the gate
    Save(mount, "1");
    EXPECT_FALSE(mount->FinishWrites(30));  // held: gives up after the timeout
    EXPECT_EQ(mount->IsDirty(), 0);         // but the store was handed over
    Save(mount, "2");

    held_->Let(3);
    EXPECT_TRUE(mount->FinishWrites(kLongWait));
    EXPECT_EQ(held_->Writes(), (std::vector<std::string>{"", Store({{"a", "1"}}), Store({{"a", "2"}})}));
    EXPECT_EQ(mount->IsDirty(), 0);
    // Nothing left to do: at once, without a write.
    EXPECT_TRUE(mount->FinishWrites(0));
    EXPECT_EQ(held_->Writes().size(), 3u);
}

// A write that fails is reported, and the next successful one clears it.
TEST_F(FinishWritesTest, AFailedWriteIsNotReportedAsWritten)
{
    TxPointer<TxDelayedSaveDataMount> mount = MakeMount();
    mount->Mount();
    held_->Let(1);
    ASSERT_TRUE(mount->WaitUntilAvailable());

    Save(mount, "lost");
    held_->Let(1, true);
    EXPECT_FALSE(mount->FinishWrites(kLongWait));
    EXPECT_EQ(held_->Writes().size(), 1u);

    Save(mount, "kept");
    held_->Let(1);
    EXPECT_TRUE(mount->FinishWrites(kLongWait));
    EXPECT_EQ(held_->Writes().back(), Store({{"a", "kept"}}));
}

// Cases the writer can never finish end at once, even without a time limit.
TEST_F(FinishWritesTest, ReturnsAtOnceWhenTheStoreCanNeverBeWritten)
{
    {
        // Never mounted: the store waits for a load nobody asked for.
        TxPointer<TxDelayedSaveDataMount> mount = MakeMount();
        Save(mount, "x");
        EXPECT_FALSE(mount->FinishWrites(platform::kInfinite));
    }
    {
        // The writer has been stopped.
        TxPointer<TxDelayedSaveDataMount> mount = MakeMount();
        mount->Mount();
        held_->Let(1);
        ASSERT_TRUE(mount->WaitUntilAvailable());
        mount->RequestStop();
        Save(mount, "x");
        EXPECT_FALSE(mount->FinishWrites(platform::kInfinite));
    }
    EXPECT_EQ(held_->Writes(), (std::vector<std::string>{""}));
}

}  // namespace
