// One step of a room-edge controller in a level room of 960 x 640 with 20
// enemies: the player inside the room (the four edge tests find nothing
// crossed), and the player past the east edge of a room whose enemies keep
// it in (the neighbour and the enemy counts are read). Each of the three
// controllers; the player check also counts the player objects.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/scene_start/RoomEdgeControllers.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
namespace script = gml::script;

constexpr int32_t kRoomEdgeBenchEnemies = 20;

struct RoomEdgeBenchLevel : benchsupport::ScreenBenchRoom {
    explicit RoomEdgeBenchLevel(ObjectId kind) : ScreenBenchRoom("room edge bench", {})
    {
        worldsupport::set_room_globals(960, 640);
        controller = script::instance_of(script::create(0, 0, kind));
        player = script::instance_of(script::create(480, 320, ObjectId::objPlayerWithUseKey));
        for (int32_t i = 0; i < kRoomEdgeBenchEnemies; ++i)
            script::create(40.0 * (i % 10) + 100, 40.0 * (i / 10) + 100, ObjectId::objEnemyCommonKind);
        script::set_global(GlobalSlot::room_left, -1);
        script::set_global(GlobalSlot::room_right, 97);
        script::set_global(GlobalSlot::room_up, -1);
        script::set_global(GlobalSlot::room_down, 0);
    }

    gml::GMLInstance* controller = nullptr;
    gml::GMLInstance* player = nullptr;
};

void BM_RoomEdgeStep(benchmark::State& state, ObjectId kind, double playerX)
{
    RoomEdgeBenchLevel level(kind);
    script::set(level.player, script::Builtin::x, playerX);
    for (auto _ : state) room_edge_step(level.controller, level.controller);
    if (script::get(level.player, script::Builtin::x) != playerX || gml::RoomManager::Instance()->RoomRequest() != -1)
        state.SkipWithError("the enemies did not keep the player in");
}
BENCHMARK_CAPTURE(BM_RoomEdgeStep, warm_inside, ObjectId::objLevelMusicWarm, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, warm_past_the_edge, ObjectId::objLevelMusicWarm, 965.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, dark_inside, ObjectId::objLevelMusicDark, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, dark_past_the_edge, ObjectId::objLevelMusicDark, 965.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, check_inside, ObjectId::objLevelMusicPlayerCheck, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, check_past_the_edge, ObjectId::objLevelMusicPlayerCheck, 965.0);

}  // namespace
