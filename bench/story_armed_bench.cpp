// The armed scene characters and walkers: the companion gunner's step with
// the player 200 pixels off across a walled room (its sight test, the push
// and the walk animation), and 10 scene walkers on routes already planned
// through one update (their path motion and their steps). The companion is
// put back after each step, the walkers' routes rewound before their end.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/scenes/story_actors/CompanionGunner.h"
#include "Software/Code/scenes/story_cars/SceneWalkers.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/ShootWorld.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

class ArmedRoom : public ShootRuntime {
public:
    ArmedRoom()
    {
        Start();
        SetRoomSize(1280, 960);
        for (int32_t i = 0; i < 80; ++i) Put(ObjectId::objWall, i * 16, 0);
        for (int32_t i = 0; i < 80; ++i) Put(ObjectId::objWall, i * 16, 944);
        for (int32_t i = 0; i < 40; ++i) Put(ObjectId::objWall, 96 + (i % 10) * 112, 96 + (i / 10) * 200);
    }
    ~ArmedRoom() { Stop(); }
};

void BM_CompanionGunnerStep(benchmark::State& state)
{
    ArmedRoom room;
    room.Put(ObjectId::objPlayerParent, 840, 520);
    GMLInstance* companion = room.Put(ObjectId::objCompanionGunner, 640, 520);
    objCompanionGunner_Create(companion, companion);
    for (auto _ : state) {
        objCompanionGunner_Step(companion, companion);
        script::set(companion, Builtin::x, 640);
        script::set(companion, Builtin::speed, 0);
    }
}
BENCHMARK(BM_CompanionGunnerStep);

void BM_TenWalkersOnRoutes(benchmark::State& state)
{
    ArmedRoom room;
    std::vector<GMLInstance*> walkers;
    for (int32_t i = 0; i < 10; ++i) {
        GMLInstance* walker = room.Put(ObjectId::objSceneWalker, 40, 130 + i * 64);
        path_walker_create(walker, walker);
        const script::Value path(ShootRuntime::Var(walker, VariableId::owned_path));
        script::Value ignored;
        for (double x : {40.0, 600.0, 1200.0})
            gml::path_add_point(ignored.out(), path.get(), script::Value(x).get(),
                                script::Value(130.0 + i * 64 + (x > 500 ? 20 : 0)).get(), script::Value(100).get());
        gml::path_start(ignored.out(), walker, path.get(), script::Value(2).get(), script::Value(0).get(),
                        script::Value(1).get());
        walkers.push_back(walker);
    }
    for (auto _ : state) {
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
        for (GMLInstance* walker : walkers) {
            vanishing_path_walker_step(walker, walker);
            if (script::get(walker, Builtin::path_position) > 0.9) script::set(walker, Builtin::path_position, 0);
        }
    }
}
BENCHMARK(BM_TenWalkersOnRoutes);

}  // namespace
