/*
 * Measures loop steps against a replaceable clock; Tick does the work and Reset restarts through
 * it.
 */
#include "engine/core/TxTimer.h"

#include "platform/Clock.h"

double TxClock::Now() { return TxGetTimeSeconds(); }

TxClock& TxSystemClock()
{
    static TxClock clock;
    return clock;
}

void TxTimer::Tick()
{
    const double now = clock_->Now();
    if (!started_) {
        started_ = true;
        delta_ = 0.0;
    } else {
        delta_ = now - last_;
        if (maxDelta_ > 0.0 && delta_ > maxDelta_) delta_ = maxDelta_;
    }
    total_ += delta_;
    // Stores the real time even after a clamp, so the excess is discarded, not carried into the
    // next step or total_.
    last_ = now;
}

void TxTimer::Reset()
{
    started_ = false;
    delta_ = 0.0;
    total_ = 0.0;
    last_ = 0.0;
    Tick();
}

double TxGetTimeSeconds()
{
    static const double frequency = static_cast<double>(platform::CounterFrequency());
    return static_cast<double>(platform::QueryCounter()) / frequency;
}
