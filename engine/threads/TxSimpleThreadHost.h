// A thread host with the two flags most bodies need: a stop request that the
// body polls, and a running flag that the body clears when it returns. Both
// are read and written across threads, so every access is interlocked.
#pragma once

#include "engine/threads/TxIThreadHost.h"
#include "platform/Atomic.h"

#include <cstdint>

class TxSimpleThreadHost : public TxIThreadHost {
public:
    void RequestStop() override { platform::InterlockedStore(&stopRequested_, 1); }
    void OnDetach() override {}
    bool IsRunning() override { return platform::InterlockedLoad(&running_) != 0; }
    virtual bool IsStopRequested() { return platform::InterlockedLoad(&stopRequested_) != 0; }

protected:
    // The body calls this as it returns.
    void SetRunning(bool running) { platform::InterlockedStore(&running_, running ? 1 : 0); }

private:
    int32_t stopRequested_ = 0;
    int32_t running_ = 1;
};
