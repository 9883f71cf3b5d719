/*
 * Drives the audio manager from start to shutdown and checks it by the frames it puts out. Play,
 * stop, pause and volume calls on a channel are requests that reach the sound library with the
 * next Update, and an Update is also what lets a channel notice that its sound has ended. The
 * tests therefore alternate between requests, Update and Pull, and the order of the three matters.
 * Time passes only as frames are pulled or, without a device, as the test moves the clock.
 */
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/TxAudioChannelFMOD.h"
#include "engine/audio/TxAudioSourceFMOD.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using audiotest::AudioManagerTest;
using audiotest::ClockSeconds;
using audiotest::Level;
using audiotest::SoundingFrames;
using audiotest::Through16Bits;
using audiotest::Wav;

// Current() must follow the singleton: it gives the manager while that lives and null after
// Destroy. The fixture's pointer is cleared as well, since it would point at a destroyed manager.
TEST_F(AudioManagerTest, StartsOnTheLibraryWithItsPool)
{
    StartAudio();
    EXPECT_TRUE(audio_->IsStarted());
    ASSERT_NE(audio_->GetSystem(), nullptr);
    EXPECT_TRUE(pull_->IsOpen());
    EXPECT_EQ(pull_->GetOpenedDriver(), 0);
    EXPECT_EQ(TxAudioManagerFMOD::Current(), audio_);
    EXPECT_TRUE(TxSingleton<TxAudioManager>::Destroy());
    audio_ = nullptr;
    EXPECT_EQ(TxAudioManagerFMOD::Current(), nullptr);
}

// The bad files fail in different ways: no audio format at all, no bytes, a WAV cut off after 30
// bytes and so inside its header, and no file.
TEST_F(AudioManagerTest, SamplesBecomeSourcesOnlyWhenTheyDecode)
{
    StartAudio();
    Put("Sounds/good.wav", Wav(Level(0.5f, 100, 1), 22050, 1));
    Put("Sounds/garbage.wav", std::string(500, 'z'));
    Put("Sounds/empty.wav", "");
    Put("Sounds/header.wav", Wav(Level(0.5f, 100, 1), 22050, 1).substr(0, 30));
    struct Case {
        const char* name;
        bool made;
    };
    const Case cases[] = {{"Sounds/good.wav", true},
                          {"Sounds/garbage.wav", false},
                          {"Sounds/empty.wav", false},
                          {"Sounds/header.wav", false},
                          {"Sounds/missing.wav", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted around each attempt, so a failed load that left a half-made source in the
        // manager would show.
        size_t before = audio_->CountSources();
        TxPointer<TxAudioSource> source = Sample(c.name);
        EXPECT_EQ(static_cast<bool>(source), c.made);
        EXPECT_EQ(audio_->CountSources(), before + (c.made ? 1 : 0));
        if (!source) continue;
        EXPECT_TRUE(source->IsLoaded());
        EXPECT_EQ(source->GetDefaultFrequency(), 22050.0f);
        EXPECT_EQ(source->GetKind(), kTxAudioSample);
        audio_->ReleaseSource(source);
        EXPECT_EQ(audio_->CountSources(), before);
    }
    // Covers the failed loads too: a file opened for decoding must be closed even when nothing
    // came of it.
    EXPECT_EQ(audio_->CountOpenFiles(), 0u);
}

// Cuts the WAV at each length from 0 to its full size. A shortened file may load or not; the test
// asks only that the attempt ends normally, and that the whole file loads.
TEST_F(AudioManagerTest, EveryTruncatedWavGivesASourceOrNone)
{
    StartAudio();
    std::string valid = Wav(Level(0.5f, 40, 2), 44100, 2);
    for (size_t length = 0; length <= valid.size(); ++length) {
        std::string name = "Sounds/cut" + std::to_string(length) + ".wav";
        Put(name, valid.substr(0, length));
        TxPointer<TxAudioSource> source = Sample(name);
        if (source) audio_->ReleaseSource(source);
        if (length == valid.size()) {
            EXPECT_TRUE(source);
        }
    }
}

// The three volumes multiply. With master and channel both at 0.5, the 0.5 level comes out at a
// quarter of its strength, after the rounding to 16 bits that the WAV samples went through.
TEST_F(AudioManagerTest, ChannelPlaysAtSourceChannelAndMasterVolume)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.5f, 1000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/level.wav");
    struct Case {
        float master;
        float channel;
    };
    for (const Case& c : {Case{1.0f, 1.0f}, Case{1.0f, 0.5f}, Case{0.5f, 0.5f}, Case{0.0f, 1.0f}}) {
        audio_->SetSoundVolume(c.master);
        TxPointer<TxAudioChannel> channel = source->Play();
        channel->SetVolume(c.channel);
        channel->Play(1);
        audio_->Update();
        EXPECT_TRUE(channel->IsPlaying());
        std::vector<float> out = Pull(10);
        EXPECT_FLOAT_EQ(out[0], Through16Bits(0.5f) * c.master * c.channel);
        EXPECT_FLOAT_EQ(out[1], out[0]);
        // A change between updates reaches the library with the next one.
        channel->SetVolume(c.channel / 2);
        audio_->Update();
        EXPECT_FLOAT_EQ(Pull(1)[0], Through16Bits(0.5f) * c.master * c.channel / 2);
        // Stopped and updated before the next case, or this voice would be mixed into the next
        // case's frames.
        channel->Stop();
        audio_->Update();
    }
}

