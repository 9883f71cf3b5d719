// The Steam client interface as the engine calls it: start-up, shutdown and
// the two interfaces the engine reaches (utilities and user statistics).
//
// This build has no Steam client. The calls are served by a local,
// single-user implementation that keeps its data in files under the user's
// "My Games" folder (see SteamLocalFolder.h). Start-up succeeds unless the
// environment variable QWV2_STEAM is "off", which makes the program run as
// it does on a machine without Steam.
//
// Every call is made on the game thread (start-up and shutdown on the main
// thread); the local implementation is locked all the same.
#pragma once

// Where the overlay shows its notifications.
enum ENotificationPosition {
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};

class ISteamUtils {
public:
    virtual void SetOverlayNotificationPosition(ENotificationPosition position) = 0;

protected:
    ~ISteamUtils() = default;
};

class ISteamUserStats {
public:
    // Loads the current user's statistics and achievements; the other calls
    // fail until it has been made. False when nothing can be loaded.
    virtual bool RequestCurrentStats() = 0;
    // Marks the achievement as unlocked (in memory until StoreStats). False
    // before RequestCurrentStats, and for a null, empty or over-long name.
    virtual bool SetAchievement(const char* name) = 0;
    // Writes the statistics and achievements. False before
    // RequestCurrentStats and when the write fails.
    virtual bool StoreStats() = 0;

protected:
    ~ISteamUserStats() = default;
};

// True when the client is available (always, unless QWV2_STEAM is "off").
// Calling it again after success changes nothing and answers true.
bool SteamAPI_Init();
// Drops the loaded statistics (unstored changes are lost) and ends the
// session; the interfaces answer null afterwards.
void SteamAPI_Shutdown();

// The interfaces while the client is initialised, null otherwise.
ISteamUtils* SteamUtils();
ISteamUserStats* SteamUserStats();
