// The room frame's own recording on the game thread: clear, view, scissor,
// backgrounds, the instance walk of an empty room, sprite flush, view undone
// and the present, as commands for the graphics command thread (which runs
// them beside, drawing nothing without a renderer).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/TxPointer.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "bench/support/RuntimeManagers.h"

namespace {

using namespace gml;

// One empty room, current, with view 0 on.
struct EmptyRoomWorld {
    EmptyRoomWorld()
    {
        benchsupport::create_runtime_basics();
        ResourceDatabase::Create(ResourceCounts{1, 0, 1, 1, 0, 1});
        ResourceDatabase::Instance()->SetObjects(std::vector<ObjectRecord>(1));
        ResourceDatabase::Instance()->SetSprites(std::vector<SpriteSize>(1, SpriteSize{1, 16, 16}));
        RoomRecord empty;
        empty.roomIndex = 0;
        empty.width = 640;
        empty.height = 480;
        ResourceDatabase::Instance()->SetRoomTable({empty}, {0});
        roomsupport::create_room_managers(1);
        RunekilnGraphics::Create(TxPointer<TxRenderContext>());
        GMLValue room;
        room_set(value_init_real(&room, 0));
        RoomManager::Instance()->ProcessRoomChange();
        value_set_real(&view_enabled_global(), 1.0);
    }
    ~EmptyRoomWorld()
    {
        RunekilnGraphics::Instance()->FinishCommandFrame();
        RunekilnGraphics::Destroy();
        roomsupport::destroy_room_managers();
    }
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
