#include "platform/fmod/FmodWavDecoder.h"

#include <SDL.h>

#include <cstring>

namespace FMOD {

namespace {

// The sample formats SDL's WAV reader hands out (compressed files come out
// as signed 16-bit).
bool ToFloat(SDL_AudioFormat format, const Uint8* in, uint32_t samples, float* out)
{
    switch (format) {
    case AUDIO_U8:
        for (uint32_t i = 0; i < samples; ++i) out[i] = (static_cast<float>(in[i]) - 128.0f) * (1.0f / 128.0f);
        return true;
    case AUDIO_S16LSB:
        for (uint32_t i = 0; i < samples; ++i) {
            auto value = static_cast<int16_t>(static_cast<uint16_t>(in[2 * i] | (in[2 * i + 1] << 8)));
            out[i] = static_cast<float>(value) * (1.0f / 32768.0f);
        }
        return true;
    case AUDIO_S32LSB:
        for (uint32_t i = 0; i < samples; ++i) {
            uint32_t bits = static_cast<uint32_t>(in[4 * i]) | static_cast<uint32_t>(in[4 * i + 1]) << 8 |
                            static_cast<uint32_t>(in[4 * i + 2]) << 16 | static_cast<uint32_t>(in[4 * i + 3]) << 24;
            out[i] = static_cast<float>(static_cast<int32_t>(bits)) * (1.0f / 2147483648.0f);
        }
        return true;
    case AUDIO_F32LSB:
        for (uint32_t i = 0; i < samples; ++i) {
            uint32_t bits = static_cast<uint32_t>(in[4 * i]) | static_cast<uint32_t>(in[4 * i + 1]) << 8 |
                            static_cast<uint32_t>(in[4 * i + 2]) << 16 | static_cast<uint32_t>(in[4 * i + 3]) << 24;
            std::memcpy(&out[i], &bits, sizeof bits);
        }
        return true;
    default:
        return false;
    }
}

}  // namespace

Result DecodeWav(const void* data, uint32_t size, Pcm* out)
{
    if (data == nullptr || size == 0 || out == nullptr || size > 0x7FFFFFFFu) return kErrFormat;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (source == nullptr) return kErrFormat;
    SDL_AudioSpec spec;
    SDL_zero(spec);
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // Frees the reader whatever the outcome.
    if (SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length) == nullptr) return kErrFormat;

    Result result = kErrFormat;
    uint32_t bytesPerSample = SDL_AUDIO_BITSIZE(spec.format) / 8;
    if ((spec.channels == 1 || spec.channels == 2) && spec.freq > 0 && bytesPerSample > 0) {
        uint32_t frames = length / (bytesPerSample * spec.channels);
        if (frames > 0) {
            uint32_t samples = frames * spec.channels;
            Pcm pcm;
            pcm.samples.resize(samples);
            if (ToFloat(spec.format, buffer, samples, pcm.samples.data())) {
                pcm.frames = frames;
                pcm.channels = spec.channels;
                pcm.rate = spec.freq;
                *out = std::move(pcm);
                result = kOk;
            }
        }
    }
    SDL_FreeWAV(buffer);
    return result;
}

}  // namespace FMOD
