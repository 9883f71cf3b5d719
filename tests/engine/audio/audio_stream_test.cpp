/*
 * Plays streamed tracks through the audio manager and judges the samples that come out, and also
 * calls the manager's static file callbacks directly. The playback tests write a file into the
 * test folder, open it with Stream, play it with Start and examine what Pull returns. A stream may
 * still be opening when it is played, so Start can retry; its sleep is replaced by CountingSleep,
 * steered through the globals g_sleeps and g_waitFor, which have to be set before Start. Named
 * pipes hold an open or a read at a known point, so that the cancel and give-up cases don't depend
 * on timing.
 */
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/TxAudioSourceFMOD.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using audiotest::AudioManagerTest;
using audiotest::MeasuredFrequency;
using audiotest::Ogg;
using audiotest::Sine;
using audiotest::SoundEnd;

// The retry sleep of the tests: counts the tries; with a sound set, waits
// (60 s at most) until that sound's open has finished, so that the next try
// sees the outcome whatever the timing.
std::atomic<int> g_sleeps{0};
// Not owned. It has to be null or point to a sound that still exists whenever a play may sleep.
FMOD::Sound* g_waitFor = nullptr;

// Ignores the requested duration, so with no sound set the tries follow each other without delay.
void CountingSleep(uint32_t)
{
    ++g_sleeps;
    if (g_waitFor != nullptr) audiotest::WaitUntilOpened(g_waitFor);
}

class AudioStreamTest : public AudioManagerTest {
protected:
    AudioStreamTest()
    {
        // The globals outlive a fixture: without the reset a test would start with the former
        // test's count and perhaps a pointer to a sound that is gone.
        g_sleeps = 0;
        g_waitFor = nullptr;
        TxAudioManagerFMOD::SetRetrySleep(&CountingSleep);
    }

    // The cast is unchecked: the handle must not be empty and must hold a TxAudioSourceFMOD.
    static FMOD::Sound* SoundOf(const TxPointer<TxAudioSource>& source)
    {
        return static_cast<TxAudioSourceFMOD*>(source.Get())->GetSound();
    }
};

TEST_F(AudioStreamTest, TracksPlayTheirLengthAtTheirPitchWhileStillOpening)
{
    StartAudio();
    struct Case {
        int32_t rate;
        int32_t channels;
        uint32_t frames;
    };
    // Each case holds one second of sound (22050 frames at 22050 Hz, for instance), so at an
    // output of 44100 Hz each has to end near frame 44100, whatever its own rate.
    for (const Case& c : {Case{44100, 2, 44100}, Case{48000, 2, 48000}, Case{22050, 1, 22050}}) {
        SCOPED_TRACE(c.rate);
        std::string name = "Music/track" + std::to_string(c.rate) + ".ogg";
        Put(name, Ogg(Sine(441.0, c.rate, c.frames, c.channels), c.rate, c.channels));
        TxPointer<TxAudioSource> source = Stream(name);
        ASSERT_TRUE(source);
        EXPECT_FALSE(source->IsLoaded());
        // Played at once, while the library may still be opening it.
        g_waitFor = SoundOf(source);
        TxPointer<TxAudioChannel> channel = Start(source);
        g_waitFor = nullptr;
        EXPECT_TRUE(channel->IsPlaying());
        EXPECT_TRUE(source->IsLoaded());
        EXPECT_EQ(source->GetDefaultFrequency(), static_cast<float>(c.rate));
        // Longer than the track's 44100 output frames, so that its end falls inside the pulled
        // samples.
        std::vector<float> out = Pull(50000);
        EXPECT_NEAR(SoundEnd(out, 1e-3f), 44100.0, 50.0);
        EXPECT_NEAR(MeasuredFrequency(out, 1000, 43000, 44100), 441.0, 0.5);
        audio_->Update();
        EXPECT_FALSE(channel->IsPlaying());
        audio_->ReleaseSource(source);
    }
}

