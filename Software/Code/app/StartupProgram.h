// The program the game thread runs until the game's application exists: it
// ticks 60 times a second, delivering the system manager's events and
// showing a cleared frame, until a quit is requested.
#pragma once

#include "engine/system/TxProgram.h"

class StartupProgram : public TxProgram {
protected:
    void MainLoop() override;

private:
    void Tick(double dt);
};
