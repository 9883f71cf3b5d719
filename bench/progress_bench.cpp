// The game thread's progress work: the loading at game start (the start
// globals and every progress file read from the save-data store), and the
// game thread's part of a cloud sync (the gather, the apply of a merged
// record and the reload of every progress file).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/GameStartLoading.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "tests/support/ProgressRuntime.h"

namespace {

// The save-data store in a temporary home folder, with the progress scripts'
// runtime and a calling instance; every progress file made.
struct ProgressBenchWorld {
    ProgressBenchWorld()
    {
        char pattern[] = "/tmp/rkprogress.XXXXXX";
        home = mkdtemp(pattern);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        runtime.Start(progresstest::progress_runtime());
        TxFileSystem::Create<TxPCFileSystem>();
        store = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        store->WaitUntilAvailable();
        self = std::make_unique<gml::GMLInstance>();
        gml::GMLValue result;
        progress_start_load(&result, self.get(), self.get());
    }
    ~ProgressBenchWorld()
    {
        self.reset();
        store.Release();
        TxFileSystem::Destroy();
        runtime.Stop();
        std::string command = "rm -rf '" + home + "'";
        (void)std::system(command.c_str());
    }

    std::string home;
    gml::HeadlessRuntime runtime;
    TxPointer<TxMount> store;
    std::unique_ptr<gml::GMLInstance> self;
};

void BM_GameStartLoading(benchmark::State& state)
{
    ProgressBenchWorld world;
    gml::GMLValue result;
    for (auto _ : state) {
        progress_start_load(&result, world.self.get(), world.self.get());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GameStartLoading)->Unit(benchmark::kMicrosecond);

void BM_CloudSyncGameThread(benchmark::State& state)
{
    ProgressBenchWorld world;
    qwv2::progress::CloudState& cloud = qwv2::progress::cloud_state();
    for (auto _ : state) {
        qwv2::progress::cloud_save_files_list(cloud.gathered);
        cloud.merged = cloud.gathered;
        cloud.merged.values[185] += 1;
        cloud.mergedReady = 1;
        cloud.jobRunning = true;
        qwv2::progress::cloud_save_complete();
        benchmark::DoNotOptimize(cloud.merged);
    }
}
BENCHMARK(BM_CloudSyncGameThread)->Unit(benchmark::kMicrosecond);

}  // namespace
