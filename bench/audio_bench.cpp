// The audio hot paths: the mixer (voices of 22050 Hz mono into 1024 stereo
// frames at 44100 Hz), a channel call from the game thread, the engine's
// per-tick update with 100 channels, and Ogg Vorbis decoding of 44.1 kHz
// stereo (reported as a multiple of real time).
#include "engine/audio/TxAudioChannelFMOD.h"
#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/fmod/Fmod.h"
#include "platform/fmod/FmodByteSource.h"
#include "platform/fmod/FmodOggDecoder.h"
#include "platform/fmod/FmodPullOutput.h"
#include "bench/support/SampleFolderAudio.h"
#include "tests/support/AudioFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A system on a pull output at 44100 Hz with `voices` looping plays of a
// one-second 22050 Hz mono sample.
struct MixSetup {
    explicit MixSetup(int voices)
    {
        FMOD::SetOutputFactory([this](FMOD::OutputType type) -> std::unique_ptr<FMOD::Output> {
            if (type != FMOD::kOutputAutodetect) return nullptr;
            auto pull = std::make_unique<FMOD::PullOutput>(44100, 1);
            output = pull.get();
            return pull;
        });
        FMOD_System_Create(&system);
        system->init(100, 0, nullptr);
        std::string wav = audiotest::Wav(audiotest::Sine(440.0, 22050, 22050, 1), 22050, 1);
        FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof info), static_cast<uint32_t>(wav.size())};
        system->createSound(wav.data(), FMOD::kModeOpenMemory | FMOD::kModeLoopNormal, &info, &sound);
        for (int i = 0; i < voices; ++i) {
            FMOD::Channel* channel = nullptr;
            system->playSound(FMOD::kChannelFree, sound, false, &channel);
            channel->setVolume(0.01f);
            channel->setPan(i % 2 == 0 ? -0.3f : 0.3f);
            channels.push_back(channel);
        }
        FMOD::SetOutputFactory(nullptr);
    }
    ~MixSetup() { system->release(); }

    FMOD::System* system = nullptr;
    FMOD::Sound* sound = nullptr;
    FMOD::PullOutput* output = nullptr;
    std::vector<FMOD::Channel*> channels;
};

void BM_MixVoices(benchmark::State& state)
{
    MixSetup setup(static_cast<int>(state.range(0)));
    std::vector<float> buffer(2 * 1024);
    for (auto _ : state) {
        setup.output->PullInto(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetLabel("22050 Hz mono voices into 1024 frames at 44100 Hz");
}
BENCHMARK(BM_MixVoices)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_LibraryChannelSetVolume(benchmark::State& state)
{
    MixSetup setup(1);
    FMOD::Channel* channel = setup.channels[0];
    float volume = 0.0f;
    for (auto _ : state) {
        channel->setVolume(volume);
        volume = volume < 1.0f ? volume + 0.001f : 0.0f;
    }
}
BENCHMARK(BM_LibraryChannelSetVolume);

void BM_ChannelSetVolume(benchmark::State& state)
{
    TxPointer<TxAudioChannel> channel(new TxAudioChannelFMOD(kTxAudioSample, 0));
    float volume = 0.0f;
    for (auto _ : state) {
        channel->SetVolume(volume);
        volume = volume < 1.0f ? volume + 0.001f : 0.0f;
    }
}
BENCHMARK(BM_ChannelSetVolume);

void BM_ChannelIsPlaying(benchmark::State& state)
{
    TxPointer<TxAudioChannel> channel(new TxAudioChannelFMOD(kTxAudioSample, 0));
    for (auto _ : state) benchmark::DoNotOptimize(channel->IsPlaying());
}
BENCHMARK(BM_ChannelIsPlaying);

// Play then Stop between two updates: two commands queued; the update that
// would run them is not part of the measurement.
void BM_ChannelPlayStop(benchmark::State& state)
{
    TxPointer<TxAudioChannel> channel(new TxAudioChannelFMOD(kTxAudioSample, 0));
    int64_t calls = 0;
    for (auto _ : state) {
        channel->Play(1);
        channel->Stop();
        if (++calls % 1024 == 0) {
            state.PauseTiming();
            channel = TxPointer<TxAudioChannel>(new TxAudioChannelFMOD(kTxAudioSample, 0));
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ChannelPlayStop);

void BM_EngineUpdate100Channels(benchmark::State& state)
{
    benchsupport::SampleFolderAudio folder;
    if (!folder.Ready()) return;
    TxAudioManager* audio = TxAudioManager::Instance();
    TxPointer<TxAudioSource> source =
        audio->CreateSource(TxString(benchsupport::SampleFolderAudio::SamplePath()), kTxAudioSample, 0, 1.0f);
    std::vector<TxPointer<TxAudioChannel>> channels;
    for (int i = 0; source && i < 100; ++i) {
        TxPointer<TxAudioChannel> channel = source->Play();
        channel->Play(0);
        channels.push_back(channel);
    }
    audio->Update();
    for (auto _ : state) {
        // What the runtime does every step: each entry's volume, then the
        // engine's update.
        for (auto& channel : channels) channel->SetVolume(0.5f);
        audio->Update();
    }
    channels.clear();
    source.Release();
}
BENCHMARK(BM_EngineUpdate100Channels)->Unit(benchmark::kMicrosecond);

void BM_OggDecode(benchmark::State& state)
{
    const int32_t rate = 44100;
    const uint32_t frames = 10 * rate;
    std::vector<float> samples = audiotest::Sine(441.0, rate, frames, 2, 0.3);
    // Some texture, so that the encoder has more than a pure tone to code.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += 0.05f * static_cast<float>((i * 7919) % 97) / 97.0f;
    std::string ogg = audiotest::Ogg(samples, rate, 2);
    std::vector<float> out(2 * 4096);
    for (auto _ : state) {
        FMOD::MemoryByteSource source(ogg.data(), ogg.size());
        FMOD::OggDecoder decoder;
        decoder.Open(&source);
        uint64_t total = 0;
        for (;;) {
            int32_t got = decoder.Decode(out.data(), 4096);
            if (got <= 0) break;
            total += static_cast<uint64_t>(got);
        }
        benchmark::DoNotOptimize(total);
    }
    // Seconds of audio decoded per second: the multiple of real time.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / rate, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OggDecode)->Unit(benchmark::kMillisecond);

}  // namespace
