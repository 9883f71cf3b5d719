/*
 * Forwards each control call on a playing voice to the mixer. A call checks its arguments, then
 * passes a small function to Mixer::Apply, which runs it on the voice behind this handle; the
 * voice's fields are changed only inside such functions. New values are used by the next mix.
 */
#include "platform/fmod/FmodChannel.h"

#include "platform/fmod/FmodMixer.h"

#include <cmath>

namespace FMOD {

Result Channel::isPlaying(bool* playing)
{
    if (playing == nullptr) return kErrInvalidParam;
    *playing = false;
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice&) {
        *playing = true;
        return kOk;
    });
}

Result Channel::setPaused(bool paused)
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    // A resumed voice plays on from now, not from the last update.
    if (!paused) mixer_->CatchUp();
    // CatchUp has to come before this call: once paused is false, the time spent paused would be
    // mixed as playing time.
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        voice.paused = paused;
        return kOk;
    });
}

Result Channel::getPaused(bool* paused)
{
    if (paused == nullptr) return kErrInvalidParam;
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        *paused = voice.paused;
        return kOk;
    });
}

Result Channel::stop()
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    Mixer* mixer = mixer_;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        mixer->EndVoice(voice, kEnded);
        return kOk;
    });
}

Result Channel::setVolume(float volume)
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        voice.volume = volume > 0.0f ? volume : 0.0f;  // NaN too becomes 0
        return kOk;
    });
}

Result Channel::setPan(float pan)
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        // NaN is handled first because it fails both comparisons and would pass through the clamp.
        voice.pan = std::isnan(pan) ? 0.0f : (pan < -1.0f ? -1.0f : (pan > 1.0f ? 1.0f : pan));
        return kOk;
    });
}

Result Channel::setFrequency(float frequency)
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        // A rate of 0, also used for negative values and NaN, holds the voice at its position
        // without ending it.
        voice.frequency = frequency > 0.0f ? frequency : 0.0f;
        return kOk;
    });
}

Result Channel::setPosition(uint32_t position, TimeUnit unit)
{
    if (unit != kTimeUnitMs) return kErrInvalidParam;
    if (mixer_ == nullptr) return kErrInvalidHandle;
    Mixer* mixer = mixer_;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        mixer->SetPositionLocked(voice, position);
        return kOk;
    });
}

Result Channel::setMode(uint32_t mode)
{
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        // Other mode bits are dropped, so the voice holds exactly one of the two loop modes.
        voice.mode = (mode & kModeLoopNormal) != 0 ? kModeLoopNormal : kModeLoopOff;
        return kOk;
    });
}

Result Channel::setLoopCount(int32_t count)
{
    if (count < -1) return kErrInvalidParam;
    if (mixer_ == nullptr) return kErrInvalidHandle;
    return mixer_->Apply(this, [&](Mixer::Voice& voice) {
        // Counts the passes after the current one: 2 gives three in all. It has no effect unless
        // the mode loops.
        voice.loopCount = count;
        return kOk;
    });
}

}  // namespace FMOD
