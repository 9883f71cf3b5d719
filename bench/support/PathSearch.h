// Timing of one path search on a motion grid, shared by the grid and the
// gameplay script benchmarks.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"

namespace benchsupport {

// Times the search from (fromX, fromY) to (toX, toY) into path and reports
// whether it found a route, the cells the last search expanded and, under
// perCell, the time per expanded cell.
inline void time_path_search(benchmark::State& state, gml::MotionGrid& grid, gml::Path& path, double fromX,
                             double fromY, double toX, double toY, const char* perCell)
{
    bool found = false;
    for (auto _ : state) {
        found = grid.FindPath(path, fromX, fromY, toX, toY);
        benchmark::DoNotOptimize(found);
    }
    int64_t expanded = 0;
    for (int32_t r = 0; r < grid.vcells; ++r)
        for (int32_t c = 0; c < grid.hcells; ++c) expanded += grid.Expanded(c, r);
    state.counters["found"] = found ? 1 : 0;
    state.counters["expanded"] = static_cast<double>(expanded);
    state.counters[perCell] = benchmark::Counter(static_cast<double>(expanded) * state.iterations(),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace benchsupport
