/*
 * Opens an SDL audio device whose callback fetches float stereo from the renderer. The constructor
 * starts the audio subsystem, and the destructor closes the device before it quits the subsystem.
 * renderer_ changes only while no device is open, which is why the callback thread can read it
 * without a lock.
 */
#include "platform/fmod/FmodSdlOutput.h"

#include <cstdio>
#include <cstring>

namespace FMOD {

namespace {

// How often the device count is asked of SDL again.
constexpr uint64_t kCountRefreshMs = 1000;

}  // namespace

SdlOutput::SdlOutput()
{
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started_) {
        cachedCount_ = SDL_GetNumAudioDevices(0);
        countCheckedAt_ = SDL_GetTicks64();
    }
}

SdlOutput::~SdlOutput()
{
    Close();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int32_t SdlOutput::DriverCount()
{
    if (!started_) return 0;
    uint64_t now = SDL_GetTicks64();
    // A call 999 ms after the last check still gets the cached count; one at 1000 ms asks SDL.
    if (now - countCheckedAt_ >= kCountRefreshMs) {
        cachedCount_ = SDL_GetNumAudioDevices(0);
        countCheckedAt_ = now;
    }
    // SDL may answer -1 when it cannot list devices; callers get 0.
    return cachedCount_ > 0 ? cachedCount_ : 0;
}

bool SdlOutput::DriverName(int32_t driver, char* name, int32_t length)
{
    if (!started_ || name == nullptr || length <= 0) return false;
    const char* device = SDL_GetAudioDeviceName(driver, 0);
    if (device == nullptr) return false;
    std::snprintf(name, static_cast<size_t>(length), "%s", device);
    return true;
}

Result SdlOutput::Open(int32_t driver, int32_t rate, uint32_t bufferFrames, Renderer* renderer, int32_t* openedRate)
{
    Close();
    if (!started_) return kErrOutputCreateBuffer;
    const char* device = SDL_GetAudioDeviceName(driver, 0);
    if (device == nullptr) return kErrOutputCreateBuffer;

    // The device's own rate when SDL knows it, else the one asked for.
    SDL_AudioSpec preferred;
    SDL_zero(preferred);
    int32_t wanted = rate > 0 ? rate : kDefaultRate;
    // The device's rate is looked up only when the caller gives none; a rate above 0 is requested
    // as it is.
    if (rate <= 0 && SDL_GetAudioDeviceSpec(driver, 0, &preferred) == 0 && preferred.freq > 0) wanted = preferred.freq;

    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = wanted;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // The field has 16 bits; a size of 0 or above 32768 becomes 1024 instead of being cut.
    want.samples = static_cast<Uint16>(bufferFrames > 0 && bufferFrames <= 32768 ? bufferFrames : 1024);
    want.callback = &SdlOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have;
    SDL_zero(have);
    renderer_ = renderer;
    // Only the frequency may differ from the request. SDL converts format and channels itself, so
    // the callback can count on float stereo.
    device_ = SDL_OpenAudioDevice(device, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        renderer_ = nullptr;
        return kErrOutputCreateBuffer;
    }
    // A device that writes a file rather than playing may wait for the
    // stream decoder.
    const char* driverName = SDL_GetCurrentAudioDriver();
    realTime_ = driverName == nullptr || std::strcmp(driverName, "disk") != 0;
    if (openedRate != nullptr) *openedRate = have.freq;
    // SDL opens a device paused; callbacks start here, after renderer_ and realTime_ are set.
    SDL_PauseAudioDevice(device_, 0);
    return kOk;
}

void SdlOutput::Close()
{
    if (device_ != 0) {
        // Closing waits for a running callback to return.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    renderer_ = nullptr;
}

void SDLCALL SdlOutput::Callback(void* self, Uint8* stream, int length)
{
    auto* output = static_cast<SdlOutput*>(self);
    uint32_t frames = static_cast<uint32_t>(length) / (2 * sizeof(float));
    if (output->renderer_ == nullptr) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    output->renderer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace FMOD
