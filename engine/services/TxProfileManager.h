// The per-user profile store. On this platform it is TxDefaultProfileManager,
// which holds no profiles; it exists so that the services start and stop in
// the same order on every platform.
#pragma once

#include "engine/system/TxSingleton.h"

class TxProfileManager : public TxSingleton<TxProfileManager> {
public:
    ~TxProfileManager() override = default;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }
};

class TxDefaultProfileManager : public TxProfileManager {};
