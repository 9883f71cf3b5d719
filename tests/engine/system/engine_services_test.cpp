#include "engine/audio/TxAudioManager.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/TxInputManager.h"
#include "engine/services/TxDialogManager.h"
#include "engine/services/TxNetworkManager.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxProfileManager.h"
#include "engine/services/TxServiceEventManager.h"
#include "engine/services/TxSessionManager.h"
#include "engine/services/TxUserManager.h"
#include "engine/services/leaderboards/TxLeaderboardManager.h"
#include "engine/system/TxEngineServices.h"

#include "engine/render/TxResourceManager.h"
#include "engine/system/TxSystemManager.h"
#include "engine/threads/TxWorkerPool.h"
#include "platform/Clock.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using S = TxEngineService;
// kCount is the enum's end marker, so its value is the number of services and sizes the arrays
// below.
constexpr size_t kServiceCount = static_cast<size_t>(S::kCount);

// Indexed by the service's enum value: Standin<I> logs kNames[I], so a change in the enum's order
// needs the same change here.
const char* const kNames[kServiceCount] = {"sine",  "workers", "dialogs", "network",  "users",  "profiles",  "files",
                                           "input", "players", "events",  "sessions", "boards", "resources", "audio"};

// What the stand-in managers were asked to do, in order.
struct CallLog {
    std::vector<std::string> created;
    std::vector<std::string> updated;
    std::vector<std::string> destroyed;
    bool present[kServiceCount] = {};
};
CallLog g_calls;

// A stand-in manager for one service: it records each operation.
template <size_t I>
struct Standin {
    // The call is logged before the check, so a refused create shows up in the list too. Destroy
    // below logs only when it really removes something.
    static bool Create()
    {
        g_calls.created.push_back(kNames[I]);
        if (g_calls.present[I]) return false;
        g_calls.present[I] = true;
        return true;
    }
    static bool Destroy()
    {
        if (!g_calls.present[I]) return false;
        g_calls.present[I] = false;
        g_calls.destroyed.push_back(kNames[I]);
        return true;
    }
    static void Update() { g_calls.updated.push_back(kNames[I]); }
    // The operations table is given the address of this object, so it has to be static and outlive
    // the installation.
    static constexpr TxEngineServiceOps kOps{&Create, &Destroy, &Update};
};

// The fold expression makes one call per index, which installs Standin<0> for service 0,
// Standin<1> for service 1 and so on.
template <size_t... I>
void InstallStandins(std::index_sequence<I...>)
{
    (TxSetEngineServiceOps(static_cast<S>(I), &Standin<I>::kOps), ...);
}

void RestoreOwnOps()
{
    for (size_t i = 0; i < kServiceCount; ++i) TxSetEngineServiceOps(static_cast<S>(i), nullptr);
}

using Names = std::vector<std::string>;

class ServiceOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls = CallLog();
        InstallStandins(std::make_index_sequence<kServiceCount>());
    }
    void TearDown() override { RestoreOwnOps(); }
};

TEST_F(ServiceOrderTest, StartUpdateAndShutdownFollowTheFlagBitsInTheirOrders)
{
    struct Case {
        int32_t flags;
        Names created;
        Names updated;
        Names destroyed;
    };
    // Neither the updates nor the shutdown simply follow or reverse the creation order: the
    // workers are created second, updated last and destroyed first. With all flags, 14 services
    // are created, 9 have an update and 13 are destroyed, the sine table being the one left.
    const Case cases[] = {
        {kTxServiceAll,
         {"sine", "workers", "dialogs", "network", "users", "profiles", "files", "input", "players", "events",
          "sessions", "boards", "resources", "audio"},
         {"files", "network", "users", "input", "players", "sessions", "boards", "audio", "workers"},
         {"workers", "audio", "resources", "players", "input", "files", "profiles", "users", "boards", "events",
          "sessions", "network", "dialogs"}},
        {0, {}, {}, {}},
        {kTxServiceSineTable, {"sine"}, {}, {}},  // the sine table stays
        {kTxServiceOnline, {"events", "sessions", "boards"}, {"sessions", "boards"}, {"boards", "events", "sessions"}},
        {kTxServiceFileSystem | kTxServiceWorkerPool, {"workers", "files"}, {"files", "workers"}, {"workers", "files"}},
        {kTxServiceInput | kTxServicePlayers | kTxServiceProfiles | kTxServiceDialogs,
         {"dialogs", "profiles", "input", "players"},
         {"input", "players"},
         {"players", "input", "profiles", "dialogs"}},
    };
    for (const Case& c : cases) {
        // Each case starts with empty lists and no service present; otherwise the calls of earlier
        // cases would add up, and the sine table would still be marked.
        g_calls = CallLog();
        EXPECT_TRUE(TxStartServices(TxString("a"), TxString("b"), c.flags, 7));
        // The start stores the flags globally, and that is how the update and the shutdown, which
        // take no arguments, know their services.
        EXPECT_EQ(TxServiceFlags, c.flags);
        TxUpdateServices();
        EXPECT_TRUE(TxShutdownServices());
        EXPECT_EQ(g_calls.created, c.created) << "flags " << c.flags;
        EXPECT_EQ(g_calls.updated, c.updated) << "flags " << c.flags;
        EXPECT_EQ(g_calls.destroyed, c.destroyed) << "flags " << c.flags;
    }
}

