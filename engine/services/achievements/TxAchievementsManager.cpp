/*
 * Carries an unlock from the caller to Steam in three steps: PostUnlock stores it in the ring and
 * releases the semaphore, Run takes it out on the manager's thread and wraps it in a command, and
 * UnlockPlatformAchievement makes the Steam calls when the queue runs that command. Start has to
 * come before the first post, since it sizes the ring. Two flags, finished_ and stopRequested_,
 * end the thread's loop.
 */
#include "engine/services/achievements/TxAchievementsManager.h"

#include "engine/core/TxAllocator.h"
#include "engine/system/TxSteamworks.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "engine/threads/TxServiceCommand.h"
#include "engine/threads/TxWorkerPool.h"
#include "platform/Atomic.h"
#include "platform/steam/SteamApi.h"

namespace {

using UnlockCommand =
    TxServiceCommand<TxAllocator<1>, void, void(TxAchievementPlatformData), void(TxAchievementPlatformData)>;

// Enough wake-ups that every waiter sees the stop.
constexpr int32_t kStopWakeUps = 1000;

}  // namespace

void UnlockPlatformAchievement(TxAchievementPlatformData data)
{
    if (!TxSteamworks::IsInitialized()) return;
    ISteamUserStats* stats = SteamUserStats();
    if (stats == nullptr) return;
    // SetAchievement changes only the client's copy of the statistics; StoreStats then sends them
    // to Steam, so the order matters.
    stats->SetAchievement(data.name);
    stats->StoreStats();
}

TxAchievementsManager::TxAchievementsManager() : ring_(new TxLockedRing<TxAchievementPlatformData>()) {}

TxAchievementsManager::~TxAchievementsManager()
{
    // The thread goes first: it reads the ring.
    thread_.Release();
    ring_.reset();
    if (platform::InterlockedLoad(&stopRequested_) == 0) {
        platform::InterlockedStore(&stopRequested_, 1);
        wake_.Release(kStopWakeUps);
    }
}

bool TxAchievementsManager::Start()
{
    // The thread waits for its first wake-up, which only a post after the
    // ring's sizing can give.
    thread_ = TxPointer<TxThread>(new TxThread(this, kThreadStack, TxThread::kKeepPriority, TxString("TxThread")));
    ring_->Init(kRequestedRingCapacity);
    return true;
}

bool TxAchievementsManager::Shutdown()
{
    if (thread_ && IsRunning()) thread_->Join();
    thread_.Release();
    return false;
}

void TxAchievementsManager::PostUnlock(const TxAchievementPlatformData* data)
{
    if (data == nullptr) return;
    // One wake-up per stored request keeps the semaphore in step with the ring; a full ring adds
    // neither. Only the name's pointer is copied, so the text must live until the command has run.
    if (ring_->Push(data, 1) == 1 && platform::InterlockedLoad(&stopRequested_) == 0) wake_.Release(1);
}

void TxAchievementsManager::Run()
{
    while (platform::InterlockedLoad(&finished_) == 0 && platform::InterlockedLoad(&stopRequested_) == 0) {
        // A stop releases the same semaphore as a post, so the flag is read again after the wait.
        // Requests still in the ring are then not taken.
        if (!wake_.Wait(platform::kInfinite) || platform::InterlockedLoad(&stopRequested_) != 0) break;
        TxAchievementPlatformData request;
        if (!ring_->Pop(request)) break;

        TxWorkerPool* workers = TxWorkerPool::Instance();
        TxPointer<ServiceCommandQueue> queue =
            workers != nullptr ? workers->GetCommandQueue() : TxPointer<ServiceCommandQueue>();
        if (!queue) continue;  // nowhere to run it: the request is dropped
        UnlockCommand* command = UnlockCommand::Create(&UnlockPlatformAchievement, request);
        if (command != nullptr) queue->Push(command);
    }
    // Reached from each way out of the loop, so IsRunning also turns false when the thread leaves
    // without RequestStop.
    platform::InterlockedStore(&finished_, 1);
}

void TxAchievementsManager::RequestStop()
{
    platform::InterlockedStore(&finished_, 1);
    if (platform::InterlockedCompareExchange(&stopRequested_, 0, 1) == 0) wake_.Release(kStopWakeUps);
}

bool TxAchievementsManager::IsRunning() { return platform::InterlockedLoad(&finished_) == 0; }
