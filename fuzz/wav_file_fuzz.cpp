// WAV files decoded into float frames (the sound stand-in's WAV reader).
// The input is the file. A file with a chunk declaring more bytes than
// follow it is refused before SDL reads anything (SDL would size its
// buffers by the declared sizes; run with -malloc_limit_mb to see that
// nothing is allocated beyond the file's own size). A decoded file has at
// least one frame of one or two channels at a positive rate, exactly
// frames x channels samples, and never more samples than a file of that
// size can hold (a compressed one expands at most eightfold).
#include "FuzzSupport.h"
#include "platform/fmod/FmodWavDecoder.h"

#include <cstdint>

namespace {

uint32_t word_at(const uint8_t* data, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(data[at + i]) << (8 * i);
    return value;
}

// The chunks after "RIFF", size, "WAVE" each fit the bytes after them.
bool chunks_fit(const uint8_t* data, size_t size)
{
    if (size < 12) return false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint64_t length = word_at(data, at + 4);
        at += 8;
        if (length > size - at) return false;
        at += static_cast<size_t>(length);
        if (length % 2 == 1 && at < size) ++at;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FMOD::Pcm pcm;
    const FMOD::Result result = FMOD::DecodeWav(data, static_cast<uint32_t>(size), &pcm);
    FUZZ_CHECK(result == FMOD::kOk || result == FMOD::kErrFormat);
    if (result != FMOD::kOk) return 0;
    FUZZ_CHECK(chunks_fit(data, size));
    FUZZ_CHECK(pcm.channels == 1 || pcm.channels == 2);
    FUZZ_CHECK(pcm.rate > 0);
    FUZZ_CHECK(pcm.frames > 0);
    FUZZ_CHECK(pcm.samples.size() == static_cast<size_t>(pcm.frames) * static_cast<size_t>(pcm.channels));
    FUZZ_CHECK(pcm.samples.size() <= size * 8);
    return 0;
}
