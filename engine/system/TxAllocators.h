// The allocators singleton. The engine's allocators (the heap allocator, the
// block pools and the control-block pool) need no set-up; the singleton only
// marks their lifetime: the program entry creates it before anything else
// and destroys it after everything else:
//   TxSingleton<TxAllocators>::Create<TxPCAllocators>() ... ::Destroy().
#pragma once

#include "engine/system/TxSingleton.h"

class TxAllocators : public TxSingleton<TxAllocators> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }
    // Nothing to do per frame.
    virtual void Update() {}
};

// The PC allocators.
class TxPCAllocators : public TxAllocators {};
