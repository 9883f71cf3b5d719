// SDL2's audio as an output: float stereo at the device's own rate, mixed
// on SDL's callback thread. A machine on which SDL finds no device (no
// sound card) has no drivers.
#pragma once

#include "platform/fmod/FmodOutput.h"

#include <SDL.h>

#include <cstdint>

namespace FMOD {

class SdlOutput : public Output {
public:
    // Starts SDL's audio subsystem; when that fails the output has no
    // drivers.
    SdlOutput();
    ~SdlOutput() override;

    // SDL's device count, looked up again at most once a second.
    int32_t DriverCount() override;
    bool DriverName(int32_t driver, char* name, int32_t length) override;
    Result Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate) override;
    void Close() override;
    bool IsRealTime() const override { return realTime_; }

private:
    static void SDLCALL Callback(void* self, Uint8* stream, int length);

    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    Renderer* renderer_ = nullptr;
    bool realTime_ = true;
    int32_t cachedCount_ = 0;
    uint64_t countCheckedAt_ = 0;
};

}  // namespace FMOD
