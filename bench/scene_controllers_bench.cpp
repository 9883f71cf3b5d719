// One step of a story-scene controller out of dialogue, in a 640 x 360
// scene room (the level controller, 40 walls, the player, the scene's
// actors): the character swap scene while its first actor walks up to the
// player, and the walk-in dialogue scene while it walks the player up. The
// moved positions are put back every iteration.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/story_scenes/CharacterSwapScene.h"
#include "Software/Code/story_scenes/WalkInDialogueScene.h"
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

constexpr int32_t kSceneBenchRoom = 127;

class SceneBenchRoom {
public:
    SceneBenchRoom()
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"scene controllers bench", {}, {}}};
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
    ~SceneBenchRoom() { runtime_.Stop(); }
    SceneBenchRoom(const SceneBenchRoom&) = delete;
    SceneBenchRoom& operator=(const SceneBenchRoom&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        script::Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
    static void MoveTo(gml::GMLInstance* instance, double x, double y)
    {
        script::set(instance, Builtin::x, x);
        script::set(instance, Builtin::y, y);
    }

    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* actor = nullptr;
    gml::GMLInstance* swap = nullptr;
    gml::GMLInstance* walkIn = nullptr;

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
