// Unlocks achievements on the platform's store without ever blocking the
// game. The game posts an unlock request; the request goes into a small
// locked ring and wakes the manager's own thread, which wraps it in a
// service command on the worker pool's game-thread queue. The command runs
// on the game thread in the next service update: with Steam initialised it
// sets the achievement and stores the statistics; without Steam it does
// nothing, so the game may post unlocks on any start-up path.
//
// A full ring (64 requests the thread has not taken yet) drops further
// posts. Nothing is reported to the caller.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/services/achievements/TxAchievementPlatformData.h"
#include "engine/services/achievements/TxLockedRing.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxIThreadHost.h"
#include "engine/threads/TxThread.h"
#include "platform/Sync.h"

#include <cstdint>
#include <memory>

class TxAchievementsManager : public TxSingleton<TxAchievementsManager>, public TxIThreadHost {
public:
    static constexpr uint32_t kRequestedRingCapacity = 50;
    static constexpr size_t kThreadStack = 0x4000;

    TxAchievementsManager();
    // Joins the thread, frees the ring and wakes any waiter.
    ~TxAchievementsManager() override;

    bool Init() override { return Start(); }
    // Starts the manager's thread and sizes the ring (64 requests); true.
    bool Start();
    // Joins the thread while it runs and lets it go. Answers false, as the
    // manager always has.
    bool Shutdown() override;

    // Game thread: queues one unlock; wakes the thread when the request was
    // stored and no stop was requested.
    void PostUnlock(const TxAchievementPlatformData* data);

    // The thread's body: one request per wake-up, each pushed as a command
    // for the game thread, in posting order.
    void Run() override;
    // Marks the thread finished and, the first time, wakes it so it leaves.
    void RequestStop() override;
    void OnDetach() override {}
    // False from the moment a stop is requested.
    bool IsRunning() override;

protected:
    std::unique_ptr<TxLockedRing<TxAchievementPlatformData>> ring_;
    int32_t stopRequested_ = 0;
    platform::Semaphore wake_{0, 0x7FFFFFFF};
    TxPointer<TxThread> thread_;
    int32_t finished_ = 0;
};

// The command's work, on the game thread: with Steam initialised and its
// user statistics available, sets the achievement and then stores the
// statistics (results ignored); otherwise nothing.
void UnlockPlatformAchievement(TxAchievementPlatformData data);
