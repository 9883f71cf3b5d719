// The level's wall set-up on 1000 wall pieces of four kinds, 250 of each in
// straight runs of 10 (two vertical kinds, two horizontal ones), as a level
// holds them when its game controller is created. Only the set-up is timed;
// building and clearing the walls is not.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "tests/Software/Code/level/controller/WallWorld.h"

namespace {

using namespace walltest;

constexpr int32_t kRunsPerKind = 25;
constexpr int32_t kPiecesPerRun = 10;
constexpr int32_t kHorizontalRunsPerRow = 4;
constexpr double kRunLength = static_cast<double>(kPiece) * kPiecesPerRun;

void build_level()
{
    for (int32_t r = 0; r < kRunsPerKind; ++r) {
        const double column = 16 + 64.0 * r;
        WallRuntime::MakeRun(ObjectId::objWallKind8, true, kPiecesPerRun, column, 0);
        WallRuntime::MakeRun(ObjectId::objWallKind31, true, kPiecesPerRun, column + 32, 0);
        const double x = (r % kHorizontalRunsPerRow) * (kRunLength + 80);
        const double y = 400 + 48.0 * (r / kHorizontalRunsPerRow);
        WallRuntime::MakeRun(ObjectId::objWallKind7, false, kPiecesPerRun, x, y);
        WallRuntime::MakeRun(ObjectId::objWallKind32, false, kPiecesPerRun, x, y + 24);
    }
}

void BM_LevelWallsPrepare(benchmark::State& state)
{
    WallRuntime world;
    if (!world.Start()) {
        state.SkipWithError("no runtime");
        return;
    }
    int64_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        build_level();
        state.ResumeTiming();
        WallRuntime::Prepare();
        state.PauseTiming();
        left = WallRuntime::Count(ObjectId::objWall);
        WallRuntime::Clear();
        state.ResumeTiming();
    }
    state.counters["walls_left"] = static_cast<double>(left);
    world.Stop();
}
BENCHMARK(BM_LevelWallsPrepare)->Unit(benchmark::kMillisecond);

}  // namespace
