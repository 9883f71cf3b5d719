// One step of each level exit in a cleared 640 x 360 level room (the level
// controller, 40 walls, one player): the folding gate while it pulls the
// player in and while it waits, the exit zone while it pulls the player, the
// passage while the player is not at it, the top edge while it walks the
// player out, and a cleared-level exit while it walks the player out with
// its request. The player's position is put back every iteration.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/LevelBenchRoom.h"
#include "Software/Code/scenes/scene_start/FoldingGateExit.h"
#include "Software/Code/scenes/story_scenes/ClearedLevelExit.h"
#include "Software/Code/scenes/story_scenes/LevelExitTriggers.h"
#include "Software/Code/scenes/story_scenes/PassageExit.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kExitBenchRoom = 127;

class ExitBenchLevel : public benchsupport::LevelBenchRoom {
public:
    ExitBenchLevel() : LevelBenchRoom("level exits bench", kExitBenchRoom)
    {
        controller = Create(ObjectId::objGameController, 0, 0);
        for (int32_t i = 0; i < 40; ++i) Create(ObjectId::objWall, 16.0 * i, 8);
        player = Create(ObjectId::objPlayerWithUseKey, 320, 200);
        script::set(player, Builtin::sprite_index, 12);
        gate = Create(ObjectId::objFoldingGateExit, 100, 200);
        // No event tables here: the gate's create (its zone) runs by hand.
        objFoldingGateExit_Create(gate, gate);
        zone = Create(ObjectId::objExitZone, 500, 200);
        passage = Create(ObjectId::objPassageExit, 400, 300);
        top = Create(ObjectId::objTopEdgeExit, 320, 16);
        cleared = Create(ObjectId::objClearedLevelExit, 0, 0);
        script::set_global(GlobalSlot::level_cleared, 1.0);
    }
    void PlayerAt(double x, double y) { MoveTo(player, x, y); }

    gml::GMLInstance* controller = nullptr;
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* gate = nullptr;
    gml::GMLInstance* zone = nullptr;
    gml::GMLInstance* passage = nullptr;
    gml::GMLInstance* top = nullptr;
    gml::GMLInstance* cleared = nullptr;
};

void BM_FoldingGateStepPulling(benchmark::State& state)
{
    ExitBenchLevel level;
    for (auto _ : state) {
        level.PlayerAt(104, 202);
        objFoldingGateExit_Step(level.gate, level.gate);
    }
    if (script::get(level.gate, VariableId::pull_state) == 0.0) state.SkipWithError("the gate did not pull");
}
BENCHMARK(BM_FoldingGateStepPulling)->Unit(benchmark::kMicrosecond);

void BM_FoldingGateStepWaiting(benchmark::State& state)
{
    ExitBenchLevel level;
    level.PlayerAt(320, 300);
    for (auto _ : state) objFoldingGateExit_Step(level.gate, level.gate);
}
BENCHMARK(BM_FoldingGateStepWaiting)->Unit(benchmark::kMicrosecond);

void BM_ExitZoneStepPulling(benchmark::State& state)
{
    ExitBenchLevel level;
    for (auto _ : state) {
        level.PlayerAt(510, 200);
        objExitZone_Step(level.zone, level.zone);
    }
    if (script::get(level.controller, VariableId::fade_mode) != 1.0) state.SkipWithError("no request");
}
BENCHMARK(BM_ExitZoneStepPulling)->Unit(benchmark::kMicrosecond);

void BM_PassageStepWaiting(benchmark::State& state)
{
    ExitBenchLevel level;
    level.PlayerAt(320, 200);
    for (auto _ : state) objPassageExit_Step(level.passage, level.passage);
}
BENCHMARK(BM_PassageStepWaiting)->Unit(benchmark::kMicrosecond);

void BM_TopEdgeStepWalkingOut(benchmark::State& state)
{
    ExitBenchLevel level;
    for (auto _ : state) {
        level.PlayerAt(320, -4);
        objTopEdgeExit_Step(level.top, level.top);
    }
}
BENCHMARK(BM_TopEdgeStepWalkingOut)->Unit(benchmark::kMicrosecond);

void BM_ClearedLevelExitStepWalkingOut(benchmark::State& state)
{
    ExitBenchLevel level;
    for (auto _ : state) {
        level.PlayerAt(320, 500);
        objClearedLevelExit_Step(level.cleared, level.cleared);
    }
    if (script::get(level.controller, VariableId::fading_out) != 1.0) state.SkipWithError("no request");
}
BENCHMARK(BM_ClearedLevelExitStepWalkingOut)->Unit(benchmark::kMicrosecond);

}  // namespace
