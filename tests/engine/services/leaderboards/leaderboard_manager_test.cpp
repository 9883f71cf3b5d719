/*
 * Drives a leaderboard manager through its queue and its update step, then checks the queue order,
 * the scores a recording leaderboard was given, the cache of leaderboards and the store file.
 * Requests go in through the manager's queue and Update hands them on in batches; with
 * BatchAtEveryUpdate set, each call is expected to run one unless a submission is still pending.
 * The player manager and the file system are singletons, so tests that need one create it and
 * destroy it before they end, and the next test starts without it.
 */
#include "LeaderboardTestSupport.h"

#include "engine/files/TxFile.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxUser.h"
#include "engine/threads/TxThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Submissions = std::vector<std::pair<int32_t, int64_t>>;

// Queues a request that carries just a name and a score. Tests that look at order alone leave the
// score at 0.
void QueueNamed(TxLeaderboardManager& manager, const std::string& name, int64_t score = 0)
{
    TxLeaderboardScore entry;
    entry.score = score;
    manager.QueueRequest(TxString(name.c_str()), entry, TxPointer<TxReferencedObject>(), 0);
}

// A user whose three flags are chosen by the test.
class FlaggedUser : public TxUser {
public:
    FlaggedUser(int32_t flag2, int32_t flag3, int32_t flag4)
        : TxUser(0, TxString("player")), flag2_(flag2), flag3_(flag3), flag4_(flag4)
    {
    }
    int32_t QueryFlag2() override { return flag2_; }
    int32_t QueryFlag3() override { return flag3_; }
    int32_t QueryFlag4() override { return flag4_; }

private:
    int32_t flag2_, flag3_, flag4_;
};

// Makes the player manager with one primary player of that user.
void MakePrimaryPlayer(const TxPointer<TxUser>& user)
{
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(TxSingleton<TxPlayerManager>::Create());
    TxPointer<TxPlayerSlot> slot = TxPlayerManager::Instance()->AddSlot();
    slot->SetUser(user);
    TxPlayerManager::Instance()->AssignPrimaryPlayer();
}

// A job that runs until the test lets it finish.
class HeldJob : public TxThreadPool::Job {
public:
    // The job keeps references to both atomics, so they must live until the pool has finished with
    // it.
    HeldJob(std::atomic<bool>& release, std::atomic<int>& runs) : release_(release), runs_(runs) {}
    bool Run() override
    {
        // Counted before the wait begins, so a count above zero tells the test that a worker is
        // now inside this job.
        runs_.fetch_add(1);
        while (!release_.load() && !IsCancelled()) TxThread::Sleep(1);
        return true;
    }

private:
    std::atomic<bool>& release_;
    std::atomic<int>& runs_;
};

TEST(LeaderboardManagerTest, EachBatchMovesTheTwoOldestRequestsToTheBack)
{
    TestLeaderboardManager manager;
    manager.BatchAtEveryUpdate();
    for (const char* name : {"A", "B", "C"}) QueueNamed(manager, name);
    manager.Update();
    // The batch took A and B from the front and put them back behind C. The next one takes C and
    // A, which leaves B in front.
    EXPECT_EQ(manager.QueuedNames(), (Names{"C", "A", "B"}));
    manager.Update();
    EXPECT_EQ(manager.QueuedNames(), (Names{"B", "C", "A"}));

    // A single request is handled once per batch.
    TestLeaderboardManager single;
    single.BatchAtEveryUpdate();
    QueueNamed(single, "only");
    single.Update();
    // A batch has room for two, but the request put back at the end must not be taken again or
    // doubled.
    EXPECT_EQ(single.Queued().size(), 1u);
}

TEST(LeaderboardManagerTest, FullQueueIsStillWorkedThrough)
{
    TestLeaderboardManager manager;
    manager.BatchAtEveryUpdate();
    // 128 requests are as many as the queue holds, so moving two of them to the back must not push
    // any other out.
    for (int i = 0; i < 128; ++i) QueueNamed(manager, std::string("r").append(std::to_string(i)));
    manager.Update();
    Names names = manager.QueuedNames();
    ASSERT_EQ(names.size(), 128u);
    // r0 and r1 were handled and now fill the last two places, 126 and 127, which leaves r2 as the
    // oldest.
    EXPECT_EQ(names.front(), "r2");
    EXPECT_EQ(names[126], "r0");
    EXPECT_EQ(names[127], "r1");
}

