#include "platform/steam/SteamApi.h"

#include "platform/Clock.h"
#include "platform/Sync.h"
#include "platform/steam/SteamLocalCalls.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalResults.h"
#include "platform/steam/SteamLocalStats.h"
#include "platform/steam/SteamLocalWorkshop.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using platform::steam::CallModeFromEnvironment;
using platform::steam::Delivery;
using platform::steam::LocalLeaderboardCalls;
using platform::steam::LocalWorkshopCalls;

// The local client: one user, whose statistics live in one file, whose
// leaderboards in another, and whose Workshop items in an item list.
class LocalSteamClient final : public ISteamUtils,
                               public ISteamUserStats,
                               public ISteamFriends,
                               public ISteamRemoteStorage,
                               public ISteamUser {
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
            workshop_.Open(platform::steam::WorkshopListPath(), platform::steam::WorkshopItemFolder());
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
        workshop_.Close();
        results_.Clear();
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

    bool RequestUserInformation(CSteamID user, bool) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ && workshop_.RequestUser(user, CallModeFromEnvironment());
    }

    SteamAPICall_t EnumerateUserPublishedFiles(uint32_t startIndex) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? workshop_.Enumerate(true, startIndex, CallModeFromEnvironment()) : k_uAPICallInvalid;
    }

    SteamAPICall_t EnumerateUserSubscribedFiles(uint32_t startIndex) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? workshop_.Enumerate(false, startIndex, CallModeFromEnvironment()) : k_uAPICallInvalid;
    }

    SteamAPICall_t GetPublishedFileDetails(PublishedFileId_t item, uint32_t) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? workshop_.Details(item, CallModeFromEnvironment()) : k_uAPICallInvalid;
    }

    SteamAPICall_t UGCDownload(UGCHandle_t content, uint32_t) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? workshop_.Download(content, CallModeFromEnvironment()) : k_uAPICallInvalid;
    }

    int32_t UGCRead(UGCHandle_t content, void* data, int32_t count, uint32_t offset, EUGCReadAction action) override
    {
        platform::ScopedLock hold(lock_);
        return initialised_ ? workshop_.Read(content, data, count, offset, action) : 0;
    }

    CSteamID GetSteamID() override { return CSteamID(kLocalSteamUser); }

    void Register(CCallbackBase* callResult, SteamAPICall_t call)
    {
        platform::ScopedLock hold(lock_);
        results_.Register(callResult, call);
    }

    void Unregister(CCallbackBase* callResult, SteamAPICall_t call)
    {
        platform::ScopedLock hold(lock_);
        results_.Unregister(callResult, call);
    }

    void RegisterCallback(CCallbackBase* callback, int kind)
    {
        platform::ScopedLock hold(lock_);
        results_.RegisterCallback(callback, kind);
    }

    void UnregisterCallback(CCallbackBase* callback)
    {
        platform::ScopedLock hold(lock_);
        results_.UnregisterCallback(callback);
    }

    // Looks at the item list, then delivers what waited before the run
    // began; what a handler calls or posts is delivered in the next run. The
    // lock is not held while a handler runs, so it may call the client; a
    // callback unregistered by an earlier handler of the same notification
    // is skipped.
    void RunCallbacks()
    {
        size_t due = 0;
        {
            platform::ScopedLock hold(lock_);
            if (!initialised_) return;
            workshop_.Watch();
            due = results_.Waiting();
        }
        for (; due > 0; --due) {
            Delivery delivery;
            std::vector<CCallbackBase*> callbacks;
            {
                platform::ScopedLock hold(lock_);
                if (!initialised_ || results_.Waiting() == 0) return;
                delivery = results_.Take();
                if (delivery.call == k_uAPICallInvalid) callbacks = results_.Callbacks(delivery.kind);
            }
            if (delivery.target != nullptr) delivery.target->Run(delivery.Result(), delivery.failed, delivery.call);
            for (CCallbackBase* callback : callbacks) {
                {
                    platform::ScopedLock hold(lock_);
                    if (!results_.IsRegistered(callback, delivery.kind)) continue;
                }
                callback->Run(delivery.Result(), false, k_uAPICallInvalid);
            }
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
    platform::steam::LocalResults results_;
    LocalLeaderboardCalls boards_{results_};
    LocalWorkshopCalls workshop_{results_};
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

ISteamRemoteStorage* SteamRemoteStorage() { return Client().IsInitialised() ? &Client() : nullptr; }

ISteamUser* SteamUser() { return Client().IsInitialised() ? &Client() : nullptr; }

void SteamAPI_RegisterCallResult(CCallbackBase* callResult, SteamAPICall_t call)
{
    Client().Register(callResult, call);
}

void SteamAPI_UnregisterCallResult(CCallbackBase* callResult, SteamAPICall_t call)
{
    Client().Unregister(callResult, call);
}

void SteamAPI_RegisterCallback(CCallbackBase* callback, int kind) { Client().RegisterCallback(callback, kind); }

void SteamAPI_UnregisterCallback(CCallbackBase* callback) { Client().UnregisterCallback(callback); }

void SteamAPI_RunCallbacks() { Client().RunCallbacks(); }
