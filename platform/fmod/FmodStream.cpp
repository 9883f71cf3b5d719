/*
 * Decodes a file ahead of playback into a ring of frames. Step first opens the file, then adds up
 * to a chunk per call; Take copies frames out and wakes the thread for more. written_, read_,
 * starts_ and end_ are running frame counts, not track positions, and are guarded by lock_. The
 * decoder and chunk_ are used outside that lock, so Step must not run on two threads at once. A
 * seek raises generation_, which makes a chunk decoded before it be dropped.
 */
#include "platform/fmod/FmodStream.h"

#include "platform/fmod/FmodStreamThread.h"

#include <chrono>
#include <cstring>

namespace FMOD {

namespace {

// A take on an output that is not real time waits this long at most for
// the decoder (which only a stuck file could need).
constexpr auto kTakeWaitLimit = std::chrono::seconds(10);

}  // namespace

Stream::Stream(const std::string& name, const FileCallbacks& callbacks, StreamThread* thread)
    : name_(name), thread_(thread), file_(callbacks)
{
}

Stream::~Stream() { CloseFile(); }

void Stream::WaitUntilOpened()
{
    std::unique_lock<std::mutex> guard(lock_);
    // A failed open ends the wait too, since it also leaves the loading state.
    changed_.wait(guard, [this] { return GetOpenState() != kOpenStateLoading; });
}

bool Stream::Step()
{
    if (IsCancelled()) return false;
    switch (GetOpenState()) {
    case kOpenStateLoading:
        Open();
        return true;
    case kOpenStateReady:
        return DecodeChunk();
    default:
        return false;
    }
}

bool Stream::Open()
{
    Result result = file_.Open(name_);
    if (result == kOk) result = decoder_.Open(&file_);
    if (result == kOk) {
        channels_ = decoder_.GetChannels();
        rate_ = decoder_.GetRate();
        ring_.resize(static_cast<size_t>(kRingFrames) * channels_);
        chunk_.resize(static_cast<size_t>(kChunkFrames) * channels_);
        // Something to play before the stream counts as open: a quarter of
        // a second, or the whole track when it is shorter.
        uint64_t prebuffer = static_cast<uint64_t>(rate_) / 4;
        while (!IsCancelled()) {
            {
                std::lock_guard<std::mutex> guard(lock_);
                // At 44100 the prebuffer is 11025 frames. The lock is released before DecodeChunk,
                // which takes it itself.
                if (written_ >= prebuffer || end_ != UINT64_MAX || !starts_.empty()) break;
            }
            if (!DecodeChunk()) break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Written before the state is published, so that whoever acquires the error state finds
        // its reason.
        openError_ = result;
        state_.store(result == kOk ? kOpenStateReady : kOpenStateError, std::memory_order_release);
        changed_.notify_all();
    }
    return result == kOk;
}

bool Stream::DecodeChunk()
{
    uint32_t generation = 0;
    uint32_t room = 0;
    int64_t seek = -1;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (seekTo_ >= 0) {
            seek = seekTo_;
            seekTo_ = -1;
        }
        // Read under the same lock as the seek, so that later checks can tell whether a newer seek
        // has arrived.
        generation = generation_;
        room = kRingFrames - AvailableLocked();
        if (seek < 0 && (end_ != UINT64_MAX || room == 0)) return false;
    }
    if (seek >= 0) {
        bool ok = decoder_.SeekToFrame(static_cast<uint64_t>(seek));
        // Only zero or not matters: no frames right after a seek to 0 means an empty track, but
        // after a seek elsewhere it is the normal end, hence the 1.
        framesSinceStart_ = seek == 0 ? 0 : 1;
        if (!ok) {
            std::lock_guard<std::mutex> guard(lock_);
            if (generation == generation_) end_ = written_;
            changed_.notify_all();
            return true;
        }
    }
    if (room == 0) return true;
    uint32_t count = room < kChunkFrames ? room : kChunkFrames;
    // Runs without the lock, so that Take can go on copying during the decoding.
    int32_t got = decoder_.Decode(chunk_.data(), count);
    bool restart = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (generation != generation_) return true;  // a seek came in meanwhile
        if (got > 0) {
            CopyIntoRing(written_, chunk_.data(), static_cast<uint32_t>(got));
            written_ += static_cast<uint64_t>(got);
            framesSinceStart_ += static_cast<uint64_t>(got);
        } else if (got == 0 && framesSinceStart_ > 0) {
            // The end of the track: it begins again here.
            starts_.push_back(written_);
            restart = true;
        } else {
            // Broken data, or a track without a single frame.
            end_ = written_;
        }
        changed_.notify_all();
    }
    if (restart) {
        framesSinceStart_ = 0;
        if (!decoder_.SeekToFrame(0)) {
            std::lock_guard<std::mutex> guard(lock_);
            if (generation == generation_) end_ = written_;
            changed_.notify_all();
        }
    }
    return true;
}

