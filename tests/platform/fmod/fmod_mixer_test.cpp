/*
 * Checks the mixer by pulling a chosen number of output frames and looking at what they hold.
 * Samples with known levels are built in memory and played on a voice, and the pulled frames are
 * then compared with expected values or counted as sounding or silent. Voices move on as frames
 * are pulled, so a test decides to the frame when one pauses, loops or ends. The channel handles
 * are asked afterwards, because an ended voice and a stolen one answer with different errors.
 */
#include "platform/fmod/FmodTestSupport.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using audiotest::Level;
using audiotest::SoundingFrames;
using audiotest::Through16Bits;
using audiotest::Wav;
using fmodtest::FmodTest;

class MixerTest : public FmodTest {
protected:
    void SetUp() override
    {
        FmodTest::SetUp();
        // MakeSystem has to come before Init, which calls through system_ and would find it null.
        MakeSystem();
        Init();
    }
};

// Each case gives the exact interleaved output. At half the rate the voice advances half a sample
// frame per output frame, so between 0 and 0.25 it yields 0.125, and between 0.25 and 0.5 the mean
// of the two. A pan only lowers the opposite side: at 0.5 the left is multiplied by 0.5 and the
// right stays as it was.
TEST_F(MixerTest, SamplesAreMixedWithRateVolumeAndPan)
{
    // A ramp 0, 0.25, 0.5, -0.5 (after 16 bits) per channel.
    const std::vector<float> mono = {0.0f, 0.25f, 0.5f, -0.5f};
    const std::vector<float> stereo = {0.0f, 0.5f, 0.25f, -0.25f, 0.5f, 0.0f, -0.5f, 0.25f};
    struct Case {
        const char* name;
        int32_t rate;
        int32_t channels;
        float volume;
        float pan;
        std::vector<float> expected;  // left, right of the first output frames
    };
    // The samples are stored with 16 bits, so the expected values take the same rounding before
    // any scaling by volume or pan.
    auto q = Through16Bits;
    const Case cases[] = {
        {"mono at the output rate",
         44100,
         1,
         1.0f,
         0.0f,
         {q(0.0f), q(0.0f), q(0.25f), q(0.25f), q(0.5f), q(0.5f), q(-0.5f), q(-0.5f)}},
        {"mono at half the rate is interpolated",
         22050,
         1,
         1.0f,
         0.0f,
         {q(0.0f), q(0.0f), q(0.125f), q(0.125f), q(0.25f), q(0.25f), (q(0.25f) + q(0.5f)) / 2,
          (q(0.25f) + q(0.5f)) / 2, q(0.5f), q(0.5f)}},
        {"stereo keeps its sides", 44100, 2, 1.0f, 0.0f, {q(0.0f), q(0.5f), q(0.25f), q(-0.25f), q(0.5f), q(0.0f)}},
        {"volume scales", 44100, 1, 0.5f, 0.0f, {0.0f, 0.0f, q(0.25f) / 2, q(0.25f) / 2}},
        {"pan left silences the right", 44100, 1, 1.0f, -1.0f, {0.0f, 0.0f, q(0.25f), 0.0f, q(0.5f), 0.0f}},
        {"half right lowers the left", 44100, 2, 1.0f, 0.5f, {0.0f, q(0.5f), q(0.25f) / 2, q(-0.25f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FMOD::Sound* sound = Sample(Wav(c.channels == 1 ? mono : stereo, c.rate, c.channels));
        ASSERT_NE(sound, nullptr);
        float frequency = 0.0f;
        EXPECT_EQ(sound->getDefaults(&frequency), FMOD::kOk);
        EXPECT_EQ(frequency, static_cast<float>(c.rate));
        // The voice starts paused so that volume and pan are in place before its first frame is
        // mixed.
        FMOD::Channel* channel = Play(sound, true);
        EXPECT_EQ(channel->setVolume(c.volume), FMOD::kOk);
        EXPECT_EQ(channel->setPan(c.pan), FMOD::kOk);
        EXPECT_EQ(channel->setPaused(false), FMOD::kOk);
        // Two floats make one stereo frame: the ten values of the half rate case need a pull of 5
        // frames.
        std::vector<float> out = Pull(static_cast<uint32_t>(c.expected.size() / 2));
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], c.expected[i]) << "sample " << i;
        // Some voices are still sounding here: four frames at half the rate last 8 output frames,
        // of which 5 were pulled. Releasing the sound ends its voice, so nothing of it is mixed
        // into the next case.
        sound->release();
    }
}

// The loop count is the number of repeats after the first pass, so a count of 2 gives 3 x 100 =
// 300 frames, and -1 repeats without end. With looping off the count has no effect: -1 still gives
// 100.
TEST_F(MixerTest, LoopCountsPlayTheSampleThatManyTimes)
{
    // 100 frames at a constant level: every frame played is heard.
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 100, 1), 44100, 1));
    struct Case {
        uint32_t mode;
        int32_t loopCount;
        uint32_t heard;  // frames out of 1000
    };
    const Case cases[] = {
        {FMOD::kModeLoopOff, -1, 100},   {FMOD::kModeLoopNormal, 0, 100},   {FMOD::kModeLoopNormal, 1, 200},
        {FMOD::kModeLoopNormal, 2, 300}, {FMOD::kModeLoopNormal, -1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " count " << c.loopCount);
        FMOD::Channel* channel = Play(sound, true);
        EXPECT_EQ(channel->setMode(c.mode), FMOD::kOk);
        EXPECT_EQ(channel->setLoopCount(c.loopCount), FMOD::kOk);
        channel->setPaused(false);
        EXPECT_EQ(SoundingFrames(Pull(1000)), c.heard);
        bool playing = false;
        // A voice that filled all 1000 frames is still alive. One that fell silent earlier has
        // ended, and its handle is no longer valid.
        EXPECT_EQ(channel->isPlaying(&playing), c.heard < 1000 ? FMOD::kErrInvalidHandle : FMOD::kOk);
        EXPECT_EQ(playing, c.heard == 1000);
        // Only the endless voice is still there to be stopped; for the others the handle is
        // already invalid and the result is ignored.
        channel->stop();
    }
}

