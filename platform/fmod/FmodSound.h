// A sound of the library: a sample decoded into memory, or a stream read
// and decoded while it plays. Made by System::createSound and
// System::createStream; gone after release.
#pragma once

#include "platform/fmod/FmodPcm.h"
#include "platform/fmod/FmodTypes.h"

#include <cstdint>
#include <memory>

namespace FMOD {

class Stream;
class System;

class Sound {
public:
    // Stops every voice of the sound, waits until the mixer and the stream
    // thread have let go of it, closes a stream's file and frees the sound.
    Result release();
    // The frequency it plays at by default (the file's rate). kErrNotReady
    // while a stream opens; the open's failure after it failed.
    Result getDefaults(float* frequency);
    // The loop bits (kModeLoopOff, kModeLoopNormal) new voices start with.
    Result setMode(uint32_t mode);
    // kOk with loading or ready; a failed open answers its failure (state
    // error).
    Result getOpenState(OpenState* state);

private:
    friend class Mixer;
    friend class System;

    Sound(System* system, Pcm pcm, uint32_t mode);
    Sound(System* system, std::unique_ptr<Stream> stream, uint32_t mode);
    ~Sound();

    bool IsStream() const { return stream_ != nullptr; }

    System* system_;
    uint32_t mode_;
    Pcm pcm_;
    std::unique_ptr<Stream> stream_;
};

}  // namespace FMOD
