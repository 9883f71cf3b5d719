// Decoded sound data: interleaved float frames of one or two channels.
#pragma once

#include <cstdint>
#include <vector>

namespace FMOD {

struct Pcm {
    std::vector<float> samples;
    uint32_t frames = 0;
    int32_t channels = 0;
    int32_t rate = 0;
};

}  // namespace FMOD
