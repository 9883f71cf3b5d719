// The level editor over a busy floor: 3,000 floor tiles and 400 wall
// pieces (200 horizontal, 200 vertical, in rows and columns that meet):
// rebuilding the joint tiles, and saving and loading the floor's files.
// The editor's draw over that floor records a frame of the world view.
// The test play's export of that floor and the loader's reading it back; a
// flood fill over 2,000 tiles; unpacking a 1 MiB Workshop package.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/editor/level_editor/LevelEditorDraw.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/editor/tools/TileTools.h"
#include "runekiln/lib/storage/WorkshopPackage.h"
#include "Software/Code/editor/tools/WallJointTiles.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/support/EditorRuntime.h"

namespace {

using namespace leveltest;

// The constructor starts the editor runtime and fills its room, and the destructor stops it. A
// benchmark that builds one before its loop therefore times neither, and each call of the
// benchmark function gets a fresh floor.
class BusyFloor : public EditorRuntime {
public:
    BusyFloor()
    {
        if (!Start()) return;
        // Sixty tiles to a row and 50 rows, at depth 1001: i = 125 lands at x 80, y 32 and takes
        // its picture from left 16.
        for (int32_t i = 0; i < 3000; ++i) {
            Value tile, added;
            gml::tile_add(tile.out(), Value(2), Value(16 * (i % 4)), Value(0), Value(16), Value(16),
                          Value(16 * (i % 60)), Value(16 * (i / 60)), Value(1001));
            gml::ds_list_add(added.out(), slot(editor_, VariableId::tile_list), tile);
        }
        // Both kinds start at the origin, ten lines of twenty pieces, 32 apart along a line and 64
        // between lines. For i = 45 the horizontal piece goes to 160, 128 and the vertical one to
        // 128, 160.
        for (int32_t i = 0; i < 200; ++i) {
            const double x = 32 * (i % 20), y = 64 * (i / 20);
            set(instance_of(create(x, y, ObjectId::objWallHorizontalA)), Builtin::sprite_index, kHorizontalSprite);
            set(instance_of(create(64 * (i / 20), 32 * (i % 20), ObjectId::objWallVerticalA)), Builtin::sprite_index,
                kVerticalSprite);
        }
        gml::value_set_string(slot(editor_, VariableId::level_path), TxString("BUSY.qwv"));
    }
    ~BusyFloor() { Stop(); }
};

void RebuildWallJoints(benchmark::State& state)
{
    BusyFloor floor;
    for (auto _ : state) editor_rebuild_wall_tiles();
}
BENCHMARK(RebuildWallJoints)->Unit(benchmark::kMillisecond);

void SaveFloor(benchmark::State& state)
{
    BusyFloor floor;
    for (auto _ : state) level_save(floor.Editor(), "BUSY");
}
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond);

void LoadFloor(benchmark::State& state)
{
    BusyFloor floor;
    // The load needs files to read, and this single save makes them before the timing starts.
    level_save(floor.Editor(), "BUSY");
    for (auto _ : state) level_load(floor.Editor(), "BUSY");
}
BENCHMARK(LoadFloor)->Unit(benchmark::kMillisecond);

void DrawEditor(benchmark::State& state)
{
    BusyFloor floor;
    set(floor.Editor(), VariableId::mode, 0);
    for (auto _ : state) objLevelEditor_Draw(floor.Editor(), nullptr);
}
BENCHMARK(DrawEditor)->Unit(benchmark::kMillisecond);

}  // namespace

void ExportFloorForTestPlay(benchmark::State& state)
{
    BusyFloor floor;
    for (auto _ : state) testplay_write(floor.Editor(), "BUSYtest0");
}
BENCHMARK(ExportFloorForTestPlay)->Unit(benchmark::kMillisecond);

void ReadTestPlayBack(benchmark::State& state)
{
    BusyFloor floor;
    // Both texts are taken once, before the loop, so each iteration reads back the same input even
    // after the clean-up below has removed the floor's own tiles.
    const std::string instances = qwv2::editor::testplay_instances_text();
    const std::string tiles = qwv2::editor::level_tiles_text(floor.Editor());
    gml::GMLInstance loader;
    std::unordered_set<double> before;
    floor.with_all([&before](gml::GMLInstance* i) { before.insert(gml::script::get(i, Builtin::id)); });
    for (auto _ : state) {
        qwv2::editor::testplay_create_instances(&loader, instances);
        qwv2::editor::testplay_add_tiles(tiles);
        state.PauseTiming();
        Value done;
        // This clears the whole depth, so BusyFloor's own tiles go with the first iteration.
        // Instances are told apart by the ids gathered before the loop instead, so the original
        // walls stay.
        gml::tile_layer_delete(done.out(), Value(1001));
        floor.with_all([&before](gml::GMLInstance* i) {
            if (!before.contains(gml::script::get(i, Builtin::id))) gml::instance_destroy(i);
        });
        gml::events_update_instances(1.0);
        state.ResumeTiming();
    }
}
BENCHMARK(ReadTestPlayBack)->Unit(benchmark::kMillisecond);

void FloodFill2000Tiles(benchmark::State& state)
{
    BusyFloor floor;
    for (int32_t i = 0; i < 2000; ++i) {
        Value tile;
        gml::tile_add(tile.out(), Value(2), Value(0), Value(0), Value(16), Value(16), Value(16 * (i % 50)),
                      Value(16 * (i / 50)), Value(999));
    }
    // The 2,000 tiles start with left 0, so the first fill asks for 16 and the next for 0 again.
    // Alternating keeps the requested picture different from the one already there, so each pass
    // has tiles to change.
    double left = 16;
    for (auto _ : state) {
        editor_tile_flood_fill(8, 8, left, 0, 2, 999);
        left = left == 16 ? 0 : 16;
    }
}
BENCHMARK(FloodFill2000Tiles)->Unit(benchmark::kMillisecond);

void UnpackOneMebibytePackage(benchmark::State& state)
{
    // The contents add up to exactly 1 MiB: 64 + 262,144 + 524,288 + 262,080 = 1,048,576 bytes.
    // The last entry gives up the 64 bytes that the first one takes.
    std::vector<gml::workshop::PackageEntry> entries = {
        {"L.qwv", std::vector<uint8_t>(64, 'a')},
        {"L_0.obj", std::vector<uint8_t>(256 * 1024, '1')},
        {"L_0.tls", std::vector<uint8_t>(512 * 1024, '2')},
        {"L_0.wll", std::vector<uint8_t>(256 * 1024 - 64, '3')},
    };
    const std::vector<uint8_t> bytes = gml::workshop::PackLevelPackage(entries);
    for (auto _ : state) benchmark::DoNotOptimize(gml::workshop::UnpackLevelPackage(bytes));
}
BENCHMARK(UnpackOneMebibytePackage)->Unit(benchmark::kMillisecond);
