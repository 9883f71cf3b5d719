// Cost of the event machinery: handler lookup, sending one event, the
// update phases per instance, `with` per instance and alarm ticks.
#include <cstdint>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/with/WithIterator.h"

namespace {

constexpr int32_t kObjects = 64;
constexpr int32_t kInstances = 2048;

int32_t g_sink = 0;
void counting_handler(gml::GMLInstance*, gml::GMLInstance*) { ++g_sink; }

// Every object has create, step, draw, begin and end step, alarm 0 and a
// collision; odd objects are children of the object before them, so half
// of the dispatcher answers come from a parent.
std::vector<gml::EventRegistration> bench_events()
{
    std::vector<gml::EventRegistration> events;
    for (int32_t o = 0; o < kObjects; ++o) {
        events.push_back({o, gml::kEventCreate, 0, counting_handler});
        events.push_back({o, gml::kEventStep, gml::kStepNormal, counting_handler});
        events.push_back({o, gml::kEventDraw, 0, counting_handler});
        if (o % 2 == 0) {
            events.push_back({o, gml::kEventStep, gml::kStepBegin, counting_handler});
            events.push_back({o, gml::kEventStep, gml::kStepEnd, counting_handler});
            events.push_back({o, gml::kEventAlarm, 0, counting_handler});
            events.push_back({o, gml::kEventCollision, 5, counting_handler});
        }
    }
    return events;
}

std::vector<int32_t> bench_parents()
{
    std::vector<int32_t> parents(kObjects, -1);
    for (int32_t o = 1; o < kObjects; o += 2) parents[static_cast<size_t>(o)] = o - 1;
    return parents;
}

// A world of kObjects objects; instances created on demand.
class World {
public:
    explicit World(bool withHandlers)
    {
        if (withHandlers) events_ = bench_events();
        lists_[0] = {"bench", events_, {}};
        runtime_.Start({.variableCount = 48 + 64,
                        .rooms = true,
                        .resources = true,
                        .sprites = true,
                        .instances = true,
                        .collision = true,
                        .ticks = true,
                        .tables = FillTables,
                        .events = lists_,
                        .handles = true,
                        .room = &room_,
                        .roomWidth = 4096.0,
                        .roomHeight = 4096.0});
    }

    void Fill(int32_t count, int32_t objectCount = kObjects)
    {
        for (int32_t i = 0; i < count; ++i) {
            gml::GMLValue x, y, o, result;
            gml::value_init_real(&x, 10 + i % 1000);
            gml::value_init_real(&y, 10 + i / 1000);
            gml::value_init_real(&o, i % objectCount);
            gml::instance_create(&result, &x, &y, &o);
        }
    }

private:
    // The objects with sprite 0 (four frames) and the bench's parents.
    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects(kObjects);
        const std::vector<int32_t> parents = bench_parents();
        for (int32_t i = 0; i < kObjects; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = 0;
            objects[static_cast<size_t>(i)].parentIndex = parents[static_cast<size_t>(i)];
        }
        database.SetObjects(std::move(objects));
        database.SetSprites({{4, 16, 16}});
    }

    gml::ResidentRoom room_{1};
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::HeadlessRuntime runtime_;
};

void BM_LookupTable(benchmark::State& state)
{
    World world(true);
    const uint32_t type = static_cast<uint32_t>(state.range(0));
    int32_t object = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gml::event_lookup(object, type, 0));
        object = (object + 1) & (kObjects - 1);
    }
}
BENCHMARK(BM_LookupTable)->Arg(gml::kEventCreate)->Arg(gml::kEventStep)->Arg(gml::kEventDraw);

// Dispatcher answers: own entries (even objects) and through the fallback
// (odd objects), and a pair nobody holds.
void BM_LookupDispatcher(benchmark::State& state)
{
    World world(true);
    const int32_t subtype = static_cast<int32_t>(state.range(0));
    int32_t object = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gml::event_lookup(object, gml::kEventAlarm, subtype));
        object = (object + 1) & (kObjects - 1);
    }
}
BENCHMARK(BM_LookupDispatcher)->Arg(0)->Arg(7);

// One event sent to an instance, handler included (it only counts).
void BM_SendEvent(benchmark::State& state)
{
    World world(true);
    world.Fill(kObjects);
    std::vector<gml::GMLInstanceCore*> cores;
    for (gml::GMLInstanceCore* c = gml::InstanceManager::Instance()->ByObject().Head(); c; c = c->nextByObject)
        cores.push_back(c);
    const bool alarm = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        if (alarm) cores[i]->SendAlarm(0);
        else cores[i]->SendCreate();
        i = (i + 1) & (cores.size() - 1);
    }
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_SendEvent)->Arg(0)->Arg(1);

// The handler alone, to subtract from BM_SendEvent.
void BM_CallHandlerOnly(benchmark::State& state)
{
    gml::EventHandler handler = counting_handler;
    benchmark::DoNotOptimize(handler);
    for (auto _ : state) handler(nullptr, nullptr);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_CallHandlerOnly);

// The whole update (begin step with alarms, tick manager, step with
// animation, end step with the outside test) of 2048 instances. Arg 0: no
// handlers at all; arg 1: counting handlers on every object.
void BM_UpdateInstances(benchmark::State& state)
{
    World world(state.range(0) != 0);
    world.Fill(kInstances);
    for (auto _ : state) gml::events_update_instances(1.0);
    state.SetItemsProcessed(state.iterations() * kInstances);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_UpdateInstances)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawInstances(benchmark::State& state)
{
    World world(true);
    world.Fill(kInstances);
    for (auto _ : state) gml::events_draw_instances();
    state.SetItemsProcessed(state.iterations() * kInstances);
}
BENCHMARK(BM_DrawInstances)->Unit(benchmark::kMicrosecond);

// `with` over an object holding 2048 instances, per instance visited.
void BM_WithOverObject(benchmark::State& state)
{
    World world(false);
    world.Fill(kInstances, 1);
    int64_t visited = 0;
    for (auto _ : state) {
        gml::GMLValue object;
        gml::value_init_real(&object, 0);
        gml::WithIterator it = gml::with_iterator_create(&object);
        while (gml::with_iterator_has_more(it)) {
            gml::GMLInstance* i = gml::with_iterator_current(it);
            if (gml::with_instance_active(i)) ++visited;
            gml::with_iterator_advance(it);
        }
        gml::with_iterator_release(it);
    }
    state.SetItemsProcessed(visited);
}
BENCHMARK(BM_WithOverObject)->Unit(benchmark::kMicrosecond);

// One instance's alarm table with four running alarms that never run out.
void BM_AlarmTick(benchmark::State& state)
{
    gml::AlarmTable table(-1);
    for (int32_t n = 0; n < 4; ++n) table.GetAlarm(n)->alarm_set_steps(1 << 30);
    for (auto _ : state) table.TickAll();
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_AlarmTick);

}  // namespace
