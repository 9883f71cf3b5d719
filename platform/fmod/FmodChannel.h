// A handle to a playing voice. Handles stay valid objects while their
// system lives: once the voice has ended (played out or stopped) every call
// answers kErrInvalidHandle, and once a newer play took the voice,
// kErrChannelStolen.
#pragma once

#include "platform/fmod/FmodTypes.h"

#include <cstdint>

namespace FMOD {

class Mixer;

class Channel {
public:
    // True while the voice exists (paused or not).
    Result isPlaying(bool* playing);
    Result setPaused(bool paused);
    Result getPaused(bool* paused);
    // Ends the voice.
    Result stop();
    // Gain, 0 and up.
    Result setVolume(float volume);
    // -1 left .. 1 right.
    Result setPan(float pan);
    // Playback rate in Hz; the sound's own rate plays it as recorded.
    Result setFrequency(float frequency);
    Result setPosition(uint32_t position, TimeUnit unit);
    // kModeLoopOff or kModeLoopNormal.
    Result setMode(uint32_t mode);
    // Further times a looping voice plays: -1 forever, 0 once.
    Result setLoopCount(int32_t count);

private:
    friend class Mixer;

    enum Fate : int32_t { kLive, kEnded, kStolen };

    Mixer* mixer_ = nullptr;
    int32_t voice_ = 0;
    uint32_t generation_ = 0;
    Fate fate_ = kEnded;
};

}  // namespace FMOD
