// The Workshop mirror's share of every step: SteamWorkshop::Poll once the
// start-up lists have come in and nothing is on its way (the usual case).
// Steam is the local stand-in, in a temporary home folder with no items.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/system/TxSteamworks.h"
#include "platform/steam/SteamApi.h"
#include "runekiln/lib/storage/SteamWorkshop.h"

namespace {

struct WorkshopBenchWorld {
    WorkshopBenchWorld()
    {
        char pattern[] = "/tmp/rkworkshop.XXXXXX";
        home = mkdtemp(pattern);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("QWV2_STEAM_CALLS");
        unsetenv("QWV2_STEAM");
        TxCreateSteamworks();
        gml::SteamWorkshop::CreateInstance();
        for (int step = 0; step < 8; ++step) {
            SteamAPI_RunCallbacks();
            if (gml::SteamWorkshop* workshop = gml::SteamWorkshop::Instance()) workshop->Poll();
        }
    }
    ~WorkshopBenchWorld()
    {
        gml::SteamWorkshop::DestroyInstance();
        TxSingleton<TxSteamworks>::Destroy();
        std::string command = "rm -rf '" + home + "'";
        (void)std::system(command.c_str());
    }
    std::string home;
};

void BM_WorkshopPollIdle(benchmark::State& state)
{
    WorkshopBenchWorld world;
    gml::SteamWorkshop* workshop = gml::SteamWorkshop::Instance();
    if (!TxSteamworks::IsInitialized() || workshop == nullptr) {
        state.SkipWithError("the Steam stand-in did not start");
        return;
    }
    for (auto _ : state) {
        workshop->Poll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WorkshopPollIdle);

}  // namespace
