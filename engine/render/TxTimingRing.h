// The durations of a render list's executions: the last 120 samples with
// their mean, minimum and maximum (over the positive ones).
#pragma once

#include <cstdint>
#include <vector>

class TxTimingRing {
public:
    static constexpr uint32_t kCapacity = 120;

    TxTimingRing();

    // Takes the start time (TxGetTimeSeconds).
    void Begin(double now);
    // Records now - start as the next sample and updates the statistics.
    void End(double now);

    double GetStart() const { return start_; }
    float GetLast() const { return last_; }
    float GetMean() const { return mean_; }
    float GetMinimum() const { return minimum_; }
    float GetMaximum() const { return maximum_; }
    uint32_t GetWriteIndex() const { return writeIndex_; }
    float GetSample(uint32_t index) const { return index < kCapacity ? samples_[index] : 0.0f; }

private:
    double start_ = -1.0;
    uint32_t capacity_ = kCapacity;
    float accumulated_ = 0.0f;
    uint32_t writeIndex_ = 0;
    std::vector<float> samples_;
    float last_ = 0.0f;
    float mean_ = 0.0f;
    float minimum_ = 0.0f;
    float maximum_ = 0.0f;
};
