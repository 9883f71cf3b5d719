/*
 * Answers for a sound from one of two backings: decoded Pcm, which is ready at once, or a Stream,
 * whose rate and state depend on how far its open has come.
 */
#include "platform/fmod/FmodSound.h"

#include "platform/fmod/FmodStream.h"
#include "platform/fmod/FmodSystem.h"

#include <utility>

namespace FMOD {

Sound::Sound(System* system, Pcm pcm, uint32_t mode) : system_(system), mode_(mode), pcm_(std::move(pcm)) {}

Sound::Sound(System* system, std::unique_ptr<Stream> stream, uint32_t mode)
    : system_(system), mode_(mode), stream_(std::move(stream))
{
}

// Defined here because deleting stream_ needs the complete Stream type, which the header only
// declares.
Sound::~Sound() = default;

Result Sound::release()
{
    system_->ReleaseSound(this);
    return kOk;
}

Result Sound::getDefaults(float* frequency)
{
    if (frequency == nullptr) return kErrInvalidParam;
    if (!IsStream()) {
        *frequency = static_cast<float>(pcm_.rate);
        return kOk;
    }
    if (Result notReady = stream_->ReadyResult(); notReady != kOk) return notReady;
    *frequency = static_cast<float>(stream_->GetRate());
    return kOk;
}

Result Sound::setMode(uint32_t mode)
{
    // Replaces the two loop bits and keeps the others. If mode has both, normal wins; if neither,
    // looping is off.
    mode_ =
        (mode_ & ~(kModeLoopOff | kModeLoopNormal)) | ((mode & kModeLoopNormal) != 0 ? kModeLoopNormal : kModeLoopOff);
    return kOk;
}

Result Sound::getOpenState(OpenState* state)
{
    if (state == nullptr) return kErrInvalidParam;
    if (!IsStream()) {
        *state = kOpenStateReady;
        return kOk;
    }
    *state = stream_->GetOpenState();
    return *state == kOpenStateError ? stream_->GetOpenError() : kOk;
}

}  // namespace FMOD