TEST(LeaderboardManagerTest, SubmitsOnlyToReadyLeaderboardsForAnEligibleUser)
{
    // The first row meets every condition, and each later row breaks exactly one of them, so a
    // failure points at that condition.
    struct Case {
        const char* what;
        bool ready;
        bool player;
        int32_t flag2, flag3, flag4;
        bool submits;
    };
    const Case cases[] = {
        {"eligible", true, true, 1, 1, 0, true},
        {"leaderboard not ready", false, true, 1, 1, 0, false},
        {"no player manager", true, false, 1, 1, 0, false},
        {"second flag clear", true, true, 0, 1, 0, false},
        {"third flag clear", true, true, 1, 0, 0, false},
        {"fourth flag set", true, true, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        if (c.player) MakePrimaryPlayer(TxPointer<TxUser>(new FlaggedUser(c.flag2, c.flag3, c.flag4)));
        // The raw pointer is kept for reading the recorded calls. It is used inside the block
        // below, while manager.board holds the leaderboard.
        auto* board = new RecordingLeaderboard("level", c.ready);
        {
            TestLeaderboardManager manager;
            manager.board = TxPointer<TxLeaderboard>(board);
            manager.BatchAtEveryUpdate();
            QueueNamed(manager, "level", 10);
            QueueNamed(manager, "level", 20);
            QueueNamed(manager, "level", 30);
            manager.Update();
            // Ids count from 1 in queue order, so the batch of two submits id 1 with score 10 and
            // id 2 with score 20. The request with score 30 waits for a later batch.
            EXPECT_EQ(board->submitted, c.submits ? (Submissions{{1, 10}, {2, 20}}) : Submissions{}) << c.what;
            // Submitted or not, the requests stay queued.
            EXPECT_EQ(manager.Queued().size(), 3u) << c.what;
        }
        // Without this, the row that wants no player manager would still find the one made by the
        // row before it.
        TxSingleton<TxPlayerManager>::Destroy();
    }
}

TEST(LeaderboardManagerTest, PendingSubmissionHoldsBatchesAndIsCancelledAtShutdown)
{
    TxThreadPool pool;
    pool.Start(16, 1, false, -1, TxString("test"));
    std::atomic<bool> release{false};
    std::atomic<int> blockerRuns{0}, submissionRuns{0};
    // The pool's only worker is busy, so the submission's job stays pending.
    pool.QueueJob(new HeldJob(release, blockerRuns));
    while (blockerRuns.load() == 0) TxThread::Sleep(1);
    // This job waits in the pool behind the blocker, so its handle stands for a submission that
    // has not finished.
    TxThreadPool::JobHandle submission = pool.QueueJob(new HeldJob(release, submissionRuns));

    MakePrimaryPlayer(TxPointer<TxUser>(new FlaggedUser(1, 1, 0)));
    auto* board = new RecordingLeaderboard("level", true);
    // The leaderboard answers submissions with this handle, which gives the manager a job to wait
    // for.
    board->answer = submission;
    {
        TestLeaderboardManager manager;
        manager.board = TxPointer<TxLeaderboard>(board);
        manager.BatchAtEveryUpdate();
        for (const char* name : {"A", "B", "C"}) QueueNamed(manager, name);
        manager.Update();
        // Both requests of the batch go out although the first answer is already an unfinished
        // job: the wait applies between batches, not within one.
        EXPECT_EQ(board->submitted.size(), 2u);
        EXPECT_EQ(manager.QueuedNames(), (Names{"C", "A", "B"}));

        // While the submission's job is unfinished no batch runs.
        manager.Update();
        EXPECT_EQ(board->submitted.size(), 2u);
        EXPECT_EQ(manager.QueuedNames(), (Names{"C", "A", "B"}));

        // The blocker still occupies the worker here, so the submission can count as finished only
        // because Shutdown cancelled it, not because it ran.
        manager.Shutdown();
        EXPECT_TRUE(pool.IsJobFinished(submission.id));
    }
    // Lets the blocker return. The pool is stopped before the atomics go out of scope, and the run
    // count is read after that, when no worker can still raise it.
    release.store(true);
    pool.Stop();
    EXPECT_EQ(submissionRuns.load(), 0);
    TxSingleton<TxPlayerManager>::Destroy();
}

TEST(LeaderboardManagerTest, CacheKeepsOnlyLeaderboardsInUse)
{
    TestLeaderboardManager manager;
    // This pointer is a second holder beside the cache. The result of the next call is dropped at
    // once, which leaves the cache as its one holder.
    TxPointer<TxLeaderboard> held = manager.GetLeaderboard("held");
    manager.GetLeaderboard("dropped");
    EXPECT_EQ(manager.GetLeaderboard("held").Get(), held.Get());
    EXPECT_EQ(manager.created, 2);

    manager.Update();  // the cache alone held "dropped": it is forgotten
    EXPECT_EQ(manager.GetLeaderboard("held").Get(), held.Get());
    EXPECT_EQ(manager.created, 2);
    manager.GetLeaderboard("dropped");
    // The forgotten leaderboard has to be made anew, which is the third creation; "held" came from
    // the cache each time.
    EXPECT_EQ(manager.created, 3);
    EXPECT_EQ(held->GetName(), "held");
}

// A file system with an in-memory "savedata" mount that the test makes
// available when it wants.
class LeaderboardStoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE((TxSingleton<TxFileSystem>::Create<TxPCFileSystem>()));
        // The test keeps its own pointer to the mount, so it can switch availability and read the
        // dirty mark after registering it.
        mount_ = TxPointer<TxMount>(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
        TxFileSystem::Instance()->RegisterMount(mount_);
    }

    void TearDown() override
    {
        mount_.Release();
        TxSingleton<TxFileSystem>::Destroy();
    }

    // Also works while the mount is not yet available: the first test below writes the store
    // before it calls SetAvailable.
    void WriteStoreFile(const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString(TxLeaderboardManager::kStorePath), kTxFileWrite, true);
        ASSERT_TRUE(file);
        file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    std::string ReadStoreFile()
    {
        TxPointer<TxFile> file = TxFile::Open(TxString(TxLeaderboardManager::kStorePath), kTxFileRead, true);
        // A file that cannot be read gives an empty string, which never equals a saved store,
        // since even an empty one has eight bytes.
        if (!file || !file->IsReady()) return std::string();
        std::string bytes(static_cast<size_t>(file->GetSize()), '\0');
        file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return bytes;
    }

    TxPointer<TxMount> mount_;
};

