// One step of a story-scene controller out of dialogue, in a 640 x 360
// scene room (the level controller, 40 walls, the player, the scene's
// actors): the character swap scene while its first actor walks up to the
// player, and the walk-in dialogue scene while it walks the player up. The
// moved positions are put back every iteration.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/support/LevelBenchRoom.h"
#include "Software/Code/scenes/story_scenes/CharacterSwapScene.h"
#include "Software/Code/scenes/story_scenes/WalkInDialogueScene.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kSceneBenchRoom = 127;

class SceneBenchRoom : public benchsupport::LevelBenchRoom {
public:
    SceneBenchRoom() : LevelBenchRoom("scene controllers bench", kSceneBenchRoom)
    {
        Create(ObjectId::objGameController, 0, 0);
        for (int32_t i = 0; i < 40; ++i) Create(ObjectId::objWall, 16.0 * i, 8);
        player = Create(ObjectId::objPlayerWithUseKey, 370, 150);
        script::set(player, Builtin::sprite_index, 12);
        actor = Create(ObjectId::objSwapSceneActorA, 370, 60);
        Create(ObjectId::objSwapSceneActorB, 390, 260);
        Create(ObjectId::objSwapSceneActorC, 300, 250);
        Create(ObjectId::objSwapSceneActorD, 500, 250);
        swap = Create(ObjectId::objCharacterSwapScene, 40, 40);
        objCharacterSwapScene_Create(swap, swap);
        script::set(swap, VariableId::state, 2.0);
        walkIn = Create(ObjectId::objWalkInDialogueScene, 384, 120);
        objWalkInDialogueScene_Create(walkIn, walkIn);
    }

    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* actor = nullptr;
    gml::GMLInstance* swap = nullptr;
    gml::GMLInstance* walkIn = nullptr;
};

void BM_CharacterSwapStepWalkUp(benchmark::State& state)
{
    SceneBenchRoom room;
    for (auto _ : state) {
        room.MoveTo(room.actor, 370, 60);
        objCharacterSwapScene_Step(room.swap, room.swap);
    }
    if (script::get(room.actor, Builtin::y) == 60.0) state.SkipWithError("the actor did not walk");
}
BENCHMARK(BM_CharacterSwapStepWalkUp)->Unit(benchmark::kMicrosecond);

void BM_WalkInStepWalkingThePlayer(benchmark::State& state)
{
    SceneBenchRoom room;
    for (auto _ : state) {
        room.MoveTo(room.player, 380, 300);
        objWalkInDialogueScene_Step(room.walkIn, room.walkIn);
    }
    if (script::get(room.player, Builtin::y) == 300.0) state.SkipWithError("the player was not walked");
}
BENCHMARK(BM_WalkInStepWalkingThePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
