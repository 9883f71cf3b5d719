// The output of a machine without a sound device: nothing is heard, but
// System::update advances every voice by the frames that fit into the time
// that passed since the previous update, so sounds end on time. The same
// happens before a voice starts or resumes (CatchUp), so that a voice
// advances only by the time since then, however long updates pause.
#pragma once

#include "platform/fmod/FmodOutput.h"

#include <cstdint>
#include <functional>

namespace FMOD {

class NoSoundOutput : public Output {
public:
    // Seconds on a monotonic clock.
    using Clock = std::function<double()>;

    // clock: empty for the process's high-resolution counter.
    explicit NoSoundOutput(Clock clock = Clock());

    // One driver, so that the output can be opened; its name says what it is.
    int32_t DriverCount() override { return 1; }
    bool DriverName(int32_t driver, char* name, int32_t length) override;
    Result Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate) override;
    void Close() override;
    void Update() override { CatchUp(); }
    void CatchUp() override;

private:
    Clock clock_;
    Renderer* renderer_ = nullptr;
    int32_t rate_ = kDefaultRate;
    double last_ = 0.0;
    // Fraction of a frame carried to the next update.
    double carried_ = 0.0;
};

}  // namespace FMOD
