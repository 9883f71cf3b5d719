// The scene controllers of the pursuer and the light wall on one core, out
// of dialogue, in a 640 x 360 level room (the level controller, one
// player, the scene's actors): the pursuer's step while it pursues the
// player (the turn toward it, the speed, the frames and the hit test), the
// light wall's step while the player stands in its zone and the two doors
// swing (the music level set every step), and the light wall's draw as the
// game thread records it (seven bars with their streaks and three bands).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/story_scenes/LightWallExitScene.h"
#include "Software/Code/scenes/story_scenes/Pursuer.h"
#include "bench/support/DrawRecording.h"
#include "bench/support/LevelBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kSceneBenchRoom = 289;

// The level with its controller and an unarmed player in the middle.
class SceneBenchLevel : public benchsupport::LevelBenchRoom {
public:
    SceneBenchLevel() : LevelBenchRoom("story scenes bench", kSceneBenchRoom)
    {
        script::set_global(GlobalSlot::camera_height, 360);
        Create(ObjectId::objGameController, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 320, 180);
        script::set(player, Builtin::sprite_index, 12);
    }

    gml::GMLInstance* player = nullptr;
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
    // Up to its full speed first.
    for (int i = 0; i < 30; ++i) objPursuer_Step(pursuer, pursuer);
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