TEST_F(LeaderboardStoreFileTest, StoreIsReadOnceTheMountIsAvailableAndWrittenWhenChanged)
{
    WriteStoreFile(SampleStore());
    TestLeaderboardManager manager;
    manager.Update();
    EXPECT_TRUE(manager.Queued().empty());  // the mount is not available yet

    mount_->SetAvailable(1);
    manager.Update();
    EXPECT_EQ(manager.QueuedNames(), (Names{"level_1", "level_2"}));

    // Reading queued the requests again, which marks the store changed: the
    // next update rewrites it and asks for it to be saved.
    mount_->SetDirty(0);
    // The file now differs from the queue, so it can match the sample again only if Update writes
    // it.
    WriteStoreFile("stale");
    manager.Update();
    EXPECT_EQ(ReadStoreFile(), SampleStore());
    EXPECT_FALSE(manager.IsDirty());
    EXPECT_EQ(mount_->IsDirty(), 1);

    // Read once per run: a later store in the mount is not read again.
    WriteStoreFile(StoreImage().U32(0).U32(0).Bytes());
    manager.Update();
    EXPECT_EQ(manager.Queued().size(), 2u);
}

TEST_F(LeaderboardStoreFileTest, CorruptStoreFileLeavesTheQueueEmptyAndIsReplacedOnChange)
{
    // A cut store must be refused as a whole, so no request from its intact beginning may reach
    // the queue.
    WriteStoreFile(SampleStore().substr(0, 30));
    mount_->SetAvailable(1);
    TestLeaderboardManager manager;
    manager.Update();
    EXPECT_TRUE(manager.Queued().empty());

    // The new request marks the store changed, and the next update then writes over the broken
    // file.
    QueueNamed(manager, "fresh");
    manager.Update();
    EXPECT_EQ(ReadStoreFile(), manager.Save());
}

}  // namespace
