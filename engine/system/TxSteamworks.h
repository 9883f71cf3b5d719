// Steam start-up. The main window starts Steam when it is created and the
// system manager shuts it down when it is destroyed. Whether Steam came up
// is one process-wide flag: every user of a Steam feature asks
// TxSteamworks::IsInitialized and skips its Steam work when it is false
// (Steam not running, or not started at all on the OpenGL back-end).
#pragma once

#include "engine/system/TxSingleton.h"

class TxSteamworks : public TxSingleton<TxSteamworks> {
public:
    // Starts the Steam client. On success puts the overlay's notifications
    // in the top-left corner and requests the current user's statistics; on
    // failure clears the flag. True in every case.
    bool Init() override;
    // Shuts the client down and clears the flag; true.
    bool Shutdown() override;

    // Whether Steam started (false before any start and after shutdown).
    static bool IsInitialized();
};

// Creates the singleton and starts Steam when no singleton exists; the result
// of Init, false when it existed.
bool TxCreateSteamworks();
