// The room frame's own recording on the game thread: clear, view, scissor,
// backgrounds, the instance walk of an empty room, sprite flush, view undone
// and the present, as commands for the graphics command thread (which runs
// them beside, drawing nothing without a renderer).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml;

// One object, one sprite and one empty room of 640 x 480.
void fill_empty_room_tables(ResourceDatabase& data)
{
    data.SetObjects(std::vector<ObjectRecord>(1));
    data.SetSprites(std::vector<SpriteSize>(1, SpriteSize{1, 16, 16}));
    RoomRecord empty;
    empty.roomIndex = 0;
    empty.width = 640;
    empty.height = 480;
    data.SetRoomTable({empty}, {0});
}

// The empty room, current, with view 0 on; the graphics without a render
// context.
struct EmptyRoomWorld {
    HeadlessRuntime runtime{{.sineTable = true,
                             .graphics = true,
                             .variableCount = 48 + 64,
                             .globalCount = 64,
                             .resourceCounts = ResourceCounts{1, 0, 1, 1, 0, 1},
                             .rooms = true,
                             .resources = true,
                             .atlases = true,
                             .sprites = true,
                             .instances = true,
                             .input = true,
                             .collision = true,
                             .tables = fill_empty_room_tables,
                             .handles = true,
                             .globals = true}};

    EmptyRoomWorld()
    {
        GMLValue room;
        room_set(value_init_real(&room, 0));
        RoomManager::Instance()->ProcessRoomChange();
        value_set_real(&view_enabled_global(), 1.0);
    }
    ~EmptyRoomWorld() { RunekilnGraphics::Instance()->FinishCommandFrame(); }
};

void BM_RecordRoomFrameWithoutInstances(benchmark::State& state)
{
    EmptyRoomWorld world;
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    int n = 0;
    for (auto _ : state) {
        DrawRoomFrame(0);
        if (++n == 256) {
            state.PauseTiming();
            graphics->FinishCommandFrame();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecordRoomFrameWithoutInstances);

}  // namespace