// The loop count is the number of times the sound is heard, and 0 repeats it without end. For 200
// frames, counts of 1 and 3 give 200 and 600 sounding frames, while 0 fills all 2000.
TEST_F(AudioManagerTest, LoopCountsZeroOneAndThree)
{
    StartAudio();
    Put("Sounds/short.wav", Wav(Level(0.5f, 200, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/short.wav");
    struct Case {
        int32_t loopCount;
        uint32_t heard;  // of 2000 frames
        bool playing;
    };
    for (const Case& c : {Case{1, 200, false}, Case{3, 600, false}, Case{0, 2000, true}}) {
        SCOPED_TRACE(c.loopCount);
        TxPointer<TxAudioChannel> channel = Start(source, c.loopCount);
        EXPECT_EQ(SoundingFrames(Pull(2000)), c.heard);
        // The channel learns from this update that its sound has run out, so IsPlaying is asked
        // after it.
        audio_->Update();
        EXPECT_EQ(channel->IsPlaying(), c.playing);
        channel->Stop();
        audio_->Update();
        EXPECT_EQ(SoundingFrames(Pull(100)), 0u);
    }
}

// Both requests fall between two updates, so IsPlaying follows them at once while the library is
// not given a voice at all.
TEST_F(AudioManagerTest, PlayAndStopInOneUpdateLeaveNothingPlaying)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.5f, 1000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/level.wav");
    TxPointer<TxAudioChannel> channel = source->Play();
    channel->Play(1);
    EXPECT_TRUE(channel->IsPlaying());
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    audio_->Update();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(static_cast<TxAudioChannelFMOD*>(channel.Get())->GetLibraryChannel(), nullptr);
    EXPECT_EQ(SoundingFrames(Pull(1000)), 0u);
    EXPECT_EQ(audio_->GetSystem()->getPlayingVoices(), 0);
    // Held here it stays in the map; once let go the next update drops it.
    EXPECT_EQ(audio_->CountChannels(), 1u);
    channel.Release();
    audio_->Update();
    EXPECT_EQ(audio_->CountChannels(), 0u);
}

// The sound has 1000 frames. 400 are heard before the pause, the 2000 pulled during it use up
// none, and exactly 600 remain after it.
TEST_F(AudioManagerTest, PauseAndResumeHoldThePlace)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.5f, 1000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/level.wav");
    TxPointer<TxAudioChannel> channel = Start(source);
    EXPECT_EQ(SoundingFrames(Pull(400)), 400u);
    channel->Pause();
    EXPECT_TRUE(channel->IsPaused());
    audio_->Update();
    EXPECT_TRUE(channel->IsPaused());
    // A paused channel still counts as playing; the two states are separate.
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(SoundingFrames(Pull(2000)), 0u);
    channel->Resume();
    audio_->Update();
    EXPECT_FALSE(channel->IsPaused());
    EXPECT_EQ(SoundingFrames(Pull(2000)), 600u);
    audio_->Update();
    EXPECT_TRUE(channel->IsStopped());
}

// Nothing is pulled here, so no sound can reach its end, and the first channel can only have
// stopped because the newest took its voice.
TEST_F(AudioManagerTest, TheHundredAndFirstChannelStealsTheOldest)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.001f, 10000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/level.wav");
    std::vector<TxPointer<TxAudioChannel>> channels;
    for (int i = 0; i < 100; ++i) channels.push_back(Start(source));
    TxPointer<TxAudioChannel> newest = Start(source);
    // A further update, in which the first channel finds out that its voice is gone.
    audio_->Update();
    EXPECT_FALSE(channels[0]->IsPlaying());
    // A stolen channel is not a lost handle.
    EXPECT_EQ(channels[0]->GetState() & TxAudioChannel::kHandleLost, 0);
    for (int i = 1; i < 100; ++i) EXPECT_TRUE(channels[i]->IsPlaying()) << i;
    EXPECT_TRUE(newest->IsPlaying());
}

