// Route searches on motion grids: time per search, and per expanded cell
// (per_cell), on open ground, scattered obstacles, a level of rooms joined
// by doorways and a serpentine that makes the route wind through the whole
// grid.
#include <cstdint>
#include <random>

#include <benchmark/benchmark.h>

#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"
#include "bench/support/PathSearch.h"

namespace {

constexpr int32_t kCell = 16;

struct Cell {
    int32_t column;
    int32_t row;
};

double centre(int32_t cell) { return cell * kCell + kCell / 2; }

// Random obstacles (a fixed seed) at the given density, the corners kept
// free.
void scatter(gml::MotionGrid& grid, double density)
{
    std::mt19937 random(42);
    std::bernoulli_distribution blocked(density);
    for (int32_t r = 0; r < grid.vcells; ++r)
        for (int32_t c = 0; c < grid.hcells; ++c) grid.SetCell(c, r, blocked(random) ? 1 : 0);
    grid.SetCell(0, 0, 0);
    grid.SetCell(grid.hcells - 1, grid.vcells - 1, 0);
}

// 3 x 3 rooms inside an outer wall, split by walls at columns 33 and 66 and
// rows 25 and 50 (on a 100 x 75 grid); every wall between two neighbouring
// rooms has a doorway three cells wide in its middle.
void rooms(gml::MotionGrid& grid)
{
    const int32_t w = grid.hcells, h = grid.vcells;
    const int32_t walls_x[] = {0, w / 3, 2 * w / 3, w - 1};
    const int32_t walls_y[] = {0, h / 3, 2 * h / 3, h - 1};
    for (int32_t x : walls_x)
        for (int32_t r = 0; r < h; ++r) grid.SetCell(x, r, 1);
    for (int32_t y : walls_y)
        for (int32_t c = 0; c < w; ++c) grid.SetCell(c, y, 1);
    for (int32_t i = 1; i <= 2; ++i) {
        for (int32_t room = 0; room < 3; ++room) {
            const int32_t door_row = (walls_y[room] + walls_y[room + 1]) / 2;
            const int32_t door_column = (walls_x[room] + walls_x[room + 1]) / 2;
            for (int32_t d = -1; d <= 1; ++d) {
                grid.SetCell(walls_x[i], door_row + d, 0);
                grid.SetCell(door_column + d, walls_y[i], 0);
            }
        }
    }
}

// Walls every fourth column with a gap at alternating ends.
void serpentine(gml::MotionGrid& grid)
{
    for (int32_t c = 3; c < grid.hcells; c += 4)
        for (int32_t r = 0; r < grid.vcells; ++r) grid.SetCell(c, r, 1);
    for (int32_t c = 3, i = 0; c < grid.hcells; c += 4, ++i) grid.SetCell(c, i % 2 == 0 ? grid.vcells - 1 : 0, 0);
}

void run(benchmark::State& state, gml::MotionGrid& grid, Cell from, Cell to)
{
    gml::Path path;
    // Seconds per expanded cell (shown with an SI prefix: n, u).
    benchsupport::time_path_search(state, grid, path, centre(from.column), centre(from.row), centre(to.column),
                                   centre(to.row), "per_cell");
    state.counters["route"] = static_cast<double>(path.Count());
}

// Corner to corner on 100 x 100 cells, obstacles at 0, 20 and 35 %.
void BM_GridSearchScattered(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, 100, 100, kCell, kCell);
    scatter(grid, static_cast<double>(state.range(0)) / 100.0);
    run(state, grid, {0, 0}, {99, 99});
}
BENCHMARK(BM_GridSearchScattered)->Arg(0)->Arg(20)->Arg(35)->ArgName("percent");

// A 100 x 75 level of 3 x 3 rooms: from the top-left room's corner to the
// bottom-right room's far corner, and to the far corner of the room next
// door.
void BM_GridSearchRoomsCornerToCorner(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, 100, 75, kCell, kCell);
    rooms(grid);
    run(state, grid, {1, 1}, {98, 73});
}
BENCHMARK(BM_GridSearchRoomsCornerToCorner);

void BM_GridSearchRoomsNextDoor(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, 100, 75, kCell, kCell);
    rooms(grid);
    run(state, grid, {1, 1}, {65, 24});
}
BENCHMARK(BM_GridSearchRoomsNextDoor);

// 100 x 100 cells where the only route winds up and down through every
// fourth column.
void BM_GridSearchSerpentine(benchmark::State& state)
{
    gml::MotionGrid grid;
    grid.Create(0, 0, 100, 100, kCell, kCell);
    serpentine(grid);
    run(state, grid, {0, 0}, {99, 99});
}
BENCHMARK(BM_GridSearchSerpentine);

}  // namespace
