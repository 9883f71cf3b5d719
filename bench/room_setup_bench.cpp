// The room set-up scripts on one core: the level-clear check in a room no
// position names and in room 354 (hard), counting 20 enemies; the view
// limits in a tilted room; room 84's exit rule; and the exit marker in a
// room every rule tests.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/room_setup/ExitMarkers.h"
#include "Software/Code/room_setup/LevelClearCheck.h"
#include "Software/Code/room_setup/RoomCameraAngles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
namespace script = gml::script;

class RoomSetupBenchRoom {
public:
    RoomSetupBenchRoom(int32_t room, double mode, int32_t enemies)
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"room set-up bench", {}, {}}};
        runtime_.Start({.variableCount = worldsupport::kGameVariableCount,
                        .globalCount = worldsupport::kGameGlobalCount,
                        .rooms = true,
                        .resources = true,
                        .sprites = true,
                        .instances = true,
                        .collision = true,
                        .ticks = true,
                        .tables = FillTables,
                        .events = kNoEvents,
                        .handles = true,
                        .globals = true,
                        .room = &room_});
        worldsupport::enter_room(room);
        script::set_global(GlobalSlot::hard_mode, mode);
        controller = Create(ObjectId::objGameController, 0, 0);
        exit = Create(ObjectId::objLevelExitTrigger, 0, 0);
        for (int32_t i = 0; i < enemies; ++i) Create(ObjectId::objEnemyChaserA, 32.0 * i, 0);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
    }
    RoomSetupBenchRoom(const RoomSetupBenchRoom&) = delete;
    RoomSetupBenchRoom& operator=(const RoomSetupBenchRoom&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    gml::GMLInstance* controller = nullptr;
    gml::GMLInstance* exit = nullptr;

private:
    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects(static_cast<size_t>(qwv2::catalogue::kObjectIdCount));
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) objects[static_cast<size_t>(i)].objectIndex = i;
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        database.SetObjects(objects);
        database.SetSprites({{1, 16, 16}});
    }

    gml::ResidentRoom room_{2};
    gml::HeadlessRuntime runtime_;
};

// Nothing counted where no position names the room: the flag at 0 all the
// time, so every call walks the chain.
void BM_LevelClearCheckUnnamedRoom(benchmark::State& state)
{
    RoomSetupBenchRoom room(231, 0.0, 20);
    script::Value result;
    for (auto _ : state) level_clear_check(result.out(), room.controller, room.controller);
    if (script::get(room.controller, qwv2::catalogue::VariableId::enemies_cleared) != 0.0)
        state.SkipWithError("the room was cleared");
}
BENCHMARK(BM_LevelClearCheckUnnamedRoom);

// Room 354 in the hard mode counts the base set and the hostiles.
void BM_LevelClearCheckCountingRoom354(benchmark::State& state)
{
    RoomSetupBenchRoom room(354, 1.0, 20);
    script::Value result;
    for (auto _ : state) level_clear_check(result.out(), room.controller, room.controller);
    if (script::get(room.controller, qwv2::catalogue::VariableId::enemies_cleared) != 0.0)
        state.SkipWithError("the room was cleared with its enemies");
}
BENCHMARK(BM_LevelClearCheckCountingRoom354);

// Room 231 in the hard mode: the marker entry's test, then the bounds and
// the tilt of its row, with the angle put back out of bounds each time.
void BM_RoomCameraAngleTable(benchmark::State& state)
{
    RoomSetupBenchRoom room(231, 1.0, 0);
    script::Value result;
    for (auto _ : state) {
        gml::room_array_set(gml::kViewAngle, 0, 183.0);
        room_camera_angle_table(result.out(), room.controller, room.controller);
    }
    if (gml::room_array_number(gml::kViewAngle, 0) != 181.25) state.SkipWithError("the tilt was not applied");
}
BENCHMARK(BM_RoomCameraAngleTable);

// Room 84 with its objective open: the exit is made solid every step.
void BM_ExitSolidInRoom84(benchmark::State& state)
{
    RoomSetupBenchRoom room(84, 0.0, 0);
    script::set_global(GlobalSlot::level_exit_open, 0.0);
    script::Value result;
    for (auto _ : state) exit_solid_in_room_84(result.out(), room.exit, room.exit);
    if (script::get(room.exit, script::Builtin::solid) != 1.0) state.SkipWithError("the exit is not solid");
}
BENCHMARK(BM_ExitSolidInRoom84);

// Room 231 in the hard mode runs every rule of the marker.
void BM_ExitMarkerSprite(benchmark::State& state)
{
    RoomSetupBenchRoom room(231, 1.0, 0);
    script::Value result;
    for (auto _ : state) exit_marker_sprite(result.out(), room.exit, room.exit);
    if (result.Number() != ToIndex(qwv2::catalogue::SpriteId::sprite_3968)) state.SkipWithError("not the hard marker");
}
BENCHMARK(BM_ExitMarkerSprite);

}  // namespace
