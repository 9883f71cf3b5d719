// Decodes a WAV file held in memory (SDL_LoadWAV_RW) into float frames at
// the file's own rate. Mono and stereo files are taken; anything SDL cannot
// read, with more channels, without a single frame, or with a chunk
// declaring more bytes than the file holds is no sound.
#pragma once

#include "platform/fmod/FmodPcm.h"
#include "platform/fmod/FmodTypes.h"

#include <cstdint>

namespace FMOD {

// kOk with out filled, or kErrFormat.
Result DecodeWav(const void* data, uint32_t size, Pcm* out);

}  // namespace FMOD
