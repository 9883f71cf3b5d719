/*
 * Mixes the playing voices into a stereo float buffer and manages which voice plays what. Play
 * claims a voice and ties a Channel handle to it; Render then advances each voice that is not
 * paused, reading samples straight from their PCM data and streams through a staging buffer that
 * Refill tops up. The public calls here take lock_, while EndVoice, CheckLocked, SetPositionLocked
 * and the mixing helpers expect it to be held already. A voice is free exactly when its sound is
 * null.
 */
#include "platform/fmod/FmodMixer.h"

#include "platform/fmod/FmodSound.h"
#include "platform/fmod/FmodStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace FMOD {

namespace {

// Positions and steps are fixed point: the frame in the upper 32 bits, the fraction in the lower
// 32. This is one whole frame in those units.
constexpr double kFractionOne = 4294967296.0;
constexpr float kFractionScale = 1.0f / 4294967296.0f;

// Mixes count frames of src (1 or 2 channels) into the stereo out, reading
// frame i and i + 1 around each position (32 fraction bits); src must hold
// every frame that is reached.
inline void Resample(const float* src, int32_t channels, uint64_t position, uint64_t step, uint64_t count, float* out,
                     float left, float right)
{
    if (channels == 1) {
        for (uint64_t k = 0; k < count; ++k) {
            const float* at = src + (position >> 32);
            float fraction = static_cast<float>(static_cast<uint32_t>(position)) * kFractionScale;
            // Linear interpolation: a fraction of 0.25 between 0.0 and 1.0 gives 0.25. It reads
            // at[1] even when the fraction is 0, so that frame must exist.
            float sample = at[0] + (at[1] - at[0]) * fraction;
            out[2 * k] += sample * left;
            out[2 * k + 1] += sample * right;
            position += step;
        }
        return;
    }
    for (uint64_t k = 0; k < count; ++k) {
        const float* at = src + 2 * (position >> 32);
        float fraction = static_cast<float>(static_cast<uint32_t>(position)) * kFractionScale;
        out[2 * k] += (at[0] + (at[2] - at[0]) * fraction) * left;
        out[2 * k + 1] += (at[1] + (at[3] - at[1]) * fraction) * right;
        position += step;
    }
}

// Output frames until the position's frame reaches limit (at least 1 when
// it has not yet), at most left.
inline uint64_t FramesBefore(uint64_t position, uint64_t limit, uint64_t step, uint64_t left)
{
    // A step of 0 never reaches the limit, so the voice fills the whole request from one position.
    if (step == 0) return left;
    uint64_t end = limit << 32;
    if (position >= end) return 0;
    // Rounds up, since a frame that starts before the limit still counts: from 0 with limit 3 and
    // a step of 1.5 frames, positions 0 and 1.5 are used, so the result is 2.
    uint64_t count = (end - position + step - 1) / step;
    return count < left ? count : left;
}

// A count of -1 is not 0 and is never decremented, so it loops forever.
bool Loops(uint32_t mode, int32_t loopCount) { return (mode & kModeLoopNormal) != 0 && loopCount != 0; }

}  // namespace

void Mixer::Configure(int32_t voices, int32_t rate)
{
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_)
        if (voice.sound != nullptr) EndVoice(voice, Channel::kEnded);
    voices_.clear();
    voices_.resize(static_cast<size_t>(voices));
    // Voice i owns the kHandlesPerVoice entries from i * kHandlesPerVoice on, so this size must
    // follow the number of voices.
    handles_ = std::vector<Channel>(static_cast<size_t>(voices) * kHandlesPerVoice);
    // StepOf divides by the rate, so a value of 0 or less becomes the default.
    rate_ = rate > 0 ? rate : kDefaultRate;
}

void Mixer::SetRate(int32_t rate)
{
    std::lock_guard<std::mutex> guard(lock_);
    rate_ = rate > 0 ? rate : kDefaultRate;
}

int32_t Mixer::GetRate()
{
    std::lock_guard<std::mutex> guard(lock_);
    return rate_;
}

