// Walls, panes and the effects of a fight in a 640 x 480 room: the draw of
// 1000 walls (two segments each) as the game thread records it, one burst
// of a 32-pixel pane (64 fragments and about 32 puffs), and one tick of the
// update phases and the collision pass over 500 fresh effects (impact
// puffs, sparks, hit particles and casings, 125 of each, in flight).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/world/doors_props_walls/Panes.h"
#include "Software/Code/world/doors_props_walls/Walls.h"
#include "bench/support/DrawRecording.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace {

using namespace props_test;

class PropsRoom : public PropsRuntime {
public:
    PropsRoom() { Start(with_doors_props_walls({worldsupport::shared_user_lists()})); }
    ~PropsRoom() { Stop(); }

    static void Clear(ObjectId object)
    {
        for (GMLInstance* i : All(object)) gml::instance_destroy(i);
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
};

void WallDrawRecording(benchmark::State& state)
{
    PropsRoom room;
    std::vector<GMLInstance*> walls;
    for (int32_t i = 0; i < 1000; ++i) walls.push_back(PropsRoom::Put(ObjectId::objWall, (i % 9) * 64, (i / 9) * 4, 1));
    benchsupport::time_draw_recording(state, [&walls] {
        for (GMLInstance* wall : walls) wall_draw(wall, wall);
    });
    state.counters["segments"] = script::get(walls.front(), VariableId::loop_index);
}
BENCHMARK(WallDrawRecording)->Unit(benchmark::kMicrosecond);

void PaneBurst(benchmark::State& state)
{
    PropsRoom room;
    size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GMLInstance* pane = PropsRoom::Put(ObjectId::objPaneVertical, 300, 200);
        script::set(pane, VariableId::break_dir, 20);
        script::set(pane, VariableId::break_y, 216);
        state.ResumeTiming();
        pane_shatter_alarm(pane, pane);
        state.PauseTiming();
        made = PropsRoom::Count(ObjectId::objSpinningFragment) + PropsRoom::Count(ObjectId::objFlickerPuff);
        PropsRoom::Clear(ObjectId::objSpinningFragment);
        PropsRoom::Clear(ObjectId::objFlickerPuff);
        gml::instance_destroy(pane);
        PropsRoom::Flush();
        state.ResumeTiming();
    }
    state.counters["instances"] = static_cast<double>(made);
}
BENCHMARK(PaneBurst)->Unit(benchmark::kMicrosecond);

void FiveHundredEffects(benchmark::State& state)
{
    PropsRoom room;
    constexpr ObjectId kEffects[] = {ObjectId::objShotImpactEffect, ObjectId::objImpactSpark, ObjectId::objHitParticle,
                                     ObjectId::objEjectedCasing};
    for (auto _ : state) {
        state.PauseTiming();
        for (ObjectId effect : kEffects) PropsRoom::Clear(effect);
        PropsRoom::Flush();
        for (int32_t i = 0; i < 500; ++i) {
            GMLInstance* e = PropsRoom::Put(kEffects[i % 4], 40 + (i % 25) * 22, 40 + (i / 25) * 20);
            script::set(e, Builtin::direction, (i * 37) % 360);
            script::set(e, Builtin::speed, 3);
        }
        state.ResumeTiming();
        PropsRoom::Step();
    }
}
BENCHMARK(FiveHundredEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
