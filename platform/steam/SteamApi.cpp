#include "platform/steam/SteamApi.h"

#include "platform/Clock.h"
#include "platform/Sync.h"
#include "platform/steam/SteamLocalCalls.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalStats.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using platform::steam::CallModeFromEnvironment;
using platform::steam::LocalLeaderboardCalls;

// The local client: one user, whose statistics live in one file and whose
// leaderboards in another.
class LocalSteamClient final : public ISteamUtils, public ISteamUserStats, public ISteamFriends {
public:
    bool Init()
    {
        const char* setting = std::getenv("QWV2_STEAM");
        if (setting != nullptr && std::strcmp(setting, "off") == 0) return false;
        platform::ScopedLock hold(lock_);
        if (!initialised_) {
            initialised_ = true;
            received_ = false;
            stats_.Clear();
            statsPath_ = platform::steam::UserStatsPath();
            boards_.Open(platform::steam::BoardListPath(), platform::steam::BoardsPath());
        }
        return true;
    }

    void Shutdown()
    {
        platform::ScopedLock hold(lock_);
        initialised_ = false;
        received_ = false;
        stats_.Clear();
        boards_.Close();
    }

    bool IsInitialised()
    {
        platform::ScopedLock hold(lock_);
        return initialised_;
    }

    void SetOverlayNotificationPosition(ENotificationPosition position) override
    {
        platform::ScopedLock hold(lock_);
        position_ = position;
    }

    bool RequestCurrentStats() override
    {
        platform::ScopedLock hold(lock_);
        if (!initialised_) return false;
        // A corrupt file leaves the user with no achievements; the next
        // store replaces it.
        stats_.Load(statsPath_);
        received_ = true;
        return true;
    }

    bool SetAchievement(const char* name) override
    {
        platform::ScopedLock hold(lock_);
        if (!initialised_ || !received_ || name == nullptr) return false;
        int64_t now = platform::TimeNow();
        uint32_t time = now < 0 ? 0 : now > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<uint32_t>(now);
        return stats_.Unlock(name, time);
    }

    bool StoreStats() override
    {
        platform::ScopedLock hold(lock_);
        if (!initialised_ || !received_) return false;
        return stats_.Save(statsPath_);
    }

    SteamAPICall_t FindLeaderboard(const char* name) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? boards_.Find(name, CallModeFromEnvironment()) : k_uAPICallInvalid;
    }

    const char* GetLeaderboardName(SteamLeaderboard_t board) override
    {
        platform::ScopedLock hold(lock_);
        return boards_.Name(board);
    }

    int GetLeaderboardEntryCount(SteamLeaderboard_t board) override
    {
        platform::ScopedLock hold(lock_);
        return boards_.EntryCount(board);
    }

    SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board, ELeaderboardDataRequest request, int start,
                                              int end) override
    {
        platform::ScopedLock hold(lock_);
        if (!initialised_) return k_uAPICallInvalid;
        return boards_.Download(board, request, start, end, CallModeFromEnvironment());
    }

    bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index, LeaderboardEntry_t* entry,
                                       int32_t* details, int maxDetails) override
    {
        platform::ScopedLock hold(lock_);
        return boards_.Entry(entries, index, entry, details, maxDetails);
    }

    SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board, ELeaderboardUploadScoreMethod method, int32_t score,
                                          const int32_t* details, int detailCount) override
    {
        platform::ScopedLock hold(lock_);
        if (!initialised_) return k_uAPICallInvalid;
        return boards_.Upload(board, method, score, details, detailCount, CallModeFromEnvironment());
    }

    const char* GetPersonaName() override
    {
        platform::ScopedLock hold(lock_);
        return boards_.PersonaName();
    }

    const char* GetFriendPersonaName(CSteamID user) override
    {
        platform::ScopedLock hold(lock_);
        return boards_.FriendPersonaName(user);
    }

    void Register(CCallbackBase* callResult, SteamAPICall_t call)
    {
        platform::ScopedLock hold(lock_);
        boards_.Register(callResult, call);
    }

    void Unregister(CCallbackBase* callResult, SteamAPICall_t call)
    {
        platform::ScopedLock hold(lock_);
        boards_.Unregister(callResult, call);
    }

    // Delivers the results completed before the run began; a call made by a
    // call result is delivered in the next run. The lock is not held while
    // a call result runs, so it may call the client.
    void RunCallbacks()
    {
        size_t due = 0;
        {
            platform::ScopedLock hold(lock_);
            if (initialised_) due = boards_.Completed();
        }
        for (; due > 0; --due) {
            LocalLeaderboardCalls::Delivery delivery;
            {
                platform::ScopedLock hold(lock_);
                if (!initialised_ || boards_.Completed() == 0) return;
                delivery = boards_.TakeCompleted();
            }
            if (delivery.target != nullptr) delivery.target->Run(delivery.Result(), delivery.failed, delivery.call);
            platform::ScopedLock hold(lock_);
            boards_.Delivered(delivery);
        }
    }

private:
    platform::CriticalSection lock_;
    bool initialised_ = false;
    bool received_ = false;
    ENotificationPosition position_ = k_EPositionBottomRight;
    std::string statsPath_;
    platform::steam::LocalUserStats stats_;
    LocalLeaderboardCalls boards_;
};

LocalSteamClient& Client()
{
    static LocalSteamClient client;
    return client;
}

}  // namespace

bool SteamAPI_Init() { return Client().Init(); }

void SteamAPI_Shutdown() { Client().Shutdown(); }

ISteamUtils* SteamUtils() { return Client().IsInitialised() ? &Client() : nullptr; }

ISteamUserStats* SteamUserStats() { return Client().IsInitialised() ? &Client() : nullptr; }

ISteamFriends* SteamFriends() { return Client().IsInitialised() ? &Client() : nullptr; }

void SteamAPI_RegisterCallResult(CCallbackBase* callResult, SteamAPICall_t call)
{
    Client().Register(callResult, call);
}

void SteamAPI_UnregisterCallResult(CCallbackBase* callResult, SteamAPICall_t call)
{
    Client().Unregister(callResult, call);
}

void SteamAPI_RunCallbacks() { Client().RunCallbacks(); }
