// One step of a room-edge controller in a level room of 960 x 640 with 20
// enemies: the player inside the room (the four edge tests find nothing
// crossed), and the player past the east edge of a room whose enemies keep
// it in (the neighbour and the enemy counts are read). Each of the three
// controllers; the player check also counts the player objects.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/scene_start/RoomEdgeControllers.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
namespace script = gml::script;

constexpr int32_t kRoomEdgeBenchRoom = 96;
constexpr int32_t kRoomEdgeBenchEnemies = 20;

class RoomEdgeBenchLevel {
public:
    explicit RoomEdgeBenchLevel(ObjectId kind)
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"room edge bench", {}, {}}};
        runtime_.Start({.variableCount = worldsupport::kGameVariableCount,
                        .globalCount = worldsupport::kGameGlobalCount,
                        .rooms = true,
                        .resources = true,
                        .sprites = true,
                        .instances = true,
                        .tables = FillTables,
                        .events = kNoEvents,
                        .handles = true,
                        .globals = true,
                        .room = &room_});
        worldsupport::set_room_globals(960, 640);
        controller = Create(kind, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 480, 320);
        for (int32_t i = 0; i < kRoomEdgeBenchEnemies; ++i)
            Create(ObjectId::objEnemyCommonKind, 40.0 * (i % 10) + 100, 40.0 * (i / 10) + 100);
        script::set_global(GlobalSlot::room_left, -1);
        script::set_global(GlobalSlot::room_right, 97);
        script::set_global(GlobalSlot::room_up, -1);
        script::set_global(GlobalSlot::room_down, 0);
    }
    RoomEdgeBenchLevel(const RoomEdgeBenchLevel&) = delete;
    RoomEdgeBenchLevel& operator=(const RoomEdgeBenchLevel&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    gml::GMLInstance* controller = nullptr;
    gml::GMLInstance* player = nullptr;

private:
    static void FillTables(gml::ResourceDatabase& database)
    {
        database.SetObjects(worldsupport::catalogue_object_records());
        database.SetSprites({{1, 16, 16}});
    }

    gml::ResidentRoom room_{kRoomEdgeBenchRoom};
    gml::HeadlessRuntime runtime_;
};

void BM_RoomEdgeStep(benchmark::State& state, ObjectId kind, double playerX)
{
    RoomEdgeBenchLevel level(kind);
    script::set(level.player, script::Builtin::x, playerX);
    for (auto _ : state) room_edge_step(level.controller, level.controller);
    if (script::get(level.player, script::Builtin::x) != playerX ||
        gml::RoomManager::Instance()->RoomRequest() != -1)
        state.SkipWithError("the enemies did not keep the player in");
}
BENCHMARK_CAPTURE(BM_RoomEdgeStep, warm_inside, ObjectId::objLevelMusicWarm, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, warm_past_the_edge, ObjectId::objLevelMusicWarm, 965.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, dark_inside, ObjectId::objLevelMusicDark, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, dark_past_the_edge, ObjectId::objLevelMusicDark, 965.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, check_inside, ObjectId::objLevelMusicPlayerCheck, 480.0);
BENCHMARK_CAPTURE(BM_RoomEdgeStep, check_past_the_edge, ObjectId::objLevelMusicPlayerCheck, 965.0);

}  // namespace
