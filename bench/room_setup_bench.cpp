// The room set-up scripts on one core: the level-clear check in a room no
// position names and in room 354 (hard), counting 20 enemies; the view
// limits in a tilted room; room 84's exit rule; and the exit marker in a
// room every rule tests.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/level/room_setup/ExitMarkers.h"
#include "Software/Code/level/room_setup/LevelClearCheck.h"
#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "bench/support/ScreenBenchRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
namespace script = gml::script;

// A room of the game's objects (ScreenBenchRoom) entered as the given room
// in the given mode, with the level controller, an exit and a number of
// enemies.
class RoomSetupBenchRoom {
public:
    RoomSetupBenchRoom(int32_t room, double mode, int32_t enemies)
    {
        worldsupport::enter_room(room);
        script::set_global(GlobalSlot::hard_mode, mode);
        controller = Create(ObjectId::objGameController, 0, 0);
        exit = Create(ObjectId::objLevelExitTrigger, 0, 0);
        for (int32_t i = 0; i < enemies; ++i) Create(ObjectId::objEnemyChaserA, 32.0 * i, 0);
    }

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }

    benchsupport::ScreenBenchRoom base{"room set-up bench", {}};
    gml::GMLInstance* controller = nullptr;
    gml::GMLInstance* exit = nullptr;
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
