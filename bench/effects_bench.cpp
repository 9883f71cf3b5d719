// The short effects as the game thread runs them: 500 live sparks, streaks,
// arc flashes, embers and puffs through their steps and the collision pass;
// the recording of their draws (the shot glow layer drawing the embers,
// the streaks' and flashes' own draws, the puffs' default draw); and 30
// swaying rosettes drawn in view and 30 outside it.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/emitters/EmberSpark.h"
#include "Software/Code/world/emitters/GrowingPuffs.h"
#include "Software/Code/world/emitters/ShotGlowLayer.h"
#include "Software/Code/world/emitters/ShotSmoke.h"
#include "Software/Code/world/emitters/SparkStreaks.h"
#include "Software/Code/world/emitters/SwayingRosettes.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/events/EventLookup.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// The mix of the 500: how many of each kind, and what puts one back at the
// start of its life so that the count stays at 500.
struct EffectKind {
    ObjectId object;
    int count;
    void (*renew)(GMLInstance*);
};

void renew_ember(GMLInstance* ember) { script::set(ember, Builtin::image_index, 0.0); }
void renew_streak(GMLInstance* streak)
{
    script::set(streak, VariableId::heat, 1.0);
    script::set(streak, Builtin::speed, 4.0);
}
void renew_flash(GMLInstance* flash) { script::set(flash, Builtin::image_index, 0.0); }
void renew_shot_ember(GMLInstance* ember) { script::set(ember, VariableId::spark_steps, 40.0); }
void renew_burst(GMLInstance* burst) { script::set(burst, Builtin::image_xscale, 1.0); }

constexpr EffectKind kKinds[] = {
    {ObjectId::objEmberSpark, 100, renew_ember},       {ObjectId::objSparkStreak, 100, renew_streak},
    {ObjectId::objBlueSparkStreak, 100, renew_streak}, {ObjectId::objSparkFlash, 100, renew_flash},
    {ObjectId::objShotEmber, 50, renew_shot_ember},    {ObjectId::objRedBurstPuff, 50, renew_burst},
};

// Puts every kind back to its count, each live one at the start of its life.
void KeepFiveHundred()
{
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    int32_t at = 0;
    for (const EffectKind& kind : kKinds) {
        std::vector<GMLInstance*> live = PropsRuntime::All(kind.object);
        while (static_cast<int>(live.size()) < kind.count) {
            GMLInstance* made = PropsRuntime::Put(kind.object, 32 + (at % 24) * 24, 32 + (at / 24 % 18) * 24);
            ++at;
            script::set(made, Builtin::direction, at * 37 % 360);
            live.push_back(made);
        }
        for (GMLInstance* instance : live) kind.renew(instance);
    }
}

size_t LiveEffects()
{
    size_t live = 0;
    for (const EffectKind& kind : kKinds) live += PropsRuntime::All(kind.object).size();
    return live;
}

void FiveHundredEffectsThroughAStep(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls(
        {qwv2::emitters_registrations(), qwv2::backdrops_registrations(), qwv2::scene_effects_registrations()}));
    KeepFiveHundred();
    for (auto _ : state) {
        PropsRuntime::Step();
        state.PauseTiming();
        KeepFiveHundred();
        state.ResumeTiming();
    }
    state.counters["effects"] = static_cast<double>(LiveEffects());
    room.Stop();
}
BENCHMARK(FiveHundredEffectsThroughAStep)->Unit(benchmark::kMicrosecond);

void FiveHundredEffectsDrawRecording(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls(
        {qwv2::emitters_registrations(), qwv2::backdrops_registrations(), qwv2::scene_effects_registrations()}));
    KeepFiveHundred();
    GMLInstance* layer = PropsRuntime::Put(ObjectId::objShotGlowLayer, 0, 0);
    struct Drawn {
        GMLInstance* instance;
        gml::EventHandler draw;
    };
    std::vector<Drawn> drawn;
    for (const EffectKind& kind : kKinds) {
        const gml::EventHandler draw = gml::event_lookup(ToIndex(kind.object), gml::kEventDraw, 0);
        for (GMLInstance* instance : PropsRuntime::All(kind.object)) drawn.push_back({instance, draw});
    }
    benchsupport::time_draw_recording(state, [&] {
        for (const Drawn& d : drawn) {
            if (d.draw != nullptr) d.draw(d.instance, d.instance);
            else qwv2::props::draw_own_sprite(d.instance);
        }
        shot_glow_layer_draw(layer, layer);
    });
    state.counters["effects"] = static_cast<double>(drawn.size());
    room.Stop();
}
BENCHMARK(FiveHundredEffectsDrawRecording)->Unit(benchmark::kMicrosecond);

// 30 rosettes drawn in view, or 30 whose visibility step found them
// outside it.
void ThirtyRosettes(benchmark::State& state)
{
    const bool inView = state.range(0) != 0;
    PropsRuntime room;
    room.Start(with_doors_props_walls(
        {qwv2::emitters_registrations(), qwv2::backdrops_registrations(), qwv2::scene_effects_registrations()}));
    std::vector<GMLInstance*> rosettes;
    constexpr ObjectId kMembers[] = {ObjectId::objRosetteAqua, ObjectId::objRosetteOrange, ObjectId::objRosetteViolet,
                                     ObjectId::objRosetteVioletAlt};
    for (int32_t i = 0; i < 30; ++i) {
        GMLInstance* rosette = PropsRuntime::Put(kMembers[i % 4], 40 + (i % 10) * 60, 60 + (i / 10) * 120);
        rosette_create(rosette, rosette);
        script::set(rosette, VariableId::in_view, inView ? 1 : 0);
        rosettes.push_back(rosette);
    }
    benchsupport::time_draw_recording(state, [&] {
        for (GMLInstance* rosette : rosettes) rosette_draw(rosette, rosette);
    });
    state.counters["rosettes"] = static_cast<double>(rosettes.size());
    room.Stop();
}
BENCHMARK(ThirtyRosettes)->Arg(1)->Arg(0)->ArgNames({"in_view"})->Unit(benchmark::kMicrosecond);

}  // namespace