void Mixer::SetWaitForStreams(bool wait)
{
    std::lock_guard<std::mutex> guard(lock_);
    waitForStreams_ = wait;
}

int32_t Mixer::CountVoices()
{
    std::lock_guard<std::mutex> guard(lock_);
    int32_t count = 0;
    for (const Voice& voice : voices_)
        if (voice.sound != nullptr) ++count;
    return count;
}

uint64_t Mixer::StepOf(const Voice& voice) const
{
    double frequency = voice.frequency;
    // Written as a negation so that NaN stops the voice too.
    if (!(frequency > 0.0)) return 0;
    // A 22050 Hz sound on a 44100 Hz output steps half a frame, 2147483648 in these units.
    double step = frequency / rate_ * kFractionOne;
    // No voice runs more than 1024 frames of its data per output frame.
    if (step > 1024.0 * kFractionOne) step = 1024.0 * kFractionOne;
    return static_cast<uint64_t>(step);
}

void Mixer::Render(float* out, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(lock_);
    // Voices add to the buffer, so it has to start silent. With a null out the voices still
    // advance, loop and end, but nothing is mixed.
    if (out != nullptr) std::memset(out, 0, sizeof(float) * 2 * frames);
    for (Voice& voice : voices_) {
        if (voice.sound == nullptr || voice.paused) continue;
        if (voice.sound->IsStream()) MixStream(voice, out, frames);
        else MixSample(voice, out, frames);
    }
}

void Mixer::MixSample(Voice& voice, float* out, uint32_t frames)
{
    const Pcm& pcm = voice.sound->pcm_;
    const uint64_t length = pcm.frames;
    const int32_t channels = pcm.channels;
    const uint64_t step = StepOf(voice);
    // Pan only lowers the opposite side: 0.5 gives left half the volume and leaves right at full
    // volume.
    const float left = voice.volume * (voice.pan > 0.0f ? 1.0f - voice.pan : 1.0f);
    const float right = voice.volume * (voice.pan < 0.0f ? 1.0f + voice.pan : 1.0f);
    uint64_t done = 0;
    while (done < frames) {
        uint64_t frame = voice.position >> 32;
        if (frame >= length) {
            if (!Loops(voice.mode, voice.loopCount)) {
                EndVoice(voice, Channel::kEnded);
                return;
            }
            if (voice.loopCount > 0) --voice.loopCount;
            // Subtracting the length instead of setting 0 keeps the overshoot, so the loop stays
            // in time: position 100.25 in a sound of 100 frames goes on at 0.25.
            voice.position -= length << 32;
            continue;
        }
        float* to = out != nullptr ? out + 2 * done : nullptr;
        uint64_t count = 0;
        if (frame + 1 < length) {
            // Stops before the last frame, because Resample also reads the frame after each
            // position.
            count = FramesBefore(voice.position, length - 1, step, frames - done);
            if (to != nullptr) Resample(pcm.samples.data(), channels, voice.position, step, count, to, left, right);
        } else {
            // The last frame leads into the first when the voice loops, and
            // holds otherwise.
            float tail[4];
            const float* last = &pcm.samples[static_cast<size_t>(length - 1) * channels];
            const float* next = Loops(voice.mode, voice.loopCount) ? pcm.samples.data() : last;
            std::memcpy(tail, last, sizeof(float) * channels);
            std::memcpy(tail + channels, next, sizeof(float) * channels);
            // Position within the two-frame tail: the last frame is 0 there, and the limit of 1
            // below ends the run as soon as the voice passes it.
            uint64_t local = voice.position - ((length - 1) << 32);
            count = FramesBefore(local, 1, step, frames - done);
            if (to != nullptr) Resample(tail, channels, local, step, count, to, left, right);
        }
        voice.position += step * count;
        done += count;
    }
}

