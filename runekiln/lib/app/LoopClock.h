// The time source of the application's loop: the high-resolution counter
// and a sleep. Tests give the loop a clock of their own.
#pragma once

#include <cstdint>

namespace gml {

class LoopClock {
public:
    virtual ~LoopClock() = default;
    // Seconds on a steady counter.
    virtual double Now();
    virtual void Sleep(uint32_t milliseconds);
};

// Measures the time between ticks on a loop clock, limited to a maximum
// step when the maximum is above 0; the first tick only takes the start.
class LoopTimer {
public:
    LoopTimer(LoopClock& clock, double maxDelta) : clock_(&clock), maxDelta_(maxDelta) {}
    void Tick();
    // Delta and total 0, then one tick taken.
    void Reset();
    void SetMaxDelta(double maxDelta) { maxDelta_ = maxDelta; }
    void SetClock(LoopClock& clock) { clock_ = &clock; }
    double GetDelta() const { return delta_; }
    double GetTotal() const { return total_; }

private:
    LoopClock* clock_;
    double maxDelta_;
    double delta_ = 0.0;
    double total_ = 0.0;
    double last_ = 0.0;
    bool started_ = false;
};

}  // namespace gml
