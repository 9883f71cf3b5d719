/*
 * Packs a short WAV and a one-second Ogg into an archive, mounts it and plays both through the
 * audio manager, the first as a sample and the second as a stream. What was heard is judged from
 * the frames pulled out of the test output. The stream opens in the background, so the test swaps
 * the manager's retry sleep for a wait on that very sound, which must be named before the stream
 * is played.
 */
#include "engine/audio/AudioTestSupport.h"
#include "engine/files/archive/ArchiveBytes.h"
#include "engine/audio/TxAudioSourceFMOD.h"
#include "engine/files/archive/TxArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using audiotest::AudioManagerTest;
using audiotest::Level;
using audiotest::MeasuredFrequency;
using audiotest::Ogg;
using audiotest::Sine;
using audiotest::SoundEnd;
using audiotest::SoundingFrames;
using audiotest::Wav;

// The play's retry waits (60 s at most) until this sound has opened.
FMOD::Sound* g_opening = nullptr;

// Ignores the requested time and waits for the opening itself, so the result doesn't depend on the
// machine's speed. With no sound named it returns at once.
void WaitForOpen(uint32_t)
{
    if (g_opening != nullptr) audiotest::WaitUntilOpened(g_opening);
}

// Sounds and music as the game has them: entries of the data archive,
// mounted as "archive".
TEST_F(AudioManagerTest, SoundsAndMusicPlayFromTheDataArchive)
{
    StartAudio();
    Put("data.wad", archivetest::Archive({{"Sounds/beep.wav", Wav(Level(0.5f, 2205, 1), 22050, 1)},
                                          {"Music/theme.ogg", Ogg(Sine(441.0, 44100, 44100, 2), 44100, 2)}}));
    TxFileSystem* files = TxFileSystem::Instance();
    TxPointer<TxMount> archive =
        files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:data.wad"));
    ASSERT_TRUE(archive);
    if (!files->GetMount(TxStringView("archive"))) files->RegisterMount(archive);

    EXPECT_FALSE(audio_->CreateSource(TxString("archive:Sounds/none.wav"), kTxAudioSample, 0, 1.0f));
    TxPointer<TxAudioSource> beep = audio_->CreateSource(TxString("archive:Sounds/beep.wav"), kTxAudioSample, 0, 1.0f);
    ASSERT_TRUE(beep);
    TxPointer<TxAudioChannel> channel = beep->Play();
    channel->Play(1);
    audio_->Update();
    // 2205 frames at 22050 Hz last 0.1 s, which is 4410 frames at the output's 44100 Hz.
    EXPECT_EQ(SoundingFrames(Pull(10000)), 4410u);

    TxPointer<TxAudioSource> theme = audio_->CreateSource(TxString("archive:Music/theme.ogg"), kTxAudioStream, 0, 1.0f);
    ASSERT_TRUE(theme);
    g_opening = static_cast<TxAudioSourceFMOD*>(theme.Get())->GetSound();
    TxAudioManagerFMOD::SetRetrySleep(&WaitForOpen);
    TxPointer<TxAudioChannel> music = theme->Play();
    music->Play(1);
    audio_->Update();
    EXPECT_TRUE(music->IsPlaying());
    std::vector<float> out = Pull(50000);
    // The pull of 50000 frames runs past the end of the one-second track, so the end can be
    // measured.
    EXPECT_NEAR(SoundEnd(out, 1e-3f), 44100.0, 50.0);
    EXPECT_NEAR(MeasuredFrequency(out, 1000, 43000, 44100), 441.0, 0.5);
    // Cleared before the source goes, so the wait can't reach a sound that has been released.
    g_opening = nullptr;
    audio_->ReleaseSource(theme);
    theme.Release();
    EXPECT_EQ(audio_->CountOpenFiles(), 0u);
}

}  // namespace
