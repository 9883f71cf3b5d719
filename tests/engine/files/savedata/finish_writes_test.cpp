#include "engine/files/savedata/StoreBytes.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "engine/files/savedata/HeldMount.h"
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

using storetest::HeldMount;
using storetest::Store;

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
    EXPECT_EQ(held_->Writes(), (std::vector<std::string>{Store({}), Store({{"a", "1"}}), Store({{"a", "2"}})}));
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
    EXPECT_EQ(held_->Writes(), (std::vector<std::string>{Store({})}));
}

}  // namespace
