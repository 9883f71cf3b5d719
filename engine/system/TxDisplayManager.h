// Keeps the graphics contexts by identity so that the render pipeline and
// the runtime can find the current one. Filled and emptied on the main
// thread; GetContext may be called from any thread.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/graphics/TxGraphicsContext.h"
#include "engine/system/TxSingleton.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <memory>

class TxDisplayManager : public TxSingleton<TxDisplayManager> {
public:
    TxDisplayManager();
    ~TxDisplayManager() override;

    // Makes the empty map; true.
    bool Init() override;
    // Releases every context handle and the map; true.
    bool Shutdown() override;

    // Stores the handle under its context's address; false when the context
    // is there already (or the handle is empty).
    bool AddContext(TxPointer<TxGraphicsContext> context);
    // Drops the entry of the context; whether it was there.
    bool RemoveContext(TxPointer<TxGraphicsContext> context);
    // A copy of the index-th handle in ascending address order; empty when
    // index is out of range.
    TxPointer<TxGraphicsContext> GetContext(int32_t index);

private:
    platform::CriticalSection lock_;
    std::unique_ptr<std::map<TxGraphicsContext*, TxPointer<TxGraphicsContext>>> contexts_;
};

// Creates the display manager and runs its Init; false when one exists.
bool TxCreateDisplayManager();
