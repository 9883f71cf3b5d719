// The runtime audio manager's per-step update with 100 live sound entries
// (each passes its volume to its channel), over the engine's manager on the
// sound library's pull output.
#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/fmod/Fmod.h"
#include "platform/fmod/FmodPullOutput.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "tests/support/AudioFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void BM_RuntimeAudioUpdate100Entries(benchmark::State& state)
{
    char folder[] = "/tmp/rkruntimeaudiobench.XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    const std::string path = std::string(folder) + "/bench.wav";
    std::string wav = audiotest::Wav(audiotest::Sine(440.0, 22050, 22050, 1), 22050, 1);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(wav.data(), 1, wav.size(), file);
    std::fclose(file);
    TxString savedRoot = TxFileSystem::GetRootPath(kTxMountContent);
    TxFileSystem::SetRootPath(kTxMountContent, TxString(folder), true);
    TxFileSystem::Create<TxPCFileSystem>();
    TxFileSystem::Instance()->CreateMount(kTxMountContent);
    FMOD::SetOutputFactory([](FMOD::OutputType type) -> std::unique_ptr<FMOD::Output> {
        if (type != FMOD::kOutputAutodetect) return nullptr;
        return std::make_unique<FMOD::PullOutput>(44100, 1);
    });
    TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>();
    FMOD::SetOutputFactory(nullptr);

    gml::ResourceDatabase::Create(gml::ResourceCounts{});
    gml::ResourceDatabase::Instance()->SetSounds({true});
    gml::AudioManager::Create();
    gml::AudioManager* audio = gml::AudioManager::Instance();
    audio->LoadSound(0, TxString("content:bench.wav"));
    gml::SoundRecord* record = audio->FindSoundRecord(0);
    for (int i = 0; record != nullptr && i < 100; ++i) audio->PlaySoundRecord(record, 1);
    TxAudioManager::Instance()->Update();
    for (auto _ : state) audio->Update(1.0 / 60.0);
    state.counters["entries"] = record != nullptr ? static_cast<double>(record->GetEntries().size()) : 0.0;

    gml::AudioManager::Destroy();
    gml::ResourceDatabase::Destroy();
    TxSingleton<TxAudioManager>::Destroy();
    TxFileSystem::Destroy();
    TxFileSystem::SetRootPath(kTxMountContent, savedRoot, true);
    std::remove(path.c_str());
    std::remove(folder);
}
BENCHMARK(BM_RuntimeAudioUpdate100Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