void Mixer::Refill(Voice& voice)
{
    Stream* stream = voice.sound->stream_.get();
    const int32_t channels = stream->GetChannels();
    uint64_t played = voice.position >> 32;
    // A large step can carry the position past the staged data. With 8 frames staged and position
    // 10.5, all 8 are dropped and the position becomes 2.5, so the skip goes on in the new frames.
    if (played > voice.staged) played = voice.staged;
    if (played > 0) {
        std::memmove(voice.staging.data(), voice.staging.data() + played * channels,
                     sizeof(float) * (voice.staged - played) * channels);
        voice.staged -= static_cast<uint32_t>(played);
        voice.position -= played << 32;
    }
    if (voice.stagingEnds || voice.staged >= kStagingFrames) return;
    bool ended = false;
    // MixStream does no wrapping of its own; the stream gets the loop mode and the address of the
    // voice's loop count instead.
    Stream::LoopPolicy policy{(voice.mode & kModeLoopNormal) != 0, &voice.loopCount};
    // New frames go behind the unread ones just moved to the front, so interpolation runs across
    // the seam.
    uint32_t got = stream->Take(voice.staging.data() + static_cast<size_t>(voice.staged) * channels,
                                kStagingFrames - voice.staged, policy, waitForStreams_, &ended);
    voice.staged += got;
    if (ended) voice.stagingEnds = true;
}

void Mixer::MixStream(Voice& voice, float* out, uint32_t frames)
{
    const int32_t channels = voice.sound->stream_->GetChannels();
    const uint64_t step = StepOf(voice);
    const float left = voice.volume * (voice.pan > 0.0f ? 1.0f - voice.pan : 1.0f);
    const float right = voice.volume * (voice.pan < 0.0f ? 1.0f + voice.pan : 1.0f);
    uint64_t done = 0;
    while (done < frames) {
        // Asks for data as soon as the following frame is missing, since interpolation needs it as
        // well as the current one.
        if ((voice.position >> 32) + 1 >= voice.staged && !voice.stagingEnds) Refill(voice);
        uint64_t frame = voice.position >> 32;
        if (frame >= voice.staged) {
            // Played out; or starved (the decoder is behind): the rest of
            // this buffer stays silent and the voice waits where it is.
            if (voice.stagingEnds) EndVoice(voice, Channel::kEnded);
            return;
        }
        float* to = out != nullptr ? out + 2 * done : nullptr;
        uint64_t count = 0;
        if (frame + 1 < voice.staged) {
            count = FramesBefore(voice.position, voice.staged - 1, step, frames - done);
            if (to != nullptr) Resample(voice.staging.data(), channels, voice.position, step, count, to, left, right);
        } else {
            // One frame is staged but its successor has not arrived, so the voice waits here as a
            // starved one does.
            if (!voice.stagingEnds) return;
            // The very last frame of the stream holds.
            float tail[4];
            const float* last = &voice.staging[static_cast<size_t>(frame) * channels];
            std::memcpy(tail, last, sizeof(float) * channels);
            std::memcpy(tail + channels, last, sizeof(float) * channels);
            uint64_t local = voice.position - (frame << 32);
            count = FramesBefore(local, 1, step, frames - done);
            if (to != nullptr) Resample(tail, channels, local, step, count, to, left, right);
        }
        voice.position += step * count;
        done += count;
    }
}

