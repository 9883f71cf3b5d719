// Decodes Ogg Vorbis (libvorbisfile through ov_open_callbacks) into
// interleaved float frames. Mono and stereo files are taken; a chained file
// whose later part changes the channel count ends where it changes.
#pragma once

#include "platform/fmod/FmodByteSource.h"
#include "platform/fmod/FmodTypes.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>

namespace FMOD {

class OggDecoder {
public:
    OggDecoder() = default;
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // Reads the headers from the source (which must outlive the decoder).
    // kOk, or kErrFormat for anything that is no mono or stereo Vorbis.
    Result Open(ByteSource* source);

    // Decodes up to frames frames into out (frames * channels floats).
    // Answers the frames written: 0 at the end, -1 when the data is broken
    // beyond repair.
    int32_t Decode(float* out, uint32_t frames);
    // Goes to the frame (PCM position); false when that fails.
    bool SeekToFrame(uint64_t frame);

    int32_t GetChannels() const { return channels_; }
    int32_t GetRate() const { return rate_; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    int32_t channels_ = 0;
    int32_t rate_ = 0;
};

}  // namespace FMOD
