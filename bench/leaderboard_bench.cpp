// The leaderboard service's share of every step: SteamLeaderboard::Update
// with Steam running and nothing queued (the usual case), and with Steam
// absent. Steam is the local stand-in, in a temporary home folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Software/Code/state/files/SteamLeaderboard.h"
#include "engine/system/TxSteamworks.h"

namespace {

struct LeaderboardBenchWorld {
    explicit LeaderboardBenchWorld(bool steam)
    {
        char pattern[] = "/tmp/rkboards.XXXXXX";
        home = mkdtemp(pattern);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("QWV2_STEAM_CALLS");
        if (steam) unsetenv("QWV2_STEAM");
        else setenv("QWV2_STEAM", "off", 1);
        TxCreateSteamworks();
        SteamLeaderboard::Create();
    }
    ~LeaderboardBenchWorld()
    {
        SteamLeaderboard::Destroy();
        TxSingleton<TxSteamworks>::Destroy();
        std::string command = "rm -rf '" + home + "'";
        (void)std::system(command.c_str());
    }
    std::string home;
};

void BM_LeaderboardUpdateIdle(benchmark::State& state)
{
    LeaderboardBenchWorld world(true);
    if (!TxSteamworks::IsInitialized()) state.SkipWithError("the Steam stand-in did not start");
    SteamLeaderboard* service = SteamLeaderboard::Instance();
    for (auto _ : state) service->Update();
}
BENCHMARK(BM_LeaderboardUpdateIdle);

void BM_LeaderboardUpdateWithoutSteam(benchmark::State& state)
{
    LeaderboardBenchWorld world(false);
    SteamLeaderboard* service = SteamLeaderboard::Instance();
    for (auto _ : state) service->Update();
}
BENCHMARK(BM_LeaderboardUpdateWithoutSteam);

}  // namespace
