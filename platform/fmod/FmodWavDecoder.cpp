#include "platform/fmod/FmodWavDecoder.h"

#include "platform/ByteCursor.h"

#include <SDL.h>

#include <cstring>

namespace FMOD {

namespace {

// The sample formats SDL's WAV reader hands out (compressed files come out
// as signed 16-bit), read little-endian through the byte cursor over the
// samples SDL decoded (length bytes).
bool ToFloat(SDL_AudioFormat format, const Uint8* in, uint32_t length, uint32_t samples, float* out)
{
    platform::ByteReader reader(in, length);
    switch (format) {
    case AUDIO_U8:
        for (uint32_t i = 0; i < samples; ++i)
            out[i] = (static_cast<float>(reader.ReadU8()) - 128.0f) * (1.0f / 128.0f);
        break;
    case AUDIO_S16LSB:
        for (uint32_t i = 0; i < samples; ++i) out[i] = static_cast<float>(reader.ReadI16()) * (1.0f / 32768.0f);
        break;
    case AUDIO_S32LSB:
        for (uint32_t i = 0; i < samples; ++i) out[i] = static_cast<float>(reader.ReadI32()) * (1.0f / 2147483648.0f);
        break;
    case AUDIO_F32LSB:
        for (uint32_t i = 0; i < samples; ++i) out[i] = reader.ReadF32();
        break;
    default:
        return false;
    }
    return !reader.Failed();
}

// True when every chunk after the RIFF/WAVE header declares no more bytes
// than the file holds after it (the pad byte of an odd chunk may be
// missing at the end). SDL sizes its buffers by the declared sizes, so a
// few bytes declaring a huge data chunk would cost that much memory. The
// RIFF size itself is not checked: writers often get it wrong, and SDL
// does not size anything by it.
bool WavChunksFit(const void* data, uint32_t size)
{
    platform::ByteReader in(static_cast<const uint8_t*>(data), size);
    uint8_t riff[4] = {};
    uint8_t wave[4] = {};
    in.ReadBytes(riff, 4);
    in.ReadU32();
    in.ReadBytes(wave, 4);
    if (in.Failed() || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0) return false;
    while (in.Remaining() >= 8) {
        in.ReadU32();
        const uint32_t length = in.ReadU32();
        if (length > in.Remaining()) return false;
        in.Skip(length);
        if (length % 2 == 1 && in.Remaining() > 0) in.Skip(1);
    }
    return true;
}

}  // namespace

Result DecodeWav(const void* data, uint32_t size, Pcm* out)
{
    if (data == nullptr || size == 0 || out == nullptr || size > 0x7FFFFFFFu) return kErrFormat;
    if (!WavChunksFit(data, size)) return kErrFormat;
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
            if (ToFloat(spec.format, buffer, length, samples, pcm.samples.data())) {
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
