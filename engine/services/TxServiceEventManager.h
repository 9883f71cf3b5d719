// The platform's service events (notices the online service sends the
// game). This platform has none: TxDefaultServiceEventManager answers every
// query with an empty handle.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/system/TxSingleton.h"

#include <cstdint>

class TxServiceEventManager : public TxSingleton<TxServiceEventManager> {
public:
    ~TxServiceEventManager() override = default;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }
    // Not part of the per-tick service update.
    virtual void Update() {}
    // The events of a kind, for a request object (released here).
    virtual TxPointer<TxReferencedObject> Query(int32_t kind, TxPointer<TxReferencedObject> request) = 0;
    // The same for a kind and a second selector.
    virtual TxPointer<TxReferencedObject> QueryFor(int32_t kind, int32_t selector,
                                                   TxPointer<TxReferencedObject> request) = 0;
};

class TxDefaultServiceEventManager : public TxServiceEventManager {
public:
    TxPointer<TxReferencedObject> Query(int32_t kind, TxPointer<TxReferencedObject> request) override
    {
        return TxPointer<TxReferencedObject>();
    }
    TxPointer<TxReferencedObject> QueryFor(int32_t kind, int32_t selector,
                                           TxPointer<TxReferencedObject> request) override
    {
        return TxPointer<TxReferencedObject>();
    }
};