TEST_F(ServiceOrderTest, ShutdownStopsWhatTheLastStartSelected)
{
    TxStartServices(TxString(), TxString(), kTxServiceAll, 0);
    // A later start with fewer bits creates nothing new, but the shutdown
    // then only stops the services of those bits.
    TxStartServices(TxString(), TxString(), kTxServiceAudio | kTxServiceUsers, 0);
    g_calls.destroyed.clear();
    TxShutdownServices();
    // Only the two services of the second start go, in the shutdown's own order: audio before
    // users, although users are created first.
    EXPECT_EQ(g_calls.destroyed, (Names{"audio", "users"}));
    // The shutdown did not reach the other services, so their marks are cleared by hand.
    for (size_t i = 0; i < kServiceCount; ++i) g_calls.present[i] = false;
}

TEST(EngineServicesTest, SecondStartKeepsTheFirstWorkerPool)
{
    // Requires that no earlier test left a worker pool behind; otherwise the pool found below
    // would not be the one started here.
    ASSERT_EQ(TxWorkerPool::Instance(), nullptr);
    TxStartServices(TxString(), TxString(), kTxServiceWorkerPool | kTxServiceSineTable, 0);
    TxWorkerPool* first = TxWorkerPool::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(TxCreateWorkerPool());
    // The create is refused inside this start as well, and the start carries on with the existing
    // pool. A single shutdown then removes it.
    TxStartServices(TxString(), TxString(), kTxServiceWorkerPool | kTxServiceSineTable, 0);
    EXPECT_EQ(TxWorkerPool::Instance(), first);
    TxShutdownServices();
    EXPECT_EQ(TxWorkerPool::Instance(), nullptr);
    // The resource manager's pair (the loader's graphics stage and its undo):
    // each acts once and then answers that nothing changed.
    EXPECT_TRUE(TxCreateResourceManager());
    EXPECT_FALSE(TxCreateResourceManager());
    EXPECT_NE(TxResourceManager::Instance(), nullptr);
    EXPECT_TRUE(TxDestroyResourceManager());
    EXPECT_FALSE(TxDestroyResourceManager());
    EXPECT_EQ(TxResourceManager::Instance(), nullptr);
}

class ServicesSystemManager : public TxSystemManager {
public:
    // Never entered here: the test calls the tick and the shutdown itself.
    int Run() override { return 0; }
};

// Listens for deactivations and notes the thread that delivered them.
struct DeactivationListener {
    void OnDeactivated(TxSystemEvent*)
    {
        // The thread is stored before the count goes up, so whoever sees the new count also reads
        // the thread of that delivery. Both are atomic because a helper thread may write them
        // while the test's thread reads.
        thread.store(platform::CurrentThreadId());
        count.fetch_add(1);
    }
    std::atomic<uint64_t> thread{0};
    std::atomic<int32_t> count{0};
};
DeactivationListener g_listener;
std::atomic<bool> g_deliveredWhileStopping{false};

