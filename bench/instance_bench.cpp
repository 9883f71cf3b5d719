// Instance creation and the walks over instances.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml;

constexpr int32_t kObjects = 64;

// A world of 64 objects in a two-level family (every object below 8 has a
// parent among 0..7), 32 sprites, with a current room.
void fill_instance_tables(ResourceDatabase& data)
{
    std::vector<ObjectRecord> objects(kObjects);
    for (int32_t i = 0; i < kObjects; ++i) {
        objects[i].objectIndex = i;
        objects[i].spriteIndex = i % 32;
        objects[i].depth = (i % 5) * 10;
        objects[i].parentIndex = i >= 8 ? i % 8 : -1;
        objects[i].collision = i % 2;
    }
    data.SetObjects(objects);
    data.SetSprites(std::vector<SpriteSize>(32, SpriteSize{4, 16, 16}));
}

struct World {
    ResidentRoom room{0};
    HeadlessRuntime runtime{{.sineTable = true,
                             .variableCount = 48 + 1000,
                             .rooms = true,
                             .resources = true,
                             .instances = true,
                             .collision = true,
                             .tables = fill_instance_tables,
                             .handles = true,
                             .room = &room}};

    static void DestroyAll()
    {
        std::vector<GMLInstance*> all = all_instances_list().Items();
        for (GMLInstance* instance : all) instance_destroy(instance);
        InstanceManager::Instance()->FlushDestroyQueue();
        CollisionManager::Instance()->FlushDirty();
    }
};

void BM_InstanceCreate(benchmark::State& state)
{
    World world;
    GMLValue x, y, object, result;
    value_init_real(&x, 100);
    value_init_real(&y, 200);
    int32_t made = 0;
    int32_t next = 0;
    for (auto _ : state) {
        value_init_real(&object, 8 + (next++ % (kObjects - 8)));
        benchmark::DoNotOptimize(instance_create(&result, &x, &y, &object));
        if (++made == 1024) {
            state.PauseTiming();
            World::DestroyAll();
            made = 0;
            state.ResumeTiming();
        }
    }
    World::DestroyAll();
}
BENCHMARK(BM_InstanceCreate);

void Populate(int32_t count)
{
    GMLValue x, y, object, result;
    value_init_real(&x, 1);
    value_init_real(&y, 2);
    for (int32_t i = 0; i < count; ++i) {
        value_init_real(&object, 8 + i % (kObjects - 8));
        instance_create(&result, &x, &y, &object);
    }
}

// A `with` over an object: the object's own list, which also holds its
// descendants' instances, walked with a registered iterator.
void BM_ObjectListWalk(benchmark::State& state)
{
    World world;
    Populate(static_cast<int32_t>(state.range(0)));
    InstanceList& list = HandleRegistry::Instance()->GetObject(0)->instances;
    for (auto _ : state) {
        double sum = 0;
        for (ScopedInstanceWalk walk(list); walk.HasMore(); walk.Advance())
            sum += value_number(walk.Current()->Slot(kVarX));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * list.Count());
    World::DestroyAll();
}
BENCHMARK(BM_ObjectListWalk)->Arg(256)->Arg(2048);

// An update phase's walk over the object-ordered list.
void BM_CoreListWalk(benchmark::State& state)
{
    World world;
    Populate(static_cast<int32_t>(state.range(0)));
    OrderedCoreList& list = InstanceManager::Instance()->ByObject();
    for (auto _ : state) {
        double sum = 0;
        CoreWalk walk(list);
        while (GMLInstanceCore* core = walk.Next())
            if (core->IsLive()) sum += core->x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * list.Count());
    World::DestroyAll();
}
BENCHMARK(BM_CoreListWalk)->Arg(256)->Arg(2048);

// One step that destroys every one of 2048 instances (64 objects in a
// two-level family, so each instance leaves its object's list, its
// parent's and the all-instances list): the instance_destroy calls, in
// creation order (arg 0) or newest first (arg 1). The queue is flushed
// outside the measurement; BM_FlushDestroyQueue measures that.
void BM_DestroyAllInOneStep(benchmark::State& state)
{
    World world;
    const bool newestFirst = state.range(0) != 0;
    std::vector<GMLInstance*> all;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(2048);
        all = all_instances_list().Items();
        if (newestFirst) std::reverse(all.begin(), all.end());
        state.ResumeTiming();
        for (GMLInstance* instance : all) instance_destroy(instance);
        state.PauseTiming();
        InstanceManager::Instance()->FlushDestroyQueue();
        CollisionManager::Instance()->FlushDirty();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2048);
}
BENCHMARK(BM_DestroyAllInOneStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The flush between phases that frees 2048 destroyed instances.
void BM_FlushDestroyQueue(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(2048);
        std::vector<GMLInstance*> all = all_instances_list().Items();
        for (GMLInstance* instance : all) instance_destroy(instance);
        state.ResumeTiming();
        InstanceManager::Instance()->FlushDestroyQueue();
        state.PauseTiming();
        CollisionManager::Instance()->FlushDirty();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2048);
}
BENCHMARK(BM_FlushDestroyQueue)->Unit(benchmark::kMicrosecond);

// Re-sorting an instance in both lists among 2048 others.
void BM_SetDepth(benchmark::State& state)
{
    World world;
    Populate(2048);
    GMLInstanceCore* core = InstanceManager::Instance()->ByObject().Head();
    int32_t depth = 0;
    for (auto _ : state) {
        depth = depth == 40 ? 0 : depth + 10;
        core->SetDepthValue(depth);
    }
    World::DestroyAll();
}
BENCHMARK(BM_SetDepth);

}  // namespace
