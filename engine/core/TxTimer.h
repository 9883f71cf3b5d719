// High-resolution step timer: measures the real time between two ticks,
// optionally clamped, and the sum of all steps.
#pragma once

class TxTimer {
public:
    // maxDelta: upper bound of a step in seconds; 0 or less means no bound.
    explicit TxTimer(double maxDelta = 0.0) : maxDelta_(maxDelta) {}

    // Measures the time since the previous tick. The first tick of a timer
    // only takes its starting point and gives a step of 0.
    void Tick();
    // Forgets all steps and restarts from now (delta and total 0).
    void Reset();
    void SetMaxDelta(double maxDelta) { maxDelta_ = maxDelta; }

    // Seconds of the last tick.
    double GetDelta() const { return delta_; }
    // Sum of all steps since construction or the last reset.
    double GetTotal() const { return total_; }

private:
    double delta_ = 0.0;
    double total_ = 0.0;
    double maxDelta_;
    double lastCounter_ = 0.0;
};

// Seconds on the high-resolution counter since its origin.
double TxGetTimeSeconds();
