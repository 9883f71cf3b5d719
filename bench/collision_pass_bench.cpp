// The collision pass and the meeting query in a room of 2048 instances of
// 32 x 32 spread over the 1536 x 1536 grid.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml;

int collision_pass_bench_events = 0;

void collision_pass_bench_handler(GMLInstance*, GMLInstance*) { ++collision_pass_bench_events; }

// Objects 0 (the crowd) and 1 (the movers with collision events against
// object 0), both with sprite 0 of 32 x 32; a current room of 1536 x 1536.
const EventRegistration kPassEvents[] = {
    {1, kEventCollision, 0, &collision_pass_bench_handler},
    {0, kEventCollision, 1, &collision_pass_bench_handler},
};
const RegistrationList kPassLists[] = {{"bench", kPassEvents, {}}};

void fill_pass_tables(ResourceDatabase& data)
{
    std::vector<ObjectRecord> objects(2);
    for (int32_t i = 0; i < 2; ++i) {
        objects[i].objectIndex = i;
        objects[i].spriteIndex = 0;
        objects[i].collision = 1;
    }
    data.SetObjects(objects);
    data.SetSprites({{1, 32, 32}});
}

struct PassWorld {
    ResidentRoom room{0};
    std::vector<GMLInstance*> instances;
    HeadlessRuntime runtime{{.sineTable = true,
                             .variableCount = 48 + 100,
                             .rooms = true,
                             .resources = true,
                             .instances = true,
                             .collision = true,
                             .tables = fill_pass_tables,
                             .events = kPassLists,
                             .handles = true,
                             .room = &room,
                             .roomWidth = 1536,
                             .roomHeight = 1536}};

    PassWorld() { CollisionManager::Instance()->SetupGrid(1536, 1536, 16, 16); }

    // 2048 instances at random places; the first `movers` of object 1.
    void Populate(int32_t movers, double speed)
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> place(0.0, 1536.0 - 32.0);
        std::uniform_real_distribution<double> turn(0.0, 360.0);
        for (int32_t i = 0; i < CollisionManager::kShapeCount; ++i) {
            GMLValue x, y, object, result;
            value_init_real(&x, place(random));
            value_init_real(&y, place(random));
            value_init_real(&object, i < movers ? 1 : 0);
            instance_create(&result, &x, &y, &object);
            GMLInstanceCore* core = InstanceManager::Instance()->FindById(value_to_int(&result));
            GMLInstance* instance = core->instance;
            instance->SetSpeed(speed);
            instance->SetDirection(turn(random));
            instances.push_back(instance);
        }
        CollisionManager::Instance()->FlushDirty();
    }

    // Every instance turns round, so the crowd stays where it is.
    void TurnRound()
    {
        for (GMLInstance* instance : instances) instance->SetDirection(instance->core->direction + 180.0);
    }
};

// The pass over 2048 instances moving by speed 1; the argument is the
// number of them with collision events against the others.
void BM_CollisionPass(benchmark::State& state)
{
    PassWorld world;
    const int32_t movers = static_cast<int32_t>(state.range(0));
    world.Populate(movers, 1.0);
    if (movers > 0) CollisionManager::Instance()->SetEventList(1, {0});
    collision_pass_bench_events = 0;
    for (auto _ : state) {
        CollisionManager::Instance()->Update();
        state.PauseTiming();
        world.TurnRound();
        state.ResumeTiming();
    }
    state.counters["events"] = benchmark::Counter(collision_pass_bench_events, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CollisionPass)->Arg(0)->Arg(512)->Unit(benchmark::kMillisecond);

// place_meeting among 2048 still shapes, from a caller that stays put: the
// caller's shape is entered at the trial place and back again each time.
void BM_PlaceMeeting(benchmark::State& state)
{
    PassWorld world;
    world.Populate(0, 0.0);
    GMLInstance* self = world.instances[1000];
    GMLValue x, y, object, result;
    value_init_real(&x, self->core->x + 3.0);
    value_init_real(&y, self->core->y + 2.0);
    value_init_real(&object, 0);
    // How many shapes share the caller's cells.
    std::vector<CollisionShape*> near;
    CollisionManager::Instance()->CandidatesInCells(self->core->shape, near, false);
    state.counters["in_cells"] = static_cast<double>(near.size());
    for (auto _ : state) benchmark::DoNotOptimize(place_meeting(&result, self, self, &x, &y, &object));
}
BENCHMARK(BM_PlaceMeeting);

}  // namespace
