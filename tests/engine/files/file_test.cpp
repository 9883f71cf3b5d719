/*
 * Drives the ready, failed and flush state of a TxFile, and the availability of its mount, through
 * stubs that do no I/O, so a state changes just when a test changes it. FileStateTest mounts a
 * PendingMount, opens one PendingFile through it and can park a second thread in WaitUntilReady,
 * which a test then releases by setting a flag or unmounting. FlushTest adds the worker pool and
 * drains its command queue by hand, so the test picks when a deferred flush runs. Pool and file
 * system are process-wide singletons, and the last two tests need them absent.
 */
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"
#include "engine/threads/TxWorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A file whose contents arrive later: it starts neither ready nor failed.
class PendingFile : public TxFile {
public:
    using TxFile::TxFile;
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    uint64_t GetSize() override { return 0; }
    void Seek(uint64_t) override {}
    uint64_t Tell() override { return 0; }
    ~PendingFile() override { destroyed.fetch_add(1); }
    void Flush() override
    {
        flushes.fetch_add(1);
        allFlushes.fetch_add(1);
    }

    std::atomic<int> flushes{0};
    // Static, like the destroyed count, because a test reads them after the file itself is gone.
    // They run on from test to test, so compare them with an earlier reading, not with zero.
    static inline std::atomic<int> allFlushes{0};
    static inline std::atomic<int> destroyed{0};
};

class PendingMount : public TxMount {
public:
    PendingMount() : TxMount(TxString("pending"), TxPointer<TxUser>()) {}
    void Mount() override { SetAvailable(1); }
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override
    {
        // Self() ties the file to this mount, which is how unmounting can end a wait on the file.
        out = TxPointer<TxFile>(new PendingFile(Self(), path, mode));
    }
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString&, TxStringView, int32_t) override {}
};

class FileStateTest : public ::testing::Test {
protected:
    FileStateTest()
    {
        mount_->Mount();
        mount_->OpenFile(handle_, TxString("pending:f"), 1);
        // A borrowed pointer: handle_ is what keeps the file alive. The cast holds because
        // PendingMount creates nothing but PendingFile objects.
        file_ = static_cast<PendingFile*>(handle_.Get());
    }

