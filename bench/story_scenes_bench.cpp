// The scene controllers of the pursuer, the host and the light wall on one
// core, out of dialogue, in a 640 x 360 level room (the level controller,
// one player, the scene's actors): the pursuer's step while it pursues the
// player (the turn toward it, the speed, the frames and the hit test), the
// light wall's step while the player stands in its zone and the two doors
// swing (the music level set every step), and the light wall's draw as the
// game thread records it (seven bars with their streaks and three bands).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/story_scenes/LightWallExitScene.h"
#include "Software/Code/story_scenes/Pursuer.h"
#include "bench/support/DrawRecording.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/ScriptWorld.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kSceneBenchRoom = 289;

class SceneBenchLevel {
public:
    SceneBenchLevel()
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"story scenes bench", {}, {}}};
        runtime_.Start({.sineTable = true,
                        .variableCount = worldsupport::kGameVariableCount,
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
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        worldsupport::enter_room(kSceneBenchRoom);
        script::set_global(GlobalSlot::camera_height, 360);
        Create(ObjectId::objGameController, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 320, 180);
        script::set(player, Builtin::sprite_index, 12);
    }
    ~SceneBenchLevel() { runtime_.Stop(); }
    SceneBenchLevel(const SceneBenchLevel&) = delete;
    SceneBenchLevel& operator=(const SceneBenchLevel&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    gml::GMLInstance* player = nullptr;

private:
    // Every game object with the catalogue's parents, one 16 x 16 sprite
    // that collides.
    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects(static_cast<size_t>(kObjectIdCount));
        for (int32_t i = 0; i < kObjectIdCount; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = 0;
            objects[static_cast<size_t>(i)].collision = 1;
        }
        for (const ObjectParent& entry : kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        database.SetObjects(objects);
        database.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {1, 16, 16}));
    }

    gml::ResidentRoom room_{kSceneBenchRoom};
    gml::HeadlessRuntime runtime_;
};

// The pursuit of phase 0 with the player 200 pixels away, unarmed: its timer
// put back every step so it never winds up.
void BM_PursuerStepPursuing(benchmark::State& state)
{
    SceneBenchLevel level;
    gml::GMLInstance* pursuer = SceneBenchLevel::Create(ObjectId::objPursuer, 120, 180);
    objPursuer_Create(pursuer, pursuer);
    script::set(pursuer, VariableId::intro_active, 0);
    script::set(pursuer, VariableId::delay, 0);
    for (auto _ : state) {
        script::set(pursuer, VariableId::phase_timer, 240);
        objPursuer_Step(pursuer, pursuer);
    }
    if (script::get(pursuer, Builtin::speed) < 2.0) state.SkipWithError("the pursuit did not run");
}
BENCHMARK(BM_PursuerStepPursuing)->Unit(benchmark::kMicrosecond);

// The player in the zone with both exit doors half open, turned back every
// step: the freeze, the doors' turn, solidity and music level.
void BM_LightWallStepDoorsOpening(benchmark::State& state)
{
    SceneBenchLevel level;
    gml::GMLInstance* wall = SceneBenchLevel::Create(ObjectId::objLightWallExitScene, 264, 0);
    objLightWallExitScene_Create(wall, wall);
    script::set(wall, VariableId::x1, 264);
    script::set(wall, VariableId::y2, 160);
    gml::GMLInstance* left = SceneBenchLevel::Create(ObjectId::object_1835, 304, 150);
    gml::GMLInstance* right = SceneBenchLevel::Create(ObjectId::object_1836, 336, 150);
    for (auto _ : state) {
        script::set(left, Builtin::image_angle, 45);
        script::set(right, Builtin::image_angle, 315);
        objLightWallExitScene_Step(wall, wall);
    }
    if (script::get(left, Builtin::image_angle) != 46.0) state.SkipWithError("the doors did not turn");
}
BENCHMARK(BM_LightWallStepDoorsOpening)->Unit(benchmark::kMicrosecond);

void BM_LightWallDrawRecording(benchmark::State& state)
{
    SceneBenchLevel level;
    gml::GMLInstance* wall = SceneBenchLevel::Create(ObjectId::objLightWallExitScene, 264, 0);
    objLightWallExitScene_Create(wall, wall);
    script::set(wall, VariableId::x1, 264);
    script::set(wall, VariableId::y2, 160);
    benchsupport::time_draw_recording(state, [wall] { objLightWallExitScene_Draw(wall, wall); });
    if (script::get(wall, VariableId::loop_index) != 7.0) state.SkipWithError("not every bar was drawn");
}
BENCHMARK(BM_LightWallDrawRecording);

}  // namespace
