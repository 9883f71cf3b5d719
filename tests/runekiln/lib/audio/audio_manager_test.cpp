/*
 * Drives the runtime's audio manager over the engine's FMOD manager and checks it by the samples
 * pulled from the output, besides its own lists and volumes. The fixture builds a sound table and
 * an archive in memory, and most tests follow one path: load or play, tick, pull frames, measure
 * their peak or length. A tick updates the engine before the runtime, so some changes are heard
 * only after a second tick. Music is a stream that opens in the background, so the fixture makes
 * the engine's retry wait for it and no result depends on timing. Fades follow a clock that the
 * tests move by hand.
 */
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/TxAudioSourceFMOD.h"
#include "engine/files/archive/ArchiveBytes.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/table_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using audiotest::Level;
using audiotest::Ogg;
using audiotest::Sine;
using audiotest::SoundingFrames;
using audiotest::Wav;
using gml::AudioManager;
using gml::SoundRecord;

// A stream's play waits (60 s at most) until this sound has opened.
FMOD::Sound* g_opening = nullptr;

// Stands in for the engine's retry sleep and ignores the time asked for, waiting for the opening
// itself. Until PlayTheme has named a sound there is nothing to wait for, hence the null check.
void WaitForOpen(uint32_t)
{
    if (g_opening != nullptr) audiotest::WaitUntilOpened(g_opening);
}

// Seconds the test sets.
class TestClock : public TxClock {
public:
    double Now() override { return now; }
    double now = 0.0;
};

