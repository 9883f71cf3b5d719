/*
 * Follows an achievement from the post to its entry in the stats file. PostUnlock puts a request
 * into the manager's ring, the manager's own thread takes it out and pushes a command to the
 * worker pool's queue, and draining that queue, which the tests do in the game thread's place,
 * unlocks it. The pool must exist before the manager, and the tests also settle whether Steam is
 * present before they start the manager. The stats file lies under a temporary documents folder.
 */
#include "engine/files/FileTestSupport.h"
#include "engine/services/achievements/TxAchievementsManager.h"
#include "engine/system/TxEngineServices.h"
#include "engine/system/TxSteamworks.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxServiceCommand.h"
#include "engine/threads/TxWorkerPool.h"
#include "platform/Clock.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Lets the tests see the ring's fill. Zero means that the thread has taken the requests, not that
// their commands have run.
class ObservedAchievements : public TxAchievementsManager {
public:
    uint32_t Stored() { return ring_->Count(); }
};

// Achievement names with a life as long as the test program's.
const std::vector<std::string>& Names()
{
    // Built once and never changed afterwards, so the c_str pointers that Achievement hands out
    // stay valid while the manager's thread may use them. The 66 names are one to stall on, 64 to
    // fill the ring and one to be dropped.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < 66; ++i) made.push_back("ACH_" + std::to_string(i));
        return made;
    }();
    return names;
}

TxAchievementPlatformData Achievement(int index) { return TxAchievementPlatformData{Names()[index].c_str()}; }

void Noop() {}
using NoopCommand = TxServiceCommand<TxAllocator<1>, void, void(), void()>;

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TxCreateWorkerPool()); }

    void TearDown() override
    {
        // Room in the queue first: a thread stalled on a full queue must be
        // able to finish its push before it can be joined.
        Queue().Drain(0);
        // The manager goes first, because its thread pushes into the pool's queue and must have
        // ended before the pool is destroyed.
        TxSingleton<TxAchievementsManager>::Destroy();
        TxSingleton<TxSteamworks>::Destroy();
        TxSingleton<TxWorkerPool>::Destroy();
    }

    void StartSteam(bool present)
    {
        // The override ends with this function, so Steamworks has to be created inside it.
        filetest::EnvOverride steam("QWV2_STEAM", present ? std::nullopt : std::optional<std::string>("off"));
        TxCreateSteamworks();
        ASSERT_EQ(TxSteamworks::IsInitialized(), present);
    }

    ObservedAchievements& StartManager()
    {
        // Created as the derived class, which is what makes the downcast below valid.
        TxSingleton<TxAchievementsManager>::Create<ObservedAchievements>();
        return *static_cast<ObservedAchievements*>(TxAchievementsManager::Instance());
    }

    ServiceCommandQueue& Queue() { return *TxWorkerPool::Instance()->GetCommandQueue(); }

    // Runs the game thread's side (the queue's drain) until the condition
    // holds; false after 10 s.
    bool DrainUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 10000; ++i) {
            Queue().Drain(0);
            if (done()) return true;
            platform::Sleep(1);
        }
        return false;
    }

    static platform::steam::LocalUserStats OnDisk()
    {
        // Reads the file afresh at each call, so the tests see what was saved and not a state held
        // in memory. A missing file counts as no achievements.
        platform::steam::LocalUserStats stats;
        stats.Load(platform::steam::UserStatsPath());
        return stats;
    }

    filetest::TempFolder documents_;
    // Declared after the folder because it needs the folder's path; it is also destroyed before
    // the folder.
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
};

TEST_F(AchievementsTest, PostsReachSteamOnTheGameThread)
{
    StartSteam(true);
    ObservedAchievements& manager = StartManager();
    // Index 1 comes twice, yet two achievements are expected: unlocking it again adds no entry.
    for (int index : {1, 2, 1}) {
        TxAchievementPlatformData data = Achievement(index);
        manager.PostUnlock(&data);
    }
    ASSERT_TRUE(DrainUntil([] { return OnDisk().IsUnlocked("ACH_1") && OnDisk().IsUnlocked("ACH_2"); }));
    EXPECT_EQ(OnDisk().Count(), 2u);
}

TEST_F(AchievementsTest, WithoutSteamPostsAreConsumedAndNothingIsUnlocked)
{
    StartSteam(false);
    ObservedAchievements& manager = StartManager();
    TxAchievementPlatformData data = Achievement(1);
    manager.PostUnlock(&data);
    ASSERT_TRUE(DrainUntil([&] { return manager.Stored() == 0 && Queue().Count() == 0; }));
    // Both counts can be zero while the thread holds a request between ring and queue. Ending the
    // thread and draining once more catches a command pushed in that gap.
    TxSingleton<TxAchievementsManager>::Destroy();
    Queue().Drain(0);

    // Steam comes up later: the request was not kept.
    TxSingleton<TxSteamworks>::Destroy();
    StartSteam(true);
    EXPECT_FALSE(filetest::Exists(platform::steam::UserStatsPath()));
    EXPECT_EQ(OnDisk().Count(), 0u);
}

TEST_F(AchievementsTest, FullRingDropsFurtherPostsWhileTheThreadIsStalled)
{
    StartSteam(true);
    // A full game-thread queue stalls the manager's thread on its first
    // request, so the ring fills up behind it.
    for (int i = 0; i < TxWorkerPool::kQueueCapacity - 1; ++i) Queue().Push(NoopCommand::Create(&Noop));
    // Started after the queue is filled, so that even the first request finds no room.
    ObservedAchievements& manager = StartManager();
    TxAchievementPlatformData first = Achievement(0);
    manager.PostUnlock(&first);
    // Waits up to 5 s for the thread to take request 0 and get stuck with it. Posting earlier
    // could leave that request in a slot and drop one more of the later ones.
    for (int i = 0; i < 5000 && manager.Stored() != 0; ++i) platform::Sleep(1);
    ASSERT_EQ(manager.Stored(), 0u);

    for (int index = 1; index <= 65; ++index) {
        TxAchievementPlatformData data = Achievement(index);
        manager.PostUnlock(&data);
    }
    EXPECT_EQ(manager.Stored(), 64u);

    // ACH_64 is the last request accepted, and requests run in order, so the earlier ones are on
    // disk once it is.
    ASSERT_TRUE(DrainUntil([] { return OnDisk().IsUnlocked("ACH_64"); }));
    platform::steam::LocalUserStats stats = OnDisk();
    for (int index = 0; index <= 64; ++index) EXPECT_TRUE(stats.IsUnlocked(Names()[index])) << index;
    EXPECT_FALSE(stats.IsUnlocked("ACH_65"));
}

TEST_F(AchievementsTest, PostAfterStopIsStoredButNeverRun)
{
    StartSteam(true);
    ObservedAchievements& manager = StartManager();
    TxIThreadHost& host = manager;
    // Stops the thread before the post, so nothing is left to take the request out of the ring.
    host.RequestStop();
    EXPECT_FALSE(host.IsRunning());

    TxAchievementPlatformData data = Achievement(3);
    manager.PostUnlock(&data);
    EXPECT_EQ(manager.Stored(), 1u);
    manager.Shutdown();  // the thread has ended when this returns
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_EQ(manager.Stored(), 1u);
}

}  // namespace
