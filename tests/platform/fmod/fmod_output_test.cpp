/*
 * Checks how the system behaves as its output and devices change: starting without a device,
 * switching drivers, losing and regaining devices, configuring too late and closing with sounds
 * left over. With the no-sound output, time is the fake clock, and voices are seen to move on when
 * update is called after the clock was set. With the pull output, the test changes the driver
 * count and again calls update to have the change noticed. The tests build the system themselves,
 * since rate and driver count must be chosen before init.
 */
#include "platform/fmod/FmodTestSupport.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using audiotest::Level;
using audiotest::SoundingFrames;
using audiotest::Wav;
using fmodtest::FakeSeconds;
using fmodtest::FmodTest;

TEST_F(FmodTest, WithoutDevicesTheClockAdvancesTheVoices)
{
    MakeSystem(44100, 0);
    int32_t drivers = -1;
    EXPECT_EQ(system_->getNumDrivers(&drivers), FMOD::kOk);
    EXPECT_EQ(drivers, 0);
    // A failed init leaves the system usable: after the switch to the no-sound output the same
    // call succeeds.
    EXPECT_EQ(system_->init(100, 0, nullptr), FMOD::kErrOutputInit);
    EXPECT_EQ(system_->setOutput(FMOD::kOutputNoSound), FMOD::kOk);
    ASSERT_EQ(system_->init(100, 0, nullptr), FMOD::kOk);

    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 44100, 1), 44100, 1));  // one second
    FMOD::Channel* channel = Play(sound);
    struct Step {
        double seconds;
        bool playing;
    };
    // The steps lie 1 ms to either side of the sample's one second, so a voice that ends early or
    // late by more than that is caught.
    for (const Step& step : {Step{0.5, true}, Step{0.999, true}, Step{1.001, false}}) {
        FakeSeconds() = step.seconds;
        EXPECT_EQ(system_->update(), FMOD::kOk);
        bool playing = false;
        channel->isPlaying(&playing);
        EXPECT_EQ(playing, step.playing) << step.seconds << " s";
    }
}

// Updates that pause (a hitch of the game) do not shorten a voice started or
// resumed in the pause: it advances only by the time since then, and lasts
// its length.
TEST_F(FmodTest, WithoutDevicesAVoiceStartedWhileUpdatesPauseLastsItsLength)
{
    // With no drivers the system is put on the no-sound output before init, so the fake clock
    // alone drives the voices.
    MakeSystem(44100, 0);
    EXPECT_EQ(system_->setOutput(FMOD::kOutputNoSound), FMOD::kOk);
    ASSERT_EQ(system_->init(100, 0, nullptr), FMOD::kOk);
    FMOD::Sound* sound = Sample(Wav(Level(0.5f, 44100, 1), 44100, 1));  // one second

    const struct {
        const char* name;
        bool resumed;  // started paused at the last update, resumed later
        double pause;  // seconds from the last update to the start or resume
    } cases[] = {
        {"started after a pause of 0.2 s", false, 0.2},
        {"started after a pause of 3 s", false, 3.0},
        {"resumed after a pause of 0.2 s", true, 0.2},
    };
    double now = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock runs on across the cases and never goes back. In the first, the last update is
        // at 10.0 s, the voice starts at 10.2 s, still plays at 11.199 s and has ended at 11.201
        // s. Counted from the last update it would already have had 1.199 s at the first check and
        // been gone.
        now += 10.0;
        FakeSeconds() = now;
        ASSERT_EQ(system_->update(), FMOD::kOk);
        // A voice to be resumed later must exist, paused, before the clock jumps; otherwise the
        // case would be the same as a fresh start.
        FMOD::Channel* channel = c.resumed ? Play(sound, true) : nullptr;
        now += c.pause;
        FakeSeconds() = now;
        if (c.resumed) ASSERT_EQ(channel->setPaused(false), FMOD::kOk);
        else channel = Play(sound);
        for (const auto& [after, playing] : {std::pair{0.999, true}, std::pair{1.001, false}}) {
            FakeSeconds() = now + after;
            ASSERT_EQ(system_->update(), FMOD::kOk);
            bool isPlaying = false;
            channel->isPlaying(&isPlaying);
            EXPECT_EQ(isPlaying, playing) << after << " s after the start";
        }
    }
}

// The callback is a plain function without state of its own, so it leaves what it saw in these
// globals for the test to read.
FMOD::System* g_calledWith = nullptr;
int g_deviceChanges = 0;

FMOD::Result OnDeviceChange(FMOD::System* system, FMOD::SystemCallbackType type, void*, void*)
{
    // Other kinds of callback are accepted but not counted.
    if (type == FMOD::kSystemCallbackDeviceListChanged) {
        g_calledWith = system;
        ++g_deviceChanges;
    }
    return FMOD::kOk;
}