    // Runs WaitUntilReady on another thread; returns once that thread is
    // (very likely) asleep in it.
    void StartWaiter()
    {
        waiter_ = std::thread([this] {
            result_ = handle_->WaitUntilReady() ? 1 : 0;
            // Set after result_, so a reader that sees done_ true also finds the answer stored.
            done_ = true;
        });
        // If the thread is slower than this, the tests still pass, because the wait then finds the
        // state already set; they just no longer exercise the wake-up.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    int FinishWaiter()
    {
        // The join must come before result_ is read, and each StartWaiter needs one: destroying a
        // std::thread that is still joinable ends the process.
        waiter_.join();
        return result_;
    }

    TxPointer<TxMount> mount_{new PendingMount()};
    TxPointer<TxFile> handle_;
    PendingFile* file_ = nullptr;
    std::thread waiter_;
    // -1 means no answer yet, which keeps a missing result apart from false (0).
    std::atomic<int> result_{-1};
    std::atomic<bool> done_{false};
};

TEST_F(FileStateTest, WaiterWakesWhenTheFileBecomesReady)
{
    StartWaiter();
    EXPECT_FALSE(done_);
    file_->SetReady(1);
    EXPECT_EQ(FinishWaiter(), 1);
}

TEST_F(FileStateTest, WaiterWakesWithFalseWhenTheFileFails)
{
    StartWaiter();
    file_->SetFailed(1);
    EXPECT_EQ(FinishWaiter(), 0);
}

TEST_F(FileStateTest, WaiterIsReleasedWithFalseWhenTheMountIsUnmounted)
{
    StartWaiter();
    mount_->Unmount();
    EXPECT_EQ(FinishWaiter(), 0);
    EXPECT_EQ(mount_->IsAvailable(), 0);
}

TEST_F(FileStateTest, WaitReturnsAtOnceForFinishedFilesAndUnavailableMounts)
{
    file_->SetFailed(1);
    EXPECT_FALSE(handle_->WaitUntilReady());
    file_->SetFailed(0);
    file_->SetReady(1);
    EXPECT_TRUE(handle_->WaitUntilReady());
    // Close takes ready back to 0 and failed was cleared above, so the unmount is what lets the
    // last wait return.
    file_->Close();
    EXPECT_EQ(file_->IsReady(), 0);
    mount_->Unmount();
    EXPECT_FALSE(handle_->WaitUntilReady());  // would block for ever otherwise
}

TEST_F(FileStateTest, MountWaiterSeesAvailabilityOrFailure)
{
    TxPointer<TxMount> late(new PendingMount());
    std::atomic<int> available{-1};
    std::thread waiter([&] { available = late->WaitUntilAvailable() ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    late->Mount();
    waiter.join();
    EXPECT_EQ(available, 1);

    TxPointer<TxMount> broken(new PendingMount());
    // available still holds 1 from the first waiter, so the 0 expected below can only come from
    // this thread.
    std::thread failing([&] { available = broken->WaitUntilAvailable() ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    broken->SetFailed(1);
    failing.join();
    EXPECT_EQ(available, 0);
}

class FlushTest : public FileStateTest {
protected:
    FlushTest() { TxWorkerPool::Create(); }
    // Runs before the base members go, so the pool ends while the file and mount still exist. It
    // also leaves no instance behind for the test that needs the pool to be absent.
    ~FlushTest() override { TxWorkerPool::Destroy(); }

    void Drain() { TxWorkerPool::Instance()->GetCommandQueue()->Drain(0); }
};

TEST_F(FlushTest, RepeatedRequestsQueueOneFlushUntilTheFlagIsCleared)
{
    file_->SetFlushPending(true);
    file_->SetFlushPending(true);
    EXPECT_EQ(file_->flushes, 0);  // deferred to the queue's thread
    Drain();
    EXPECT_EQ(file_->flushes, 1);
    EXPECT_EQ(file_->IsFlushRequested(), 1);  // the base never clears it
    file_->SetFlushPending(true);
    Drain();
    EXPECT_EQ(file_->flushes, 1);

    // Clearing the flag re-arms it: the next request queues a second flush, taking the count from
    // 1 to 2.
    file_->SetFlushPending(false);
    file_->SetFlushPending(true);
    Drain();
    EXPECT_EQ(file_->flushes, 2);
}

TEST_F(FlushTest, TheQueuedFlushKeepsTheFileAlive)
{
    file_->SetFlushPending(true);
    int flushesBefore = PendingFile::allFlushes;
    int destroyedBefore = PendingFile::destroyed;
    // Only the command's handle is left: the file lives until the flush has
    // run, and the command's release then destroys it.
    handle_.Release();
    // The pointer would dangle once Drain has destroyed the file, so the checks below use the
    // static counts.
    file_ = nullptr;
    EXPECT_EQ(PendingFile::destroyed, destroyedBefore);
    Drain();
    EXPECT_EQ(PendingFile::allFlushes, flushesBefore + 1);
    EXPECT_EQ(PendingFile::destroyed, destroyedBefore + 1);
}

TEST_F(FlushTest, InMemoryFlagQueuesItsOwnFlush)
{
    file_->SetFlushPendingInMemory(true);
    file_->SetFlushPendingInMemory(true);
    Drain();
    EXPECT_EQ(file_->flushes, 1);
    EXPECT_EQ(file_->IsFlushRequestedInMemory(), 1);
}

TEST_F(FileStateTest, WithoutAWorkerPoolTheFlushRunsAtOnce)
{
    // With a pool left over the flush would be deferred and the count below would still be 0.
    ASSERT_EQ(TxWorkerPool::Instance(), nullptr);
    file_->SetFlushPending(true);
    EXPECT_EQ(file_->flushes, 1);
}

TEST(FileStatics, AnswerEmptyWithoutAFileSystem)
{
    ASSERT_EQ(TxFileSystem::Instance(), nullptr);
    EXPECT_FALSE(TxFile::Open(TxString("content:x"), 1, true));
    EXPECT_FALSE(TxFile::Exists(TxString("content:x")));
    EXPECT_FALSE(TxFile::Delete(TxString("content:x")));
    EXPECT_FALSE(TxDirectory::Open(TxString("content:"), TxStringView("*"), 1));
    EXPECT_FALSE(TxDirectory::Create(TxString("content:x"), true));
    EXPECT_FALSE(TxDirectory::Exists(TxString("content:")));
}

}  // namespace
