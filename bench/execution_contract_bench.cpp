// The executions' contract and the bodies on one core: a frame-driven
// execution's step with its body draw recorded (the shaking strike before
// its strike frame), one strike burst (4 to 10 spurts and 3 decals, cleared
// outside the timing), 20 knocked-down and 10 dead bodies through a step
// each (lying at rest, nothing made), and the chase marker's planning step
// on a room without a route (the route search left out).
#include <benchmark/benchmark.h>

#include "Software/Code/characters/downed_enemies/KnockedDownBody.h"
#include "Software/Code/characters/executions/ChaseMarker.h"
#include "Software/Code/characters/executions/DeadBodies.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/executions/FrameDrivenStrikes.h"
#include "bench/support/DrawRecording.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;

// Ties the level to a scope: each benchmark declares one first, so Start has run before the first
// Put, and Stop runs when the function returns, after the last timed iteration. Instance pointers
// got from Put are therefore used only while the level is up.
class BodiesLevel : public PlayerRuntime {
public:
    BodiesLevel() { Start(); }
    ~BodiesLevel() { Stop(); }
};

void BM_ExecutionStepWithBodyDraw(benchmark::State& state)
{
    BodiesLevel level;
    GMLInstance* self = PlayerRuntime::Put(ObjectId::objExecutionShakingStrike, 200, 200);
    execution_create_d(self, self);
    // Both sprites are set after the create, so they stand whatever the create assigned.
    script::set(self, Builtin::sprite_index, 1444);
    script::set(self, VariableId::body_sprite, 2105);
    benchsupport::time_draw_recording(state, [&] {
        // The wrap comes before the step, so the step never starts from a frame of 8 or more: 7.9
        // is left alone, 8.0 goes back to 0. This keeps the loop in the same stretch of the
        // animation however many iterations run.
        if (script::get(self, Builtin::image_index) >= 8.0) script::set(self, Builtin::image_index, 0.0);
        frame_driven_strike_step(self, self);
        draw_victim_at_own_frame_then_self(self, self);
    });
}
BENCHMARK(BM_ExecutionStepWithBodyDraw)->Unit(benchmark::kMicrosecond);

void BM_StrikeBurst(benchmark::State& state)
{
    BodiesLevel level;
    GMLInstance* self = PlayerRuntime::Put(ObjectId::objExecutionLateStrike, 200, 200);
    // countBase 4 is the fewest spurts, and countSpread 6 on top of it gives the most, 10.
    const qwv2::executions::StrikeBurst burst{.distance = 17,
                                              .countSpread = 6,
                                              .countBase = 4,
                                              .spread = {.offset = -120, .sign = 1, .width = 240},
                                              .decals = 3};
    // Sums what the bursts return. Since the count varies from burst to burst, the counter at the
    // end divides the sum by the iterations: returns of 5, 7 and 9 over three iterations show as
    // 7.
    int64_t made = 0;
    for (auto _ : state) {
        made += qwv2::executions::strike_burst(self, burst);
        state.PauseTiming();
        // Clears both kinds of instance the burst makes, so that the next one starts in an equally
        // empty room.
        for (ObjectId o : {ObjectId::objBloodSpurt, ObjectId::objHitDecal})
            script::with_object(o, [](GMLInstance* i) { gml::instance_destroy(i); });
        // instance_destroy is followed by the queue's flush while the clock is still stopped, so
        // this work isn't charged to the next burst.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
    state.counters["spurts"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StrikeBurst)->Unit(benchmark::kMicrosecond);

void BM_TwentyDownedAndTenDeadBodiesStep(benchmark::State& state)
{
    BodiesLevel level;
    std::vector<GMLInstance*> downed, dead;
    for (int i = 0; i < 20; ++i) {
        GMLInstance* body = PlayerRuntime::Put(ObjectId::objEnemyDowned, 40 + 24 * i, 120);
        script::set(body, Builtin::sprite_index, 296);
        downed.push_back(body);
    }
    for (int i = 0; i < 10; ++i) {
        GMLInstance* body = PlayerRuntime::Put(ObjectId::objDeadBody, 40 + 40 * i, 240);
        // Set before the first step, so that the timed steps don't include a first bleeding.
        script::set(body, VariableId::bled, 1);
        dead.push_back(body);
    }
    // One iteration is 30 steps, 20 downed and 10 dead, so the reported time is for the whole
    // group and not for one body.
    for (auto _ : state) {
        for (GMLInstance* body : downed) downed_body_step(body, body);
        for (GMLInstance* body : dead) dead_body_step(body, body);
    }
}
BENCHMARK(BM_TwentyDownedAndTenDeadBodiesStep)->Unit(benchmark::kMicrosecond);

void BM_ChaseMarkerPlanningStep(benchmark::State& state)
{
    BodiesLevel level;
    PlayerRuntime::Put(ObjectId::objGangMeleeRandom, 400, 300);
    PlayerRuntime::Put(ObjectId::objDeadBody, 100, 100);
    GMLInstance* marker = PlayerRuntime::Put(ObjectId::objPlayerOverlayToggle, 300, 100);
    objPlayerOverlayToggle_Create(marker, marker);
    for (auto _ : state) {
        // Planning depends on this timer, so it is zeroed before each step; otherwise later
        // iterations could time a step that only waits.
        script::set(marker, VariableId::repath_timer, 0.0);
        // Puts the marker back at its starting x, so movement from the last step doesn't add up
        // over the iterations.
        script::set(marker, Builtin::x, 300.0);
        objPlayerOverlayToggle_Step(marker, marker);
    }
}
BENCHMARK(BM_ChaseMarkerPlanningStep)->Unit(benchmark::kMicrosecond);

}  // namespace
