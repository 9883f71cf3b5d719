// The time source of the application's loop: the engine's clock (the
// high-resolution counter) and a sleep. Tests give the loop a clock of
// their own; the loop measures its steps with an engine timer (TxTimer)
// over it.
#pragma once

#include <cstdint>

#include "engine/core/TxTimer.h"

namespace gml {

class LoopClock : public TxClock {
public:
    // The loading wait's frames.
    virtual void Sleep(uint32_t milliseconds);
    // The wait before a tick, to the microsecond: the loop wakes 1 ms before
    // the tick is due and polls the clock from there.
    virtual void SleepMicroseconds(uint32_t microseconds);
};

}  // namespace gml
