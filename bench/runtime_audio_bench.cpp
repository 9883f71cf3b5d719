// The runtime audio manager's per-step update with 100 live sound entries
// (each passes its volume to its channel), over the engine's manager on the
// sound library's pull output.
#include "bench/support/SampleFolderAudio.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RuntimeAudioUpdate100Entries(benchmark::State& state)
{
    benchsupport::SampleFolderAudio folder;
    if (!folder.Ready()) return;
    gml::HeadlessRuntime runtime(
        {.pools = false, .resources = true, .audio = true, .tables = [](gml::ResourceDatabase& data) {
             data.SetSounds({true});
         }});
    gml::AudioManager* audio = gml::AudioManager::Instance();
    audio->LoadSound(0, TxString(benchsupport::SampleFolderAudio::SamplePath()));
    gml::SoundRecord* record = audio->FindSoundRecord(0);
    for (int i = 0; record != nullptr && i < 100; ++i) audio->PlaySoundRecord(record, 1);
    TxAudioManager::Instance()->Update();
    for (auto _ : state) audio->Update(1.0 / 60.0);
    state.counters["entries"] = record != nullptr ? static_cast<double>(record->GetEntries().size()) : 0.0;
}
BENCHMARK(BM_RuntimeAudioUpdate100Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
