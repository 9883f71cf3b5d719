// The level editor over a busy floor: 3,000 floor tiles and 400 wall
// pieces (200 horizontal, 200 vertical, in rows and columns that meet):
// rebuilding the joint tiles, and saving and loading the floor's files.
// The editor's draw over that floor records a frame of the world view.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "Software/Code/editor/level_editor/LevelEditorDraw.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/WallJointTiles.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/Software/Code/editor/tools/LevelRuntime.h"

namespace {

using namespace leveltest;

class BusyFloor : public LevelRuntime {
public:
    BusyFloor()
    {
        if (!Start()) return;
        for (int32_t i = 0; i < 3000; ++i) {
            Value tile, added;
            gml::tile_add(tile.out(), Value(2), Value(16 * (i % 4)), Value(0), Value(16), Value(16),
                          Value(16 * (i % 60)), Value(16 * (i / 60)), Value(1001));
            gml::ds_list_add(added.out(), slot(editor_, VariableId::tile_list), tile);
        }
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
