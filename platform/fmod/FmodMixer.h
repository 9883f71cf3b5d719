// The float mixer: a fixed set of voices, each playing a sample or a stream
// with volume, pan, frequency (linear resampling), loop mode and count, and
// pause; mixed into float stereo frames at the output's rate. All voice
// state is guarded by one lock, which the output's thread holds while it
// mixes and every channel call holds while it changes a voice.
#pragma once

#include "platform/fmod/FmodChannel.h"
#include "platform/fmod/FmodOutput.h"
#include "platform/fmod/FmodTypes.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace FMOD {

class Sound;

class Mixer : public Renderer {
public:
    // Handles per voice; a handle object comes back after this many plays of
    // its voice.
    static constexpr uint32_t kHandlesPerVoice = 64;
    // Frames a stream voice holds between the ring and its resampler.
    static constexpr uint32_t kStagingFrames = 4096;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Sizes the voice set (every voice free).
    void Configure(int32_t voices, int32_t rate);
    void SetRate(int32_t rate);
    int32_t GetRate();
    // Whether stream voices wait for their decoder (outputs that are not
    // real time).
    void SetWaitForStreams(bool wait);
    // Runs before a voice starts or resumes, outside the lock: the output
    // renders the time that has passed (Output::CatchUp).
    void SetCatchUp(std::function<void()> catchUp) { catchUp_ = std::move(catchUp); }

    void Render(float* out, uint32_t frames) override;

    // A voice for the sound: a free one, else the oldest one is taken.
    // Starts from the beginning with the sound's defaults, paused or not,
    // after the catch-up.
    Result Play(Sound* sound, bool paused, Channel** channel);
    // Ends every voice of the sound.
    void StopSound(Sound* sound);
    void StopAll();
    // Voices in use.
    int32_t CountVoices();

private:
    friend class Channel;

    struct Voice {
        Sound* sound = nullptr;
        Channel* handle = nullptr;
        uint32_t generation = 0;
        uint64_t order = 0;
        bool paused = false;
        // Frames into the sample, or into the staging buffer of a stream,
        // with 32 fraction bits.
        uint64_t position = 0;
        float frequency = 0.0f;
        float volume = 1.0f;
        float pan = 0.0f;
        uint32_t mode = kModeLoopOff;
        int32_t loopCount = -1;
        std::vector<float> staging;
        uint32_t staged = 0;
        bool stagingEnds = false;
    };

    // A channel call: under the lock, check the handle and apply.
    template <class Change>
    Result Apply(Channel* channel, Change change);
    Result CheckLocked(const Channel* channel);

    void EndVoice(Voice& voice, Channel::Fate fate);
    void MixSample(Voice& voice, float* out, uint32_t frames);
    void MixStream(Voice& voice, float* out, uint32_t frames);
    // Refills a stream voice's staging buffer behind what it has played.
    void Refill(Voice& voice);
    uint64_t StepOf(const Voice& voice) const;
    void CatchUp()
    {
        if (catchUp_) catchUp_();
    }
    void SetPositionLocked(Voice& voice, uint32_t milliseconds);

    std::mutex lock_;
    std::vector<Voice> voices_;
    std::vector<Channel> handles_;
    int32_t rate_ = kDefaultRate;
    uint64_t plays_ = 0;
    bool waitForStreams_ = false;
    std::function<void()> catchUp_;
};

}  // namespace FMOD

namespace FMOD {

template <class Change>
Result Mixer::Apply(Channel* channel, Change change)
{
    if (channel == nullptr) return kErrInvalidParam;
    std::lock_guard<std::mutex> guard(lock_);
    Result result = CheckLocked(channel);
    if (result != kOk) return result;
    return change(voices_[static_cast<size_t>(channel->voice_)]);
}

}  // namespace FMOD
