// The level cars' step at rest on one core, the player near: the arrival
// car, the panel-door car and the variant car with the exit open and the
// player 40 pixels below (the door held open, the distance and the touch
// test every step), and the follower pickup car with the exit open (its
// touch test).
#include <benchmark/benchmark.h>

#include "Software/Code/base/Registration.h"
#include "Software/Code/scenes/story_cars/ArrivalCars.h"
#include "Software/Code/scenes/story_cars/FollowerPickupCar.h"
#include "Software/Code/scenes/story_cars/PanelDoorCar.h"
#include "Software/Code/scenes/story_cars/VariantArrivalCar.h"
#include "bench/support/ScreenBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables story_cars_registrations();
}  // namespace qwv2

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;

// A level of the bench room: the game's objects, each with a 32 x 32 sprite
// about its centre and collisions, and the story characters' tables.
class LevelCarsBenchRoom {
public:
    LevelCarsBenchRoom()
    {
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        worldsupport::enter_room(ToIndex(RoomId::room_58));
    }
    ~LevelCarsBenchRoom() { benchsupport::ScreenBenchRoom::Drain(); }
    LevelCarsBenchRoom(const LevelCarsBenchRoom&) = delete;
    LevelCarsBenchRoom& operator=(const LevelCarsBenchRoom&) = delete;

    static gml::GMLInstance* Create(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }

private:
    static void Level(gml::HeadlessOptions& options)
    {
        options.collision = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::level_object_records());
            worldsupport::use_square_sprites(data, 32);
        };
    }

    benchsupport::ScreenBenchRoom base_{"level cars bench", {qwv2::story_cars_registrations()}, &Level};
};

using Step = void (*)(gml::GMLInstance*, gml::GMLInstance*);

// The car at rest in an open level with the player 40 pixels below it,
// outside its mask; the door opened before the timing starts.
void CarStepPlayerNear(benchmark::State& state, ObjectId object, SpriteId parked, Step step)
{
    LevelCarsBenchRoom room;
    gml::GMLInstance* player = LevelCarsBenchRoom::Create(ObjectId::objRushPlayer, 320, 220);
    script::set(player, script::Builtin::visible, 1);
    gml::GMLInstance* car = LevelCarsBenchRoom::Create(object, 320, 180);
    script::set(car, script::Builtin::sprite_index, ToIndex(parked));
    script::set(car, script::Builtin::image_speed, 0);
    script::set_global(GlobalSlot::level_exit_open, 1);
    for (int i = 0; i < 40; ++i) step(car, car);
    for (auto _ : state) step(car, car);
    if (script::get(car, VariableId::boarding) != 0) state.SkipWithError("the player boarded");
    script::set_global(GlobalSlot::level_exit_open, 0);
}

void BM_ArrivalCarStepPlayerNear(benchmark::State& state)
{
    CarStepPlayerNear(state, ObjectId::objArrivalCar, SpriteId::sprite_392, arrival_car_step);
}
BENCHMARK(BM_ArrivalCarStepPlayerNear);

void BM_PanelDoorCarStepPlayerNear(benchmark::State& state)
{
    CarStepPlayerNear(state, ObjectId::objPanelDoorCar, SpriteId::sprite_1933, objPanelDoorCar_Step);
}
BENCHMARK(BM_PanelDoorCarStepPlayerNear);

void BM_VariantCarStepPlayerNear(benchmark::State& state)
{
    CarStepPlayerNear(state, ObjectId::objVariantArrivalCar, SpriteId::sprite_2439, objVariantArrivalCar_Step);
}
BENCHMARK(BM_VariantCarStepPlayerNear);

void BM_FollowerPickupCarStepPlayerNear(benchmark::State& state)
{
    CarStepPlayerNear(state, ObjectId::objFollowerPickupCar, SpriteId::sprite_2273, objFollowerPickupCar_Step);
}
BENCHMARK(BM_FollowerPickupCarStepPlayerNear);

}  // namespace