Result Mixer::Play(Sound* sound, bool paused, Channel** channel)
{
    // Runs before the lock is taken, and brings the mix up to now so that the new voice does not
    // start in time already past.
    CatchUp();
    std::lock_guard<std::mutex> guard(lock_);
    if (voices_.empty()) return kErrUninitialized;
    float frequency = 0.0f;
    if (sound->IsStream()) {
        Stream* stream = sound->stream_.get();
        if (Result notReady = stream->ReadyResult(); notReady != kOk) return notReady;
        // A stream plays on one voice at a time, from its start.
        for (Voice& voice : voices_)
            if (voice.sound == sound) EndVoice(voice, Channel::kEnded);
        // A stream nobody has read from is still at its start and needs no seek.
        if (stream->WasTaken()) stream->SeekTo(0);
        frequency = static_cast<float>(stream->GetRate());
    } else {
        frequency = static_cast<float>(sound->pcm_.rate);
    }

    Voice* chosen = nullptr;
    for (Voice& voice : voices_) {
        if (voice.sound == nullptr) {
            chosen = &voice;
            break;
        }
    }
    if (chosen == nullptr) {
        // With no voice free, the one started longest ago gives way, paused or not; order grows
        // with each play. Its handle is marked stolen, so later calls on it can tell this from a
        // normal end.
        chosen = &*std::min_element(voices_.begin(), voices_.end(),
                                    [](const Voice& a, const Voice& b) { return a.order < b.order; });
        EndVoice(*chosen, Channel::kStolen);
    }
    Voice& voice = *chosen;
    voice.sound = sound;
    voice.order = ++plays_;
    ++voice.generation;
    voice.paused = paused;
    voice.position = 0;
    voice.frequency = frequency;
    voice.volume = 1.0f;
    voice.pan = 0.0f;
    voice.mode = (sound->mode_ & kModeLoopNormal) != 0 ? kModeLoopNormal : kModeLoopOff;
    // Loops forever unless setLoopCount says otherwise, but only if the mode loops.
    voice.loopCount = -1;
    voice.staged = 0;
    voice.stagingEnds = false;
    if (sound->IsStream()) voice.staging.resize(static_cast<size_t>(kStagingFrames) * sound->stream_->GetChannels());

    auto index = static_cast<int32_t>(chosen - voices_.data());
    // Successive plays on a voice take its handles in turn, so an old handle keeps its ended or
    // stolen fate until the turn comes round to it again. A single handle per voice would let an
    // old pointer control the new sound.
    Channel* handle = &handles_[static_cast<size_t>(index) * kHandlesPerVoice + voice.generation % kHandlesPerVoice];
    handle->mixer_ = this;
    handle->voice_ = index;
    handle->generation_ = voice.generation;
    handle->fate_ = Channel::kLive;
    voice.handle = handle;
    if (channel != nullptr) *channel = handle;
    return kOk;
}

void Mixer::StopSound(Sound* sound)
{
    // Once this returns, no voice refers to the sound.
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_)
        if (voice.sound == sound) EndVoice(voice, Channel::kEnded);
}

void Mixer::StopAll()
{
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_)
        if (voice.sound != nullptr) EndVoice(voice, Channel::kEnded);
}

void Mixer::EndVoice(Voice& voice, Channel::Fate fate)
{
    // The fate goes into the handle before the link is cut, as the handle is all the caller has
    // left to ask.
    if (voice.handle != nullptr) voice.handle->fate_ = fate;
    voice.handle = nullptr;
    voice.sound = nullptr;
    voice.staged = 0;
    voice.stagingEnds = false;
}

Result Mixer::CheckLocked(const Channel* channel)
{
    switch (channel->fate_) {
    case Channel::kStolen:
        return kErrChannelStolen;
    case Channel::kEnded:
        return kErrInvalidHandle;
    default:
        break;
    }
    // A live fate is not enough: the voice must also point back to this very handle.
    if (channel->voice_ < 0 || static_cast<size_t>(channel->voice_) >= voices_.size() ||
        voices_[static_cast<size_t>(channel->voice_)].handle != channel)
        return kErrInvalidHandle;
    return kOk;
}

void Mixer::SetPositionLocked(Voice& voice, uint32_t milliseconds)
{
    if (voice.sound->IsStream()) {
        Stream* stream = voice.sound->stream_.get();
        // Multiplied in 64 bits before dividing: 1500 ms at 44100 Hz is frame 66150.
        stream->SeekTo(static_cast<uint64_t>(milliseconds) * static_cast<uint64_t>(stream->GetRate()) / 1000);
        // Staged frames belong to the old place and must not be heard after the seek. Clearing the
        // end mark lets a stream that had been read to its end fill again.
        voice.staged = 0;
        voice.stagingEnds = false;
        voice.position = 0;
        return;
    }
    const Pcm& pcm = voice.sound->pcm_;
    uint64_t frame = static_cast<uint64_t>(milliseconds) * static_cast<uint64_t>(pcm.rate) / 1000;
    // A position past the end becomes the end itself, where the next mix loops or ends the voice.
    if (frame > pcm.frames) frame = pcm.frames;
    voice.position = frame << 32;
}

}  // namespace FMOD
