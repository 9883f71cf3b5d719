#include "engine/core/TxTimer.h"

#include "platform/Clock.h"

#include <atomic>
#include <cstdint>

namespace {

// Counter frequency shared by every timer, read from the platform on first
// use. Several threads may fill it at once; they all store the same value.
std::atomic<int64_t> g_timerFrequency{0};

}  // namespace

void TxTimer::Tick()
{
    double now = static_cast<double>(platform::QueryCounter());
    int64_t frequency = g_timerFrequency.load(std::memory_order_relaxed);
    if (frequency == 0) {
        frequency = platform::CounterFrequency();
        g_timerFrequency.store(frequency, std::memory_order_relaxed);
        lastCounter_ = now;
    }
    if (lastCounter_ == 0.0) lastCounter_ = now;
    double d = (now - lastCounter_) / static_cast<double>(frequency);
    lastCounter_ = now;
    if (maxDelta_ > 0.0 && d > maxDelta_) d = maxDelta_;
    delta_ = d;
    total_ += d;
}

void TxTimer::Reset()
{
    lastCounter_ = 0.0;
    delta_ = 0.0;
    total_ = 0.0;
    Tick();
}

double TxGetTimeSeconds()
{
    static const double frequency = static_cast<double>(platform::CounterFrequency());
    return static_cast<double>(platform::QueryCounter()) / frequency;
}