TEST_F(FmodTest, DeviceListChangesAreReportedByUpdateAndDriversCanBeSwitched)
{
    // The counter outlives a single test run in this process, so it is set back before any
    // callback can arrive.
    g_deviceChanges = 0;
    MakeSystem(48000, 2);
    EXPECT_EQ(system_->setCallback(&OnDeviceChange), FMOD::kOk);
    char name[256] = {};
    EXPECT_EQ(system_->getDriverInfo(1, name, sizeof name), FMOD::kOk);
    EXPECT_STREQ(name, "Pull output 1");
    // Drivers are numbered from 0, so with two of them 1 is the last valid index and 2 is refused,
    // here and in setDriver.
    EXPECT_EQ(system_->getDriverInfo(2, name, sizeof name), FMOD::kErrInvalidParam);
    EXPECT_EQ(system_->setDriver(2), FMOD::kErrInvalidParam);
    EXPECT_EQ(system_->setDriver(1), FMOD::kOk);
    Init();
    EXPECT_EQ(pull_->GetOpenedDriver(), 1);
    int32_t rate = 0;
    system_->getSoftwareFormat(&rate);
    EXPECT_EQ(rate, 48000);

    system_->update();
    EXPECT_EQ(g_deviceChanges, 0);
    // The loss of both devices is one change: the first update reports it and the second has
    // nothing new to report.
    pull_->SetDriverCount(0);
    system_->update();
    system_->update();
    EXPECT_EQ(g_deviceChanges, 1);
    EXPECT_EQ(g_calledWith, system_);

    // Without devices the owner turns to no sound; a sound still ends on
    // time; a device coming back is taken up again.
    EXPECT_EQ(system_->setOutput(FMOD::kOutputNoSound), FMOD::kOk);
    EXPECT_FALSE(pull_->IsOpen());
    FMOD::Channel* channel = Play(Sample(Wav(Level(0.5f, 4800, 1), 48000, 1)));
    // 4800 frames at 48000 Hz last 0.1 s, so a step of 0.2 s takes the voice past its end in one
    // update.
    FakeSeconds() += 0.2;
    system_->update();
    bool playing = true;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD::kErrInvalidHandle);

    // The device list is still watched while the no-sound output is in use, so the returning
    // device raises the count to 2.
    pull_->SetDriverCount(1);
    system_->update();
    EXPECT_EQ(g_deviceChanges, 2);
    // Choosing a driver on the running system also leaves the no-sound output: the pull output is
    // open again and the output type is back to autodetect.
    EXPECT_EQ(system_->setDriver(0), FMOD::kOk);
    EXPECT_TRUE(pull_->IsOpen());
    FMOD::OutputType type = FMOD::kOutputNoSound;
    system_->getOutput(&type);
    EXPECT_EQ(type, FMOD::kOutputAutodetect);
}

// The setters get the same arguments before and after init, so the later refusal can only come
// from the state of the system. A second init is refused in the same way.
TEST_F(FmodTest, ConfigurationBeforeInitIsRefusedAfterIt)
{
    MakeSystem();
    uint32_t version = 0;
    EXPECT_EQ(system_->getVersion(&version), FMOD::kOk);
    EXPECT_GE(version, 0x44428u);
    EXPECT_EQ(system_->setSoftwareFormat(48000, FMOD::kSoundFormatPcmFloat, 0, 0, FMOD::kResamplerLinear), FMOD::kOk);
    EXPECT_EQ(system_->setDSPBufferSize(1024, 10), FMOD::kOk);
    EXPECT_EQ(system_->setSpeakerMode(FMOD::kSpeakerModeStereo), FMOD::kOk);
    uint32_t caps = 99;
    // Starts as a value other than the expected one, so that the check proves getDriverCaps wrote
    // it.
    FMOD::SpeakerMode mode = FMOD::kSpeakerModeRaw;
    EXPECT_EQ(system_->getDriverCaps(0, &caps, &mode), FMOD::kOk);
    EXPECT_EQ(mode, FMOD::kSpeakerModeStereo);
    Init();
    EXPECT_EQ(system_->init(100, 0, nullptr), FMOD::kErrInitialized);
    EXPECT_EQ(system_->setDSPBufferSize(1024, 10), FMOD::kErrInitialized);
    EXPECT_EQ(system_->setSoftwareFormat(48000, FMOD::kSoundFormatPcmFloat, 0, 0, FMOD::kResamplerLinear),
              FMOD::kErrInitialized);
}

// Neither the playing sample nor the open stream is released by the test. Closing the system must
// end the voice, close the stream's file exactly once and close the output. TearDown then still
// releases the closed system.
TEST_F(FmodTest, CloseReleasesWhatIsLeft)
{
    MakeSystem();
    Init();
    FMOD::Channel* channel = Play(Sample(Wav(Level(0.5f, 1000, 1), 44100, 1)));
    fmodtest::MemoryFiles::Get().Put("left.ogg", audiotest::Ogg(audiotest::Sine(441.0, 44100, 5000, 1), 44100, 1));
    FMOD::Sound* stream = nullptr;
    ASSERT_EQ(system_->createStream("left.ogg", FMOD::kModeCreateStream, nullptr, &stream), FMOD::kOk);
    EXPECT_EQ(system_->close(), FMOD::kOk);
    bool playing = true;
    EXPECT_EQ(channel->isPlaying(&playing), FMOD::kErrInvalidHandle);
    EXPECT_EQ(fmodtest::MemoryFiles::Get().closes, 1);
    EXPECT_FALSE(pull_->IsOpen());
}

}  // namespace