// An audio manager whose shutdown posts a deactivation and waits (up to
// 5 s) for a listener to hear it while the game thread is still inside
// the shutdown.
bool CreateWaitingAudio() { return true; }
bool DestroyWaitingAudio()
{
    // The count before the post is the baseline. The tick has already delivered one event, so the
    // wait ends when the count goes from 1 to 2. If nobody delivers, the loop runs out and the
    // flag becomes false, so the test fails instead of hanging.
    int32_t before = g_listener.count.load();
    TxSystemManager::Instance()->PostDeactivated();
    for (int i = 0; i < 5000 && g_listener.count.load() == before; ++i) platform::Sleep(1);
    g_deliveredWhileStopping.store(g_listener.count.load() != before);
    return true;
}
// The update entry is null; the tick passes over a service without one.
constexpr TxEngineServiceOps kWaitingAudio{&CreateWaitingAudio, &DestroyWaitingAudio, nullptr};

TEST(EngineServicesTest, ChannelsAreDeliveredByTheTickAndByAHelperDuringShutdown)
{
    // The listener and the flag are globals, so they are reset in case the test runs more than
    // once in a process.
    g_listener.count.store(0);
    g_deliveredWhileStopping.store(false);
    ASSERT_TRUE(TxSingleton<TxSystemManager>::Create<ServicesSystemManager>());
    TxSystemManager* system = TxSystemManager::Instance();
    system->GetChannel(TxSystemManager::kChannelDeactivated)
        .AddListener(&g_listener, &DeactivationListener::OnDeactivated);
    // Set before the start, so that audio is created and destroyed through the same pair of
    // functions.
    TxSetEngineServiceOps(S::kAudio, &kWaitingAudio);

    TxStartServices(TxString(), TxString(), kTxServiceAudio, 0);
    system->PostDeactivated();
    TxUpdateServices();
    // The tick delivers on the thread that calls it, which plays the game thread here.
    EXPECT_EQ(g_listener.count.load(), 1);
    EXPECT_EQ(g_listener.thread.load(), platform::CurrentThreadId());

    TxShutdownServices();
    EXPECT_TRUE(g_deliveredWhileStopping.load());
    EXPECT_EQ(g_listener.count.load(), 2);
    // This thread was busy inside the shutdown, waiting, so the second delivery has to come from
    // another one.
    EXPECT_NE(g_listener.thread.load(), platform::CurrentThreadId());

    TxSetEngineServiceOps(S::kAudio, nullptr);
    // The listener is removed while the system manager, which owns the channel, still exists.
    system->GetChannel(TxSystemManager::kChannelDeactivated)
        .RemoveListener(&g_listener, &DeactivationListener::OnDeactivated);
    TxSingleton<TxSystemManager>::Destroy();
}

// The real worker pool and file system over a fresh Documents folder.
class ShutdownSaveTest : public ::testing::Test {
protected:
    static constexpr int32_t kFlags = kTxServiceWorkerPool | kTxServiceFileSystem;

    // Starts the services and waits for the save-data store to load.
    TxPointer<TxMount> StartWithSaveData()
    {
        // The store is loaded in the background by the worker pool, so both services are needed,
        // and the wait keeps the tests from opening a file too early.
        TxStartServices(TxString(), TxString(), kFlags, 0);
        TxPointer<TxMount> mount = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        EXPECT_TRUE(mount && mount->WaitUntilAvailable());
        return mount;
    }

    void WriteSave(const std::string& contents)
    {
        // The file pointer goes out of scope with the flush only requested, so the save depends on
        // a later tick or on the shutdown.
        TxPointer<TxFile> file;
        TxFileSystem::Instance()->OpenFile(file, TxString("savedata:progress.sav"), kTxFileWrite);
        ASSERT_TRUE(file && file->WaitUntilReady());
        ASSERT_EQ(file->Write(contents.data(), static_cast<uint32_t>(contents.size())), contents.size());
        // The game's save: a flush request, carried out on the game thread.
        file->SetFlushPending(true);
    }

    std::string ReadSaveAfterRestart()
    {
        std::string contents;
        {
            // The inner block releases the file and the mount before the shutdown. If the save
            // cannot be opened, the string stays empty and the caller's comparison fails.
            TxPointer<TxMount> mount = StartWithSaveData();
            TxPointer<TxFile> file;
            TxFileSystem::Instance()->OpenFile(file, TxString("savedata:progress.sav"), kTxFileRead);
            if (file && file->WaitUntilReady()) {
                contents.resize(static_cast<size_t>(file->GetSize()));
                file->Read(contents.data(), static_cast<uint32_t>(contents.size()));
            }
        }
        TxShutdownServices();
        return contents;
    }