// Takes magnitudes, so the negative half of a wave counts as well. No samples give 0, the same as
// silence.
float Peak(const std::vector<float>& frames)
{
    float peak = 0.0f;
    for (float s : frames) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The sounds of the table: index 0 "beep" (a level of 0.5), 2 "empty" (an
// empty file), 3 "junk" (no WAV), 4 "missing" (no file), 5 "chord".
constexpr int32_t kSoundCount = 6;
// Index 1 is left out on purpose: it is the hole in the table, a valid number with no sound behind
// it.
constexpr int32_t kBeep = 0, kEmpty = 2, kJunk = 3, kMissing = 4, kChord = 5;

rk_test::Bytes SoundTable()
{
    rk_test::Bytes b;
    // Maps each sound number to its row below, with -1 for none: sound 5 is row 4, "chord", and
    // sound 1 has no row.
    b.Index({0, -1, 1, 2, 3, 4});
    b.I32(5);
    const int32_t indexes[] = {kBeep, kEmpty, kJunk, kMissing, kChord};
    // Byte offsets of the names in the blob, each counting the zero that ends the name before:
    // "empty" starts at 5, "junk" at 5 + 6 = 11, "missing" at 16 and "chord" at 24. A renamed
    // sound shifts all offsets after it.
    const int32_t offsets[] = {0, 5, 11, 16, 24};
    for (int32_t i = 0; i < 5; ++i) b.I32(indexes[i]).I32(0).I32(offsets[i]).Zeros(12);
    // The length must be given, since a string built from the bare literal would end at the first
    // zero, after "beep". It is 5 + 6 + 5 + 8 + 6 = 30 and changes with the names.
    b.Blob(std::string("beep\0empty\0junk\0missing\0chord\0", 30));
    return b;
}

// Sets up the engine's audio, the sound database, the archive and the runtime's manager, but loads
// no sounds: a test that needs them calls LoadSounds itself.
class RuntimeAudioTest : public audiotest::AudioManagerTest {
protected:
    void SetUp() override
    {
        StartAudio();
        gml::ResourceDatabase::Create(gml::ResourceCounts{0, 0, 0, 0, kSoundCount, 0});
        gml::BinaryFileReader reader;
        rk_test::open_bytes(reader, SoundTable().data, SoundTable().data.size());
        ASSERT_TRUE(gml::ResourceDatabase::Instance()->ReadSounds(reader));
        Put("data.wad", archivetest::Archive({
                            {"Sounds/beep.wav", Wav(Level(0.5f, 2205, 1), 22050, 1)},
                            {"Sounds/empty.wav", ""},
                            {"Sounds/junk.wav", "RIFF this is no sound at all"},
                            {"Sounds/chord.wav", Wav(Sine(441.0, 44100, 4410, 2), 44100, 2)},
                            {"Music/theme.ogg", Ogg(Sine(441.0, 44100, 88200, 2), 44100, 2)},
                        }));
        TxFileSystem* files = TxFileSystem::Instance();
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:data.wad"));
        ASSERT_TRUE(archive);
        if (!files->GetMount(TxStringView("archive"))) files->RegisterMount(archive);
        ASSERT_TRUE(AudioManager::Create());
        manager_ = AudioManager::Instance();
        manager_->SetClock(clock_);
        TxAudioManagerFMOD::SetRetrySleep(&WaitForOpen);
    }

    void TearDown() override
    {
        // The manager goes before the database because its sound records give out pointers to
        // database records.
        AudioManager::Destroy();
        gml::ResourceDatabase::Destroy();
        g_opening = nullptr;
    }

    // One game tick: the engine's update, then the runtime's.
    void Tick(double seconds = 0.0)
    {
        clock_.now += seconds;
        // The engine runs first, so a sound volume that the runtime passes on in its own update is
        // applied by the engine only in the next tick.
        audio_->Update();
        manager_->Update(1.0 / 60.0);
    }

    // Plays the theme and runs the engine update that starts it once the
    // stream has opened.
    void PlayTheme(int32_t loop = 0)
    {
        manager_->PlayMusic(TxString("archive:Music/theme.ogg"), loop);
        ASSERT_EQ(manager_->GetTracks().size(), 1u);
        TxPointer<TxAudioSource> source = manager_->GetTracks().back().source.Lock();
        ASSERT_TRUE(source);
        // Has to be set before the engine's update below, which is where the wait for the opened
        // stream takes place.
        g_opening = static_cast<TxAudioSourceFMOD*>(source.Get())->GetSound();
        audio_->Update();
        ASSERT_TRUE(TrackChannel());
        ASSERT_TRUE(TrackChannel()->IsPlaying());
    }

    // Needs at least one listed track. The track holds its channel weakly, so the result is empty
    // once the channel is gone, even while the track is still listed.
    TxPointer<TxAudioChannel> TrackChannel() { return manager_->GetTracks().back().channel.Lock(); }

    // The loudest sample of the next frames, after a few frames that let a
    // change of volume settle.
    float PeakOfNext(uint32_t frames = 4410)
    {
        Pull(512);
        return Peak(Pull(frames));
    }

    TestClock clock_;
    AudioManager* manager_ = nullptr;
};

TEST_F(RuntimeAudioTest, LoadsOnlyTheSoundsWhoseFileHoldsASample)
{
    manager_->LoadSounds();
    struct Case {
        int32_t sound;
        bool loaded;
    };
    // Besides the two good sounds, this covers the hole at 1, the three bad files and the numbers
    // just outside the table, -1 and 6, which must give null too.
    const Case cases[] = {{kBeep, true},     {1, false},     {kEmpty, false}, {kJunk, false},
                          {kMissing, false}, {kChord, true}, {-1, false},     {kSoundCount, false}};
    for (const Case& c : cases) {
        SoundRecord* record = manager_->FindSoundRecord(c.sound);
        EXPECT_EQ(record != nullptr, c.loaded) << c.sound;
        if (record != nullptr) {
            EXPECT_TRUE(record->GetSource());
            ASSERT_NE(record->GetDatabaseRecord(), nullptr);
            EXPECT_EQ(record->GetDatabaseRecord()->soundIndex, c.sound);
        }
    }
    EXPECT_EQ(audio_->CountSources(), 2u);
    // Playing nothing does nothing.
    manager_->PlaySoundRecord(nullptr, 0);
    manager_->StopSoundRecord(nullptr);
    EXPECT_FALSE(manager_->IsSoundPlaying(nullptr));
}

TEST_F(RuntimeAudioTest, ThreePlaysAreThreeEntriesThatOneStopEnds)
{
    manager_->LoadSounds();
    SoundRecord* beep = manager_->FindSoundRecord(kBeep);
    ASSERT_NE(beep, nullptr);
    // Only the third play loops, so the stop below has to end both kinds. The beep is a constant
    // level, so the plays add up whatever their phase: 3 x 0.5 = 1.5. The 512 + 1000 frames pulled
    // are fewer than a beep's 4410, so all three still sound.
    for (int i = 0; i < 3; ++i) manager_->PlaySoundRecord(beep, i == 2 ? 1 : 0);
    ASSERT_EQ(beep->GetEntries().size(), 3u);
    EXPECT_TRUE(manager_->IsSoundPlaying(beep));
    Tick();
    EXPECT_NEAR(PeakOfNext(1000), 1.5f, 0.01f) << "three beeps at once";

    manager_->StopSoundRecord(beep);
    EXPECT_FALSE(manager_->IsSoundPlaying(beep));
    EXPECT_EQ(beep->GetEntries().size(), 3u) << "the entries go at the next update";
    Tick();
    EXPECT_TRUE(beep->GetEntries().empty());
    EXPECT_EQ(SoundingFrames(Pull(10000)), 0u);
}

TEST_F(RuntimeAudioTest, FinishedPlaysLeaveTheirRecordAndLoopsGoOn)
{
    manager_->LoadSounds();
    SoundRecord* beep = manager_->FindSoundRecord(kBeep);
    manager_->PlaySoundRecord(beep, 0);
    Tick();
    // 2205 frames at 22050 a second last 0.1 s, which is 4410 frames at 44100 a second.
    EXPECT_EQ(SoundingFrames(Pull(10000)), 4410u) << "once, at the output's rate";
    Tick();
    EXPECT_FALSE(manager_->IsSoundPlaying(beep));
    EXPECT_TRUE(beep->GetEntries().empty());

    manager_->PlaySoundRecord(beep, 1);
    Tick();
    // Nearly seven passes of the 4410 frames; a gap at the seam would lower the count.
    EXPECT_EQ(SoundingFrames(Pull(30000)), 30000u) << "a loop plays on";
    Tick();
    EXPECT_TRUE(manager_->IsSoundPlaying(beep));
    manager_->StopAllSounds();
    EXPECT_FALSE(manager_->IsSoundPlaying(beep));
    Tick();
    EXPECT_TRUE(beep->GetEntries().empty());
}

TEST_F(RuntimeAudioTest, VolumesOfPlaysAndOfTheSounds)
{
    manager_->LoadSounds();
    SoundRecord* beep = manager_->FindSoundRecord(kBeep);
    // A volume set while nothing plays is not kept for later plays.
    beep->SetVolume(0.2f);
    manager_->PlaySoundRecord(beep, 1);
    ASSERT_EQ(beep->GetEntries().size(), 1u);
    EXPECT_FLOAT_EQ(beep->GetEntries()[0].volume, manager_->GetSoundVolume());
    Tick();
    EXPECT_NEAR(PeakOfNext(), 0.5f, 0.005f);

    struct Case {
        float recordVolume, masterVolume, peak;
    };
    // The peak is the beep's level times both volumes: 0.5 x 0.5 x 0.5 = 0.125 in the third case.
    const Case cases[] = {{0.5f, 1.0f, 0.25f}, {1.0f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.125f}, {0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        beep->SetVolume(c.recordVolume);
        manager_->SetSoundVolume(c.masterVolume);
        Tick();  // the runtime passes the volume on
        Tick();  // the engine applies it
        EXPECT_NEAR(PeakOfNext(), c.peak, 0.005f) << c.recordVolume << " x " << c.masterVolume;
    }
}

// A volume applied both to the track and to the stream group would be squared in the output: at
// 0.5 the peak would be 0.5 x 0.25 = 0.125 instead of 0.25, well outside the tolerance.
TEST_F(RuntimeAudioTest, MusicVolumeIsAppliedOnce)
{
    struct Case {
        const char* when;
        bool beforePlay;
        float volume;
    };
    const Case cases[] = {{"before the play", true, 0.5f},
                          {"during the play", false, 0.5f},
                          {"during the play", false, 0.25f},
                          {"before the play", true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The volume outlives a track, so without this reset the second case would start at the
        // 0.5 left by the first and miss its full peak.
        manager_->SetMusicVolume(1.0f);
        if (c.beforePlay) manager_->SetMusicVolume(c.volume);
        PlayTheme();
        if (!c.beforePlay) {
            EXPECT_NEAR(PeakOfNext(), 0.5f, 0.03f);
            manager_->SetMusicVolume(c.volume);
            Tick();
        }
        EXPECT_FLOAT_EQ(manager_->GetMusicVolume(), c.volume);
        EXPECT_FLOAT_EQ(audio_->GetStreamVolume(), c.volume);
        EXPECT_NEAR(PeakOfNext(), 0.5f * c.volume, 0.03f * c.volume) << c.volume;
        manager_->StopAllMusic();
        Tick();
    }
}

TEST_F(RuntimeAudioTest, MusicFadesLinearlyOnTheClock)
{
    Tick();
    PlayTheme(1);
    struct Step {
        double advance;
        float volume;
    };
    // From 1 to 0 over 1000 ms, then nothing changes it any more.
    manager_->StartMusicFade(0.0f, 1000.0);
    // The clock counts seconds and the fade milliseconds: 0.25 s is a quarter of 1000 ms, so 1
    // falls to 0.75. The fixed 1/60 that Tick hands to the update plays no part, or the first step
    // would give about 0.98.
    const Step steps[] = {{0.25, 0.75f}, {0.25, 0.5f}, {0.5, 0.0f}, {1.0, 0.0f}};
    for (const Step& step : steps) {
        Tick(step.advance);
        EXPECT_NEAR(manager_->GetMusicVolume(), step.volume, 1e-5f) << clock_.now;
        if (step.volume == 0.5f) {
            // Moves no time, so the fade stays at one half while the engine catches up.
            Tick();  // the engine applies it
            EXPECT_NEAR(PeakOfNext(), 0.25f, 0.02f) << "half way sounds at half";
        }
    }
    manager_->SetMusicVolume(0.4f);
    Tick(1.0);
    EXPECT_FLOAT_EQ(manager_->GetMusicVolume(), 0.4f) << "the fade is over";

    // A fade of 0 ms changes nothing.
    manager_->StartMusicFade(1.0f, 0.0);
    Tick(1.0);
    EXPECT_FLOAT_EQ(manager_->GetMusicVolume(), 0.4f);
    // Up again from 0.4 to 1 over 2 s.
    manager_->StartMusicFade(1.0f, 2000.0);
    // Half of the 2000 ms has passed: 0.4 + 0.6 x 0.5 = 0.7.
    Tick(1.0);
    EXPECT_NEAR(manager_->GetMusicVolume(), 0.7f, 1e-5f);
}

TEST_F(RuntimeAudioTest, PlayingTheSameMusicAgainStartsItFromTheBeginning)
{
    PlayTheme();
    const int32_t firstKey = manager_->GetTracks().back().key;
    // A weak reference, so that holding it does not keep the first stream alive and the check
    // below can see its release.
    TxReference<TxAudioSource> firstSource = manager_->GetTracks().back().source;
    Pull(44100);
    PlayTheme();
    ASSERT_EQ(manager_->GetTracks().size(), 1u);
    EXPECT_EQ(manager_->GetTracks().back().key, firstKey + 1);
    EXPECT_FALSE(firstSource.Lock()) << "the first stream was released";
    // The whole two seconds play again.
    std::vector<float> out = Pull(100000);
    // One second had already been played. A track that merely went on would end near frame 44100,
    // not 88200.
    EXPECT_NEAR(audiotest::SoundEnd(out, 1e-3f), 88200.0, 50.0);
}

TEST_F(RuntimeAudioTest, PausedMusicIsSilentUntilResumed)
{
    PlayTheme(1);
    manager_->PauseMusic();
    EXPECT_TRUE(TrackChannel()->IsPaused());
    Tick();
    EXPECT_EQ(SoundingFrames(Pull(4410)), 0u);
    manager_->ResumeMusic();
    Tick();
    EXPECT_FALSE(TrackChannel()->IsPaused());
    EXPECT_NEAR(PeakOfNext(), 0.5f, 0.03f);
}

TEST_F(RuntimeAudioTest, StoppedTracksHandTheirStreamBackAndStayListed)
{
    manager_->LoadSounds();
    const size_t samples = audio_->CountSources();
    PlayTheme(1);
    EXPECT_EQ(audio_->CountSources(), samples + 1);
    manager_->PlaySoundRecord(manager_->FindSoundRecord(kChord), 1);
    Tick();
    manager_->StopAllSounds();
    EXPECT_TRUE(TrackChannel()) << "stopping the sounds leaves the music";
    EXPECT_TRUE(TrackChannel()->IsPlaying());

    manager_->StopAllMusic();
    EXPECT_EQ(manager_->GetTracks().size(), 1u);
    // The stream is given back by the stop itself, before any tick; the channel is checked only
    // after one.
    EXPECT_EQ(audio_->CountSources(), samples);
    Tick();
    EXPECT_EQ(SoundingFrames(Pull(4410)), 0u);
    EXPECT_FALSE(TrackChannel());
}

TEST_F(RuntimeAudioTest, DestructionStopsEverythingAndReleasesTheSources)
{
    manager_->LoadSounds();
    manager_->PlaySoundRecord(manager_->FindSoundRecord(kChord), 1);
    PlayTheme(1);
    // A strong pointer keeps the channel alive past the manager, so it can still be asked whether
    // it plays. It is dropped further down, before the engine's channels are counted.
    TxPointer<TxAudioChannel> music = TrackChannel();
    AudioManager::Destroy();
    EXPECT_EQ(audio_->CountSources(), 0u);
    EXPECT_FALSE(music->IsPlaying());
    audio_->Update();
    music = TxPointer<TxAudioChannel>();
    audio_->Update();
    EXPECT_EQ(audio_->CountChannels(), 0u);
    EXPECT_EQ(SoundingFrames(Pull(4410)), 0u);
    // This engine manager existed before the runtime's, which therefore must not destroy it; the
    // next test covers one that the runtime made itself.
    EXPECT_EQ(TxAudioManager::Instance(), audio_) << "the engine's own manager stays";
}

using WithoutEngineAudioTest = audiotest::AudioManagerTest;

// Without an engine audio manager the runtime makes one, and destroys it.
TEST_F(WithoutEngineAudioTest, MakesTheEngineManagerItNeeds)
{
    // Comes before Create, which starts the engine manager and so needs the test outputs in place.
    audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return 0.0; });
    ASSERT_EQ(TxAudioManager::Instance(), nullptr);
    ASSERT_TRUE(AudioManager::Create());
    ASSERT_NE(TxAudioManager::Instance(), nullptr);
    EXPECT_TRUE(static_cast<TxAudioManagerFMOD*>(TxAudioManager::Instance())->IsStarted());
    // This test creates no resource database, and the manager must still start, with no sounds.
    EXPECT_EQ(AudioManager::Instance()->GetSoundCount(), 0);
    AudioManager::Destroy();
    EXPECT_EQ(TxAudioManager::Instance(), nullptr);
}

}  // namespace
