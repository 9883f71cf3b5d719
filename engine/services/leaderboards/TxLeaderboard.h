// A named leaderboard of the platform. A leaderboard is used for submissions
// only while it reports itself ready.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/services/TxUser.h"
#include "engine/services/leaderboards/TxLeaderboardScore.h"
#include "engine/threads/TxThreadPool.h"
#include "platform/Sync.h"

#include <cstdint>

class TxLeaderboard : public TxReferencedObject {
public:
    ~TxLeaderboard() override = default;

    // Starts submitting the score for the user; answers the job that carries
    // the submission out ({null, 0} when none was started).
    virtual TxThreadPool::JobHandle Submit(int32_t requestId, const TxLeaderboardScore& score,
                                           TxPointer<TxUser> user) = 0;

    bool IsReady()
    {
        platform::ScopedLock hold(lock_);
        return ready_ != 0;
    }

    const TxString& GetName() const { return name_; }

protected:
    explicit TxLeaderboard(TxStringView name) : name_(name) {}

    void SetReady(bool ready)
    {
        platform::ScopedLock hold(lock_);
        ready_ = ready ? 1 : 0;
    }

    platform::CriticalSection lock_;
    TxString name_;
    int32_t ready_ = 0;
};

// This platform's leaderboard: never ready, submits nothing.
class TxDefaultLeaderboard : public TxLeaderboard {
public:
    explicit TxDefaultLeaderboard(TxStringView name) : TxLeaderboard(name) {}

    TxThreadPool::JobHandle Submit(int32_t requestId, const TxLeaderboardScore& score, TxPointer<TxUser> user) override
    {
        return TxThreadPool::JobHandle{nullptr, 0};
    }
};
