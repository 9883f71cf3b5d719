// The shared gameplay scripts on a 1600 x 1200 level of 3 x 3 rooms (walls
// joined into runs of up to two cells, about 300 wall instances), 20
// solid obstacles, 10 sight blockers and 4 swing doors: a sight line at full
// range, wall steering beside a wall and boxed in, 30 chasers running at the
// player (no route searches), a sprite-table lookup, grid_path_start_default
// beside its route search, and route searches within a room and across the
// level with their expanded cells.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/enemies/ChaserStep.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/characters/enemies/WallSteering.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/paths/Path.h"
#include "bench/support/PathSearch.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

// Counted in cells. The 1600 x 1200 level makes a cell 16 pixels, which the worked positions below
// rely on.
constexpr int32_t kColumns = 100, kRows = 75;
// Walls are joined into runs of at most this many cells: about 300 walls.
constexpr int32_t kLongestRun = 2;

// Draws the level as text, indexed map[row][column]: '#' is wall, '.' floor, 'D' a swing door, 'O'
// a solid obstacle and 'S' a sight blocker. Later writes replace earlier ones, so walls come
// first, then the doorways cut in them, then the doors.
std::vector<std::string> level_map()
{
    std::vector<std::string> map(kRows, std::string(kColumns, '.'));
    const int32_t wallsX[] = {0, 33, 66, kColumns - 1};
    const int32_t wallsY[] = {0, 25, 50, kRows - 1};
    for (int32_t x : wallsX)
        for (int32_t r = 0; r < kRows; ++r) map[r][x] = '#';
    for (int32_t y : wallsY)
        for (int32_t c = 0; c < kColumns; ++c) map[y][c] = '#';
    // Only the inner walls, entries 1 and 2, are opened; the outer border stays closed. Each
    // opening is three cells about the middle of a room's side: for room 0, doorRow is (0 + 25) /
    // 2 = 12, so rows 11 to 13 of column 33 become floor.
    for (int32_t i = 1; i <= 2; ++i) {
        for (int32_t room = 0; room < 3; ++room) {
            const int32_t doorRow = (wallsY[room] + wallsY[room + 1]) / 2;
            const int32_t doorColumn = (wallsX[room] + wallsX[room + 1]) / 2;
            for (int32_t d = -1; d <= 1; ++d) {
                map[doorRow + d][wallsX[i]] = '.';
                map[wallsY[i]][doorColumn + d] = '.';
            }
        }
    }
    map[12][33] = map[37][66] = map[62][33] = 'D';  // swing doors in three doorways
    // This doorway is centred on column (33 + 66) / 2 = 49 and spans 48 to 50, so the door stands
    // in its last cell.
    map[25][50] = 'D';
    // Four columns of five obstacles, at columns 40 to 55 and rows 5 to 21, all inside the top
    // middle room. The sight blockers form one vertical line in the bottom right room.
    for (int32_t i = 0; i < 20; ++i) map[5 + (i % 5) * 4][40 + (i / 5) * 5] = 'O';
    for (int32_t i = 0; i < 10; ++i) map[55 + i][80] = 'S';
    return map;
}

// A started runtime holding the level from level_map. The benchmarks below each build their own
// before timing, so nothing one of them changes reaches another.
class BenchLevel : public ShootRuntime {
public:
    BenchLevel()
    {
        Start();
        const std::vector<std::string> map = level_map();
        SetRoomSize(kColumns * kCell, kRows * kCell);
        // Working copy from which the horizontal pass erases the cells it has covered, so the
        // vertical pass cannot put a second wall on them. The map itself stays whole, since the
        // neighbour test and the object pass still read it.
        std::vector<std::string> rest = map;
        // Horizontal runs of walls, up to kLongestRun cells an instance.
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kColumns;) {
                int32_t run = 0;
                // The first cell counts only if its right neighbour is wall too, so a run is
                // either 0 or 2 and lone cells are left to the column pass. In row 25, columns 0
                // to 14 are wall before the doorway: seven pairs are placed, and column 14 stays
                // in rest.
                while (c + run < kColumns && run < kLongestRun && map[r][c + run] == '#' &&
                       ((c + run + 1 < kColumns && map[r][c + run + 1] == '#') || run > 0))
                    ++run;
                if (run >= 2) {
                    Wall(c, r, run, 1);
                    for (int32_t k = 0; k < run; ++k) rest[r][c + k] = '.';
                    c += run;
                } else {
                    ++c;
                }
            }
        }
        // What is left of the walls runs down the columns.
        for (int32_t c = 0; c < kColumns; ++c) {
            // The body advances r itself, by the run's length or by one. Here a run of a single
            // cell is accepted, so every wall cell the first pass left gets an instance.
            for (int32_t r = 0; r < kRows;) {
                int32_t run = 0;
                while (r + run < kRows && run < kLongestRun && rest[r + run][c] == '#') ++run;
                if (run > 0) {
                    Wall(c, r, 1, run);
                    r += run;
                } else {
                    ++r;
                }
            }
        }
        for (int32_t r = 0; r < kRows; ++r) {
            for (int32_t c = 0; c < kColumns; ++c) {
                const double x = c * kCell, y = r * kCell;
                if (map[r][c] == 'O') Put(ObjectId::objSolidObstacle, x, y, 1);
                if (map[r][c] == 'S') Put(ObjectId::objSightBlocker, x, y, 1);
                if (map[r][c] == 'D') Put(ObjectId::objSwingDoorB, x, y, 1);
            }
        }
        // Comes last, once the walls, obstacles and doors all stand. Walls a benchmark adds
        // afterwards are put in without another build.
        path_grid_build();
    }
    ~BenchLevel() { Stop(); }

    // Counts instances, not cells, and only those made through Wall; walls put in directly by a
    // benchmark are not included.
    int32_t walls = 0;

