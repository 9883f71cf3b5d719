// The body of the helper thread that keeps the system manager's event
// channels flowing while the engine services stop: every 10 ms it delivers
// the channels' pending events, so that listeners of services still alive
// hear about activation and quit events while the game thread is busy
// destroying the others.
#pragma once

#include "engine/threads/TxIThreadHost.h"

#include <cstdint>

class TxUpdateSystemThread : public TxIThreadHost {
public:
    // The pause between two deliveries.
    static constexpr uint32_t kPeriodMilliseconds = 10;

    // While running: the system manager's Update(0) (when one exists), then
    // a pause of 10 ms.
    void Run() override;
    // Both clear the running flag; the loop ends after its current pause.
    void RequestStop() override;
    void OnDetach() override;
    bool IsRunning() override;

private:
    int32_t running_ = 1;  // cleared by the game thread, read by the helper
};
