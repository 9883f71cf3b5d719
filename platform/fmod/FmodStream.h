// An Ogg Vorbis stream: opened and decoded ahead on the stream thread into
// a ring of float frames, which the mixer takes from. The decoder never
// stops at the end of the track: it starts over and marks where in the ring
// the track begins again, so the voice decides whether it loops when it gets
// there. A broken file or a track without frames ends the ring for good.
#pragma once

#include "platform/fmod/FmodFileAccess.h"
#include "platform/fmod/FmodOggDecoder.h"
#include "platform/fmod/FmodTypes.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace FMOD {

class StreamThread;

class Stream {
public:
    // Frames the ring holds.
    static constexpr uint32_t kRingFrames = 65536;
    // Frames decoded in one step.
    static constexpr uint32_t kChunkFrames = 4096;

    Stream(const std::string& name, const FileCallbacks& callbacks, StreamThread* thread);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Stream thread: one piece of work (the open, or one chunk); false when
    // there was nothing to do.
    bool Step();

    OpenState GetOpenState() const { return static_cast<OpenState>(state_.load(std::memory_order_acquire)); }
    Result GetOpenError() const { return openError_; }
    // What a call that needs the opened stream answers: not ready while it
    // opens, the open's error after a failed open, kOk once it is ready.
    Result ReadyResult() const
    {
        switch (GetOpenState()) {
        case kOpenStateLoading:
            return kErrNotReady;
        case kOpenStateError:
            return openError_;
        default:
            return kOk;
        }
    }
    // Waits until the open has finished, one way or the other.
    void WaitUntilOpened();
    // After the open.
    int32_t GetChannels() const { return channels_; }
    int32_t GetRate() const { return rate_; }

    // How a voice takes frames: its loop wish at a track start.
    struct LoopPolicy {
        bool loop;           // loop mode on
        int32_t* loopCount;  // -1 forever, n more times
    };
    // Mixer: moves up to frames frames into out. At a track start the
    // policy decides: looping goes on (and counts the loop), otherwise the
    // take stops there and ended is set; ended is also set at the ring's
    // final end. With wait set (outputs that are not real time) it waits
    // for the decoder rather than return short.
    uint32_t Take(float* out, uint32_t frames, LoopPolicy policy, bool wait, bool* ended);
    // Mixer (or the game thread): drops what is buffered and decodes from
    // the frame on.
    void SeekTo(uint64_t frame);
    // True once anything has been taken since the last seek.
    bool WasTaken();

    // Any thread: stops the stream's work; its pending read gives up.
    void Cancel();
    bool IsCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // After the stream thread has let go: closes the file.
    void CloseFile();

private:
    bool Open();
    // Decodes one chunk into the ring; false when the ring is full or ended.
    bool DecodeChunk();
    // Ring copies of frames at an absolute ring position (under lock_).
    void CopyIntoRing(uint64_t at, const float* from, uint32_t frames);
    void CopyFromRing(uint64_t at, float* to, uint32_t frames) const;
    uint32_t AvailableLocked() const { return static_cast<uint32_t>(written_ - read_); }

    std::string name_;
    StreamThread* thread_;
    FileAccess file_;
    OggDecoder decoder_;
    std::atomic<int32_t> state_{kOpenStateLoading};
    Result openError_ = kOk;
    int32_t channels_ = 0;
    int32_t rate_ = 0;
    std::atomic<bool> cancelled_{false};
    // Decoder side (stream thread only).
    std::vector<float> chunk_;
    uint64_t framesSinceStart_ = 0;

    // Ring, guarded by lock_.
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<float> ring_;
    uint64_t written_ = 0;
    uint64_t read_ = 0;
    // Ring positions where the track starts again.
    std::deque<uint64_t> starts_;
    // The ring's final end (none: UINT64_MAX).
    uint64_t end_ = UINT64_MAX;
    // Bumped by every seek; chunks decoded before it are dropped.
    uint32_t generation_ = 0;
    int64_t seekTo_ = -1;
    bool taken_ = false;
};

}  // namespace FMOD
