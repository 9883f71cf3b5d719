// The step timer of every loop (the engine services' update, the
// leaderboard batches, the game's fixed-step loop): measures the time
// between two ticks on a clock, optionally clamped, and the sum of all
// steps. The clock is the high-resolution counter unless the owner gives
// one of its own (tests drive loops with scripted clocks).
#pragma once

// Seconds on a steady counter.
class TxClock {
public:
    virtual ~TxClock() = default;
    // The high-resolution counter (TxGetTimeSeconds) unless overridden.
    virtual double Now();
};

// The high-resolution counter, shared by every timer without a clock of
// its own.
TxClock& TxSystemClock();

class TxTimer {
public:
    // maxDelta: upper bound of a step in seconds; 0 or less means no bound.
    // clock: the time source (null: TxSystemClock); it must outlive the
    // timer.
    explicit TxTimer(double maxDelta = 0.0, TxClock* clock = nullptr)
        : clock_(clock ? clock : &TxSystemClock()), maxDelta_(maxDelta)
    {
    }

    // Measures the time since the previous tick. The first tick of a timer
    // (and the first after a reset) only takes its starting point and gives
    // a step of 0.
    void Tick();
    // Forgets all steps and restarts from now (delta and total 0).
    void Reset();
    void SetMaxDelta(double maxDelta) { maxDelta_ = maxDelta; }
    void SetClock(TxClock& clock) { clock_ = &clock; }

    // Seconds of the last tick.
    double GetDelta() const { return delta_; }
    // Sum of all steps since construction or the last reset.
    double GetTotal() const { return total_; }

private:
    TxClock* clock_;
    double maxDelta_;
    double delta_ = 0.0;
    double total_ = 0.0;
    double last_ = 0.0;
    bool started_ = false;
};

// Seconds on the high-resolution counter since its origin.
double TxGetTimeSeconds();
