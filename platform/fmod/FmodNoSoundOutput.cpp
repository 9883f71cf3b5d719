/*
 * Turns elapsed clock time into render calls without a buffer: Open notes the time and the
 * renderer, and CatchUp has that renderer advance by the whole frames that have passed since.
 */
#include "platform/fmod/FmodNoSoundOutput.h"

#include "platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace FMOD {

namespace {

double CounterSeconds()
{
    return static_cast<double>(platform::QueryCounter()) / static_cast<double>(platform::CounterFrequency());
}

// At most this much time is caught up in one update (a stalled program
// does not spend its next update advancing voices for minutes).
constexpr double kMaxCatchUpSeconds = 10.0;

}  // namespace

NoSoundOutput::NoSoundOutput(Clock clock) : clock_(clock ? std::move(clock) : Clock(&CounterSeconds)) {}

bool NoSoundOutput::DriverName(int32_t driver, char* name, int32_t length)
{
    if (driver != 0 || name == nullptr || length <= 0) return false;
    std::snprintf(name, static_cast<size_t>(length), "%s", "No sound");
    return true;
}

Result NoSoundOutput::Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate)
{
    renderer_ = renderer;
    rate_ = rate > 0 ? rate : kDefaultRate;
    last_ = clock_();
    carried_ = 0.0;
    if (openedRate != nullptr) *openedRate = rate_;
    return kOk;
}

void NoSoundOutput::Close() { renderer_ = nullptr; }

void NoSoundOutput::CatchUp()
{
    if (renderer_ == nullptr) return;
    double now = clock_();
    double elapsed = now - last_;
    last_ = now;
    // Phrased as a negation so that a NaN from the clock also returns here.
    if (!(elapsed > 0.0)) return;
    if (elapsed > kMaxCatchUpSeconds) elapsed = kMaxCatchUpSeconds;
    // The leftover fraction is kept so that short updates lose no time: at 44100, steps of 1 ms
    // are 44.1 frames, so they render 44 and carry 0.1 until about every tenth renders 45.
    double frames = elapsed * rate_ + carried_;
    double whole = std::floor(frames);
    carried_ = frames - whole;
    if (whole >= 1.0) renderer_->Render(nullptr, static_cast<uint32_t>(whole));
}

}  // namespace FMOD
