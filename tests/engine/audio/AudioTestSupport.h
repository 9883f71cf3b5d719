// An audio manager over the real file system (a fresh content folder) and
// the sound library's pull output, with a hand-moved clock for the
// no-sound output and a retry sleep the test controls.
#pragma once

#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/fmod/FmodNoSoundOutput.h"
#include "platform/fmod/FmodPullOutput.h"
#include "support/AudioFixtures.h"
#include "support/FmodTestOutputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace audiotest {

inline double& ClockSeconds()
{
    static double seconds = 0.0;
    return seconds;
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
    }

    ~AudioManagerTest() override
    {
        TxSingleton<TxAudioManager>::Destroy();
        FMOD::SetOutputFactory(nullptr);
        TxAudioManagerFMOD::SetRetrySleep(nullptr);
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // Starts the manager on a pull output with that many devices.
    void StartAudio(int32_t drivers = 1, int32_t rate = 44100)
    {
        ClockSeconds() = 0.0;
        InstallTestOutputs(rate, drivers, &pull_, [] { return ClockSeconds(); });
        ASSERT_TRUE(TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>());
        audio_ = static_cast<TxAudioManagerFMOD*>(TxAudioManager::Instance());
    }

    void Put(const std::string& name, const std::string& bytes)
    {
        std::string path = folder_ / name;
        std::filesystem::create_directories(path.substr(0, path.rfind('/')));
        filetest::WriteFile(path, bytes);
    }

    TxPointer<TxAudioSource> Sample(const std::string& name)
    {
        return audio_->CreateSource(TxString(("content:" + name).c_str()), kTxAudioSample, 0, 1.0f);
    }

    TxPointer<TxAudioSource> Stream(const std::string& name)
    {
        return audio_->CreateSource(TxString(("content:" + name).c_str()), kTxAudioStream, 0, 1.0f);
    }

    // Plays the source on a new channel with the loop count and runs the
    // update that starts it.
    TxPointer<TxAudioChannel> Start(const TxPointer<TxAudioSource>& source, int32_t loopCount = 1)
    {
        TxPointer<TxAudioChannel> channel = source->Play();
        EXPECT_TRUE(channel);
        if (!channel) return channel;
        channel->Play(loopCount);
        audio_->Update();
        return channel;
    }

    std::vector<float> Pull(uint32_t frames) { return pull_->Pull(frames); }

    filetest::TempFolder folder_;
    TxString saved_[kTxMountKindCount];
    TxAudioManagerFMOD* audio_ = nullptr;
    FMOD::PullOutput* pull_ = nullptr;
};

}  // namespace audiotest
