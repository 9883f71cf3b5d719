// A content folder holding one second of a 22050 Hz mono sample as
// "content:bench.wav", mounted as the game mounts its content, and the
// engine's audio manager on the sound library's pull output (no device).
// Everything is undone, in reverse order, when the object goes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/fmod/Fmod.h"
#include "platform/fmod/FmodPullOutput.h"
#include "tests/support/AudioFixtures.h"

namespace benchsupport {

class SampleFolderAudio {
public:
    SampleFolderAudio()
    {
        if (mkdtemp(folder_) == nullptr) return;
        wavPath_ = std::string(folder_) + "/bench.wav";
        std::string wav = audiotest::Wav(audiotest::Sine(440.0, 22050, 22050, 1), 22050, 1);
        std::FILE* file = std::fopen(wavPath_.c_str(), "wb");
        if (file == nullptr) return;
        std::fwrite(wav.data(), 1, wav.size(), file);
        std::fclose(file);
        savedRoot_ = TxFileSystem::GetRootPath(kTxMountContent);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
        FMOD::SetOutputFactory([](FMOD::OutputType type) -> std::unique_ptr<FMOD::Output> {
            if (type != FMOD::kOutputAutodetect) return nullptr;
            return std::make_unique<FMOD::PullOutput>(44100, 1);
        });
        TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>();
        FMOD::SetOutputFactory(nullptr);
        ready_ = true;
    }
    ~SampleFolderAudio()
    {
        if (ready_) {
            TxSingleton<TxAudioManager>::Destroy();
            TxFileSystem::Destroy();
            TxFileSystem::SetRootPath(kTxMountContent, savedRoot_, true);
        }
        if (!wavPath_.empty()) std::remove(wavPath_.c_str());
        std::remove(folder_);
    }
    SampleFolderAudio(const SampleFolderAudio&) = delete;
    SampleFolderAudio& operator=(const SampleFolderAudio&) = delete;

    bool Ready() const { return ready_; }
    static const char* SamplePath() { return "content:bench.wav"; }

private:
    char folder_[32] = "/tmp/rkaudiobench.XXXXXX";
    std::string wavPath_;
    TxString savedRoot_;
    bool ready_ = false;
};

}  // namespace benchsupport
