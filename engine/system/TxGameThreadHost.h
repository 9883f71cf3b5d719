// The body of the game thread: runs the game's main (which builds the
// program and runs its loop until the game ends), then tells the system
// manager that the game is over.
#pragma once

#include "engine/threads/TxIThreadHost.h"

#include <cstdint>

class TxGameThreadHost : public TxIThreadHost {
public:
    void Run() override;
    // Nothing: the game ends through the quit channel.
    void RequestStop() override;
    void OnDetach() override {}
    bool IsRunning() override;
    // What the game's main returned; read after the thread was joined.
    int Result() const { return result_; }

private:
    int32_t running_ = 1;
    int result_ = 0;
};
