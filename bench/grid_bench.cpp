// Route search on a 100 x 100 motion grid with obstacles: time per search
// and per expanded cell (per_cell).
#include <cstdint>
#include <random>

#include <benchmark/benchmark.h>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

namespace {

constexpr int32_t kSize = 100;
constexpr int32_t kCell = 16;

double centre(int32_t cell) { return cell * kCell + kCell / 2; }

// Random obstacles (a fixed seed) at the given density, corners kept free.
void scatter(gml::MotionGrid& grid, double density)
{
    std::mt19937 random(42);
    std::bernoulli_distribution blocked(density);
    for (int32_t r = 0; r < kSize; ++r)
        for (int32_t c = 0; c < kSize; ++c) grid.SetCell(c, r, blocked(random) ? 1 : 0);
    grid.SetCell(0, 0, 0);
    grid.SetCell(kSize - 1, kSize - 1, 0);
}

// Walls every fourth column with a gap at alternating ends: the route
// winds through the whole grid.
void serpentine(gml::MotionGrid& grid)
{
    for (int32_t c = 3; c < kSize; c += 4)
        for (int32_t r = 0; r < kSize; ++r) grid.SetCell(c, r, 1);
    for (int32_t c = 3, i = 0; c < kSize; c += 4, ++i) grid.SetCell(c, i % 2 == 0 ? kSize - 1 : 0, 0);
}

void run(benchmark::State& state, gml::MotionGrid& grid)
{
    gml::Path path;
    bool found = false;
    for (auto _ : state) {
        found = grid.FindPath(path, centre(0), centre(0), centre(kSize - 1), centre(kSize - 1));
        benchmark::DoNotOptimize(found);
    }
    int64_t expanded = 0;
    for (int32_t r = 0; r < kSize; ++r)
        for (int32_t c = 0; c < kSize; ++c) expanded += grid.Expanded(c, r);
    state.counters["found"] = found ? 1 : 0;
    state.counters["expanded"] = static_cast<double>(expanded);
    // Seconds per expanded cell (shown with an SI prefix: n, u).
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(expanded) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GridSearchScattered(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, kSize, kSize, kCell, kCell);
    scatter(grid, static_cast<double>(state.range(0)) / 100.0);
    run(state, grid);
}
BENCHMARK(BM_GridSearchScattered)->Arg(0)->Arg(20)->Arg(35);

void BM_GridSearchSerpentine(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, kSize, kSize, kCell, kCell);
    serpentine(grid);
    run(state, grid);
}
BENCHMARK(BM_GridSearchSerpentine);

}  // namespace
