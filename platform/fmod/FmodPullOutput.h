// An output that renders only when its owner pulls frames: exact frame
// counts at a chosen rate, for tests and measurements. Streams never starve
// on it: a pull waits for the decoder.
#pragma once

#include "platform/fmod/FmodOutput.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace FMOD {

class PullOutput : public Output {
public:
    explicit PullOutput(int32_t rate = kDefaultRate, int32_t driverCount = 1);

    int32_t DriverCount() override;
    bool DriverName(int32_t driver, char* name, int32_t length) override;
    Result Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate) override;
    void Close() override;
    bool IsRealTime() const override { return false; }

    // Renders frames stereo frames (interleaved left, right); all zero while
    // the output is closed.
    std::vector<float> Pull(uint32_t frames);
    // The same into a caller's buffer of 2 * frames floats.
    void PullInto(float* out, uint32_t frames);

    // Changes what DriverCount answers (a device plugged in or pulled out).
    void SetDriverCount(int32_t count);
    bool IsOpen();
    int32_t GetRate() const { return rate_; }
    // The driver of the last Open.
    int32_t GetOpenedDriver();

private:
    std::mutex lock_;
    int32_t rate_;
    int32_t driverCount_;
    int32_t openedDriver_ = -1;
    Renderer* renderer_ = nullptr;
};

}  // namespace FMOD
