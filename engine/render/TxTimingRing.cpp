/*
 * Times one execution per Begin and End pair, stores it in a ring of 120 floats and rescans the
 * whole ring at each End to refresh the statistics.
 */
#include "engine/render/TxTimingRing.h"

TxTimingRing::TxTimingRing() : samples_(kCapacity, 0.0f) {}

void TxTimingRing::Begin(double now) { start_ = now; }

void TxTimingRing::End(double now)
{
    accumulated_ += static_cast<float>(now - start_);
    if (start_ >= 0.0) {
        if (start_ != 0.0) accumulated_ = static_cast<float>(now - start_);
        start_ = now;
    }
    last_ = accumulated_;
    accumulated_ = 0.0f;
    samples_[writeIndex_] = last_;
    writeIndex_ = writeIndex_ + 1 == capacity_ ? 0 : writeIndex_ + 1;

    float minimum = 1000.0f;
    float maximum = 0.0f;
    float sum = 0.0f;
    uint32_t positive = 0;
    for (float sample : samples_) {
        if (sample <= 0.0f) continue;
        if (sample < minimum) minimum = sample;
        if (sample > maximum) maximum = sample;
        sum += sample;
        ++positive;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    // Without a positive sample the mean keeps its last value, while the minimum becomes 1000 and
    // the maximum 0.
    if (positive != 0) mean_ = sum / static_cast<float>(positive);
    start_ = -1.0;
}