private:
    // Covers w by h cells with a single instance by stretching it, which keeps the instance count
    // down. The position is the top left cell's corner.
    void Wall(int32_t c, int32_t r, int32_t w, int32_t h)
    {
        GMLInstance* wall = Put(ObjectId::objWall, c * kCell, r * kCell);
        script::set(wall, Builtin::image_xscale, w);
        script::set(wall, Builtin::image_yscale, h);
        ++walls;
    }
};

void SightLineAtFullRange(benchmark::State& state)
{
    BenchLevel level;
    GMLInstance* self = level.Put(ObjectId::objEnemyChaserA, 5 * kCell, 10 * kCell + 8);
    // Runs from (80, 168) to (339, 168). The end is in column 21 of the first room, short of the
    // wall at column 33, so no wall cuts the line.
    const double tx = 5 * kCell + 259, ty = 10 * kCell + 8;  // 259 pixels right, clear floor
    double result = -1;
    for (auto _ : state) {
        result = sight_line_blocked(self, tx, ty);
        benchmark::DoNotOptimize(result);
    }
    walls_make_passable();
    state.counters["result"] = result;
    state.counters["walls"] = level.walls;
}
BENCHMARK(SightLineAtFullRange)->Unit(benchmark::kMicrosecond);

void SteerBesideAWall(benchmark::State& state)
{
    BenchLevel level;
    // In the first room, facing right along the top wall (its left side).
    GMLInstance* self = level.Put(ObjectId::objEnemyCommonKind, 10 * kCell + 8, kCell + 9);
    for (auto _ : state) {
        // Steering may turn the instance, so the heading is put back each time; otherwise later
        // iterations would start from wherever the one before ended.
        script::set(self, Builtin::direction, 0);
        steer_along_walls(self);
    }
    state.counters["turns"] = script::get(self, VariableId::loop_index);
    state.counters["direction"] = script::get(self, Builtin::direction);
}
BENCHMARK(SteerBesideAWall)->Unit(benchmark::kMicrosecond);

void SteerBoxedIn(benchmark::State& state)
{
    BenchLevel level;
    GMLInstance* self = level.Put(ObjectId::objEnemyCommonKind, 20 * kCell + 8, 20 * kCell + 8);
    // Fills the eight cells around the enemy and skips its own, closing off every neighbouring
    // cell.
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) level.Put(ObjectId::objWall, (20 + dx) * kCell, (20 + dy) * kCell);
    // Written again after the walls are in, so the timing starts from the centre of cell (20, 20)
    // whatever placing them did.
    script::set(self, Builtin::x, 20 * kCell + 8);
    script::set(self, Builtin::y, 20 * kCell + 8);
    for (auto _ : state) steer_along_walls(self);
    state.counters["turns"] = script::get(self, VariableId::loop_index);
}
BENCHMARK(SteerBoxedIn)->Unit(benchmark::kMicrosecond);

