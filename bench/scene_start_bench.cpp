// The level's cars, exit vehicle and level-clear banner on one core: a car's
// step while the player walks near it in a cleared level (the door, the
// distance and the touch test), an exit vehicle's step with the room clear
// and the player beside it (the touch test with its body mask, the door),
// and the banner's step with every letter shown at full extrusion (every
// layer of every letter recorded into its surface).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/scene_start/ExitVehicle.h"
#include "Software/Code/scenes/scene_start/SceneStartCars.h"
#include "Software/Code/scenes/story_scenes/LevelClearBanner.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "bench/support/ScreenBenchRoom.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;

// Every letter 10 pixels wide and 20 high.
class SceneStartBenchFonts : public gml::FontManager {
public:
    int32_t GetStringWidth(TxStringView text) override { return 10 * text.Length(); }
    int32_t GetStringHeight(TxStringView text) override { return text.Length() > 0 ? 20 : 0; }
};

// The menu screens' bench room as a level: the game's objects (every one
// with a 32 x 32 sprite about its centre and collisions; the exit
// vehicle's body 96 x 96), collisions, fonts that measure every letter 10
// by 20, and the tables of the cars, the vehicle and the banner.
class SceneStartBenchRoom {
public:
    SceneStartBenchRoom()
    {
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        gml::FontManager::Create<SceneStartBenchFonts>();
        script::set_global(GlobalSlot::camera_height, 360);
        worldsupport::enter_room(ToIndex(RoomId::room_58));
    }
    ~SceneStartBenchRoom()
    {
        benchsupport::ScreenBenchRoom::Drain();
        gml::FontManager::Destroy();
    }
    SceneStartBenchRoom(const SceneStartBenchRoom&) = delete;
    SceneStartBenchRoom& operator=(const SceneStartBenchRoom&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }
    static void Drain() { benchsupport::ScreenBenchRoom::Drain(); }

private:
    static void Level(gml::HeadlessOptions& options)
    {
        options.collision = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::level_object_records());
            worldsupport::use_square_sprites(data, 32, {{ToIndex(SpriteId::sprite_1331), {1, 96, 96}}});
        };
    }

    benchsupport::ScreenBenchRoom base_{
        "scene start bench", {qwv2::scene_start_registrations(), qwv2::story_scenes_registrations()}, &Level};
};

// A cleared level's car with the player 40 pixels below it, outside its
// mask: the door stays open, the touch test runs every step.
void BM_SceneStartCarStepPlayerNear(benchmark::State& state)
{
    SceneStartBenchRoom room;
    SceneStartBenchRoom::Create(ObjectId::objRushPlayer, 320, 220);
    gml::GMLInstance* car = SceneStartBenchRoom::Create(ObjectId::objSceneStart, 320, 180);
    script::set_global(GlobalSlot::level_cleared, 1);
    for (int i = 0; i < 12; ++i) scene_start_car_step(car, car);
    for (auto _ : state) scene_start_car_step(car, car);
    if (script::get(car, VariableId::door_open) != 6 || script::get(car, VariableId::boarding) != 0)
        state.SkipWithError("the door did not follow the player");
}
BENCHMARK(BM_SceneStartCarStepPlayerNear);

// A clear room's exit vehicle with the player beside it, latched: the door
// held open, the touch test with the body mask every step.
void BM_ExitVehicleStepPlayerLatched(benchmark::State& state)
{
    SceneStartBenchRoom room;
    SceneStartBenchRoom::Create(ObjectId::objRushPlayer, 340, 180);
    gml::GMLInstance* vehicle = SceneStartBenchRoom::Create(ObjectId::objExitVehicle, 320, 180);
    script::set(vehicle, VariableId::delay, 1);
    for (int i = 0; i < 56; ++i) objExitVehicle_Step(vehicle, vehicle);
    for (auto _ : state) objExitVehicle_Step(vehicle, vehicle);
    if (script::get(vehicle, script::Builtin::image_index) != 14) state.SkipWithError("the door did not open");
}
BENCHMARK(BM_ExitVehicleStepPlayerLatched);

// The banner with all eleven letters shown, the wave and the extrusion at
// their start each time (so every step draws up to 24 layers a letter).
void BM_LevelClearBannerStepAllLetters(benchmark::State& state)
{
    SceneStartBenchRoom room;
    gml::GMLInstance* banner = SceneStartBenchRoom::Create(ObjectId::objLevelClearBanner, 0, 0);
    for (int i = 0; i < 42; ++i) {
        objLevelClearBanner_Step(banner, banner);
        SceneStartBenchRoom::Drain();
    }
    if (gml::value_number(gml::value_element_get(script::slot(banner, VariableId::ready), 10)) <= 0)
        state.SkipWithError("not every letter is shown");
    for (auto _ : state) {
        script::set(banner, VariableId::dir, 0);
        script::set(banner, VariableId::fade, 1);
        objLevelClearBanner_Step(banner, banner);
        state.PauseTiming();
        SceneStartBenchRoom::Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelClearBannerStepAllLetters);

}  // namespace
