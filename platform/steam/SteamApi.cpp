#include "platform/steam/SteamApi.h"

#include "platform/Clock.h"
#include "platform/Sync.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalStats.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The local client: one user, whose statistics live in one file.
class LocalSteamClient final : public ISteamUtils, public ISteamUserStats {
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
        }
        return true;
    }

    void Shutdown()
    {
        platform::ScopedLock hold(lock_);
        initialised_ = false;
        received_ = false;
        stats_.Clear();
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

private:
    platform::CriticalSection lock_;
    bool initialised_ = false;
    bool received_ = false;
    ENotificationPosition position_ = k_EPositionBottomRight;
    std::string statsPath_;
    platform::steam::LocalUserStats stats_;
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
