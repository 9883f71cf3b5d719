// Where the mixer's frames go. An output lists its devices (drivers), opens
// one and from then on asks its renderer for float stereo frames at its own
// rate: SDL2's audio on SDL's callback thread, the no-sound output from
// System::update by the clock, a pull output when its owner asks.
//
// Outputs are made through a process-wide factory so that a program (or a
// test) can put its own in place of SDL2's.
#pragma once

#include "platform/fmod/FmodTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace FMOD {

// What an output renders from.
class Renderer {
public:
    // Mixes frames stereo float frames into out (which it overwrites), or,
    // with a null out, advances every voice by that many frames.
    virtual void Render(float* out, uint32_t frames) = 0;

protected:
    ~Renderer() = default;
};

class Output {
public:
    virtual ~Output() = default;

    // Devices this output can play on (0: none).
    virtual int32_t DriverCount() = 0;
    // The device's name, cut to fit and NUL-terminated.
    virtual bool DriverName(int32_t driver, char* name, int32_t length) = 0;

    // Starts rendering on the driver at about the given rate with buffers of
    // bufferFrames frames; rate tells the rate it runs at. kOk, or
    // kErrOutputCreateBuffer when the device did not open.
    virtual Result Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer,
                        int32_t* openedRate) = 0;
    // Stops rendering; no Render call runs after it returns.
    virtual void Close() = 0;

    // Called by System::update on the updating thread.
    virtual void Update() {}
    // Called on the same thread before a voice starts or resumes: an output
    // that renders by the clock first renders the time that has passed, so
    // that the voice takes none of the time before it started.
    virtual void CatchUp() {}

    // False for outputs that can wait for the stream decoder rather than
    // play silence when a stream has not been decoded far enough (files and
    // pulls, which no listener hears in real time).
    virtual bool IsRealTime() const { return true; }
};

// Makes the output of a type; null for a type it does not make.
using OutputFactory = std::function<std::unique_ptr<Output>(OutputType type)>;

// Replaces the factory of the systems made afterwards; an empty function
// restores the own one (SDL2 for autodetect, the clock for no sound).
void SetOutputFactory(OutputFactory factory);
// The output a system gets for a type.
std::unique_ptr<Output> MakeOutput(OutputType type);

// The rate outputs run at when nothing else decides it.
constexpr int32_t kDefaultRate = 44100;

}  // namespace FMOD
