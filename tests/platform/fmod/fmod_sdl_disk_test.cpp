// SDL2's disk audio driver as the device: the recording it writes is read
// back and the generated content's sounds are found in it with their length
// and pitch.
#include "engine/files/FileTestSupport.h"
#include "platform/fmod/Fmod.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <cstring>
#include <string>
#include <vector>

namespace {

using audiotest::MeasuredFrequency;
using audiotest::SoundEnd;
using audiotest::SoundStart;

// Writes the content tool's sounds and music into the folder by their file
// names.
void WriteGeneratedSounds(const std::string& folder)
{
    std::string command = std::string("cd '") + RK_SOURCE_DIR + "' && '" + RK_PYTHON +
                          "' -c 'import sys\nfrom tools.content import sounds\nfor n, b in sounds.build_entries():\n"
                          "    open(sys.argv[1] + \"/\" + n.split(\"/\")[-1], \"wb\").write(b)' '" +
                          folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Recording {
    std::vector<float> frames;  // stereo
    int32_t rate = 0;
};

// Plays the sound on SDL's disk device until it ends and returns what the
// device wrote.
Recording Record(const std::string& folder, const std::string& file, bool stream)
{
    Recording recording;
    std::string raw = folder + "/" + file + ".raw";
    filetest::EnvOverride driver("SDL_AUDIODRIVER", std::string("disk"));
    filetest::EnvOverride output("SDL_DISKAUDIOFILE", raw);
    // The disk device writes its buffers back to back instead of at the
    // pace of a sound card (it sleeps a buffer's length between writes by
    // default): the recording is the same, and the streams never starve
    // on it, since the mixer waits for their decoder on a disk device.
    filetest::EnvOverride pace("SDL_DISKAUDIODELAY", std::string("0"));
    FMOD::SetOutputFactory(nullptr);
    FMOD::System* system = nullptr;
    EXPECT_EQ(FMOD_System_Create(&system), FMOD::kOk);
    int32_t drivers = 0;
    system->getNumDrivers(&drivers);
    EXPECT_GE(drivers, 1);
    EXPECT_EQ(system->init(100, 0, nullptr), FMOD::kOk);
    system->getSoftwareFormat(&recording.rate);

    std::string path = folder + "/" + file;
    std::string bytes = ReadAll(path);
    FMOD::Sound* sound = nullptr;
    if (stream) {
        EXPECT_EQ(system->createStream(path.c_str(), FMOD::kModeCreateStream, nullptr, &sound), FMOD::kOk);
    } else {
        FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof info), static_cast<uint32_t>(bytes.size())};
        EXPECT_EQ(system->createSound(bytes.data(), FMOD::kModeOpenMemory, &info, &sound), FMOD::kOk);
    }
    if (sound != nullptr) {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(system->playSound(FMOD::kChannelFree, sound, false, &channel), FMOD::kOk);
        // Wait (60 s at most) for the end.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool playing = true;
        while (channel->isPlaying(&playing) == FMOD::kOk && std::chrono::steady_clock::now() < limit) {
            system->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(playing);
    }
    system->release();
    std::string written = ReadAll(raw);
    recording.frames.resize(written.size() / sizeof(float));
    std::memcpy(recording.frames.data(), written.data(), recording.frames.size() * sizeof(float));
    return recording;
}

TEST(SdlDiskOutputTest, GeneratedSoundAndTrackAreRecordedWithTheirLengthAndPitch)
{
    filetest::TempFolder folder;
    WriteGeneratedSounds(folder.Path());
    struct Case {
        const char* file;
        bool stream;
        double seconds;
        double leftHz;
    };
    const Case cases[] = {
        {"sndDemoChime.wav", false, 0.5, 440.0}, {"sndDemoChord.wav", false, 0.5, 440.0},
        {"Sensor.ogg", true, 3.0, 220.0},        {"Ashfall.ogg", true, 4.0, 196.0},
        {"malice.ogg", true, 3.5, 155.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Recording recording = Record(folder.Path(), c.file, c.stream);
        ASSERT_GT(recording.rate, 0);
        uint32_t start = SoundStart(recording.frames, 1e-3f);
        uint32_t end = SoundEnd(recording.frames, 1e-3f);
        ASSERT_LT(start, end);
        EXPECT_NEAR(static_cast<double>(end - start) / recording.rate, c.seconds, 0.01);
        uint32_t margin = static_cast<uint32_t>(recording.rate / 20);
        EXPECT_NEAR(MeasuredFrequency(recording.frames, start + margin, end - margin, recording.rate), c.leftHz, 1.0);
    }
}

}  // namespace
