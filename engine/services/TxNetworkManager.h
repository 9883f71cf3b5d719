// The network service. This platform has no network behaviour: the service
// starts, is updated every tick and stops, and does nothing else.
#pragma once

#include "engine/system/TxSingleton.h"

class TxNetworkManager : public TxSingleton<TxNetworkManager> {
public:
    ~TxNetworkManager() override = default;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }
    virtual void Update() {}
};