void Stream::CopyIntoRing(uint64_t at, const float* from, uint32_t frames)
{
    uint32_t slot = static_cast<uint32_t>(at % kRingFrames);
    // Splits the copy at the ring's edge: with 100 slots left, 250 frames go as 100 at the end and
    // 150 at the front.
    uint32_t first = frames < kRingFrames - slot ? frames : kRingFrames - slot;
    std::memcpy(&ring_[static_cast<size_t>(slot) * channels_], from, sizeof(float) * first * channels_);
    if (first < frames)
        std::memcpy(ring_.data(), from + static_cast<size_t>(first) * channels_,
                    sizeof(float) * (frames - first) * channels_);
}

void Stream::CopyFromRing(uint64_t at, float* to, uint32_t frames) const
{
    uint32_t slot = static_cast<uint32_t>(at % kRingFrames);
    uint32_t first = frames < kRingFrames - slot ? frames : kRingFrames - slot;
    std::memcpy(to, &ring_[static_cast<size_t>(slot) * channels_], sizeof(float) * first * channels_);
    if (first < frames)
        std::memcpy(to + static_cast<size_t>(first) * channels_, ring_.data(),
                    sizeof(float) * (frames - first) * channels_);
}

// Answers the frames copied; fewer than asked without ended means that the decoder is behind. The
// loop count is decremented in the caller's variable: 2 gives two repeats, a negative count
// repeats without limit.
uint32_t Stream::Take(float* out, uint32_t frames, LoopPolicy policy, bool wait, bool* ended)
{
    *ended = false;
    uint32_t done = 0;
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (GetOpenState() != kOpenStateReady) {
            *ended = true;
            return 0;
        }
        auto deadline = std::chrono::steady_clock::now() + kTakeWaitLimit;
        while (done < frames) {
            if (read_ == end_) {
                *ended = true;
                break;
            }
            if (!starts_.empty() && starts_.front() == read_) {
                bool again = policy.loop && *policy.loopCount != 0;
                if (!again) {
                    *ended = true;
                    break;
                }
                if (*policy.loopCount > 0) --*policy.loopCount;
                starts_.pop_front();
                continue;
            }
            uint64_t limit = written_;
            // A copy stops at the next mark so that the loop decision is made exactly there: with
            // read_ 2800 and a mark at 3000, at most 200 frames go first.
            if (!starts_.empty() && starts_.front() < limit) limit = starts_.front();
            if (end_ < limit) limit = end_;
            if (limit == read_) {
                if (!wait || IsCancelled()) break;
                thread_->Wake();
                // Waiting releases lock_ so that the decoder can append. The deadline covers the
                // whole call, so repeated wake-ups do not extend it.
                if (changed_.wait_until(guard, deadline) == std::cv_status::timeout) break;
                continue;
            }
            uint64_t count = limit - read_;
            if (count > frames - done) count = frames - done;
            CopyFromRing(read_, out + static_cast<size_t>(done) * channels_, static_cast<uint32_t>(count));
            read_ += count;
            done += static_cast<uint32_t>(count);
            taken_ = true;
        }
    }
    thread_->Wake();
    return done;
}

void Stream::SeekTo(uint64_t frame)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++generation_;
        seekTo_ = static_cast<int64_t>(frame);
        // Drops the buffered frames by skipping them; the running counts never go back.
        read_ = written_;
        starts_.clear();
        end_ = UINT64_MAX;
        taken_ = false;
    }
    thread_->Wake();
}

bool Stream::WasTaken()
{
    std::lock_guard<std::mutex> guard(lock_);
    return taken_;
}

void Stream::Cancel()
{
    // Set before locking: a Take that checks under lock_ either sees the flag or is already
    // waiting when the notification comes.
    cancelled_.store(true, std::memory_order_release);
    file_.Cancel();
    std::lock_guard<std::mutex> guard(lock_);
    changed_.notify_all();
}

void Stream::CloseFile() { file_.Close(); }

}  // namespace FMOD
