#include "engine/system/TxSteamworks.h"

#include "platform/Atomic.h"
#include "platform/steam/SteamApi.h"

#include <cstdint>

namespace {

// Set and cleared on the main thread, read on the game thread.
int32_t steamAvailable = 0;

}  // namespace

bool TxSteamworks::Init()
{
    platform::InterlockedStore(&steamAvailable, 1);
    if (SteamAPI_Init()) {
        if (ISteamUtils* utils = SteamUtils()) utils->SetOverlayNotificationPosition(k_EPositionTopLeft);
        if (platform::InterlockedLoad(&steamAvailable) == 1) {
            if (ISteamUserStats* stats = SteamUserStats()) stats->RequestCurrentStats();
        }
    } else {
        platform::InterlockedStore(&steamAvailable, 0);
    }
    return true;
}

bool TxSteamworks::Shutdown()
{
    // Cleared first: nothing may reach the client once it is going down.
    platform::InterlockedStore(&steamAvailable, 0);
    SteamAPI_Shutdown();
    return true;
}

bool TxSteamworks::IsInitialized() { return platform::InterlockedLoad(&steamAvailable) != 0; }

bool TxCreateSteamworks() { return TxSingleton<TxSteamworks>::Create(); }