    // The order of these two members matters: the variable is built from the folder's path, and it
    // is destroyed before the folder.
    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
};

TEST_F(ShutdownSaveTest, SaveRequestedInTheLastTickIsOnDiskAfterShutdown)
{
    {
        TxPointer<TxMount> mount = StartWithSaveData();
        WriteSave("first");
        TxUpdateServices();  // the flush runs; the store would be serialised next tick
        // The second save's flush runs in the last tick, and no further tick follows to write the
        // store out. Reading back "first" would mean that the shutdown had lost it.
        WriteSave("second");
        TxUpdateServices();
    }
    TxShutdownServices();
    EXPECT_EQ(ReadSaveAfterRestart(), "second");
}

TEST_F(ShutdownSaveTest, FlushStillQueuedAtShutdownIsCarriedOut)
{
    {
        TxPointer<TxMount> mount = StartWithSaveData();
        WriteSave("queued");  // its flush command is still in the ring
    }
    // No tick has run since the write, so the shutdown must first carry out the queued flush and
    // then write the store to disk.
    TxShutdownServices();
    EXPECT_EQ(ReadSaveAfterRestart(), "queued");
}

TEST(EngineServicesTest, EveryServiceComesUpAndGoesDownAndTheFirstTickFindsThePrimaryPlayer)
{
    filetest::TempFolder documents;
    // Set before the services start, so the file system works in the temporary folder and not in
    // the real Documents folder.
    filetest::EnvOverride documentsVariable("XDG_DOCUMENTS_DIR", documents.Path());
    auto present = [] {
        // One entry for each of the 14 services except the sine table, which has no instance to
        // look for; hence the 13 expected values below.
        return std::vector<bool>{TxWorkerPool::Instance() != nullptr,          TxDialogManager::Instance() != nullptr,
                                 TxNetworkManager::Instance() != nullptr,      TxUserManager::Instance() != nullptr,
                                 TxProfileManager::Instance() != nullptr,      TxFileSystem::Instance() != nullptr,
                                 TxInputManager::Instance() != nullptr,        TxPlayerManager::Instance() != nullptr,
                                 TxServiceEventManager::Instance() != nullptr, TxSessionManager::Instance() != nullptr,
                                 TxLeaderboardManager::Instance() != nullptr,  TxResourceManager::Instance() != nullptr,
                                 TxAudioManager::Instance() != nullptr};
    };

    TxStartServices(TxString(), TxString(), kTxServiceAll, 0);
    EXPECT_EQ(present(), std::vector<bool>(13, true));
    EXPECT_TRUE(TxFileSystem::Instance()->GetMount(TxStringView("content")));

    // A session that fails is reported by the sessions' update in the tick.
    struct FailedSessions {
        void OnFailed(TxPointer<TxSession>*) { ++count; }
        int count = 0;
    } failed;
    TxSessionManager* sessions = TxSessionManager::Instance();
    // The listener is not removed by hand: failed lives until the end of the test, after the
    // shutdown has destroyed the session manager.
    sessions->FailedSessions().AddListener(&failed, &FailedSessions::OnFailed);
    // Posts the report directly, without a session that really fails. It stays queued, so the
    // count is 0 until the tick.
    sessions->FailedSessions().Post(sessions->CreateSession(TxStringView("match")));
    EXPECT_EQ(failed.count, 0);

    // The default user, announced by the users' update, gets a slot before
    // the worker pool's commands choose the primary player.
    TxUpdateServices();
    EXPECT_EQ(failed.count, 1);
    // One tick is enough only because the users, the players and the workers are updated in that
    // order: the user is announced, gets a slot, and the start command then finds it.
    TxPointer<TxUser> primary = TxPlayerManager::Instance()->GetPrimaryPlayer()->GetUser();
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->GetId(), 0u);

    TxShutdownServices();
    EXPECT_EQ(present(), std::vector<bool>(13, false));
}

}  // namespace
