// A piece of music the runtime plays as a stream. The track only watches
// its source and channel: the engine owns them.
#pragma once

#include <cstdint>

#include "engine/audio/TxAudioChannel.h"
#include "engine/audio/TxAudioSource.h"
#include "engine/core/TxReference.h"
#include "engine/core/TxString.h"

namespace gml {

struct MusicTrack {
    // From a process-wide counter, one per track made.
    int32_t key = 0;
    uint8_t loop = 0;
    TxString name;
    TxReference<TxAudioSource> source;
    TxReference<TxAudioChannel> channel;
};

}  // namespace gml
