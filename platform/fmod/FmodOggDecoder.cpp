/*
 * Feeds libvorbisfile from a ByteSource through callbacks and passes its per-channel float arrays
 * on as interleaved frames. Decode answers -1 until Open has accepted a file, and after
 * SeekToFrame it goes on from the new position. file_ keeps the source pointer until the
 * destructor clears it.
 */
#include "platform/fmod/FmodOggDecoder.h"

#include <cstdio>

namespace FMOD {

namespace {

size_t ReadBytes(void* ptr, size_t size, size_t count, void* source)
{
    if (size == 0 || count == 0) return 0;
    size_t bytes = static_cast<ByteSource*>(source)->Read(ptr, size * count);
    // Counts whole items as fread does: 10 bytes read with a size of 4 answer 2.
    return bytes / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence)
{
    auto* bytes = static_cast<ByteSource*>(source);
    int64_t base = 0;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = static_cast<int64_t>(bytes->Tell());
        break;
    case SEEK_END:
        base = static_cast<int64_t>(bytes->Size());
        break;
    default:
        return -1;
    }
    int64_t target = base + offset;
    if (target < 0) return -1;
    return bytes->Seek(static_cast<uint64_t>(target)) ? 0 : -1;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<ByteSource*>(source)->Tell()); }

}  // namespace

OggDecoder::~OggDecoder()
{
    if (open_) ov_clear(&file_);
}

Result OggDecoder::Open(ByteSource* source)
{
    if (open_ || source == nullptr) return kErrFormat;
    // There is no close callback, so ov_clear leaves the source for its owner to close.
    ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, &TellBytes};
    if (ov_open_callbacks(source, &file_, nullptr, 0, callbacks) != 0) return kErrFormat;
    // Set before the format check so that the destructor also clears a file rejected below;
    // channels_ is still 0 then.
    open_ = true;
    vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || (info->channels != 1 && info->channels != 2) || info->rate <= 0) return kErrFormat;
    channels_ = info->channels;
    rate_ = static_cast<int32_t>(info->rate);
    return kOk;
}

int32_t OggDecoder::Decode(float* out, uint32_t frames)
{
    if (!open_ || channels_ == 0) return -1;
    uint32_t done = 0;
    int holes = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int link = 0;
        // One call may give fewer frames than asked for, hence the loop. pcm points into the
        // decoder's own memory, so the frames are copied out before the next read.
        long got = ov_read_float(&file_, &pcm, static_cast<int>(frames - done), &link);
        if (got == 0) break;
        if (got == OV_HOLE) {
            // A gap in the data: the decoder goes on after it.
            if (++holes > 64) return done > 0 ? static_cast<int32_t>(done) : -1;
            continue;
        }
        // Frames already decoded are delivered first; -1 is answered only when the call has none.
        if (got < 0) return done > 0 ? static_cast<int32_t>(done) : -1;
        vorbis_info* info = ov_info(&file_, link);
        if (info == nullptr || info->channels != channels_) return done > 0 ? static_cast<int32_t>(done) : 0;
        float* to = out + static_cast<size_t>(done) * channels_;
        if (channels_ == 1) {
            for (long i = 0; i < got; ++i) to[i] = pcm[0][i];
        } else {
            const float* left = pcm[0];
            const float* right = pcm[1];
            for (long i = 0; i < got; ++i) {
                to[2 * i] = left[i];
                to[2 * i + 1] = right[i];
            }
        }
        done += static_cast<uint32_t>(got);
    }
    return static_cast<int32_t>(done);
}

bool OggDecoder::SeekToFrame(uint64_t frame)
{
    if (!open_) return false;
    return ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) == 0;
}

}  // namespace FMOD
