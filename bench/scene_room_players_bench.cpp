// The scene-room player characters on one core: the drive scene's step with
// the second look (the road at 12 a step, streaks at the right edge, the
// traffic made, moved and removed), and a scene controller's step out of
// dialogue: the walk-out scene's character playing its frames with the
// nearest prop set and the props it touches pushed.
#include <benchmark/benchmark.h>

#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/story_scenes/DriveScenePlayer.h"
#include "Software/Code/scenes/story_scenes/WalkOutPlayer.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;

// A 480 x 256 drive room (or a level of the walk-out scene) with the game's
// objects, 16 x 16 sprites about their centres, collisions and the story
// scenes' tables.
class SceneRoomBenchRoom {
public:
    SceneRoomBenchRoom()
    {
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        worldsupport::enter_room(ToIndex(RoomId::room_50));
        worldsupport::set_room_globals(480, 256);
    }
    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }
    // The instances destroyed meanwhile taken off their lists.
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }

private:
    static void Level(gml::HeadlessOptions& options)
    {
        options.collision = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::level_object_records());
            worldsupport::use_square_sprites(data, 16);
        };
    }

    benchsupport::ScreenBenchRoom base_{"scene room bench", {qwv2::story_scenes_registrations()}, &Level};
};

// The drive scene settled with its second look, between two dialogues: the
// road at 12 a step makes streaks and traffic; the streaks (removed by their
// own step in the game) are cleared outside the timing every 256 steps.
void BM_DriveScenePlayerStepTraffic(benchmark::State& state)
{
    SceneRoomBenchRoom room;
    gml::GMLInstance* car = SceneRoomBenchRoom::Create(ObjectId::objDriveScenePlayer, 0, 128);
    script::set(car, script::Builtin::x, 160);
    script::set(car, script::Builtin::sprite_index, ToIndex(SpriteId::sprite_1888));
    script::set(car, VariableId::scene_state, 3);
    script::set(car, VariableId::delay, 1e9);
    gml::room_array_set(gml::kBackgroundHSpeed, 0, -12);
    gml::room_array_set(gml::kBackgroundIndex, 0, ToIndex(BackgroundId::background_53));
    int64_t steps = 0;
    for (auto _ : state) {
        objDriveScenePlayer_Step(car, car);
        if ((++steps & 255) == 0) {
            state.PauseTiming();
            script::with_object(ObjectId::objSpeedStreak,
                                [](gml::GMLInstance* streak) { gml::instance_destroy(streak); });
            SceneRoomBenchRoom::Flush();
            state.ResumeTiming();
        }
    }
    if (script::get(car, script::Builtin::sprite_index) != ToIndex(SpriteId::sprite_1888))
        state.SkipWithError("the second look was lost");
}
BENCHMARK(BM_DriveScenePlayerStepTraffic);

// The walk-out scene's character out of dialogue in state 1: its frames,
// the camera following it, the nearest of four props A set to frame 0 and
// the props B touching it pushed left.
void BM_WalkOutPlayerStepOutOfDialogue(benchmark::State& state)
{
    SceneRoomBenchRoom room;
    for (double x : {100.0, 200.0, 300.0, 400.0}) SceneRoomBenchRoom::Create(ObjectId::objWalkOutPropA, x, 100);
    for (double x : {236.0, 250.0, 380.0}) SceneRoomBenchRoom::Create(ObjectId::objWalkOutPropB, x, 200);
    gml::GMLInstance* walker = SceneRoomBenchRoom::Create(ObjectId::objWalkOutPlayer, 240, 200);
    script::set(walker, VariableId::scene_state, 1);
    script::set(walker, VariableId::timer, 0);
    for (auto _ : state) {
        script::set(walker, script::Builtin::image_index, 0);
        objWalkOutPlayer_Step(walker, walker);
    }
    if (script::get(walker, VariableId::scene_state) != 1) state.SkipWithError("the walk began");
}
BENCHMARK(BM_WalkOutPlayerStepOutOfDialogue);

}  // namespace