TEST_F(AudioStreamTest, StreamLoopCountsRepeatTheTrack)
{
    StartAudio();
    // 10000 frames at 44100 Hz hold exactly 100 cycles of 441 Hz, so the wave goes on without a
    // jump where one pass meets the next.
    Put("Music/loop.ogg", Ogg(Sine(441.0, 44100, 10000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Stream("Music/loop.ogg");
    // Stays set for all three cases, which share this source; it lives until the test ends.
    g_waitFor = SoundOf(source);
    struct Case {
        int32_t loopCount;
        uint32_t length;  // 0: plays on
    };
    for (const Case& c : {Case{1, 10000}, Case{3, 30000}, Case{0, 0}}) {
        SCOPED_TRACE(c.loopCount);
        TxPointer<TxAudioChannel> channel = Start(source, c.loopCount);
        std::vector<float> out = Pull(50000);
        // Five passes fill the 50000 frames: counts 1 and 3 fall silent at 10000 and 30000, while
        // 0 must still sound near the end of the pull.
        if (c.length == 0) {
            EXPECT_EQ(SoundEnd(out, 1e-3f) > 49000, true);
        } else {
            EXPECT_NEAR(SoundEnd(out, 1e-3f), c.length, 50.0);
        }
        audio_->Update();
        EXPECT_EQ(channel->IsPlaying(), c.length == 0);
        // Stop only queues the request; the Update after it carries it out, so the next case
        // doesn't start over a channel still sounding.
        channel->Stop();
        audio_->Update();
    }
}

TEST_F(AudioStreamTest, AStreamReleasedBeforeItsQueuedStopRunsIsSilencedFirst)
{
    StartAudio();
    // Two seconds of sound, of which 11000 frames are pulled in all: the silence checked below
    // can't come from the track running out.
    Put("Music/long.ogg", Ogg(Sine(441.0, 44100, 88200, 2), 44100, 2));
    TxPointer<TxAudioSource> source = Stream("Music/long.ogg");
    g_waitFor = SoundOf(source);
    TxPointer<TxAudioChannel> channel = Start(source);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NEAR(MeasuredFrequency(Pull(10000), 100, 9900, 44100), 441.0, 1.0);
    // The stop is queued; the source goes at once with its last handle.
    channel->Stop();
    audio_->ReleaseSource(source);
    source.Release();
    // No Update has run since Stop, so the silence has to come from releasing the source.
    EXPECT_EQ(SoundEnd(Pull(1000)), 0u);
    EXPECT_EQ(audio_->CountOpenFiles(), 0u);
    audio_->Update();
    // The queued stop has now run on a channel whose source is already gone, and must cope with
    // that.
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(audio_->GetSystem()->getPlayingVoices(), 0);
}

TEST_F(AudioStreamTest, APlayOfAStreamWhoseOpenFailedIsDroppedAtOnce)
{
    StartAudio();
    Put("Music/garbage.ogg", std::string(3000, 'q'));
    for (const char* name : {"Music/missing.ogg", "Music/garbage.ogg"}) {
        SCOPED_TRACE(name);
        // The limit below holds for one play, so the count starts anew for each name.
        g_sleeps = 0;
        TxPointer<TxAudioSource> source = Stream(name);
        // Even a missing file yields a source; the failure shows only when it is played.
        ASSERT_TRUE(source);
        g_waitFor = SoundOf(source);
        TxPointer<TxAudioChannel> channel = Start(source);
        g_waitFor = nullptr;
        EXPECT_FALSE(channel->IsPlaying());
        // No sleep if the open had already failed at the first try; otherwise one, which waits for
        // the failure so that the next try sees it.
        EXPECT_LE(g_sleeps.load(), 1);
        EXPECT_EQ(audio_->GetSystem()->getPlayingVoices(), 0);
    }
}

// A named pipe: opening it for reading waits until a writer comes.
class Pipe {
public:
    explicit Pipe(const std::string& path) : path_(path) { mkfifo(path.c_str(), 0600); }
    ~Pipe() { unlink(path_.c_str()); }
    // Waits until a reader is opening the pipe, lets it through and ends
    // the data at once.
    void Release()
    {
        // With O_NONBLOCK, opening a pipe for writing fails as long as nobody has it open for
        // reading, so the loop ends only once a reader has come. Call it only when one is sure to.
        int fd = -1;
        while ((fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0) std::this_thread::yield();
        // Nothing was written, so the reader finds the end of the data at its first read.
        close(fd);
    }

private:
    std::string path_;
};

TEST_F(AudioStreamTest, APlayOfAStreamThatNeverOpensGivesUpAfterTwoSeconds)
{
    StartAudio();
    // mkfifo creates no folders, so Music has to exist before the pipe is made.
    Put("Music/placeholder", "");
    Pipe pipe(folder_ / "Music/stuck.ogg");
    TxPointer<TxAudioSource> source = Stream("Music/stuck.ogg");
    ASSERT_TRUE(source);
    // g_waitFor stays null here: the open can't finish before the pipe is released, so waiting for
    // it would only run into the limit. The 200 tries therefore take far less than two seconds.
    TxPointer<TxAudioChannel> channel = Start(source);
    // 10 ms tries for 2 s, then the play is dropped.
    EXPECT_EQ(g_sleeps.load(), 200);
    EXPECT_FALSE(channel->IsPlaying());
    // Lets the blocked open come to an end before the source is released, so that the release
    // can't get stuck behind it.
    pipe.Release();
    audio_->ReleaseSource(source);
}

TEST_F(AudioStreamTest, AsynchronousCancelWaitsForTheRunningReadAndDropsQueuedOnes)
{
    StartAudio();
    Put("Music/placeholder", "");
    Pipe pipe(folder_ / "Music/slow.bin");
    // The open waits for the pipe's writer.
    void* handle = nullptr;
    uint32_t size = 0;
    // OpenFile blocks until the pipe has a writer, which this thread provides, so it needs a
    // thread of its own.
    std::thread opener(
        [&] { EXPECT_EQ(TxAudioManagerFMOD::OpenFile("content:Music/slow.bin", &size, &handle), FMOD::kOk); });
    int writer = -1;
    std::string path = folder_ / "Music/slow.bin";
    while ((writer = open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0) std::this_thread::yield();
    opener.join();
    ASSERT_NE(handle, nullptr);

    // The first read runs and waits in the pipe; the second waits in the
    // pool's queue behind it.
    std::vector<char> first(16), second(16);
    FMOD::AsyncReadInfo running;
    running.handle = handle;
    running.sizeBytes = 16;
    running.buffer = first.data();
    FMOD::AsyncReadInfo queued;
    queued.handle = handle;
    queued.sizeBytes = 16;
    queued.buffer = second.data();
    EXPECT_EQ(TxAudioManagerFMOD::ReadFileAsync(&running), FMOD::kOk);
    EXPECT_EQ(TxAudioManagerFMOD::ReadFileAsync(&queued), FMOD::kOk);

    EXPECT_EQ(audio_->CountReads(handle), 2u);
    FMOD::Result firstAtReturn = FMOD::kErrNotReady;
    FMOD::Result secondAtReturn = FMOD::kErrNotReady;
    // The cancel may block on a read whose bytes come from this thread, hence the second thread.
    // The bytes are written only after the count has dropped from 2 to 1 or 0; sent earlier, they
    // could finish the first read and let the pool start the second.
    std::thread canceller([&] {
        EXPECT_EQ(TxAudioManagerFMOD::CancelFileAsync(handle), FMOD::kOk);
        firstAtReturn = running.GetResult();
        secondAtReturn = queued.GetResult();
    });
    // Once the cancel has taken the queued reads out, the read that runs
    // (if one does) gets its bytes; the cancel may only return after that.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (audio_->CountReads(handle) > 1 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    (void)!write(writer, "0123456789abcdef", 16);
    close(writer);
    // The two results are plain variables written by the canceller, so they may be read only after
    // the join.
    canceller.join();
    EXPECT_EQ(audio_->CountReads(handle), 0u);
    EXPECT_EQ(TxAudioManagerFMOD::CloseFile(handle), FMOD::kOk);
    EXPECT_EQ(TxAudioManagerFMOD::CloseFile(handle), FMOD::kErrFileNotFound);
    // Once the pool has stopped nothing runs any more: what the cancel left
    // has not changed since it returned, and at most one read ran (the one
    // the pool had started), with the bytes.
    TxSingleton<TxAudioManager>::Destroy();
    EXPECT_EQ(running.GetResult(), firstAtReturn);
    EXPECT_EQ(queued.GetResult(), secondAtReturn);
    // At least one read was dropped and keeps its initial result; both are if the pool had started
    // neither.
    EXPECT_TRUE(firstAtReturn == FMOD::kErrNotReady || secondAtReturn == FMOD::kErrNotReady);
    for (const FMOD::AsyncReadInfo* read : {&running, &queued}) {
        if (read->GetResult() == FMOD::kErrNotReady) continue;
        EXPECT_EQ(read->bytesRead, 16u);
        EXPECT_EQ(std::string(static_cast<const char*>(read->buffer), 16), "0123456789abcdef");
    }
}

TEST_F(AudioStreamTest, FileCallbacksReadThroughTheFileSystem)
{
    StartAudio();
    Put("Music/data.bin", "abcdefghij");
    void* handle = nullptr;
    uint32_t size = 0;
    // The path holds two backslashes in a row, and must still find the file stored as
    // Music/data.bin.
    EXPECT_EQ(TxAudioManagerFMOD::OpenFile("content:Music\\\\data.bin", &size, &handle), FMOD::kOk);
    EXPECT_EQ(size, 10u);
    char buffer[16] = {};
    uint32_t read = 0;
    EXPECT_EQ(TxAudioManagerFMOD::SeekFile(handle, 6), FMOD::kOk);
    // From offset 6 only 4 of the 10 bytes are left: a short read reports the end of the file but
    // still delivers them.
    EXPECT_EQ(TxAudioManagerFMOD::ReadFile(handle, buffer, 8, &read), FMOD::kErrFileEof);
    EXPECT_EQ(std::string(buffer, read), "ghij");
    EXPECT_EQ(TxAudioManagerFMOD::SeekFile(handle, 0), FMOD::kOk);
    EXPECT_EQ(TxAudioManagerFMOD::ReadFile(handle, buffer, 4, &read), FMOD::kOk);
    EXPECT_EQ(std::string(buffer, read), "abcd");

    FMOD::AsyncReadInfo request;
    request.handle = handle;
    // The request carries its own offset: 8 gives "ij", although the last read left the file
    // position at 4.
    request.offset = 8;
    request.sizeBytes = 4;
    request.buffer = buffer;
    EXPECT_EQ(TxAudioManagerFMOD::ReadFileAsync(&request), FMOD::kOk);
    EXPECT_EQ(TxAudioManagerFMOD::CancelFileAsync(handle), FMOD::kOk);  // waits for it, if it runs
    FMOD::Result result = request.GetResult();
    // Not ready means the cancel took the request out before it started, so there are no bytes to
    // check.
    if (result != FMOD::kErrNotReady) {
        EXPECT_EQ(result, FMOD::kErrFileEof);
        EXPECT_EQ(std::string(buffer, request.bytesRead), "ij");
    }
    EXPECT_EQ(TxAudioManagerFMOD::CloseFile(handle), FMOD::kOk);

    EXPECT_EQ(TxAudioManagerFMOD::OpenFile("content:Music/none.bin", &size, &handle), FMOD::kErrFileNotFound);
    // A value that OpenFile didn't hand out: the callbacks have to recognise it as unknown instead
    // of following it as a pointer.
    void* stale = reinterpret_cast<void*>(intptr_t{12345});
    EXPECT_EQ(TxAudioManagerFMOD::ReadFile(stale, buffer, 4, &read), FMOD::kErrFileNotFound);
    EXPECT_EQ(TxAudioManagerFMOD::SeekFile(stale, 0), FMOD::kErrFileNotFound);
    FMOD::AsyncReadInfo lost;
    lost.handle = stale;
    lost.sizeBytes = 4;
    lost.buffer = buffer;
    // Queuing succeeds even for an unknown handle; the error appears only in the request's result,
    // if the read gets to run.
    EXPECT_EQ(TxAudioManagerFMOD::ReadFileAsync(&lost), FMOD::kOk);
    EXPECT_EQ(TxAudioManagerFMOD::CancelFileAsync(stale), FMOD::kOk);
    EXPECT_TRUE(lost.GetResult() == FMOD::kErrNotReady || lost.GetResult() == FMOD::kErrFileNotFound);
}

TEST_F(AudioStreamTest, TruncatedAndGarbageTracksNeverPlayPastTheirData)
{
    StartAudio();
    std::string valid = Ogg(Sine(441.0, 44100, 8000, 2), 44100, 2);
    // Cuts the file every 331 bytes, beginning with an empty one and stopping short of the whole.
    for (size_t length = 0; length < valid.size(); length += 331) {
        SCOPED_TRACE(length);
        std::string name = "Music/cut" + std::to_string(length) + ".ogg";
        Put(name, valid.substr(0, length));
        TxPointer<TxAudioSource> source = Stream(name);
        ASSERT_TRUE(source);
        g_waitFor = SoundOf(source);
        TxPointer<TxAudioChannel> channel = Start(source);
        g_waitFor = nullptr;
        // The pull is longer than the 8000 frames of the whole track, so sound made up beyond the
        // data would show; two frames of tolerance are left.
        EXPECT_LE(SoundEnd(Pull(12000)), 8002u);
        channel->Stop();
        audio_->Update();
        audio_->ReleaseSource(source);
    }
}

}  // namespace
