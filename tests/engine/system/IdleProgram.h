// A program whose main loop returns at once: for tests that need a program
// instance (quit requests, the system manager's game thread) but no game.
#pragma once

#include "engine/system/TxProgram.h"

namespace pcsystem {

class IdleProgram : public TxProgram {
protected:
    void MainLoop() override {}
};

}  // namespace pcsystem
