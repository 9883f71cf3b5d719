// What the sound library's tests and the engine audio tests both set up: the
// outputs the library opens (a pull output the test takes the mix from, and
// the no-sound output on a clock the test moves), and a wait for a stream's
// open to finish.
#pragma once

#include "platform/fmod/Fmod.h"
#include "platform/fmod/FmodNoSoundOutput.h"
#include "platform/fmod/FmodPullOutput.h"

#include <chrono>
#include <memory>
#include <thread>

namespace audiotest {

// Devices open as one pull output of `rate` with `drivers` devices (the last
// one made is kept in *pull); the no-sound output reads `clock`.
inline void InstallTestOutputs(int32_t rate, int32_t drivers, FMOD::PullOutput** pull, FMOD::NoSoundOutput::Clock clock)
{
    FMOD::SetOutputFactory([rate, drivers, pull, clock](FMOD::OutputType type) -> std::unique_ptr<FMOD::Output> {
        if (type == FMOD::kOutputNoSound) return std::make_unique<FMOD::NoSoundOutput>(clock);
        auto made = std::make_unique<FMOD::PullOutput>(rate, drivers);
        *pull = made.get();
        return made;
    });
}

// Waits (60 s at most) until the sound's open has finished; its open state
// then.
inline FMOD::OpenState WaitUntilOpened(FMOD::Sound* sound)
{
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    FMOD::OpenState state = FMOD::kOpenStateLoading;
    while (std::chrono::steady_clock::now() < limit) {
        sound->getOpenState(&state);
        if (state != FMOD::kOpenStateLoading) break;
        std::this_thread::yield();
    }
    return state;
}

}  // namespace audiotest
