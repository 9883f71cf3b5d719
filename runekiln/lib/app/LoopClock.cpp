#include "runekiln/lib/app/LoopClock.h"

#include "engine/core/TxTimer.h"
#include "engine/threads/TxThread.h"

namespace gml {

double LoopClock::Now() { return TxGetTimeSeconds(); }

void LoopClock::Sleep(uint32_t milliseconds) { TxThread::Sleep(milliseconds); }

void LoopTimer::Tick()
{
    double now = clock_->Now();
    if (!started_) {
        started_ = true;
        delta_ = 0.0;
    } else {
        delta_ = now - last_;
        if (maxDelta_ > 0.0 && delta_ > maxDelta_) delta_ = maxDelta_;
    }
    total_ += delta_;
    last_ = now;
}

void LoopTimer::Reset()
{
    started_ = false;
    delta_ = 0.0;
    total_ = 0.0;
    last_ = 0.0;
    Tick();
}

}  // namespace gml