TEST_F(AudioManagerTest, AChannelThatPlayedOutIsDroppedWhenNobodyHoldsIt)
{
    StartAudio();
    Put("Sounds/short.wav", Wav(Level(0.5f, 100, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/short.wav");
    TxPointer<TxAudioChannel> channel = Start(source);
    Pull(200);
    audio_->Update();
    EXPECT_FALSE(channel->IsPlaying());
    // A sound that ran to its end does leave the lost-handle flag set, unlike a stolen one.
    EXPECT_NE(channel->GetState() & TxAudioChannel::kHandleLost, 0);
    // A weak reference, because a second pointer would itself keep the channel alive.
    TxReference<TxAudioChannel> watcher(channel);
    channel.Release();
    audio_->Update();
    EXPECT_FALSE(watcher.Lock());
}

// One channel is already playing and the other is made but not started, since a release has to
// silence both.
TEST_F(AudioManagerTest, ReleasedSourcesStopAndPlayNothing)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.5f, 10000, 1), 44100, 1));
    TxPointer<TxAudioSource> source = Sample("Sounds/level.wav");
    TxPointer<TxAudioChannel> playing = Start(source);
    TxPointer<TxAudioChannel> later = source->Play();
    EXPECT_EQ(SoundingFrames(Pull(100)), 100u);
    // Released while playing: the sound goes with the last handle.
    audio_->ReleaseSource(source);
    // The test's own handle has to go too; the silence checked next comes before any update, while
    // the channel's state follows with one.
    source.Release();
    EXPECT_EQ(SoundingFrames(Pull(100)), 0u);
    audio_->Update();
    EXPECT_FALSE(playing->IsPlaying());
    // A channel of the released source plays nothing.
    later->Play(1);
    audio_->Update();
    EXPECT_FALSE(later->IsPlaying());
    EXPECT_EQ(SoundingFrames(Pull(100)), 0u);
}

// Both kinds play at once, so a stop that ignored the kind would end the music with the first
// call.
TEST_F(AudioManagerTest, StopChannelsOfKindStopsOnlyThatKind)
{
    StartAudio();
    Put("Sounds/level.wav", Wav(Level(0.5f, 10000, 1), 44100, 1));
    Put("Music/track.ogg", audiotest::Ogg(audiotest::Sine(441.0, 44100, 44100, 1), 44100, 1));
    TxPointer<TxAudioChannel> sound = Start(Sample("Sounds/level.wav"));
    TxPointer<TxAudioChannel> music = Start(Stream("Music/track.ogg"));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    audio_->StopChannelsOfKind(kTxAudioSample);
    audio_->Update();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    audio_->StopChannelsOfKind(kTxAudioStream);
    audio_->Update();
    EXPECT_FALSE(music->IsPlaying());
}

// With no device the library runs on its silent output, and the sound's end depends on the clock
// alone.
TEST_F(AudioManagerTest, WithoutADeviceSoundsEndByTheClock)
{
    StartAudio(0);
    // Starts as a different value, so the check passes only if getOutput has written the type.
    FMOD::OutputType type = FMOD::kOutputAutodetect;
    audio_->GetSystem()->getOutput(&type);
    EXPECT_EQ(type, FMOD::kOutputNoSound);
    Put("Sounds/second.wav", Wav(Level(0.5f, 22050, 1), 22050, 1));
    TxPointer<TxAudioChannel> channel = Start(Sample("Sounds/second.wav"));
    // 22050 frames at 22050 Hz last one second, so the channel must still play at 0.99 s and have
    // ended at 1.01 s.
    for (double seconds : {0.25, 0.5, 0.99}) {
        ClockSeconds() = seconds;
        audio_->Update();
        EXPECT_TRUE(channel->IsPlaying()) << seconds;
    }
    ClockSeconds() = 1.01;
    audio_->Update();
    audio_->Update();
    EXPECT_FALSE(channel->IsPlaying());
}

// The sound is started with no device and must survive the switch in both directions. At 100000
// frames, over two seconds, it can't end by itself during the test.
TEST_F(AudioManagerTest, ADeviceThatComesLaterIsTakenUp)
{
    StartAudio(0);
    Put("Sounds/level.wav", Wav(Level(0.5f, 100000, 1), 44100, 1));
    TxPointer<TxAudioChannel> channel = Start(Sample("Sounds/level.wav"));
    pull_->SetDriverCount(1);
    // The manager looks for devices in its update, so a changed count takes effect here and not
    // when it is set.
    audio_->Update();
    EXPECT_TRUE(pull_->IsOpen());
    EXPECT_EQ(SoundingFrames(Pull(100)), 100u);
    pull_->SetDriverCount(0);
    audio_->Update();
    EXPECT_FALSE(pull_->IsOpen());
    EXPECT_TRUE(channel->IsPlaying());
}

}  // namespace
