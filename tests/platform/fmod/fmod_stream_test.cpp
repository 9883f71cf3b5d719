/*
 * Plays generated Ogg tones through an FMOD system and measures the pulled output: where sound
 * starts and ends, and at what pitch. Files are put into an in-memory file store by name, opened
 * as streams, played, and drained with Pull. Other tests hold an open back, cut or corrupt the
 * bytes, or decode with OggDecoder directly, without a system. The last test swaps in asynchronous
 * file callbacks, which hand requests to AsyncReader's own thread under one lock, so that a
 * release can be made to meet a request still being served.
 */
#include "platform/fmod/FmodOggDecoder.h"
#include "platform/fmod/FmodTestSupport.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using audiotest::MeasuredFrequency;
using audiotest::Ogg;
using audiotest::Sine;
using audiotest::SoundEnd;
using audiotest::SoundStart;
using fmodtest::FmodTest;
using fmodtest::MemoryFiles;

class StreamTest : public FmodTest {
protected:
    void SetUp() override
    {
        FmodTest::SetUp();
        MakeSystem();
        Init();
    }

    // Expects kOk even for a missing or broken file when the caller adds kModeNonBlocking, since
    // such a failure shows up later through getOpenState rather than here.
    FMOD::Sound* Stream(const std::string& name, uint32_t mode = 0)
    {
        FMOD::Sound* sound = nullptr;
        EXPECT_EQ(
            system_->createStream(name.c_str(), mode | FMOD::kModeCreateStream | FMOD::kModeSoftware, nullptr, &sound),
            FMOD::kOk);
        return sound;
    }
};