// A voice takes the loop mode of its sound when it starts. Changing the sound later affects new
// voices and leaves the running ones alone.
TEST_F(MixerTest, SoundModeIsTheDefaultOfNewVoices)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 100, 1), 44100, 1), FMOD::kModeLoopNormal);
    Play(sound);
    EXPECT_EQ(SoundingFrames(Pull(1000)), 1000u);  // loops until stopped
    sound->setMode(FMOD::kModeLoopOff);
    FMOD::Channel* once = Play(sound);
    // Both voices sound at first, but frames are counted, not voices. The second ends after 100
    // frames, so the rest of the 1000 must come from the first.
    EXPECT_EQ(SoundingFrames(Pull(1000)), 1000u);  // the first still loops
    bool playing = true;
    EXPECT_EQ(once->isPlaying(&playing), FMOD::kErrInvalidHandle);
}

// Pausing keeps the voice alive and its position fixed. Of the 300 frames, 100 are heard before
// the second pause and exactly 200 after it, however many silent frames were pulled in between.
TEST_F(MixerTest, PausedVoiceWaitsWhereItIs)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 300, 1), 44100, 1));
    FMOD::Channel* channel = Play(sound, true);
    EXPECT_EQ(SoundingFrames(Pull(500)), 0u);
    bool playing = false;
    bool paused = false;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD::kOk);
    EXPECT_TRUE(playing);
    EXPECT_EQ(channel->getPaused(&paused), FMOD::kOk);
    EXPECT_TRUE(paused);
    channel->setPaused(false);
    EXPECT_EQ(SoundingFrames(Pull(100)), 100u);
    channel->setPaused(true);
    EXPECT_EQ(SoundingFrames(Pull(1000)), 0u);
    channel->setPaused(false);
    EXPECT_EQ(SoundingFrames(Pull(1000)), 200u);
}

// No frames are pulled here, so no voice can reach its end, and only the limit of 100 voices set
// by Init takes one away. Age goes by the order of the plays.
TEST_F(MixerTest, TheHundredAndFirstPlayStealsTheOldestVoice)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.01f, 1000, 1), 44100, 1));
    std::vector<FMOD::Channel*> channels;
    for (int i = 0; i < 100; ++i) channels.push_back(Play(sound));
    EXPECT_EQ(system_->getPlayingVoices(), 100);
    FMOD::Channel* newest = Play(sound);
    EXPECT_EQ(system_->getPlayingVoices(), 100);
    bool playing = true;
    EXPECT_EQ(channels[0]->isPlaying(&playing), FMOD::kErrChannelStolen);
    EXPECT_FALSE(playing);
    // A stolen handle must not reach the voice that took its place, so setters on it are refused
    // as well.
    EXPECT_EQ(channels[0]->setVolume(1.0f), FMOD::kErrChannelStolen);
    EXPECT_EQ(channels[1]->isPlaying(&playing), FMOD::kOk);
    EXPECT_EQ(newest->isPlaying(&playing), FMOD::kOk);
    // The next one takes the second oldest.
    Play(sound);
    EXPECT_EQ(channels[1]->isPlaying(&playing), FMOD::kErrChannelStolen);
    EXPECT_EQ(channels[2]->isPlaying(&playing), FMOD::kOk);
}