void ThirtyChasersRunningAtThePlayer(benchmark::State& state)
{
    BenchLevel level;
    GMLInstance* player = level.Put(ObjectId::objPlayerWalkerTwin, 50 * kCell, 62 * kCell + 8);
    std::vector<GMLInstance*> chasers;
    for (int32_t i = 0; i < 30; ++i) {
        // Spreads the chasers over half an ellipse in 6 degree steps from 180 to 354 degrees, 150
        // pixels wide and 75 high about the player at (800, 1000). The sine is never positive
        // there, so they stand level with or above the player: chaser 15, at 270 degrees, is at
        // (800, 925).
        const double angle = i * 6.0 * 3.14159265358979 / 180.0 + 3.14159265358979;
        GMLInstance* chaser = level.Put(ObjectId::objEnemyChaserA, 50 * kCell + std::cos(angle) * 150,
                                        62 * kCell + 8 + std::sin(angle) * 150 * 0.5);
        script::set(chaser, VariableId::chase_state, 1);
        script::set(chaser, VariableId::fire_cooldown, 1e9);
        chasers.push_back(chaser);
    }
    int64_t running = 0;
    for (auto _ : state) {
        for (GMLInstance* chaser : chasers) {
            // Clears the speed left by the previous call, so that every call starts from the same
            // one. The loop calls the chaser step directly and runs no full runtime step.
            script::set(chaser, Builtin::speed, 0);
            enemy_step_chaser(chaser);
        }
    }
    // Taken after the timing as a check on the workload: 30 means every chaser was still in state
    // 1 at the end.
    for (GMLInstance* chaser : chasers) running += script::get(chaser, VariableId::chase_state) == 1 ? 1 : 0;
    state.counters["still_running"] = static_cast<double>(running);
    benchmark::DoNotOptimize(player);
}
BENCHMARK(ThirtyChasersRunningAtThePlayer)->Unit(benchmark::kMicrosecond);

void SpriteTableLookup(benchmark::State& state)
{
    BenchLevel level;
    // The sprite numbers are bound before the tables are built. The sprite looked up below, 2046,
    // is the last of them.
    BenchLevel::BindSpriteConstants({9, 10, 11, 13, 16, 3858, 2046});
    sprite_tables_build();
    gml::script::Value sprite(2046);
    gml::GMLValue result;
    for (auto _ : state) {
        sprite_weapon_kind(&result, sprite.get());
        benchmark::DoNotOptimize(result);
    }
    state.counters["kind"] = gml::value_number(&result);
}
BENCHMARK(SpriteTableLookup);

// grid_path_start_default toward the next cell (its route search is a
// few cells), beside that route search alone: the difference is the
// helper's own work.
void GridPathStartDefault(benchmark::State& state)
{
    BenchLevel level;
    GMLInstance* self = level.Put(ObjectId::objEnemyChaserA, 10 * kCell + 8, 10 * kCell + 8);
    const double path = script::get(self, VariableId::own_path);
    // Solid walls are set up once around the whole loop, so switching them on and off is not part
    // of the measured time.
    walls_make_solid();
    for (auto _ : state) grid_path_start_default(self, path, 12 * kCell + 8, 10 * kCell + 8);
    walls_make_passable();
}
BENCHMARK(GridPathStartDefault)->Unit(benchmark::kMicrosecond);

void RouteSearch(benchmark::State& state, double fromX, double fromY, double toX, double toY)
{
    BenchLevel level;
    // The grid is reached through the handle in a global, so the level has to be constructed
    // first. It is held by reference, and one route object serves all iterations.
    gml::MotionGrid& grid = *gml::HandleRegistry::Instance()->MotionGrids().Get(
        static_cast<int32_t>(script::global_number(qwv2::catalogue::GlobalSlot::path_grid)));
    gml::Path route;
    benchsupport::time_path_search(state, grid, route, fromX, fromY, toX, toY, "per_cell_us");
}
// The same start and goal as GridPathStartDefault, (168, 168) to (200, 168), which is what lets
// the two times be subtracted.
BENCHMARK_CAPTURE(RouteSearch, next_cell, 10 * kCell + 8, 10 * kCell + 8, 12 * kCell + 8, 10 * kCell + 8)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RouteSearch, within_a_room, 3 * kCell + 8, 3 * kCell + 8, 30 * kCell + 8, 22 * kCell + 8)
    ->Unit(benchmark::kMicrosecond);
// Goes from the top left room to the bottom right one, so the route has to pass both inner walls
// in each direction, while the search above stays within the first room.
BENCHMARK_CAPTURE(RouteSearch, across_the_level, 3 * kCell + 8, 3 * kCell + 8, 96 * kCell + 8, 71 * kCell + 8)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