TEST_F(StreamTest, OggPlaysItsLengthAtItsPitchFromAnyRate)
{
    struct Case {
        int32_t rate;
        int32_t channels;
        uint32_t frames;
    };
    // At 44100 Hz output the cases last 30000, 40000 and 91875 frames. The last one's product,
    // 100000 * 44100 = 4410000000, does not fit in 32 bits, so it is computed in 64.
    for (const Case& c : {Case{44100, 2, 30000}, Case{22050, 1, 20000}, Case{48000, 2, 100000}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        MemoryFiles::Get().Put("music.ogg", Ogg(Sine(441.0, c.rate, c.frames, c.channels), c.rate, c.channels));
        FMOD::Sound* sound = Stream("music.ogg");
        ASSERT_NE(sound, nullptr);
        float frequency = 0.0f;
        EXPECT_EQ(sound->getDefaults(&frequency), FMOD::kOk);
        EXPECT_EQ(frequency, static_cast<float>(c.rate));
        FMOD::Channel* channel = Play(sound);
        // The output runs at 44100 Hz: the track lasts frames * 44100 / rate.
        uint32_t expected = static_cast<uint32_t>(static_cast<uint64_t>(c.frames) * 44100 / c.rate);
        // Pulls 5000 frames more than the track lasts, so that its end falls inside the buffer and
        // the channel has finished when it is queried below.
        std::vector<float> out = Pull(expected + 5000);
        EXPECT_NEAR(SoundEnd(out, 1e-3f), expected, 50.0);
        // The window leaves out 1000 frames at either end, keeping the edges of the track out of
        // the pitch measurement.
        EXPECT_NEAR(MeasuredFrequency(out, 1000, expected - 1000, 44100), 441.0, 0.5);
        bool playing = true;
        // A channel that has played to its end no longer answers "not playing": its handle itself
        // has become invalid.
        EXPECT_EQ(channel->isPlaying(&playing), FMOD::kErrInvalidHandle);
        sound->release();
    }
}

TEST_F(StreamTest, LoopCountsRepeatTheTrack)
{
    const uint32_t frames = 20000;
    MemoryFiles::Get().Put("loop.ogg", Ogg(Sine(441.0, 44100, frames, 1), 44100, 1));
    FMOD::Sound* sound = Stream("loop.ogg");
    struct Case {
        uint32_t mode;
        int32_t loopCount;
        uint32_t length;  // 0: still playing
    };
    // The loop count is the number of repeats after the first pass: 0 plays 20000 frames, 2 plays
    // 60000, and -1 goes on forever. With looping off, the -1 has no effect and the track plays
    // once.
    const Case cases[] = {
        {FMOD::kModeLoopOff, -1, frames},
        {FMOD::kModeLoopNormal, 0, frames},
        {FMOD::kModeLoopNormal, 2, 3 * frames},
        {FMOD::kModeLoopNormal, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " count " << c.loopCount);
        FMOD::Channel* channel = Play(sound, true);
        // The cases share one sound, so each rewinds it and sets mode and count before unpausing;
        // output is pulled only after that.
        channel->setPosition(0, FMOD::kTimeUnitMs);
        channel->setMode(c.mode);
        channel->setLoopCount(c.loopCount);
        channel->setPaused(false);
        // 100000 frames outlast the longest finite case by 40000, enough to tell a loop that
        // stopped from one that goes on.
        std::vector<float> out = Pull(5 * frames);
        bool playing = false;
        if (c.length == 0) {
            EXPECT_EQ(SoundEnd(out, 1e-3f), 5 * frames - 0) << "a forever loop sounds to the end";
            EXPECT_EQ(channel->isPlaying(&playing), FMOD::kOk);
            channel->stop();
        } else {
            EXPECT_NEAR(SoundEnd(out, 1e-3f), c.length, 50.0);
            EXPECT_EQ(channel->isPlaying(&playing), FMOD::kErrInvalidHandle);
        }
    }
}

TEST_F(StreamTest, PlayingAgainStartsFromTheBeginningAndTakesTheVoice)
{
    MemoryFiles::Get().Put("again.ogg", Ogg(Sine(441.0, 44100, 44100, 1), 44100, 1));
    FMOD::Sound* sound = Stream("again.ogg");
    FMOD::Channel* first = Play(sound);
    Pull(30000);
    // The first play has used 30000 of the 44100 frames. Had the second carried on from there,
    // sound would end near frame 14100 of the next pull instead of near 44100.
    FMOD::Channel* second = Play(sound);
    bool playing = true;
    EXPECT_EQ(first->isPlaying(&playing), FMOD::kErrInvalidHandle);
    std::vector<float> out = Pull(50000);
    EXPECT_NEAR(SoundEnd(out, 1e-3f), 44100.0, 50.0);
    EXPECT_EQ(second->isPlaying(&playing), FMOD::kErrInvalidHandle);
}

TEST_F(StreamTest, AStreamStillOpeningIsNotReadyUntilItIs)
{
    MemoryFiles::Get().Put("slow.ogg", Ogg(Sine(441.0, 44100, 10000, 1), 44100, 1));
    // The hold is set before the stream is created, so the open cannot complete before the
    // not-ready answers have been checked.
    MemoryFiles::Get().HoldOpens(true);
    FMOD::Sound* sound = Stream("slow.ogg", FMOD::kModeNonBlocking);
    ASSERT_TRUE(MemoryFiles::Get().WaitForHeldOpen());
    // Starts at the value not expected, so the check below shows that getOpenState wrote to it.
    FMOD::OpenState state = FMOD::kOpenStateReady;
    EXPECT_EQ(sound->getOpenState(&state), FMOD::kOk);
    EXPECT_EQ(state, FMOD::kOpenStateLoading);
    float frequency = 0.0f;
    EXPECT_EQ(sound->getDefaults(&frequency), FMOD::kErrNotReady);
    // A non-null start value shows that playSound clears the channel pointer when it refuses,
    // rather than leaving it untouched.
    FMOD::Channel* channel = reinterpret_cast<FMOD::Channel*>(1);
    EXPECT_EQ(system_->playSound(FMOD::kChannelFree, sound, false, &channel), FMOD::kErrNotReady);
    EXPECT_EQ(channel, nullptr);
    // The hold has to be lifted before WaitOpened, which would otherwise be waiting for an open
    // that cannot go on.
    MemoryFiles::Get().HoldOpens(false);
    EXPECT_EQ(WaitOpened(sound), FMOD::kOpenStateReady);
    Play(sound);
    EXPECT_NEAR(SoundEnd(Pull(20000), 1e-3f), 10000.0, 50.0);
}

TEST_F(StreamTest, AFailedOpenAnswersItsFailureFromThenOn)
{
    MemoryFiles::Get().Put("garbage.ogg", std::string(5000, 'g'));
    MemoryFiles::Get().Put("empty.ogg", "");
    struct Case {
        const char* name;
        FMOD::Result failure;
    };
    for (const Case& c : {Case{"missing.ogg", FMOD::kErrFileNotFound}, Case{"garbage.ogg", FMOD::kErrFormat},
                          Case{"empty.ogg", FMOD::kErrFormat}}) {
        SCOPED_TRACE(c.name);
        // A blocking open reports the failure at once and clears the pointer, which starts
        // non-null to prove it.
        FMOD::Sound* blocking = reinterpret_cast<FMOD::Sound*>(1);
        EXPECT_EQ(system_->createStream(c.name, FMOD::kModeCreateStream, nullptr, &blocking), c.failure);
        EXPECT_EQ(blocking, nullptr);

        // A non-blocking open hands out a sound all the same. That sound then carries the failure:
        // getOpenState and playSound both return it, and the sound still has to be released.
        FMOD::Sound* sound = Stream(c.name, FMOD::kModeNonBlocking);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(WaitOpened(sound), FMOD::kOpenStateError);
        FMOD::OpenState state = FMOD::kOpenStateReady;
        EXPECT_EQ(sound->getOpenState(&state), c.failure);
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(system_->playSound(FMOD::kChannelFree, sound, false, &channel), c.failure);
        EXPECT_EQ(sound->release(), FMOD::kOk);
    }
}

TEST_F(StreamTest, TruncatedOggOpensOrFailsAndPlaysNoMoreThanItHas)
{
    const uint32_t frames = 8000;
    std::string valid = Ogg(Sine(441.0, 22050, frames, 2), 22050, 2);
    // Cuts are 37 bytes apart below 4500 bytes and 211 apart beyond, so the start of the file is
    // covered more densely. The first cut is the empty file.
    for (size_t length = 0; length < valid.size(); length += (length < 4500 ? 37 : 211)) {
        SCOPED_TRACE(length);
        std::string name = "cut" + std::to_string(length) + ".ogg";
        MemoryFiles::Get().Put(name, valid.substr(0, length));
        FMOD::Sound* sound = nullptr;
        FMOD::Result result = system_->createStream(name.c_str(), FMOD::kModeCreateStream, nullptr, &sound);
        if (result != FMOD::kOk) {
            EXPECT_EQ(result, FMOD::kErrFormat);
            continue;
        }
        Play(sound);
        std::vector<float> out = Pull(2 * frames + 2000);
        // The track is at 22050 Hz, half the output rate, so 8000 frames become at most 16000,
        // with 2 frames of allowance. The 18000 pulled leave room to notice any excess.
        EXPECT_LE(SoundEnd(out), 2 * frames + 2);
        sound->release();
    }
}

TEST(OggDecoderTest, CorruptedDataFailsToOpenOrEndsEarly)
{
    std::string valid = Ogg(Sine(441.0, 44100, 20000, 1), 44100, 1);
    // Damage starts at the first byte, shortly after it, at a quarter, at half, or in the last 100
    // bytes, and runs from there to the end.
    for (size_t from : {size_t{0}, size_t{60}, valid.size() / 4, valid.size() / 2, valid.size() - 100}) {
        SCOPED_TRACE(from);
        std::string broken = valid;
        // XOR with a non-zero value changes each byte it touches, so no position is left intact by
        // chance.
        for (size_t i = from; i < broken.size(); i += 7) broken[i] = static_cast<char>(broken[i] ^ 0x5A);
        FMOD::MemoryByteSource source(broken.data(), broken.size());
        FMOD::OggDecoder decoder;
        FMOD::Result result = decoder.Open(&source);
        if (result != FMOD::kOk) {
            EXPECT_EQ(result, FMOD::kErrFormat);
            continue;
        }
        std::vector<float> out(4096);
        uint64_t total = 0;
        // The bound keeps a decoder that goes on returning data from hanging the test; 1000 full
        // blocks would be 4096000 samples, far over the 20000 allowed.
        for (int guard = 0; guard < 1000; ++guard) {
            int32_t got = decoder.Decode(out.data(), 4096);
            if (got <= 0) break;
            total += static_cast<uint64_t>(got);
        }
        EXPECT_LE(total, 20000u);
    }
}

// Asynchronous reads served by a thread of the test; it can be held before
// it answers a request.
struct AsyncReader {
    std::mutex lock;
    // Shared by several kinds of waiter: the thread waiting for work or for the hold to end,
    // Cancel, and the test itself. Changes are therefore announced with notify_all, as waking a
    // single waiter could pick the wrong one.
    std::condition_variable changed;
    std::deque<FMOD::AsyncReadInfo*> requests;
    // The request taken off the queue but not yet answered. It is set and cleared under the lock,
    // which is how others know that its buffer may still be written to.
    FMOD::AsyncReadInfo* serving = nullptr;
    bool hold = false;
    bool quit = false;
    int cancels = 0;
    bool cancelSawServing = false;
    std::thread thread;

    // Read and Cancel are static callbacks that get no reader passed in, so they find it here. The
    // reference lets the test assign the pointer, which must be set before a stream makes its
    // first request.
    static AsyncReader*& Current()
    {
        static AsyncReader* current = nullptr;
        return current;
    }

    void Start()
    {
        thread = std::thread([this] {
            std::unique_lock<std::mutex> guard(lock);
            for (;;) {
                changed.wait(guard, [this] { return quit || !requests.empty(); });
                if (quit) return;
                FMOD::AsyncReadInfo* info = requests.front();
                requests.pop_front();
                serving = info;
                changed.notify_all();
                // The copy runs unlocked so that Read and Cancel can get in meanwhile; the serving
                // field marks the request as in use.
                guard.unlock();
                auto* file = static_cast<fmodtest::OpenFile*>(info->handle);
                // An offset at or past the end leaves nothing to read. With 1000 bytes left and
                // 4096 asked for, 1000 are copied and the result is kErrFileEof, with bytesRead
                // telling how many are valid.
                size_t left = info->offset < file->bytes.size() ? file->bytes.size() - info->offset : 0;
                size_t count = info->sizeBytes < left ? info->sizeBytes : left;
                std::memcpy(info->buffer, file->bytes.data() + info->offset, count);
                info->bytesRead = static_cast<uint32_t>(count);
                guard.lock();
                // Waits here while held, with the request in its hands.
                changed.wait(guard, [this] { return quit || !hold; });
                // The result is set before the serving field is cleared, so a Cancel woken by the
                // change finds the request fully answered.
                info->SetResult(count < info->sizeBytes ? FMOD::kErrFileEof : FMOD::kOk);
                serving = nullptr;
                changed.notify_all();
            }
        });
    }

    void Stop()
    {
        {
            // The inner scope gives up the lock before the join, because the thread needs it to
            // wake and see the quit flag.
            std::lock_guard<std::mutex> guard(lock);
            quit = true;
            changed.notify_all();
        }
        thread.join();
    }

    // Only queues the request; kOk means it was accepted, and the outcome follows later through
    // SetResult on the reader's thread.
    static FMOD::Result Read(FMOD::AsyncReadInfo* info)
    {
        AsyncReader* reader = Current();
        std::lock_guard<std::mutex> guard(reader->lock);
        reader->requests.push_back(info);
        reader->changed.notify_all();
        return FMOD::kOk;
    }

    // Drops queued requests of the handle and waits for the one being
    // served.
    static FMOD::Result Cancel(void* handle)
    {
        AsyncReader* reader = Current();
        std::unique_lock<std::mutex> guard(reader->lock);
        ++reader->cancels;
        for (auto it = reader->requests.begin(); it != reader->requests.end();)
            it = (*it)->handle == handle ? reader->requests.erase(it) : it + 1;
        // Noted before the hold is lifted and before waiting, since afterwards the request would
        // already be answered.
        reader->cancelSawServing = reader->serving != nullptr;
        // Without lifting the hold, the reader would keep the request and the wait below would not
        // end.
        reader->hold = false;
        reader->changed.notify_all();
        // Waiting gives up the lock, letting the reader finish. A request for some other handle
        // does not delay the return.
        reader->changed.wait(guard, [&] { return reader->serving == nullptr || reader->serving->handle != handle; });
        return FMOD::kOk;
    }
};

// Built on FmodTest rather than StreamTest, whose SetUp already calls Init; here the file
// callbacks are installed before it.
TEST_F(FmodTest, AsynchronousReadsFeedTheStreamAndAreCancelledOnRelease)
{
    AsyncReader reader;
    AsyncReader::Current() = &reader;
    reader.Start();
    MakeSystem();
    ASSERT_EQ(system_->setFileSystem(&fmodtest::OpenMemory, &fmodtest::CloseMemory, &fmodtest::ReadMemory,
                                     &fmodtest::SeekMemory, &AsyncReader::Read, &AsyncReader::Cancel, 4096),
              FMOD::kOk);
    Init();
    // Long enough that the decoder is still reading ahead when released.
    MemoryFiles::Get().Put("async.ogg", Ogg(Sine(441.0, 44100, 441000, 2), 44100, 2));
    FMOD::Sound* sound = nullptr;
    ASSERT_EQ(system_->createStream("async.ogg", FMOD::kModeCreateStream, nullptr, &sound), FMOD::kOk);
    FMOD::Channel* channel = Play(sound);
    std::vector<float> out = Pull(44100);
    EXPECT_EQ(SoundStart(out, 1e-3f) < 100, true);
    EXPECT_NEAR(MeasuredFrequency(out, 100, 44000, 44100), 441.0, 0.5);

    // The next request is held in the reader's hands; release then cancels
    // and waits for it before the file is closed. A seek far ahead makes the
    // decoder ask for a block it does not hold, whether or not its ring is
    // full; nothing is pulled meanwhile, since a pull would wait for the
    // held decoder.
    {
        std::lock_guard<std::mutex> guard(reader.lock);
        reader.hold = true;
    }
    // 8000 ms is frame 352800 of 441000, far beyond the 44100 frames pulled so far.
    ASSERT_EQ(channel->setPosition(8000, FMOD::kTimeUnitMs), FMOD::kOk);
    {
        std::unique_lock<std::mutex> guard(reader.lock);
        // The time limit turns a request that does not come into a failure instead of a hang.
        ASSERT_TRUE(
            reader.changed.wait_for(guard, std::chrono::seconds(60), [&] { return reader.serving != nullptr; }));
    }
    EXPECT_EQ(sound->release(), FMOD::kOk);
    // The file is already closed, exactly once, by the time release returns.
    EXPECT_EQ(MemoryFiles::Get().closes, 1);
    EXPECT_GE(reader.cancels, 1);
    EXPECT_TRUE(reader.cancelSawServing);
    reader.Stop();
    // The reader is a local variable, so the pointer must not outlast it.
    AsyncReader::Current() = nullptr;
}

}  // namespace