TEST_F(MixerTest, EndedAndStoppedVoicesAnswerInvalidHandle)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 10, 1), 44100, 1));
    FMOD::Channel* ended = Play(sound);
    FMOD::Channel* stopped = Play(sound, true);
    EXPECT_EQ(stopped->stop(), FMOD::kOk);
    // 64 frames are more than the 10 of the sample, so the first voice runs out by itself.
    Pull(64);
    for (FMOD::Channel* channel : {ended, stopped}) {
        // Starting from true shows that isPlaying writes false even when it returns an error.
        bool playing = true;
        EXPECT_EQ(channel->isPlaying(&playing), FMOD::kErrInvalidHandle);
        EXPECT_FALSE(playing);
        EXPECT_EQ(channel->setPaused(false), FMOD::kErrInvalidHandle);
        EXPECT_EQ(channel->stop(), FMOD::kErrInvalidHandle);
    }
    EXPECT_EQ(system_->getPlayingVoices(), 0);
}

TEST_F(MixerTest, ReleaseWhilePlayingEndsTheVoicesFirst)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 1000, 1), 44100, 1));
    FMOD::Channel* a = Play(sound);
    FMOD::Channel* b = Play(sound);
    EXPECT_EQ(SoundingFrames(Pull(10)), 10u);
    EXPECT_EQ(sound->release(), FMOD::kOk);
    EXPECT_EQ(SoundingFrames(Pull(100)), 0u);
    bool playing = true;
    EXPECT_EQ(a->isPlaying(&playing), FMOD::kErrInvalidHandle);
    EXPECT_EQ(b->isPlaying(&playing), FMOD::kErrInvalidHandle);
}

// At 88200 Hz two sample frames pass per output frame, so 4410 last 2205; at 22050 Hz they last
// 8820. Starting at 50 ms skips 2205 frames. A position past the end, 200 ms in a sample of 100
// ms, is accepted and nothing is heard.
TEST_F(MixerTest, FrequencyAndPositionMoveThroughTheSample)
{
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 4410, 1), 44100, 1));  // 100 ms
    struct Case {
        float frequency;
        uint32_t positionMs;
        uint32_t heard;
    };
    const Case cases[] = {
        {44100.0f, 0, 4410}, {88200.0f, 0, 2205}, {22050.0f, 0, 8820}, {44100.0f, 50, 2205}, {44100.0f, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz from " << c.positionMs << " ms");
        FMOD::Channel* channel = Play(sound, true);
        channel->setFrequency(c.frequency);
        EXPECT_EQ(channel->setPosition(c.positionMs, FMOD::kTimeUnitMs), FMOD::kOk);
        channel->setPaused(false);
        // The pull is longer than the longest case, 8820 frames, so no voice sounds on into the
        // next one.
        EXPECT_EQ(SoundingFrames(Pull(10000)), c.heard);
    }
}

TEST_F(MixerTest, PlaysBeforeInitOrWithoutASoundAreRefused)
{
    FMOD::Channel* channel = nullptr;
    EXPECT_EQ(system_->playSound(FMOD::kChannelFree, nullptr, false, &channel), FMOD::kErrInvalidParam);
    FMOD::System* fresh = nullptr;
    ASSERT_EQ(FMOD_System_Create(&fresh), FMOD::kOk);
    FMOD::Sound* sound = nullptr;
    FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof info), 4};
    // The four bytes are no complete wave file, yet the error is about the system not being
    // initialised, and the sound pointer stays null.
    EXPECT_EQ(fresh->createSound("RIFF", FMOD::kModeOpenMemory, &info, &sound), FMOD::kErrUninitialized);
    EXPECT_EQ(sound, nullptr);
    // TearDown releases only system_, so this second system is released here.
    fresh->release();
}

}  // namespace
